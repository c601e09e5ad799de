// The financial calendar: the day cells and compact amounts as tables, and the controller
// against the bare interface object with the manual runner and a real data file (months
// out of order, a day picked while its month loads, a click that reads nothing).

#include <algorithm>
#include <map>
#include <ranges>
#include <set>
#include <string>
#include <vector>

#include "controller_fixture.hpp"
#include "controllers/common/amount_sign.hpp"
#include "controllers/financial_calendar_controller.hpp"
#include "controllers/financial_calendar_controller/calendar_cells.hpp"
#include "controllers/refresh.hpp"
#include "format.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/application/recurring_service.hpp"
#include "quillmoor/testing/loan_repaid_ahead.hpp"

namespace quillmoor::app {
namespace {

using controllers::FinancialCalendarController;
namespace fc = controllers::financial_calendar_controller;
using domain::CalendarDate;
using domain::CalendarEvent;
using domain::CalendarEventKind;
using domain::CalendarEventStatus;

// The result is read without a check, so the text must be a valid ISO date.
CalendarDate day(std::string_view iso) { return *CalendarDate::parse_iso(iso); }
// The amount is in the currency's smallest unit: 150000 is 1 500,00 in EUR, while in JPY, which
// has no decimals, it would be 150 000.
domain::Money money_of(std::int64_t minor, std::string_view code = "EUR") {
    return domain::Money{*domain::Currency::parse(code), minor};
}
// Written in the regional format in force at the time of the call, so the expected texts follow it
// rather than fixing one format. A positive amount gets no plus sign here; the tests add it where
// the calendar shows one.
std::string money(std::int64_t minor, std::string_view code = "EUR") {
    return format::format_money(minor, code, format::current_locale());
}

// Each amount becomes an entry on a new account of its own, so two amounts make the two sides of a
// transfer. The label is the same for all events; a test that needs another one overwrites it.
CalendarEvent event(std::string_view on, CalendarEventKind kind, std::vector<domain::Money> amounts,
                    CalendarEventStatus status = CalendarEventStatus::Posted) {
    std::vector<domain::CalendarEventEntry> entries;
    for (auto& amount : amounts) entries.push_back({amount, domain::EntityId::generate()});
    return CalendarEvent{"Loyer",      std::move(entries),
                         std::nullopt, day(on),
                         std::nullopt, domain::CalendarEventSource::transaction(domain::EntityId::generate()),
                         kind,         status};
}

// Below a thousand units the compact text is the full text handed in, here the word "full" so that
// it cannot be mistaken for a computed one. From a thousand on it is rounded to a tenth, half away
// from zero: −1 250,00 is −1,25k and gives −1,3k. A tenth of zero is not written. The least text
// of 999,99 rounds to 1 000 whole units and so becomes 1k, while −800,00 loses nothing and has no
// "≈".
TEST(CalendarCells, CompactAmounts) {
    struct Case {
        std::int64_t minor;
        const char* currency;
        std::uint8_t locale;
        std::string compact;
        // For a cell too narrow for the others: from a thousand units on it keeps its tenth,
        // below a thousand it is in whole units.
        std::string least;
    };
    // The currency sits where every money text of the regional format puts it.
    const std::vector<Case> cases = {
        {99999, "EUR", 0, "full", "≈+1k €"},
        {100000, "EUR", 0, "≈+1k €", "≈+1k €"},
        {-125000, "EUR", 0, "≈−1,3k €", "≈−1,3k €"},
        {-98765432198, "CHF", 0, "≈−987,7M CHF", "≈−987,7M CHF"},
        {-234567890, "CHF", 0, "≈−2,3M CHF", "≈−2,3M CHF"},
        {240000, "CHF", 0, "≈+2,4k CHF", "≈+2,4k CHF"},
        {-84693, "EUR", 0, "full", "≈−847 €"},
        {-80000, "EUR", 0, "full", "−800 €"},
        {1250000, "JPY", 0, "≈+1,3M ¥", "≈+1,3M ¥"},
        {999, "JPY", 0, "full", "+999 ¥"},
        {149999, "GBP", 0, "≈+1,5k £", "≈+1,5k £"},
        {150000, "GBP", 0, "≈+1,5k £", "≈+1,5k £"},
        {123456789012, "USD", 0, "≈+1,2G $", "≈+1,2G $"},
        {-125000, "EUR", 1, "≈−€1.3k", "≈−€1.3k"},
        {123456789012, "USD", 1, "≈+$1.2G", "≈+$1.2G"},
        {100000, "CHF", 1, "≈+CHF 1k", "≈+CHF 1k"},
        {-84693, "EUR", 1, "full", "≈−€847"},
        {-125000, "EUR", 4, "≈−1,3k €", "≈−1,3k €"},
    };
    // The regional format is shared by the whole program, so the one in force is put back at the
    // end. The loop uses EXPECT, which goes on after a failure and so still reaches that line.
    const std::uint8_t before = quillmoor::app::format::current_locale();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.compact);
        quillmoor::app::format::set_current_locale(c.locale);
        EXPECT_EQ(fc::compact_amount_text(c.minor, c.currency, "full"), c.compact);
        EXPECT_EQ(fc::least_amount_text(c.minor, c.currency), c.least);
    }
    quillmoor::app::format::set_current_locale(before);
}

// The tenth holds five groups of amounts and one cancelled event, the twelfth a source still to
// verify beside a loan payment, which together cover what a cell sums, leaves out or hides.
TEST(CalendarCells, SixWeeksFromTheMondayWithGroupsCountsAndFlags) {
    const std::vector<CalendarEvent> events = {
        event("2026-03-10", CalendarEventKind::Expense, {money_of(-2000)}),
        event("2026-03-10", CalendarEventKind::Expense, {money_of(-3000)}),
        event("2026-03-10", CalendarEventKind::Income, {money_of(150000)}),
        event("2026-03-10", CalendarEventKind::Transfer, {money_of(-500), money_of(500)}),
        event("2026-03-10", CalendarEventKind::Expense, {money_of(-100, "USD")}),
        event("2026-03-10", CalendarEventKind::Expense, {money_of(-900)}, CalendarEventStatus::Cancelled),
        event("2026-03-12", CalendarEventKind::Expense, {money_of(-900)}, CalendarEventStatus::SourceToVerify),
        event("2026-03-12", CalendarEventKind::Expense, {money_of(-400)}),
        event("2026-03-12", CalendarEventKind::Mortgage, {money_of(-101600, "CHF")}),
    };
    // March 2026 starts on a Sunday: six days of February lead the grid.
    const auto cells = fc::calendar_cells(day("2026-03-01"), day("2026-03-10"), day("2026-03-11"), events);
    // The grid has 42 cells whatever the month. Cell 0 is Monday 23 February, so 1 March is cell 6
    // and a day of March is at its number plus 5: the 10th at 15, the 12th at 17.
    ASSERT_EQ(cells.size(), 42U);
    EXPECT_EQ(cells[0].date_key, "2026-02-23");
    EXPECT_FALSE(cells[0].in_month);
    EXPECT_EQ(cells[6].date_key, "2026-03-01");
    EXPECT_TRUE(cells[6].weekend);

    const fc::DayCell& tenth = cells[15];
    EXPECT_EQ(tenth.date_key, "2026-03-10");
    EXPECT_TRUE(tenth.selected);
    // The count of events includes the cancelled one, but the count of expenses does not: it is
    // the two in euros and the one in dollars.
    EXPECT_EQ(tenth.event_count, 6);
    EXPECT_EQ(tenth.cancelled_count, 1);
    EXPECT_EQ(tenth.expense_count, 3);
    EXPECT_EQ(tenth.transfer_count, 1);
    EXPECT_TRUE(tenth.multi_currency);
    // Income, then the two expenses together, then USD, then the transfer's two sides.
    ASSERT_EQ(tenth.markers.size(), 3U);
    // Amounts are grouped by kind and currency, and the two sides of a transfer stay apart instead
    // of cancelling out. That makes five groups, of which three are shown and two counted as
    // hidden.
    EXPECT_EQ(tenth.hidden_count, 2);
    EXPECT_EQ(tenth.markers[0].full_text, "+" + money(150000));
    EXPECT_EQ(tenth.markers[0].short_text, "≈+1,5k €");
    EXPECT_EQ(tenth.markers[0].least_text, "≈+1,5k €");
    EXPECT_EQ(tenth.markers[0].kind, 1);
    // 20,00 and 30,00 are summed into one line. The cancelled 9,00 is left out, or the line would
    // read 59,00.
    EXPECT_EQ(tenth.markers[1].full_text, money(-5000));
    EXPECT_EQ(tenth.markers[2].full_text, money(-100, "USD"));

    const fc::DayCell& twelfth = cells[17];
    EXPECT_TRUE(twelfth.today == false);
    // One event to verify is enough to flag the day, although the other expense of that day is
    // posted.
    EXPECT_TRUE(twelfth.needs_source_check);
    // The euro amounts hide behind the source to verify; the loan payment shows.
    ASSERT_EQ(twelfth.markers.size(), 1U);
    // The diamond marks a loan payment in the full and in the shortest text alike. 1 016,00 is
    // 1,016k, which rounds to 1,0k and is written 1k.
    EXPECT_EQ(twelfth.markers[0].full_text, "◆ " + money(-101600, "CHF"));
    EXPECT_EQ(twelfth.markers[0].least_text, "◆ ≈−1k CHF");
    EXPECT_EQ(twelfth.markers[0].kind, 3);
    EXPECT_TRUE(cells[16].today);
}

// A cell counts every event its day's detail lists: an account's opening balance shows
// in its own line beside the day's other amounts.
TEST(CalendarCells, AnOpeningBalanceCountsInItsDaysCell) {
    // The lines give the expected markers in order, so the opening balance must come after the
    // expense and stay a line of its own, not be summed with it. A negative one keeps its kind and
    // is not turned into an expense.
    struct Case {
        const char* name;
        std::vector<CalendarEvent> events;
        std::vector<std::pair<std::string, int>> lines;  // full text, kind
    };
    const std::vector<Case> cases = {
        {"opening alone",
         {event("2026-03-10", CalendarEventKind::OtherBankMovement, {money_of(200000)})},
         {{"+" + money(200000), 5}}},
        {"opening beside an expense",
         {event("2026-03-10", CalendarEventKind::Expense, {money_of(-2500)}),
          event("2026-03-10", CalendarEventKind::OtherBankMovement, {money_of(200000)})},
         {{money(-2500), 2}, {"+" + money(200000), 5}}},
        {"a negative opening",
         {event("2026-03-10", CalendarEventKind::OtherBankMovement, {money_of(-30000, "CHF")})},
         {{money(-30000, "CHF"), 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto cells = fc::calendar_cells(day("2026-03-01"), day("2026-03-10"), day("2026-03-11"), c.events);
        const fc::DayCell& tenth = cells[15];
        std::vector<std::pair<std::string, int>> lines;
        for (const auto& marker : tenth.markers) lines.emplace_back(marker.full_text, marker.kind);
        EXPECT_EQ(lines, c.lines);
        // The opening balance is counted like the other events, so the number in the cell agrees
        // with the list shown for the day.
        EXPECT_EQ(tenth.event_count, static_cast<int>(c.events.size()));
    }
}

// Builds rows straight from events, without a window or a data file, to check their words in each
// language.
TEST(CalendarCells, EventRowsAndTitles) {
    CalendarEvent transfer = event("2026-03-10", CalendarEventKind::Transfer, {money_of(-500), money_of(500)});
    // The account ids are generated anew on each run, so the names are keyed by the ids found in
    // the event itself.
    const std::unordered_map<domain::EntityId, std::string> names{{transfer.entries[0].account_id, "Courant"},
                                                                  {transfer.entries[1].account_id, "Livret"}};
    const auto row = fc::event_row(transfer, names, DataLanguage::English);
    EXPECT_EQ(row.accounts_text, "Courant → Livret");
    EXPECT_EQ(row.amount_text, money(-500) + " / " + money(500));
    // A transfer takes from one account what it gives to another, so its row has neither a
    // positive nor a negative side.
    EXPECT_EQ(row.sign, 0);
    EXPECT_EQ(row.kind_label, "Transfer");
    EXPECT_EQ(row.source_label, "Transaction");

    CalendarEvent loan =
        event("2026-03-05", CalendarEventKind::Mortgage, {money_of(-101600)}, CalendarEventStatus::ScheduledByRule);
    // An event planned by a rule has no transaction to point to. Its reference is the rule's id
    // with the date of the occurrence, since the id alone would be the same for every month.
    const auto rule = domain::EntityId::generate();
    loan.source = domain::CalendarEventSource::rule(rule, day("2026-03-05"));
    // The three parts add up to the payment: 700,00, 300,00 and 16,00 make 1 016,00. They are
    // given as positive amounts although the payment itself is negative.
    loan.split = domain::MortgagePaymentSplit{money_of(70000), money_of(30000), money_of(1600)};
    // The map of names is empty here: the row is still built for an account whose name is not
    // known.
    const auto loan_row = fc::event_row(loan, {}, DataLanguage::German);
    EXPECT_EQ(loan_row.reference_text, rule.to_string() + ":2026-03-05");
    EXPECT_EQ(loan_row.split_text,
              "Tilgung: " + money(70000) + " · Zinsen: " + money(30000) + " · Versicherung: " + money(1600));
    EXPECT_EQ(loan_row.sign, -1);
    EXPECT_EQ(loan_row.status_label, "Laut Regel geplant");
    // The parts of a payment are labelled as every other line of each language: French sets
    // its colon apart.
    const std::vector<std::pair<DataLanguage, std::string>> splits{
        {DataLanguage::French,
         "Capital : " + money(70000) + " · Intérêts : " + money(30000) + " · Assurance : " + money(1600)},
        {DataLanguage::English,
         "Principal: " + money(70000) + " · Interest: " + money(30000) + " · Insurance: " + money(1600)},
        {DataLanguage::Spanish,
         "Capital: " + money(70000) + " · Intereses: " + money(30000) + " · Seguro: " + money(1600)},
        {DataLanguage::Portuguese,
         "Capital: " + money(70000) + " · Juros: " + money(30000) + " · Seguro: " + money(1600)},
    };
    for (const auto& [language, text] : splits) EXPECT_EQ(fc::event_row(loan, {}, language).split_text, text);

    // The titles the program wrote are in the page's language; the user's as typed.
    struct TitleCase {
        CalendarEventKind kind;
        std::string label;
        DataLanguage language;
        std::string title;
    };
    // The kind decides whether a title is the program's own: "Solde initial" is translated on an
    // opening balance and left alone on an expense, where the user typed it. For a loan the part
    // before the separator is translated and the name after it is kept.
    const std::vector<TitleCase> titles{
        {CalendarEventKind::OtherBankMovement, "Solde initial", DataLanguage::English, "Opening balance"},
        {CalendarEventKind::OtherBankMovement, "Solde initial", DataLanguage::German, "Anfangssaldo"},
        {CalendarEventKind::OtherBankMovement, "Solde initial", DataLanguage::French, "Solde initial"},
        {CalendarEventKind::Mortgage, "Crédit immobilier · Maison", DataLanguage::Spanish, "Hipoteca · Maison"},
        {CalendarEventKind::Mortgage, "Crédit immobilier · Maison", DataLanguage::Portuguese,
         "Crédito à habitação · Maison"},
        {CalendarEventKind::Expense, "Solde initial", DataLanguage::English, "Solde initial"},
        {CalendarEventKind::Expense, "Loyer", DataLanguage::German, "Loyer"},
    };
    for (const TitleCase& c : titles) {
        CalendarEvent shown = event("2026-03-10", c.kind, {money_of(-100)});
        shown.label = c.label;
        EXPECT_EQ(fc::event_row(shown, {}, c.language).title, c.title) << c.label;
    }

    // The month starts with a capital as the first word of the heading, though French writes it in
    // lower case inside a date, as the list below shows.
    EXPECT_EQ(fc::month_title(day("2026-03-01"), DataLanguage::French), "Mars 2026");
    // A heading's month keeps its capital; a date after its weekday is written as each
    // language writes it.
    const std::vector<std::pair<DataLanguage, std::string>> dates{
        {DataLanguage::French, "Mardi 10 mars 2026"},
        {DataLanguage::English, "Tuesday 10 March 2026"},
        {DataLanguage::Spanish, "Martes 10 de marzo de 2026"},
        {DataLanguage::Portuguese, "Terça-feira 10 de março de 2026"},
        {DataLanguage::German, "Dienstag, 10. März 2026"},
    };
    for (const auto& [language, text] : dates) EXPECT_EQ(fc::long_date(day("2026-03-10"), language), text);
}

class FinancialCalendarControllerTest : public testing::ControllerTest {
protected:
    // Prepares what the tests share: one person, one euro account with nothing on it and a monthly
    // rent of 800,00 on the 5th. The account takes the person's id and the rule the account's,
    // which fixes the order. The controller is a temporary: the callbacks it registers on the
    // window are what the tests use after it is gone.
    void SetUp() override {
        ControllerTest::SetUp();
        ASSERT_TRUE(application::household_service::create_household(database(), "Foyer"));
        auto ann = application::household_service::add_person(database(), "Ann");
        ASSERT_TRUE(ann);
        auto account = application::account_service::create_account(
            database(), {"Courant", domain::AccountType::Checking, *domain::Currency::parse("EUR"), {ann->id()}, ""},
            money_of(0), today);
        ASSERT_TRUE(account);
        ann_ = ann->id();
        account_ = account->id();
        application::recurring_service::RuleEditorInput rent;
        rent.label = "Loyer";
        rent.amount = money_of(-80000);
        rent.account_id = account->id();
        rent.start_date = day("2026-01-05");
        ASSERT_TRUE(application::recurring_service::create_rule(database(), rent));
        FinancialCalendarController{context(), database(), [] { return today; }}.register_callbacks();
    }
    std::string cell_key(int i) { return window().get_calendar_days()->row<CalendarDayData>(i).date_key.toStdString(); }
    // Returns the first selected cell, or -1 when none is, so a lost selection shows as a wrong
    // index in a failure.
    int selected_cell() {
        const RecordListModel* days = window().get_calendar_days();
        for (int i = 0; i < days->count(); ++i) {
            if (days->row<CalendarDayData>(i).selected) return i;
        }
        return -1;
    }
    // A salary of 2 500,00 on the 5th of each month, beside the rent.
    void add_salary() {
        // Call it before the month is shown, since it changes the data file and does not reload
        // the calendar. A failed assertion here leaves only this function, which is why the
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        application::recurring_service::RuleEditorInput salary;
        salary.label = "Salaire";
        salary.amount = money_of(250000);
        salary.account_id = account_;
        salary.start_date = day("2026-01-05");
        ASSERT_TRUE(application::recurring_service::create_rule(database(), salary));
    }
    // A fixed day keeps the expected titles and cells the same whenever the tests are run. Being
    // static, it can be used in the controller's clock without a capture.
    static inline const CalendarDate today = *CalendarDate::from_ymd(2026, 3, 10);
    // Both ids are replaced in SetUp by those of the person and the account it creates.
    domain::EntityId ann_ = domain::EntityId::generate();
    domain::EntityId account_ = domain::EntityId::generate();
};

// 60 000,00 at 3,20 % over 120 months from 20/10/2026, its first installment posted and
// then corrected with 4 000,00 more principal: the day's detail splits January's
// installment as the loan's schedule does, on the 54 700,48 really owed.
TEST_F(FinancialCalendarControllerTest, ALoanRepaidAheadSplitsItsComingInstallmentOnTheDebtOwed) {
    namespace ms = application::mortgage_service;
    auto created = ms::create_mortgage(database(), application::testing::loan_repaid_ahead(ann_, account_));
    ASSERT_TRUE(created) << created.error().debug();
    const auto details = ms::load_mortgage(database(), created->id());
    // Three things are checked in turn, each needed before the next may be read: that the load
    // succeeded, that it found the mortgage, and that the mortgage has a rule to post its
    // installments with.
    ASSERT_TRUE(details && *details && (*details)->recurring_rule_id());
    ASSERT_TRUE(
        application::testing::post_first_installment(database(), *(*details)->recurring_rule_id(), day("2026-12-30")));
    // In minor units: 4 000,00 of principal beyond the installment. It must come after the first
    // installment is posted, as it corrects that payment.
    ASSERT_TRUE(application::testing::repay_more(database(), 400000));

    window().show_calendar_current_month();
    runner().run_until_idle();
    // From March 2026, ten steps of one month lead to January 2027. Each load is finished before
    // the next step, so this test does not depend on how overlapping loads are handled.
    for (int month = 0; month < 10; ++month) {
        window().step_calendar_month(1);
        runner().run_until_idle();
    }
    ASSERT_EQ(window().get_calendar_month_title().toStdString(), "Janvier 2027");
    window().select_calendar_date("2027-01-20");
    const RecordListModel* events = window().get_calendar_day_events();
    // The rent falls on the 5th, so the loan is alone on the 20th.
    ASSERT_TRUE(events != nullptr && events->count() == 1);
    // A month's interest at 3,20 % on 54 700,48 is 54 700,48 × 0,032 / 12 = 145,87, and the
    // installment of 584,92 leaves 439,05 for the principal. On a debt without the extra 4 000,00
    // the interest would be 156,53, so the split shows which debt was used.
    EXPECT_EQ(events->row<CalendarEventData>(0).breakdown_text.toStdString(),
              "Capital : " + money(43905) + " · Intérêts : " + money(14587) + " · Assurance : " + money(0));
}

TEST_F(FinancialCalendarControllerTest, TheMonthShowsTheRulesOccurrencesAndADayClickReadsNothing) {
    window().show_calendar_current_month();
    // The grid of the month shows at once, its amounts once read.
    EXPECT_TRUE(window().get_calendar_busy());
    // The cells are there before any job has run: the days depend on the month alone, and only the
    // amounts wait for the data file.
    EXPECT_EQ(window().get_calendar_days()->count(), 42);
    runner().run_until_idle();
    EXPECT_FALSE(window().get_calendar_busy());
    EXPECT_EQ(window().get_calendar_month_title().toStdString(), "Mars 2026");
    // 1 March is cell 6, so the 5th is cell 10. Its one marker is the rent, which comes from the
    // rule, as no transaction has been recorded.
    const auto fifth = window().get_calendar_days()->row<CalendarDayData>(10);
    EXPECT_EQ(fifth.date_key.toStdString(), "2026-03-05");
    ASSERT_EQ(fifth.markers.size(), 1);
    EXPECT_EQ(fifth.markers[0].value<CalendarMarkerData>().full_text.toStdString(), money(-80000));

    // The same model must still be in place after the click. A new one would make the view build
    // its cells again, for a change that touches only the selection.
    RecordListModel* const days = window().get_calendar_days();
    window().select_calendar_date("2026-03-05");
    EXPECT_TRUE(runner().jobs().empty());
    EXPECT_EQ(window().get_calendar_days(), days);
    EXPECT_EQ(selected_cell(), 10);
    ASSERT_EQ(window().get_calendar_day_events()->count(), 1);
    EXPECT_EQ(window().get_calendar_day_events()->row<CalendarEventData>(0).label.toStdString(), "Loyer");
    // This is not the ISO form that the calendar uses as its key, so the pick is ignored and the
    // earlier selection stays.
    window().select_calendar_date("05/03/2026");
    EXPECT_EQ(selected_cell(), 10);
}

// A day's events say the side of their amount as a table row does (AmountSigns), so the
// calendar paints an expense and an income as the tables do.
TEST_F(FinancialCalendarControllerTest, ADaysEventsTellTheSideOfTheirAmountAsTableRowsDo) {
    ASSERT_NO_FATAL_FAILURE(add_salary());
    window().show_calendar_current_month();
    runner().run_until_idle();
    window().select_calendar_date("2026-03-05");
    const RecordListModel* events = window().get_calendar_day_events();
    ASSERT_TRUE(events != nullptr && events->count() == 2);
    // Keyed by label, so the test does not depend on which of the two events of the day comes
    // first.
    std::map<std::string, int> signs;
    for (int i = 0; i < events->count(); ++i) {
        const auto event = events->row<CalendarEventData>(i);
        signs[event.label.toStdString()] = event.amount_sign;
    }
    EXPECT_EQ(signs,
              (std::map<std::string, int>{{"Loyer", static_cast<int>(controllers::common::AmountSign::negative)},
                                          {"Salaire", static_cast<int>(controllers::common::AmountSign::positive)}}));
}

TEST_F(FinancialCalendarControllerTest, TheChoicesOfferEveryAccountAndEachCurrencyOnceAfterTheirAllEntry) {
    // A model that is not set yet reads as an empty list, so a missing one fails a comparison
    // instead of crashing the test.
    const auto texts = [](const RecordListModel* model) {
        std::vector<std::string> out;
        for (int i = 0; model != nullptr && i < model->count(); ++i)
            out.push_back(model->row<QString>(i).toStdString());
        return out;
    };
    auto ann = application::household_service::add_person(database(), "Bea");
    ASSERT_TRUE(ann);
    // Two of the accounts are now in euros, counting the one from the fixture, so the euro would
    // show twice if the currencies were not made unique.
    for (const auto& [name, code] : {std::pair{"Zürich", "CHF"}, std::pair{"Joint", "EUR"}, std::pair{"Card", "USD"}}) {
        ASSERT_TRUE(application::account_service::create_account(
            database(), {name, domain::AccountType::Checking, *domain::Currency::parse(code), {ann->id()}, ""},
            domain::Money{*domain::Currency::parse(code), 0}, today));
    }
    window().show_calendar_current_month();
    runner().run_until_idle();
    const std::vector<std::string> accounts = texts(window().get_calendar_account_choices());
    // The all entry, the fixture's account and the three added here. The size is asserted first
    // because the next lines read the front and start from the second element.
    ASSERT_EQ(accounts.size(), 5u);
    EXPECT_EQ(accounts.front(), "Tous les comptes");
    // The accounts are compared as a set, leaving their order open after the all entry. The
    // currencies below are compared in order.
    EXPECT_EQ(std::set<std::string>(accounts.begin() + 1, accounts.end()),
              (std::set<std::string>{"Courant (EUR)", "Zürich (CHF)", "Joint (EUR)", "Card (USD)"}));
    EXPECT_EQ(texts(window().get_calendar_currency_choices()),
              (std::vector<std::string>{"Toutes les devises", "CHF", "EUR", "USD"}));
    // The all entries follow the language.
    window().set_language_index(4);
    // The runner has not been run since the change of language, so the words change at once,
    // without waiting for a load.
    EXPECT_EQ(texts(window().get_calendar_account_choices()).front(), "Alle Konten");
    EXPECT_EQ(texts(window().get_calendar_currency_choices()).front(), "Alle Währungen");
}

// The program left open from 31/12/2026 into 01/01/2027: a calendar on screen keeps the month
// the user looks at, and the day picked in it, through the day's turn itself, through any
// reload after a change made past it and through another day picked, while the today mark
// moves to the new day; the calendar opened after midnight, or "Aujourd'hui", shows January.
TEST_F(FinancialCalendarControllerTest, TheMonthOnScreenStaysOverMidnightAndTheOpenedOneIsTodays) {
    // What happens once the clock has passed midnight. The first three must keep the month and the
    // picked day, the last two must go to the new day.
    enum class After : std::uint8_t { reload, day_turn, day_picked, opened, today_pressed };
    struct Case {
        const char* name;
        int step_before;  // months the user went to before midnight
        After after;
        const char* month;
        const char* selected;
    };
    const std::vector<Case> cases{
        {"on screen over midnight", 0, After::reload, "Décembre 2026", "2026-12-20"},
        {"a month the user went to", 3, After::reload, "Mars 2027", "2027-03-20"},
        {"a month before, on screen", -2, After::reload, "Octobre 2026", "2026-10-20"},
        // Nobody touches it: the turn alone moves the mark, in the same grid, and only it.
        {"the day turns on screen", 0, After::day_turn, "Décembre 2026", "2026-12-20"},
        {"the day turns on another month", 1, After::day_turn, "Janvier 2027", "2027-01-20"},
        {"another day picked past midnight", 0, After::day_picked, "Décembre 2026", "2026-12-29"},
        {"opened after midnight", 3, After::opened, "Janvier 2027", "2027-01-01"},
        {"today asked for after midnight", -2, After::today_pressed, "Janvier 2027", "2027-01-01"},
    };
    // The clock reads this variable by reference, so assigning to it moves the time for the
    // registered controller. Registering again replaces the fixture's fixed day.
    CalendarDate now = day("2026-12-31");
    FinancialCalendarController{context(), database(), [&now] { return now; }}.register_callbacks();
    // Collects every cell marked as today rather than the first, so that an old mark left beside
    // the new one is noticed.
    const auto today_cells = [this] {
        std::vector<std::string> keys;
        const RecordListModel* days = window().get_calendar_days();
        for (int i = 0; i < days->count(); ++i) {
            const auto row = days->row<CalendarDayData>(i);
            if (row.today) keys.push_back(row.date_key.toStdString());
        }
        return keys;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock goes back to the last day of the year before the calendar is opened, so a case
        // does not start from the month or the day left by the one before.
        now = day("2026-12-31");
        window().show_calendar_current_month();
        runner().run_until_idle();
        for (int i = 0; i != c.step_before; i += c.step_before > 0 ? 1 : -1) {
            window().step_calendar_month(c.step_before);
            runner().run_until_idle();
        }
        // A day picked in the month on screen is one the user looks at too.
        if (c.after == After::reload || c.after == After::day_turn) {
            // Picked before midnight, so that the reload or the day's turn has a choice to keep.
            // The case of a day picked past midnight makes its pick later, once the clock has
            // moved.
            window().select_calendar_date(QString::fromUtf8(c.selected));
        }
        // Remembered before the turn, to tell a grid changed in place from one that was replaced.
        const RecordListModel* const grid = window().get_calendar_days();
        now = day("2027-01-01");
        switch (c.after) {
        case After::reload: window().reload_calendar_month(); break;
        case After::day_turn:
            // The calendar is made the page on screen first, since this case is about a grid the
            // user has before them when the day turns.
            window().set_current_page(MainWindow::Page::scheduled_payments);
            window().set_scheduled_payments_view(MainWindow::ScheduledPaymentsView::calendar);
            controllers::refresh::after_day_turn(window());
            EXPECT_EQ(window().get_calendar_days(), grid) << "the grid is kept, its cells changed in place";
            // The turn starts no load: the amounts have not changed, only the cell that counts as
            // today.
            EXPECT_FALSE(window().get_calendar_busy());
            break;
        case After::day_picked: window().select_calendar_date(QString::fromUtf8(c.selected)); break;
        case After::opened: window().show_calendar_current_month(); break;
        case After::today_pressed: window().show_calendar_today(); break;
        }
        runner().run_until_idle();
        EXPECT_EQ(window().get_calendar_month_title().toStdString(), c.month);
        EXPECT_EQ(cell_key(selected_cell()), c.selected);
        // The grid marks the new day wherever it shows it, and no other.
        const auto marks = today_cells();
        // Whether the new day is in the grid depends on the month. December 2026 runs from 30
        // November to 10 January and so shows 1 January; October 2026 ends on 8 November and does
        // not, so no cell may be marked there.
        const bool shows_new_day = std::ranges::any_of(std::views::iota(0, window().get_calendar_days()->count()),
                                                       [this](int i) { return cell_key(i) == "2027-01-01"; });
        EXPECT_EQ(marks, shows_new_day ? std::vector<std::string>{"2027-01-01"} : std::vector<std::string>{});
    }
}

// Three loads are waiting after these calls, for March, April and May, and none has been run when
// the day is picked.
TEST_F(FinancialCalendarControllerTest, TwoQuickStepsEndOnTheSecondMonthAndAPickDuringTheLoadStays) {
    window().show_calendar_current_month();
    window().step_calendar_month(1);
    window().step_calendar_month(1);
    window().select_calendar_date("2026-05-20");
    // The newest load answers first; the older ones arrive after it and are dropped.
    runner().jobs().run(2);
    // Delivers the answer for May to the window while the other two jobs are still waiting.
    // Running the rest afterwards brings March and April in late, and neither may replace May or
    // clear the picked day.
    runner().ui().run_all();
    runner().run_until_idle();
    EXPECT_EQ(window().get_calendar_month_title().toStdString(), "Mai 2026");
    EXPECT_EQ(cell_key(selected_cell()), "2026-05-20");
    // The late answers must not leave the calendar marked as busy either.
    EXPECT_FALSE(window().get_calendar_busy());

    window().show_calendar_today();
    runner().run_until_idle();
    EXPECT_EQ(cell_key(selected_cell()), "2026-03-10");
    // The title changes with the language straight away; the runner is not run again before it is
    // read.
    window().set_language_index(1);
    EXPECT_EQ(window().get_calendar_month_title().toStdString(), "March 2026");
}

// A day is heard as the window's language writes its date, with each event's title and
// amount in the order the day's card lists them; a quiet day by its date alone. The words
// follow a change of language without a new read.
TEST_F(FinancialCalendarControllerTest, EachDayIsHeardByItsDateAndItsEventsAmounts) {
    ASSERT_NO_FATAL_FAILURE(add_salary());
    window().show_calendar_current_month();
    runner().run_until_idle();
    // Returns what is heard for a cell as plain strings, the date and the events apart, so that a
    // quiet day can be checked as a date with an empty list.
    const auto heard = [this](int cell) {
        const auto row = window().get_calendar_days()->row<CalendarDayData>(cell);
        std::vector<std::string> events;
        for (const auto& event : row.heard_events) events.push_back(event.toStdString());
        return std::pair{row.heard_date.toStdString(), events};
    };
    struct Case {
        int language_index;
        std::string fifth;
        std::string sixth;
    };
    const std::vector<Case> cases{
        {0, "Jeudi 5 mars 2026", "Vendredi 6 mars 2026"},
        {1, "Thursday 5 March 2026", "Friday 6 March 2026"},
        {2, "Jueves 5 de marzo de 2026", "Viernes 6 de marzo de 2026"},
        {3, "Quinta-feira 5 de março de 2026", "Sexta-feira 6 de março de 2026"},
        {4, "Donnerstag, 5. März 2026", "Freitag, 6. März 2026"},
    };
    // The expected amounts are written once, before the language changes, and hold for all five:
    // an amount follows the regional format, not the language. The labels were typed by the user
    // and stay as they are.
    const std::vector<std::string> events{"Loyer " + money(-80000), "Salaire " + money(250000)};
    for (const auto& c : cases) {
        window().set_language_index(c.language_index);
        auto [date, fifth_events] = heard(10);
        EXPECT_EQ(date, c.fifth) << c.language_index;
        // Sorted because both events fall on the same day and this test leaves their order open.
        // The expected list is in alphabetical order for the same reason.
        std::sort(fifth_events.begin(), fifth_events.end());
        EXPECT_EQ(fifth_events, events) << c.language_index;
        // Cell 11 is 6 March, the day after the rent and the salary, which has no event.
        EXPECT_EQ(heard(11), (std::pair{c.sixth, std::vector<std::string>{}})) << c.language_index;
    }
    // After five changes of language no job is waiting, so the words were made again from the
    // events already read.
    EXPECT_TRUE(runner().jobs().empty());
}

}  // namespace
}  // namespace quillmoor::app
