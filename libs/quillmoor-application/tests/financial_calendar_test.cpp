/*
 * Checks the month calendar at three levels: the classification fed from lists built in memory,
 * the month read from a database, and months holding a detailed mortgage. The fixtures' month()
 * helpers list the accounts from the database and hand them to month_events with a given today, so
 * statuses don't depend on the day the tests run. seen() flattens events into Seen values, and
 * comparing whole lists also pins their order and proves that a hidden occurrence is absent. What
 * Seen drops, such as later entries, occurrence_date and split, is checked on the loaded events.
 * Rows must be arranged before the month is loaded, so a test that changes them loads it again.
 */
#include "quillmoor/application/financial_calendar.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mortgage_fixture.hpp"
#include "quillmoor/application/account_service.hpp"
#include "schedule_fixture.hpp"

namespace quillmoor::application {
namespace {

using domain::CalendarEvent;
using domain::CalendarEventKind;
using domain::CalendarEventStatus;
using domain::EntityId;
using domain::MortgagePaymentSplit;
using storage::testing::date;
using storage::testing::error_of;
using storage::testing::id;
using Status = CalendarEventStatus;
using EventKind = CalendarEventKind;

// One event as the tests compare it: the label, the day, where it comes from
// (a transaction's or a rule's name), its kind and status, its first amount.
struct Seen {
    std::string label;
    std::string date;
    EntityId source;
    // True when source names a rule, false when it names a transaction; it keeps the two apart in
    // a comparison that otherwise sees only an id.
    bool rule = false;
    EventKind kind = EventKind::Expense;
    Status status = Status::Posted;
    // Minor units, signed as the account sees it: -80000 is 800.00 leaving the account.
    std::int64_t amount = 0;

    // Compares every field, so an expected row has to spell out all seven.
    friend bool operator==(const Seen&, const Seen&) = default;
};

// GoogleTest picks this up to print both lists when a comparison fails. Kind and status go out as
// their enum numbers, to be looked up in the enum's declaration.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << "{" << s.label << ", " << s.date << ", " << (s.rule ? "rule " : "tx ") << s.source.to_string()
               << ", kind " << static_cast<int>(s.kind) << ", status " << static_cast<int>(s.status) << ", " << s.amount
               << "}";
}

// Keeps the order of the events, so comparing the result checks the sorting too. Each event must
// have at least one entry, since front() on an empty list is undefined; for a transfer that first
// entry is the debit, which is why transfers show up as negative amounts.
std::vector<Seen> seen(const std::vector<CalendarEvent>& events) {
    std::vector<Seen> out;
    for (const auto& e : events) {
        out.push_back({e.label, e.date.to_iso(), e.source.id, e.source.is_rule(), e.kind, e.status,
                       e.entries.front().amount.amount_minor});
    }
    return out;
}

// ---- The classification, on lists built in memory

TEST(MonthCalendarEventsTest, TwoPlannedTransactionsClaimingOneOccurrence) {
    using namespace schedule_testing;  // NOLINT
    namespace cal = financial_calendar;
    // Builds the transaction as the month lists it, with the name serving as both id and label so
    // that an expected row can be read straight from it.
    const auto planned = [](const std::string& name, std::string_view on) {
        return cal::MonthTransaction{.id = id(name),
                                     .date = date(on),
                                     .label = name,
                                     .kind = domain::TransactionKind::Standard,
                                     .status = domain::TransactionStatus::Planned,
                                     .cancelled = false,
                                     .posting = std::nullopt,
                                     .split = std::nullopt,
                                     .entries = {{eur(-100), id("main")}}};
    };
    // Builds the same transaction again as the full domain object, because the linked list takes
    // that type. Id, date and amount must agree with what planned() gives for the same name, or
    // the two lists would describe different transactions.
    const auto as_linked = [](const std::string& name, std::string_view on) -> planned_provenance::PlannedTransaction {
        auto header =
            domain::Transaction::new_standard(id(name), id("home"), date(on), domain::TransactionStatus::Planned, name);
        return *domain::Transaction::check_standard(*header, {id(name + "_e"), id(name), id("main"), eur(-100)}, {});
    };
    // Monthly from 10 January, so its March occurrence is the 10th, the day both links below
    // claim.
    auto rule =
        domain::RecurringRule::from_row(id("rent"), id("home"), id("main"), "rent", eur(-80000), std::nullopt,
                                        domain::RecurringFrequency::Monthly, date("2024-01-10"), std::nullopt, true);
    const std::vector<storage::recurring_rule_repository::EffectiveRule> rules{{*rule, date("2024-01-10")}};
    const std::vector transactions{planned("early", "2024-03-08"), planned("late", "2024-03-09")};
    // Both links name the same rule and the same occurrence date, though the transactions
    // themselves are dated the 8th and the 9th.
    const planned_provenance::PlannedProvenanceMap provenance{
        {id("early"), planned_provenance::PlannedProvenance::linked(id("rent"), date("2024-03-10"))},
        {id("late"), planned_provenance::PlannedProvenance::linked(id("rent"), date("2024-03-10"))}};
    // In the order the linked list comes: by date, then id.
    const std::vector linked{as_linked("early", "2024-03-08"), as_linked("late", "2024-03-09")};
    // Nothing is posted, cancelled, archived or part of a mortgage here, so the two links alone
    // decide the outcome.
    const storage::recurring_rule_repository::PostedOccurrences posted;
    const storage::recurring_rule_repository::PostedMortgageMonths months;
    const std::set<EntityId> none;
    const cal::PlannedInstallments installments;
    const std::unordered_set<EntityId> accounts{id("main")};
    const cal::MonthSources sources{.first = date("2024-03-01"),
                                    .last = date("2024-03-31"),
                                    .today = date("2024-03-01"),
                                    .transactions = transactions,
                                    .provenance = provenance,
                                    .linked = linked,
                                    .rules = rules,
                                    .posted = posted,
                                    .mortgage_months = months,
                                    .mortgage_rules = none,
                                    .installments = installments,
                                    .archived_rules = none,
                                    .accounts = accounts};
    // The first link in the list wins the occurrence: "early" stays Planned and "late" becomes
    // SourceToVerify. No rule event appears for the 10th, so one accepted link is enough to hide
    // it, even with -100 against the rule's -80000.
    auto events = cal::month_calendar_events(sources);
    ASSERT_TRUE(events);
    EXPECT_EQ(seen(*events),
              (std::vector<Seen>{
                  {"early", "2024-03-08", id("early"), false, EventKind::Expense, Status::Planned, -100},
                  {"late", "2024-03-09", id("late"), false, EventKind::Expense, Status::SourceToVerify, -100},
              }));
    // The winner keeps its own day, the 8th, as its date and carries the 10th as the occurrence it
    // stands for.
    EXPECT_EQ(events->front().occurrence_date, date("2024-03-10"));
}

// Both bounds are inclusive days of the month, and a year or month outside the range gives an
// error instead of being wrapped round.
TEST(MonthCalendarEventsTest, MonthBounds) {
    using schedule_testing::date;
    struct Case {
        int year;
        unsigned month;
        const char* first;
        const char* last;
    };
    // The century years tell the full leap rule from a plain division by four: 2100 divides by 100
    // but not by 400 and ends on the 28th, while 2000 divides by 400 and ends on the 29th.
    // December checks that finding the last day copes with the turn of the year.
    for (const Case& c : {Case{2024, 2, "2024-02-01", "2024-02-29"}, Case{2100, 2, "2100-02-01", "2100-02-28"},
                          Case{2000, 2, "2000-02-01", "2000-02-29"}, Case{2024, 12, "2024-12-01", "2024-12-31"},
                          Case{2023, 4, "2023-04-01", "2023-04-30"}}) {
        auto bounds = financial_calendar::month_bounds(c.year, c.month);
        ASSERT_TRUE(bounds) << c.year << "-" << c.month;
        EXPECT_EQ(bounds->first, date(c.first));
        EXPECT_EQ(bounds->second, date(c.last));
    }
    // One step outside each limit: months 0 and 13, years 0 and 10000.
    for (auto [year, month] : {std::pair{2024, 0U}, std::pair{2024, 13U}, std::pair{10000, 1U}, std::pair{0, 1U}}) {
        EXPECT_EQ(schedule_testing::outcome_of(financial_calendar::month_bounds(year, month)),
                  "DashboardDateRangeOutOfBounds");
    }
}

// ---- The month read from a data file

class FinancialCalendarTest : public schedule_testing::ScheduleTest {
protected:
    // Returns the Result itself so that tests can look at errors. Accounts are listed anew on each
    // call, after whatever rows the test has arranged. EXPECT is used because GoogleTest's ASSERT
    // macros return without a value and so don't compile in a function that returns one.
    Result<domain::CalendarMonthEvents> month(int year, unsigned month_number, std::string_view today = "2024-03-15") {
        auto accounts = account_service::list_accounts(*database);
        EXPECT_TRUE(accounts);
        return financial_calendar::month_events(*database, id("home"), *accounts, year, month_number, date(today));
    }
    // For months that should load. A failure is recorded with its error text and an empty list
    // comes back, so the caller's comparison still runs without reading a missing value.
    std::vector<Seen> events(int year, unsigned month_number, std::string_view today = "2024-03-15") {
        auto loaded = month(year, month_number, today);
        EXPECT_TRUE(loaded) << loaded.error().debug();
        return loaded ? seen(loaded->events) : std::vector<Seen>{};
    }
    // Records that a planned transaction was entered on purpose without a rule. Without such a row
    // it is listed as SourceToVerify, as "unknown" is beside "chosen" in the March test. The
    // argument is the name the transaction was added under, not its id.
    void independent(const std::string& tx) {
        arrange_ids("INSERT INTO planned_provenance (transaction_id, provenance) VALUES (@" + tx + ", 'independent');");
    }
};

TEST_F(FinancialCalendarTest, AnEmptyMonthEchoesItsYearAndMonth) {
    auto empty = month(2024, 7);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->events.empty());
    EXPECT_EQ(empty->year, 2024);
    EXPECT_EQ(empty->month, 7U);
    // The range error from the month's bounds reaches the caller of month_events unchanged.
    EXPECT_EQ(schedule_testing::outcome_of(month(2024, 13)), "DashboardDateRangeOutOfBounds");
}

TEST_F(FinancialCalendarTest, ALeapFebruaryAndADecemberKeepTheirOwnDaysOnly) {
    // Each boundary has a day on both sides: 31 January and 1 March lie just outside February, 30
    // November and 1 January just outside December.
    for (const char* day : {"2024-01-31", "2024-02-01", "2024-02-29", "2024-03-01", "2024-11-30", "2024-12-01",
                            "2024-12-31", "2025-01-01"}) {
        std::string name{"tx_"};
        for (const char* c = day; *c; ++c) {
            // Drops the dashes, so "2024-02-01" becomes the name "tx_20240201", different for each
            // day.
            if (*c != '-') name += *c;
        }
        add_transaction(name, day, -100, "posted");
    }
    std::vector<std::string> february;
    for (const auto& e : events(2024, 2)) february.push_back(e.date);
    EXPECT_EQ(february, (std::vector<std::string>{"2024-02-01", "2024-02-29"}));
    std::vector<std::string> december;
    for (const auto& e : events(2024, 12)) december.push_back(e.date);
    EXPECT_EQ(december, (std::vector<std::string>{"2024-12-01", "2024-12-31"}));
}

// A month checked by hand: statuses by date and provenance, kinds, a transfer
// stored with its credit first, postings that hide occurrences, and the order
// within one day.
TEST_F(FinancialCalendarTest, AHandCheckedMarch) {
    // Each rule's day of the month comes from its start date: rent falls on 5 March, gym on the
    // 20th, loan_rule on the 10th, pay on the 25th and save on the 28th.
    add_rule("rent", "2024-01-05", -80000);
    add_rule("gym", "2024-01-20", -3000);
    add_rule("loan_rule", "2024-01-10", -101600);
    // Has to name an existing rule. It is why loan_paid is listed as Mortgage rather than Expense,
    // and why a posting for the 3rd also removes the occurrence of the 10th; for gym, an ordinary
    // rule, a posting for another date removes nothing.
    make_mortgage_rule("loan_rule");
    add_rule("pay", "2024-01-25", 250000);
    add_rule("save", "2024-01-28", 10000, "main", "savings");
    add_rule("old", "2024-01-12", -500, "main", "", 1);             // archived: no occurrence
    post("rent", "rent_paid", "2024-03-05", -80000, "2024-03-04");  // hides the 5th, not shown on the 5th
    post("gym", "gym_feb", "2024-02-20", -3000, "2024-03-02");      // another occurrence: the 20th stays
    post("loan_rule", "loan_paid", "2024-03-03", -101600);          // any March posting: the 10th is gone
    // The fixture's today is the 15th. A posting dated that very day is still Posted, and one
    // dated the next day is a FutureDatedPosting.
    add_transaction("today", "2024-03-15", 4200, "posted");
    add_transaction("tomorrow", "2024-03-16", -700, "posted");
    // These two differ in provenance alone: "unknown" has none and comes out as SourceToVerify,
    // while "chosen" is marked independent and stays Planned.
    add_transaction("unknown", "2024-03-18", -900);
    add_transaction("chosen", "2024-03-19", -950);
    independent("chosen");
    add_transaction("pay_plan", "2024-03-24", 240000);  // another amount, same sign: it covers the 25th
    link("pay_plan", "pay", "2024-03-25");
    add_transaction("for_old", "2024-03-11", -500);
    link("for_old", "old", "2024-03-12");  // an archived rule's occurrence still holds the link
    // Shares the 28th with the save rule on purpose, to test the order within a day.
    add_transfer("move", "2024-03-28", 10000, "main", "savings", "posted");

    const EntityId save = id("save");
    const EntityId move = id("move");
    EXPECT_EQ(events(2024, 3),
              (std::vector<Seen>{
                  {"Paid", "2024-03-02", id("gym_feb"), false, EventKind::Expense, Status::Posted, -3000},
                  {"Paid", "2024-03-03", id("loan_paid"), false, EventKind::Mortgage, Status::Posted, -101600},
                  {"Paid", "2024-03-04", id("rent_paid"), false, EventKind::Expense, Status::Posted, -80000},
                  {"Paid", "2024-03-11", id("for_old"), false, EventKind::Expense, Status::Planned, -500},
                  {"Paid", "2024-03-15", id("today"), false, EventKind::Income, Status::Posted, 4200},
                  {"Paid", "2024-03-16", id("tomorrow"), false, EventKind::Expense, Status::FutureDatedPosting, -700},
                  {"Paid", "2024-03-18", id("unknown"), false, EventKind::Expense, Status::SourceToVerify, -900},
                  {"Paid", "2024-03-19", id("chosen"), false, EventKind::Expense, Status::Planned, -950},
                  {"gym", "2024-03-20", id("gym"), true, EventKind::Expense, Status::ScheduledByRule, -3000},
                  {"Paid", "2024-03-24", id("pay_plan"), false, EventKind::Income, Status::Planned, 240000},
                  // A transaction comes first on its day, whatever the ids.
                  {"Move", "2024-03-28", move, false, EventKind::Transfer, Status::FutureDatedPosting, -10000},
                  {"save", "2024-03-28", save, true, EventKind::Transfer, Status::ScheduledByRule, -10000},
              }));
    // Loads the month once more as full events, because Seen keeps neither the second entry of a
    // transfer nor the occurrence dates.
    auto loaded = month(2024, 3);
    ASSERT_TRUE(loaded);
    for (const auto& e : loaded->events) {
        // Both transfers, the stored one and the one a rule foresees, must list the debit on main
        // before the credit on savings.
        if (e.source.id == move || e.source.id == save) {
            ASSERT_EQ(e.entries.size(), 2U);
            EXPECT_EQ(e.entries[0], (domain::CalendarEventEntry{schedule_testing::eur(-10000), id("main")}));
            EXPECT_EQ(e.entries[1], (domain::CalendarEventEntry{schedule_testing::eur(10000), id("savings")}));
        }
        // Paid on the 4th for the occurrence of the 5th: the event's date is the payment's, and
        // occurrence_date keeps the rule's day.
        if (e.source.id == id("rent_paid")) {
            EXPECT_EQ(e.occurrence_date, date("2024-03-05"));
        }
        if (e.source.id == id("pay_plan")) {
            EXPECT_EQ(e.occurrence_date, date("2024-03-25"));
        }
        // For a rule's event the occurrence date is also part of the source, since the rule's id
        // alone would not tell one month's event from another's.
        if (e.source.id == save) {
            EXPECT_EQ(e.source.occurrence_date, date("2024-03-28"));
        }
    }
    // The calendar's own totals take these events as they are: on main, the
    // unverified one is counted but not summed.
    domain::CalendarFilter on_main;
    on_main.account = id("main");
    const auto totals = domain::calendar_currency_totals(std::span<const CalendarEvent>(loaded->events), on_main,
                                                         *domain::Currency::parse("EUR"));
    ASSERT_TRUE(totals);
    // Money in is 4200 + 240000 = 244200. Money out is 3000 + 101600 + 80000 + 500 + 700 + 950 +
    // 3000 + 10000 + 10000 = 209750, with each transfer counted by its debit on main only. The
    // -900 of "unknown" is in neither sum, yet it is one of the 12 events.
    EXPECT_EQ(*totals, (domain::CalendarCurrencyTotals{*domain::Currency::parse("EUR"), schedule_testing::eur(244200),
                                                       schedule_testing::eur(-209750), 12, true}));
}

// Loads the same month before and after a rule revision, with the planned transaction and its link
// left untouched, so the change of status comes from the rule alone.
TEST_F(FinancialCalendarTest, ALinkWhoseRuleMovedAccountIsToVerifyAndTheOccurrenceReturns) {
    add_rule("rent", "2024-01-10", -80000);
    add_transaction("plan", "2024-04-09", -80000);
    link("plan", "rent", "2024-04-10");
    EXPECT_EQ(
        events(2024, 4),
        (std::vector<Seen>{{"Paid", "2024-04-09", id("plan"), false, EventKind::Expense, Status::Planned, -80000}}));
    // In force from 1 April, so it governs the occurrence of the 10th. Day and amount stay the
    // same and only the account changes, which is enough for the link to stop holding: the plan
    // needs verifying and the rule's own event is listed again.
    add_revision("rent", "2024-04-01", "2024-01-10", -80000, "savings");
    EXPECT_EQ(events(2024, 4),
              (std::vector<Seen>{
                  {"Paid", "2024-04-09", id("plan"), false, EventKind::Expense, Status::SourceToVerify, -80000},
                  {"rent", "2024-04-10", id("rent"), true, EventKind::Expense, Status::ScheduledByRule, -80000},
              }));
}

// A month is refused as a whole when an entry's account is not in the list passed in; the event is
// not quietly left out.
TEST_F(FinancialCalendarTest, AccountsMustBeTheHouseholdsAndCoverEveryEntry) {
    add_transaction("move_out", "2024-03-02", -100, "posted", "savings");
    auto accounts = account_service::list_accounts(*database);
    ASSERT_TRUE(accounts);
    std::vector<domain::Account> without_savings;
    for (const auto& account : *accounts) {
        if (account.id() != id("savings")) without_savings.push_back(account);
    }
    EXPECT_EQ(schedule_testing::outcome_of(financial_calendar::month_events(*database, id("home"), without_savings,
                                                                            2024, 3, date("2024-03-15"))),
              "Repository");
    // Passes the complete account list, so the household is the only thing wrong with this call.
    EXPECT_EQ(schedule_testing::outcome_of(financial_calendar::month_events(*database, id("other_home"), *accounts,
                                                                            2024, 3, date("2024-03-15"))),
              "HouseholdNotCurrent");
}

// ---- Detailed mortgages

class FinancialCalendarMortgageTest : public testing::MortgageServiceTest {
protected:
    // Returns whole events, since these tests need split and source. Today is 1 June, later than
    // the months loaded, so a January posting counts as Posted and not as future dated.
    std::vector<CalendarEvent> month(int year, unsigned month_number) {
        auto accounts = account_service::list_accounts(*database);
        EXPECT_TRUE(accounts);
        auto loaded =
            financial_calendar::month_events(*database, id("home"), *accounts, year, month_number, date("2024-06-01"));
        EXPECT_TRUE(loaded) << loaded.error().debug();
        return loaded ? loaded->events : std::vector<CalendarEvent>{};
    }
    // Takes the three parts of an installment and leaves out the total, which is checked
    // separately against the event's amount.
    static MortgagePaymentSplit split_of(const storage::mortgage_schedule::ScheduleInstallment& installment) {
        return {installment.row.principal, installment.row.interest, installment.row.insurance};
    }
};

// Paid on the 31st: the installments fall on 31 January, 29 February and 31
// March, and the rule's occurrence on each carries that installment's split.
TEST_F(FinancialCalendarMortgageTest, AnInstallmentOnThe31stFollowsTheEndOfFebruary) {
    // The day 31 is given both in the terms and in the request, and the monthly payment is
    // computed from those terms, so the request agrees with the schedule its installments come
    // from.
    auto request = testing::detailed_loan();
    request.terms = testing::loan_terms("2024-01-31", 31);
    request.payment_day = 31;
    request.monthly_payment = domain::amortization_schedule(*request.terms)->monthly_payment;
    const auto loan = create(request);
    auto details = mortgage_service::load_mortgage(*database, loan.id());
    // Two checks in one: the load succeeded, and it found a mortgage. Both are needed before the
    // double dereference below.
    ASSERT_TRUE(details && *details);
    const EntityId rule = *(*details)->recurring_rule_id();
    const auto plan = schedule(loan.id());
    // The plan counts from zero, so plan[1] is the second installment. Its day is cut from 31 to
    // 29, the last day of February 2024.
    ASSERT_EQ(plan[1].row.date, date("2024-02-29"));

    const auto february = month(2024, 2);
    ASSERT_EQ(february.size(), 1U);
    EXPECT_EQ(february[0].date, date("2024-02-29"));
    EXPECT_EQ(february[0].source, domain::CalendarEventSource::rule(rule, date("2024-02-29")));
    EXPECT_EQ(february[0].kind, EventKind::Mortgage);
    EXPECT_EQ(february[0].split, split_of(plan[1]));
    // The plan holds the payment as a positive amount, while the event shows it leaving the
    // account, hence the minus sign.
    EXPECT_EQ(february[0].entries.front().amount.amount_minor, -plan[1].row.payment.amount_minor);

    // Posted, then cancelled: the payment stays in its month, cancelled, with its split.
    ASSERT_EQ(error_of(post_installment(loan, rule, plan[0], id("jan_paid"))), std::nullopt);
    auto january = month(2024, 1);
    // A single event, whose source is the transaction: the posting has replaced the rule's
    // occurrence of 31 January instead of standing beside it.
    ASSERT_EQ(january.size(), 1U);
    EXPECT_EQ(january[0].source, domain::CalendarEventSource::transaction(id("jan_paid")));
    EXPECT_EQ(january[0].status, Status::Posted);
    EXPECT_EQ(january[0].kind, EventKind::Mortgage);
    EXPECT_EQ(january[0].split, split_of(plan[0]));

    // The cancellation row repeats the figures of the paid installment. The INSERT names no
    // columns, so its values must follow the table's column order exactly.
    const auto& row = plan[0].row;
    // clang-format off
    arrange_sql("INSERT INTO mortgage_payment_cancellations VALUES "
                "(@jan_cancel, @jan_paid, '" + rule.to_string() + "', '2024-01-31', "
                "'" + loan.id().to_string() + "', " + std::to_string(row.opening_principal.amount_minor) + ", " +
                std::to_string(row.principal.amount_minor) + ", " + std::to_string(row.interest.amount_minor) + ", " +
                std::to_string(row.insurance.amount_minor) + ", " + std::to_string(row.payment.amount_minor) + ", " +
                std::to_string(row.remaining_principal.amount_minor) + ", 'EUR', CURRENT_TIMESTAMP);");
    // clang-format on
    january = month(2024, 1);
    // Still one event: cancelling the payment does not bring the rule's occurrence back into
    // January.
    ASSERT_EQ(january.size(), 1U);
    EXPECT_EQ(january[0].status, Status::Cancelled);
    EXPECT_EQ(january[0].kind, EventKind::Mortgage);
    EXPECT_EQ(january[0].split, split_of(plan[0]));
}

}  // namespace
}  // namespace quillmoor::application
