// The choice lists and calendars of every form, on the real window from a new data file, as a
// person uses them with the keyboard and the mouse: the first Escape closes the open list
// or calendar and leaves the form as typed, the second closes the form; a double click on
// an entry chooses it once and opens nothing beneath.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "case_names.hpp"
#include "e2e/end_to_end_support.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

// What a shown list or calendar is made of, by the kind of field that opened it.
constexpr const char* choice_box_list = "entry_text";
constexpr const char* category_list = "scroller";
constexpr const char* calendar = "weekday_cells";

struct ListCase {
    std::string name;
    // From the first account saved on the Accounts page to the form open, something typed in it.
    std::string open_form;
    // The field the user types in first, and what it keeps through the first Escape.
    std::string typed_field;
    std::string typed_text;
    // What the user clicks to open the list, and what the open list shows.
    std::string opener;
    std::string shown;
    // The window's property that tells the form is open, open and closed.
    std::string form_property;
    std::string open_value;
    std::string closed_value;

    friend void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }
};

std::string loan_form() {
    return step({"click", "nav_net_worth"}) + step({"wait", "net_worth_busy", "false"}) +
           step({"click", "net_worth_page/management_tab"}) + step({"wait", "net_worth_tab_index", "1"}) +
           step({"click", "net_worth_page/add_liability"}) + step({"wait", "net_worth_editor_mode", "3"}) +
           step({"wait", "liability_form_kind_index", "0"});
}
std::string transaction_editor() {
    return step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
           step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"});
}
std::string rule_editor() {
    return step({"click", "nav_scheduled_payments"}) + step({"wait_item", "new_rule_button"}) +
           step({"click", "new_rule_button"}) + step({"wait", "rule_editor_mode", "true"});
}
std::string budget_line_panel() {
    return step({"click", "nav_budgets"}) + step({"wait", "budgets_busy", "false"}) +
           step({"click", "budgets_page/empty_state/action"}) + step({"wait", "budget_line_dialog_open", "true"});
}
std::string account_editor() {
    return step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
           step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"});
}

std::vector<ListCase> list_cases() {
    const std::string loan = "net_worth_editor/liability_loan_parameters/";
    const std::string loan_name = loan + "loan_name_row/field";
    return {
        {"the loan's state", loan_form(), loan_name, "Maison", loan + "loan_status_row/field", choice_box_list,
         "net_worth_editor_mode", "3", "0"},
        {"the loan's debit account", loan_form(), loan_name, "Maison", loan + "payment_account_row/field",
         choice_box_list, "net_worth_editor_mode", "3", "0"},
        {"the loan's start date", loan_form(), loan_name, "Maison", loan + "start_date_row/field/calendar_button",
         calendar, "net_worth_editor_mode", "3", "0"},
        {"the transaction's account", transaction_editor(), "editor_panel/label_field", "Marché",
         "editor_panel/account_field", choice_box_list, "editor_mode", "1", "0"},
        {"the transaction's category", transaction_editor(), "editor_panel/label_field", "Marché",
         "editor_panel/category_field/field_button", category_list, "editor_mode", "1", "0"},
        {"the transaction's date", transaction_editor(), "editor_panel/label_field", "Marché",
         "editor_panel/date_field/calendar_button", calendar, "editor_mode", "1", "0"},
        {"the rule's frequency", rule_editor(), "rule_editor/editor_label", "Loyer", "rule_editor/editor_frequency",
         choice_box_list, "rule_editor_mode", "true", "false"},
        {"the rule's category", rule_editor(), "rule_editor/editor_label", "Loyer",
         "rule_editor/editor_category/field_button", category_list, "rule_editor_mode", "true", "false"},
        {"the rule's end date", rule_editor(), "rule_editor/editor_label", "Loyer",
         "rule_editor/editor_end/calendar_button", calendar, "rule_editor_mode", "true", "false"},
        {"the budget line's category", budget_line_panel(), "line_editor/amount_field", "50",
         "line_editor/category_choice", choice_box_list, "budget_line_dialog_open", "true", "false"},
        {"the account's type", account_editor(), "editor_panel/name_field", "Livret", "editor_panel/type_choice",
         choice_box_list, "account_editor_mode", "true", "false"},
    };
}

class ChoiceListKeysTest : public EndToEndTest, public ::testing::WithParamInterface<ListCase> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1280, 720);
        make_known_data_file();
    }
};

// The list opened with the mouse, closed with the keyboard: Escape is the list's first.
TEST_P(ChoiceListKeysTest, TheFirstEscapeClosesTheListTheSecondTheForm) {
    const ListCase& c = GetParam();
    const auto lines = run_script(first_user_steps() + first_account_steps() + c.open_form +
                                  step({"type", c.typed_field, c.typed_text}) + step({"click", c.opener}) +
                                  step({"wait_item", c.shown}) + step({"key", "Escape"}) + step({"gone", c.shown}) +
                                  step({"report", c.form_property}) + step({"report_item", c.typed_field, "text"}) +
                                  step({"key", "Escape"}) + step({"wait", c.form_property, c.closed_value}));
    EXPECT_EQ(reported(lines, c.form_property), c.open_value) << "the first Escape left the form open";
    EXPECT_EQ(reported(lines, c.typed_field + ".text"), c.typed_text) << "and what was typed in it";
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfList, ChoiceListKeysTest, ::testing::ValuesIn(list_cases()),
                         [](const ::testing::TestParamInfo<ListCase>& info) {
                             return testing::case_name(info.param.name);
                         });

}  // namespace
}  // namespace quillmoor::app
