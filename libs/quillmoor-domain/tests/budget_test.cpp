/*
 * Exercises monthly budgets from the bottom up: the month itself, adding and updating lines, the
 * progress of one line, and the summary over many lines. The budget tests start from a fixture
 * with one household and three expense categories, and compare the whole budget with an earlier
 * copy to prove that a refused change left nothing behind. Progress and summary tests work on
 * plain amounts, including totals at and beyond the 64-bit limit. Currency rules recur throughout,
 * with the expected currency named first in the error and the one found second.
 */
#include "quillmoor/domain/budget.hpp"

#include <gtest/gtest.h>

#include <limits>

using namespace quillmoor::domain;

namespace {

using K = DomainError::Kind;
constexpr auto i64max = std::numeric_limits<std::int64_t>::max();

Currency cur(std::string_view code) { return Currency::parse(code).value(); }
Money eur(std::int64_t minor) { return Money{cur("EUR"), minor}; }

TEST(BudgetMonth, Bounds) {
    // Pairs of int keep the month printable in failure messages, where a std::uint8_t would print
    // as a character.
    for (auto [y, m] : {std::pair<int, int>{1, 1}, {9999, 12}, {2025, 6}}) {
        const auto month = BudgetMonth::create(y, static_cast<std::uint8_t>(m));
        ASSERT_TRUE(month) << y << "-" << m;
        EXPECT_EQ(month->year(), y);
        EXPECT_EQ(month->month(), m);
    }
    // Each pair is just outside a bound: years run from 1 to 9999 and months from 1 to 12.
    for (auto [y, m] : {std::pair<int, int>{0, 5}, {10000, 1}, {2025, 0}, {2025, 13}, {-1, 1}})
        EXPECT_EQ(BudgetMonth::create(y, static_cast<std::uint8_t>(m)).error(), DomainError{K::InvalidBudgetMonth})
            << y << "-" << m;
}

TEST(BudgetMonth, Next) {
    EXPECT_EQ(BudgetMonth::create(2025, 12)->next(), BudgetMonth::create(2026, 1));
    EXPECT_EQ(BudgetMonth::create(2025, 1)->next(), BudgetMonth::create(2025, 2));
    EXPECT_EQ(BudgetMonth::create(9999, 11)->next(), BudgetMonth::create(9999, 12));
    // The last supported month has no successor, so next() returns an error instead of year 10000.
    EXPECT_EQ(BudgetMonth::create(9999, 12)->next().error(), DomainError{K::InvalidBudgetMonth});
}

// Members are initialised in the order declared, and both the budget and the categories read
// household. It must stay above them.
struct BudgetFixture : ::testing::Test {
    EntityId household = EntityId::generate();
    Budget budget{EntityId::generate(), household, BudgetMonth::create(2025, 3).value()};
    Category food = category("Alimentation", CategoryKind::Expense);
    Category home = category("Logement", CategoryKind::Expense);
    Category fun = category("Loisirs", CategoryKind::Expense);

    // Without an owner the category belongs to the fixture's household; pass another id to get a
    // foreign one.
    Category category(std::string_view name, CategoryKind kind, std::optional<EntityId> owner = {}) const {
        return Category::create(EntityId::generate(), owner.value_or(household), name, kind).value();
    }
};

TEST_F(BudgetFixture, AddLineAppendsInOrder) {
    const auto line_id = EntityId::generate();
    ASSERT_TRUE(budget.add_line(line_id, food, eur(30000)));
    // A planned amount of zero is allowed; just negative ones are refused.
    ASSERT_TRUE(budget.add_line(EntityId::generate(), home, eur(0)));
    ASSERT_EQ(budget.lines().size(), 2u);
    EXPECT_EQ(budget.lines()[0], (BudgetLine{line_id, budget.id(), food.id(), eur(30000)}));
    EXPECT_EQ(budget.lines()[1].category_id, home.id());
}

TEST_F(BudgetFixture, AddLineChecksInOrderAndLeavesTheBudgetUnchanged) {
    // This line sets up the later rows: it fixes the currency as EUR and makes food the category
    // that is already taken.
    ASSERT_TRUE(budget.add_line(EntityId::generate(), food, eur(30000)));
    const auto salary = category("Salaire", CategoryKind::Income);
    const auto foreign_income = category("Autre", CategoryKind::Income, EntityId::generate());
    struct Case {
        const char* what;
        Category category;
        Money planned;
        DomainError error;
    };
    // Reading down the rows gives the order of checks: household, category kind, sign, currency,
    // duplicate. The foreign income category with eur(-1) breaks the first three and must report
    // the household.
    const std::vector<Case> cases{
        {"household before kind", foreign_income, eur(-1), K::BudgetCategoryHouseholdMismatch},
        {"kind before amount", salary, eur(-1), K::BudgetCategoryNotExpense},
        {"negative", home, eur(-1), K::NegativeBudgetAmount},
        {"sign before currency", home, Money{cur("USD"), -1}, K::NegativeBudgetAmount},
        {"currency of the first line", home, Money{cur("USD"), 100}, DomainError::currency_mismatch("EUR", "USD")},
        {"currency before duplicate", food, Money{cur("USD"), 100}, DomainError::currency_mismatch("EUR", "USD")},
        {"duplicate", food, eur(100), K::DuplicateBudgetCategory},
    };
    // The rows share one budget, so a refused line that was kept would fail the comparison and
    // also distort the rows after it.
    const auto before = budget;
    for (const auto& c : cases) {
        const auto added = budget.add_line(EntityId::generate(), c.category, c.planned);
        ASSERT_FALSE(added) << c.what;
        EXPECT_EQ(added.error(), c.error) << c.what << ": " << added.error().debug();
        EXPECT_EQ(budget, before) << c.what;
    }
}

TEST_F(BudgetFixture, UpdateLineAmount) {
    ASSERT_TRUE(budget.add_line(EntityId::generate(), food, eur(30000)));
    ASSERT_TRUE(budget.add_line(EntityId::generate(), home, eur(50000)));
    const auto before = budget;
    struct Case {
        const char* what;
        EntityId category_id;
        Money planned;
        DomainError error;
    };
    // The sign is checked before the line is looked up, so fun, which has no line, still gives the
    // negative amount error for eur(-100). The USD row fails because the home line stays in EUR.
    const std::vector<Case> cases{
        {"negative even without a line", fun.id(), eur(-100), K::NegativeBudgetAmount},
        {"no line", fun.id(), eur(100), K::BudgetLineMismatch},
        {"other line's currency", food.id(), Money{cur("USD"), 100}, DomainError::currency_mismatch("EUR", "USD")},
    };
    for (const auto& c : cases) {
        const auto updated = budget.update_line_amount(c.category_id, c.planned);
        ASSERT_FALSE(updated) << c.what;
        EXPECT_EQ(updated.error(), c.error) << c.what << ": " << updated.error().debug();
        EXPECT_EQ(budget, before) << c.what;
    }
    // Lines are found by category id, and updating the second must leave the first as it was.
    ASSERT_TRUE(budget.update_line_amount(home.id(), eur(0)));
    EXPECT_EQ(budget.lines()[1].planned, eur(0));
    EXPECT_EQ(budget.lines()[0].planned, eur(30000));
}

TEST_F(BudgetFixture, OnlyLineMayChangeCurrency) {
    ASSERT_TRUE(budget.add_line(EntityId::generate(), food, eur(30000)));
    // With a single line there is no other currency to clash with, so EUR may become CHF. The same
    // change is refused once a second line exists.
    ASSERT_TRUE(budget.update_line_amount(food.id(), Money{cur("CHF"), 100}));
    EXPECT_EQ(budget.lines()[0].planned, (Money{cur("CHF"), 100}));
    // The first line now sets the currency for new lines.
    EXPECT_EQ(budget.add_line(EntityId::generate(), home, eur(1)).error(),
              DomainError::currency_mismatch("CHF", "EUR"));
}

TEST(BudgetLineProgress, RemainingAndOverspent) {
    const auto category = EntityId::generate();
    struct Case {
        std::int64_t planned, spent, remaining;
        bool overspent;
    };
    // Remaining is planned minus spent and may be negative: 30000 - 45000 = -15000. Spending
    // exactly the plan is not overspent. The last row is the lowest result possible, since neither
    // input may be negative, and -i64max still fits in 64 bits.
    for (const auto& c : {Case{30000, 45000, -15000, true}, Case{30000, 30000, 0, false}, Case{30000, 0, 30000, false},
                          Case{0, 1, -1, true}, Case{0, i64max, -i64max, true}}) {
        const auto p = BudgetLineProgress::create(category, eur(c.planned), eur(c.spent));
        ASSERT_TRUE(p) << c.planned << "/" << c.spent;
        EXPECT_EQ(p->remaining(), eur(c.remaining));
        EXPECT_EQ(p->overspent(), c.overspent);
        EXPECT_EQ(p->category_id(), category);
    }
}

// Each call repairs the fault reported by the one before, which shows the order: planned sign,
// spent sign, then currency.
TEST(BudgetLineProgress, ChecksInOrder) {
    const auto id = EntityId::generate();
    EXPECT_EQ(BudgetLineProgress::create(id, eur(-1), Money{cur("USD"), -1}).error(),
              DomainError{K::NegativeBudgetAmount});
    EXPECT_EQ(BudgetLineProgress::create(id, eur(1), Money{cur("USD"), -1}).error(),
              DomainError{K::NegativeBudgetSpent});
    EXPECT_EQ(BudgetLineProgress::create(id, eur(1), Money{cur("USD"), 1}).error(),
              DomainError::currency_mismatch("EUR", "USD"));
}

TEST(BudgetLine, ProgressUsesTheLine) {
    const BudgetLine line{EntityId::generate(), EntityId::generate(), EntityId::generate(), eur(30000)};
    const auto p = line.progress(eur(45000));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->category_id(), line.category_id);
    EXPECT_EQ(p->planned(), eur(30000));
    EXPECT_EQ(p->remaining(), eur(-15000));
}

// Both amounts share one currency and must not be negative, or value() throws. The category id is
// new on each call, so two results are not equal even for the same amounts.
BudgetLineProgress progress(std::int64_t planned, std::int64_t spent, std::string_view currency = "EUR") {
    return BudgetLineProgress::create(EntityId::generate(), Money{cur(currency), planned}, Money{cur(currency), spent})
        .value();
}

TEST(BudgetSummary, Totals) {
    // Totals are 30000 + 20000 planned and 45000 + 5000 spent. The first line is overspent by
    // 15000 and the second has 15000 left, so the remaining total is 0.
    const std::vector lines{progress(30000, 45000), progress(20000, 5000)};
    const auto summary = BudgetSummary::create(cur("EUR"), lines);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->total_planned(), eur(50000));
    EXPECT_EQ(summary->total_spent(), eur(50000));
    EXPECT_EQ(summary->remaining(), eur(0));
    EXPECT_EQ(summary->lines(), lines);

    // With no lines to take a currency from, the zero totals use the currency passed in.
    const auto empty = BudgetSummary::create(cur("CHF"), {});
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->total_planned(), (Money{cur("CHF"), 0}));
    EXPECT_EQ(empty->remaining(), (Money{cur("CHF"), 0}));
}

TEST(BudgetSummary, TotalsReachTheLimitExactlyAndFailBeyond) {
    // (i64max - 1) + 1 lands exactly on the limit and must be accepted.
    const auto full = BudgetSummary::create(cur("EUR"), {progress(i64max - 1, 0), progress(1, i64max)});
    ASSERT_TRUE(full);
    EXPECT_EQ(full->total_planned(), eur(i64max));
    EXPECT_EQ(full->total_spent(), eur(i64max));
    EXPECT_EQ(full->remaining(), eur(0));

    // Past 64 bits the 128-bit total does not wrap: it is refused once, at the end.
    EXPECT_EQ(BudgetSummary::create(cur("EUR"), {progress(i64max, 0), progress(i64max, 0), progress(2, 0)}).error(),
              DomainError{K::MoneyOverflow});
    // The limit applies to spent as well as planned: here the planned total is 0 and spent is one
    // past the maximum.
    EXPECT_EQ(BudgetSummary::create(cur("EUR"), {progress(0, i64max), progress(0, 1)}).error(),
              DomainError{K::MoneyOverflow});
}

TEST(BudgetSummary, CurrencyOfEveryLine) {
    // A line's currency must match the summary's even when it is the only line.
    EXPECT_EQ(BudgetSummary::create(cur("EUR"), {progress(100, 0, "CHF")}).error(),
              DomainError::currency_mismatch("EUR", "CHF"));
    // The total is narrowed only at the end: a later line in another currency is still reported.
    EXPECT_EQ(BudgetSummary::create(cur("EUR"), {progress(i64max, 0), progress(1, 0), progress(0, 0, "CHF")}).error(),
              DomainError::currency_mismatch("EUR", "CHF"));
}

}  // namespace
