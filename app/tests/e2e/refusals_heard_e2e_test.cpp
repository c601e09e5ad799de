// A refusal is heard where the keyboard is, however the user pressed: on the account editor of
// a household's first account, Return in a closed choice ("Type de compte", "Devise") does what
// Return in a text field does, saving or refusing; a refusal it brings takes the keyboard to the
// field refused, which tells it as its description; and the editor, still refused and shown
// again after a visit to another page, opens on the field to mend. In each of the five languages
// at 1280 × 720 and at display scale 1.5. The refusals of every form, each raised by a press
// from another of its fields, are heard the same way in the refusal walks' rows
// (refusals_in_place_e2e_test.cpp, `row_steps`).
//
// Every form that saves on Return is walked so through every choice it shows, as the window
// holds them (the script's `each_choice`), so that a choice added to a form is walked without a
// step of its own: with one field wrong, Return in each choice refuses it, the keyboard going to
// the field refused, which tells its refusal; made whole, Return in each choice saves it, as
// Return in its text fields does.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"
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

// A form that saves on Return and shows choices: how it opens (and opens again once saved),
// what makes one of its fields wrong and which, what makes it whole ("{n}" in it, the number of
// the choice walked, keeps each saved item's name its own), what shows it saved and what leaves it.
struct FormWithChoices {
    std::string name;
    std::string open;
    std::string form;
    std::string wrong;
    std::string field;
    std::string whole;
    std::string saved;
    std::string leave;
    // How it opens again once saved, where that is not as it first opened.
    std::string again = {};
};

std::vector<FormWithChoices> forms_with_choices() {
    const std::string today = walk::today_typed();
    const std::string transactions_ready =
        step({"wait", "editor_mode", "0"}) + step({"wait", "transactions_busy", "false"});
    return {
        {.name = "account editor",
         .open = forms::new_account(),
         .form = "editor_panel",
         .wrong = named_with_a_wrong_opening(),
         .field = "editor_panel/opening_field",
         .whole = step({"type", "editor_panel/name_field", "Joint {n}"}) +
                  step({"type", "editor_panel/opening_field", "12"}),
         .saved = step({"wait", "account_editor_mode", "false"}) + step({"wait", "accounts_busy", "false"}),
         .leave = forms::account_closed()},
        {.name = "transaction editor",
         .open = forms::new_transaction(),
         .form = "editor_panel",
         .wrong = step({"choose", "editor_panel/account_field", "Courant"}) +
                  step({"type", "editor_panel/amount_field", "12,50"}) +
                  step({"type", "editor_panel/date_field/line_edit", "31/02/2026"}),
         .field = "editor_panel/date_field",
         .whole = step({"choose", "editor_panel/account_field", "Courant"}) +
                  step({"type", "editor_panel/label_field", "Achat {n}"}) +
                  step({"type", "editor_panel/amount_field", "12,50"}) +
                  step({"type", "editor_panel/date_field/line_edit", today}),
         .saved = transactions_ready,
         .leave = forms::transaction_closed()},
        {.name = "transfer editor",
         .open = forms::new_transfer(),
         .form = "editor_panel",
         .wrong = step({"choose", "editor_panel/source_field", "Courant"}) +
                  step({"choose", "editor_panel/destination_field", "Livret"}) +
                  step({"type", "editor_panel/transfer_amount_field", "-5"}),
         .field = "editor_panel/transfer_amount_field",
         .whole = step({"choose", "editor_panel/source_field", "Courant"}) +
                  step({"choose", "editor_panel/destination_field", "Livret"}) +
                  step({"type", "editor_panel/transfer_amount_field", "5"}),
         .saved = transactions_ready,
         .leave = forms::transaction_closed()},
        {.name = "scheduled payment editor",
         .open = forms::new_rule(),
         .form = "rule_editor",
         .wrong =
             step({"type", "rule_editor/editor_label", "Loyer"}) + step({"type", "rule_editor/editor_amount", "12abc"}),
         .field = "rule_editor/editor_amount",
         .whole = step({"type", "rule_editor/editor_label", "Loyer {n}"}) +
                  step({"type", "rule_editor/editor_amount", "100"}),
         .saved = step({"wait", "rule_editor_mode", "false"}) + step({"wait", "recurring_busy", "false"}),
         .leave = forms::rule_closed()},
        {.name = "budget line editor",
         .open = forms::new_budget_line(),
         .form = "line_editor",
         .wrong = step({"type", "line_editor/amount_field", "100"}),
         .field = "line_editor/category_choice",
         .whole =
             step({"choose", "line_editor/category_choice", "#1"}) + step({"type", "line_editor/amount_field", "50"}),
         .saved = step({"wait", "budget_line_dialog_open", "false"}) + step({"wait", "budgets_busy", "false"}),
         .leave = forms::budget_line_closed(),
         .again =
             step({"click", "budgets_page/add_category_button"}) + step({"wait", "budget_line_dialog_open", "true"})},
        {.name = "asset editor",
         .open = forms::new_asset(),
         .form = "net_worth_editor",
         .wrong = step({"type", "net_worth_editor/asset_valuation_date_field", today}) +
                  step({"type", "net_worth_editor/asset_value_field", "1000"}) +
                  step({"click", "net_worth_editor/asset_owner_0"}),
         .field = "net_worth_editor/asset_name_field",
         .whole = step({"type", "net_worth_editor/asset_name_field", "Maison {n}"}) +
                  step({"type", "net_worth_editor/asset_valuation_date_field", today}) +
                  step({"type", "net_worth_editor/asset_value_field", "1000"}) +
                  step({"wait_item", "net_worth_editor/asset_owner_0"}) +
                  step({"click", "net_worth_editor/asset_owner_0"}) +
                  step({"wait_item", "net_worth_editor/asset_owner_0", "checked", "true"}),
         .saved = step({"wait", "net_worth_editor_mode", "0"}) + step({"wait", "net_worth_busy", "false"}),
         .leave = forms::net_worth_editor_closed()},
        {.name = "subcategory editor",
         .open = step({"click", "nav_settings"}) + step({"click", "settings_tab_2"}) +
                 step({"wait_item", "list_loader/card"}) + step({"click", "add_subcategory_button"}) +
                 step({"wait", "category_editor_open", "true"}),
         .form = "editor_loader",
         .wrong = step({"type", "editor_loader/name_field", "Jardin"}),
         .field = "editor_loader/parent_choice",
         .whole = step({"choose", "editor_loader/parent_choice/box", "#1"}) +
                  step({"type", "editor_loader/name_field", "Jardin {n}"}),
         .saved = step({"wait", "category_editor_open", "false"}) + step({"wait", "categories_busy", "false"}),
         .leave = step({"click", "editor_loader/cancel_button"}) + step({"wait", "category_editor_open", "false"})},
    };
}

// Steps as one field of the script's `each_choice`, which runs them once for each choice.
std::string for_each_choice(const std::string& form, const std::string& steps) {
    return step({"each_choice", form, packed(steps)});
}

// The walk of one form: Return in each of its choices, the form with one field wrong, then whole.
std::string choices_walk(const FormWithChoices& row) {
    const std::string choice = row.form + "/*@walked_choice={n}";
    const std::string reached = step({"mark_choice", row.form, "{n}"}) + step({"tab_to", choice});
    const Refusal refused{.name = row.name + " refused by Return in choice {n}",
                          .open = {},
                          .wrong = {},
                          .press = {},
                          .form = row.form,
                          .field = row.field,
                          .mend = {},
                          .leave = {}};
    const std::string refusing = reached + step({"key", "Return"}) + refusal_step(refused, refused.name) +
                                 heard_step(refused, refused.name) + step({"keyboard_on", refused.name, row.field});
    const std::string saving = reached + step({"key", "Return"}) + row.saved +
                               step({"report", "saved " + row.name + " {n}"}) +
                               (row.again.empty() ? row.open : row.again) + row.whole;
    std::string whole_first = row.whole;
    for (std::size_t at = whole_first.find("{n}"); at != std::string::npos; at = whole_first.find("{n}"))
        whole_first.replace(at, 3, "0");
    return row.open + row.wrong + for_each_choice(row.form, refusing) + row.leave + row.open + whole_first +
           for_each_choice(row.form, saving) + row.leave;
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

// Every form that saves on Return, walked through each of its choices.
TEST_P(RefusalsHeardTest, AReturnInEveryChoiceOfEveryFormIsTheForms) {
    const RefusalScreen screen = GetParam();
    const std::vector<FormWithChoices> rows = forms_with_choices();
    std::string script = first_user_steps() + first_account_steps() + forms::new_account() +
                         step({"type", "editor_panel/name_field", "Livret"}) +
                         step({"click", "editor_panel/save_button"}) + step({"wait", "account_editor_mode", "false"}) +
                         step({"wait", "accounts", "2"}) + step({"language", screen.language}) +
                         step({"resize", std::to_string(screen.width), std::to_string(screen.height)});
    for (const FormWithChoices& row : rows) script += choices_walk(row);
    const std::vector<ReportLine> lines = run_script(script, {std::string("QT_SCALE_FACTOR=") + screen.scale});

    // Each row's two walks report their choices in turn: the form refused, then whole.
    std::vector<int> choices;
    std::string faults;
    std::set<std::string> refused;
    std::set<std::string> saved;
    for (const auto& line : lines) {
        const std::string& kind = line.fields.empty() ? std::string() : line.fields[0];
        if (kind == "choices" && line.fields.size() >= 3) choices.push_back(std::stoi(line.fields[2]));
        if ((kind == "misplaced" || kind == "astray" || kind == "unringed") && line.fields.size() >= 3)
            faults += line.fields[1] + ": " + line.fields[2] + "\n";
        if (kind == "refused" && line.fields.size() >= 3) refused.insert(line.fields[1]);
        if (kind == "property" && line.fields.size() >= 2 && line.fields[1].starts_with("saved "))
            saved.insert(line.fields[1]);
    }
    EXPECT_TRUE(faults.empty()) << faults;
    ASSERT_EQ(choices.size(), 2 * rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::string& name = rows[row].name;
        EXPECT_GT(choices[2 * row], 0) << name << ": no choice walked";
        for (int n = 1; n <= choices[2 * row]; ++n) {
            EXPECT_TRUE(refused.contains(name + " refused by Return in choice " + std::to_string(n)))
                << name << ": Return in choice " << n << " refused nothing";
        }
        for (int n = 1; n <= choices[2 * row + 1]; ++n) {
            EXPECT_TRUE(saved.contains("saved " + name + " " + std::to_string(n)))
                << name << ": Return in choice " << n << " saved nothing";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, RefusalsHeardTest, ::testing::ValuesIn(refusal_screens_on_the_least_screen()),
                         language_and_screen);

}  // namespace
}  // namespace quillmoor::app
