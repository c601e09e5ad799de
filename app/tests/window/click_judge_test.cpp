#include <gtest/gtest.h>

#include <QtCore/qpointer.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <ostream>

#include "case_names.hpp"
#include "judge_scene.hpp"
#include "keyboard_rule.hpp"

namespace quillmoor::app {
namespace {

// A scene (judge_scene.hpp: "used" holding the keyboard ringed as Tab left it, "pressed" and
// "other"), what `click()` does as the window answers a click on the
// item named `pressed`, and what the click judge finds: an empty `why` when the ring stands
// where the click may leave it, else a part of the reason given. Each way the judge answers
// "no fault" has a scene beside it that must fail, so a judge that never finds a fault fails
// this table.
struct Scene {
    const char* what;
    const char* pressed;
    const char* qml;
    const char* why;
};

// A surface of the program's kind (its keys a FormKeys) holding a button, shown at first
// as `shown` says.
#define SURFACE(shown)                                                                                           \
    "Rectangle { id: surface; objectName: 'surface'; visible: " shown                                            \
    "; y: 100; width: 200; height: 80; FormKeys { id: surface_keys; modal: false; takes_keyboard_itself: true }" \
    " Knob { id: inner; objectName: 'inner' } }"

const Scene kScenes[] = {
    {"the button pressed holding the keyboard", "pressed", "function click() { pressed.take() }", ""},
    {"a ring left on the button used before the press on another", "pressed", "function click() {}",
     "drawn ringed after a click"},
    {"a ring left where it was after a press on a text", "words",
     "Text { objectName: 'words'; y: 50; text: 'Solde' } function click() {}", ""},
    {"a ring left where it was after a press on a disabled button", "pressed",
     "Component.onCompleted: pressed.enabled = false; function click() {}", ""},
    {"a ring on a third button after a click", "pressed", "function click() { other.take() }",
     "drawn ringed after a click"},
    {"a third button holding the keyboard without its ring", "pressed",
     "function click() { other.ringed = false; other.take() }", ""},
    {"the window's content item holding the keyboard after the click", "pressed",
     "function click() { scene.activeFocusItem.focus = false }", ""},
    {"a list the pressed control opened holding the ring", "pressed",
     "QQC.Popup { id: list; parent: pressed; y: 30; width: 80; height: 30; padding: 0; focus: true;"
     " Knob { id: entry; objectName: 'entry' } }"
     " function click() { list.open(); entry.take() }",
     ""},
    {"a field given the keyboard by the click", "pressed",
     "TextInput { id: field; objectName: 'field'; y: 50; width: 80; height: 20 }"
     " function click() { field.forceActiveFocus() }",
     ""},
    {"the button pressed taken away by its click, the ring on what stands for it", "pressed",
     "function click() { pressed.visible = false; other.take() }", ""},
    {"the button pressed made anew by its click, holding the ring", "again",
     "Loader { id: slot; objectName: 'slot'; x: 300; sourceComponent: Knob { objectName: 'again' } }"
     " function click() { slot.active = false; slot.active = true; slot.item.take() }",
     ""},
    {"a surface the click opened holding the ring", "pressed",
     SURFACE("false") " function click() { surface.visible = true; inner.take() }", ""},
    {"a surface open before the click holding the ring", "pressed",
     SURFACE("true") " function click() { inner.take() }", "drawn ringed after a click"},
    {"a surface the click showed for something else holding the ring", "pressed",
     SURFACE("true") " function click() { surface_keys.shows = 'another record'; inner.take() }", ""},
    {"a surface the click closed handing the ring on", "pressed",
     SURFACE("true") " function click() { surface.visible = false; other.take() }", ""},
};

void PrintTo(const Scene& scene, std::ostream* out) { *out << scene.what; }

class ClickJudgeTest : public ::testing::TestWithParam<Scene> {};

TEST_P(ClickJudgeTest, FindsARingTheClickDidNotLeave) {
    const Scene& scene = GetParam();
    testing::JudgeScene made(scene.qml);
    QQuickWindow* const window = made.window();
    ASSERT_NE(window, nullptr) << made.error().toStdString();
    ASSERT_NE(window->activeFocusItem(), nullptr);
    ASSERT_EQ(window->activeFocusItem()->parentItem()->objectName(), QStringLiteral("used"));

    const QPointer<QQuickItem> pressed = made.named(scene.pressed);
    ASSERT_FALSE(pressed.isNull()) << scene.pressed;
    const testing::BeforeClick before = testing::before_click(*window, pressed.data());
    made.run("click");

    testing::expect_verdict(testing::ring_astray_after_click(*window, before, pressed.data()), scene.why);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ClickJudgeTest, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return testing::case_name(info.param.what); });

}  // namespace
}  // namespace quillmoor::app
