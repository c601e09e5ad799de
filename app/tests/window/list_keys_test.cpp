#include <gtest/gtest.h>

#include <QtCore/qcoreapplication.h>
#include <QtGui/qevent.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <ostream>
#include <string>
#include <utility>

#include "case_names.hpp"
#include "judge_scene.hpp"
#include "keyboard_rule.hpp"
#include "ui_bridge/keyboard/input_watch.hpp"

namespace quillmoor::app {
namespace {

// The keys that move along a list mean the same whichever holds the keyboard in it: a row's
// own button (walked from the window's input) or the list's entry itself (a KeyedTableRow,
// walked by its own keys). Thirty lines of 30 px, in a list that scrolls them itself (150 px:
// five a page) or in one its page scrolls (all its lines laid out, the page 300 px: ten a
// page); each case puts the keyboard on one line, presses one key and names the line it must
// reach, the same for both kinds.
struct Step {
    const char* what;
    bool page_scrolls_list;
    int from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int to;
};

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

const Step kSteps[] = {
    {"Down goes to the line below", false, 0, Qt::Key_Down, kNone, 1},
    {"Up goes to the line above", false, 3, Qt::Key_Up, kNone, 2},
    {"Up on the first line holds there", false, 0, Qt::Key_Up, kNone, 0},
    {"Down on the last line holds there", false, 29, Qt::Key_Down, kNone, 29},
    {"Page Down goes a view of lines", false, 0, Qt::Key_PageDown, kNone, 5},
    {"Page Up goes a view of lines", false, 12, Qt::Key_PageUp, kNone, 7},
    {"Page Down near the end holds at the last", false, 27, Qt::Key_PageDown, kNone, 29},
    {"Page Up near the start holds at the first", false, 2, Qt::Key_PageUp, kNone, 0},
    {"Home goes to the first", false, 12, Qt::Key_Home, kNone, 0},
    {"End goes to the last", false, 12, Qt::Key_End, kNone, 29},
    {"Ctrl Home goes to the first", false, 12, Qt::Key_Home, kCtrl, 0},
    {"Ctrl End goes to the last", false, 12, Qt::Key_End, kCtrl, 29},
    {"Shift Down moves nothing", false, 12, Qt::Key_Down, Qt::ShiftModifier, 12},
    {"Ctrl Down moves nothing", false, 12, Qt::Key_Down, kCtrl, 12},
    {"Down in a list its page scrolls", true, 4, Qt::Key_Down, kNone, 5},
    {"Page Down in a list its page scrolls goes a view of the page", true, 0, Qt::Key_PageDown, kNone, 10},
    {"Page Up in a list its page scrolls goes a view of the page", true, 25, Qt::Key_PageUp, kNone, 15},
    {"Page Down in a list its page scrolls holds at the last", true, 25, Qt::Key_PageDown, kNone, 29},
    {"End in a list its page scrolls goes to the last", true, 3, Qt::Key_End, kNone, 29},
};

void PrintTo(const Step& step, std::ostream* out) { *out << step.what; }

// The two kinds of lines: a row whose button holds the keyboard, and an entry that holds it
// itself. Each line names its place as `line_<index>` and takes the keyboard by `take_keys()`.
const char* const kRowWithButton =
    "Item { required property int index; objectName: 'line_' + index; property string row_key: 'row_' + index;"
    " width: 300; height: 30; function take_keys() { knob.take() } Knob { id: knob } }";
const char* const kKeyedEntry =
    "KeyedTableRow { objectName: 'line_' + index; width: 300; height: 30; heard: 'line ' + index;"
    " current: ListView.isCurrentItem; function take_keys() { forceActiveFocus(Qt.TabFocusReason) } }";

std::string scene_of(const Step& step, const char* line) {
    const std::string list_height = step.page_scrolls_list ? "900" : "150";
    return "FocusInView {} Flickable { id: page; objectName: 'page'; y: 0; width: 500; height: 300; clip: true;"
           " contentHeight: 940; ListView { id: list; objectName: 'list'; y: 20; width: 300; height: " +
           list_height + "; clip: true; model: 30; delegate: " + line +
           " } }"
           " function start() { list.currentIndex = " +
           std::to_string(step.from) + "; list.positionViewAtIndex(" + std::to_string(step.from) +
           ", ListView.Contain); list.itemAtIndex(" + std::to_string(step.from) + ").take_keys() }";
}

// The place of the line holding the keyboard, or -1.
int line_holding_keyboard(QQuickWindow& window) {
    for (QQuickItem* at = window.activeFocusItem(); at != nullptr; at = at->parentItem()) {
        if (at->objectName().startsWith(QLatin1String("line_"))) return at->objectName().mid(5).toInt();
    }
    return -1;
}

class ListKeysTest : public ::testing::TestWithParam<Step> {};

TEST_P(ListKeysTest, AKeyReachesTheSameLineOnARowsButtonAndOnAnEntry) {
    const Step& step = GetParam();
    keyboard::watch_inputs();
    for (const auto& [kind, line] : {std::pair{"a row's button", kRowWithButton}, std::pair{"an entry", kKeyedEntry}}) {
        SCOPED_TRACE(kind);
        const std::string qml = scene_of(step, line);
        testing::JudgeScene made(qml.c_str());
        QQuickWindow* const window = made.window();
        ASSERT_NE(window, nullptr) << made.error().toStdString();
        made.run("start");
        ASSERT_EQ(line_holding_keyboard(*window), step.from);

        QKeyEvent press(QEvent::KeyPress, step.key, step.modifiers);
        QCoreApplication::sendEvent(window, &press);
        QKeyEvent release(QEvent::KeyRelease, step.key, step.modifiers);
        QCoreApplication::sendEvent(window, &release);
        testing::settle();

        EXPECT_EQ(line_holding_keyboard(*window), step.to);
        EXPECT_EQ(made.named("list")->property("currentIndex").toInt(), step.to) << "the line reached is current";
        EXPECT_EQ(testing::focus_out_of_view(*window), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, ListKeysTest, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return testing::case_name(info.param.what); });

}  // namespace
}  // namespace quillmoor::app
