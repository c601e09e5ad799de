// A loan's installments counted as paid as planned, once a later one is posted: no
// money to come in the payments list, the forecast or the calendar, yet each can be
// posted afterwards with the split the count gave it, leaving today's debt as it is.
// And a loan rule switched off expects nothing from that day, as any rule. The net-worth
// trend owes, before the first posting, what the counted installments left.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "mortgage_fixture.hpp"
#include "quillmoor/application/financial_calendar.hpp"
#include "quillmoor/application/forecast_service.hpp"
#include "quillmoor/application/liability_service.hpp"
#include "quillmoor/application/mortgage_payment_service.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/application/net_worth_service.hpp"
#include "quillmoor/application/recurring_posting_service.hpp"
#include "quillmoor/application/recurring_service.hpp"
#include "quillmoor/storage/liability_repository.hpp"
#include "quillmoor/storage/mortgage_payment_repository.hpp"

namespace quillmoor::application {
namespace {

using testing::date;
using testing::id;
namespace ms = mortgage_service;
namespace rps = recurring_posting_service;

constexpr std::string_view kToday = "2024-12-29";

class CountedInstallmentsTest : public testing::DetailedLoanTest {
protected:
    // Posts the installment due on `day` as the posting dialog does.
    Result<rps::RecurringPostingPreview> post(std::string_view day) {
        auto shown = rps::preview_occurrence(*database, {rule, date(day), date(kToday)});
        if (!shown) return shown;
        auto posted = rps::confirm_posting(*database, {*shown, date(kToday)});
        if (!posted) return fail(posted.error());
        return shown;
    }
    void posts(std::string_view day) {
        auto posted = post(day);
        ASSERT_TRUE(posted) << day << ": " << posted.error().debug();
    }

    // Today's debt: the mortgage's stored principal and the latest effective valuation.
    std::string debt_today() {
        return value("SELECT outstanding_principal_minor FROM mortgage_details WHERE liability_id = '" +
                     loan->id().to_string() + "'") +
               "|" +
               value("SELECT outstanding_minor FROM effective_liability_valuations WHERE liability_id = '" +
                     loan->id().to_string() + "' ORDER BY valuation_date DESC LIMIT 1");
    }

    // The loan's table as the editor computes it.
    std::vector<ms::LoanTableRow> table() {
        auto view = ms::editor_view(*database, loan->id(), date(kToday));
        EXPECT_TRUE(view) << view.error().debug();
        auto rows = ms::loan_table(view->installments, view->payments, view->valuations);
        EXPECT_TRUE(rows) << rows.error().debug();
        return *rows;
    }
    const ms::LoanTableRow& row_on(const std::vector<ms::LoanTableRow>& rows, std::string_view day) {
        for (const auto& row : rows) {
            if (row.row.date == date(day)) return row;
        }
        ADD_FAILURE() << "no row on " << day;
        return rows.front();
    }

    std::vector<std::string> dates_of(const std::vector<domain::RecurringOccurrence>& occurrences) {
        std::vector<std::string> out;
        for (const auto& occurrence : occurrences) {
            if (occurrence.recurring_rule_id == rule) out.push_back(occurrence.occurrence_date.to_iso());
        }
        return out;
    }

    // The loan's installments the forecast of the main account expects over 2024.
    std::vector<std::string> forecast_dates() {
        auto forecast = forecast_service::forecast_account(
            *database, {id("main"), date(kToday), date("2024-01-01"), date("2024-12-31")});
        EXPECT_TRUE(forecast) << forecast.error().debug();
        std::vector<std::string> out;
        for (const auto& entry : forecast->entries) {
            if (entry.source == domain::ForecastEntrySource::Recurring && entry.reference_id == rule) {
                out.push_back(entry.date.to_iso());
            }
        }
        return out;
    }

    // The loan's installments the calendar draws as expected in that month.
    std::vector<std::string> calendar_dates(std::uint32_t month) {
        auto shown = financial_calendar::household_month(*database, 2024, month, date(kToday));
        EXPECT_TRUE(shown) << shown.error().debug();
        std::vector<std::string> out;
        for (const auto& event : shown->month.events) {
            if (event.status == domain::CalendarEventStatus::ScheduledByRule) out.push_back(event.date.to_iso());
        }
        return out;
    }
};

TEST_F(CountedInstallmentsTest, InstallmentsBeforeAPostedOneAreNoMoneyToCome) {
    posts("2024-10-05");  // the ninth: the eight before it count as paid as planned
    auto page = recurring_service::rules_page(*database, date("2024-01-01"), date("2024-12-31"));
    ASSERT_TRUE(page) << page.error().debug();
    EXPECT_EQ(dates_of(page->counted),
              (std::vector<std::string>{"2024-02-05", "2024-03-05", "2024-04-05", "2024-05-05", "2024-06-05",
                                        "2024-07-05", "2024-08-05", "2024-09-05"}));
    EXPECT_EQ(dates_of(page->occurrences), (std::vector<std::string>{"2024-11-05", "2024-12-05"}));

    auto coming = recurring_service::schedule_overview(*database, id("home"), date("2024-01-01"), date("2024-12-31"));
    ASSERT_TRUE(coming) << coming.error().debug();
    EXPECT_EQ(dates_of(*coming), (std::vector<std::string>{"2024-11-05", "2024-12-05"}));
    EXPECT_EQ(forecast_dates(), (std::vector<std::string>{"2024-11-05", "2024-12-05"}));
    EXPECT_EQ(calendar_dates(9), std::vector<std::string>{});
    EXPECT_EQ(calendar_dates(11), std::vector<std::string>{"2024-11-05"});
}

TEST_F(CountedInstallmentsTest, ACountedInstallmentPostsItsCountedRowAndLeavesTheDebt) {
    posts("2024-10-05");
    const std::string debt = debt_today();
    const auto counted = table();
    // The eighth, then the first (whose debt before is the loan's start), then one between.
    for (const std::string_view day : {"2024-09-05", "2024-02-05", "2024-05-05"}) {
        SCOPED_TRACE(day);
        const ms::LoanTableRow expected = row_on(counted, day);
        ASSERT_EQ(expected.state, ms::LoanTableRow::State::CountedAsPlanned);
        auto shown = post(day);
        ASSERT_TRUE(shown) << shown.error().debug();
        ASSERT_TRUE(shown->mortgage && shown->mortgage->installment);
        EXPECT_EQ(*shown->mortgage->installment, expected.row);
        EXPECT_EQ(shown->occurrence.amount.amount_minor, -expected.row.payment.amount_minor);
        EXPECT_EQ(value("SELECT e.amount_minor FROM recurring_postings p JOIN transaction_entries e "
                        "ON e.transaction_id = p.transaction_id WHERE p.occurrence_date = '" +
                        std::string{day} + "'"),
                  std::to_string(-expected.row.payment.amount_minor));
        EXPECT_EQ(debt_today(), debt);
        // The posted row is the one the count had: the same split, the same debt before and after.
        const ms::LoanTableRow now = row_on(table(), day);
        EXPECT_EQ(now.state, ms::LoanTableRow::State::Posted);
        EXPECT_EQ(now.row, expected.row);
    }
    // Every other row stands as it did.
    const auto after = table();
    ASSERT_EQ(after.size(), counted.size());
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].row, counted[i].row) << i;
}

TEST_F(CountedInstallmentsTest, AnEarlierInstallmentPostedAfterTheNextOneAndThenCorrected) {
    posts("2024-02-05");
    posts("2024-04-05");  // March is counted
    const std::string debt = debt_today();
    const ms::LoanTableRow march = row_on(table(), "2024-03-05");
    ASSERT_EQ(march.state, ms::LoanTableRow::State::CountedAsPlanned);
    posts("2024-03-05");
    EXPECT_EQ(debt_today(), debt);
    EXPECT_EQ(row_on(table(), "2024-03-05").row, march.row);
    // Nothing is left to come before April.
    auto page = recurring_service::rules_page(*database, date("2024-01-01"), date("2024-04-30"));
    ASSERT_TRUE(page) << page.error().debug();
    EXPECT_TRUE(dates_of(page->counted).empty());
    EXPECT_TRUE(dates_of(page->occurrences).empty());

    // 100.00 more principal paid in March lowers today's debt by 100.00, as a correction does.
    auto payments = storage::mortgage_payment_repository::liability_payments(*database, id("home"), loan->id());
    ASSERT_TRUE(payments) << payments.error().debug();
    const auto paid =
        std::ranges::find(*payments, date("2024-03-05"), &storage::MortgagePaymentRecord::occurrence_date);
    ASSERT_NE(paid, payments->end());
    auto corrected = mortgage_payment_service::correct_payment(
        *database, {paid->transaction_id, paid->version, testing::eur(paid->principal.amount_minor + 10000),
                    testing::eur(paid->interest.amount_minor - 10000), paid->insurance, std::nullopt});
    ASSERT_TRUE(corrected) << corrected.error().debug();
    const std::int64_t before = std::stoll(debt.substr(0, debt.find('|')));
    EXPECT_EQ(debt_today(), std::to_string(before - 10000) + "|" + std::to_string(before - 10000));
}

// The trend's months before the ninth, the first posted, owe what the table leaves after the
// installments counted as paid by then, to the cent, as each day's totals do; from the ninth
// on, the debt its posting recorded. A debt the household records itself on an installment's
// day stands for that day, and the table's installments after it are paid on it.
TEST_F(CountedInstallmentsTest, TheTrendOwesWhatTheCountedInstallmentsLeft) {
    posts("2024-10-05");
    // The loan is the household's only debt.
    const auto owed = [](const NetWorthPoint& point) {
        const auto euros = std::ranges::find(point.totals, "EUR", [](const auto& t) { return t.currency.code(); });
        return euros == point.totals.end() ? std::int64_t{-1} : euros->liabilities.amount_minor;
    };
    const auto loan_owes = [&](const std::vector<NetWorthPoint>& points) {
        std::vector<std::pair<std::string, std::int64_t>> out;
        for (const auto& point : points) out.emplace_back(point.date.to_iso(), owed(point));
        return out;
    };
    // The table's debt at the end of each trend day: the loan's start before its first installment.
    const auto tables_debt = [&](const std::vector<NetWorthPoint>& points) {
        const auto rows = table();
        std::vector<std::pair<std::string, std::int64_t>> out;
        for (const auto& point : points) {
            std::int64_t debt = 10000000;
            for (const auto& row : rows) {
                if (row.state != ms::LoanTableRow::State::Expected && !(point.date < row.row.date)) {
                    debt = row.row.remaining_principal.amount_minor;
                }
            }
            out.emplace_back(point.date.to_iso(), debt);
        }
        return out;
    };
    const auto checked_trend = [&] {
        auto trend = net_worth_service::trend(*database, date(kToday));
        EXPECT_TRUE(trend) << trend.error().debug();
        auto page = net_worth_service::screen(*database, date(kToday));
        EXPECT_TRUE(page) << page.error().debug();
        if (!trend || !page) return std::vector<NetWorthPoint>{};
        EXPECT_EQ(page->trend, *trend);
        for (const auto& point : *trend) {
            auto day = net_worth_service::totals_at(*database, point.date, point.date == date(kToday));
            EXPECT_TRUE(day) << day.error().debug();
            if (day) {
                EXPECT_EQ(day->totals, point.totals) << point.date.to_iso();
            }
        }
        return *trend;
    };

    const auto trend = checked_trend();
    ASSERT_EQ(trend.size(), 12U);
    EXPECT_EQ(loan_owes(trend), tables_debt(trend));
    // January owes the start; July the debt after six installments (the plan's own figure);
    // October what the ninth's posting left.
    EXPECT_EQ(owed(trend[0]), 10000000);
    EXPECT_EQ(trend[6].date, date("2024-07-31"));
    EXPECT_EQ(owed(trend[6]), installments[5].row.remaining_principal.amount_minor);
    EXPECT_EQ(owed(trend[9]), installments[8].row.remaining_principal.amount_minor);
    EXPECT_LT(owed(trend[6]), 10000000);

    // 90 000,00 recorded on June's installment day: June owes it, July and August what the
    // table pays on it, September the debt recorded on the eighth when the ninth was posted.
    auto recorded = liability_service::add_valuation(*database, loan->id(), date("2024-06-05"), testing::eur(9000000));
    ASSERT_TRUE(recorded) << recorded.error().debug();
    const auto after = checked_trend();
    ASSERT_EQ(after.size(), 12U);
    const auto rows = table();
    auto expected = loan_owes(trend);
    expected[5].second = 9000000;
    expected[6].second = row_on(rows, "2024-07-05").row.remaining_principal.amount_minor;
    expected[7].second = row_on(rows, "2024-08-05").row.remaining_principal.amount_minor;
    EXPECT_LT(expected[6].second, 9000000);
    EXPECT_EQ(loan_owes(after), expected);
}

TEST_F(CountedInstallmentsTest, ASwitchedOffLoanRuleExpectsNothingFromItsChangeDay) {
    auto removed = recurring_service::delete_rule(*database, rule, date("2024-06-20"));
    ASSERT_TRUE(removed) << removed.error().debug();
    ASSERT_EQ(*removed, recurring_service::RuleRemovalOutcome::Deactivated);
    auto page = recurring_service::rules_page(*database, date("2024-05-01"), date("2024-09-30"));
    ASSERT_TRUE(page) << page.error().debug();
    EXPECT_EQ(dates_of(page->occurrences), (std::vector<std::string>{"2024-05-05", "2024-06-05"}));
    EXPECT_EQ(calendar_dates(7), std::vector<std::string>{});
    EXPECT_EQ(calendar_dates(6), std::vector<std::string>{"2024-06-05"});
    auto after = rps::preview_occurrence(*database, {rule, date("2024-07-05"), date(kToday)});
    ASSERT_FALSE(after);
    EXPECT_EQ(after.error().kind(), ApplicationError::Kind::RecurringOccurrenceNotDue);
    // Switched on again, it expects the installments from then on.
    auto resumed = recurring_service::set_rule_active(*database, rule, true, date("2024-08-01"));
    ASSERT_TRUE(resumed) << resumed.error().debug();
    page = recurring_service::rules_page(*database, date("2024-05-01"), date("2024-09-30"));
    ASSERT_TRUE(page) << page.error().debug();
    EXPECT_EQ(dates_of(page->occurrences),
              (std::vector<std::string>{"2024-05-05", "2024-06-05", "2024-08-05", "2024-09-05"}));
}

}  // namespace
}  // namespace quillmoor::application
