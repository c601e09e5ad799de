// Every field of the program that reads an amount or a date refuses a wrong writing with the
// words of its kind and the regional format's example, as its form shows them: the table's
// rows come from the program's lists of those fields, so a field added to a list without a
// row here fails.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "controllers/accounts_controller.hpp"
#include "controllers/accounts_controller/account_rows.hpp"
#include "controllers/budgets_controller.hpp"
#include "controllers/common/typed_refusal.hpp"
#include "controllers/net_worth_controller/editor_refusals.hpp"
#include "controllers/net_worth_controller/loan_forms.hpp"
#include "controllers/net_worth_controller/valuation_refusals.hpp"
#include "controllers/recurring_controller/rule_editor_input.hpp"
#include "controllers/transactions_controller/mortgage_correction.hpp"
#include "format.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "transactions_controller_support.hpp"

namespace quillmoor::app {
namespace {

namespace common = controllers::common;
namespace nw = controllers::net_worth_controller;
using common::AmountField;
using common::DateField;
using format::AmountFault;
using format::DateFault;

// Indexes handed to format::set_current_locale, not language numbers. A row pairs one with any
// DataLanguage, so French words under en are possible. fr is 0, the value TearDown puts back.
constexpr std::uint8_t fr = 0, en = 1, es = 2, de = 4;

// What a form shows for one typed text: its refusal's words and the field it stands under
// (as the form numbers its fields), empty words when it reads.
struct Shown {
    // Compared with the expected refusal as a whole string, so a changed word, example or currency
    // code in either one shows up as a failure.
    std::string words;
    // An int because the forms number their fields with different enums. The number only means
    // something beside the enum of the form that gave it. It stays -1 when a probe returns an
    // empty Shown for a text that read.
    int field = -1;
};

// One wrong writing typed in one field under a regional format, in a language, and the kind
// the refusal must name.
struct Row {
    // Must equal the id of a rule in amount_field_rules or date_field_rules. It is a view of a
    // string literal, which is why the test can keep it in a set after the vector of rows is gone.
    std::string_view field;
    // UTF-8 text, turned into a QString just before it is typed. It must not be null, since the
    // trace message appends it to a std::string; a blank field is written as an empty text or a
    // space.
    const char* typed;
    std::uint8_t locale;
    DataLanguage language;
    // One of the two faults is set and the other empty. The test looks at amount_fault first and,
    // when it is empty, dereferences date_fault without a check, so a row holding neither would
    // break it. Building rows with amount_row or date_row keeps this rule.
    std::optional<AmountFault> amount_fault;
    std::optional<DateFault> date_fault;
};
// The kind of fault chosen here also decides which rule list the test searches for the field, so
// this builder is for ids of amount_field_rules only.
Row amount_row(std::string_view field, const char* typed, std::uint8_t locale, DataLanguage language,
               AmountFault fault) {
    return {field, typed, locale, language, fault, std::nullopt};
}
// Counterpart of amount_row for ids of date_field_rules. An amount id given here would not be
// found in the list of date rules, and the test dereferences the result of that search.
Row date_row(std::string_view field, const char* typed, std::uint8_t locale, DataLanguage language, DateFault fault) {
    return {field, typed, locale, language, std::nullopt, fault};
}

// The rows: every kind at least once, the faults the old refusals misnamed among them (a
// grouping told as an invalid opening or bank balance, a writing told as a size, a rule's
// amount and a statement's date without an example).
std::vector<Row> rows() {
    using L = DataLanguage;
    // The same text can be another fault under another format. "1234567,891" has a third decimal
    // under fr, where the comma is the decimal mark, but is no number under en. "12,345" under fr
    // is told as another format's grouping, since it has the shape of grouped thousands, which
    // "1234,567" lacks. With dates, "31/02/2026" is a missing day under fr but no date at all
    // under de, where "30.02.2026" is the missing day.
    return {
        amount_row("transaction_amount", "abc", en, L::English, AmountFault::not_a_number),
        amount_row("transaction_amount", "1234567,891", en, L::English, AmountFault::not_a_number),
        // The decimal comma of another format, under en-US.
        amount_row("transaction_amount", "12,00", en, L::English, AmountFault::other_grouping),
        amount_row("transaction_amount", "1234567,891", fr, L::French, AmountFault::third_decimal),
        amount_row("transaction_amount", "1 000 000 000 000,00", fr, L::French, AmountFault::too_large),
        amount_row("transaction_amount", "0", de, L::German, AmountFault::zero),
        amount_row("transfer_amount", "-5", fr, L::French, AmountFault::sign),
        amount_row("transfer_amount", "1.005,00", fr, L::Spanish, AmountFault::other_grouping),
        amount_row("account_opening_balance", "3.250,00", fr, L::French, AmountFault::other_grouping),
        amount_row("account_opening_balance", "12abc", fr, L::French, AmountFault::not_a_number),
        amount_row("statement_balance", "3,250.00", de, L::German, AmountFault::other_grouping),
        amount_row("rule_amount", "abc", es, L::Spanish, AmountFault::not_a_number),
        amount_row("rule_amount", "0,00", fr, L::French, AmountFault::zero),
        amount_row("budget_line_amount", "15 00", fr, L::French, AmountFault::not_a_number),
        amount_row("budget_line_amount", "-5", fr, L::English, AmountFault::sign),
        amount_row("asset_acquisition_cost", "12,345", fr, L::French, AmountFault::other_grouping),
        amount_row("asset_initial_value", "12abc", fr, L::Portuguese, AmountFault::not_a_number),
        amount_row("asset_initial_value", "", fr, L::French, AmountFault::missing),
        amount_row("rule_amount", " ", en, L::English, AmountFault::missing),
        amount_row("debt_initial_amount", "0", fr, L::French, AmountFault::zero),
        amount_row("asset_valuation_value", "0", fr, L::German, AmountFault::zero),
        amount_row("debt_valuation_amount", "-5", en, L::English, AmountFault::sign),
        amount_row("payment_principal", "3.250,00", fr, L::French, AmountFault::other_grouping),
        amount_row("payment_interest", "25x", fr, L::Spanish, AmountFault::not_a_number),
        amount_row("payment_insurance", "-1", de, L::German, AmountFault::sign),
        amount_row("split_line_amount", "abc", en, L::English, AmountFault::not_a_number),
        amount_row("split_line_amount", " ", fr, L::French, AmountFault::missing),
        amount_row("split_line_amount", "0", de, L::German, AmountFault::zero),
        amount_row("split_line_amount", "1.000,00", fr, L::French, AmountFault::other_grouping),
        amount_row("split_line_amount", "-5", fr, L::Spanish, AmountFault::sign),
        amount_row("split_line_amount", "1,234.567", en, L::English, AmountFault::third_decimal),
        date_row("transaction_date", "abc", fr, L::French, DateFault::not_a_date),
        date_row("transaction_date", "31/02/2026", en, L::English, DateFault::no_such_day),
        date_row("transfer_date", "31/02/2024", fr, L::German, DateFault::no_such_day),
        date_row("statement_date", "31/02/2026", es, L::Spanish, DateFault::no_such_day),
        date_row("statement_date", "x", es, L::Spanish, DateFault::not_a_date),
        date_row("rule_start_date", "31/02/2026", fr, L::French, DateFault::no_such_day),
        date_row("rule_end_date", "05/03/99999", fr, L::French, DateFault::year_out_of_range),
        date_row("asset_acquisition_date", "31/02/2026", de, L::German, DateFault::not_a_date),
        date_row("asset_valuation_date", "30.02.2026", de, L::German, DateFault::no_such_day),
        date_row("debt_start_date", "31/13/2026", fr, L::French, DateFault::no_such_day),
        date_row("asset_new_valuation_date", "0000-01-01", fr, L::French, DateFault::year_out_of_range),
        date_row("debt_valuation_date", "abc", en, L::English, DateFault::not_a_date),
        // The loan forms: a borrowed principal grouped as another format groups it, or with a
        // third decimal, was told only that it is no valid amount, and a day that does not
        // exist only that the field takes a date.
        amount_row("loan_borrowed_principal", "1.250.000,00", fr, L::French, AmountFault::other_grouping),
        amount_row("loan_borrowed_principal", "abc", en, L::English, AmountFault::not_a_number),
        amount_row("loan_borrowed_principal", "1234567,891", fr, L::French, AmountFault::third_decimal),
        amount_row("loan_borrowed_principal", "1 000 000 000 000,00", fr, L::French, AmountFault::too_large),
        amount_row("loan_borrowed_principal", "0", de, L::German, AmountFault::zero),
        amount_row("loan_confirmed_outstanding", "-5", fr, L::French, AmountFault::sign),
        amount_row("loan_confirmed_outstanding", "1234,567", fr, L::Spanish, AmountFault::third_decimal),
        amount_row("loan_simple_outstanding", "-5", fr, L::French, AmountFault::sign),
        amount_row("loan_simple_outstanding", "1.234,56", fr, L::Portuguese, AmountFault::other_grouping),
        amount_row("loan_monthly_payment", "0", fr, L::French, AmountFault::zero),
        amount_row("loan_monthly_payment", "9000,001", fr, L::German, AmountFault::third_decimal),
        amount_row("loan_insurance_amount", "-3", de, L::German, AmountFault::sign),
        amount_row("loan_insurance_amount", "12,345", fr, L::French, AmountFault::other_grouping),
        amount_row("loan_insurance_schedule", "25;x", fr, L::French, AmountFault::not_a_number),
        amount_row("loan_insurance_schedule", "25;1.234,56", fr, L::French, AmountFault::other_grouping),
        amount_row("loan_insurance_schedule", "25;-1", fr, L::English, AmountFault::sign),
        amount_row("loan_first_interest", "-1", fr, L::Spanish, AmountFault::sign),
        amount_row("loan_first_interest", "1 000 000 000 000,00", fr, L::French, AmountFault::too_large),
        date_row("loan_start_date", "31/02/2026", fr, L::French, DateFault::no_such_day),
        date_row("loan_start_date", "1er juillet", fr, L::French, DateFault::not_a_date),
        date_row("loan_reference_date", "31/06/2024", fr, L::German, DateFault::no_such_day),
        date_row("loan_first_installment", "0000-01-01", fr, L::French, DateFault::year_out_of_range),
        date_row("loan_first_installment", "abc", de, L::German, DateFault::not_a_date),
        date_row("loan_change_date", "31/02/2027", fr, L::French, DateFault::no_such_day),
        date_row("loan_valuation_date", "x", fr, L::French, DateFault::not_a_date),
        date_row("loan_valuation_date", "30.02.2026", de, L::German, DateFault::no_such_day),
        date_row("loan_interest_start", "31/04/2026", fr, L::Portuguese, DateFault::no_such_day),
        date_row("occurrence_due_date", "abc", fr, L::French, DateFault::not_a_date),
        date_row("occurrence_due_date", "31/02/2026", en, L::English, DateFault::no_such_day),
        date_row("occurrence_due_date", "0000-01-01", de, L::German, DateFault::year_out_of_range),
        date_row("transaction_date", "1/1/202", fr, L::French, DateFault::partial_year),
        date_row("loan_change_date", "1.1.7", de, L::German, DateFault::partial_year),
        date_row("statement_date", "12/31/026", en, L::English, DateFault::partial_year),
    };
}

// The transactions and budgets controllers on one window over a data file with two euro
// accounts and an expense category; the other forms' checks are the functions their
// controllers call.
class TypedFieldRefusalsTest : public testing::TransactionsControllerTest {
protected:
    // The order matters: the person belongs to the household, the accounts need the person's id as
    // owner, and the window loads its lists only once the accounts and the category are stored.
    void SetUp() override {
        TransactionsControllerTest::SetUp();
        make_household();
        auto ann = application::household_service::add_person(database(), "Ann");
        // Stops the setup before the next line dereferences a result that holds no person.
        ASSERT_TRUE(ann);
        ann_ = ann->id();
        // Two accounts, so that a transfer has two ends to choose from. Both open on 1 January
        // 2025 with a zero balance, before the 5 March 2025 date that the transaction and transfer
        // probes use when the amount is the text under test.
        for (const char* name : {"Courant", "Livret"}) {
            ASSERT_TRUE(application::account_service::create_account(
                database(), {name, domain::AccountType::Checking, eur(), {ann_}, ""}, domain::Money{eur(), 0},
                *domain::CalendarDate::from_ymd(2025, 1, 1)));
        }
        // clang-format off
        run_sql("INSERT INTO categories (id, household_id, name, kind, group_name) SELECT "
                "'c0000000-0000-4000-8000-000000000001', id, 'Courses', 'expense', 'Alimentation' FROM households");
        // clang-format on
        window().set_main_currency("EUR");
        // The clock is fixed at 15 March 2025, so the month the budgets open on does not depend on
        // the day the tests run.
        budgets_.emplace(context(), database(), [] { return *domain::CalendarDate::from_ymd(2025, 3, 15); });
        // Connects the controller to the window. The budget probe acts through window calls alone,
        // so without this step they would not reach budgets_.
        budgets_->register_callbacks();
        // Loads what was just stored, then drains the queued work, so that a probe never starts on
        // lists that are still loading.
        window().reload_transactions();
        runner().run_until_idle();
        // An account in memory only, with fresh ids, used by the rule editor's check. It is not
        // one of the two stored above, though it shares a name and an owner with the first.
        accounts_ = {*domain::Account::create(domain::EntityId::generate(), domain::EntityId::generate(), "Courant",
                                              domain::AccountType::Checking, eur(), {ann_})};
    }
    // The regional format is set through a free function and not through the fixture, so it would
    // outlive this test. It is put back to 0 so that the next test in the process does not start
    // under the last row's format.
    void TearDown() override {
        format::set_current_locale(0);
        TransactionsControllerTest::TearDown();
    }
    // The expected words are built with the code EUR, so the tests rely on the default currency
    // being the euro.
    static domain::Currency eur() { return domain::Currency::default_currency(); }

    // Read straight after the save or search, with no run of the queue in between: the probes rely
    // on the controller putting up a refusal before the call returns.
    Shown transactions_line() {
        return {window().get_transactions_status_text().toStdString(), window().get_transactions_refused_field()};
    }
    // Takes no language: the words come from the controller, which follows the window's language,
    // so the test must set the window's language index before calling this. The same holds for the
    // split, occurrence, transfer and budget helpers.
    Shown saved_transaction(const QString& date, const QString& amount) {
        // A new editor is opened for each text, since one fixture serves many rows in turn and the
        // window would otherwise still hold the previous one.
        window().new_transaction();
        runner().run_until_idle();
        // Apart from the date and the amount, the arguments are the same at each call, so a
        // refusal comes from the text the probe varies.
        window().save_transaction(0, date, 0, amount, "Pain", 0, 0, -1, -1);
        return transactions_line();
    }
    // A transaction of 12 split in a line of 12 and a line typed `line`, both on the category:
    // a blank line reaches the save's reading of each line.
    Shown saved_split(const QString& line) {
        // The split lines live in the page and not in the arguments of save_transaction. They are
        // cleared after the editor opens and then rebuilt, or lines from an earlier row could be
        // read first.
        window().new_transaction();
        runner().run_until_idle();
        while (page().split_line_rows()->count() > 0) page().split_line_removed(0);
        // The first line reads and already equals the total of 12. When the typed line is "0" the
        // lines still add up to 12, so the refusal can only be about the zero itself and not about
        // a sum that does not match.
        for (const QString& amount : {QStringLiteral("12"), line}) {
            page().split_line_added();
            // The line just added is the last one, at count() - 1: row 0 for "12", then row 1 for
            // the typed text. The 1 that follows selects the amount cell of that line.
            page().split_line_changed(page().split_line_rows()->count() - 1, 1, amount);
        }
        // The date and the total both read, which leaves the typed split line as the text to
        // refuse. The date is in year-month-day order, a writing that reads under each regional
        // format the rows use.
        window().save_transaction(0, "2025-03-05", 0, "12", "Pain", 0, 0, -1, -1);
        return transactions_line();
    }
    // The search takes no argument and reads the due date from the window, so the text has to be
    // set before find_occurrences. It is set after the new editor has opened, so that opening it
    // cannot replace the text.
    Shown searched_occurrences(const QString& due) {
        window().new_transaction();
        runner().run_until_idle();
        window().set_occurrence_due_date_text(due);
        window().find_occurrences();
        return transactions_line();
    }
    // Shares the status line and the refused field of the transaction editor, which is why the
    // transfer probes expect the same RefusedField values as the transaction ones.
    Shown saved_transfer(const QString& date, const QString& amount) {
        window().new_transfer();
        runner().run_until_idle();
        window().save_transfer(0, 0, date, amount, "", 0, 0, -1);
        return transactions_line();
    }
    // Budgets have their own status text and refused field, so transactions_line cannot serve
    // here.
    Shown saved_budget_line(const QString& amount) {
        window().load_budget_month();
        // The month has to be loaded before a line is added to it. The queue is run again after
        // the save, before the status is read.
        runner().run_until_idle();
        window().new_budget_line();
        window().save_budget_line(1, amount);
        runner().run_until_idle();
        return {window().get_budgets_status_text().toStdString(), window().get_budget_line_refused_field()};
    }
    // Calls the rule editor's check directly, with no window or database, so the language is
    // passed in. Callers vary one of the three texts and give the other two in a form that does
    // not get in the way.
    Shown checked_rule(const std::string& amount, const std::string& start, const std::string& end,
                       DataLanguage language) {
        controllers::recurring_controller::RuleEditorValues values;
        values.label = "Loyer";
        values.amount = amount;
        // The texts go in as typed. Reading them under the current regional format is part of the
        // check, so the format must be set before the call.
        values.start_date = start;
        values.end_date = end;
        // One choice, holding no category: enough for the editor's values, which name none.
        const std::vector<std::optional<domain::EntityId>> categories{std::nullopt};
        // Today is fixed at 1 March 2026, two weeks before the 2026-03-15 start that the amount
        // and end date probes use, so the outcome does not move with the calendar. No stored start
        // or label is given, as for a rule that is being created.
        const auto checked = controllers::recurring_controller::check_rule_editor(
            values, {.accounts = accounts_,
                     .category_choice_ids = categories,
                     .stored_start = std::nullopt,
                     .today = *domain::CalendarDate::from_ymd(2026, 3, 1),
                     .language = language,
                     .stored_label = std::nullopt});
        // A text that reads gives an empty Shown, so a row expecting a refusal fails on its words
        // instead of dereferencing an error that is not there.
        if (checked) return {};
        return {checked.error().text, static_cast<int>(checked.error().field)};
    }
    // Works for any result that tests true when the form reads and whose error has a field and a
    // wording(language). The asset form, the debt form and the two kinds of valuation all go
    // through it.
    template <typename Read>
    static Shown net_worth_refusal(const Read& read, DataLanguage language) {
        // The error is only looked at once the read has failed; before that there is none to take
        // words from.
        if (read) return {};
        return {read.error().wording(language), static_cast<int>(read.error().field)};
    }
    // The request's error carries words but no field, so the field is worked out by reading the
    // date again. With "31/02/2026" and "12" the date does not read, and statement_date is named.
    // With "2025-03-05" and "3,250.00" the date reads, and statement_balance is named.
    Shown statement(const QString& date, const QString& balance, DataLanguage language) {
        const auto checked = controllers::accounts_controller::statement_request(date, balance, eur(), language);
        if (checked) return {};
        // The panel names the date while the date does not read.
        return {checked.error(),
                static_cast<int>(format::parse_user_date(date.toStdString())
                                     ? controllers::accounts_controller::ReconciliationRefusedField::statement_balance
                                     : controllers::accounts_controller::ReconciliationRefusedField::statement_date)};
    }

    // What the form of each listed field shows for `typed`, and the field it names there.
    using Probe = std::function<Shown(const QString& typed, DataLanguage language)>;
    // Keeps the field the form should name beside the function that types the text, so the tests
    // can compare it with the field the form did name.
    struct Probed {
        // May hold the fixture's address, as the probes that go through the window do, so it must
        // not be called once the fixture is gone.
        Probe probe;
        // The expected field as a number, taken from the same enum that the probe casts into
        // Shown::field.
        int field;
    };
    // The first of a loan payment's three parts that does not read, the others reading.
    static Shown payment_part(const QString& principal, const QString& interest, const QString& insurance,
                              DataLanguage language) {
        // The field comes from the refusal itself. Were one of the two fixed parts unreadable, the
        // test would report that part's field and not the one typed in.
        const auto refused = controllers::transactions_controller::mortgage_part_refusal(
            principal.toStdString(), interest.toStdString(), insurance.toStdString(), eur(), language);
        if (!refused) return {};
        return {refused->words, static_cast<int>(refused->field)};
    }
    // A new loan's detailed form that reads, `change` typing the wrong text, refused as its
    // creation refuses it: the first field its reading stops at, else its start or reference date.
    static nw::LoanFormFields new_loan_form() {
        // Each text here must read under all the regional formats in the rows, because
        // loan_refusal reports the first field that does not. That is why the dates are in
        // year-month-day order and the amount has no separators. The change date equals the first
        // payment date, one month after the start.
        return {.currency = "EUR",
                .borrowed_principal = "100000",
                .start_date = "2026-01-01",
                .reference_date = "2026-01-01",
                .duration = "120",
                .rate = "3",
                .first_payment_date = "2026-02-01",
                .change_date = "2026-02-01",
                .payment_day = "1"};
    }
    static Shown loan_refusal(const nw::LoanFormFields& form, DataLanguage language) {
        // Searches the form for the field to refuse instead of being told it, so the test also
        // checks that the change made by the probe is what stops the reading.
        nw::EditorField field = nw::unreadable_loan_field(form);
        // The reference date is read separately, once the other fields have read, and its refusal
        // stands under start_date. With "31/06/2024" as reference date the first search gives
        // none, this read fails, and the field becomes start_date.
        if (field == nw::EditorField::none && !nw::read_loan_reference_date(form)) field = nw::EditorField::start_date;
        // The whole form reads: an empty Shown, which fails a row that expects a refusal.
        if (field == nw::EditorField::none) return {};
        // When the field is named but no words come back, the text "no refusal" appears in the
        // failed comparison, which says more than an exception from an empty optional would.
        return {nw::loan_field_refusal(form, field, language).value_or("no refusal"), static_cast<int>(field)};
    }
    // The stored simple loan's form, its `field` refused as its save refuses it.
    static Shown simple_loan_refusal(nw::EditorField field, const nw::LoanFormFields& form, DataLanguage language) {
        // The caller names the field here, where loan_refusal finds it from the form. What the
        // comparison tests for these fields is therefore the wording.
        return {nw::loan_field_refusal(form, field, language).value_or("no refusal"), static_cast<int>(field)};
    }
    using LoanChange = void (*)(nw::LoanFormFields&, const std::string&);
    // The change is a plain function pointer, so the lambdas passed in cannot capture anything.
    // The field is only the expectation and is not handed to the probe, which has to find it.
    static Probed loan_probe(LoanChange change, nw::EditorField field) {
        return {[change](const QString& t, DataLanguage language) {
                    // Built anew at each call, so a wrong text typed for one row is not still in
                    // the form for the next.
                    nw::LoanFormFields form = new_loan_form();
                    change(form, t.toStdString());
                    return loan_refusal(form, language);
                },
                static_cast<int>(field)};
    }
    // Unlike loan_probe, this one captures the field as well, because simple_loan_refusal has to
    // be told which field to refuse.
    static Probed simple_loan_probe(LoanChange change, nw::EditorField field) {
        return {[change, field](const QString& t, DataLanguage language) {
                    // The fields not named here keep the defaults of LoanFormFields. The change
                    // then overwrites one of the texts, after the form is filled in, so that the
                    // typed text wins.
                    nw::LoanFormFields form{.currency = "EUR",
                                            .confirmed_outstanding = "120000",
                                            .start_date = "2020-01-01",
                                            .simple_terms = true,
                                            .monthly_payment = "900",
                                            .valuation_date = "2024-06-15"};
                    change(form, t.toStdString());
                    return simple_loan_refusal(field, form, language);
                },
                static_cast<int>(field)};
    }
    // Kept apart from probes() because these need nothing from the fixture: each fills a form in
    // memory. The tests merge the two maps.
    static std::map<std::string_view, Probed> loan_probes() {
        using F = nw::LoanFormFields;
        using enum nw::EditorField;
        // The keys must match the rule ids letter for letter, since the tests look the probes up
        // by id. Several ids share a field: outstanding, insurance, first_period, start_date and
        // first_installment each stand for two of them.
        return {
            {"loan_borrowed_principal",
             loan_probe([](F& f, const std::string& t) { f.borrowed_principal = t; }, principal)},
            {"loan_confirmed_outstanding", loan_probe(
                                               [](F& f, const std::string& t) {
                                                   // A loan with status 1 is described by its confirmed
                                                   // outstanding. The borrowed principal is blanked, so
                                                   // the typed text is the one money amount this form
                                                   // sets.
                                                   f.status_index = 1;
                                                   f.borrowed_principal.clear();
                                                   f.confirmed_outstanding = t;
                                               },
                                               outstanding)},
            {"loan_simple_outstanding",
             simple_loan_probe([](F& f, const std::string& t) { f.confirmed_outstanding = t; }, outstanding)},
            {"loan_monthly_payment",
             simple_loan_probe([](F& f, const std::string& t) { f.monthly_payment = t; }, monthly_payment)},
            {"loan_insurance_amount", loan_probe(
                                          [](F& f, const std::string& t) {
                                              // The kind goes with the text being typed: 1 with
                                              // insurance_value here, 4 with insurance_schedule
                                              // below. Changing one without the other would put
                                              // the wrong writing in a text that goes with another
                                              // kind.
                                              f.insurance_kind = 1;
                                              f.insurance_value = t;
                                          },
                                          insurance)},
            {"loan_insurance_schedule", loan_probe(
                                            [](F& f, const std::string& t) {
                                                // The schedule is a list of amounts separated by
                                                // semicolons, and one bad entry is enough to refuse
                                                // it. In "25;-1" the 25 reads and the -1 gives the
                                                // sign fault, told under insurance like a single
                                                // amount.
                                                f.insurance_kind = 4;
                                                f.insurance_schedule = t;
                                            },
                                            insurance)},
            {"loan_first_interest", loan_probe(
                                        [](F& f, const std::string& t) {
                                            // Kind 2 goes with an amount for the first period and
                                            // kind 1, used for loan_interest_start, with a date.
                                            // Both texts are refused under first_period, so the
                                            // words tell an amount fault from a date fault.
                                            f.first_period_kind = 2;
                                            f.first_period_amount = t;
                                        },
                                        first_period)},
            {"loan_start_date", loan_probe([](F& f, const std::string& t) { f.start_date = t; }, start_date)},
            {"loan_reference_date", loan_probe(
                                        [](F& f, const std::string& t) {
                                            // Status 1 is given an outstanding amount that reads,
                                            // and the start date keeps its good value. The
                                            // reference date is then the only text at fault,
                                            // though its refusal also stands under start_date.
                                            f.status_index = 1;
                                            f.confirmed_outstanding = "50000";
                                            f.reference_date = t;
                                        },
                                        start_date)},
            {"loan_first_installment",
             loan_probe([](F& f, const std::string& t) { f.first_payment_date = t; }, first_installment)},
            {"loan_change_date", loan_probe(
                                     [](F& f, const std::string& t) {
                                         // Both flags are set so that the form stands for a
                                         // detailed loan whose terms are already loaded, the case
                                         // in which the change date is read. Its refusal stands
                                         // under first_installment, the field that the first
                                         // payment date also uses.
                                         f.terms_loaded = true;
                                         f.detailed = true;
                                         f.change_date = t;
                                     },
                                     first_installment)},
            {"loan_valuation_date",
             simple_loan_probe([](F& f, const std::string& t) { f.valuation_date = t; }, valuation_date)},
            {"loan_interest_start", loan_probe(
                                        [](F& f, const std::string& t) {
                                            // The date counterpart of loan_first_interest: the
                                            // kind is 1 and the text goes in first_period_date.
                                            f.first_period_kind = 1;
                                            f.first_period_date = t;
                                        },
                                        first_period)},
        };
    }
    // Must be called on a live fixture, since many probes capture it to reach the window or the
    // stored person. The probes that leave the language parameter unnamed get their language from
    // the window instead.
    std::map<std::string_view, Probed> probes() {
        using TxField = controllers::transactions_controller::RefusedField;
        using NwField = nw::EditorField;
        using RuleField = controllers::recurring_controller::RefusedRuleField;
        using controllers::accounts_controller::ReconciliationRefusedField;
        // Gives the enum's number, to match what the window returns as an int.
        const auto tx = [](TxField field) { return static_cast<int>(field); };
        const auto net = [](NwField field) { return static_cast<int>(field); };
        // Captured by copy in the probes, which run after this function has returned and its
        // locals are gone.
        const QString eur_code = QStringLiteral("EUR");
        // A freshly generated id, well formed but belonging to no stored item. The valuation forms
        // are only read here, not saved, so the item does not have to exist.
        const QString valued_item = QString::fromStdString(domain::EntityId::generate().to_string());
        // Points to a member of the fixture. The probes copy the pointer, and it stays good after
        // this function returns; the address of a local would not.
        const domain::Currency* const currency = &currency_;
        return {
            {"transaction_amount",
             {[this](const QString& t, DataLanguage) { return saved_transaction("2025-03-05", t); },
              tx(TxField::amount)}},
            {"transaction_date",
             {[this](const QString& t, DataLanguage) { return saved_transaction(t, "12"); }, tx(TxField::date)}},
            {"transfer_amount",
             {[this](const QString& t, DataLanguage) { return saved_transfer("2025-03-05", t); }, tx(TxField::amount)}},
            {"transfer_date",
             {[this](const QString& t, DataLanguage) { return saved_transfer(t, "5"); }, tx(TxField::date)}},
            {"split_line_amount",
             {[this](const QString& t, DataLanguage) { return saved_split(t); }, tx(TxField::splits)}},
            {"occurrence_due_date",
             {[this](const QString& t, DataLanguage) { return searched_occurrences(t); },
              tx(TxField::occurrence_date)}},
            {"budget_line_amount",
             {[this](const QString& t, DataLanguage) { return saved_budget_line(t); },
              static_cast<int>(controllers::budgets_controller::RefusedLineField::amount)}},
            {"payment_principal",
             {[](const QString& t, DataLanguage language) { return payment_part(t, "250", "0", language); },
              tx(TxField::principal)}},
            {"payment_interest",
             {[](const QString& t, DataLanguage language) { return payment_part("700", t, "0", language); },
              tx(TxField::interest)}},
            {"payment_insurance",
             {[](const QString& t, DataLanguage language) { return payment_part("700", "250", t, language); },
              tx(TxField::insurance)}},
            {"account_opening_balance",
             {[this](const QString& t, DataLanguage language) {
                  // The name, currency, type and owner are all given, so the opening balance is
                  // the text left to refuse. The opening is not locked, as for an account being
                  // created.
                  const auto checked = controllers::accounts_controller::save_request({.editor_id = {},
                                                                                       .opening_locked = false,
                                                                                       .name = "Joint",
                                                                                       .currency_code = "EUR",
                                                                                       .opening_balance = t,
                                                                                       .type_index = 0,
                                                                                       .iban = {},
                                                                                       .owners = {ann_}},
                                                                                      language);
                  if (checked) return Shown{std::string(), -1};
                  // This error already carries both the words and the field, so nothing has to be
                  // worked out as it is for a statement.
                  return Shown{checked.error().text, static_cast<int>(checked.error().field)};
              },
              static_cast<int>(controllers::accounts_controller::EditorField::opening)}},
            {"statement_balance",
             {[this](const QString& t, DataLanguage language) { return statement("2025-03-05", t, language); },
              static_cast<int>(ReconciliationRefusedField::statement_balance)}},
            {"statement_date",
             {[this](const QString& t, DataLanguage language) { return statement(t, "12", language); },
              static_cast<int>(ReconciliationRefusedField::statement_date)}},
            {"rule_amount",
             {[this](const QString& t, DataLanguage language) {
                  // The start reads and the end is blank, so the amount is the text at fault.
                  return checked_rule(t.toStdString(), "2026-03-15", "", language);
              },
              static_cast<int>(RuleField::amount)}},
            {"rule_start_date",
             {[this](const QString& t, DataLanguage language) {
                  return checked_rule("120", t.toStdString(), "", language);
              },
              static_cast<int>(RuleField::start)}},
            {"rule_end_date",
             {[this](const QString& t, DataLanguage language) {
                  // The end date is tried with a start that reads, 15 March 2026. A bad start
                  // could otherwise be refused in its place.
                  return checked_rule("120", "2026-03-15", t.toStdString(), language);
              },
              static_cast<int>(RuleField::end)}},
            {"asset_acquisition_cost",
             {[eur_code](const QString& t, DataLanguage language) {
                  // The form is filled by position: currency, acquisition date, acquisition cost,
                  // valuation date, first value. The last four are all texts, so two of them
                  // swapped would still compile and would test the wrong field.
                  return net_worth_refusal(nw::read_asset_form({eur_code, {}, t, {}, {}}), language);
              },
              net(NwField::acquisition_cost)}},
            {"asset_acquisition_date",
             {[eur_code](const QString& t, DataLanguage language) {
                  return net_worth_refusal(nw::read_asset_form({eur_code, t, {}, {}, {}}), language);
              },
              net(NwField::acquisition_date)}},
            {"asset_initial_value",
             {[eur_code](const QString& t, DataLanguage language) {
                  // A valuation date is given beside the value. With that date, a blank value is
                  // refused as missing, which is what the row with an empty text checks.
                  return net_worth_refusal(nw::read_asset_form({eur_code, {}, {}, "2025-03-01", t}), language);
              },
              net(NwField::initial_value)}},
            {"asset_valuation_date",
             {[eur_code](const QString& t, DataLanguage language) {
                  // The mirror case: the value of 1000 reads, so the refusal is about its date.
                  return net_worth_refusal(nw::read_asset_form({eur_code, {}, {}, t, "1000"}), language);
              },
              net(NwField::valuation_date)}},
            {"debt_initial_amount",
             {[eur_code](const QString& t, DataLanguage language) {
                  // Filled by position as well: currency, start date, initial amount. The start
                  // date is left blank here.
                  return net_worth_refusal(nw::read_debt_form({eur_code, {}, t}), language);
              },
              net(NwField::principal)}},
            {"debt_start_date",
             {[eur_code](const QString& t, DataLanguage language) {
                  return net_worth_refusal(nw::read_debt_form({eur_code, t, {}}), language);
              },
              net(NwField::start_date)}},
            {"asset_valuation_value",
             {[valued_item, currency](const QString& t, DataLanguage language) {
                  // The same reader serves assets and debts, and its last argument chooses which.
                  // With asset_valuation a wrong amount stands under initial_value; with
                  // liability_valuation it stands under outstanding.
                  return net_worth_refusal(
                      nw::read_valuation(
                          {.item_id = valued_item, .date = "2025-03-01", .amount = t, .currency = currency},
                          nw::asset_valuation),
                      language);
              },
              net(NwField::initial_value)}},
            {"asset_new_valuation_date",
             {[valued_item, currency](const QString& t, DataLanguage language) {
                  // The amount of 10 reads, so the date is at fault. Asset and debt valuations
                  // both put a wrong date under valuation_date.
                  return net_worth_refusal(
                      nw::read_valuation({.item_id = valued_item, .date = t, .amount = "10", .currency = currency},
                                         nw::asset_valuation),
                      language);
              },
              net(NwField::valuation_date)}},
            {"debt_valuation_amount",
             {[valued_item, currency](const QString& t, DataLanguage language) {
                  // Same texts as the asset probe, but the amount is refused under outstanding,
                  // because the last argument is liability_valuation.
                  return net_worth_refusal(
                      nw::read_valuation(
                          {.item_id = valued_item, .date = "2025-03-01", .amount = t, .currency = currency},
                          nw::liability_valuation),
                      language);
              },
              net(NwField::outstanding)}},
            {"debt_valuation_date",
             {[valued_item, currency](const QString& t, DataLanguage language) {
                  return net_worth_refusal(
                      nw::read_valuation({.item_id = valued_item, .date = t, .amount = "10", .currency = currency},
                                         nw::liability_valuation),
                      language);
              },
              net(NwField::valuation_date)}},
        };
    }

    // Given a generated id only so that the member has a value. SetUp replaces it with the id of
    // the person it stores, before the accounts or any probe use it.
    domain::EntityId ann_ = domain::EntityId::generate();
    // Filled at the end of SetUp and passed to the rule check, which therefore does not need the
    // database.
    std::vector<domain::Account> accounts_;
    // A member and not a local, because the valuation probes keep a pointer to it.
    domain::Currency currency_ = domain::Currency::default_currency();
    // Optional because it can only be built in SetUp, once the base fixture has its window,
    // context and database ready.
    std::optional<controllers::BudgetsController> budgets_;
};

TEST_F(TypedFieldRefusalsTest, EveryListedFieldRefusesEachWrongWritingWithItsKindsWords) {
    auto probed = probes();
    // merge keeps the entry already in the map when an id is in both, and the second one is
    // dropped without notice. An id must therefore be in only one of the two functions.
    probed.merge(loan_probes());
    // Taken from the program's own lists and not from the rows, so the last loop can find a field
    // that has no row.
    std::set<std::string_view> listed;
    for (const auto& rule : common::amount_field_rules) listed.insert(rule.id);
    for (const auto& rule : common::date_field_rules) listed.insert(rule.id);
    // The fields whose rows were run, compared with `listed` at the end.
    std::set<std::string_view> pressed;
    // One window serves all the rows in order, so each row sets its own format and language and
    // does not count on what the row before it left.
    for (const Row& row : rows()) {
        // Added to each failure below. Many rows share a field, so the typed text and the format
        // number are needed to tell which one failed.
        SCOPED_TRACE(std::string{row.field} + " [" + row.typed + "] format " + std::to_string(row.locale));
        // Catches a misspelt id in a row before it is looked up any further. It stops the test,
        // because the searches below dereference what they find.
        ASSERT_TRUE(listed.contains(row.field)) << "a row of no listed field";
        const auto found = probed.find(row.field);
        ASSERT_NE(found, probed.end()) << "no form to type in";
        // Set before both the probe and the expected words. Each gives an example in the current
        // regional format, and they would differ if the format changed between them.
        format::set_current_locale(row.locale);
        // Relies on the window's language index being the number of the DataLanguage value. Forms
        // driven through the window use this setting; the others get row.language as an argument.
        window().set_language_index(static_cast<int>(row.language));
        const Shown shown = found->second.probe(QString::fromUtf8(row.typed), row.language);
        std::string expected;
        if (row.amount_fault) {
            // Dereferenced with no check for the end of the list, so an amount row must name an id
            // of the amount list. The check against `listed` above accepts ids of both lists.
            const auto& rule = *std::ranges::find(common::amount_field_rules, row.field, &common::AmountFieldRule::id);
            // The expected text comes from the same wording function for all the forms. The test
            // therefore pins which kind of fault a form tells, while a change to the wording
            // itself needs no change here.
            expected = common::amount_fault_refusal(rule.field, *row.amount_fault, row.language, "EUR");
        } else {
            const auto& rule = *std::ranges::find(common::date_field_rules, row.field, &common::DateFieldRule::id);
            expected = common::date_fault_refusal(rule.field, *row.date_fault, row.language);
        }
        EXPECT_EQ(shown.words, expected);
        // Checked apart from the words: a form can give the right sentence and still mark the
        // wrong field.
        EXPECT_EQ(shown.field, found->second.field) << "the refusal stands under another field";
        // Records that the row was run, whatever the two comparisons gave. A failing row is
        // reported once, and not a second time as a field without a row.
        pressed.insert(row.field);
    }
    // A rule added to either list with no row is named here. Without this loop the test would pass
    // while the new field went untried.
    for (const std::string_view field : listed) {
        EXPECT_TRUE(pressed.contains(field)) << field << " reads an amount or a date and has no row";
    }
}

// Every kind of wrong writing that a listed field's rule can give, typed in that field under
// fr-FR in French, is refused with that kind's words under the field: a kind the rows above
// leave out for a field is still checked there. A blank field is left to each form (some
// take it), a sign only to fields that take none, zero only to fields that refuse it and a
// minus after the figures only to fields that read a minus.
TEST_F(TypedFieldRefusalsTest, EachListedFieldRefusesEveryKindItsRuleGives) {
    auto probed = probes();
    probed.merge(loan_probes());
    // Set once, ahead of both loops, because the texts below are all written for this one format
    // and language.
    format::set_current_locale(fr);
    window().set_language_index(static_cast<int>(DataLanguage::French));
    // Counts the comparisons made, for the bound at the end. It guards against a test that passes
    // because its loops skipped nearly everything.
    std::size_t checked = 0;
    // The switch has no default, so a compiler that warns about unhandled enum values points here
    // when a kind is added. A kind that falls through gives nullptr and is skipped by the loop.
    const auto typed_as = [](AmountFault fault) -> const char* {
        switch (fault) {
        case AmountFault::not_a_number: return "12abc";
        // Grouped with a space, so that the comma can only be the decimal mark. A shorter text
        // such as "12,345" would be told as other_grouping under this format, as a row above
        // shows.
        case AmountFault::third_decimal: return "1 234,567";
        case AmountFault::other_grouping: return "3.250,00";
        case AmountFault::sign: return "-5";
        case AmountFault::zero: return "0";
        case AmountFault::too_large: return "1 000 000 000 000,00";
        // No text to type: whether a blank is refused depends on the form and not on the rule.
        case AmountFault::missing: return nullptr;
        case AmountFault::trailing_minus: return "12,50-";
        case AmountFault::currency_mark: return "12,5 €";
        case AmountFault::spaced_sign: return "+ 12,50";
        }
        return nullptr;
    };
    for (const auto& rule : common::amount_field_rules) {
        const auto found = probed.find(rule.id);
        ASSERT_NE(found, probed.end()) << rule.id << ": no form to type in";
        for (const AmountFault fault : common::amount_faults) {
            const char* typed = typed_as(fault);
            if (typed == nullptr) continue;
            // A field that takes any sign reads "-5" as a good amount, so there would be no
            // refusal to compare.
            if (fault == AmountFault::sign && rule.sign == format::AmountSign::any) continue;
            // The same reasoning for "0": without zero_refused in the rule, it is an amount that
            // reads.
            if (fault == AmountFault::zero && !rule.zero_refused) continue;
            // A minus after the figures is told where it goes only where a minus reads.
            if (fault == AmountFault::trailing_minus &&
                (rule.sign != format::AmountSign::any || rule.typed_sign != format::TypedSign::read)) {
                // Both conditions must hold for the kind to be tried: the rule allows any sign,
                // and a typed sign is read. If either fails, another refusal is due for "12,50-",
                // and the words compared below would be the wrong ones.
                continue;
            }
            // A sign set apart is told so only where a sign reads.
            if (fault == AmountFault::spaced_sign && rule.typed_sign != format::TypedSign::read) continue;
            SCOPED_TRACE(std::string{rule.id} + " [" + typed + "]");
            const Shown shown = found->second.probe(QString::fromUtf8(typed), DataLanguage::French);
            EXPECT_EQ(shown.words, common::amount_fault_refusal(rule.field, fault, DataLanguage::French, "EUR"));
            // Counts the writing even when its words did not match, because EXPECT_EQ does not
            // stop the test. The bound at the end measures what was tried, not what passed.
            ++checked;
            EXPECT_EQ(shown.field, found->second.field) << "the refusal stands under another field";
        }
    }
    // No kind is skipped for dates: each date field is tried with each entry of date_faults. This
    // gives the product of the two sizes in the final bound.
    for (const auto& rule : common::date_field_rules) {
        const auto found = probed.find(rule.id);
        ASSERT_NE(found, probed.end()) << rule.id << ": no form to type in";
        for (const DateFault fault : common::date_faults) {
            // The starting value keeps the pointer from being null should a kind have no case
            // below. Such a kind would be typed as "abc" and would most likely fail on its words,
            // which shows that a case is needed.
            const char* typed = "abc";
            switch (fault) {
            case DateFault::not_a_date: typed = "abc"; break;
            case DateFault::no_such_day: typed = "31/02/2026"; break;
            // Written year first, so the text has the shape of a date and it is the year 0000 that
            // is refused. The partial year below has three digits, "202", and is told as a
            // different kind.
            case DateFault::year_out_of_range: typed = "0000-01-01"; break;
            case DateFault::partial_year: typed = "1/1/202"; break;
            }
            SCOPED_TRACE(std::string{rule.id} + " [" + typed + "]");
            const Shown shown = found->second.probe(QString::fromUtf8(typed), DataLanguage::French);
            EXPECT_EQ(shown.words, common::date_fault_refusal(rule.field, fault, DataLanguage::French));
            ++checked;
            EXPECT_EQ(shown.field, found->second.field) << "the refusal stands under another field";
        }
    }
    // Every amount field takes none of the four writings every rule refuses, every date field
    // none of its kinds.
    EXPECT_GE(checked,
              4 * common::amount_field_rules.size() + common::date_faults.size() * common::date_field_rules.size());
}

}  // namespace
}  // namespace quillmoor::app
