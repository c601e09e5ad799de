// A refusal is heard where the keyboard is, however the user pressed: on the account editor of
// a household's first account, Return in a closed choice ("Type de compte", "Devise") does what
// Return in a text field does, saving or refusing; a refusal it brings takes the keyboard to the
// field refused, which tells it as its description; and the editor, still refused and shown
// again after a visit to another page, opens on the field to mend. In each of the five languages
// at 1280 × 720 and at display scale 1.5. The refusals of every form, each raised by a press
// from another of its fields, are heard the same way in the refusal walks' rows
// (refusals_in_place_e2e_test.cpp, `row_steps`).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/end_to_end_support.hpp"
#include "e2e/form_openers.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

// The new account's name typed and its opening balance made wrong.
std::string named_with_a_wrong_opening() {
    return step({"type", "editor_panel/name_field", "Joint"}) + step({"type", "editor_panel/opening_field", "12abc"});
}

// The refusals of the opening balance, each pressed otherwise than by the footer's button.
std::vector<Refusal> refusals() {
    return {
        {.name = "opening balance refused by Return in the currency choice",
         .listed = {"account", "opening"},
         .open = forms::new_account(),
         .wrong = named_with_a_wrong_opening(),
         .press = step({"tab_to", "editor_panel/currency_choice"}) + step({"key", "Return"}),
         .form = "editor_panel",
         .field = "editor_panel/opening_field",
         .mend = step({"type", "editor_panel/opening_field", "12"}),
         .leave = forms::account_closed()},
        {.name = "opening balance refused, then the editor shown again after a page visit",
         .listed = {"account", "opening"},
         .open = forms::new_account(),
         .wrong = named_with_a_wrong_opening(),
         .press = step({"click", "editor_panel/save_button"}),
         .form = "editor_panel",
         .field = "editor_panel/opening_field",
         .mend = step({"type", "editor_panel/opening_field", "12"}),
         .leave = forms::account_closed(),
         .kept = step({"click", "nav_dashboard"}) + step({"gone", "editor_panel/opening_field"}) +
                 step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
                 step({"wait_item", "editor_panel/opening_field"})},
    };
}

class RefusalsHeardTest : public EndToEndTest, public ::testing::WithParamInterface<RefusalScreen> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        make_known_data_file();
        name_shots("heard-");
    }
};

TEST_P(RefusalsHeardTest, AReturnInAChoiceIsTheFormsAndItsRefusalIsHeardAtItsField) {
    const RefusalScreen screen = GetParam();
    const std::vector<Refusal> rows = refusals();
    std::string script = first_user_steps() + first_account_steps() + step({"language", screen.language}) +
                         step({"resize", std::to_string(screen.width), std::to_string(screen.height)});
    for (const Refusal& refusal : rows)
        script += row_steps(refusal, screen.other) + mend_steps(refusal) + refusal.leave;
    // A name alone, and Return in the account's type: the account is saved, as Return in its
    // name saves it.
    script += forms::new_account() + step({"type", "editor_panel/name_field", "Livret"}) +
              step({"tab_to", "editor_panel/type_choice"}) + step({"key", "Return"}) +
              step({"wait", "account_editor_mode", "false"}) + step({"wait", "accounts", "2"});
    const std::vector<ReportLine> lines = run_script(script, {std::string("QT_SCALE_FACTOR=") + screen.scale});
    judge_refusal_walk(lines, rows, screen, {});
}

std::vector<RefusalScreen> screens() {
    std::vector<RefusalScreen> all;
    for (const char* language : {"fr", "de", "en", "es", "pt"}) {
        all.push_back({language, nullptr, 1280, 720, "1", "1280x720"});
        all.push_back({language, nullptr, 853, 480, "1.5", "1280x720_scale_1_5"});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Screens, RefusalsHeardTest, ::testing::ValuesIn(screens()),
                         [](const auto& info) { return std::string(info.param.language) + "_" + info.param.name; });

}  // namespace
}  // namespace quillmoor::app
