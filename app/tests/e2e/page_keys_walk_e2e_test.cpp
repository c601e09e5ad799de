// Every page, tab, editor and dialog whose content runs past the window is read by the keyboard
// alone: at each state of the every-state walk (each side-bar page, settings tab, second tab of
// the scheduled payments and net worth pages, and each editor, panel and dialog they open), with
// the keyboard where the walk left it (a side-bar entry, a tab, a button; from a field or a choice,
// on the next control Tab reaches, since those keep their keys), Home, End, Page Down to the end,
// Page Up back, Down and Up walk the view that scrolls there (testing::walk_page_keys), its last
// card brought into view and the keyboard left where it was. Five languages, at 1280 × 720 and at
// display scale 1.5 on the same screen.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using namespace e2e::walk;

class PageKeysWalkTest : public WalkTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(PageKeysWalkTest, EveryViewThatRunsPastTheWindowScrollsByTheKeys) {
    const Screen& screen = GetParam();
    const std::string at = std::string(screen.language) + " " + screen.name;
    const auto keys = [&](const std::string& what) {
        std::string steps = step({"page_keys", at + " " + what});
        // The net worth overview at its end, as its user reads its last cards.
        if (what == "net worth") {
            steps += step({"key", "End"}) + step({"shot", shot("net-worth-end")}) + step({"key", "Home"});
        }
        return steps;
    };
    name_shots(std::string("page-keys-") + screen.language + "-" + screen.name + "-");
    const std::string script = household_at_every_state(screen, keys);
    std::vector<std::string> environment = scale_environment(screen.scale);
    environment.push_back(exports_folder(root()));
    const std::vector<ReportLine> lines = run_script(script, environment);

    EXPECT_EQ(faults_of(lines, {"unscrolled", "astray", "unringed"}), "");
    int walked = 0;
    std::set<std::string> scrolled;
    for (const ReportLine& line : lines) {
        if (line.fields.size() < 4 || line.fields[0] != "page_keys") continue;
        ++walked;
        if (line.fields[2] != "fits") scrolled.insert(line.fields[1]);
    }
    EXPECT_EQ(walked, kStates) << "every state was walked";
    // The overview runs past the window at these sizes: its view is the one walked.
    EXPECT_TRUE(scrolled.contains(at + " net worth")) << "the net worth overview did not scroll";
}

INSTANTIATE_TEST_SUITE_P(Screens, PageKeysWalkTest, ::testing::ValuesIn(five_languages_on_the_least_screen()),
                         language_and_screen);

}  // namespace
}  // namespace quillmoor::app
