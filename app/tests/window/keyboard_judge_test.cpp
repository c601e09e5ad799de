#include <gtest/gtest.h>

#include <QtQuick/qquickwindow.h>

#include <ostream>

#include "case_names.hpp"
#include "judge_scene.hpp"
#include "keyboard_rule.hpp"

namespace quillmoor::app {
namespace {

// The judges the script runner asks after every step, each on a small scene (judge_scene.hpp)
// whose `start()` leaves the keyboard somewhere: an empty `why` where the judge must find no
// fault, else a part of the reason it must give. Every way a judge answers has a scene, and
// every fault one that must report it, so a judge that never finds a fault fails this table.
enum class Judge { astray, unringed, out_of_view, page_keys };

struct Scene {
    const char* what;
    Judge judge;
    const char* qml;
    const char* why;
};

// A modal surface of the program's kind holding a button, shown over the three.
#define MODAL_SURFACE                                                    \
    "Rectangle { objectName: 'surface'; y: 100; width: 300; height: 80;" \
    " FormKeys { modal: true; takes_keyboard_itself: true } Knob { id: inner; objectName: 'inner' } }"

// A page that scrolls a table of lines under titles it holds at its top.
#define TABLE_UNDER_TITLES(scrolled)                                                                \
    "Flickable { id: page; objectName: 'page'; y: 40; width: 300; height: 120; contentHeight: 400;" \
    " contentY: " scrolled                                                                          \
    "; clip: true;"                                                                                 \
    " Column { Repeater { id: lines; model: 12; Knob { objectName: 'line_' + index } } }"           \
    " Rectangle { objectName: 'titles'; readonly property bool pinned_band: true; width: 300;"      \
    " height: 30; y: page.contentY } }"                                                             \
    " function line(i) { return lines.itemAt(i) }"

// A page 120 px high over `content` px of cards, the last at its foot (`past`: drawn that far
// past the length the page says), with the keys `keys` of its own.
#define PAGE_OF_CARDS(content, past, keys)                                                              \
    "Flickable { id: page; objectName: 'page'; y: 40; width: 300; height: 120; contentHeight: " content \
    "; clip: true; " keys                                                                               \
    " Rectangle { objectName: 'last_card'; width: 300; height: 40;"                                     \
    " y: page.contentHeight - 40 + " past " } }"

const Scene kScenes[] = {
    // Whether the keyboard is on a control the user can see and act on.
    {"a button of the window holding the keyboard", Judge::astray, "function start() {}", ""},
    {"the window holding the keyboard", Judge::astray, "function start() { scene.activeFocusItem.focus = false }",
     "the window holds the keyboard"},
    {"a button faded out holding the keyboard", Judge::astray, "function start() { used.opacity = 0 }", "hidden"},
    {"a button hidden holding the keyboard", Judge::astray, "function start() { used.visible = false }", "hidden"},
    // The toolkit hands the keyboard of a control disabled under it to the window.
    {"a button disabled while it holds the keyboard", Judge::astray,
     "Item { id: off; objectName: 'off'; y: 50; width: 80; height: 30; activeFocusOnTab: true }"
     " function start() { off.forceActiveFocus(); off.enabled = false }",
     "the window holds the keyboard"},
    {"an item that is no control holding the keyboard", Judge::astray,
     "Item { id: plain; objectName: 'plain'; y: 50; width: 80; height: 30 }"
     " function start() { plain.forceActiveFocus() }",
     "no control"},
    {"a control of no height holding the keyboard", Judge::astray,
     "Item { id: flat; objectName: 'flat'; y: 50; width: 80; height: 0; activeFocusOnTab: true }"
     " function start() { flat.forceActiveFocus() }",
     "of no size"},
    {"a list opened from a button answering the keys", Judge::astray,
     "QQC.Popup { id: list; parent: used; y: 40; width: 100; height: 60;"
     " Item { id: entries; objectName: 'entries'; width: 80; height: 30 } }"
     " function start() { list.open(); entries.forceActiveFocus() }",
     ""},
    {"a button of the surface on top holding the keyboard", Judge::astray,
     MODAL_SURFACE " function start() { inner.take() }", ""},
    {"a button under the surface on top holding the keyboard", Judge::astray,
     MODAL_SURFACE " function start() { used.take() }", "outside"},
    // Whether it shows where it is.
    {"a button showing its ring", Judge::unringed, "function start() {}", ""},
    {"a button whose ring is not drawn", Judge::unringed, "function start() { used.ringed = false }", "not drawn"},
    {"an item that takes the keyboard and draws no ring", Judge::unringed,
     "Item { id: bare; objectName: 'bare'; y: 50; width: 80; height: 30; activeFocusOnTab: true }"
     " function start() { bare.forceActiveFocus(Qt.TabFocusReason) }",
     "draws no focus ring"},
    {"a field showing its caret", Judge::unringed,
     "TextInput { id: field; objectName: 'field'; y: 50; width: 80; height: 20 }"
     " function start() { field.forceActiveFocus() }",
     ""},
    {"a toolkit button reached by Tab", Judge::unringed,
     "QQC.Button { id: toolkit; objectName: 'toolkit'; y: 50; text: 'OK' }"
     " function start() { toolkit.forceActiveFocus(Qt.TabFocusReason) }",
     ""},
    {"a toolkit button given the keyboard without its visual focus", Judge::unringed,
     "QQC.Button { id: toolkit; objectName: 'toolkit'; y: 50; text: 'OK' }"
     " function start() { toolkit.forceActiveFocus(Qt.MouseFocusReason) }",
     "shows no visual focus"},
    // Whether it is in view.
    {"a button in view", Judge::out_of_view, "function start() {}", ""},
    {"a button moved out of the window", Judge::out_of_view, "function start() { used.x = 600 }", "in view of"},
    {"a button scrolled out of its page", Judge::out_of_view,
     TABLE_UNDER_TITLES("0") " function start() { line(10).take() }", "line_10"},
    {"a line under the titles its page holds over it", Judge::out_of_view,
     TABLE_UNDER_TITLES("30") " function start() { line(1).take() }", "under the pinned band"},
    {"a line clear of the titles its page holds over it", Judge::out_of_view,
     TABLE_UNDER_TITLES("30") " function start() { line(2).take() }", ""},
    {"a button under an editor's shade", Judge::out_of_view,
     "Rectangle { objectName: 'editor_shade'; width: 500; height: 300; opacity: 0.3 } function start() {}", "under"},
    // Whether the page keys walk the page from a button outside it, as from a side-bar entry.
    {"a page the window's keys scroll", Judge::page_keys,
     "FocusInView {} " PAGE_OF_CARDS("1000", "0", "") " function start() {}", ""},
    {"a page that fits its view", Judge::page_keys,
     "FocusInView {} " PAGE_OF_CARDS("100", "0", "") " function start() {}", ""},
    {"a page built not to scroll by the keys", Judge::page_keys, PAGE_OF_CARDS("1000", "0", "") " function start() {}",
     "End leaves"},
    {"a page whose keys go to its ends alone", Judge::page_keys,
     PAGE_OF_CARDS(
         "1000", "0",
         "Keys.onPressed: (event) => { if (event.key === Qt.Key_End) page.contentY = 880;"
         " if (event.key === Qt.Key_Home) page.contentY = 0 }") " function start() { page.forceActiveFocus() }",
     "Page Down moves nothing"},
    {"a page whose last card lies past its length", Judge::page_keys,
     "FocusInView {} " PAGE_OF_CARDS("1000", "60", "") " function start() {}", "End leaves the foot of"},
    {"a page whose keys move the keyboard", Judge::page_keys,
     "FocusInView {} " PAGE_OF_CARDS(
         "1000", "0", "Keys.onUpPressed: (event) => { page.contentY = 0; other.take() }") " function start() { "
                                                                                          "page.forceActiveFocus() }",
     "moved the keyboard"},
};

void PrintTo(const Scene& scene, std::ostream* out) { *out << scene.what; }

QString judged(Judge judge, QQuickWindow& window) {
    switch (judge) {
    case Judge::astray: return testing::keyboard_astray(window);
    case Judge::unringed: return testing::focus_unringed(window);
    case Judge::out_of_view: return testing::focus_out_of_view(window);
    case Judge::page_keys: return testing::walk_page_keys(window, nullptr).fault;
    }
    return {};
}

class KeyboardJudgeTest : public ::testing::TestWithParam<Scene> {};

TEST_P(KeyboardJudgeTest, FindsTheKeyboardWhereTheUserCannotUseIt) {
    const Scene& scene = GetParam();
    testing::JudgeScene made(scene.qml);
    QQuickWindow* const window = made.window();
    ASSERT_NE(window, nullptr) << made.error().toStdString();
    made.run("start");

    testing::expect_verdict(judged(scene.judge, *window), scene.why);
}

INSTANTIATE_TEST_SUITE_P(Scenes, KeyboardJudgeTest, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return testing::case_name(info.param.what); });

}  // namespace
}  // namespace quillmoor::app
