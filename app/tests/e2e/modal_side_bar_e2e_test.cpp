// A modal surface is modal for the mouse too. In each state of the walk of every state where
// the window's registry of modal surfaces says one stands over the side bar (a question, an
// account's balance history, an asset's value history, the amortization schedule, whichever
// surface a later state shows), a click on two of the side bar's entries changes neither the
// page nor the surface on top; once the surface is closed the side bar stands bare again, and
// the walk's next switch of page is a click on it.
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

class ModalSideBarTest : public WalkTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(ModalSideBarTest, TheSideBarBehindEveryModalSurfaceTakesNoClickUntilItCloses) {
    const Screen screen = GetParam();
    name_shots(std::string(screen.language) + "_" + screen.name + "-", "modal_side_bar");
    const auto pressed_beside = [this](const std::string& what) {
        std::string steps = step({"side_bar_refused", what}) + step({"side_bar_unchanged", what});
        if (what == "amortization schedule" || what == "account history") {
            steps += step({"shot", shot(what == "account history" ? "account-history" : "schedule")});
        }
        return steps;
    };
    const auto closed = [](const Closing& closing) { return pressed(closing) + step({"side_bar_free", closing.what}); };
    const std::string script = step({"resize", "1280", "800"}) + household_steps() +
                               step({"language", screen.language}) +
                               step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) +
                               every_state(screen.language, pressed_beside, closed);
    const std::vector<ReportLine> lines =
        run_script(script, {std::string("QT_SCALE_FACTOR=") + screen.scale, exports_folder(root())});
    std::set<std::string> judged;
    std::string ended;
    for (const auto& line : lines) {
        const std::string& kind = line.fields.empty() ? std::string() : line.fields[0];
        if (kind == "side_bar" && line.fields.size() >= 2) judged.insert(line.fields[1]);
        if (kind == "script-done" || kind == "script-failed") {
            ended = kind + (line.fields.size() >= 3 ? " " + line.fields[1] + ": " + line.fields[2] : std::string());
        }
    }
    EXPECT_EQ(ended, "script-done") << "the walk went through every state";
    // The states a surface is known to stand over the side bar in: the registry found them.
    for (const char* state : {"account history", "asset history", "amortization schedule", "user deletion"}) {
        EXPECT_TRUE(judged.count(state) == 1) << "the side bar was not found behind the " << state;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ModalSideBarTest,
                         ::testing::Values(Screen{"pt", 853, 480, "1.5", "1280x720_scale_1_5"},
                                           Screen{"de", 1280, 720, "1", "1280x720"}),
                         language_and_screen);

}  // namespace
}  // namespace quillmoor::app
