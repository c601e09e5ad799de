// The scheduled-payments controller against the bare interface object, with the manual
// runner and a real data file: the editor's checks in their order, the lists, the rule
// writes, the posting flow and the forecast, and results arriving out of order.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "backend_messages.hpp"
#include "controller_fixture.hpp"
#include "controllers/recurring_controller.hpp"
#include "controllers/recurring_controller/forecast_panel.hpp"
#include "controllers/recurring_controller/recurring_rows.hpp"
#include "controllers/recurring_controller/recurring_view.hpp"
#include "controllers/recurring_controller/rule_editor_input.hpp"
#include "format.hpp"
#include "kept_refusals_support.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/category_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/application/recurring_service.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"

namespace quillmoor::app {
namespace {

using controllers::RecurringController;
namespace rc = controllers::recurring_controller;
using application::ApplicationError;
using domain::CalendarDate;

// The fixed day the tests count from, passed to the controller as its clock. A monthly rule from 5
// January 2026 thus has 5 January, 5 February and 5 March behind it and 5 April ahead, whatever
// date the machine has. Moving this day changes the due flags, the 30- and 90-day windows and the
// start that an edit may still take.
const CalendarDate today = *CalendarDate::from_ymd(2026, 3, 10);

// The refusals of a zero amount and of a start that does not exist, in French under fr-FR.
constexpr std::string_view zero_amount_text = "Saisissez un montant différent de zéro, par exemple 1\u00A0234,56.";
constexpr std::string_view no_such_start_text =
    "Date de début : ce jour n’existe pas dans le calendrier ; saisissez par exemple 31/12/2026.";

// The parse result is dereferenced unchecked, so this takes only a valid ISO date such as
// "2026-03-15". It is meant for literals in the tests, not for text whose refusal is being tested.
CalendarDate day(std::string_view iso) { return *CalendarDate::parse_iso(iso); }
domain::Currency currency(std::string_view code) { return *domain::Currency::parse(code); }
// Expected amounts go through the formatter with the current locale, so a test states minor units
// and not separators: money(-80000) is -800,00 in euros. Tests about typed amounts or about the
// editor's own text spell the text out instead.
std::string money(std::int64_t minor, std::string_view code = "EUR") {
    return format::format_money(minor, code, format::current_locale());
}

// Most calls on the window only queue work: the answer is visible after the runner has run the job
// and then the delivery to the interface. A test must therefore drain the runner before it reads
// lists, the dialog or a service's refusal, while the editor's own checks answer at once. The
// database starts with one household, one person, two euro accounts and one expense category.
class RecurringControllerTest : public testing::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // The order is forced by what each step needs: the person belongs to the household, and
        // the accounts name the person as their owner. A failed assertion leaves SetUp there,
        // before later steps work with ids that were not stored.
        ASSERT_TRUE(application::household_service::create_household(database(), "Foyer"));
        auto ann = application::household_service::add_person(database(), "Ann");
        ASSERT_TRUE(ann);
        ann_ = ann->id();
        main_ = account("Courant");
        savings_ = account("Livret");
        // With one category stored, the editor's category list is "none" at index 0 and this one
        // at index 1. That is why a save with category 1 is expected to store bills_.
        auto bills = application::category_service::add_category(database(), "Factures", domain::CategoryKind::Expense);
        ASSERT_TRUE(bills);
        bills_ = bills->id();
        window().set_main_currency("EUR");
        // The page is chosen before the first load because the lists start the forecast only while
        // this page is shown. With another page current, the forecast figures would stay dashes
        // after load().
        window().set_current_page(MainWindow::Page::scheduled_payments);
        // The controller is a temporary that is gone at the end of this statement; the callbacks
        // it registered on the window live on. They must therefore hold what they need themselves
        // and not refer back to the controller object.
        RecurringController{context(), database(), [] { return today; }}.register_callbacks();
    }

    // The page's members under the names the controller gives them.
    controllers::recurring_controller::RecurringView page() {
        return controllers::recurring_controller::view(window());
    }

    // A planned transaction "Loyer février" of `amount` (-800,00) on 03/02/2026 from the main
    // account, linked to `rule`'s occurrence of 05/02/2026.
    void planned_transaction_linked_to(const domain::EntityId& rule, std::int64_t amount = -80000,
                                       const std::string& date = "2026-02-03", char n = '1') {
        const std::string household = stored("SELECT id AS v FROM households");
        // The character completes the twelve-digit last group of the id, for the transaction here
        // and for its entry below. A test that calls this helper more than once has to pass a
        // different character each time, or the ids repeat.
        const std::string id = std::string{"cccccccc-0000-4000-8000-00000000000"} + n;
        // clang-format off
        run_sql("INSERT INTO transactions VALUES ('" + id + "', '" + household + "', "
                "'" + date + "', 'planned', 'Loyer février', 'standard')");
        run_sql(std::string{"INSERT INTO transaction_entries VALUES ('dddddddd-0000-4000-8000-00000000000"} + n + "', "
                "'" + id + "', '" + main_.to_string() + "', " + std::to_string(amount) + ", 'EUR')");
        // This empties the whole table, not just this transaction's row. After a second call the
        // newest transaction is the only one still linked to an occurrence, so a test must not
        // count on the links of earlier calls.
        run_sql("DELETE FROM planned_provenance");
        // The occurrence is 5 February whatever `date` says, so a caller can move the day the
        // payment is made while it still pays the same occurrence. The rule given must fall on
        // that day: a monthly one from 5 January does.
        run_sql("INSERT INTO planned_provenance (transaction_id, provenance, recurring_rule_id, occurrence_date) "
                "VALUES ('" + id + "', 'linked', '" + rule.to_string() + "', '2026-02-05')");
        // clang-format on
    }

    domain::EntityId account(const std::string& name, std::string_view code = "EUR") {
        // The opening balance is zero, dated today, so the current balance in the forecast is the
        // plain sum of what a test posts. One rent of -800,00 posted gives exactly money(-80000).
        auto created = application::account_service::create_account(
            database(), {name, domain::AccountType::Checking, currency(code), {ann_}, ""},
            domain::Money{currency(code), 0}, today);
        // The fatal assertions return from a void function and cannot be used in one that returns
        // an id. The failure is recorded here instead, and a fresh id that matches no account lets
        // the test run on to its end.
        EXPECT_TRUE(created);
        return created ? created->id() : domain::EntityId::generate();
    }

    // A monthly standard rule on Courant.
    domain::EntityId rule(const std::string& label, std::string_view start, std::int64_t amount = -5000) {
        // The fields left alone matter: no category, no end date, and the frequency the input has
        // by default, which the tests rely on being monthly. The sign of the amount carries the
        // direction, so -5000 is an expense of 50,00.
        application::recurring_service::RuleEditorInput input;
        input.label = label;
        input.amount = domain::Money{currency("EUR"), amount};
        input.account_id = main_;
        input.start_date = day(start);
        auto created = application::recurring_service::create_rule(database(), input);
        EXPECT_TRUE(created);
        return created ? created->id() : domain::EntityId::generate();
    }

    // A monthly transfer "Épargne" of 100,00 from Courant to Livret.
    domain::EntityId transfer_rule() {
        application::recurring_service::RuleEditorInput input;
        input.label = "Épargne";
        // Positive, unlike the amount of a standard expense rule: the direction of a transfer
        // comes from its two accounts. The editor's check keeps the same rule and turns a transfer
        // of 120,00 into 12000.
        input.amount = domain::Money{currency("EUR"), 10000};
        input.account_id = main_;
        input.destination_account_id = savings_;
        input.start_date = day("2026-01-10");
        auto created = application::recurring_service::create_transfer_rule(database(), input);
        // The streamed part is evaluated only when the expectation fails, so error() is not called
        // on a result that holds a value.
        EXPECT_TRUE(created) << created.error().debug();
        return created ? created->id() : domain::EntityId::generate();
    }

    // A rule `label` that pays the mortgage "Maison" (n 1) or "Maison n" (2 to 9) from Courant.
    domain::EntityId loan_rule(const std::string& label = "Prêt", int n = 1) {
        // The rule is made first as an ordinary one, then the rows written below make it a loan's
        // rule: mortgage_details names its id. Its amount of 1 016,00 is the monthly payment of
        // those details with the sign of an expense, and both numbers have to stay equal.
        const auto loan = rule(label, "2026-01-05", -101600);
        const std::string household = stored("SELECT id AS v FROM households");
        // The number fills the last digit of the id, which is why n stops at 9: a second digit
        // would make the id one character too long. Two loans in one test need two different
        // numbers.
        const std::string liability = "aaaaaaaa-0000-4000-8000-00000000000" + std::to_string(n);
        const std::string name = n == 1 ? "Maison" : "Maison " + std::to_string(n);
        // clang-format off
        run_sql("INSERT INTO liabilities (id, household_id, name, kind, currency, "
                "original_amount_minor, start_date, linked_asset_id, archived) VALUES "
                "('" + liability + "', '" + household + "', "
                "'" + name + "', 'mortgage', 'EUR', 1200000, '2026-01-05', NULL, 0)");
        // The owner row and the details row both refer to the liability by id, so they follow its
        // insert.
        run_sql("INSERT INTO liability_owners VALUES ('" + liability + "', '" + ann_.to_string() + "', 0)");
        run_sql("INSERT INTO mortgage_details (liability_id, original_principal_minor, outstanding_principal_minor, "
                "currency, start_date, duration_months, monthly_payment_minor, payment_day, "
                "payment_account_id, annual_interest_rate_bps, lender, recurring_rule_id) VALUES "
                "('" + liability + "', 1200000, 1200000, 'EUR', '2026-01-05', "
                "12, 101600, 5, '" + main_.to_string() + "', 300, NULL, '" + loan.to_string() + "')");
        // clang-format on
        return loan;
    }

    // A detailed loan of 12 000,00 at 3 % over 12 months from Courant, first installment
    // 05/01/2026; its rule's id.
    domain::EntityId detailed_loan_rule() {
        // 300 basis points are 3 % a year. The first payment on 5 January lies one month after the
        // start of 5 December given below, which is what makes the first period an ordinary one,
        // and the insurance of zero leaves the payment to principal and interest.
        domain::AmortizationTerms terms{.principal = domain::Money{currency("EUR"), 1200000},
                                        .annual_rate_bps = 300,
                                        .duration_months = 12,
                                        .first_payment_date = day("2026-01-05"),
                                        .payment_day = 5,
                                        .first_period = domain::OrdinaryFirstPeriod{},
                                        .insurance = domain::FixedInsurance{domain::Money{currency("EUR"), 0}}};
        // The schedule is computed before the request so that the monthly payment handed to the
        // service is the one these terms give. A number written by hand could disagree with the
        // terms by a cent.
        const auto schedule = domain::amortization_schedule(terms);
        EXPECT_TRUE(schedule);
        application::mortgage_service::NewMortgage request{.name = "Maison",
                                                           .owners = {ann_},
                                                           .linked_asset_id = std::nullopt,
                                                           .original_principal = terms.principal,
                                                           .outstanding_principal = terms.principal,
                                                           .monthly_payment = schedule->monthly_payment,
                                                           .valuation_date = day("2025-12-05"),
                                                           .start_date = day("2025-12-05"),
                                                           .duration_months = 12,
                                                           .payment_day = 5,
                                                           .payment_account_id = main_,
                                                           .annual_interest_rate_bps = 300,
                                                           .lender = std::nullopt,
                                                           .create_scheduled_payment = true,
                                                           .terms = terms};
        // The request asks for a scheduled payment, so the service itself creates the rule and
        // links it to the loan. This loan also carries its terms, which the one written by
        // loan_rule() does not, and so it has installments that can be counted as paid.
        auto created = application::mortgage_service::create_mortgage(database(), request);
        EXPECT_TRUE(created) << created.error().debug();
        // The id is read back from the details because the service chose it. The query has no
        // condition and therefore expects a single mortgage in the database.
        return domain::EntityId::parse(stored("SELECT recurring_rule_id AS v FROM mortgage_details")).value();
    }
    // Posting takes two calls, as in the window: the first fetches the preview and opens the
    // dialog, the second confirms it. The runner is drained in between because a confirmation is
    // accepted only for the occurrence the dialog shows. A failed assertion leaves this helper but
    // not the test that called it.
    void post(const domain::EntityId& rule, const char* date) {
        window().open_post_occurrence(q(rule), date);
        runner().run_until_idle();
        ASSERT_TRUE(page().post_dialog_open()) << date << ": " << status();
        window().post_occurrence(q(rule), date);
        runner().run_until_idle();
        ASSERT_FALSE(page().post_dialog_open()) << date << ": " << window().get_post_dialog_error().toStdString();
    }

    // Draining the runner also completes the forecast that the arriving lists start while the page
    // is shown. A test that needs the moment between the two steps the runner by hand instead.
    void load() {
        window().load_recurring_rules();
        runner().run_until_idle();
    }
    // A window whose lists never arrived may have no model; that reads as an empty list, so a test
    // fails on its comparison and not on a null pointer.
    std::vector<std::string> rule_labels() {
        std::vector<std::string> out;
        const RecordListModel* model = window().get_recurring_rules();
        for (int i = 0; model != nullptr && i < model->count(); ++i) {
            out.push_back(model->row<RecurringRuleData>(i).label.toStdString());
        }
        return out;
    }
    // Nothing is checked here: call it after load() and for a row the test knows to exist.
    RecurringRuleData rule_row(int i) { return window().get_recurring_rules()->row<RecurringRuleData>(i); }
    // The first `count` rows of the coming payments, each as `shown` writes it; fewer rows
    // than that fail the test.
    std::vector<std::string> payment_lines(int count,
                                           const std::function<std::string(const RecurringPaymentData&)>& shown) {
        std::vector<std::string> out;
        const RecordListModel* payments = window().get_recurring_upcoming();
        // A short list is recorded as a failure but does not end the helper. The loop below stops
        // at the rows there are, so the caller's comparison still runs and prints the lines that
        // were found.
        EXPECT_TRUE(payments != nullptr && payments->count() >= count);
        for (int i = 0; payments != nullptr && i < std::min(count, payments->count()); ++i)
            out.push_back(shown(payments->row<RecurringPaymentData>(i)));
        return out;
    }
    // One line serves the editor's refusal and the page's notices, such as the one about a
    // deactivated loan rule. Refusals of a posting and the forecast's notice have texts of their
    // own, so tests about those expect this one to be empty.
    std::string status() { return window().get_recurring_status_text().toStdString(); }
    static QString q(std::string_view text) {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    static QString q(const domain::EntityId& id) { return QString::fromStdString(id.to_string()); }
    // The values go straight to the callback and are not written into the editor's fields; only
    // the account is read from the window. Whether this creates or edits depends on the editor
    // opened before. A test in which a refusal is judged again after an edit must set the fields
    // as well. Direction 0 is an expense, category 0 is none, and the literal 1 is monthly.
    void save(const std::string& label, const std::string& amount, const std::string& start, int direction = 0,
              int category = 0, const std::string& end = "") {
        window().save_recurring_rule(q(label), window().get_recurring_editor_choice(), direction, q(amount), category,
                                     1, q(start), q(end));
    }

    // These hold random ids until SetUp replaces them with the ids of the rows it stores.
    domain::EntityId ann_ = domain::EntityId::generate();
    domain::EntityId main_ = domain::EntityId::generate();
    domain::EntityId savings_ = domain::EntityId::generate();
    domain::EntityId bills_ = domain::EntityId::generate();
};

// ---- The editor's checks -------------------------------------------------------------------

TEST(RuleEditorChecks, ComeInOrderWithTheirMessages) {
    // The positions are what the cases use: 0 is Courant, 1 is Livret, 2 is Yen and 3 lies past
    // the end, which means no account chosen. Livret and Yen take Courant's household, so that a
    // transfer between the euro accounts is possible and currency is what rules the yen account
    // out.
    const domain::Account courant =
        *domain::Account::create(domain::EntityId::generate(), domain::EntityId::generate(), "Courant",
                                 domain::AccountType::Checking, currency("EUR"), {domain::EntityId::generate()});
    const domain::Account livret =
        *domain::Account::create(domain::EntityId::generate(), courant.household_id(), "Livret",
                                 domain::AccountType::Savings, currency("EUR"), {domain::EntityId::generate()});
    const domain::Account yen =
        *domain::Account::create(domain::EntityId::generate(), courant.household_id(), "Yen",
                                 domain::AccountType::Checking, currency("JPY"), {domain::EntityId::generate()});
    const std::vector<domain::Account> accounts{courant, livret, yen};
    const domain::EntityId bills = domain::EntityId::generate();
    // Index 0 is the entry for no category and index 1 is the expense category, the same layout as
    // the page's list. An index past the end, 7 in one case, is taken as none and not refused.
    const std::vector<std::optional<domain::EntityId>> categories{std::nullopt, bills};
    const std::string rule_id = domain::EntityId::generate().to_string();

    // One text holds either outcome, so a case that should be refused but passes fails with a
    // readable difference. "-12000 - 2026-03-15 - 1" reads: -120,00, no category, start on 15
    // March, no end, monthly.
    struct Case {
        const char* name;
        std::function<void(rc::RuleEditorValues&)> change;
        std::string outcome;  // the message, or "amount category start end frequency"
        DataLanguage language = DataLanguage::French;
    };
    const std::vector<Case> cases = {
        {"expense", [](auto&) {}, "-12000 - 2026-03-15 - 1"},
        // The label first, as the form shows it: 1 to 200 characters once trimmed.
        {"label too long before no account",
         [](auto& v) {
             // Both faults are present on purpose: 201 characters and an account past the end. The
             // label's message proves that the label is judged first.
             v.label = std::string(201, 'l');
             v.account_index = 3;
         },
         "Saisissez un libellé de 1 à 200 caractères."},
        {"label of blanks in German", [](auto& v) { v.label = "   "; },
         "Geben Sie eine Bezeichnung mit 1 bis 200 Zeichen ein.", DataLanguage::German},
        {"label of 200 characters among blanks", [](auto& v) { v.label = "  " + std::string(200, 'l') + "  "; },
         "-12000 - 2026-03-15 - 1"},
        {"income ignores the typed sign",
         [](auto& v) {
             // The direction decides the sign and the typed one is dropped: "-120,00" as income
             // gives 12000. For an expense, the default, "120,00" gives -12000.
             v.direction = 1;
             v.amount = "-120,00";
         },
         "12000 - 2026-03-15 - 1"},
        {"transfer is positive", [](auto& v) { v.kind = 1; }, "12000 - 2026-03-15 - 1"},
        {"transfer without destination",
         [](auto& v) {
             // Kind 1 is a transfer. The destination is an index too, and -1 chooses none.
             v.kind = 1;
             v.destination_index = -1;
         },
         std::string{rc::choose_destination_text}},
        // Without an account there is no destination either: that message comes first.
        {"transfer without account",
         [](auto& v) {
             // Three faults at once: a transfer with no account, hence no possible destination,
             // and a zero amount. The expected text shows that the destination is judged before
             // both the account and the amount.
             v.kind = 1;
             v.account_index = -1;
             v.amount = "0";
         },
         std::string{rc::choose_destination_text}},
        {"transfer from the only yen account",
         [](auto& v) {
             // A destination must share the currency of the source. Yen is the one account in JPY,
             // so its list of destinations is empty and the default choice finds nothing.
             v.kind = 1;
             v.account_index = 2;
         },
         std::string{rc::choose_destination_text}},
        {"no account before a bad amount",
         [](auto& v) {
             // The account has to come before the amount because the amount is read in the
             // account's currency: without one there is no number of decimals to accept.
             v.account_index = 3;
             v.amount = "x";
         },
         std::string{rc::choose_account_text}},
        {"zero amount before the dates",
         [](auto& v) {
             // Zero is refused while the start is unreadable as well, which places the amount
             // ahead of the dates in the order.
             v.amount = "0,00";
             v.start_date = "x";
         },
         "Saisissez un montant différent de zéro, par exemple 1\u00A0234,56."},
        {"not an amount", [](auto& v) { v.amount = "abc"; },
         "No es un importe válido: escríbalo, por ejemplo, así: 1\u00A0234,56.", DataLanguage::Spanish},
        {"cents on a yen account",
         [](auto& v) {
             // The yen has no minor unit, so "850,50" has two decimals too many. The example
             // inside the message follows the account's currency and shows none either.
             v.account_index = 2;
             v.amount = "850,50";
         },
         "Ce montant a trop de décimales : écrivez-le par exemple ainsi : 1\u00A0234."},
        {"category past the end is none", [](auto& v) { v.category_index = 7; }, "-12000 - 2026-03-15 - 1"},
        {"chosen category", [](auto& v) { v.category_index = 1; }, "-12000 bills 2026-03-15 - 1"},
        {"start in ISO form", [](auto& v) { v.start_date = " 2026-03-15 "; }, "-12000 - 2026-03-15 - 1"},
        {"empty start in English", [](auto& v) { v.start_date = ""; },
         "Enter a valid start date, for example 31/12/2026.", DataLanguage::English},
        {"end of spaces is none", [](auto& v) { v.end_date = "   "; }, "-12000 - 2026-03-15 - 1"},
        {"bad end", [](auto& v) { v.end_date = "31/02/2026"; },
         "Date de fin : ce jour n’existe pas dans le calendrier ; saisissez par exemple 31/12/2026."},
        {"end of no date", [](auto& v) { v.end_date = "fin"; },
         "Saisissez une date de fin valide, par exemple 31/12/2026."},
        {"end date", [](auto& v) { v.end_date = "31/12/2026"; }, "-12000 - 2026-03-15 2026-12-31 1"},
        {"end before the start", [](auto& v) { v.end_date = "14/03/2026"; }, std::string{rc::end_before_start_text}},
        {"end on the start", [](auto& v) { v.end_date = "15/03/2026"; }, "-12000 - 2026-03-15 2026-03-15 1"},
        {"frequency 3", [](auto& v) { v.frequency_index = 3; }, std::string{rc::valid_frequency_text}},
        {"frequency -1", [](auto& v) { v.frequency_index = -1; }, std::string{rc::valid_frequency_text}},
        {"weekly", [](auto& v) { v.frequency_index = 0; }, "-12000 - 2026-03-15 - 0"},
        {"bad rule id", [](auto& v) { v.rule_id = "rule-7"; }, std::string{rc::invalid_rule_id_text}},
        {"edit keeping an old start",
         [&](auto& v) {
             // The start already stored, 1 January, is handed to the check beside today. It lies
             // in the past, yet an edit may keep it because it is unchanged; otherwise no running
             // rule could be saved again.
             v.rule_id = rule_id;
             v.start_date = "01/01/2026";
         },
         "-12000 - 2026-01-01 - 1"},
        {"edit moving the start into the past",
         [&](auto& v) {
             // 9 March is the day before today and differs from the stored 1 January, so it is a
             // move into the past and is refused. For a new rule no such limit appears in these
             // cases.
             v.rule_id = rule_id;
             v.start_date = "09/03/2026";
         },
         "Eine bestehende Fälligkeit kann erst heute oder später beginnen.", DataLanguage::German},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh, valid expense and changes only what it names, so no fault
        // leaks from one case to the next. The fields not set here keep their defaults: an expense
        // from the first account, monthly, with no category and no end.
        rc::RuleEditorValues values;
        values.label = "Loyer";
        values.amount = "120,00";
        values.start_date = "15/03/2026";
        c.change(values);
        const auto checked =
            rc::check_rule_editor(values, {accounts, categories, day("2026-01-01"), today, c.language, std::nullopt});
        std::string outcome;
        if (!checked) {
            outcome = checked.error().text;
        } else {
            // Any category prints as "bills" in this line, so the id itself is compared separately
            // below.
            outcome = std::to_string(checked->amount.amount_minor) + " " + (checked->category_id ? "bills" : "-") +
                      " " + checked->start_date.to_iso() + " " +
                      (checked->end_date ? checked->end_date->to_iso() : "-") + " " +
                      std::to_string(static_cast<int>(checked->frequency));
            // A destination is present exactly for a transfer. This runs for each accepted case,
            // so a standard rule that wrongly carried a destination would fail even though the
            // outcome text does not show it.
            EXPECT_EQ(checked->destination_account_id.has_value(), values.kind == 1);
            if (checked->category_id) {
                EXPECT_EQ(*checked->category_id, bills);
            }
        }
        EXPECT_EQ(outcome, c.outcome);
    }
}

// ---- Pure pieces -------------------------------------------------------------------------

TEST(RecurringRoutes, PostingOutcomesRouteTheDialog) {
    using Kind = ApplicationError::Kind;
    using Route = rc::PostingRoute;
    // The route decides what the dialog does with a failure. An occurrence already posted counts
    // as done, since what the user asked for exists. Failures that show the dialog again fetch a
    // new preview to confirm, and the others either close it with their message or keep it open
    // with one. A new kind of error needs a deliberate choice among these.
    const std::vector<std::pair<Kind, Route>> cases = {
        {Kind::RecurringOccurrenceAlreadyPosted, Route::done},
        {Kind::RecurringOccurrenceNotDue, Route::close_with},
        {Kind::MortgagePaymentExceedsOutstanding, Route::close_with},
        {Kind::MortgageValuationHistoryConflict, Route::close_with},
        {Kind::MortgageOutstandingMismatch, Route::close_with},
        {Kind::MortgageScheduleMismatch, Route::close_with},
        {Kind::MortgageMonthAlreadyPosted, Route::close_with},
        {Kind::RecurringTransactionReconciled, Route::close_with},
        {Kind::DetailedMortgageConflict, Route::show_again},
        {Kind::MortgagePaymentConflict, Route::show_again},
        {Kind::MortgagePaymentHistoryConflict, Route::show_again},
        {Kind::RecurringPostingChanged, Route::show_again},
        {Kind::Repository, Route::stay_with},
        {Kind::HouseholdNotFound, Route::stay_with},
    };
    // A success takes the same route as the already posted error in the table, so both close the
    // dialog without a message.
    EXPECT_EQ(rc::posting_route(application::Result<void>{}), Route::done);
    for (const auto& [kind, route] : cases) {
        SCOPED_TRACE(ApplicationError::name(kind));
        EXPECT_EQ(rc::posting_route(application::Result<void>{std::unexpect, ApplicationError{kind}}), route);
    }
    // Known errors have a line of their own, while a storage failure falls back on the general
    // one. The save texts below follow the same pattern: the loan's rule and the wrong kind of
    // category are explained, a rule no longer found gets the general line.
    EXPECT_EQ(rc::posting_error_text(ApplicationError{Kind::RecurringTransactionReconciled}, DataLanguage::French),
              rc::posting_reconciled_text);
    EXPECT_EQ(rc::posting_error_text(ApplicationError{Kind::Repository}, DataLanguage::French),
              rc::posting_failed_text);
    EXPECT_EQ(rc::save_error_text(ApplicationError{Kind::RecurringRuleManagedByMortgage}, DataLanguage::French),
              rc::mortgage_rule_text);
    EXPECT_EQ(rc::save_error_text(
                  ApplicationError{domain::DomainError{domain::DomainError::Kind::RecurringCategoryKindMismatch}},
                  DataLanguage::French),
              rc::category_kind_text);
    EXPECT_EQ(rc::save_error_text(ApplicationError{Kind::RecurringRuleNotFound}, DataLanguage::French),
              rc::save_failed_text);
    // The argument is the position in the horizon list, not a number of days. A position outside
    // the list, such as 7, falls back on the shortest horizon of 30 days.
    EXPECT_EQ(rc::horizon_days(0), 30);
    EXPECT_EQ(rc::horizon_days(1), 60);
    EXPECT_EQ(rc::horizon_days(2), 90);
    EXPECT_EQ(rc::horizon_days(7), 30);
}

TEST(ForecastTotals, SumInflowsAndOutflowsInTheAccountCurrency) {
    const auto eur = [](std::int64_t minor) { return domain::Money{currency("EUR"), minor}; };
    // The second number is the balance after the entry, which the forecast carries along for its
    // rows. The totals take inflows and outflows from the amounts, so the two are given separately
    // here.
    const auto entry = [&](std::int64_t minor, std::int64_t after) {
        return domain::ForecastEntry{"x",
                                     eur(minor),
                                     today,
                                     std::nullopt,
                                     domain::ForecastEntrySource::Recurring,
                                     domain::EntityId::generate(),
                                     domain::EntityId::from_bytes({}),
                                     eur(after),
                                     std::nullopt};
    };
    // The figures agree with each other: 1 000,00 plus 200,00, plus nothing, less 50,00 is 1
    // 150,00. The zero entry sits in the middle to show that it adds to neither side.
    domain::CashFlowForecast forecast{
        eur(100000), {entry(20000, 120000), entry(0, 120000), entry(-5000, 115000)}, eur(115000), today, today};
    auto totals = rc::forecast_totals(forecast);
    ASSERT_TRUE(totals);
    // Outflows are stated as a positive amount, 50,00 and not -50,00, because the panel's caption
    // already says the direction.
    EXPECT_EQ(*totals, (rc::ForecastTotals{money(100000), money(20000), money(5000), money(115000)}));

    // The entry is built in euros and its amount then changed to dollars. Amounts of two
    // currencies have no sum, so no totals come back at all instead of totals that leave this
    // entry out.
    forecast.entries.push_back(entry(1, 1));
    forecast.entries.back().amount = domain::Money{currency("USD"), 1};
    EXPECT_FALSE(rc::forecast_totals(forecast));

    // Two amounts near the 64-bit limit: their sum is refused, not wrapped.
    forecast.entries = {entry(INT64_MAX, 0), entry(INT64_MAX, 0)};
    // The assignment above replaced all entries, the dollar one included, so overflow is the one
    // reason left for this refusal.
    EXPECT_FALSE(rc::forecast_totals(forecast));

    // Without an account there is no balance to state, hence the two dashes, while inflows and
    // outflows are a true zero in the currency given.
    EXPECT_EQ(rc::empty_forecast_totals("CHF"), (rc::ForecastTotals{"—", money(0, "CHF"), money(0, "CHF"), "—"}));
}

// The forecast's notice names the account's planned transactions to review, the first
// four with an ellipsis for the rest, in every language; without names, or for another
// failure, it is the fixed line the window translates.
TEST(ForecastNotice, NamesThePlannedTransactionsToReview) {
    // The parameter hides the namespace's day() helper inside this lambda, so the date is parsed
    // directly.
    const auto planned = [](const char* day, const char* label) {
        return application::PlannedToReview{domain::EntityId::generate(), *CalendarDate::parse_iso(day), label};
    };
    const domain::EntityId account = domain::EntityId::generate();
    // The second label contains markup characters on purpose. The notice must carry them as they
    // were typed, since the text is plain and a label belongs to the user.
    const ApplicationError two{application::UnresolvedPlannedTransaction{
        account, {planned("2026-12-28", "Krankenkasse Januar"), planned("2027-01-10", "<b>Loyer</b>")}}};
    // Six transactions are two more than the notice names: A to D are listed, and E and F are
    // covered by the ellipsis. The closing full stop stays after it, which gives "; …." at the
    // end.
    const ApplicationError six{application::UnresolvedPlannedTransaction{
        account,
        {planned("2027-01-01", "A"), planned("2027-01-02", "B"), planned("2027-01-03", "C"), planned("2027-01-04", "D"),
         planned("2027-01-05", "E"), planned("2027-01-06", "F")}}};
    struct Case {
        ApplicationError error;
        DataLanguage language;
        std::string text;
    };
    const std::vector<Case> cases{
        {two, DataLanguage::French,
         "Prévision ambiguë : vérifiez la provenance de ces opérations prévues dans Transactions : 28/12/2026 "
         "Krankenkasse Januar; 10/01/2027 <b>Loyer</b>."},
        {two, DataLanguage::English,
         "Ambiguous forecast: review the origin of these planned transactions in Transactions: 28/12/2026 "
         "Krankenkasse Januar; 10/01/2027 <b>Loyer</b>."},
        {two, DataLanguage::Spanish,
         "Previsión ambigua: revise el origen de estas operaciones previstas en Movimientos: 28/12/2026 "
         "Krankenkasse Januar; 10/01/2027 <b>Loyer</b>."},
        {two, DataLanguage::Portuguese,
         "Previsão ambígua: reveja a origem destas operações previstas em Operações: 28/12/2026 Krankenkasse "
         "Januar; 10/01/2027 <b>Loyer</b>."},
        {two, DataLanguage::German,
         "Mehrdeutige Prognose: Prüfen Sie unter Buchungen die Herkunft dieser geplanten Buchungen: 28/12/2026 "
         "Krankenkasse Januar; 10/01/2027 <b>Loyer</b>."},
        {six, DataLanguage::English,
         "Ambiguous forecast: review the origin of these planned transactions in Transactions: 01/01/2027 A; "
         "02/01/2027 B; 03/01/2027 C; 04/01/2027 D; …."},
        {ApplicationError{ApplicationError::Kind::AmbiguousForecast}, DataLanguage::English,
         std::string{rc::forecast_ambiguous_text}},
        {ApplicationError{ApplicationError::Kind::Repository}, DataLanguage::English,
         std::string{rc::forecast_failed_text}},
    };
    for (const Case& c : cases) {
        // The language is streamed as a number because several cases share the same error, and the
        // number tells which of them failed.
        EXPECT_EQ(rc::forecast_notice_text(c.error, c.language), c.text) << static_cast<int>(c.language);
    }
}

TEST(RuleRows, NextDatesLabelsAndNames) {
    const domain::EntityId home = domain::EntityId::generate();
    const domain::Account courant =
        *domain::Account::create(domain::EntityId::generate(), home, "Courant", domain::AccountType::Checking,
                                 currency("EUR"), {domain::EntityId::generate()});
    const domain::Account livret =
        *domain::Account::create(domain::EntityId::generate(), home, "Livret", domain::AccountType::Savings,
                                 currency("EUR"), {domain::EntityId::generate()});
    // The rules are built by the domain's own factory and dereferenced, so the arguments have to
    // form a valid rule. Each has the same label and account; start, end, activity, frequency and
    // amount are what decide the next date.
    const auto make = [&](std::string_view start, std::optional<CalendarDate> end, bool active,
                          domain::RecurringFrequency frequency, std::int64_t amount) {
        return *domain::RecurringRule::create(domain::EntityId::generate(), home, courant, "Loyer",
                                              domain::Money{currency("EUR"), amount}, std::nullopt, frequency,
                                              day(start), end, active);
    };
    const std::vector<domain::RecurringRule> rules{
        make("2026-01-31", std::nullopt, true, domain::RecurringFrequency::Monthly, -5000),
        make("2026-01-31", std::nullopt, false, domain::RecurringFrequency::Monthly, -5000),
        make("2026-01-01", day("2026-03-01"), true, domain::RecurringFrequency::Weekly, -5000),
        // Starts in three years: its first date, far beyond one period ahead.
        make("2029-06-01", std::nullopt, true, domain::RecurringFrequency::Yearly, -5000),
        *make("2026-03-12", std::nullopt, true, domain::RecurringFrequency::Weekly, 5000).check_transfer(livret),
    };
    // The names are prepared in French while the rows are asked for in English. "Uncategorized"
    // below therefore comes from the language given to the rows and not from the maps.
    const auto names = rc::name_maps(std::vector{courant, livret}, {}, DataLanguage::French);
    const auto rows = rc::rule_rows(rules, names, today, DataLanguage::English);
    ASSERT_EQ(rows.size(), 5U);
    // February has no 31st, yet the rule goes back to the 31st in March: dates are counted from
    // the start and not from the shortened date before. From 10 March the next one is thus 31
    // March and not 28 March.
    EXPECT_EQ(rows[0].next_date, format::format_date(day("2026-03-31")));
    EXPECT_EQ(rows[0].frequency, "Monthly");
    EXPECT_EQ(rows[0].category, "Uncategorized");
    EXPECT_EQ(rows[0].amount, money(-5000));
    // Two reasons give the same dash: the second rule is switched off, and the third ended on 1
    // March, before today. Neither has a date to come.
    EXPECT_EQ(rows[1].next_date, "—");
    EXPECT_EQ(rows[2].next_date, "—");
    EXPECT_EQ(rows[3].next_date, format::format_date(day("2029-06-01")));
    // A transfer shows both accounts joined by an arrow and its label behind a word for its kind.
    // The stored label stays "Loyer"; the start is added for display.
    EXPECT_EQ(rows[4].label, "Transfer · Loyer");
    EXPECT_EQ(rows[4].account, "Courant → Livret");
    EXPECT_EQ(rows[4].frequency, "Weekly");
}

// The labels the program writes are in the page's language: a transfer's start, the start
// of a mortgage payment's label (stored in French), a forecast transfer's direction. A
// label the user typed is shown as typed, even when it reads like one of them.
TEST(RuleRows, ComposedLabelsAreInThePagesLanguage) {
    const domain::EntityId home = domain::EntityId::generate();
    const domain::Account courant =
        *domain::Account::create(domain::EntityId::generate(), home, "Courant", domain::AccountType::Checking,
                                 currency("EUR"), {domain::EntityId::generate()});
    const auto rule = [&](std::string_view label) {
        return *domain::RecurringRule::create(
            domain::EntityId::generate(), home, courant, std::string{label}, domain::Money{currency("EUR"), -5000},
            std::nullopt, domain::RecurringFrequency::Monthly, day("2026-01-31"), std::nullopt, true);
    };
    // The first label has the stored French start followed by a separator and a name, and that
    // form is translated. The second has the same words without the separator and a name, so it
    // counts as typed by the user and is left alone.
    const std::vector<domain::RecurringRule> rules{rule("Crédit immobilier · Maison"), rule("Crédit immobilier")};
    const auto eur = [](std::int64_t minor) { return domain::Money{currency("EUR"), minor}; };
    const auto entry = [&](std::string label, std::optional<domain::ForecastEntry::Transfer> transfer) {
        return domain::ForecastEntry{.label = std::move(label),
                                     .amount = eur(-100),
                                     .date = today,
                                     .category_id = std::nullopt,
                                     .source = domain::ForecastEntrySource::Recurring,
                                     .reference_id = domain::EntityId::generate(),
                                     .balance_after = eur(0),
                                     .transfer = std::move(transfer)};
    };
    // The second and the fourth entry have the same label and differ only in the transfer. Where
    // it is present, the direction is written anew from the account's name and `arriving`; where
    // it is absent, the label is the user's and stays French in every language.
    const std::vector<domain::ForecastEntry> entries{
        entry("Virement depuis Livret", domain::ForecastEntry::Transfer{.account_name = "Livret", .arriving = true}),
        entry("Virement vers Livret", domain::ForecastEntry::Transfer{.account_name = "Livret", .arriving = false}),
        entry("Crédit immobilier · Maison", std::nullopt),
        entry("Virement vers Livret", std::nullopt),
    };
    struct Case {
        DataLanguage language;
        std::vector<std::string> rule_labels;
        std::vector<std::string> forecast_labels;
    };
    const std::vector<Case> cases{
        {DataLanguage::English,
         {"Mortgage · Maison", "Crédit immobilier"},
         {"Transfer from Livret", "Transfer to Livret", "Mortgage · Maison", "Virement vers Livret"}},
        {DataLanguage::German,
         {"Immobilienkredit · Maison", "Crédit immobilier"},
         {"Überweisung von Livret", "Überweisung an Livret", "Immobilienkredit · Maison", "Virement vers Livret"}},
        {DataLanguage::Spanish,
         {"Hipoteca · Maison", "Crédit immobilier"},
         {"Transferencia desde Livret", "Transferencia a Livret", "Hipoteca · Maison", "Virement vers Livret"}},
        {DataLanguage::Portuguese,
         {"Crédito à habitação · Maison", "Crédit immobilier"},
         {"Transferência de Livret", "Transferência para Livret", "Crédito à habitação · Maison",
          "Virement vers Livret"}},
        {DataLanguage::French,
         {"Crédit immobilier · Maison", "Crédit immobilier"},
         {"Virement depuis Livret", "Virement vers Livret", "Crédit immobilier · Maison", "Virement vers Livret"}},
    };
    // One set of names serves all the languages below. Account names are not translated, so the
    // language given to the rows alone has to change the labels.
    const auto names = rc::name_maps(std::vector{courant}, {}, DataLanguage::French);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        std::vector<std::string> rule_labels;
        for (const auto& row : rc::rule_rows(rules, names, today, c.language)) rule_labels.push_back(row.label);
        EXPECT_EQ(rule_labels, c.rule_labels);
        std::vector<std::string> forecast_labels;
        for (const auto& row : rc::forecast_rows(entries, c.language)) forecast_labels.push_back(row.label);
        EXPECT_EQ(forecast_labels, c.forecast_labels);
    }
}

// ---- Loads ---------------------------------------------------------------------------------

TEST_F(RecurringControllerTest, TheLoadListsRulesPaymentsAndTheEditorsAccounts) {
    // The first rule takes the default of -50,00 a month. Up to today it has three dates behind
    // it, which gives the list its due rows at the top.
    rule("Loyer", "2026-01-05");
    rule("Assurance", "2026-02-20", -2000);
    load();
    EXPECT_FALSE(window().get_recurring_busy());
    EXPECT_EQ(status(), "");
    EXPECT_EQ(rule_labels(), (std::vector<std::string>{"Loyer", "Assurance"}));
    // The next date is 5 April although 5 March is still unposted: the rules table looks forward
    // from today, while what is overdue is shown among the payments.
    EXPECT_EQ(rule_row(0).next_date.toStdString(), format::format_date(day("2026-04-05")));
    const RecordListModel* payments = window().get_recurring_upcoming();
    ASSERT_NE(payments, nullptr);
    // Due ones back to December (90 days) and coming ones up to early June.
    ASSERT_GT(payments->count(), 4);
    // The list reaches back to 10 December, but the rule starts on 5 January, so that is its first
    // row. It is due because it lies before today, and the last row, weeks ahead, is not.
    const auto first = payments->row<RecurringPaymentData>(0);
    EXPECT_EQ(first.date_iso.toStdString(), "2026-01-05");
    EXPECT_TRUE(first.due);
    EXPECT_FALSE(payments->row<RecurringPaymentData>(payments->count() - 1).due);
    // The texts carry the currency because the account list serves the editor and the forecast,
    // where two accounts may differ in nothing else that is visible.
    ASSERT_EQ(window().get_recurring_labels()->count(), 2);
    EXPECT_EQ(window().get_recurring_labels()->row<QString>(0).toStdString(), "Courant (EUR)");
    // The forecast of the first account ran with the page shown.
    EXPECT_FALSE(window().get_forecast_busy());
    // Zero and not a dash: the load alone was enough to start the forecast and fill in its current
    // balance. Nothing is posted, so the unpaid rent does not change that figure.
    EXPECT_EQ(page().forecast_current().toStdString(), money(0));
}

// A planned transaction linked to an occurrence and then posted has paid it: the list
// shows that occurrence as paid, on the transaction's day, without a post action; the
// posting dialog refuses it and the forecast expects nothing more of it.
TEST_F(RecurringControllerTest, AnOccurrencePaidByALinkedTransactionIsListedAsPaid) {
    const auto rent = rule("Loyer", "2026-01-05", -80000);
    planned_transaction_linked_to(rent);
    run_sql("UPDATE transactions SET status = 'posted'");
    load();

    struct Expected {
        const char* occurrence;
        std::string date;
        const char* status;
        bool due;
        bool paid;
    };
    // The second row has two dates on purpose. Its ISO date stays that of the occurrence, which
    // identifies it for posting, while the visible date is the day the transaction was made, two
    // days earlier.
    const std::vector<Expected> expected = {
        {"2026-01-05", format::format_date(day("2026-01-05")), "Prévision", true, false},
        {"2026-02-05", format::format_date(day("2026-02-03")), "Payée", false, true},
        {"2026-03-05", format::format_date(day("2026-03-05")), "Prévision", true, false},
        {"2026-04-05", format::format_date(day("2026-04-05")), "Prévision", false, false},
    };
    const RecordListModel* payments = window().get_recurring_upcoming();
    ASSERT_NE(payments, nullptr);
    // This must stop the test: the loop below reads a fixed number of rows and would run past the
    // end of a shorter list.
    ASSERT_GE(payments->count(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].occurrence);
        const auto row = payments->row<RecurringPaymentData>(static_cast<int>(i));
        EXPECT_EQ(row.date_iso.toStdString(), expected[i].occurrence);
        EXPECT_EQ(row.date.toStdString(), expected[i].date);
        EXPECT_EQ(row.status.toStdString(), expected[i].status);
        EXPECT_EQ(row.due, expected[i].due);
        EXPECT_EQ(row.paid, expected[i].paid);
    }
    // In another language the paid badge follows.
    window().set_language_index(1);
    // No runner is needed after the change of language: the rows are said again at once from what
    // the window already has.
    EXPECT_EQ(window().get_recurring_upcoming()->row<RecurringPaymentData>(1).status.toStdString(), "Paid");
    window().set_language_index(0);

    // Offered anyway (an old list), the posting is refused and writes nothing.
    window().open_post_occurrence(q(rent), "2026-02-05");
    runner().run_until_idle();
    // The dialog never opens, because the preview itself is refused. The reason goes to the text
    // beside the payment and leaves the page's line empty.
    EXPECT_FALSE(page().post_dialog_open());
    EXPECT_EQ(window().get_post_refusal_text().toStdString(), "Cette échéance est déjà comptabilisée.");
    EXPECT_EQ(status(), "");
    // Zero even though the occurrence counts as paid: the linked transaction pays it, and no
    // posting row exists for that. The added empty text makes SQLite return the count as text.
    EXPECT_EQ(stored("SELECT count(*) || '' AS v FROM recurring_postings"), "0");

    // The first argument is the account's position and the second the horizon's: Courant over 30
    // days, to 9 April. The window therefore holds the two unpaid dates and 5 April, with 5
    // February left out because its money is already in the balance.
    window().refresh_forecast(0, 0);
    runner().run_until_idle();
    std::vector<std::string> forecast_dates;
    const RecordListModel* entries = window().get_forecast_entries();
    for (int i = 0; entries != nullptr && i < entries->count(); ++i) {
        forecast_dates.push_back(entries->row<ForecastEntryData>(i).date.toStdString());
    }
    EXPECT_EQ(forecast_dates,
              (std::vector<std::string>{format::format_date(day("2026-01-05")), format::format_date(day("2026-03-05")),
                                        format::format_date(day("2026-04-05"))}));
    EXPECT_EQ(page().forecast_current().toStdString(), money(-80000));
}

// A planned transaction linked to an occurrence stands for it until it is posted: the
// list shows the occurrence with that transaction, on its day, and offers no posting of
// it, which would pay it twice.
TEST_F(RecurringControllerTest, AnOccurrenceALinkedPlannedTransactionStandsForIsNotOfferedForPosting) {
    const auto rent = rule("Loyer", "2026-01-05", -80000);
    planned_transaction_linked_to(rent);
    load();

    // A row with neither mark can be neither posted nor counted as settled. The expected line for
    // February ends after its status, which is how this comparison proves that both flags are off.
    const auto listed = payment_lines(3, [](const RecurringPaymentData& row) {
        return row.date_iso.toStdString() + " " + row.date.toStdString() + " " + row.status.toStdString() +
               (row.due ? " due" : "") + (row.paid ? " paid" : "");
    });
    EXPECT_EQ(listed,
              (std::vector<std::string>{"2026-01-05 " + format::format_date(day("2026-01-05")) + " Prévision due",
                                        "2026-02-05 " + format::format_date(day("2026-02-03")) + " Planifiée",
                                        "2026-03-05 " + format::format_date(day("2026-03-05")) + " Prévision due"}));
    window().set_language_index(1);
    EXPECT_EQ(window().get_recurring_upcoming()->row<RecurringPaymentData>(1).status.toStdString(), "Planned");
    window().set_language_index(0);

    // Offered anyway (an old list), the posting is refused and writes nothing.
    window().open_post_occurrence(q(rent), "2026-02-05");
    runner().run_until_idle();
    EXPECT_FALSE(page().post_dialog_open());
    // The wording differs from the one for a paid occurrence. While the transaction is only
    // planned nothing is in the books yet, so the service reports the occurrence as one that
    // cannot be posted and not as already posted.
    EXPECT_EQ(window().get_post_refusal_text().toStdString(),
              "Cette échéance n'est pas encore échue ou n'existe plus.");
    EXPECT_EQ(status(), "");
    EXPECT_EQ(stored("SELECT count(*) || '' AS v FROM recurring_postings"), "0");
}

// A linked transaction corrected in amount pays that amount: its row shows it, as the
// forecast counts it, whether it is still planned or posted; the rule's other occurrences
// keep the rule's amount.
TEST_F(RecurringControllerTest, ALinkedTransactionsRowShowsTheAmountItPays) {
    const auto rent = rule("Loyer", "2026-01-05", -80000);
    planned_transaction_linked_to(rent, -82500);
    // The same transaction goes through both states, with a load for each. The rule's amount stays
    // -800,00 throughout, so the -825,00 can come only from the transaction.
    for (const char* state : {"planned", "posted"}) {
        SCOPED_TRACE(state);
        run_sql(std::string{"UPDATE transactions SET status = '"} + state + "' WHERE label = 'Loyer février'");
        load();
        const auto listed = payment_lines(3, [](const RecurringPaymentData& row) {
            return row.date.toStdString() + " " + row.amount.toStdString() + " " + row.status.toStdString();
        });
        const std::string linked_status = std::string_view{state} == "planned" ? "Planifiée" : "Payée";
        // The neighbours on both sides are part of the comparison: the corrected amount must not
        // spread to 5 January or 5 March.
        EXPECT_EQ(listed, (std::vector<std::string>{
                              format::format_date(day("2026-01-05")) + " " + money(-80000) + " Prévision",
                              format::format_date(day("2026-02-03")) + " " + money(-82500) + " " + linked_status,
                              format::format_date(day("2026-03-05")) + " " + money(-80000) + " Prévision"}));
    }
    // The forecast counts the planned transaction's amount on its day.
    run_sql("UPDATE transactions SET status = 'planned' WHERE label = 'Loyer février'");
    window().refresh_forecast(0, 0);
    runner().run_until_idle();
    std::vector<std::string> forecast;
    const RecordListModel* entries = window().get_forecast_entries();
    for (int i = 0; entries != nullptr && i < entries->count(); ++i) {
        const auto entry = entries->row<ForecastEntryData>(i);
        // The filter is the transaction's day, 3 February, and not the occurrence's day, the 5th.
        if (entry.date.toStdString() == format::format_date(day("2026-02-03")))
            forecast.push_back(entry.amount.toStdString());
    }
    // Exactly one entry is expected on that day. A second one would mean that the money was
    // counted twice.
    EXPECT_EQ(forecast, std::vector<std::string>{money(-82500)});
}

// A linked transaction's row stands where the day it shows falls, however far from its
// occurrence that day is, posted or still planned.
TEST_F(RecurringControllerTest, ALinkedTransactionsRowStandsInTheOrderOfTheDayItShows) {
    struct Case {
        const char* day;
        const char* state;
        std::vector<std::string> listed;
    };
    const auto shown = [](const char* iso) { return format::format_date(day(iso)); };
    // The February occurrence is missing from its usual place in all three cases. Paid on 30
    // December, it comes before the rule's first date; moved to 20 April, it stands after 5 April
    // and before May.
    const std::vector<Case> cases{
        {"2025-12-30",
         "posted",
         {shown("2025-12-30") + " Payée", shown("2026-01-05") + " Prévision", shown("2026-03-05") + " Prévision",
          shown("2026-04-05") + " Prévision"}},
        {"2026-04-20",
         "posted",
         {shown("2026-01-05") + " Prévision", shown("2026-03-05") + " Prévision", shown("2026-04-05") + " Prévision",
          shown("2026-04-20") + " Payée"}},
        {"2026-04-20",
         "planned",
         {shown("2026-01-05") + " Prévision", shown("2026-03-05") + " Prévision", shown("2026-04-05") + " Prévision",
          shown("2026-04-20") + " Planifiée"}},
    };
    // Each case on a rule of its own, its transaction linked to the rule's February occurrence.
    char n = '1';
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string{c.day} + " " + c.state);
        const auto rent = rule(std::string{"Loyer "} + n, "2026-01-05", -80000);
        // The character is used once for the rule's label above and is then advanced here, so the
        // next case gets new ids. The call also unlinks the transactions of earlier cases.
        planned_transaction_linked_to(rent, -80000, c.day, n++);
        // The condition reaches just the transaction of this case, because those before it are
        // already posted. The case that stays planned is the last one, and for it this update
        // changes nothing.
        run_sql(std::string{"UPDATE transactions SET status = '"} + c.state + "' WHERE status = 'planned'");
        load();
        std::vector<std::string> listed;
        const RecordListModel* payments = window().get_recurring_upcoming();
        for (int i = 0; payments != nullptr && i < payments->count(); ++i) {
            const auto row = payments->row<RecurringPaymentData>(i);
            // The rules of earlier cases are still in the list, so rows are picked by rule id.
            // Their order among themselves stays as the list has it, which is what is being
            // tested.
            if (row.rule_id == q(rent.to_string()))
                listed.push_back(row.date.toStdString() + " " + row.status.toStdString());
        }
        // Taking the smaller of the two sizes cuts the list at four rows and never lengthens it. A
        // plain resize to 4 would pad a short list with empty lines.
        listed.resize(std::min<std::size_t>(listed.size(), 4));
        EXPECT_EQ(listed, c.listed);
    }
}

// The forecast's account choice stands for an account: a reload that sorts another one
// before it keeps the forecast on it; an account gone leaves the position, within the list.
TEST_F(RecurringControllerTest, TheForecastKeepsItsAccountWhenTheListChanges) {
    load();
    ASSERT_EQ(window().get_recurring_labels()->count(), 2);
    page().set_forecast_account_index(1);  // Livret
    struct Step {
        const char* name;
        std::function<void()> change;
        int index;
        std::string label;
    };
    // The steps build on each other. "Avoirs" moves Livret from 1 to 2 and "Zébu" leaves it there;
    // once Livret is deleted, position 2 is still within the list and now means Zébu. A changed
    // order of the steps needs new numbers.
    const std::vector<Step> steps = {
        {"an account sorting first", [&] { account("Avoirs"); }, 2, "Livret (EUR)"},
        {"another one after it", [&] { account("Zébu"); }, 2, "Livret (EUR)"},
        {"the chosen one gone",
         [&] { ASSERT_TRUE(application::account_service::delete_account(database(), savings_)); }, 2, "Zébu (EUR)"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        // The change is made in the database, behind the window's back, so the page learns of it
        // with this load.
        load();
        EXPECT_EQ(page().forecast_account_index(), step.index);
        EXPECT_EQ(window().get_recurring_labels()->row<QString>(step.index).toStdString(), step.label);
    }
}

// The order of arrival is forced through the manual runner. A controller that simply took the last
// answer to arrive would let an older list replace a newer one.
TEST_F(RecurringControllerTest, OnlyTheNewestLoadIsShownWhicheverArrivesFirst) {
    for (const bool newest_first : {true, false}) {
        SCOPED_TRACE(newest_first);
        rule(newest_first ? "A" : "B", "2026-01-05");
        window().load_recurring_rules();
        rule(newest_first ? "A2" : "B2", "2026-01-06");
        window().load_recurring_rules();
        if (newest_first) {
            // Position 1 is the second job in the queue, the newer load. Running it and delivering
            // its answer first leaves the older one to arrive afterwards, when it must change
            // nothing.
            runner().jobs().run(1);
            runner().ui().run_all();
        }
        runner().run_until_idle();
        const auto labels = rule_labels();
        // The second pass adds to the rules the first one left, hence four and not two.
        EXPECT_EQ(labels.size(), newest_first ? 2U : 4U);
        // The older answer, though dropped, must not leave the page busy or hold up the next load.
        EXPECT_FALSE(window().get_recurring_busy());
    }
}

// Until the forecast answers for the account and horizon chosen, its rows stand for nothing:
// no zero before the first answer, none of another account's meanwhile. Its last figures stay
// while the new ones come, under the one loading word the panel says while busy, never a dash
// that reads as no value; the same choice computed again keeps its rows too.
TEST_F(RecurringControllerTest, UntilTheForecastAnswersItsRowsStandForNothingAndItsFiguresStay) {
    rule("Loyer", "2026-01-05");
    rule("Salaire", "2026-01-25", 300000);
    // The four texts are read together so that "nothing changed" and "all dashes" are each one
    // comparison.
    const auto figures = [&] {
        return std::vector<std::string>{
            page().forecast_current().toStdString(), page().forecast_inflows().toStdString(),
            page().forecast_outflows().toStdString(), page().forecast_projected().toStdString()};
    };
    const auto rows = [&] {
        const RecordListModel* entries = window().get_forecast_entries();
        return entries == nullptr ? 0 : entries->count();
    };
    const std::vector<std::string> none(4, "—");
    EXPECT_EQ(figures(), none) << "a page never loaded";
    window().load_recurring_rules();
    runner().jobs().run_next();  // the lists
    // One job and its delivery are run by hand, not the whole queue: the lists have arrived and
    // have started the forecast, whose job still waits. Draining the runner here would skip the
    // state under test.
    runner().ui().run_all();
    ASSERT_TRUE(window().get_forecast_busy());
    EXPECT_EQ(figures(), none);
    EXPECT_EQ(rows(), 0);
    runner().run_until_idle();
    // These two must hold before the cases start, since they compare with figures and rows from a
    // finished forecast.
    ASSERT_NE(figures(), none);
    ASSERT_GT(rows(), 0);

    struct Case {
        const char* name;
        int account;
        int horizon;
        bool kept;
    };
    // Each case is compared with the choice before it, starting from the load's account 0 and
    // horizon 0. The last one goes back to that first choice and its rows are emptied all the
    // same: earlier results are not kept for reuse.
    for (const Case& c : {Case{"the same account and horizon", 0, 0, true}, Case{"another horizon", 0, 1, false},
                          Case{"another account", 1, 1, false}, Case{"back to the first", 0, 0, false}}) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> before = figures();
        const int rows_before = rows();
        window().refresh_forecast(c.account, c.horizon);
        ASSERT_TRUE(window().get_forecast_busy());
        // The old figures stay readable during the wait, while rows that belong to another choice
        // are gone before the runner has done anything.
        EXPECT_EQ(figures(), before);
        EXPECT_EQ(rows(), c.kept ? rows_before : 0);
        runner().run_until_idle();
        EXPECT_FALSE(window().get_forecast_busy());
        EXPECT_NE(figures(), none);
    }
}

// The forecast is left out while the page is hidden, and the dash is the sign that it never ran:
// for this account a computed one would read zero.
TEST_F(RecurringControllerTest, AHiddenPageComputesNoForecast) {
    window().set_current_page(MainWindow::Page::dashboard);
    load();
    EXPECT_EQ(page().forecast_current().toStdString(), "—");
    window().set_current_page(MainWindow::Page::scheduled_payments);
    // The second load is part of the step: it runs with the page shown and brings the forecast
    // that the first one left out.
    load();
    EXPECT_EQ(page().forecast_current().toStdString(), money(0));
}

// ---- Editor and writes --------------------------------------------------------------------

TEST_F(RecurringControllerTest, SavingANewRuleStoresItClosesTheEditorAndReloads) {
    load();
    // A new rule opens with today as its start and the monthly frequency, index 1. The load before
    // it filled the account and category lists that the editor's positions point into.
    window().new_recurring_rule();
    EXPECT_TRUE(window().get_rule_editor_mode());
    EXPECT_EQ(window().get_rule_editor_start_date().toStdString(), format::format_date(today));
    EXPECT_EQ(window().get_rule_editor_frequency_index(), 1);
    save("Loyer", "800,00", "15/03/2026", 0, 1);
    // The page is busy from the press until the answer arrives. This flag is what a second press
    // meets, so it has to be set before the call returns.
    EXPECT_TRUE(window().get_recurring_busy());
    // A second press while the first save runs starts nothing.
    save("Loyer", "800,00", "15/03/2026", 0, 1);
    // Both presses have happened by now. If the second had queued a save, the count below would be
    // 2; the query joins the count, the amount and the category into one text to compare.
    runner().run_until_idle();
    EXPECT_FALSE(window().get_rule_editor_mode());
    // clang-format off
    EXPECT_EQ(stored("SELECT count(*) || '|' || min(amount_minor) || '|' || "
                     "(min(category_id) = '" + bills_.to_string() + "') AS v "
                     "FROM recurring_rules"),
              "1|-80000|1");
    // clang-format on
    EXPECT_EQ(rule_labels(), (std::vector<std::string>{"Loyer"}));
}

// Each opening of the editor counts separately. If an answer simply closed whatever editor it
// found, the rule opened in the meantime would vanish under the user.
TEST_F(RecurringControllerTest, ASaveResultClosesOnlyTheOpeningItBelongsTo) {
    const auto rent = rule("Loyer", "2026-01-05");
    load();
    window().new_recurring_rule();
    save("Eau", "30,00", "15/03/2026");
    // The user opens another rule before the save's answer arrives.
    window().edit_recurring_rule(q(rent));
    runner().run_until_idle();
    // The editor still shows the rent, yet the list has two rules: the save was carried out and
    // shown, and merely its closing of the editor was held back.
    EXPECT_TRUE(window().get_rule_editor_mode());
    EXPECT_EQ(window().get_rule_editor_id().toStdString(), rent.to_string());
    EXPECT_EQ(rule_labels().size(), 2U);
}

// Saves in this test reuse the stored start of 5 January. It lies before today and is accepted
// because it does not change.
TEST_F(RecurringControllerTest, EditingFillsTheEditorAndARefusalShowsItsLine) {
    const auto rent = rule("Loyer", "2026-01-05", -148025);
    load();
    window().edit_recurring_rule(q(rent));
    EXPECT_EQ(window().get_rule_editor_label().toStdString(), "Loyer");
    // Grouped as every amount of the page; the direction says the sign.
    EXPECT_EQ(window().get_rule_editor_amount_text().toStdString(), "1 480,25");
    EXPECT_EQ(window().get_rule_editor_start_date().toStdString(), format::format_date(day("2026-01-05")));
    EXPECT_TRUE(window().get_rule_editor_flag());
    // The zero is refused before any work is queued, so the line is there without the runner and
    // the page is not busy. The editor stays open for the next attempt.
    save("Loyer", "0", "05/01/2026");
    EXPECT_EQ(status(), zero_amount_text);
    EXPECT_FALSE(window().get_recurring_busy());
    save("Loyer", "850,00", "05/01/2026");
    runner().run_until_idle();
    EXPECT_FALSE(window().get_rule_editor_mode());
    // The direction given is 0, so 850,00 comes back as -850,00: the sign left out of the editor's
    // text is put back on saving.
    EXPECT_EQ(rule_row(0).amount.toStdString(), money(-85000));
}

// A refusal the service gives names the field at fault, in French and as the window
// shows it in German; a rule with an end on its start is saved.
TEST_F(RecurringControllerTest, ARefusedSaveNamesTheFieldAtFault) {
    struct Case {
        const char* name;
        const char* start;
        const char* end;
        std::string_view french;  // empty: saved
        std::string_view german;
    };
    const Case cases[] = {
        {"an end before the start", "15/03/2026", "14/03/2026", "La date de fin ne peut pas précéder la date de début.",
         "Das Enddatum darf nicht vor dem Startdatum liegen."},
        {"an end a year before", "15/03/2026", "15/03/2025", "La date de fin ne peut pas précéder la date de début.",
         "Das Enddatum darf nicht vor dem Startdatum liegen."},
        {"an end on the start", "15/03/2026", "15/03/2026", "", ""},
    };
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window().new_recurring_rule();
        save("Eau", "30,00", c.start, 0, 0, c.end);
        runner().run_until_idle();
        EXPECT_EQ(status(), c.french);
        // Translating the empty line of a successful save must give an empty line too, so the last
        // case passes through the same comparison as the refusals.
        EXPECT_EQ(translate_backend_message(status(), UiLanguageSlot::German), c.german);
        // A refusal leaves the editor open and a save closes it. The empty French text therefore
        // serves as the sign of success for both expectations.
        EXPECT_EQ(window().get_rule_editor_mode(), !c.french.empty());
    }
    // Three attempts leave one rule: the two refused ones stored nothing.
    EXPECT_EQ(rule_labels(), (std::vector<std::string>{"Eau"}));
}

TEST_F(RecurringControllerTest, ClosingTheEditorTakesItsRefusalAway) {
    const auto rent = rule("Loyer", "2026-01-05", -80000);
    load();
    // Both ways of opening are tried because closing has to clear the line whether or not the
    // editor held the id of a stored rule.
    for (const bool stored_rule : {false, true}) {
        SCOPED_TRACE(stored_rule);
        if (stored_rule) {
            window().edit_recurring_rule(q(rent));
        } else {
            window().new_recurring_rule();
        }
        save("Loyer", "0", "05/01/2026");
        // This must hold first. Without a refusal on the line, an empty line after closing would
        // prove nothing.
        ASSERT_EQ(status(), zero_amount_text);
        // "Annuler" or the close button: the page's line above the tables stays empty.
        window().set_rule_editor_mode(false);
        EXPECT_EQ(status(), "");
    }
}

// The editor's refusal stays while it is open, through a change of language (said again in
// the new one) and a reload of the page; it goes with the editor.
TEST_F(RecurringControllerTest, ARefusalStaysThroughAReloadAndAChangeOfLanguageInTheNewOne) {
    load();
    struct Case {
        const char* name;
        const char* amount;
        const char* start;
        std::string french;
        std::string english;
    };
    const std::vector<Case> cases{
        {"a start that does not exist", "30,00", "31/02/2026", std::string{no_such_start_text},
         "Start date: this day does not exist in the calendar; enter, for example, 31/12/2026."},
        {"no amount", "0", "01/03/2026", std::string{zero_amount_text},
         "Enter an amount other than zero, for example 1\u00A0234,56."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window().new_recurring_rule();
        // The fields are written besides being passed to the save, because a refusal that is still
        // shown is judged against what the fields hold. Fields left at their defaults would not
        // contain the fault that the line names.
        window().set_rule_editor_label(QStringLiteral("Eau"));
        window().set_rule_editor_amount_text(q(c.amount));
        window().set_rule_editor_start_date(q(c.start));
        save("Eau", c.amount, c.start);
        ASSERT_EQ(status(), c.french);
        // The line changes with the language at once, without a job. The refusal must therefore be
        // kept as something that can be said again and not just as its French words.
        window().set_language_index(1);
        EXPECT_EQ(status(), c.english);
        load();
        EXPECT_TRUE(window().get_rule_editor_mode());
        EXPECT_EQ(status(), c.english);
        window().set_language_index(0);
        // A second reload, now in French, shows that the way back works as well and that the lists
        // arriving do not wipe the line.
        load();
        EXPECT_EQ(status(), c.french);
        window().set_rule_editor_mode(false);
        // The reload after closing checks that the refusal was dropped and not merely hidden: a
        // kept one would come back here.
        load();
        EXPECT_EQ(status(), "");
    }
}

// A refusal of the editor's check goes as soon as the value it names is mended, not at the
// next press; an edit that leaves the fault, or changes another field, leaves it.
TEST_F(RecurringControllerTest, ARefusalGoesWhenItsCauseIsMended) {
    load();
    struct Case {
        const char* name;
        std::function<void(MainWindow&)> edit;
        bool still_shown;
    };
    // The fault is 31 February in each case, and each edit starts from it anew. 1 March mends it,
    // while 32 March is wrong in another way and keeps the line. The amount of zero is a new fault
    // of another field, which neither replaces nor removes the date's.
    const std::vector<Case> cases{
        {"the date retyped valid", [](MainWindow& w) { w.set_rule_editor_start_date(QStringLiteral("01/03/2026")); },
         false},
        {"the date retyped still wrong",
         [](MainWindow& w) { w.set_rule_editor_start_date(QStringLiteral("32/03/2026")); }, true},
        {"another field edited", [](MainWindow& w) { w.set_rule_editor_label(QStringLiteral("Eau froide")); }, true},
        // Judged on its own field: a fault of an earlier field, met first by the next press,
        // leaves it.
        {"another fault now met first", [](MainWindow& w) { w.set_rule_editor_amount_text(QStringLiteral("0")); },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reopening gives each case an editor without a refusal. The fields are filled with
        // exactly what is saved, so the edit that follows is the only difference.
        window().new_recurring_rule();
        window().set_rule_editor_label(QStringLiteral("Eau"));
        window().set_rule_editor_amount_text(QStringLiteral("30,00"));
        window().set_rule_editor_start_date(QStringLiteral("31/02/2026"));
        save("Eau", "30,00", "31/02/2026");
        ASSERT_EQ(status(), no_such_start_text);
        c.edit(window());
        // The line is read right after the edit, with no press and no runner in between.
        EXPECT_EQ(status(), c.still_shown ? no_such_start_text : "");
        window().set_rule_editor_mode(false);
    }
    EXPECT_EQ(stored("SELECT count(*) || '' AS v FROM recurring_rules"), "0") << "no edit saves";
}

// The editor holds a refusal per field: a press refused at an earlier field of the check keeps
// the refusal an earlier press made of a later one, each going only by its own mending or with
// the editor, and a reload of the lists says each again under its field; nothing is stored.
TEST_F(RecurringControllerTest, ARefusalOfALaterFieldStandsBesideTheEarlierOnesUntilMended) {
    load();
    using Field = rc::RefusedRuleField;
    // These functions let the shared checks for kept refusals work this editor without knowing it.
    // Unlike save(), `press` sends what the fields hold at that moment, which is what makes
    // writing a field enough to create or mend a fault.
    const testing::KeptRefusalForm form{
        .open =
            [this] {
                window().new_recurring_rule();
                window().set_rule_editor_label(QStringLiteral("Eau"));
                window().set_rule_editor_amount_text(QStringLiteral("30,00"));
                window().set_rule_editor_start_date(QStringLiteral("01/03/2026"));
                window().set_rule_editor_end_date(QString());
            },
        .press =
            [this] {
                window().save_recurring_rule(
                    window().get_rule_editor_label(), window().get_recurring_editor_choice(),
                    window().get_rule_editor_direction(), window().get_rule_editor_amount_text(),
                    window().get_rule_editor_category_index(), window().get_rule_editor_frequency_index(),
                    window().get_rule_editor_start_date(), window().get_rule_editor_end_date());
                runner().run_until_idle();
            },
        .close = [this] { window().set_rule_editor_mode(false); },
        .refused_field = [this] { return window().get_rule_editor_refused_field(); },
        .line = [this] { return status(); },
        .kept = [this] { return window().get_recurring_kept_refusals(); },
        .set_language = [this](int language) { window().set_language_index(language); }};
    // The setters are passed as pointers to members, so one line in the table below can name a
    // field together with its bad and its good text.
    const auto set = [this](void (MainWindow::*write)(const QString&), const char* text) {
        return testing::writes(window(), write, text);
    };
    // The last argument names a field whose value is needed to judge this one. It is none by
    // default; the end date alone depends on another field, the start.
    const auto wrong = [&](Field field, void (MainWindow::*write)(const QString&), const char* bad, const char* good,
                           Field read_with = Field::none) {
        return testing::WrongField{static_cast<int>(field), set(write, bad), set(write, good),
                                   static_cast<int>(read_with)};
    };
    // In the check's order; an end that does not precede the start is judged beside a start
    // that reads.
    const std::vector<testing::WrongField> fields{
        wrong(Field::label, &MainWindow::set_rule_editor_label, "", "Eau"),
        wrong(Field::amount, &MainWindow::set_rule_editor_amount_text, "12abc", "30,00"),
        wrong(Field::start, &MainWindow::set_rule_editor_start_date, "31/02/2026", "01/03/2026"),
        wrong(Field::end, &MainWindow::set_rule_editor_end_date, "32/13/2026", "31/12/2026", Field::start),
    };
    // The two loops form each pair of an earlier and a later field once: four fields give six
    // pairs. Each is tried with both orders of mending where that is possible.
    for (std::size_t e = 0; e < fields.size(); ++e) {
        for (std::size_t l = e + 1; l < fields.size(); ++l) {
            for (const bool earlier_mended_first : {true, false}) {
                // Mending the later field first makes sense only if it can be judged while the
                // earlier one is still wrong. An end read beside a start that is not a date cannot
                // be, so that order is skipped for such a pair.
                if (!earlier_mended_first && !testing::mended_alone(fields[e], fields[l])) continue;
                SCOPED_TRACE(::testing::Message() << fields[l].field << " then " << fields[e].field
                                                  << (earlier_mended_first ? ", the earlier mended first" : ""));
                testing::expect_both_stand_until_mended(form, fields[e], fields[l], earlier_mended_first);
            }
        }
    }
    // A reload of the lists says both again, each under its field.
    form.open();
    fields[3].make_wrong();
    // The end is refused first and on its own. Only then is the label emptied, so the second press
    // stops at the label and never reaches the end, whose refusal has to survive from the first
    // press.
    form.press();
    fields[0].make_wrong();
    form.press();
    // The texts are taken before the reload and compared after it, so the test does not repeat any
    // wording and fails if either line is lost or moves to another field.
    const std::string label_refusal = testing::refusal_under(form, fields[0].field);
    const std::string end_refusal = testing::refusal_under(form, fields[3].field);
    load();
    // With two refusals standing, the field reported is the earlier one in the check's order, the
    // label.
    EXPECT_EQ(form.refused_field(), fields[0].field);
    EXPECT_EQ(testing::refusal_under(form, fields[0].field), label_refusal);
    EXPECT_EQ(testing::refusal_under(form, fields[3].field), end_refusal);
    form.close();
    EXPECT_EQ(stored("SELECT count(*) || '' AS v FROM recurring_rules"), "0");
}

// A label longer than a transaction's may be is refused before the service is asked, under
// the label, in the window's language; it goes once the label is short enough.
TEST_F(RecurringControllerTest, ALabelTooLongIsRefusedUnderTheLabel) {
    load();
    window().new_recurring_rule();
    const std::string long_label(201, 'l');
    window().set_rule_editor_label(q(long_label));
    window().set_rule_editor_amount_text(QStringLiteral("30,00"));
    window().set_rule_editor_start_date(QStringLiteral("01/03/2026"));
    save(long_label, "30,00", "01/03/2026");
    // The empty queue proves that the refusal came from the editor's check. The service would have
    // needed a job, and the line would not be there yet.
    EXPECT_TRUE(runner().jobs().empty());
    EXPECT_EQ(status(), "Saisissez un libellé de 1 à 200 caractères.");
    EXPECT_EQ(window().get_rule_editor_refused_field(), static_cast<int>(rc::RefusedRuleField::label));
    // Index 2 is Spanish. The line follows the language while the label is still too long.
    window().set_language_index(2);
    EXPECT_EQ(status(), "Introduzca un concepto de 1 a 200 caracteres.");
    // 200 is the longest label allowed, so dropping one character is enough. The line and the mark
    // on the field go together; one without the other would leave the form contradicting itself.
    window().set_rule_editor_label(q(std::string(200, 'l')));
    EXPECT_EQ(status(), "");
    EXPECT_EQ(window().get_rule_editor_refused_field(), static_cast<int>(rc::RefusedRuleField::none));
    EXPECT_EQ(stored("SELECT count(*) || '' AS v FROM recurring_rules"), "0");
}

// An end before the start is refused by the check, so that retyping either date takes the
// refusal away; a retyped end still before the start leaves it.
TEST_F(RecurringControllerTest, AnEndBeforeTheStartGoesWhenEitherDateIsMended) {
    load();
    struct Case {
        const char* name;
        std::function<void(MainWindow&)> edit;
        bool still_shown;
    };
    // The pair refused is a start on the 15th with an end on the 14th. An end on the 20th mends
    // it, one on the 10th does not, and a start moved back to the 1st puts the old end after it.
    // The fault belongs to two fields, so an edit of either has to be judged.
    const std::vector<Case> cases{
        {"the end retyped after the start",
         [](MainWindow& w) { w.set_rule_editor_end_date(QStringLiteral("20/03/2026")); }, false},
        {"the end retyped still before",
         [](MainWindow& w) { w.set_rule_editor_end_date(QStringLiteral("10/03/2026")); }, true},
        {"the start moved before the end",
         [](MainWindow& w) { w.set_rule_editor_start_date(QStringLiteral("01/03/2026")); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window().new_recurring_rule();
        window().set_rule_editor_label(QStringLiteral("Eau"));
        window().set_rule_editor_amount_text(QStringLiteral("30,00"));
        window().set_rule_editor_start_date(QStringLiteral("15/03/2026"));
        window().set_rule_editor_end_date(QStringLiteral("14/03/2026"));
        save("Eau", "30,00", "15/03/2026", 0, 0, "14/03/2026");
        // No job was queued, so the order of the dates is judged by the editor's check and not by
        // the service.
        EXPECT_TRUE(runner().jobs().empty()) << "refused before any write";
        ASSERT_EQ(status(), rc::end_before_start_text);
        c.edit(window());
        EXPECT_EQ(status(), c.still_shown ? std::string{rc::end_before_start_text} : "");
        window().set_rule_editor_mode(false);
    }
}

// Positions in the account list change with each reload, so the choice has to be carried over by
// the account it means. Kept as a number, it would silently move the rule to another account.
TEST_F(RecurringControllerTest, AReloadKeepsTheEditorsAccountAndActiveBoxByIdentity) {
    const auto rent = rule("Loyer", "2026-01-05");
    load();
    window().edit_recurring_rule(q(rent));
    window().set_recurring_editor_choice(1);  // Livret
    // An account sorted before both appears elsewhere, and the rule is switched off.
    account("Alpha");
    // Switching the rule off ends in a reload, which brings the new account into the list. Sorted,
    // it is Alpha, Courant, Livret, so the choice has to go from 1 to 2 to keep meaning Livret.
    window().toggle_recurring_rule(q(rent), false);
    runner().run_until_idle();
    EXPECT_EQ(window().get_recurring_labels()->row<QString>(window().get_recurring_editor_choice()).toStdString(),
              "Livret (EUR)");
    // The active box in the open editor follows the stored rule. Left ticked, a later save from
    // this editor would switch the rule on again.
    EXPECT_FALSE(window().get_rule_editor_flag());
    EXPECT_FALSE(rule_row(0).active);
}

// Revisions are the history of a rule, so a press that changes nothing must not add one.
TEST_F(RecurringControllerTest, TogglingTwiceWritesOneRevision) {
    const auto rent = rule("Loyer", "2026-01-05");
    load();
    window().toggle_recurring_rule(q(rent), false);
    window().toggle_recurring_rule(q(rent), false);
    // The first two presses come before any answer, the third after the rule is already off. They
    // cover a repeated press while busy and a request for the state the rule already has.
    runner().run_until_idle();
    window().toggle_recurring_rule(q(rent), false);
    runner().run_until_idle();
    // Two in all: one from creating the rule and one from switching it off.
    EXPECT_EQ(stored("SELECT count(*) || '' AS v FROM recurring_rule_revisions"), "2");
    // Both revisions keep the start of 5 January. Switching a rule off must not move the day from
    // which its dates are counted.
    EXPECT_EQ(stored("SELECT group_concat(schedule_start_date) AS v FROM recurring_rule_revisions"),
              "2026-01-05,2026-01-05");
}

// A rule that pays a loan is not deleted: the request switches it off and says so in a notice. The
// row therefore stays in the list, inactive.
TEST_F(RecurringControllerTest, DeletingAMortgageRuleShowsTheNoticeInTheLanguageOfItsEnd) {
    const auto loan = loan_rule();
    load();
    window().edit_recurring_rule(q(loan));
    // The loan's form changes its rule; this editor refuses.
    save("Prêt", "1,00", "05/01/2026");
    // The runner is needed because this refusal comes from the service. The values pass the
    // editor's own check, which does not know that the rule belongs to a loan.
    runner().run_until_idle();
    EXPECT_EQ(status(), rc::mortgage_rule_text);
    window().delete_recurring_rule(q(loan));
    window().set_language_index(1);
    // The language changed after the request and before its answer. The notice is chosen when the
    // answer is shown, so it is the English one.
    runner().run_until_idle();
    EXPECT_FALSE(window().get_rule_editor_mode());
    EXPECT_EQ(status(), rc::mortgage_notice_texts.en);
    EXPECT_EQ(rule_labels(), (std::vector<std::string>{"Prêt"}));
    EXPECT_FALSE(rule_row(0).active);
    EXPECT_EQ(rule_row(0).frequency.toStdString(), "Monthly");
}

// The delete question knows what removing the rule open in the editor does: a loan's rule
// is only deactivated, any other is deleted (or archived out of the list).
TEST_F(RecurringControllerTest, TheEditorKnowsWhetherItsRulePaysALoan) {
    const auto loan = loan_rule();
    const auto saving = transfer_rule();
    load();
    window().edit_recurring_rule(q(loan));
    EXPECT_TRUE(window().get_rule_editor_pays_loan());
    window().edit_recurring_rule(q(saving));
    EXPECT_FALSE(window().get_rule_editor_pays_loan());
    // The loan's rule is opened again just before the new one, so the flag is set when the editor
    // starts afresh. Left standing, it would put the loan's question before a rule that pays
    // nothing.
    window().edit_recurring_rule(q(loan));
    window().new_recurring_rule();
    EXPECT_FALSE(window().get_rule_editor_pays_loan());
}

// A loan payment's label reads in the editor as in the rules table, in the page's language.
// A loan's own rule is changed from its loan; a rule that keeps the label the program gave a
// loan's payment, saved untouched, keeps its stored words, also after the language changed
// with the editor open, while a label the user changed is saved as typed.
TEST_F(RecurringControllerTest, ALoanPaymentsLabelReadsAsInTheTableAndAnUntouchedOneIsKept) {
    // This is the label as stored, with its French start. Only the part before the separator is
    // translated for display; the loan's name stays.
    const std::string stored_label = "Crédit immobilier · Hipoteca Abanca";
    const auto loan = loan_rule(stored_label);
    window().set_language_index(1);
    load();
    window().edit_recurring_rule(q(loan));
    EXPECT_EQ(window().get_rule_editor_label(), q("Mortgage · Hipoteca Abanca"));
    // Without the mortgage the rule is an ordinary one that keeps its label. The editor would
    // refuse to save it otherwise, and the rest of the test is about what such a save stores.
    run_sql("DELETE FROM mortgage_details");

    // The rule's label and the distinct labels of its revisions are joined by a bar. One stored
    // text on each side means that no save, in whatever language, wrote a translated label into
    // the history.
    const auto labels = [&] {
        return stored(
            "SELECT (SELECT label FROM recurring_rules) || '|' || "
            "(SELECT group_concat(DISTINCT label) FROM recurring_rule_revisions) AS v");
    };
    // The label is sent exactly as the editor shows it, which is how an untouched field reaches
    // the save. The amount is the rule's own 1 016,00, so the label alone could change.
    const auto save_shown = [&] {
        save(window().get_rule_editor_label().toStdString(), "1 016,00", "05/01/2026");
        runner().run_until_idle();
        EXPECT_FALSE(window().get_rule_editor_mode()) << status();
    };
    struct Case {
        int language;
        const char* shown;
    };
    const std::vector<Case> cases{{1, "Mortgage · Hipoteca Abanca"},
                                  {2, "Hipoteca · Hipoteca Abanca"},
                                  {4, "Immobilienkredit · Hipoteca Abanca"},
                                  {0, "Crédit immobilier · Hipoteca Abanca"}};
    // The saves follow one another on the same rule. If one of them stored its translation, the
    // next language would no longer recognise the start and the table would show the wrong words.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        window().set_language_index(c.language);
        load();
        ASSERT_EQ(rule_labels().size(), 1U);
        EXPECT_EQ(rule_labels()[0], c.shown);
        window().edit_recurring_rule(q(loan));
        EXPECT_EQ(window().get_rule_editor_label(), q(c.shown));
        save_shown();
        EXPECT_EQ(labels(), stored_label + "|" + stored_label);
    }

    window().set_language_index(1);
    load();
    window().edit_recurring_rule(q(loan));
    // The editor was filled in English and the window is now Spanish. Recognising an untouched
    // label must not depend on the language being the same at the opening and at the save.
    window().set_language_index(2);
    save_shown();
    EXPECT_EQ(labels(), stored_label + "|" + stored_label);

    load();
    window().edit_recurring_rule(q(loan));
    save("Hipoteca piso", "1 016,00", "05/01/2026");
    runner().run_until_idle();
    // A label that differs from the one shown is the user's and replaces the stored words
    // completely, French start included.
    EXPECT_EQ(stored("SELECT label AS v FROM recurring_rules"), "Hipoteca piso");
}

// The loan's lines belong to the loan's rule: its editor's refusal and the notice of its
// deactivation go when another rule is opened or a new one is made, and a deactivation
// answered after another rule was opened leaves that rule's editor alone.
TEST_F(RecurringControllerTest, ALoansLineShowsOnlyForTheLoansRule) {
    const auto loan = loan_rule();
    // The second loan is needed later: the first is deactivated along the way, and a late answer
    // has to be tried on a rule that is still active.
    const auto second_loan = loan_rule("Prêt 2", 2);
    const auto saving = transfer_rule();
    load();
    // The refusal is produced anew in each pass, then left in one of two ways: by opening the
    // transfer or by starting a new rule.
    for (const bool another_rule : {true, false}) {
        SCOPED_TRACE(another_rule);
        window().edit_recurring_rule(q(loan));
        save("Prêt", "1,00", "05/01/2026");
        runner().run_until_idle();
        ASSERT_EQ(status(), rc::mortgage_rule_text);
        if (another_rule) {
            window().edit_recurring_rule(q(saving));
            EXPECT_EQ(window().get_rule_editor_label().toStdString(), "Épargne");
        } else {
            window().new_recurring_rule();
        }
        EXPECT_TRUE(window().get_rule_editor_mode());
        // The line must be empty at once. A refusal about a loan shown over the transfer would
        // name a rule the user is not editing.
        EXPECT_EQ(status(), "");
    }

    // Deactivated: the notice is the page's line; the transfer opened next shows none.
    window().edit_recurring_rule(q(loan));
    window().delete_recurring_rule(q(loan));
    runner().run_until_idle();
    ASSERT_FALSE(window().get_rule_editor_mode());
    // The notice is on the page with the editor closed, so it is there to be cleared when the next
    // rule is opened.
    ASSERT_EQ(status(), rc::mortgage_notice_texts.fr);
    window().edit_recurring_rule(q(saving));
    EXPECT_EQ(status(), "");

    // Another loan's rule, the transfer opened before the answer: no notice, no refusal in it.
    window().edit_recurring_rule(q(second_loan));
    window().delete_recurring_rule(q(second_loan));
    window().edit_recurring_rule(q(saving));
    // The answer to the deactivation arrives here, after the transfer was opened. It has been
    // carried out, as the stored flags below show, but may neither close this editor nor put its
    // notice there.
    runner().run_until_idle();
    EXPECT_TRUE(window().get_rule_editor_mode());
    EXPECT_EQ(window().get_rule_editor_id().toStdString(), saving.to_string());
    // One flag per loan rule, both 0: the first loan was switched off earlier and the second just
    // now.
    EXPECT_EQ(stored("SELECT group_concat(active) AS v FROM recurring_rules WHERE label LIKE 'Prêt%'"), "0,0");
    window().edit_recurring_rule(q(loan));
    save("Prêt", "1,00", "05/01/2026");
    window().edit_recurring_rule(q(saving));
    // The same race for a refused save: its refusal arrives when the transfer is already open and
    // is dropped.
    runner().run_until_idle();
    EXPECT_EQ(status(), "");
}

// The accounts and categories are named by id, and their positions are known only once the lists
// are loaded. The prefill therefore waits for the load and has to be used up by it.
TEST_F(RecurringControllerTest, APrefillOpensTheEditorOnceAfterTheLoadAndTheLastOneWins) {
    window().set_current_page(MainWindow::Page::transactions);
    window().invoke_open_rule_from_transaction(q(main_), 0, "12,00", "Premier", "", "10/04/2026");
    window().invoke_open_rule_from_transaction(q(savings_), 0, "45,90", "Internet", q(bills_), "12/04/2026");
    // Both requests are made before any load has answered, so the second replaces the first while
    // it still waits.
    runner().run_until_idle();
    EXPECT_EQ(window().get_current_page(), MainWindow::Page::scheduled_payments);
    EXPECT_TRUE(window().get_rule_editor_mode());
    EXPECT_EQ(window().get_rule_editor_label().toStdString(), "Internet");
    EXPECT_EQ(window().get_rule_editor_amount_text().toStdString(), "45,90");
    EXPECT_EQ(window().get_rule_editor_start_date().toStdString(), "12/04/2026");
    // The position is read back through the list, which proves that the account's id was turned
    // into the right row. The category's id is turned into position 1 in the same way.
    EXPECT_EQ(window().get_recurring_labels()->row<QString>(window().get_recurring_editor_choice()).toStdString(),
              "Livret (EUR)");
    EXPECT_EQ(window().get_rule_editor_category_index(), 1);
    window().set_rule_editor_mode(false);
    // A further load must not bring the editor back: a prefill that was not cleared after its use
    // would reopen it at each reload.
    load();
    EXPECT_FALSE(window().get_rule_editor_mode());
}

// ---- Posting ------------------------------------------------------------------------------

TEST_F(RecurringControllerTest, PostingAPaymentClosesTheDialogAndWritesOnce) {
    // The rule starts on 5 March, five days before today, so it has exactly one due date and the
    // single posting below is easy to count.
    const auto rent = rule("Loyer", "2026-03-05", -80000);
    load();
    // Not an ISO date, and not an id: nothing happens.
    window().open_post_occurrence(q(rent), "05/03/2026");
    window().open_post_occurrence("rule", "2026-03-05");
    // Malformed input is dropped before the dialog turns busy. Nothing is queued, and no message
    // appears either.
    EXPECT_FALSE(window().get_post_dialog_busy());
    window().open_post_occurrence(q(rent), "2026-03-05");
    runner().run_until_idle();
    ASSERT_TRUE(page().post_dialog_open());
    // The dialog states the amount without a sign, 800,00, and gives the direction separately: 0
    // for money going out. The principal is a dash because this rule pays no loan.
    EXPECT_EQ(window().get_post_dialog_amount().toStdString(), money(80000));
    EXPECT_EQ(page().post_account().toStdString(), "Courant");
    EXPECT_EQ(window().get_post_dialog_kind_text().toStdString(), "Opération");
    EXPECT_EQ(window().get_post_dialog_direction(), 0);
    EXPECT_EQ(page().post_principal().toStdString(), "—");
    // A confirmation of another occurrence than the one shown is ignored.
    window().post_occurrence(q(rent), "2026-02-05");
    EXPECT_FALSE(window().get_post_dialog_busy());
    window().post_occurrence(q(rent), "2026-03-05");
    // The second confirmation comes while the first is under way. The count of one below shows
    // that it starts no second posting.
    window().post_occurrence(q(rent), "2026-03-05");
    runner().run_until_idle();
    EXPECT_FALSE(page().post_dialog_open());
    EXPECT_EQ(stored("SELECT count(*) || '' AS v FROM recurring_postings"), "1");
    const RecordListModel* payments = window().get_recurring_upcoming();
    // The list was reloaded after the posting, without a call from the test, and no longer offers
    // the date.
    for (int i = 0; i < payments->count(); ++i) {
        EXPECT_NE(payments->row<RecurringPaymentData>(i).date_iso.toStdString(), "2026-03-05");
    }
}

// What is confirmed has to be what was shown. If the amount differs when the posting runs, nothing
// is written and the new amount is put before the user for another confirmation.
TEST_F(RecurringControllerTest, AChangedPreviewIsShownAgainAndAReconciledDateCloses) {
    const auto rent = rule("Loyer", "2026-03-05", -80000);
    load();
    window().open_post_occurrence(q(rent), "2026-03-05");
    runner().run_until_idle();
    // The rule's amount changes from that day on behind the dialog's back.
    run_sql("UPDATE recurring_rule_revisions SET amount_minor = -90000");
    window().post_occurrence(q(rent), "2026-03-05");
    runner().run_until_idle();
    EXPECT_TRUE(page().post_dialog_open());
    EXPECT_EQ(window().get_post_dialog_error().toStdString(), rc::posting_changed_text);
    // The dialog has fetched the new amount by itself, 900,00 in place of 800,00, so the next
    // confirmation refers to figures the user has seen.
    EXPECT_EQ(window().get_post_dialog_amount().toStdString(), money(90000));
    EXPECT_EQ(stored("SELECT count(*) || '' AS v FROM recurring_postings"), "0");

    // clang-format off
    run_sql("INSERT INTO account_reconciliations VALUES "
            "('eeeeeeee-0000-4000-8000-000000000001', '" + main_.to_string() + "', '2026-03-06', 0, 'EUR')");
    // clang-format on
    window().post_occurrence(q(rent), "2026-03-05");
    // The statement is of 6 March and closes that day and those before it, the due date of 5 March
    // among them. It was confirmed after the preview, so this confirmation is the first to meet
    // it.
    runner().run_until_idle();
    EXPECT_FALSE(page().post_dialog_open());
    // Beside the occurrence's post action, not at the top of the page: the line names the
    // statement that closes the due date.
    const std::string closed =
        "Le relevé du 06/03/2026 est confirmé : aucune opération ne peut plus être ajoutée à cette date ni avant.";
    // Rule, date and text are read as one because the line belongs to one row of the payments.
    // With nothing refused, three empty parts leave just the two spaces between them.
    const auto refusal = [&] {
        return window().get_post_refusal_rule_id().toStdString() + " " +
               window().get_post_refusal_date().toStdString() + " " + window().get_post_refusal_text().toStdString();
    };
    EXPECT_EQ(refusal(), rent.to_string() + " 2026-03-05 " + closed);
    EXPECT_EQ(status(), "");
    EXPECT_EQ(stored("SELECT count(*) || '' AS v FROM transactions"), "0");
    // Asked again, the preview itself is refused: the same place, the same words; a new list
    // takes the refusal away.
    window().open_post_occurrence(q(rent), "2026-03-05");
    // The old refusal goes as soon as the dialog is asked for again, before the answer, so the
    // user never sees the result of an earlier attempt as that of this one.
    EXPECT_EQ(refusal(), "  ");
    runner().run_until_idle();
    EXPECT_FALSE(page().post_dialog_open());
    EXPECT_EQ(refusal(), rent.to_string() + " 2026-03-05 " + closed);
    EXPECT_EQ(status(), "");
    // A change of language says it again in the new one, in the same place.
    window().set_language_index(1);
    // Only the start and the end of the English sentence are compared, which leaves the way the
    // date is written out of this test.
    const std::string retold = window().get_post_refusal_text().toStdString();
    EXPECT_TRUE(retold.starts_with("The statement of ")) << retold;
    EXPECT_TRUE(retold.ends_with(" is confirmed: no transaction can be added on or before that date.")) << retold;
    EXPECT_EQ(window().get_post_refusal_rule_id().toStdString(), rent.to_string());
    window().set_language_index(0);
    EXPECT_EQ(refusal(), rent.to_string() + " 2026-03-05 " + closed);
    load();
    // A loaded list may no longer contain the row that the refusal stands beside, so the load
    // clears the rule, the date and the text together.
    EXPECT_EQ(refusal(), "  ");
}

// A loan's installment left unposted before a posted one is counted as paid as planned: it
// says so in the list, in every language, is no money to come, and can still be posted.
TEST_F(RecurringControllerTest, AnInstallmentCountedAsPaidHasItsOwnStateAndCanBePosted) {
    const auto loan = detailed_loan_rule();
    load();
    // February is posted with January still open. That order is what makes January an installment
    // counted as paid.
    post(loan, "2026-02-05");
    load();
    const auto lines = [&] {
        return payment_lines(2, [](const RecurringPaymentData& row) {
            return row.date_iso.toStdString() + " " + row.status.toStdString() + (row.due ? " ✓" : "");
        });
    };
    // February has left the list, so March is the second row. January keeps its due mark, which
    // means it can still be posted although it has a state of its own.
    EXPECT_EQ(lines(), (std::vector<std::string>{"2026-01-05 Comptée comme payée ✓", "2026-03-05 Prévision ✓"}));
    window().set_language_index(4);
    runner().run_until_idle();
    EXPECT_EQ(lines(), (std::vector<std::string>{"2026-01-05 Als bezahlt gezählt ✓", "2026-03-05 Prognose ✓"}));
    window().refresh_forecast(0, 0);
    runner().run_until_idle();
    const RecordListModel* entries = window().get_forecast_entries();
    ASSERT_NE(entries, nullptr);
    // January must be absent although it is due and unposted: its money is treated as already
    // spent, and a projection with it would take it off a second time.
    for (int i = 0; i < entries->count(); ++i) {
        EXPECT_NE(entries->row<ForecastEntryData>(i).date.toStdString(), format::format_date(day("2026-01-05")));
    }
    const std::string debt = stored("SELECT outstanding_principal_minor || '' AS v FROM mortgage_details");
    post(loan, "2026-01-05");
    EXPECT_EQ(stored("SELECT count(*) || '' AS v FROM recurring_postings"), "2");
    // Posting January adds its record but leaves the debt alone. The February posting had already
    // counted January's share, so subtracting it here would reduce the loan twice.
    EXPECT_EQ(stored("SELECT outstanding_principal_minor || '' AS v FROM mortgage_details"), debt);
    // January is gone and March has moved up to the first row. The list reloaded after the
    // posting, in the German chosen above.
    EXPECT_EQ(lines().front(), "2026-03-05 Prognose ✓");
}

// The card of an installment already counted in the loan's debt states that debt, the same
// after the posting, and says why; an installment still owed moves the debt.
TEST_F(RecurringControllerTest, TheCardOfACountedInstallmentStatesTheLoansDebtUnchanged) {
    const auto loan = detailed_loan_rule();
    load();
    post(loan, "2026-02-05");
    // The debt is read after February was posted, so it already includes the share of January.
    // Both cards below must start from this figure.
    const std::string debt = stored("SELECT outstanding_principal_minor || '' AS v FROM mortgage_details");
    const std::string debt_text = format::format_money(std::stoll(debt), "EUR", format::current_locale());
    struct Case {
        const char* date;
        bool counted;
    };
    // January lies before the posted installment and March after it. The pair shows both sides of
    // the rule with the same loan and the same starting debt.
    for (const Case c : {Case{"2026-01-05", true}, Case{"2026-03-05", false}}) {
        SCOPED_TRACE(c.date);
        window().open_post_occurrence(q(loan), c.date);
        runner().run_until_idle();
        ASSERT_TRUE(page().post_dialog_open()) << status();
        EXPECT_EQ(window().get_post_dialog_counted(), c.counted);
        const std::string before = window().get_post_dialog_loan_figure_a().toStdString();
        const std::string after = window().get_post_dialog_loan_figure_b().toStdString();
        EXPECT_EQ(before, debt_text);
        // One comparison covers both cases: the two figures are equal for the counted installment
        // and have to differ for the one still owed.
        EXPECT_EQ(before == after, c.counted) << before << " / " << after;
        // The dialog is closed without confirming, so the second case starts from the same debt as
        // the first.
        page().set_post_dialog_open(false);
    }
    post(loan, "2026-01-05");
    EXPECT_EQ(stored("SELECT outstanding_principal_minor || '' AS v FROM mortgage_details"), debt);
}

// ---- Forecast -----------------------------------------------------------------------------

TEST_F(RecurringControllerTest, TheForecastCountsThePaymentsStillDueThatTheListOffers) {
    // Monthly from 5 October 2025: October to December lie beyond the list's 90 days,
    // January to March are due and not posted, 5 April comes within 30 days.
    const auto rent = rule("Loyer", "2025-10-05", -80000);
    load();
    window().refresh_forecast(0, 0);
    runner().run_until_idle();
    const auto dates = [&] {
        std::vector<std::string> out;
        const RecordListModel* entries = window().get_forecast_entries();
        for (int i = 0; entries != nullptr && i < entries->count(); ++i) {
            out.push_back(entries->row<ForecastEntryData>(i).date.toStdString());
        }
        return out;
    };
    const auto shown = [](std::vector<std::string_view> days) {
        std::vector<std::string> out;
        for (const auto d : days) out.push_back(format::format_date(day(d)));
        return out;
    };
    EXPECT_EQ(dates(), shown({"2026-01-05", "2026-02-05", "2026-03-05", "2026-04-05"}));
    // Four payments of 800,00 make 3 200,00. The account starts at zero, so the projected balance
    // is the same amount below zero.
    EXPECT_EQ(page().forecast_outflows().toStdString(), money(320000));
    EXPECT_EQ(page().forecast_projected().toStdString(), money(-320000));
    // Once posted, an occurrence is in the balance and leaves the projection.
    window().open_post_occurrence(q(rent), "2026-01-05");
    runner().run_until_idle();
    window().post_occurrence(q(rent), "2026-01-05");
    runner().run_until_idle();
    window().refresh_forecast(0, 0);
    runner().run_until_idle();
    EXPECT_EQ(dates(), shown({"2026-02-05", "2026-03-05", "2026-04-05"}));
    EXPECT_EQ(page().forecast_current().toStdString(), money(-80000));
    // The posted payment moved from the projection into the balance: -800,00 now and three more of
    // -800,00 to come still end at -3 200,00. A payment counted in both places would give -4
    // 000,00.
    EXPECT_EQ(page().forecast_projected().toStdString(), money(-320000));
}

// The account and the horizon can be changed faster than the answers come, so a forecast that has
// been overtaken must be dropped when it arrives.
TEST_F(RecurringControllerTest, OnlyTheNewestForecastIsShownAndItsSuccessClearsItsOwnFailure) {
    const auto rent = rule("Loyer", "2026-03-20", -80000);
    load();
    window().refresh_forecast(0, 0);
    window().refresh_forecast(0, 2);
    // The second request, for 90 days, is run and delivered first. The older one for 30 days still
    // waits in the queue, yet the panel is no longer busy because the newest has answered.
    runner().jobs().run(1);
    runner().ui().run_all();
    EXPECT_FALSE(window().get_forecast_busy());
    // 90 days: three rent payments.
    EXPECT_EQ(window().get_forecast_entries()->count(), 3);
    EXPECT_EQ(page().forecast_outflows().toStdString(), money(240000));
    // The older answer arrives now. It would show the rent of 20 March alone, one row in place of
    // three, if it were accepted.
    runner().run_until_idle();
    EXPECT_EQ(window().get_forecast_entries()->count(), 3);

    // A planned transaction of the rule's account without provenance makes it ambiguous.
    const std::string household = stored("SELECT id AS v FROM households");
    // clang-format off
    run_sql(
        "INSERT INTO transactions VALUES "
        "('cccccccc-0000-4000-8000-000000000001', '" + household + "', '2026-03-25', 'planned', 'Prévu', 'standard')");
    // The amount is small and lies on the account of the forecast. What matters is that the
    // transaction is planned and that nothing says whether it replaces a payment of the rule or
    // comes on top of it.
    run_sql("INSERT INTO transaction_entries VALUES "
            "('dddddddd-0000-4000-8000-000000000001', 'cccccccc-0000-4000-8000-000000000001', "
            "'" + main_.to_string() + "', -100, 'EUR')");
    // clang-format on
    run_sql("DELETE FROM planned_provenance");
    window().refresh_forecast(0, 0);
    runner().run_until_idle();
    // The panel's own notice names the transaction to review; the page's line, which the
    // editor shows as its refusal, stays empty.
    const auto notice = [&] { return window().get_forecast_notice_text().toStdString(); };
    EXPECT_EQ(notice(),
              "Prévision ambiguë : vérifiez la provenance de ces opérations prévues dans Transactions : 25/03/2026 "
              "Prévu.");
    EXPECT_EQ(status(), "");
    // A failed forecast has no balance to state. The figures from the run before are replaced by
    // dashes, so old numbers do not stand under the notice.
    EXPECT_EQ(page().forecast_current().toStdString(), "—");
    // Said again in the window's language.
    window().set_language_index(1);
    EXPECT_EQ(notice(),
              "Ambiguous forecast: review the origin of these planned transactions in Transactions: "
              "25/03/2026 Prévu.");
    window().set_language_index(0);
    // A posting refused meanwhile is said beside its row; the forecast's notice stays, and
    // the editor opened meanwhile shows no refusal.
    window().open_post_occurrence(q(rent), "2026-04-20");
    // 20 April is a date of the rule but still ahead of today, so the preview is refused without
    // opening the dialog.
    runner().run_until_idle();
    EXPECT_EQ(window().get_post_refusal_text().toStdString(),
              "Cette échéance n'est pas encore échue ou n'existe plus.");
    window().new_recurring_rule();
    runner().run_until_idle();
    EXPECT_EQ(status(), "");
    // Three messages are possible at this point, and each keeps to its place: the posting's beside
    // its row, the forecast's in its panel, and none on the line the editor shows.
    EXPECT_FALSE(notice().empty());
    window().refresh_forecast(1, 0);
    runner().run_until_idle();
    // The planned transaction touches Courant only, so Livret, at position 1, has a clear
    // forecast. Its success removes the notice left by the failure.
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(status(), "");
    EXPECT_EQ(page().forecast_current().toStdString(), money(0));

    // An account past the end of the list empties the panel in the main currency.
    window().set_main_currency("CHF");
    window().refresh_forecast(9, 0);
    // The answer is there without the runner: with no account at that position there is nothing to
    // compute, and the panel is emptied directly. The main currency is set just before, so the
    // zeros are in francs and not in the euros of the last account shown.
    EXPECT_EQ(page().forecast_inflows().toStdString(), money(0, "CHF"));
    EXPECT_EQ(window().get_forecast_entries()->count(), 0);
}

}  // namespace
}  // namespace quillmoor::app
