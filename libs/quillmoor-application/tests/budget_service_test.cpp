/*
 * Checks the read side of budget_service: how the posted expense splits of a month become spending
 * per budgeted category or group. Helpers insert budgets, lines and transactions, then by_category
 * and by_group run the service, and the results are compared as values or as short texts such as
 * "spent 300" or "MoneyOverflow". A budget has to be inserted before its lines, as line and
 * group_line point at one fixed budget id. Ledger amounts are negative for expenses, while planned
 * and spent amounts are positive.
 */
#include "quillmoor/application/budget_service.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "ledger_balance_fixture.hpp"

namespace quillmoor::application {
namespace {

using storage::testing::date;
using storage::testing::kDining;
using storage::testing::kFood;
using storage::testing::kHome;
using storage::testing::kLower;
using storage::testing::kMain;
using storage::testing::kMortgageCat;
using storage::testing::kSalary;
using storage::testing::Split;
using testing::eur;
using testing::id;
using testing::q;
using testing::usd;

// Its negation, 2^63, is one more than the largest 64-bit value, so spending of this size cannot
// be expressed as a positive amount.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// The failure's variant name (the domain's inside Domain), "ok" on success.
template <typename T>
std::string outcome_of(const Result<T>& result) {
    if (result) return "ok";
    // The domain error is looked at first; otherwise a MoneyOverflow would show up under the name
    // of the application error that carries it.
    if (const auto* domain_error = result.error().domain_error()) {
        return std::string{domain::DomainError::name(domain_error->kind())};
    }
    return std::string{ApplicationError::name(result.error().kind())};
}

struct RangeCase {
    std::int32_t year;
    std::uint32_t month;
    std::optional<std::string_view> last;  // none: no such month
};

TEST(MonthDateRange, FirstAndLastDayByTheGregorianRules) {
    // 2000 is a leap year because it divides by 400; 1900 is not, because it divides by 100 but
    // not by 400. Month 0, month 13 and year 40000 have no range and give a Repository failure.
    const std::vector<RangeCase> cases = {
        {2024, 2, "2024-02-29"},  {2023, 2, "2023-02-28"},  {2000, 2, "2000-02-29"}, {1900, 2, "1900-02-28"},
        {2024, 4, "2024-04-30"},  {2024, 12, "2024-12-31"}, {2024, 1, "2024-01-31"}, {2024, 0, std::nullopt},
        {2024, 13, std::nullopt}, {40000, 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        auto range = month_date_range(c.year, c.month);
        if (!c.last) {
            EXPECT_EQ(outcome_of(range), "Repository");
            continue;
        }
        ASSERT_TRUE(range);
        EXPECT_EQ(range->first, *domain::CalendarDate::from_ymd(c.year, c.month, 1));
        EXPECT_EQ(range->last, date(*c.last));
    }
}

// Builds on the plain repository fixture and not on the ledger one, so that no household exists.
class BudgetWithoutHouseholdTest : public storage::testing::RepositoryTest {};

TEST_F(BudgetWithoutHouseholdTest, BothOperationsNeedAHousehold) {
    EXPECT_EQ(outcome_of(budget_service::spending_by_category(*database, 2024, 2)), "HouseholdNotFound");
    EXPECT_EQ(outcome_of(budget_service::spending_by_group(*database, 2024, 2)), "HouseholdNotFound");
}

// A February 2024 budget (a leap month) over the ledger fixture's categories:
// Food and Dining in group "Maison", Lower in "maison", Mortgage in "Crédits".
class BudgetSpendingTest : public testing::LedgerBalanceTest {
protected:
    static constexpr int kBudget = 90;

    // Call this before line or group_line, which refer to kBudget whatever n is passed here. Tests
    // that loop over cases delete the row before inserting it again, because the id repeats.
    void budget(int n = kBudget, int year = 2024, int month = 2) {
        // clang-format off
        arrange("INSERT INTO budgets (id, household_id, year, month) VALUES "
                "(" + q(n) + ", " + q(kHome) + ", " + std::to_string(year) + ", " + std::to_string(month) + ");");
        // clang-format on
    }
    void line(int n, int category, std::int64_t planned, std::string_view code = "EUR") {
        // clang-format off
        arrange("INSERT INTO budget_lines (id, budget_id, category_id, planned_minor, currency_code) VALUES "
                "(" + q(n) + ", " + q(kBudget) + ", " + q(category) + ", " +
                std::to_string(planned) + ", '" + std::string{code} + "');");
        // clang-format on
    }
    // Keyed by the group's name and not by a category id. Case matters: "Maison" and "maison" are
    // two groups.
    void group_line(int n, std::string_view key, std::int64_t planned, std::string_view code = "EUR") {
        // clang-format off
        arrange("INSERT INTO budget_group_lines (id, budget_id, group_key, planned_minor, currency_code) VALUES "
                "(" + q(n) + ", " + q(kBudget) + ", '" + std::string{key} + "', " +
                std::to_string(planned) + ", '" + std::string{code} + "');");
        // clang-format on
    }
    // An expense of `amount` (negative) on one category.
    void spend(int n, std::string_view day, int category, std::int64_t amount, std::string_view status = "posted") {
        standard(n, day, amount, {Split{category, amount}}, status);
    }
    // A posted occurrence of a monthly rule with its split, then its cancellation.
    void cancelled_spending(int n, std::string_view day, int category, std::int64_t amount) {
        const std::string d{day};
        const std::string rule = q(500 + n);
        // The transaction goes in first and stays "posted", so only the cancellation row can
        // exclude it. Posting and cancellation have to agree on rule, day and transaction: n = 6
        // gives rule 506 and cancellation 80006.
        spend(n, day, category, amount);
        // clang-format off
        arrange("INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, "
                "currency_code, category_id, frequency, start_date, end_date, active) VALUES "
                "(" + rule + ", " + q(kHome) + ", " + q(kMain) + ", 'Rent', " + std::to_string(amount) + ", "
                "'EUR', " + q(category) + ", 'monthly', '2020-01-01', NULL, 1);"
                "INSERT INTO recurring_postings VALUES (" + rule + ", '" + d + "', " + q(n) + ", NULL);"
                "INSERT INTO recurring_standard_cancellations VALUES "
                "(" + q(80000 + n) + ", " + q(n) + ", " + rule + ", '" + d + "', " +
                std::to_string(amount) + ", 'EUR', '2024-12-01 10:00:00');");
        // clang-format on
    }
    // Splits a sound file cannot hold: a positive expense, another currency.
    void allow_damaged_splits() { arrange("DROP TRIGGER IF EXISTS transaction_split_category_insert_guard;"); }
    void damaged_split(int n, std::string_view day, int category, std::int64_t amount, std::string_view code) {
        standard(n, day, -1);
        // clang-format off
        arrange("PRAGMA ignore_check_constraints = ON;"
                "INSERT INTO transaction_splits VALUES "
                "(" + q(30000 + n * 10) + ", " + q(10000 + n) + ", " + q(category) + ", " +
                std::to_string(amount) + ", '" + std::string{code} + "');"
                "PRAGMA ignore_check_constraints = OFF;");
        // clang-format on
    }

    // What counts and what does not around February 2024, on Food.
    void february_ledger() {
        // Counted on Food are 3000 and 2000, together 5000. The Food rows that must stay out are
        // 100000 each, so counting one by mistake would show clearly, for example as 105000.
        // Transaction ids 1 to 9 are taken here; a test that adds more starts at 10.
        spend(1, "2024-01-31", kFood, -100000);  // the month before
        spend(2, "2024-02-01", kFood, -3000);    // first day
        spend(3, "2024-02-29", kFood, -2000);    // last day of a leap February
        spend(4, "2024-03-01", kFood, -100000);  // the month after
        spend(5, "2024-02-10", kFood, -100000, "planned");
        cancelled_spending(6, "2024-02-15", kFood, -100000);
        transfer(7, "2024-02-12", -100000);
        add_other_household_transaction(8, "2024-02-12");
        standard(9, "2024-02-20", 100000, {Split{kSalary, 100000}});  // income is no spending
    }

    Result<std::vector<domain::BudgetLineProgress>> by_category(int year = 2024, std::uint32_t month = 2) {
        return budget_service::spending_by_category(*database, year, month);
    }
    Result<std::vector<BudgetGroupProgress>> by_group(int year = 2024, std::uint32_t month = 2) {
        return budget_service::spending_by_group(*database, year, month);
    }
};

// Takes spent as a positive amount. The result of create is dereferenced without a check, so pass
// only values it accepts.
domain::BudgetLineProgress progress(int category, std::int64_t planned, std::int64_t spent) {
    return *domain::BudgetLineProgress::create(id(category), eur(planned), eur(spent));
}

TEST_F(BudgetSpendingTest, CountsPostedExpenseSplitsOfTheWholeMonthOnly) {
    budget();
    line(100, kFood, 10000);
    february_ledger();

    auto lines = by_category();
    ASSERT_TRUE(lines) << outcome_of(lines);
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ(lines->front(), progress(kFood, 10000, 5000));
    EXPECT_EQ(lines->front().remaining(), eur(5000));
    EXPECT_FALSE(lines->front().overspent());
}

TEST_F(BudgetSpendingTest, LinesInCategoryOrderWithRemainingAndOverspent) {
    budget();
    // The lines go in in another order than the one expected below, so the result cannot simply
    // follow insertion.
    line(100, kLower, 0);
    line(101, kDining, 5000);
    line(102, kFood, 10000);
    line(103, kMortgageCat, 700);
    standard(1, "2024-02-05", -6000, {Split{kFood, -1000}, Split{kDining, -5000}});  // Dining exactly as planned
    spend(2, "2024-02-06", kLower, -1);                                              // one unit over nothing planned
    spend(3, "2024-02-07", kFood, -2500);
    // Mortgage has no spending: spent zero, remaining planned.

    auto lines = by_category();
    ASSERT_TRUE(lines) << outcome_of(lines);
    // Food adds 1000 from the transaction it shares with Dining and 2500 of its own: splits are
    // counted, not whole transactions.
    const std::vector<domain::BudgetLineProgress> expected = {progress(kFood, 10000, 3500),
                                                              progress(kDining, 5000, 5000), progress(kLower, 0, 1),
                                                              progress(kMortgageCat, 700, 0)};
    EXPECT_EQ(*lines, expected);
    EXPECT_EQ((*lines)[1].remaining(), eur(0));
    // Overspent means strictly more than planned: 5000 of 5000 is not, 1 of 0 is.
    EXPECT_FALSE((*lines)[1].overspent());
    EXPECT_EQ((*lines)[2].remaining(), eur(-1));
    EXPECT_TRUE((*lines)[2].overspent());
    EXPECT_EQ((*lines)[3].remaining(), eur(700));
}

TEST_F(BudgetSpendingTest, AMonthWithoutBudgetIsEmptyButItsSpendingIsStillRead) {
    spend(1, "2024-02-05", kFood, -1000);
    auto lines = by_category();
    ASSERT_TRUE(lines) << outcome_of(lines);
    EXPECT_TRUE(lines->empty());

    // A budget of another month is not this month's.
    budget(kBudget, 2024, 3);
    line(100, kFood, 10000);
    lines = by_category();
    ASSERT_TRUE(lines) << outcome_of(lines);
    EXPECT_TRUE(lines->empty());

    // No February line exists, yet the unreadable code still fails the call: the month's splits
    // are read and their codes parsed whether or not a line needs them.
    allow_damaged_splits();
    damaged_split(2, "2024-02-06", kFood, -10, "E1R");
    EXPECT_EQ(outcome_of(by_category()), "InvalidCurrency");
}

TEST_F(BudgetSpendingTest, MonthsWithoutDaysAreRepositoryFailures) {
    // No budget is set up here. With a real month both calls would return an empty list, so the
    // failure comes from the month itself.
    EXPECT_EQ(outcome_of(by_category(2024, 13)), "Repository");
    EXPECT_EQ(outcome_of(by_category(2024, 0)), "Repository");
    EXPECT_EQ(outcome_of(by_group(2024, 13)), "Repository");
    EXPECT_EQ(outcome_of(by_group(40000, 1)), "Repository");
}

struct DamageCase {
    std::string_view name;
    std::vector<std::pair<std::int64_t, std::string_view>> food_splits;  // amount, currency
    std::string_view outcome;                                            // "spent N" or the failure
};

// The Food line's spending, or the failure of the whole month.
std::string food_outcome(const Result<std::vector<domain::BudgetLineProgress>>& lines) {
    if (!lines) return outcome_of(lines);
    // Any other length than one gives a text that no case expects, so front is never read from an
    // empty list.
    if (lines->size() != 1) return "lines: " + std::to_string(lines->size());
    return "spent " + std::to_string(lines->front().spent().amount_minor);
}

// A refund or a split in another currency no longer fails the month: the line
// counts the net of its own currency, never below nothing spent.
TEST_F(BudgetSpendingTest, CategoryLinesCountTheNetOfTheirCurrency) {
    // Sums beyond 64 bits, as a file written before they were refused may hold them.
    lift_range_refusals();
    // Amounts keep their ledger sign: negative is spending, positive a refund. -500 and 200 net to
    // -300, so 300 is spent; -500 and 800 net to +300, which is held at 0. Refunds beyond 64 bits
    // also end at 0, as the limit matters only when the net is spending.
    const std::vector<DamageCase> cases = {
        {"a refund nets against the spending", {{-500, "EUR"}, {200, "EUR"}}, "spent 300"},
        {"a refund beyond the spending counts as nothing spent", {{-500, "EUR"}, {800, "EUR"}}, "spent 0"},
        {"another currency than the line is ignored", {{-500, "USD"}, {-100, "EUR"}}, "spent 100"},
        {"a code that is no currency", {{-500, "E1R"}}, "InvalidCurrency"},
        {"a net that cannot be negated", {{kMin, "EUR"}}, "MoneyOverflow"},
        {"a total beyond 64 bits", {{-testing::kMax, "EUR"}, {-testing::kMax, "EUR"}}, "MoneyOverflow"},
        {"refunds beyond 64 bits count as nothing spent", {{testing::kMax, "EUR"}, {testing::kMax, "EUR"}}, "spent 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string{c.name});
        // Children go before parents: splits, entries, transactions. This lets the transaction ids
        // restart at 1 in each case. The budget is removed at the end of the loop body for the
        // same reason.
        arrange("DELETE FROM transaction_splits; DELETE FROM transaction_entries; DELETE FROM transactions;");
        budget();
        line(100, kFood, 10000);
        allow_damaged_splits();
        int n = 1;
        for (const auto& [amount, code] : c.food_splits) damaged_split(n++, "2024-02-10", kFood, amount, code);
        // EXPECT and not ASSERT, so that a failed case still reaches the cleanup below and the
        // next case runs.
        EXPECT_EQ(food_outcome(by_category()), c.outcome);
        arrange("DELETE FROM budget_lines; DELETE FROM budgets;");
    }
}

TEST_F(BudgetSpendingTest, UnbudgetedCategoriesAreNotChecked) {
    budget();
    line(100, kFood, 10000);
    allow_damaged_splits();
    // Both rows would matter if their categories had lines: the first is a refund, the second is
    // in USD. Food's own spending stays 0.
    damaged_split(1, "2024-02-10", kDining, 700, "EUR");
    damaged_split(2, "2024-02-11", kMortgageCat, -700, "USD");
    auto lines = by_category();
    ASSERT_TRUE(lines) << outcome_of(lines);
    EXPECT_EQ(*lines, std::vector{progress(kFood, 10000, 0)});
}

TEST_F(BudgetSpendingTest, GroupsSumTheirCategoriesAndKeepTheLinesOrder) {
    budget();
    group_line(200, "Maison", 10000);
    group_line(201, "Crédits", 500);
    february_ledger();
    standard(10, "2024-02-05", -6000, {Split{kFood, -1000}, Split{kDining, -5000}});  // both count in full
    spend(11, "2024-02-06", kLower, -40000);                                          // "maison" has no line: not shown
    cancelled_spending(12, "2024-02-16", kDining, -100000);

    auto groups = by_group();
    ASSERT_TRUE(groups) << outcome_of(groups);
    // Maison takes 3000 + 2000 + 1000 from Food and 5000 from Dining, so 11000, which is 1000 over
    // its plan. Crédits has no spending and is still listed. It was inserted second but comes
    // first, so the order is not that of insertion.
    const std::vector<BudgetGroupProgress> expected = {
        {"Crédits", eur(500), eur(0), eur(500), id(201), false},
        {"Maison", eur(10000), eur(11000), eur(-1000), id(200), true},
    };
    EXPECT_EQ(*groups, expected);
}

TEST_F(BudgetSpendingTest, GroupSpendingEqualToPlanIsNotOverspent) {
    budget();
    group_line(200, "Maison", 5000);
    allow_damaged_splits();
    // A refund inside the group lowers its spending.
    damaged_split(1, "2024-02-03", kFood, -6000, "EUR");
    damaged_split(2, "2024-02-04", kDining, 1000, "EUR");
    auto groups = by_group();
    ASSERT_TRUE(groups) << outcome_of(groups);
    EXPECT_EQ(*groups, (std::vector<BudgetGroupProgress>{{"Maison", eur(5000), eur(5000), eur(0), id(200), false}}));
}

TEST_F(BudgetSpendingTest, WithoutGroupLinesTheResultIsEmpty) {
    // There is spending but no group line, and the result lists budgeted groups, not groups that
    // had spending.
    spend(1, "2024-02-05", kFood, -1000);
    auto groups = by_group();
    ASSERT_TRUE(groups) << outcome_of(groups);
    EXPECT_TRUE(groups->empty());
}

// Like DamageCase, but each split names its category, since a group's total comes from several.
struct GroupDamageCase {
    std::string_view name;
    std::vector<std::tuple<int, std::int64_t, std::string_view>> splits;  // category, amount, currency
    std::string_view outcome;
};

// The "Maison" line's spending, or the failure of the whole month.
std::string maison_outcome(const Result<std::vector<BudgetGroupProgress>>& groups) {
    if (!groups) return outcome_of(groups);
    if (groups->size() != 1) return "lines: " + std::to_string(groups->size());
    return "spent " + std::to_string(groups->front().spent.amount_minor);
}

// Groups without a line and other currencies than the line's are ignored; a
// refund nets against the group's spending.
TEST_F(BudgetSpendingTest, GroupLinesCountTheNetOfTheirCurrency) {
    // Sums beyond 64 bits, as a file written before they were refused may hold them.
    lift_range_refusals();
    // Food and Dining add up to "Maison", while Lower belongs to "maison", which has no line. -300
    // and 400 on Maison net to a refund of 100 and show as 0. kMin fails on Food but does nothing
    // on Lower, whose total is never negated. An unreadable code fails even on Lower, unlike a
    // valid currency that merely differs.
    const std::vector<GroupDamageCase> cases = {
        {"a refund in a group without line", {{kLower, 300, "EUR"}, {kFood, -100, "EUR"}}, "spent 100"},
        {"a net refund in the budgeted group", {{kFood, -300, "EUR"}, {kDining, 400, "EUR"}}, "spent 0"},
        {"a refund within the budgeted group", {{kFood, -300, "EUR"}, {kDining, 100, "EUR"}}, "spent 200"},
        {"a group without line in two currencies", {{kLower, -300, "EUR"}, {kLower, -300, "USD"}}, "spent 0"},
        {"another currency than the line", {{kFood, -300, "USD"}, {kDining, -50, "EUR"}}, "spent 50"},
        {"a code that is no currency", {{kLower, -300, "E1R"}}, "InvalidCurrency"},
        {"a total beyond 64 bits", {{kFood, -testing::kMax, "EUR"}, {kDining, -testing::kMax, "EUR"}}, "MoneyOverflow"},
        {"a total that cannot be negated", {{kFood, kMin, "EUR"}}, "MoneyOverflow"},
        {"a group without line is not negated", {{kLower, kMin, "EUR"}}, "spent 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string{c.name});
        arrange("DELETE FROM transaction_splits; DELETE FROM transaction_entries; DELETE FROM transactions;");
        budget();
        group_line(200, "Maison", 10000);
        allow_damaged_splits();
        int n = 1;
        for (const auto& [category, amount, code] : c.splits) damaged_split(n++, "2024-02-10", category, amount, code);
        EXPECT_EQ(maison_outcome(by_group()), c.outcome);
        arrange("DELETE FROM budget_group_lines; DELETE FROM budgets;");
    }
}

}  // namespace
}  // namespace quillmoor::application
