// A loan whose first installment repaid 4 000.00 more than its contract, with no new
// plan: every view of an installment still to come states what the loan's table
// states (its split on the debt really owed, the last installment paying what is
// left), and the loan's payment ends where that table ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "mortgage_fixture.hpp"
#include "quillmoor/application/dashboard_service.hpp"
#include "quillmoor/application/financial_calendar.hpp"
#include "quillmoor/application/forecast_service.hpp"
#include "quillmoor/application/liability_service.hpp"
#include "quillmoor/application/mortgage_payment_service.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/application/recurring_posting_service.hpp"
#include "quillmoor/application/recurring_service.hpp"
#include "quillmoor/testing/loan_repaid_ahead.hpp"

namespace quillmoor::application {
namespace {

using testing::date;
using testing::error_of;
using testing::eur;
using testing::id;
namespace ms = mortgage_service;
namespace rps = recurring_posting_service;

// The day the tests stand on: the first installment is already posted and the one of 20 January
// 2027 is the next to come. SetUp posts with this date, and the tables and calendar months are
// read with it, so both sides of a comparison agree on what is already paid. Moving it past 20
// January would change what counts as coming.
constexpr std::string_view kToday = "2026-12-30";

// One installment as a view states it: its due date and what it takes from the account.
using Shown = std::pair<std::string, std::int64_t>;

// Each test starts from one loan with its payment rule, one posted installment, and that payment
// then raised. No plan revision is saved, so two ends compete: the contract's on 20 September 2036
// and the real debt's on 20 December 2035, nine installments earlier. A view that still reads the
// contract gives itself away by either its split or its end.
class LoanRepaidAheadTest : public testing::MortgageServiceTest {
protected:
    // The order is fixed: the rule exists only once the loan is stored, the installment is posted
    // through that rule, and the extra repayment needs a posted payment to change. A fatal failure
    // in here makes GoogleTest skip the test body.
    void SetUp() override {
        MortgageServiceTest::SetUp();
        loan = create(testing::loan_repaid_ahead(id("ann"), id("main")));
        // The created liability does not carry the rule, so the mortgage's details are read back
        // for it. The assertion below checks three things in turn: the read worked, details exist,
        // and a rule is linked.
        auto details = ms::load_mortgage(*database, loan->id());
        ASSERT_TRUE(details && *details && (*details)->recurring_rule_id());
        rule = *(*details)->recurring_rule_id();
        ASSERT_EQ(error_of(testing::post_first_installment(*database, rule, date(kToday))), std::nullopt);
        // Minor units: 400000 is 4 000.00.
        repay_more(400000);
    }

    // Takes no loan and no rule, so it is called here only while the fixture's loan is the sole
    // one created. A negative amount takes an earlier raise back. In a test body a failed ASSERT
    // leaves this helper only, and the test goes on.
    void repay_more(std::int64_t more) { ASSERT_EQ(error_of(testing::repay_more(*database, more)), std::nullopt); }

    // The loan's table, as the schedule on the net-worth screen reads it.
    std::vector<ms::LoanTableRow> table() { return table_of(loan->id()); }
    // Builds the reference the other views are held against: the editor view supplies the planned
    // installments, the payments made and the recorded debts, and loan_table merges the three.
    // Everything is read again on each call, so a table fetched after a correction or a new
    // valuation shows its effect.
    std::vector<ms::LoanTableRow> table_of(const domain::EntityId& liability) {
        auto view = ms::editor_view(*database, liability, date(kToday));
        EXPECT_TRUE(view) << view.error().debug();
        auto rows = ms::loan_table(view->installments, view->payments, view->valuations);
        EXPECT_TRUE(rows) << rows.error().debug();
        return rows ? *rows : std::vector<ms::LoanTableRow>{};
    }

    // The table's installments due from `first` to `last`.
    std::vector<Shown> table_between(std::string_view first, std::string_view last) {
        std::vector<Shown> out;
        for (const auto& entry : table()) {
            // Both bounds are inside the range: a row is dropped only when strictly before `first`
            // or strictly after `last`. From 2035-12-01 to 2035-12-31, the row of 20 December
            // stays.
            if (entry.row.date < date(first) || date(last) < entry.row.date) continue;
            out.emplace_back(entry.row.date.to_iso(), entry.row.payment.amount_minor);
        }
        return out;
    }

    // Optional because the liability exists only after SetUp has created it; tests may dereference
    // it from then on.
    std::optional<domain::Liability> loan;
    domain::EntityId rule = id("none");
};

TEST_F(LoanRepaidAheadTest, TheCalendarSplitsAComingInstallmentAsTheScheduleDoes) {
    const auto rows = table();
    // Searches by due date through a projection rather than by position, so the check does not
    // depend on how many rows precede January.
    const auto january = std::ranges::find(rows, date("2027-01-20"), [](const auto& entry) { return entry.row.date; });
    ASSERT_NE(january, rows.end());
    // The opening debt already lacks the 4 000.00: the contract alone would leave 58 700.48.
    // Interest follows the debt, 145.87 on 54 700.48, where the contract's debt would give about
    // 156.5 at the same rate. A split taken from the contract therefore fails on principal and
    // interest both.
    EXPECT_EQ(january->row.opening_principal, eur(5470048));
    EXPECT_EQ(january->row.principal, eur(43905));
    EXPECT_EQ(january->row.interest, eur(14587));

    auto month = financial_calendar::household_month(*database, 2027, 1, date(kToday));
    ASSERT_TRUE(month) << month.error().debug();
    std::vector<domain::MortgagePaymentSplit> splits;
    for (const auto& event : month->month.events) {
        // Keeps the installments still to come. Events with another status, and events without a
        // mortgage split, are left out.
        if (event.status == domain::CalendarEventStatus::ScheduledByRule && event.split) splits.push_back(*event.split);
    }
    // The day's cell and its detail both draw this one event.
    ASSERT_EQ(splits.size(), 1U);
    // Compared with the table's row and not with the literals above, so the test ties the two
    // views together. front() is valid because the size was asserted first.
    EXPECT_EQ(splits.front().principal, january->row.principal);
    EXPECT_EQ(splits.front().interest, january->row.interest);
    EXPECT_EQ(splits.front().insurance, january->row.insurance);
}

// A second loan beside, its first installment posted as planned and its debt then
// recorded by the household: each loan's installments follow its own payments and
// valuations, never the other's, in the calendar and in the payments list alike.
TEST_F(LoanRepaidAheadTest, EachLoanOfTheHouseholdFollowsItsOwnTable) {
    // Same contract as the first loan, so both fall due on the same days and a view cannot tell
    // them apart by date. Only the payments and recorded debts differ.
    auto request = testing::loan_repaid_ahead(id("ann"), id("main"));
    request.name = "Moto";
    const domain::Liability other = create(request);
    auto details = ms::load_mortgage(*database, other.id());
    ASSERT_TRUE(details && *details && (*details)->recurring_rule_id());
    const domain::EntityId other_rule = *(*details)->recurring_rule_id();
    ASSERT_EQ(error_of(testing::post_first_installment(*database, other_rule, date(kToday))), std::nullopt);
    // Recorded after the posting, and for this loan only: 50 000.00 owed on 1 December 2026. The
    // first loan's table must not move with it.
    auto observed = liability_service::add_valuation(*database, other.id(), date("2026-12-01"), eur(5000000));
    ASSERT_TRUE(observed) << observed.error().debug();

    // Returns an optional instead of asserting, because a fatal assertion inside the lambda would
    // leave the lambda and not the test. The row is copied out, since the table it was found in
    // dies with the call.
    const auto january_of = [&](const domain::EntityId& liability) -> std::optional<domain::AmortizationRow> {
        const auto rows = table_of(liability);
        const auto found =
            std::ranges::find(rows, date("2027-01-20"), [](const auto& entry) { return entry.row.date; });
        if (found == rows.end()) return std::nullopt;
        return found->row;
    };
    const auto mine_found = january_of(loan->id());
    const auto theirs_found = january_of(other.id());
    ASSERT_TRUE(mine_found && theirs_found);
    const domain::AmortizationRow& mine = *mine_found;
    const domain::AmortizationRow& theirs = *theirs_found;
    // The two debts differ: a view mixing the loans' tables cannot state both.
    ASSERT_NE(mine.opening_principal, theirs.opening_principal);

    auto month = financial_calendar::household_month(*database, 2027, 1, date(kToday));
    ASSERT_TRUE(month) << month.error().debug();
    // The period is January alone, so each monthly rule can list one occurrence at most, the one
    // compared below.
    auto page = recurring_service::rules_page(*database, date("2027-01-01"), date("2027-01-31"));
    ASSERT_TRUE(page) << page.error().debug();
    for (const auto& [liability_rule, row] :
         std::vector<std::pair<domain::EntityId, domain::AmortizationRow>>{{rule, mine}, {other_rule, theirs}}) {
        SCOPED_TRACE(liability_rule.to_string());
        std::vector<domain::MortgagePaymentSplit> splits;
        for (const auto& event : month->month.events) {
            // The event's source is the rule it comes from, which tells two installments of the
            // same day apart.
            if (event.status == domain::CalendarEventStatus::ScheduledByRule && event.split &&
                event.source.id == liability_rule)
                splits.push_back(*event.split);
        }
        ASSERT_EQ(splits.size(), 1U);
        EXPECT_EQ(splits.front().principal, row.principal);
        EXPECT_EQ(splits.front().interest, row.interest);
        std::vector<std::int64_t> listed;
        for (const auto& occurrence : page->occurrences) {
            if (occurrence.recurring_rule_id == liability_rule) listed.push_back(-occurrence.amount.amount_minor);
        }
        // Compared as a whole list: a missing, doubled or wrong amount fails alike. Occurrences
        // are negative because they leave the account, and the table states payments as positive,
        // hence the sign change above.
        EXPECT_EQ(listed, std::vector<std::int64_t>{row.payment.amount_minor});
    }
}

TEST_F(LoanRepaidAheadTest, EveryListOfComingPaymentsEndsWithTheSchedule) {
    // The range opens shortly before the table's end and runs past the contract's end of 20
    // September 2036. A view that kept the contract's end would list installments in 2036 that the
    // table does not have.
    const auto expected = table_between("2035-10-01", "2036-12-31");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(expected.back().first, "2035-12-20");
    // The last installment pays what is left, less than the level payment before it.
    ASSERT_GE(expected.size(), 2U);
    EXPECT_LT(expected.back().second, expected.front().second);

    // Narrows a list to this loan's rule and turns each occurrence into the table's form: ISO date
    // and positive amount.
    const auto of_rule = [&](const std::vector<domain::RecurringOccurrence>& occurrences) {
        std::vector<Shown> out;
        for (const auto& occurrence : occurrences) {
            if (occurrence.recurring_rule_id == rule)
                out.emplace_back(occurrence.occurrence_date.to_iso(), -occurrence.amount.amount_minor);
        }
        return out;
    };
    // The read is stored as a function so that it runs inside the loop, under the trace that names
    // its view. A failure then says which view disagrees.
    struct Case {
        const char* view;
        std::function<std::vector<Shown>()> shown;
    };
    const std::vector<Case> cases{
        {"payments list",
         [&] {
             auto page = recurring_service::rules_page(*database, date("2035-10-01"), date("2036-12-31"));
             EXPECT_TRUE(page) << page.error().debug();
             return page ? of_rule(page->occurrences) : std::vector<Shown>{};
         }},
        {"coming payments",
         [&] {
             auto coming =
                 recurring_service::schedule_overview(*database, id("home"), date("2035-10-01"), date("2036-12-31"));
             EXPECT_TRUE(coming) << coming.error().debug();
             return coming ? of_rule(*coming) : std::vector<Shown>{};
         }},
        {"forecast",
         [&] {
             auto forecast = forecast_service::forecast_account(
                 *database, {id("main"), date("2035-09-30"), date("2035-10-01"), date("2036-12-31")});
             EXPECT_TRUE(forecast) << forecast.error().debug();
             std::vector<Shown> out;
             if (!forecast) return out;
             for (const auto& entry : forecast->entries) {
                 // The forecast mixes entries from several sources; only those that come from this
                 // loan's rule are comparable with the table.
                 if (entry.source == domain::ForecastEntrySource::Recurring && entry.reference_id == rule)
                     out.emplace_back(entry.date.to_iso(), -entry.amount.amount_minor);
             }
             return out;
         }},
        {"calendar",
         [&] {
             std::vector<Shown> out;
             // The calendar is read one month at a time. October to December 2035 must show the
             // last installments, January and February 2036 come right after the table's end, and
             // September 2036 is the contract's last month; these last three must add nothing.
             for (const auto& [year, month] : std::vector<std::pair<int, unsigned>>{
                      {2035, 10}, {2035, 11}, {2035, 12}, {2036, 1}, {2036, 2}, {2036, 9}}) {
                 auto shown = financial_calendar::household_month(*database, year, month, date(kToday));
                 EXPECT_TRUE(shown) << shown.error().debug();
                 if (!shown) continue;
                 for (const auto& event : shown->month.events) {
                     // Events are not narrowed to the loan's rule here, so the case counts on the
                     // loan's payment being the only scheduled one in these months. Adding another
                     // rule to the fixture would break it.
                     if (event.status != domain::CalendarEventStatus::ScheduledByRule) continue;
                     out.emplace_back(event.date.to_iso(), -event.entries.front().amount.amount_minor);
                 }
             }
             return out;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        EXPECT_EQ(c.shown(), expected);
    }
}

TEST_F(LoanRepaidAheadTest, TheDashboardDuesTheLastInstallmentWhatIsLeft) {
    // One row is expected, that of 20 December 2035, and its amount is the reduced last payment,
    // not the level one.
    const auto expected = table_between("2035-12-01", "2035-12-31");
    ASSERT_EQ(expected.size(), 1U);
    // Asked ten days before the last due date, so the installment is still upcoming.
    auto figures = dashboard_service::figures(*database, date("2035-12-10"), "EUR");
    ASSERT_TRUE(figures) << figures.error().debug();
    std::vector<Shown> shown;
    for (const auto& item : figures->upcoming.items) {
        // The upcoming items are a variant; get_if gives null for the other kinds, which are
        // skipped.
        if (const auto* due = std::get_if<domain::UpcomingOccurrence>(&item);
            due != nullptr && due->occurrence.recurring_rule_id == rule) {
            shown.emplace_back(due->occurrence.occurrence_date.to_iso(), -due->occurrence.amount.amount_minor);
        }
    }
    EXPECT_EQ(shown, expected);
}

TEST_F(LoanRepaidAheadTest, ThePostingCardOfTheLastInstallmentTakesWhatIsLeft) {
    const auto expected = table_between("2035-12-01", "2035-12-31");
    ASSERT_EQ(expected.size(), 1U);
    // The last due date itself. The preview must both take the reduced amount and bring the debt
    // to exactly zero, which a level payment would overshoot.
    auto shown = rps::preview_occurrence(*database, {rule, date("2035-12-20"), date("2035-12-20")});
    ASSERT_TRUE(shown) << shown.error().debug();
    EXPECT_EQ(-shown->occurrence.amount.amount_minor, expected.front().second);
    ASSERT_TRUE(shown->mortgage && shown->mortgage->installment);
    EXPECT_EQ(shown->mortgage->closing_principal, eur(0));
    // Past the end of the schedule nothing is due any more.
    EXPECT_EQ(error_of(rps::preview_occurrence(*database, {rule, date("2036-01-20"), date("2036-01-20")})),
              ApplicationError{ApplicationError::Kind::RecurringOccurrenceNotDue});
}

TEST_F(LoanRepaidAheadTest, TheLoanPaymentEndsWhereTheScheduleEnds) {
    // Reads the rule again on each call, since its stored end moves with the debt. A failed read
    // or a rule without an end gives a default string, which equals no ISO date.
    const auto ends = [&] {
        auto stored = recurring_service::get_rule(*database, rule);
        EXPECT_TRUE(stored) << stored.error().debug();
        return stored && stored->end_date() ? stored->end_date()->to_iso() : std::string{};
    };
    EXPECT_EQ(table().back().row.date, date("2035-12-20"));
    EXPECT_EQ(ends(), "2035-12-20");

    // The correction undone: the contract's end again.
    repay_more(-400000);
    EXPECT_EQ(ends(), "2036-09-20");

    // A debt the household records itself moves it as well.
    auto observed = liability_service::add_valuation(*database, loan->id(), date("2026-12-01"), eur(3000000));
    ASSERT_TRUE(observed) << observed.error().debug();
    // The rule is compared with the table and not with a fixed date. Owing 30 000.00 instead of
    // more than 50 000.00 must bring the end forward, which the next line bounds; ISO dates
    // compare as text in date order.
    EXPECT_EQ(ends(), table().back().row.date.to_iso());
    EXPECT_LT(ends(), "2036-01-01");
}

}  // namespace
}  // namespace quillmoor::application
