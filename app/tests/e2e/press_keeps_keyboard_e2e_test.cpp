// A press that shows a page leaves the keyboard on what was pressed, never on the control used
// before: from the dashboard, with the keyboard ringed on its side-bar entry, a click on each entry of
// the side bar gives that entry the keyboard, and its Return then shows the same page again,
// not the page the keyboard was left on; each card's link of the dashboard, pressed by Return
// or by a click, hands the keyboard to the side-bar entry of the page it opened (the link goes
// with the dashboard), whose Return shows that page again; a click on each settings tab, with
// the keyboard ringed on the first, takes the keyboard to the tab. The entries, the links and
// the tabs are read from the program's own QML sources, so a new one is pressed too; the click
// judge, run after every step, fails a ring left where the keyboard stood. An entry or a tab
// pressed through its accessible action (a screen reader's, switch access's) is the same press
// as a click: the keyboard goes to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"
#include "e2e/side_bar_entries.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

// How many tabs the settings page's strip repeats.
int settings_tabs() {
    const std::string source = ui_source("settings/SettingsPage.qml");
    const std::regex strip(R"re(Repeater\s*\{\s*model:\s*(\d+)[^}]*?"settings_tab_")re");
    std::smatch found;
    return std::regex_search(source, found, strip) ? std::stoi(found[1]) : 0;
}

std::string host_of(const std::string& page) { return page + "_host"; }

std::string shown(const std::string& page) { return step({"wait_item", host_of(page), "active", "true"}); }

class PressKeepsKeyboardTest : public walk::WalkTest, public ::testing::WithParamInterface<walk::Screen> {};

TEST_P(PressKeepsKeyboardTest, EveryEntryLinkAndTabPressedHoldsTheKeyboard) {
    const walk::Screen screen = GetParam();
    const std::vector<std::string> entries = side_bar_entries();
    const std::vector<std::pair<std::string, std::string>> links = card_links();
    const int tabs = settings_tabs();
    ASSERT_GE(entries.size(), 8U) << "the side bar's entries were not read";
    ASSERT_GE(links.size(), 2U) << "the dashboard's links were not read";
    ASSERT_GE(tabs, 2) << "the settings tabs were not read";

    // A household with a user and an account, its dashboard shown by Return on its entry.
    std::string script = first_user_steps() + first_account_steps() + step({"language", screen.language}) +
                         step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) +
                         step({"tab_to", "nav_dashboard"}) + step({"key", "Return"}) + shown("dashboard") +
                         step({"keyboard_on", "at start", "nav_dashboard"});
    std::set<std::string> expected;
    // Each entry clicked after the one before; Return on it shows its own page again.
    for (const std::string& entry : entries) {
        const std::string page = entry.substr(4);
        const std::string label = "click " + entry;
        script += step({"click", entry}) + shown(page) + step({"focus", label, entry}) + step({"key", "Return"}) +
                  shown(page) + step({"keyboard_on", "Return after " + label, entry});
        expected.insert(label);
    }
    // Each entry pressed through its accessible action (as a screen reader, switch access or
    // voice control presses it) after the one before: it takes the keyboard as a click gives it.
    for (const std::string& entry : entries) {
        const std::string page = entry.substr(4);
        const std::string label = "accessible press on " + entry;
        script += step({"act", entry, "Press"}) + shown(page) + step({"focus", label, entry}) +
                  step({"key", "Return"}) + shown(page) + step({"keyboard_on", "Return after " + label, entry});
        expected.insert(label);
    }
    // Each card's link, by Return and by a click.
    for (const auto& [card, page] : links) {
        const std::string entry = "nav_" + page;
        const std::string link = card + "/list_card_action";
        const std::string back = step({"click", "nav_dashboard"}) + shown("dashboard");
        const std::string by_key = "Return on " + card;
        const std::string by_click = "click on " + card;
        script += back + step({"tab_to", link}) + step({"key", "Return"}) + shown(page) +
                  step({"keyboard_on", by_key, entry}) + step({"key", "Return"}) + shown(page) +
                  step({"keyboard_on", "Return after " + by_key, entry}) + back + step({"click", link}) + shown(page) +
                  step({"focus", by_click, entry});
        expected.insert(by_key);
        expected.insert(by_click);
    }
    // Each tab clicked, and pressed through its accessible action, while the keyboard is ringed
    // on the first.
    script += step({"click", "nav_settings"}) + shown("settings");
    for (int tab = 1; tab < tabs; ++tab) {
        const std::string first = "settings_tab_0";
        const std::string name = "settings_tab_" + std::to_string(tab);
        for (const bool clicked : {true, false}) {
            const std::string label = (clicked ? "click " : "accessible press on ") + name;
            script += step({"click", first}) + step({"key", "Return"}) +
                      step({"keyboard_on", "Return on " + first, first}) +
                      (clicked ? step({"click", name}) : step({"act", name, "Press"})) +
                      step({"wait_item", name, "selected", "true"}) + step({"focus", label, name});
            expected.insert(label);
        }
    }

    const std::vector<ReportLine> lines = run_script(script);
    std::string faults;
    std::set<std::string> judged;
    std::string ended;
    for (const auto& line : lines) {
        const std::string& kind = line.fields.empty() ? std::string() : line.fields[0];
        if ((kind == "astray" || kind == "unringed") && line.fields.size() >= 3) {
            faults += kind + " " + line.fields[1] + ": " + line.fields[2] + "\n";
        }
        if ((kind == "focus" || kind == "keyboard_on") && line.fields.size() >= 2) judged.insert(line.fields[1]);
        if (kind == "script-done" || kind == "script-failed") {
            ended = kind + (line.fields.size() >= 3 ? " " + line.fields[1] + ": " + line.fields[2] : std::string());
        }
    }
    EXPECT_EQ(ended, "script-done");
    EXPECT_TRUE(faults.empty()) << faults;
    for (const std::string& label : expected) EXPECT_TRUE(judged.contains(label)) << label << " was not judged";
}

INSTANTIATE_TEST_SUITE_P(Screens, PressKeepsKeyboardTest,
                         ::testing::ValuesIn(walk::five_languages_on_the_least_screen()), language_and_screen);

}  // namespace
}  // namespace quillmoor::app
