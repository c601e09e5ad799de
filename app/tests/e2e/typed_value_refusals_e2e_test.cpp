// Every field that reads an amount or a date refuses each kind of wrong writing under itself,
// in its kind's words. The rows come from the program's lists of those fields: each field has
// its form (how it opens, what the other fields hold, where its refusal stands) and a few wrong
// writings, every kind of wrong writing typed at least once. From a new data file, in French
// under fr-FR at 1280 × 720 and in German under de-DE at 1280 × 720 at display scale 1.5: each
// refusal stands under its field (the walk's refusal step) and says what the program's own
// refusal of that kind says in that language and regional format.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "controllers/common/typed_refusal.hpp"
#include "controllers/recurring_controller/recurring_view.hpp"
#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"
#include "e2e/form_openers.hpp"
#include "format.hpp"
#include "platform/local_time.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
namespace common = controllers::common;
using format::AmountFault;
using format::DateFault;

// Dates typed as year-month-day and amounts without separators read under every regional
// format: the household and the fields around the wrong one hold them.
std::string today_iso() { return platform::local_today().to_iso(); }

// The household script stores this asset under this name, and the edit steps find its row again by
// matching the first cell with the same text. The names typed into new forms (Maison, Moto) differ
// from the stored ones, so a row matched by name stays the stored item.
const std::string kAsset = "Voilier";
// Stored by the household as a liability of kind #1 with 1000 as its initial amount. The two debt
// valuation rows open it through its edit action, so the name has to be the same in both scripts.
const std::string kDebt = "Auto";
// The loan whose payment of the first of this month is posted, for the correction of its parts.
const std::string kLoan = "Residence";

// How one field is reached and refused: what opens its form, what the other fields hold, the
// item typed into and the one its refusal stands under, the press, the form, a text it reads
// and what leaves the form.
struct Form {
    // Script text that brings the program from wherever the previous row left it to the open form.
    // It starts with navigation, as every row runs in the same session.
    std::string open;
    // Fills the rest of the form with values that read, so that the press is refused for the one
    // wrong text. It is empty where the form opens already filled, as for a posted loan payment or
    // a stored loan.
    std::string ready;
    // The item that takes the keystrokes. For most dates this is the "/line_edit" inside the
    // field, while the refusal is looked for on the field itself; for amounts the two paths are
    // usually equal.
    std::string input;
    std::string field;
    std::string press;
    std::string form;
    // Typed over the wrong text to show that the refusal goes away. An empty string is a real
    // value here: for a rule's end date, an asset's acquisition cost and date, and a debt's start
    // date, clearing the field is what mends it.
    std::string good;
    // Closes the form again. Without it the next row's opening steps would start with this form
    // still on the screen.
    std::string leave;
    // The control that tells a refusal of no field of its own (a split line's amount that does
    // not read: that line's amount), "" where the field tells it.
    std::string mended_at = {};
};

// One wrong writing of a kind, under fr-FR and under de-DE.
struct Writing {
    // Exactly one of the two optionals is filled, and it tells whether the text is an amount or a
    // date. Both texts stand for the same fault; they differ only where the regional format
    // changes how the fault is written.
    const char* french;
    const char* german;
    std::optional<AmountFault> amount;
    std::optional<DateFault> date;
};
// Gives one sample text for each kind of amount fault. The switch has no default branch, so a
// compiler that warns about unhandled enumerators can point at a new kind; the return after it
// covers a value outside the listed ones.
Writing amount(AmountFault fault) {
    switch (fault) {
    case AmountFault::not_a_number: return {"12abc", "12abc", fault, {}};
    case AmountFault::third_decimal: return {"1 234,567", "1 234,567", fault, {}};
    // The separators are exchanged between the two formats: 3.250,00 is the German way to write
    // the number and is typed under fr-FR, while 3,250.00 is typed under de-DE, where the point
    // groups and the comma marks decimals.
    case AmountFault::other_grouping: return {"3.250,00", "3,250.00", fault, {}};
    case AmountFault::sign: return {"-5", "-5", fault, {}};
    case AmountFault::zero: return {"0", "0", fault, {}};
    // One cent beyond the largest amount.
    case AmountFault::too_large: return {"1 000 000 000 000,00", "1.000.000.000.000,00", fault, {}};
    // Nothing is typed, which stands for a required amount left empty. It therefore belongs only
    // in fields that refuse an empty value; an asset's acquisition cost, for one, is mended by
    // being emptied.
    case AmountFault::missing: return {"", "", fault, {}};
    // A minus after the figures, as a bank statement writes it, and a currency typed with them.
    case AmountFault::trailing_minus: return {"12,50-", "12,50-", fault, {}};
    case AmountFault::currency_mark: return {"12,5 €", "12,5 €", fault, {}};
    // A sign set apart from its figures.
    case AmountFault::spaced_sign: return {"- 12,50", "- 12,50", fault, {}};
    }
    return {"", "", fault, {}};
}
// The date counterpart: the amount stays empty and the fault goes into the last member. The texts
// follow the separators of each format, slashes for French and points for German, except where the
// fault does not depend on them.
Writing date(DateFault fault) {
    switch (fault) {
    case DateFault::not_a_date: return {"abc", "abc", {}, fault};
    // February never has 31 days, so the text has the right shape in day-month-year order and
    // fails only on the calendar. That keeps it apart from not_a_date, whose text has no date
    // shape at all.
    case DateFault::no_such_day: return {"31/02/2026", "31.02.2026", {}, fault};
    // Written year-month-day, a form that reads under both formats, so month and day are valid and
    // the year 0000 is the only thing left to refuse.
    case DateFault::year_out_of_range: return {"0000-01-01", "0000-01-01", {}, fault};
    case DateFault::partial_year: return {"1/1/202", "1.1.202", {}, fault};
    }
    return {"", "", {}, fault};
}

// Turns the fault into its enumerator's name, which becomes the second half of the row's name. The
// amount is looked at first; when it is empty the date is dereferenced without a check, so a
// Writing with neither set must not reach this function.
const char* kind_name(const Writing& writing) {
    if (writing.amount) {
        switch (*writing.amount) {
// Expands the program's own list of faults into one case for each entry, so a kind added there
// gets its name here without an edit. The value parameter is part of the list's shape and is not
// used. The macro is undefined straight after, which lets the date switch define it again with
// another enum.
#define QUILLMOOR_FAULT_NAME(name, value) \
    case AmountFault::name: return #name;
            QUILLMOOR_AMOUNT_FAULTS(QUILLMOOR_FAULT_NAME)
#undef QUILLMOOR_FAULT_NAME
        }
    }
    switch (*writing.date) {
#define QUILLMOOR_FAULT_NAME(name, value) \
    case DateFault::name: return #name;
        QUILLMOOR_DATE_FAULTS(QUILLMOOR_FAULT_NAME)
#undef QUILLMOOR_FAULT_NAME
    }
    return "";
}

// Types a text into an item as one script step. Rows use it three ways: to fill the neighbouring
// fields, to enter the wrong text and to put the good text over it.
std::string typed_into(const std::string& item, const std::string& text) { return step({"type", item, text}); }

// The form of each listed field.
std::map<std::string_view, Form> forms() {
    // Everything from here to the returned map only builds script text by joining steps; nothing
    // is run. Fragments shared by several rows are named once, so a renamed item path or a changed
    // opening sequence is corrected in one place.
    const std::string new_transaction = forms::new_transaction();
    const std::string new_transfer = forms::new_transfer();
    const std::string transaction_closed = forms::transaction_closed();
    const std::string new_account = forms::new_account();
    const std::string account_closed = forms::account_closed();
    const std::string reconciliation = step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
                                       step({"click", "reconcile_button"}) +
                                       step({"wait_item", "reconciliation_panel/panel_cancel"}) +
                                       // The loan's payment leaves the first account's balance below zero.
                                       step({"choose", "reconciliation_panel/account_choice", "Livret"});
    const std::string reconciliation_closed = forms::reconciliation_closed();
    const std::string new_rule = forms::new_rule();
    const std::string rule_closed = forms::rule_closed();
    const std::string new_budget_line = forms::new_budget_line();
    const std::string budget_line_closed = forms::budget_line_closed();
    const std::string management = forms::net_worth_management();
    const std::string new_asset = forms::new_asset();
    // The editor mode tells which form is open: 1 for a new asset, 2 for a stored asset, 3 for a
    // new liability, 4 for a stored one and 0 when closed. Each opening waits for its number
    // before touching a field. Kind #1 is then chosen and confirmed by its index, since kind #0
    // shows the loan form with other fields.
    const std::string new_debt = management + step({"click", "net_worth_page/add_liability"}) +
                                 step({"wait", "net_worth_editor_mode", "3"}) +
                                 step({"choose", "net_worth_editor/liability_kind_row/field", "#1"}) +
                                 step({"wait", "liability_form_kind_index", "1"});
    // The table row is found by the text of its first cell, not by its position, so the order in
    // which the page lists assets and debts does not matter.
    const std::string stored_asset = management +
                                     step({"click", "net_worth_management/*@cells[0]=" + kAsset + "/edit_action"}) +
                                     step({"wait", "net_worth_editor_mode", "2"});
    const std::string stored_debt =
        management + step({"click", "net_worth_management/*@cells[0]=" + kDebt + "/edit_action"}) +
        step({"wait", "net_worth_editor_mode", "4"}) + step({"wait", "net_worth_busy", "false"});
    const std::string editor_closed = forms::net_worth_editor_closed();
    const std::string loan_payment = forms::loan_payment(kLoan);

    const std::string amount_field = "editor_panel/amount_field";
    const std::string date_field = "editor_panel/date_field";
    const std::string transfer_amount = "editor_panel/transfer_amount_field";
    const std::string transfer_date = "editor_panel/transfer_date_field";
    // Leaves out both the amount and the date. Each row adds the one it is not testing: the amount
    // row types today's date and the date row types 12, so the wrong text is the only thing that
    // can be refused.
    const std::string transaction_rest =
        step({"choose", "editor_panel/account_field", "Courant"}) + typed_into("editor_panel/label_field", "Pain");
    const std::string transfer_rest = step({"choose", "editor_panel/source_field", "Courant"}) +
                                      step({"choose", "editor_panel/destination_field", "Livret"});
    const std::string statement_balance = "reconciliation_panel/statement_balance";
    const std::string statement_date = "reconciliation_panel/statement_date";
    const std::string rule_amount = "rule_editor/editor_amount";
    const std::string rule_start = "rule_editor/editor_start";
    const std::string rule_end = "rule_editor/editor_end";
    const std::string save_rule = step({"click", "rule_editor/editor_save"});
    const std::string cost = "net_worth_editor/asset_acquisition_cost_field";
    // In the new-asset form the date fields take the text directly, so the same path serves for
    // typing and for the refusal. The other forms need "/line_edit" added to the date's path, and
    // the rows below add it there.
    const std::string acquired = "net_worth_editor/asset_acquisition_date_field";
    const std::string value = "net_worth_editor/asset_value_field";
    const std::string valued = "net_worth_editor/asset_valuation_date_field";
    const std::string asset_rest =
        typed_into("net_worth_editor/asset_name_field", "Maison") + step({"click", "net_worth_editor/asset_owner_0"});
    const std::string debt_amount = "net_worth_editor/initial_amount_row/field";
    const std::string debt_start = "net_worth_editor/initial_date_row/field";
    const std::string debt_rest = typed_into("net_worth_editor/liability_name_row/field", "Moto") +
                                  step({"click", "net_worth_editor/liability_owner_0"});
    const std::string valuation_value = "net_worth_editor/valuation_value_field";
    const std::string valuation_date = "net_worth_editor/valuation_date_field";
    const std::string outstanding = "net_worth_editor/outstanding_amount_row/field";
    const std::string outstanding_date = "net_worth_editor/outstanding_date_row/field";
    const std::string act = step({"click", "net_worth_editor/editor_action"});
    const std::string save_transaction = step({"click", "editor_panel/save_correction_button"});
    const std::string save_transfer = step({"click", "editor_panel/save_transfer_button"});
    const std::string compute = step({"click", "reconciliation_panel/compute_button"});
    const std::string save_account = step({"click", "editor_panel/save_button"});
    const std::string save_line = step({"click", "line_editor/save_button"});
    const std::string today = today_iso();
    // A transaction of 24 split in a line of 12 and the line typed; the refusal stands under
    // the split's figures.
    const std::string split_line = "editor_panel/split_row_1/split_amount";
    // Each added line is waited for before the next click, because the second line's path exists
    // only once both are there. The figures balance when mended: the first line holds 12 and the
    // good text for the second is 12, which makes the transaction's 24.
    const std::string split_ready =
        transaction_rest + typed_into(date_field + "/line_edit", today) + typed_into(amount_field, "24") +
        step({"click", "editor_panel/add_split_button"}) + step({"wait_item", "editor_panel/split_row_0"}) +
        step({"click", "editor_panel/add_split_button"}) + step({"wait_item", "editor_panel/split_row_1"}) +
        typed_into("editor_panel/split_row_0/split_amount", "12");
    // A planned transaction linked to an occurrence, searched near the due date typed.
    const std::string linked = step({"choose", "editor_panel/status_field", "#1"}) +
                               step({"choose", "editor_panel/provenance_choice", "#2"}) +
                               step({"wait_item", "editor_panel/occurrence_date", "visible", "true"});
    // The three parts of a posted payment differ only in the field and its good text. The ready
    // steps are empty because the form opens on a stored payment whose other parts are already
    // filled.
    const auto payment_part = [&](const std::string& item, const std::string& good) {
        return Form{loan_payment, {}, item, item, save_transaction, "editor_panel", good, transaction_closed};
    };
    // A new loan's detailed form, every field typed so that it reads (a running loan from its
    // outstanding principal at a date), the wrong text then typed over one of them; and the
    // stored loan's change of terms.
    const std::string loan = "net_worth_editor/liability_loan_parameters/";
    // Loan dates are taken from the current month so that the rows do not age. Run on 15 May, this
    // gives 1 May for the loan's start or reference date, and the next line gives 1 June for the
    // first installment.
    const std::string this_month = walk::first_of_this_month().to_iso();
    const std::string next_month = walk::first_of_this_month().add_months(1)->to_iso();
    // Opens the same editor as the simple debt but chooses kind #0, whose form holds the loan
    // parameters. The wait on the kind's index comes before any typing, as the item paths under
    // the loan prefix belong to that form.
    const std::string new_loan = management + step({"click", "net_worth_page/add_liability"}) +
                                 step({"wait", "net_worth_editor_mode", "3"}) +
                                 step({"choose", "net_worth_editor/liability_kind_row/field", "#0"}) +
                                 step({"wait", "liability_form_kind_index", "0"});
    // Shared by the new and the running loan: 120 months at 3 percent, paid on day 1, which agrees
    // with a first installment on the first of next month. The duration also fixes how many pieces
    // the insurance schedule must have.
    const std::string loan_terms =
        typed_into(loan + "duration_row/field", "120") + typed_into(loan + "rate_row/field", "3") +
        typed_into(loan + "first_installment_row/field/line_edit", next_month) +
        step({"choose", loan + "payment_account_row/field", "#0"}) + typed_into(loan + "payment_day_row/field", "1");
    // Fills every loan field, including the one a row then types over. That is why one text serves
    // all the new-loan rows, where the other forms need a separate rest for each field.
    const std::string new_loan_rest = typed_into(loan + "loan_name_row/field", "Maison") +
                                      typed_into(loan + "borrowed_principal_row/field", "100000") +
                                      typed_into(loan + "start_date_row/field/line_edit", this_month) + loan_terms;
    // The status is chosen before the outstanding principal and its date are typed. This variant
    // replaces the borrowed principal and the start date with those two fields, and the rows for
    // them are built on it.
    const std::string running_loan_rest =
        typed_into(loan + "loan_name_row/field", "Maison") + step({"choose", loan + "loan_status_row/field", "#1"}) +
        typed_into(loan + "confirmed_outstanding_row/field", "50000") +
        typed_into(loan + "principal_reference_date_row/field/line_edit", this_month) + loan_terms;
    const std::string advanced = step({"click", loan + "advanced_options_button"});
    // A schedule reads once it has one piece for each of the loan's 120 installments.
    std::string schedule = "25";
    // The text already holds the first piece, so the loop starts at 1 and adds 119 more, each with
    // its separator in front. The result has 120 pieces and no semicolon at either end. If the
    // duration in the loan terms changes, this bound has to change with it.
    for (int piece = 1; piece < 120; ++piece) schedule += ";25";
    // Builds the form for one loan row. The input part is "/line_edit" for dates and empty for
    // amounts, so it is added to the path typed into but not to the path where the refusal is
    // looked for. The rest can carry extra choices, such as an insurance mode, that a row needs
    // before its field can be typed.
    const auto loan_field = [&](const std::string& rest, const std::string& row, const std::string& input,
                                const std::string& good) {
        return Form{new_loan, rest, loan + row + input, loan + row, act, "net_worth_editor", good, editor_closed};
    };
    // A stored loan's terms sit under mortgage_loan_parameters, not under the prefix used for a
    // new loan. The last wait is for the rate field itself, so the steps go on only when the
    // loan's parameters are on the screen.
    const std::string stored_loan =
        management + step({"click", "net_worth_management/*@cells[0]=" + kLoan + "/edit_action"}) +
        step({"wait", "net_worth_editor_mode", "4"}) + step({"wait", "net_worth_busy", "false"}) +
        step({"wait_item", "net_worth_editor/mortgage_loan_parameters/rate_row/field"});
    const std::string change_date = "net_worth_editor/mortgage_loan_parameters/change_effective_date_row/field";
    // The keys are the ids of the program's field lists, and typed_rows looks them up by exact
    // text. Members are given by position and are all strings, so two exchanged entries would
    // still compile: the order is open, ready, input, field, press, form, good, leave and, for the
    // split line alone, the control that is mended.
    return {
        {"payment_principal", payment_part("editor_panel/principal_field", "700")},
        {"payment_interest", payment_part("editor_panel/interest_field", "250")},
        {"payment_insurance", payment_part("editor_panel/insurance_field", "0")},
        {"transaction_amount",
         {new_transaction, transaction_rest + typed_into(date_field + "/line_edit", today), amount_field, amount_field,
          save_transaction, "editor_panel", "12", transaction_closed}},
        {"split_line_amount",
         {new_transaction, split_ready, split_line, "editor_panel/splits_totals", save_transaction, "editor_panel",
          "12", transaction_closed, split_line}},
        {"occurrence_due_date",
         {new_transaction, linked, "editor_panel/occurrence_date/line_edit", "editor_panel/occurrence_date",
          step({"click", "editor_panel/find_occurrences_button"}), "editor_panel", today, transaction_closed}},
        {"transaction_date",
         {new_transaction, transaction_rest + typed_into(amount_field, "12"), date_field + "/line_edit", date_field,
          save_transaction, "editor_panel", today, transaction_closed}},
        {"transfer_amount",
         {new_transfer, transfer_rest + typed_into(transfer_date + "/line_edit", today), transfer_amount,
          transfer_amount, save_transfer, "editor_panel", "5", transaction_closed}},
        {"transfer_date",
         {new_transfer, transfer_rest + typed_into(transfer_amount, "5"), transfer_date + "/line_edit", transfer_date,
          save_transfer, "editor_panel", today, transaction_closed}},
        {"account_opening_balance",
         {new_account, typed_into("editor_panel/name_field", "Joint"), "editor_panel/opening_field",
          "editor_panel/opening_field", save_account, "editor_panel", "12", account_closed}},
        {"statement_balance",
         {reconciliation, typed_into(statement_date + "/line_edit", today), statement_balance, statement_balance,
          compute, "reconciliation_panel", "12", reconciliation_closed}},
        {"statement_date",
         {reconciliation, typed_into(statement_balance, "0"), statement_date + "/line_edit", statement_date, compute,
          "reconciliation_panel", today, reconciliation_closed}},
        {"rule_amount",
         {new_rule, typed_into("rule_editor/editor_label", "Loyer") + typed_into(rule_start + "/line_edit", today),
          rule_amount, rule_amount, save_rule, "rule_editor", "100", rule_closed}},
        {"rule_start_date",
         {new_rule, typed_into("rule_editor/editor_label", "Loyer") + typed_into(rule_amount, "100"),
          rule_start + "/line_edit", rule_start, save_rule, "rule_editor", today, rule_closed}},
        {"rule_end_date",
         {new_rule,
          typed_into("rule_editor/editor_label", "Loyer") + typed_into(rule_amount, "100") +
              typed_into(rule_start + "/line_edit", today),
          rule_end + "/line_edit", rule_end, save_rule, "rule_editor", "", rule_closed}},
        {"budget_line_amount",
         {new_budget_line, step({"choose", "line_editor/category_choice", "#1"}), "line_editor/amount_field",
          "line_editor/amount_field", save_line, "line_editor", "100", budget_line_closed}},
        {"asset_acquisition_cost",
         {new_asset, asset_rest + typed_into(valued, today) + typed_into(value, "1000"), cost, cost, act,
          "net_worth_editor", "", editor_closed}},
        {"asset_acquisition_date",
         {new_asset, asset_rest + typed_into(valued, today) + typed_into(value, "1000"), acquired, acquired, act,
          "net_worth_editor", "", editor_closed}},
        {"asset_initial_value",
         {new_asset, asset_rest + typed_into(valued, today), value, value, act, "net_worth_editor", "1000",
          editor_closed}},
        {"asset_valuation_date",
         {new_asset, asset_rest + typed_into(value, "1000"), valued, valued, act, "net_worth_editor", today,
          editor_closed}},
        {"debt_initial_amount",
         {new_debt, debt_rest, debt_amount, debt_amount, act, "net_worth_editor", "1000", editor_closed}},
        {"debt_start_date",
         {new_debt, debt_rest + typed_into(debt_amount, "1000"), debt_start + "/line_edit", debt_start, act,
          "net_worth_editor", "", editor_closed}},
        {"asset_valuation_value",
         {stored_asset, typed_into(valuation_date + "/line_edit", today), valuation_value, valuation_value, act,
          "net_worth_editor", "31000", editor_closed}},
        {"asset_new_valuation_date",
         {stored_asset, typed_into(valuation_value, "31000"), valuation_date + "/line_edit", valuation_date, act,
          "net_worth_editor", today, editor_closed}},
        {"debt_valuation_amount",
         {stored_debt, typed_into(outstanding_date + "/line_edit", today), outstanding, outstanding, act,
          "net_worth_editor", "500", editor_closed}},
        {"debt_valuation_date",
         {stored_debt, typed_into(outstanding, "500"), outstanding_date + "/line_edit", outstanding_date, act,
          "net_worth_editor", today, editor_closed}},
        {"loan_borrowed_principal", loan_field(new_loan_rest, "borrowed_principal_row/field", "", "100000")},
        {"loan_confirmed_outstanding", loan_field(running_loan_rest, "confirmed_outstanding_row/field", "", "50000")},
        {"loan_insurance_amount", loan_field(new_loan_rest + step({"choose", loan + "insurance_mode_row/field", "#1"}),
                                             "insurance_value_row/field", "", "0")},
        {"loan_insurance_schedule",
         loan_field(new_loan_rest + step({"choose", loan + "insurance_mode_row/field", "#4"}),
                    "insurance_schedule_row/field", "", schedule)},
        {"loan_first_interest",
         loan_field(new_loan_rest + advanced + step({"choose", loan + "first_period_row/field", "#2"}),
                    "first_interest_row/field", "", "0")},
        {"loan_start_date", loan_field(new_loan_rest, "start_date_row/field", "/line_edit", this_month)},
        {"loan_reference_date",
         loan_field(running_loan_rest, "principal_reference_date_row/field", "/line_edit", this_month)},
        {"loan_first_installment", loan_field(new_loan_rest, "first_installment_row/field", "/line_edit", next_month)},
        {"loan_change_date",
         {stored_loan,
          {},
          change_date + "/line_edit",
          change_date,
          act,
          "net_worth_editor",
          next_month,
          editor_closed}},
        {"loan_interest_start",
         loan_field(new_loan_rest + advanced + step({"choose", loan + "first_period_row/field", "#1"}),
                    "interest_start_row/field", "/line_edit", this_month)},
    };
}

// The listed fields no screen made from a new data file shows, each with the reason: the
// walk cannot reach them, and the controller table presses them.
std::map<std::string_view, std::string_view> unreached() {
    // The map returns views of this text. A string literal lives as long as the program, so the
    // views stay valid after the function returns; a std::string built here would not do.
    constexpr std::string_view simple_form =
        "only a stored loan without a history of terms shows the simple form; every loan the new-liability form "
        "saves has its terms";
    // A field listed here must have no entry in forms(). The table test checks this, so a field
    // that becomes reachable has to be moved over and not merely added there.
    return {{"loan_simple_outstanding", simple_form},
            {"loan_monthly_payment", simple_form},
            {"loan_valuation_date", simple_form}};
}

// The wrong writings typed in each field: every kind at least once across the fields (a year
// written short in one date of each form, where it would once have been read as the year 202), the
// kinds the old refusals misnamed among them (a grouping told as an invalid balance, a rule's
// amount and a statement's date without an example).
std::map<std::string_view, std::vector<Writing>> writings() {
    using A = AmountFault;
    using D = DateFault;
    // Each key needs a form of the same name, and each writing must match what the field reads,
    // amounts for amount fields and dates for date fields. A kind must not appear twice in one
    // field, because field and kind together make the row's name. Removing an entry can leave a
    // kind untyped everywhere, which the table test reports.
    return {
        {"transaction_amount", {amount(A::other_grouping), amount(A::sign), amount(A::too_large)}},
        {"transaction_date", {date(D::no_such_day), date(D::partial_year)}},
        {"transfer_amount", {amount(A::missing), amount(A::zero)}},
        {"transfer_date", {date(D::year_out_of_range), date(D::partial_year)}},
        {"account_opening_balance",
         {amount(A::other_grouping), amount(A::not_a_number), amount(A::trailing_minus), amount(A::currency_mark),
          amount(A::spaced_sign)}},
        {"statement_balance",
         {amount(A::other_grouping), amount(A::trailing_minus), amount(A::currency_mark), amount(A::spaced_sign)}},
        {"statement_date", {date(D::no_such_day), date(D::partial_year)}},
        {"rule_amount", {amount(A::not_a_number), amount(A::zero)}},
        {"rule_start_date", {date(D::no_such_day)}},
        {"rule_end_date", {date(D::not_a_date), date(D::partial_year)}},
        {"budget_line_amount", {amount(A::not_a_number), amount(A::third_decimal)}},
        {"asset_acquisition_cost", {amount(A::sign)}},
        {"asset_acquisition_date", {date(D::no_such_day), date(D::partial_year)}},
        {"asset_initial_value", {amount(A::third_decimal)}},
        {"asset_valuation_date", {date(D::not_a_date)}},
        {"debt_initial_amount", {amount(A::zero)}},
        {"debt_start_date", {date(D::year_out_of_range), date(D::partial_year)}},
        {"asset_valuation_value", {amount(A::zero)}},
        {"asset_new_valuation_date", {date(D::no_such_day), date(D::partial_year)}},
        {"debt_valuation_amount", {amount(A::sign)}},
        {"debt_valuation_date", {date(D::not_a_date), date(D::partial_year)}},
        {"payment_principal", {amount(A::other_grouping)}},
        {"payment_interest", {amount(A::not_a_number)}},
        {"payment_insurance", {amount(A::sign)}},
        {"loan_borrowed_principal", {amount(A::other_grouping), amount(A::third_decimal), amount(A::zero)}},
        {"loan_confirmed_outstanding", {amount(A::missing), amount(A::sign)}},
        {"loan_insurance_amount", {amount(A::sign)}},
        {"loan_insurance_schedule", {amount(A::other_grouping)}},
        {"loan_first_interest", {amount(A::too_large)}},
        {"loan_start_date", {date(D::no_such_day), date(D::partial_year)}},
        {"loan_reference_date", {date(D::no_such_day)}},
        {"loan_first_installment", {date(D::not_a_date)}},
        {"loan_change_date", {date(D::not_a_date), date(D::partial_year)}},
        {"loan_interest_start", {date(D::year_out_of_range)}},
        {"split_line_amount", {amount(A::not_a_number), amount(A::zero), amount(A::other_grouping)}},
        {"occurrence_due_date", {date(D::no_such_day), date(D::not_a_date), date(D::partial_year)}},
    };
}

// A row of the walk and the words its refusal must say.
struct TypedRow {
    // What the walk runs and judges. The other two members keep the field's id and the fault apart
    // from the joined name, so that the expected sentence can be worked out after the run.
    Refusal refusal;
    std::string_view field;
    Writing writing;
};

// Joins the forms and the writings into one row for each wrong text. Both maps are sorted by id,
// so the rows run in alphabetical order of field, not in the order written above. The field views
// outlive the local maps because the keys point at string literals.
std::vector<TypedRow> typed_rows(bool german) {
    const auto all_forms = forms();
    std::vector<TypedRow> rows;
    for (const auto& [field, kinds] : writings()) {
        const auto found = all_forms.find(field);
        // A field without a form makes no row instead of failing here. The table test is where
        // such a gap is reported, and it needs no screen to do so.
        if (found == all_forms.end()) continue;
        const Form& form = found->second;
        for (const Writing& writing : kinds) {
            const std::string text = german ? writing.german : writing.french;
            // For transfer_amount with a zero, the name is "transfer_amount zero". The wrong steps
            // are the form's ready steps followed by "0" typed into the input, and the mend types
            // "5" over it. The name is the key under which the run reports the refusal, so it must
            // be unique among the rows.
            rows.push_back({.refusal = {.name = std::string{field} + " " + kind_name(writing),
                                        .open = form.open,
                                        .wrong = form.ready + typed_into(form.input, text),
                                        .press = form.press,
                                        .form = form.form,
                                        .field = form.field,
                                        .mend = typed_into(form.input, form.good),
                                        .leave = form.leave,
                                        .mended_at = form.mended_at},
                            .field = field,
                            .writing = writing});
        }
    }
    return rows;
}

// The program's words for a row, in `language` under the current regional format.
std::string expected_words(const TypedRow& row, DataLanguage language) {
    // The field's id leads to its rule, and the rule's field and the fault give the sentence. The
    // lookup is dereferenced directly, so the id must be in the list that matches the kind of
    // writing; the table test checks both conditions. EUR is the currency of the household's
    // accounts.
    if (row.writing.amount) {
        const auto& rule = *std::ranges::find(common::amount_field_rules, row.field, &common::AmountFieldRule::id);
        return common::amount_fault_refusal(rule.field, *row.writing.amount, language, "EUR");
    }
    const auto& rule = *std::ranges::find(common::date_field_rules, row.field, &common::DateFieldRule::id);
    return common::date_fault_refusal(rule.field, *row.writing.date, language);
}

// Every field of the program's lists has a form and wrong writings, every kind of wrong
// writing is typed in some field, and every row names a listed field.
TEST(TypedValueRefusalsTableTest, EveryListedFieldHasRowsAndEveryKindIsTyped) {
    // Both lists go into one set, so one pass can ask whether every field is covered. The opposite
    // direction is checked further down: an id used in the tables must still be in a list.
    std::set<std::string_view> listed;
    for (const auto& rule : common::amount_field_rules) listed.insert(rule.id);
    for (const auto& rule : common::date_field_rules) listed.insert(rule.id);
    const auto all_forms = forms();
    const auto all_writings = writings();
    const auto not_reached = unreached();
    for (const std::string_view field : listed) {
        // Fields with a stated reason are left here, before the checks for a form and for
        // writings, which would fail for them by design.
        if (not_reached.contains(field)) {
            EXPECT_FALSE(all_forms.contains(field)) << field << " has a form in the walk and a reason not to";
            continue;
        }
        EXPECT_TRUE(all_forms.contains(field)) << field << " reads an amount or a date and has no form in the walk";
        EXPECT_TRUE(all_writings.contains(field) && !all_writings.at(field).empty())
            << field << " reads an amount or a date and has no row";
    }
    std::set<AmountFault> amounts;
    std::set<DateFault> dates;
    for (const auto& [field, reason] : not_reached) {
        EXPECT_TRUE(listed.contains(field)) << field << " is in no list";
        EXPECT_FALSE(reason.empty());
    }
    for (const auto& [field, kinds] : all_writings) {
        EXPECT_TRUE(listed.contains(field)) << field << " is in no list";
        // The field's kind comes from the program's list and not from the table. An amount typed
        // in a date field, or the reverse, then fails here instead of sending expected_words to
        // look for the id in the wrong list.
        const bool reads_amount =
            std::ranges::any_of(common::amount_field_rules, [&](const auto& r) { return r.id == field; });
        for (const Writing& writing : kinds) {
            EXPECT_EQ(writing.amount.has_value(), reads_amount) << field << " typed with the other kind of value";
            if (writing.amount) amounts.insert(*writing.amount);
            if (writing.date) dates.insert(*writing.date);
        }
    }
    // Goes over the program's own list of kinds, so a fault added there fails this test until some
    // field types it.
    for (const AmountFault fault : common::amount_faults) {
        EXPECT_TRUE(amounts.contains(fault)) << "no row types an amount of kind " << static_cast<int>(fault);
    }
    for (const DateFault fault : common::date_faults) {
        EXPECT_TRUE(dates.contains(fault)) << "no row types a date of kind " << static_cast<int>(fault);
    }
}

// A screen of the walk: its language, regional format and size.
struct TypedScreen {
    // Short code used in picture names and in the test's name. The entry shown in Settings is the
    // separate member below.
    const char* language;
    const char* language_entry;  // the language's entry in Settings
    const char* region_entry;    // the regional format's entry, none for the default fr-FR
    // Number of the regional format: 0 for fr-FR and 4 for de-DE. It is awaited in Settings after
    // the choice, selects the writings to type, and sets the format under which the expected words
    // are made.
    std::uint8_t locale;
    DataLanguage data_language;
    RefusalScreen screen;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TypedScreen. Failures then show "de" and the screen's name in place of the raw bytes of the
// parameter.
void PrintTo(const TypedScreen& screen, std::ostream* out) { *out << screen.language << ' ' << screen.screen.name; }

class TypedValueRefusalsTest : public EndToEndTest, public ::testing::WithParamInterface<TypedScreen> {
protected:
    // The base fixture is set up first, as the calls after it build on it. The display is 1920 by
    // 1200, larger than the 1280 by 720 physical pixels either window takes, so the window fits at
    // both scales.
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        make_known_data_file();
        name_shots("typed-refusal-");
    }
    // The test body changes the current regional format to word its expectations, and that setting
    // outlives the test. GoogleTest runs TearDown after a failed check too, so the next test
    // starts from format 0 either way.
    void TearDown() override {
        format::set_current_locale(0);
        EndToEndTest::TearDown();
    }
};

// The household: the first user, two euro accounts, a stored asset and a stored debt; the
// language and regional format of the screen chosen in Settings, which the next start reads.
std::string household_steps(const TypedScreen& screen) {
    // Opens the net worth page. It is joined in twice below, because posting the loan's payment
    // leads away to the scheduled payments and the asset and debt are added after that.
    const std::string management = forms::net_worth_management();
    // The order matters: the accounts come first, then the loan, then its payment. The loan starts
    // a month before its first installment, which falls on the first of this month. Run in May, it
    // starts on 1 April with an installment on 1 May, so there is a payment to post, and the
    // correction rows have one to open.
    std::string steps =
        first_user_steps() + first_account_steps() + step({"click", "new_account_button"}) +
        step({"wait", "account_editor_mode", "true"}) + typed_into("editor_panel/name_field", "Livret") +
        step({"wait_item", "editor_panel/owner_0", "checked", "true"}) + step({"click", "editor_panel/save_button"}) +
        step({"wait", "account_editor_mode", "false"}) + step({"wait", "accounts", "2"}) + management +
        new_mortgage_steps({.name = kLoan,
                            .principal = "100000",
                            .start_date = walk::typed(*walk::first_of_this_month().add_months(-1)),
                            .months = "120",
                            .rate = "3",
                            .first_installment = walk::typed(walk::first_of_this_month()),
                            .payment_day = "1"}) +
        step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_busy", "false"}) +
        step({"click", "payments_list/*@cells[1]*=" + kLoan + "/post_action"}) +
        step({"wait", controllers::recurring_controller::RecurringView::post_dialog_open_property, "true"}) +
        step({"wait", "post_dialog_busy", "false"}) + step({"click", "post_dialog/confirm_button"}) +
        step({"wait", controllers::recurring_controller::RecurringView::post_dialog_open_property, "false"}) +
        step({"wait", "recurring_busy", "false"}) + management + step({"click", "net_worth_page/add_asset"}) +
        step({"wait", "net_worth_editor_mode", "1"}) + typed_into("net_worth_editor/asset_name_field", kAsset) +
        typed_into("net_worth_editor/asset_valuation_date_field", "2024-01-01") +
        typed_into("net_worth_editor/asset_value_field", "30000") + step({"click", "net_worth_editor/asset_owner_0"}) +
        step({"click", "net_worth_editor/editor_action"}) + step({"wait", "net_worth_editor_mode", "0"}) +
        step({"wait", "net_worth_busy", "false"}) + step({"click", "net_worth_page/add_liability"}) +
        step({"wait", "net_worth_editor_mode", "3"}) +
        step({"choose", "net_worth_editor/liability_kind_row/field", "#1"}) +
        step({"wait", "liability_form_kind_index", "1"}) +
        typed_into("net_worth_editor/liability_name_row/field", kDebt) +
        typed_into("net_worth_editor/initial_amount_row/field", "1000") +
        step({"click", "net_worth_editor/liability_owner_0"}) + step({"click", "net_worth_editor/editor_action"}) +
        step({"wait", "net_worth_editor_mode", "0"}) + step({"wait", "net_worth_busy", "false"});
    // The first screen keeps the defaults and has no region entry, so Settings is not opened.
    // Otherwise the regional format is set first and the language second, each followed by a wait
    // for its number, so that both choices have been taken up before the program quits.
    if (screen.region_entry != nullptr) {
        steps += step({"click", "nav_settings"}) + step({"wait_item", "settings_tab_0"}) +
                 step({"click", "settings_tab_0"}) + step({"wait_item", "general_section/regional_format_row/box"}) +
                 step({"choose", "general_section/regional_format_row/box", screen.region_entry}) +
                 step({"wait", "regional_format_choice", std::to_string(screen.locale)}) +
                 step({"choose", "general_section/language_row/box", screen.language_entry}) +
                 step({"wait", "language_index", std::to_string(static_cast<int>(screen.data_language))});
    }
    return steps + step({"quit"});
}

TEST_P(TypedValueRefusalsTest, EachWrongWritingIsRefusedUnderItsFieldInItsKindsWords) {
    const TypedScreen& typed_screen = GetParam();
    const RefusalScreen& screen = typed_screen.screen;
    // The first run only prepares the data and ends with a quit. The walk is a second start on the
    // same data file, which is how the language and regional format come into force before the
    // first row.
    run_script(household_steps(typed_screen));

    // Decided by the regional format and not by the language, since separators and date order are
    // what make a text wrong.
    const bool german = typed_screen.locale == 4;
    const std::vector<TypedRow> rows = typed_rows(german);
    std::string script = step({"resize", std::to_string(screen.width), std::to_string(screen.height)});
    std::vector<Refusal> refusals;
    for (const TypedRow& row : rows) {
        // Opens the form, types the wrong text and presses. The form is left open with the refusal
        // showing, which is why the picture is taken between these steps and the mend.
        script += row_steps(row.refusal, nullptr);
        // A picture of a grouping and a minus after the figures refused under the opening
        // balance, a currency typed under the bank balance, a grouping under a loan's principal
        // and under the split's figures, and of a date under the rule's start and under the
        // occurrence search's.
        if (row.refusal.name == "account_opening_balance other_grouping" ||
            row.refusal.name == "account_opening_balance trailing_minus" ||
            row.refusal.name == "statement_balance currency_mark" ||
            row.refusal.name == "rule_start_date no_such_day" ||
            row.refusal.name == "loan_borrowed_principal other_grouping" ||
            row.refusal.name == "split_line_amount other_grouping" ||
            row.refusal.name == "occurrence_due_date no_such_day") {
            script +=
                step({"shot", shot(std::string{typed_screen.language} + "-" + screen.name + "-" + row.refusal.name)});
        }
        // The good text must make the refusal disappear while the form is still open; only then is
        // the form left. Leaving first would take the refusal away with the form and prove nothing
        // about the mend.
        script += row.refusal.mend + step({"no_refusal", row.refusal.name, row.refusal.form}) + row.refusal.leave;
        refusals.push_back(row.refusal);
    }
    // The scale goes in as an environment variable because Qt reads QT_SCALE_FACTOR when the
    // program starts; it cannot be changed by a step of the script.
    const std::vector<ReportLine> lines = run_script(script, {std::string("QT_SCALE_FACTOR=") + screen.scale});
    judge_refusal_walk(lines, refusals, screen, {});

    std::map<std::string, std::string> said;
    for (const auto& line : lines) {
        // A refusal is reported as the word "refused", the row's name and the sentence shown. The
        // length is tested first, so that shorter lines of other kinds are not indexed past their
        // end.
        if (line.fields.size() >= 3 && line.fields[0] == "refused") said[line.fields[1]] = line.fields[2];
    }
    // A row without a refusal leaves no entry, and two rows of one name share one, so either makes
    // the count too small. The check has to come before the loop below, where looking up a name
    // that is not there would add it.
    EXPECT_EQ(said.size(), rows.size()) << "a row was not refused, or named twice";
    // The expected sentences are made in the test itself, and examples inside them follow the
    // current regional format. It must therefore match the one the walk ran under before
    // expected_words is called.
    format::set_current_locale(typed_screen.locale);
    for (const TypedRow& row : rows) {
        // A row that was never reported reads as an empty string here, so it fails with its name
        // beside the count above.
        EXPECT_EQ(said[row.refusal.name], expected_words(row, typed_screen.data_language))
            << row.refusal.name << ": not its kind's words";
    }
}

// The German window is given in logical pixels: 853 by 480 at scale 1.5 is about 1280 by 720
// physical ones. The generator yields names such as fr_1280x720 and de_1280x720_scale_1_5.
// GoogleTest accepts only letters, digits and underscores in them, so the screen's name writes the
// scale as 1_5.
INSTANTIATE_TEST_SUITE_P(
    FrenchAndGerman, TypedValueRefusalsTest,
    ::testing::Values(
        TypedScreen{"fr", "Français", nullptr, 0, DataLanguage::French, {"fr", nullptr, 1280, 720, "1", "1280x720"}},
        TypedScreen{"de",
                    "Deutsch",
                    "Deutschland",
                    4,
                    DataLanguage::German,
                    {"de", nullptr, 853, 480, "1.5", "1280x720_scale_1_5"}}),
    [](const auto& info) { return std::string(info.param.language) + "_" + info.param.screen.name; });

}  // namespace
}  // namespace quillmoor::app
