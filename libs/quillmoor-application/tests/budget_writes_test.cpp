/*
 * Checks how budget_service saves, deletes and copies budget lines and how it builds the month
 * view. The tests act through the service and mostly read the tables back with plain SQL, so a
 * wrong row shows without relying on the service's own reads. A month has one budget row, which
 * holds two kinds of line: per-category lines and group lines. Where a refusal could leave rows
 * behind, the tables are checked as well as the error's name.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ledger_balance_fixture.hpp"
#include "quillmoor/application/budget_service.hpp"

namespace quillmoor::application {
namespace {

using storage::testing::kDining;
using storage::testing::kFood;
using storage::testing::kHome;
using storage::testing::kLower;
using storage::testing::kSalary;
using storage::testing::Split;
using testing::eur;
using testing::id;
using testing::q;
using testing::usd;

// Never touches the value, so it serves results with and without one. A domain error is preferred
// over the application error that wraps it, as its name says more.
template <typename T>
std::string outcome_of(const Result<T>& result) {
    if (result) return "ok";
    if (const auto* domain_error = result.error().domain_error()) {
        return std::string{domain::DomainError::name(domain_error->kind())};
    }
    return std::string{ApplicationError::name(result.error().kind())};
}

// m is cut to 8 bits before create sees it, so 259 would pass as March. Use 1 to 12.
domain::BudgetMonth month(int year, int m) { return *domain::BudgetMonth::create(year, static_cast<std::uint8_t>(m)); }

// A currency that no budget line here uses, so the month view tests can tell the caller's currency
// from that of the lines.
domain::Money chf(std::int64_t minor) { return domain::Money{*domain::Currency::parse("CHF"), minor}; }

// The ledger fixture's household with budgets written through the services: Food and
// Dining form the expense group "Maison", Lower the group "maison", Salary the income
// group "Revenus".
class BudgetWritesTest : public testing::LedgerBalanceTest {
protected:
    const domain::BudgetMonth march = month(2025, 3);

    // Writes a per-category line without the service. The budget id is made from the month alone,
    // 903 for March, so a second call for March meets the existing row and keeps it. For the same
    // reason, do not use one month of two different years in a test. The line finds its budget by
    // year and month, whatever id the row has.
    void legacy_line(int n, int category, std::int64_t planned, domain::BudgetMonth in, std::string_view code = "EUR") {
        // clang-format off
        arrange("INSERT INTO budgets (id, household_id, year, month) VALUES "
                "(" + q(900 + in.month()) + ", " + q(kHome) + ", " +
                std::to_string(in.year()) + ", " + std::to_string(in.month()) + ") "
                "ON CONFLICT DO NOTHING;"
                "INSERT INTO budget_lines VALUES "
                "(" + q(n) + ", (SELECT id FROM budgets WHERE year = " + std::to_string(in.year()) +
                " AND month = " + std::to_string(in.month()) + "), " + q(category) + ", " +
                std::to_string(planned) + ", '" + std::string{code} + "');");
        // clang-format on
    }
    // "key planned currency" per group line of `in`, in key order.
    std::vector<std::string> group_lines(domain::BudgetMonth in) {
        // clang-format off
        return raw->column(
            "SELECT g.group_key || ' ' || g.planned_minor || ' ' || g.currency_code "
            "FROM budget_group_lines g JOIN budgets b ON b.id = g.budget_id "
            "WHERE b.year = " + std::to_string(in.year()) + " AND b.month = " + std::to_string(in.month()) +
            " ORDER BY g.group_key");
        // clang-format on
    }
    // "category planned" per per-category line of `in`, by category.
    std::vector<std::string> category_lines(domain::BudgetMonth in) {
        // clang-format off
        return raw->column(
            "SELECT (SELECT name FROM categories WHERE id = l.category_id) || ' ' || l.planned_minor "
            "FROM budget_lines l JOIN budgets b ON b.id = l.budget_id "
            "WHERE b.year = " + std::to_string(in.year()) + " AND b.month = " + std::to_string(in.month()) +
            " ORDER BY l.category_id");
        // clang-format on
    }
    // Counts the rows of all months, also those without lines, so it shows whether a refused save
    // left a budget row behind.
    std::size_t budget_rows() { return raw->column("SELECT id FROM budgets").size(); }
    // Looks in all months and takes the first hit, so use it while just one month has a line for
    // the key. A missing line gives an empty string, not a failure.
    std::string group_line_id(std::string_view key) {
        const auto ids = raw->column("SELECT id FROM budget_group_lines WHERE group_key = '" + std::string{key} + "'");
        return ids.empty() ? std::string{} : ids.front();
    }
};

TEST_F(BudgetWritesTest, AGroupLineIsCreatedOnceThenUpdatedInPlace) {
    ASSERT_EQ(outcome_of(budget_service::set_group_budget(*database, march, "Maison", eur(40000))), "ok");
    EXPECT_EQ(budget_rows(), 1u);
    const std::string first_id = group_line_id("Maison");
    // The same name in another case is a second group with a line of its own, and zero is an
    // accepted amount.
    ASSERT_EQ(outcome_of(budget_service::set_group_budget(*database, march, "maison", eur(0))), "ok");
    ASSERT_EQ(outcome_of(budget_service::set_group_budget(*database, march, "Maison", eur(45000))), "ok");
    EXPECT_EQ(budget_rows(), 1u);
    // The id is unchanged, so the later save updated the row and did not replace it. The edits by
    // line id further down depend on this.
    EXPECT_EQ(group_line_id("Maison"), first_id);
    EXPECT_EQ(group_lines(march), (std::vector<std::string>{"Maison 45000 EUR", "maison 0 EUR"}));
}

TEST_F(BudgetWritesTest, GroupSaveRefusalsWriteNothing) {
    struct Case {
        std::string_view name;
        std::string_view key;
        domain::Money amount;
        std::string_view outcome;
    };
    // Lower is the group "maison", so this line is what later blocks a group budget in April. It
    // also brings the one budget row counted below.
    legacy_line(100, kLower, 500, month(2025, 4));
    // March has no budget yet, so a save that added the budget row before its checks would show in
    // the row count.
    const std::vector<Case> cases = {
        {"an income group", "Revenus", eur(100), "BudgetCategoryNotInHousehold"},
        {"a name no category carries", "Voyages", eur(100), "BudgetCategoryNotInHousehold"},
        {"a group differing only by case is another group", "MAISON", eur(100), "BudgetCategoryNotInHousehold"},
        {"a negative amount", "Maison", eur(-1), "NegativeBudgetAmount"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outcome_of(budget_service::set_group_budget(*database, march, c.key, c.amount)), c.outcome);
    }
    EXPECT_EQ(budget_rows(), 1u);  // April's only
    // The group still has a per-category line in April: refused, not even a budget row is added.
    EXPECT_EQ(outcome_of(budget_service::set_group_budget(*database, month(2025, 4), "maison", eur(100))),
              "ConflictingHistoricalBudget");
    // April keeps its per-category line alone: the two kinds of line may not cover the same group
    // in one month.
    EXPECT_TRUE(group_lines(month(2025, 4)).empty());
    // Another currency than the month's lines: the schema refuses it.
    ASSERT_EQ(outcome_of(budget_service::set_group_budget(*database, march, "Maison", eur(100))), "ok");
    EXPECT_EQ(outcome_of(budget_service::set_group_budget(*database, march, "maison", usd(100))), "Repository");
    EXPECT_EQ(group_lines(march), (std::vector<std::string>{"Maison 100 EUR"}));
}

TEST_F(BudgetWritesTest, ACategoryLineSaveWritesThatLineAlone) {
    legacy_line(100, kFood, 1000, march);
    legacy_line(101, kDining, 2000, march);
    // Another save changed Dining after this one's caller last read the month.
    arrange("UPDATE budget_lines SET planned_minor = 2500 WHERE id = " + q(101) + ";");
    // Only Food's amount goes through this call, so Dining keeps the 2500 of the other save and
    // does not fall back to 2000.
    ASSERT_EQ(outcome_of(budget_service::set_category_budget(*database, march, id(kFood), eur(1200))), "ok");
    EXPECT_EQ(category_lines(march), (std::vector<std::string>{"Food 1200", "Dining 2500"}));
    EXPECT_EQ(raw->column("SELECT id FROM budget_lines WHERE category_id = " + q(kFood)),
              std::vector<std::string>{storage::testing::id_text(100)});
    // A category without a line in the month gets a new one, in a new month's row.
    ASSERT_EQ(outcome_of(budget_service::set_category_budget(*database, month(2025, 5), id(kLower), eur(0))), "ok");
    EXPECT_EQ(category_lines(month(2025, 5)), std::vector<std::string>{"Lower 0"});
}

TEST_F(BudgetWritesTest, CategorySaveRefusals) {
    legacy_line(100, kFood, 1000, march);
    struct Case {
        std::string_view name;
        domain::EntityId category;
        domain::Money amount;
        std::string_view outcome;
    };
    // March has just Food's EUR line, and that sets the currency for Dining's first line too. For
    // a group line the same clash surfaces as a Repository failure; here it is reported as
    // CurrencyMismatch.
    const std::vector<Case> cases = {
        {"an income category", id(kSalary), eur(100), "BudgetCategoryNotExpense"},
        {"no such category", id(777), eur(100), "BudgetCategoryNotInHousehold"},
        {"a negative amount", id(kFood), eur(-5), "NegativeBudgetAmount"},
        {"another currency than the month's first line", id(kDining), usd(100), "CurrencyMismatch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outcome_of(budget_service::set_category_budget(*database, march, c.category, c.amount)), c.outcome);
    }
    // The negative amount was aimed at this very line, so it must still hold 1000.
    EXPECT_EQ(category_lines(march), std::vector<std::string>{"Food 1000"});
}

TEST_F(BudgetWritesTest, AnEditOfALineDeletedMeanwhileWritesNothing) {
    legacy_line(100, kFood, 1000, march);
    // Allowed beside Food's per-category line, because Food belongs to "Maison" and not to
    // "maison".
    ASSERT_EQ(outcome_of(budget_service::set_group_budget(*database, march, "maison", eur(300))), "ok");
    // With a line id as its last argument a save may only edit that line. Without one, as above,
    // it creates the line or updates it.
    const auto group_id = *domain::EntityId::parse(group_line_id("maison"));
    // The edited lines still there take the new amounts.
    ASSERT_EQ(outcome_of(budget_service::set_group_budget(*database, march, "maison", eur(350), group_id)), "ok");
    ASSERT_EQ(outcome_of(budget_service::set_category_budget(*database, march, id(kFood), eur(1100), id(100))), "ok");
    struct Case {
        std::string_view name;
        bool group;
        std::string_view key;
        domain::EntityId line;
        domain::BudgetMonth in;
    };
    // Each id exists, but under another group, month or kind of line, so the id alone is not
    // enough. Food's line is still in March here, which would block a plain "Maison" save with
    // ConflictingHistoricalBudget; the id that does not match is what gets reported.
    const std::vector<Case> cases = {
        {"a group line of another group", true, "Maison", group_id, march},
        {"a group line of another month", true, "maison", group_id, month(2025, 4)},
        {"a per-category line's id for its group", true, "Maison", id(100), march},
        {"a per-category line of another month", false, "", id(100), month(2025, 4)},
        {"a group line's id for a category", false, "", group_id, march},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The per-category cases leave key empty, as they save Food by its id.
        const auto saved = c.group ? budget_service::set_group_budget(*database, c.in, c.key, eur(1), c.line)
                                   : budget_service::set_category_budget(*database, c.in, id(kFood), eur(1), c.line);
        EXPECT_EQ(outcome_of(saved), "BudgetLineNotFound");
    }
    ASSERT_EQ(outcome_of(budget_service::delete_group_line(*database, march, group_id)), "ok");
    ASSERT_EQ(outcome_of(budget_service::delete_line(*database, march, id(100))), "ok");
    // Saves with these ids succeeded above while the lines were there. Now they must not fall back
    // to creating a line, or an edit would bring back what another user had deleted.
    EXPECT_EQ(outcome_of(budget_service::set_group_budget(*database, march, "maison", eur(400), group_id)),
              "BudgetLineNotFound");
    EXPECT_EQ(outcome_of(budget_service::set_category_budget(*database, march, id(kFood), eur(1200), id(100))),
              "BudgetLineNotFound");
    EXPECT_TRUE(group_lines(march).empty());
    EXPECT_TRUE(category_lines(march).empty());
    EXPECT_TRUE(group_lines(month(2025, 4)).empty());
    EXPECT_TRUE(category_lines(month(2025, 4)).empty());
}

TEST_F(BudgetWritesTest, DeletesRemoveOneLineOfThatMonthOnly) {
    legacy_line(100, kFood, 1000, march);
    ASSERT_EQ(outcome_of(budget_service::set_group_budget(*database, march, "maison", eur(300))), "ok");
    const auto group_id = *domain::EntityId::parse(group_line_id("maison"));

    // Ids of another month, or that name no line, delete nothing.
    EXPECT_EQ(outcome_of(budget_service::delete_line(*database, month(2025, 4), id(100))), "BudgetLineNotFound");
    // The two deletes do not take each other's ids: a per-category line's id names nothing for
    // delete_group_line, and the reverse holds for delete_line.
    EXPECT_EQ(outcome_of(budget_service::delete_group_line(*database, march, id(100))), "BudgetLineNotFound");
    EXPECT_EQ(outcome_of(budget_service::delete_line(*database, march, group_id)), "BudgetLineNotFound");
    EXPECT_EQ(category_lines(march).size(), 1u);
    EXPECT_EQ(group_lines(march).size(), 1u);

    ASSERT_EQ(outcome_of(budget_service::delete_group_line(*database, march, group_id)), "ok");
    EXPECT_TRUE(group_lines(march).empty());
    EXPECT_EQ(category_lines(march).size(), 1u);
    ASSERT_EQ(outcome_of(budget_service::delete_line(*database, march, id(100))), "ok");
    EXPECT_TRUE(category_lines(march).empty());
    // The month's budget row and the category stay.
    EXPECT_EQ(budget_rows(), 1u);
    EXPECT_EQ(raw->column("SELECT name FROM categories WHERE id = " + q(kFood)), std::vector<std::string>{"Food"});
    EXPECT_EQ(outcome_of(budget_service::delete_group_line(*database, march, group_id)), "BudgetLineNotFound");
}

TEST_F(BudgetWritesTest, ACopyTakesEveryLineToTheNextMonthWithNewIds) {
    // December is chosen so that the next month also changes the year.
    const auto december = month(2025, 12);
    legacy_line(100, kFood, 1000, december);
    ASSERT_EQ(outcome_of(budget_service::set_group_budget(*database, december, "maison", eur(300))), "ok");
    // January already has an empty budget row (its lines were deleted): it is reused.
    ASSERT_EQ(outcome_of(budget_service::set_group_budget(*database, month(2026, 1), "maison", eur(5))), "ok");
    // group_line_id would not do here: December has a "maison" line too, so January's is looked up
    // by its year.
    ASSERT_EQ(outcome_of(budget_service::delete_group_line(
                  *database, month(2026, 1),
                  *domain::EntityId::parse(raw->column("SELECT g.id FROM budget_group_lines g JOIN budgets b ON "
                                                       "b.id = g.budget_id WHERE b.year = 2026")
                                               .front()))),
              "ok");

    auto copied = budget_service::duplicate_to_next_month(*database, december);
    ASSERT_EQ(outcome_of(copied), "ok");
    EXPECT_EQ(*copied, month(2026, 1));
    EXPECT_EQ(category_lines(month(2026, 1)), std::vector<std::string>{"Food 1000"});
    // The 300 comes from December; January's own 5 was deleted before the copy and must not
    // return.
    EXPECT_EQ(group_lines(month(2026, 1)), std::vector<std::string>{"maison 300 EUR"});
    EXPECT_EQ(budget_rows(), 2u);
    // One line in each month makes two distinct ids, so the copies did not take over the source's
    // ids.
    EXPECT_EQ(raw->column("SELECT COUNT(DISTINCT id) FROM budget_lines"), std::vector<std::string>{"2"});
    EXPECT_EQ(raw->column("SELECT COUNT(DISTINCT id) FROM budget_group_lines"), std::vector<std::string>{"2"});
    // The source is left as it was.
    EXPECT_EQ(category_lines(december), std::vector<std::string>{"Food 1000"});
}

TEST_F(BudgetWritesTest, CopyRefusals) {
    legacy_line(100, kFood, 1000, march);
    ASSERT_EQ(outcome_of(budget_service::set_group_budget(*database, month(2025, 4), "maison", eur(5))), "ok");
    // A month whose budget row holds no line has nothing to copy either.
    arrange("INSERT INTO budgets VALUES (" + q(950) + ", " + q(kHome) + ", 2025, 6);");
    struct Case {
        std::string_view name;
        domain::BudgetMonth source;
        std::string_view outcome;
    };
    // The next month counts as taken once it has a line; the copy test above shows that an empty
    // budget row does not block. December 9999 has no budget either, yet the answer is
    // InvalidBudgetMonth, so the missing next month is reported before the empty source.
    const std::vector<Case> cases = {
        {"a month without budget row", month(2025, 1), "EmptySourceBudget"},
        {"a budget row without line", month(2025, 6), "EmptySourceBudget"},
        {"a next month with a line", march, "TargetBudgetExists"},
        {"after December 9999", month(9999, 12), "InvalidBudgetMonth"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outcome_of(budget_service::duplicate_to_next_month(*database, c.source)), c.outcome);
    }
    EXPECT_EQ(group_lines(month(2025, 4)), std::vector<std::string>{"maison 5 EUR"});
    EXPECT_TRUE(category_lines(month(2025, 4)).empty());
}

TEST_F(BudgetWritesTest, AFailedCopyLeavesTheNextMonthUntouched) {
    legacy_line(100, kFood, 1000, march);
    ASSERT_EQ(outcome_of(budget_service::set_group_budget(*database, march, "maison", eur(300))), "ok");
    // The group line, written after the category line, fails.
    arrange(
        "CREATE TRIGGER refuse_copied_group BEFORE INSERT ON budget_group_lines "
        "WHEN (SELECT month FROM budgets WHERE id = NEW.budget_id) = 4 BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    // The trigger looks up the new line's budget and fires for month 4 alone, so the copy gets as
    // far as April's budget row and Food line before it fails. Neither may remain: a single budget
    // row, March's, and no line in April show that the copy is undone as a whole.
    EXPECT_EQ(outcome_of(budget_service::duplicate_to_next_month(*database, march)), "Repository");
    EXPECT_EQ(budget_rows(), 1u);
    EXPECT_TRUE(category_lines(month(2025, 4)).empty());
}

TEST_F(BudgetWritesTest, WithoutHouseholdEveryOperationSaysSo) {
    arrange("PRAGMA foreign_keys = OFF; DELETE FROM households; PRAGMA foreign_keys = ON;");
    EXPECT_EQ(outcome_of(budget_service::set_group_budget(*database, march, "Maison", eur(1))), "HouseholdNotFound");
    EXPECT_EQ(outcome_of(budget_service::set_category_budget(*database, march, id(kFood), eur(1))),
              "HouseholdNotFound");
    // No line has this id, so the household must be checked before the line, or BudgetLineNotFound
    // would come back.
    EXPECT_EQ(outcome_of(budget_service::delete_line(*database, march, id(1))), "HouseholdNotFound");
    EXPECT_EQ(outcome_of(budget_service::delete_group_line(*database, march, id(1))), "HouseholdNotFound");
    EXPECT_EQ(outcome_of(budget_service::duplicate_to_next_month(*database, march)), "HouseholdNotFound");
    EXPECT_EQ(outcome_of(budget_service::month_view(*database, march, chf(0).currency)), "HouseholdNotFound");
}

// The month view over both kinds of line, March 2025.
class BudgetMonthViewTest : public BudgetWritesTest {
protected:
    void spend(int n, std::string_view day, int category, std::int64_t amount) {
        standard(n, day, amount, {Split{category, amount}});
    }
};

TEST_F(BudgetMonthViewTest, TotalsAddBothKindsOfLine) {
    legacy_line(100, kLower, 5000, march);
    ASSERT_EQ(outcome_of(budget_service::set_group_budget(*database, march, "Maison", eur(40000))), "ok");
    spend(1, "2025-03-02", kFood, -7000);
    spend(2, "2025-03-03", kDining, -3000);  // the group's second category
    spend(3, "2025-03-04", kLower, -5500);   // over its line
    spend(5, "2025-04-01", kFood, -99999);   // another month

    auto view = budget_service::month_view(*database, march, chf(0).currency);
    ASSERT_EQ(outcome_of(view), "ok");
    EXPECT_EQ(view->currency.code(), "EUR");
    ASSERT_EQ(view->category_progress.size(), 1u);
    EXPECT_EQ(view->category_progress.front().spent(), eur(5500));
    ASSERT_EQ(view->group_progress.size(), 1u);
    EXPECT_EQ(view->group_progress.front().spent, eur(10000));
    // Planned is 5000 + 40000. Spent is 5500 on Lower and 7000 + 3000 in the group, so 15500;
    // April's 99999 stays out.
    EXPECT_EQ(view->total_planned, eur(45000));
    EXPECT_EQ(view->total_spent, eur(15500));
    EXPECT_EQ(view->group_progress.front().remaining, eur(30000));
    // Overspending on one line reduces the whole: 30000 left in the group less the 500 that Lower
    // is over.
    EXPECT_EQ(view->remaining, eur(29500));
    ASSERT_TRUE(view->budget.has_value());
    EXPECT_EQ(view->group_lines.size(), 1u);
    EXPECT_EQ(view->categories.size(), 5u);
    // The view reads the month's splits once; each kind of line agrees with its own read.
    EXPECT_EQ(view->category_progress, *budget_service::spending_by_category(*database, 2025, 3));
    EXPECT_EQ(view->group_progress, *budget_service::spending_by_group(*database, 2025, 3));
}

TEST_F(BudgetMonthViewTest, AMonthWithoutLinesIsInTheCallersCurrency) {
    struct Case {
        std::string_view name;
        std::string_view arrange_sql;
        std::string_view currency;
    };
    // Even zero totals need a currency, and with no line to go by they take the one passed in.
    auto empty = budget_service::month_view(*database, march, chf(0).currency);
    ASSERT_EQ(outcome_of(empty), "ok");
    EXPECT_EQ(empty->currency.code(), "CHF");
    EXPECT_EQ(empty->total_planned, chf(0));
    EXPECT_EQ(empty->remaining, chf(0));
    EXPECT_FALSE(empty->budget.has_value());

    // Once a line exists, the line's currency is the month's.
    ASSERT_EQ(outcome_of(budget_service::set_group_budget(*database, march, "maison", usd(700))), "ok");
    // CHF is passed again and must give way to the USD of the line.
    auto with_line = budget_service::month_view(*database, march, chf(0).currency);
    ASSERT_EQ(outcome_of(with_line), "ok");
    EXPECT_EQ(with_line->currency.code(), "USD");
    EXPECT_EQ(with_line->total_planned, usd(700));
}

TEST_F(BudgetMonthViewTest, SpendingInAnotherCurrencyIsNotTheLinesSpending) {
    ASSERT_EQ(outcome_of(budget_service::set_group_budget(*database, march, "Maison", eur(10000))), "ok");
    spend(1, "2025-03-02", kFood, -1000);
    // clang-format off
    arrange("INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES "
            "(" + q(13) + ", " + q(kHome) + ", 'Zurich', 'checking', 'CHF');"
            "INSERT INTO transactions VALUES "
            "(" + q(2) + ", " + q(kHome) + ", '2025-03-03', 'posted', 'Migros', 'standard');"
            "INSERT INTO transaction_entries VALUES (" + q(10002) + ", " + q(2) + ", " + q(13) + ", -3000, 'CHF');"
            "INSERT INTO transaction_splits VALUES "
            "(" + q(30020) + ", " + q(10002) + ", " + q(kDining) + ", -3000, 'CHF');");
    // clang-format on
    auto view = budget_service::month_view(*database, march, eur(0).currency);
    ASSERT_EQ(outcome_of(view), "ok");
    // 1000 is Food's EUR split alone; adding up the bare numbers would give 4000. The CHF split is
    // on Dining, in the same group, and is left out without failing the view.
    EXPECT_EQ(view->total_spent, eur(1000));
    EXPECT_EQ(view->remaining, eur(9000));
    EXPECT_EQ(view->group_progress, *budget_service::spending_by_group(*database, 2025, 3));
}

}  // namespace
}  // namespace quillmoor::application
