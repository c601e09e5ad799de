// Every refusal stands beside what it refuses. From a new data file, each form is pressed
// with one of its fields made wrong in turn: the refusal stands right under that field (or
// beside the button that caused it), both in view, in the theme's danger colour and the
// body's face; it goes once the field reads; after a change of language it is still there,
// in the new language. The transaction's date and label, its date on a confirmed statement,
// a loan payment's refused split and refused principal, the transfer's amount and date,
// the account's IBAN, its refused deletion (beside its button), the budget line's category, the new
// user's name and the category's name; in French at 1280 × 720, Spanish at 1920 × 1080 and
// each language at display scale 1.5.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "controllers/accounts_controller/accounts_view.hpp"
#include "controllers/recurring_controller/recurring_view.hpp"
#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"
#include "platform/local_time.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

using controllers::accounts_controller::AccountsView;
using controllers::recurring_controller::RecurringView;

using walk::first_of_this_month;
using walk::today_typed;
using walk::typed;

// The loan, whose payment of the first of this month is posted.
const std::string kLoan = "Residence";

// A second account, for the transfer, and an expense on the first, which then can no longer
// be deleted; a loan paid from the first account whose payment of this month is posted; the
// second account's statement of today, confirmed.
std::string household_steps() {
    return first_user_steps() + first_account_steps() + step({"click", "new_account_button"}) +
           step({"wait", "account_editor_mode", "true"}) + step({"type", "editor_panel/name_field", "Livret"}) +
           step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
           step({"click", "editor_panel/save_button"}) + step({"wait", "account_editor_mode", "false"}) +
           step({"wait", "accounts", "2"}) + step({"click", "nav_transactions"}) +
           step({"wait", "transactions_state", "false"}) + step({"click", "new_transaction_button"}) +
           step({"wait", "editor_mode", "1"}) + step({"choose", "editor_panel/account_field", "Courant"}) +
           step({"type", "editor_panel/date_field/line_edit", today_typed()}) +
           step({"type", "editor_panel/amount_field", "12,50"}) + step({"type", "editor_panel/label_field", "Pain"}) +
           step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
           step({"wait", "transactions_state", "false"}) + step({"click", "nav_net_worth"}) +
           step({"wait", "net_worth_state", "false"}) + step({"click", "net_worth_page/management_tab"}) +
           step({"wait", "net_worth_tab_index", "1"}) +
           new_mortgage_steps({.name = kLoan,
                               .principal = "100000",
                               .start_date = typed(*first_of_this_month().add_months(-1)),
                               .months = "120",
                               .rate = "3",
                               .first_installment = typed(first_of_this_month()),
                               .payment_day = "1"}) +
           step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_state", "false"}) +
           step({"click", "payments_list/*@cells[1]*=" + kLoan + "/post_action"}) +
           step({"wait", RecurringView::post_dialog_open_property, "true"}) +
           step({"wait", "post_dialog_state", "false"}) + step({"click", "post_dialog/post_confirm"}) +
           step({"wait", RecurringView::post_dialog_open_property, "false"}) +
           step({"wait", "recurring_state", "false"}) + step({"click", "nav_accounts"}) +
           step({"wait", "accounts_state", "false"}) + step({"click", "reconcile_button"}) +
           step({"wait", "reconciliation_dialog_mode", "true"}) +
           step({"choose", "reconciliation_panel/account_choice", "Livret"}) +
           step({"type", "reconciliation_panel/statement_date/line_edit", today_typed()}) +
           step({"type", "reconciliation_panel/statement_balance", "0,00"}) +
           step({"click", "reconciliation_panel/compute_button"}) +
           step({"wait", AccountsView::balanced_property, "true"}) +
           step({"click", "reconciliation_panel/confirm_button"}) +
           step({"wait", "reconciliation_dialog_mode", "false"}) + step({"wait", "accounts_state", "false"});
}

// One refusal of a form: what opens the form, what makes one field wrong, the press that is
// refused, the form and the item the refusal names, what mends it (empty for a refused
// action, which has nothing to mend) and what leaves the form.
struct Refusal {
    std::string name;
    std::string open;
    std::string wrong;
    std::string press;
    std::string form;
    std::string field;
    std::string mend;
    std::string leave;
    // Whether the refusal is told again in the window's new language; one composed in the
    // language of its moment (the dates') keeps it until the next press.
    bool retold = true;
    // Whether it is still shown after a change of language: the category editor's goes with
    // the lists the section composes again in the new language.
    bool kept = true;
};

std::vector<Refusal> refusals() {
    const std::string new_transaction = step({"click", "nav_transactions"}) +
                                        step({"wait", "transactions_state", "false"}) +
                                        step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"});
    const std::string new_transfer = step({"click", "nav_transactions"}) +
                                     step({"wait", "transactions_state", "false"}) +
                                     step({"click", "new_transfer_button"}) + step({"wait", "editor_mode", "2"});
    const std::string transaction_closed =
        step({"click", "editor_panel/close_button"}) + step({"wait", "editor_mode", "0"});
    const std::string loan_payment =
        step({"click", "nav_transactions"}) + step({"wait", "transactions_state", "false"}) +
        step({"click", "*@line_cells[1]*=" + kLoan}) + step({"wait", "editor_transaction_kind", "2"}) +
        step({"wait_item", "editor_panel/principal_field"}) + step({"wait", "transactions_state", "false"});
    return {
        {.name = "transaction date",
         .open = new_transaction,
         .wrong = step({"choose", "editor_panel/account_field", "Courant"}) +
                  step({"type", "editor_panel/amount_field", "12,50"}) +
                  step({"type", "editor_panel/date_field/line_edit", "31/02/2026"}),
         .press = step({"click", "editor_panel/save_correction_button"}),
         .form = "editor_panel",
         .field = "editor_panel/date_field",
         .mend = step({"type", "editor_panel/date_field/line_edit", today_typed()}),
         .leave = transaction_closed,
         .retold = false},
        {.name = "transaction label",
         .open = new_transaction,
         .wrong = step({"type", "editor_panel/amount_field", "12,50"}),
         .press = step({"click", "editor_panel/save_correction_button"}),
         .form = "editor_panel",
         .field = "editor_panel/label_field",
         .mend = step({"type", "editor_panel/label_field", "Pain"}),
         .leave = transaction_closed},
        {.name = "transaction on a confirmed statement",
         .open = new_transaction,
         .wrong = step({"choose", "editor_panel/account_field", "Livret"}) +
                  step({"type", "editor_panel/amount_field", "12,50"}) +
                  step({"type", "editor_panel/label_field", "Frais"}) +
                  step({"type", "editor_panel/date_field/line_edit", today_typed()}),
         .press =
             step({"click", "editor_panel/save_correction_button"}) + step({"wait", "transactions_state", "false"}),
         .form = "editor_panel",
         .field = "editor_panel/date_field",
         .mend = step({"type", "editor_panel/date_field/line_edit", typed(*platform::local_today().add_days(1))}),
         .leave = transaction_closed},
        {.name = "loan payment split",
         .open = loan_payment,
         .wrong = step({"type", "editor_panel/interest_field", "25x"}),
         .press = step({"click", "editor_panel/save_correction_button"}),
         .form = "editor_panel",
         .field = "editor_panel/interest_field",
         .mend = step({"type", "editor_panel/interest_field", "250"}),
         .leave = transaction_closed},
        {.name = "loan payment principal",
         .open = loan_payment,
         .wrong = step({"type", "editor_panel/principal_field", "900000"}),
         .press =
             step({"click", "editor_panel/save_correction_button"}) + step({"wait", "transactions_state", "false"}),
         .form = "editor_panel",
         .field = "editor_panel/principal_field",
         .mend = step({"type", "editor_panel/principal_field", "700"}),
         .leave = transaction_closed},
        {.name = "transfer amount",
         .open = new_transfer,
         .wrong = step({"choose", "editor_panel/source_field", "Courant"}) +
                  step({"choose", "editor_panel/destination_field", "Livret"}) +
                  step({"type", "editor_panel/transfer_amount_field", "-5"}),
         .press = step({"click", "editor_panel/save_transfer_button"}),
         .form = "editor_panel",
         .field = "editor_panel/transfer_amount_field",
         .mend = step({"type", "editor_panel/transfer_amount_field", "5"}),
         .leave = transaction_closed},
        {.name = "transfer date",
         .open = new_transfer,
         .wrong = step({"choose", "editor_panel/source_field", "Courant"}) +
                  step({"choose", "editor_panel/destination_field", "Livret"}) +
                  step({"type", "editor_panel/transfer_amount_field", "5"}) +
                  step({"type", "editor_panel/transfer_date_field/line_edit", "31/02/2026"}),
         .press = step({"click", "editor_panel/save_transfer_button"}),
         .form = "editor_panel",
         .field = "editor_panel/transfer_date_field",
         .mend = step({"type", "editor_panel/transfer_date_field/line_edit", today_typed()}),
         .leave = transaction_closed,
         .retold = false},
        {.name = "account delete",
         .open = step({"click", "nav_accounts"}) + step({"wait", "accounts_state", "false"}) +
                 step({"click", "accounts_table/*@cells[0]=Courant/edit_action"}) +
                 step({"wait", "account_editor_mode", "true"}) + step({"wait", "accounts_state", "false"}),
         .wrong = {},
         .press = step({"click", "editor_panel/delete_account_button"}) +
                  step({"wait_item", "delete_dialog/confirm_button"}) +
                  step({"click", "delete_dialog/confirm_button"}) + step({"gone", "delete_dialog/confirm_button"}),
         .form = "editor_panel",
         .field = "editor_panel/delete_account_button",
         .mend = {},
         .leave = step({"click", "editor_panel/cancel_button"}) + step({"wait", "account_editor_mode", "false"})},
        {.name = "account iban",
         .open = step({"click", "nav_accounts"}) + step({"wait", "accounts_state", "false"}) +
                 step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}),
         .wrong = step({"type", "editor_panel/name_field", "Joint"}) +
                  step({"type", "editor_panel/iban_field", "FR76 1234"}),
         .press = step({"click", "editor_panel/save_button"}),
         .form = "editor_panel",
         .field = "editor_panel/iban_field",
         .mend = step({"type", "editor_panel/iban_field", ""}),
         .leave = step({"click", "editor_panel/cancel_button"}) + step({"wait", "account_editor_mode", "false"})},
        {.name = "budget line category",
         .open = step({"click", "nav_budgets"}) + step({"wait", "budgets_state", "false"}) +
                 step({"click", "budgets_page/empty_state/action"}) + step({"wait", "budget_line_dialog_open", "true"}),
         .wrong = step({"type", "line_editor/amount_field", "100"}),
         .press = step({"click", "line_editor/save_button"}),
         .form = "line_editor",
         .field = "line_editor/category_choice",
         .mend = step({"choose", "line_editor/category_choice", "#1"}),
         .leave = step({"click", "line_editor/cancel_button"}) + step({"wait", "budget_line_dialog_open", "false"})},
        {.name = "new user name",
         .open = step({"click", "nav_settings"}) + step({"click", "settings_tab_1"}) +
                 step({"wait_item", "users_section/users_list"}) +
                 step({"click", "users_section/users_list/add_button"}) +
                 step({"wait", "add_person_form_open", "true"}),
         .wrong = {},
         .press = step({"click", "add_user_form/confirm_button"}),
         .form = "add_user_form",
         .field = "add_user_form/name_field",
         .mend = step({"type", "add_user_form/name_field", "Bea"}),
         .leave = step({"click", "add_user_form/cancel_button"}) + step({"wait", "add_person_form_open", "false"})},
        {.name = "category name",
         .open = step({"click", "nav_settings"}) + step({"click", "settings_tab_2"}) +
                 step({"wait_item", "list_loader/card"}) + step({"click", "add_category_button"}) +
                 step({"wait", "category_editor_open", "true"}),
         .wrong = {},
         .press = step({"click", "editor_loader/save_button"}),
         .form = "editor_loader",
         .field = "editor_loader/name_field",
         .mend = step({"type", "editor_loader/name_field", "Jardin"}),
         .leave = step({"click", "editor_loader/cancel_button"}) + step({"wait", "category_editor_open", "false"}),
         .kept = false},
    };
}

struct Screen {
    const char* language;
    // Another language the refusal is seen in.
    const char* other;
    int width;
    int height;
    // The display scale, "1" or "1.5".
    const char* scale;
    const char* name;
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.language << ' ' << screen.name; }

class RefusalsInPlaceTest : public EndToEndTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        make_known_data_file();
        script_patience_ = std::chrono::minutes(5);
    }
};

TEST_P(RefusalsInPlaceTest, EachRefusalStandsUnderItsFieldInViewAndGoesOnceTheFieldReads) {
    const Screen screen = GetParam();
    std::string script = step({"resize", "1280", "800"}) + household_steps() + step({"language", screen.language}) +
                         step({"resize", std::to_string(screen.width), std::to_string(screen.height)});
    for (const Refusal& refusal : refusals()) {
        script +=
            refusal.open + refusal.wrong + refusal.press + step({"refusal", refusal.name, refusal.form, refusal.field});
        if (refusal.kept) {
            script += step({"language", screen.other}) +
                      step({"refusal", refusal.name + " after a change of language", refusal.form, refusal.field}) +
                      step({"language", screen.language});
        }
        if (!refusal.mend.empty()) script += refusal.mend + step({"no_refusal", refusal.name, refusal.form});
        script += refusal.leave;
    }
    const std::vector<ReportLine> lines = run_script(script, {std::string("QT_SCALE_FACTOR=") + screen.scale});
    std::string faults;
    std::map<std::string, std::string> refused;
    std::string ended;
    for (const auto& line : lines) {
        const std::string& kind = line.fields.empty() ? std::string() : line.fields[0];
        if (kind == "misplaced" && line.fields.size() >= 3) faults += line.fields[1] + ": " + line.fields[2] + "\n";
        if (kind == "refused" && line.fields.size() >= 3) refused[line.fields[1]] = line.fields[2];
        if (kind == "script-done" || kind == "script-failed") ended = kind;
    }
    EXPECT_EQ(ended, "script-done");
    for (const Refusal& refusal : refusals()) {
        const std::string& before = refused[refusal.name];
        const std::string& after = refused[refusal.name + " after a change of language"];
        EXPECT_FALSE(before.empty()) << refusal.name << " was refused";
        if (!refusal.kept) continue;
        EXPECT_FALSE(after.empty()) << refusal.name << " is kept across a change of language";
        if (refusal.retold) {
            EXPECT_NE(before, after) << refusal.name << " is said in the new language";
        }
    }
    EXPECT_TRUE(faults.empty()) << "refusals away from their field:\n" << faults;
}

INSTANTIATE_TEST_SUITE_P(Sizes, RefusalsInPlaceTest,
                         ::testing::Values(Screen{"fr", "de", 1280, 720, "1", "1280x720"},
                                           Screen{"es", "fr", 1920, 1080, "1", "1920x1080"},
                                           Screen{"fr", "de", 853, 480, "1.5", "1280x720_scale_1_5"},
                                           Screen{"de", "fr", 853, 480, "1.5", "1280x720_scale_1_5"},
                                           Screen{"en", "fr", 853, 480, "1.5", "1280x720_scale_1_5"},
                                           Screen{"es", "fr", 853, 480, "1.5", "1280x720_scale_1_5"},
                                           Screen{"pt", "fr", 853, 480, "1.5", "1280x720_scale_1_5"}),
                         [](const auto& info) { return std::string(info.param.language) + "_" + info.param.name; });

}  // namespace
}  // namespace quillmoor::app
