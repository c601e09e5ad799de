/*
 * Settles who gets a key, a control or the scrollable page around it, for one control and one key
 * at a time. A table row supplies the control's QML, which is pasted into a Flickable scene and
 * given the focus; the key then goes to the window, and the page's contentY before and after tells
 * who used it. Whoever used it, the keyboard must still be with the control afterwards.
 */
#include <gtest/gtest.h>

#include <QtCore/qcoreapplication.h>
#include <QtGui/qevent.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <ostream>

#include "case_names.hpp"
#include "judge_scene.hpp"

namespace quillmoor::app {
namespace {

// The page keys are the page's only where the control holding the keyboard leaves them: a
// page taller than its view, scrolled a little, holding each kind of control that uses some of
// them, and a button that uses none. A key the control keeps leaves the page where it was.
struct Held {
    // Printed on failure and also turned into the test's name by case_name(), so it has to differ
    // from row to row.
    const char* what;
    // QML text that must declare both the id held, which start() focuses, and the objectName
    // 'held', by which the test finds the item.
    const char* control;
    int key;
    bool page_moves;
};

// The view is 120 high over 1000 of content, so contentY can run from 0 to 880. Starting at 200
// leaves room both ways: Up and Home can move the page as visibly as Down and End. The control at
// y 220 stands 20 below the view's top edge.
#define PAGE_HOLDING(control)                                                                  \
    "FocusInView {} Flickable { id: page; objectName: 'page'; y: 40; width: 300; height: 120;" \
    " contentHeight: 1000; contentY: 200; clip: true; Column { y: 220; width: 300; " control   \
    " } }"                                                                                     \
    " function start() { held.forceActiveFocus(Qt.TabFocusReason) }"

#define TEXT_FIELD "FormTextField { id: held; objectName: 'held'; width: 200; text: 'Loyer de janvier' }"
#define CHOICE "ChoiceBox { id: held; objectName: 'held'; width: 200; model: ['un', 'deux', 'trois']; currentIndex: 1 }"
// The current row is in the middle, 2 of 0 to 4, so both Up and Down have a neighbour to go to;
// the choice box above starts on its middle entry likewise.
#define ROWS_WALKED                                                                                           \
    "ListView { id: held; objectName: 'held'; width: 200; height: 60; model: 5; currentIndex: 2; clip: true;" \
    " keyNavigationEnabled: true; delegate: Rectangle { width: 200; height: 20 } }"
#define BUTTON "Knob { id: held; objectName: 'held' }"

const Held kHeld[] = {
    {"a text field's Up", TEXT_FIELD, Qt::Key_Up, false},
    {"a text field's Down", TEXT_FIELD, Qt::Key_Down, false},
    {"a text field's Home", TEXT_FIELD, Qt::Key_Home, false},
    {"a text field's End", TEXT_FIELD, Qt::Key_End, false},
    {"a text field's Page Down", TEXT_FIELD, Qt::Key_PageDown, false},
    {"a text field's Page Up", TEXT_FIELD, Qt::Key_PageUp, false},
    {"a choice's Up", CHOICE, Qt::Key_Up, false},
    {"a choice's Down", CHOICE, Qt::Key_Down, false},
    {"a choice's Home", CHOICE, Qt::Key_Home, false},
    {"a choice's End", CHOICE, Qt::Key_End, false},
    {"a list's Up", ROWS_WALKED, Qt::Key_Up, false},
    {"a list's Down", ROWS_WALKED, Qt::Key_Down, false},
    {"a choice's Page Down", CHOICE, Qt::Key_PageDown, true},
    {"a button's Up", BUTTON, Qt::Key_Up, true},
    {"a button's Down", BUTTON, Qt::Key_Down, true},
    {"a button's Home", BUTTON, Qt::Key_Home, true},
    {"a button's End", BUTTON, Qt::Key_End, true},
    {"a button's Page Down", BUTTON, Qt::Key_PageDown, true},
    {"a button's Page Up", BUTTON, Qt::Key_PageUp, true},
};

void PrintTo(const Held& held, std::ostream* out) { *out << held.what; }

class PageKeysTest : public ::testing::TestWithParam<Held> {};

TEST_P(PageKeysTest, AKeyTheControlUsesLeavesThePageWhereItWas) {
    const Held& held = GetParam();
    // The macro joins string literals, so it is given the literal "%1", and the row's control,
    // known at run time, is put in its place.
    const QByteArray qml = QByteArray(PAGE_HOLDING("%1")).replace("%1", held.control);
    testing::JudgeScene made(qml.constData());
    QQuickWindow* const window = made.window();
    ASSERT_NE(window, nullptr) << made.error().toStdString();
    made.run("start");
    QQuickItem* const page = made.named("page");
    ASSERT_NE(page, nullptr);
    QQuickItem* const control = made.named("held");
    ASSERT_NE(control, nullptr);
    // The focus may sit on an item inside the control, such as the input within a text field, and
    // that counts as holding the keyboard.
    const auto holds_keyboard = [&] {
        const QQuickItem* const focus = window->activeFocusItem();
        return focus == control || control->isAncestorOf(focus);
    };
    ASSERT_TRUE(holds_keyboard());
    const qreal before = page->property("contentY").toReal();

    QKeyEvent press(QEvent::KeyPress, held.key, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, held.key, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
    QCoreApplication::processEvents();

    EXPECT_EQ(page->property("contentY").toReal() != before, held.page_moves)
        << "the page stands at " << page->property("contentY").toReal() << ", was at " << before;
    EXPECT_TRUE(holds_keyboard()) << "the key took the keyboard from the control";
}

INSTANTIATE_TEST_SUITE_P(Controls, PageKeysTest, ::testing::ValuesIn(kHeld),
                         [](const auto& info) { return testing::case_name(info.param.what); });

}  // namespace
}  // namespace quillmoor::app
