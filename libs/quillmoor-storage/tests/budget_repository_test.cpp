/*
 * Checks how budgets and their group lines are read back from the database for one household and
 * month. The fixture stores a household, five categories and two empty budgets; each test adds
 * lines with plain SQL and compares what the repository returns with objects built in memory. Rows
 * that the schema would refuse are written with its checks switched off, to see which error a
 * damaged file produces. Three answers are kept apart throughout: a value, nothing for a month
 * without a budget, and an error.
 */
#include "quillmoor/storage/budget_repository.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::storage {
namespace {

using application::ApplicationError;
using domain::Budget;
using domain::BudgetMonth;
using domain::Category;
using domain::CategoryKind;
using domain::Currency;
using domain::DomainError;
using domain::EntityId;
using domain::Money;

const std::string home = "00000000-0000-4000-8000-0000000000a1";
const std::string march = "b0000000-0000-4000-8000-000000000003";  // budget of 2024-03
const std::string april = "b0000000-0000-4000-8000-000000000004";  // budget of 2024-04
// Expense categories; their ids sort digit first, then letters.
const std::string food = "a0000000-0000-4000-8000-000000000000";
// In id order the categories run rent, fuel, water, salary, food. That differs from the order of
// their names, so a load sorted by name would not pass.
const std::string rent = "10000000-0000-4000-8000-000000000000";
const std::string fuel = "50000000-0000-4000-8000-000000000000";
const std::string water = "60000000-0000-4000-8000-000000000000";   // group "logement"
const std::string salary = "70000000-0000-4000-8000-000000000000";  // income, group "revenus"

// For well-formed ids only. Tests of malformed ids pass the raw text to SQL instead.
EntityId id_of(const std::string& text) { return parse_entity_id(text).value(); }
BudgetMonth month_of(int year, int month) {
    return BudgetMonth::create(year, static_cast<std::uint8_t>(month)).value();
}
// The amount is in minor units: eur(80000) is 800.00 euros.
Money eur(std::int64_t minor) { return Money{Currency::default_currency(), minor}; }

// Expected both when a stored value cannot be decoded and when the storage itself fails. Values
// that decode but break a domain rule keep their own DomainError instead.
const ApplicationError repository_error{ApplicationError::Kind::Repository};

class BudgetRepositoryTest : public testing::RepositoryTest {
protected:
    void SetUp() override {
        // The base class has to set up first, since arrange needs its database.
        RepositoryTest::SetUp();
        // clang-format off
        arrange("INSERT INTO households (id, name) VALUES ('" + home + "', 'Home');"
                "INSERT INTO categories (id, household_id, name, kind, group_name) VALUES "
                "('" + food + "', '" + home + "', 'Food', 'expense', NULL),"
                "('" + rent + "', '" + home + "', 'Rent', 'expense', NULL),"
                "('" + fuel + "', '" + home + "', 'Fuel', 'expense', 'transport'),"
                "('" + water + "', '" + home + "', 'Water', 'expense', 'logement'),"
                "('" + salary + "', '" + home + "', 'Salary', 'income', 'revenus');"
                "INSERT INTO budgets (id, household_id, year, month) VALUES "
                "('" + march + "', '" + home + "', 2024, 3), "
                "('" + april + "', '" + home + "', 2024, 4);");
        // clang-format on
    }

    // Runs with the schema's checks in force, so it suits valid rows only; the damage tests write
    // their own SQL.
    void line(const std::string& id, const std::string& budget, const std::string& category, std::int64_t planned,
              const std::string& currency = "EUR") {
        // clang-format off
        arrange("INSERT INTO budget_lines (id, budget_id, category_id, planned_minor, currency_code) VALUES "
                "('" + id + "', '" + budget + "', '" + category + "', " +
                std::to_string(planned) + ", '" + currency + "')");
        // clang-format on
    }
    // A group line is tied to a group name as text, not to a category id, so any key can be
    // planned for without a category row.
    void group_line(const std::string& id, const std::string& budget, const std::string& key, std::int64_t planned,
                    const std::string& currency = "EUR") {
        // clang-format off
        arrange("INSERT INTO budget_group_lines (id, budget_id, group_key, planned_minor, currency_code) VALUES "
                "('" + id + "', '" + budget + "', '" + key + "', " + std::to_string(planned) + ", '" + currency + "')");
        // clang-format on
    }

    // The outer result tells whether reading worked, the optional whether the month has a budget.
    Result<std::optional<Budget>> load(BudgetMonth month, const std::string& household = home) {
        return budget_repository::load_budget(*database, id_of(household), month);
    }
    Result<std::vector<BudgetGroupLine>> group_lines(BudgetMonth month, const std::string& household = home) {
        return budget_repository::list_group_lines(*database, id_of(household), month);
    }

    // The name "Any" differs from the stored names, yet budgets built with it compare equal to
    // loaded ones: a line is matched by its category's id, not by the name.
    static Category expense(const std::string& id) {
        return Category::create(id_of(id), id_of(home), "Any", CategoryKind::Expense).value();
    }
};

TEST_F(BudgetRepositoryTest, MonthWithoutBudgetIsNothing) {
    // March gets a line of each sort so that a query with a missing condition has something to
    // return by mistake. March 2023 would expose a forgotten year, and the second household a
    // forgotten owner.
    line("11000000-0000-4000-8000-000000000000", march, rent, 100);
    group_line("12000000-0000-4000-8000-000000000000", march, "transport", 100);
    const std::vector<std::pair<const char*, std::pair<BudgetMonth, std::string>>> cases{
        {"another month", {month_of(2024, 5), home}},
        {"the same month of the previous year", {month_of(2023, 3), home}},
        {"another household", {month_of(2024, 3), "00000000-0000-4000-8000-0000000000b2"}},
    };
    for (const auto& [what, asked] : cases) {
        SCOPED_TRACE(what);
        // A month without a budget is a success with nothing in it, and its group lines are an
        // empty list; neither is an error.
        EXPECT_EQ(load(asked.first, asked.second).value(), std::nullopt);
        EXPECT_EQ(group_lines(asked.first, asked.second).value(), std::vector<BudgetGroupLine>{});
    }
}

TEST_F(BudgetRepositoryTest, BudgetWithoutLinesIsEmpty) {
    // Group lines are not part of the loaded budget.
    group_line("12000000-0000-4000-8000-000000000000", april, "transport", 100);
    // April holds a group line and no category line, so the budget must equal one that was just
    // created.
    const auto loaded = load(month_of(2024, 4)).value();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, (Budget{id_of(april), id_of(home), month_of(2024, 4)}));
}

TEST_F(BudgetRepositoryTest, LinesComeInCategoryIdOrder) {
    // Inserted as food, fuel, rent with rising line ids, while the category ids demand rent, fuel,
    // food. Neither insertion order nor line id order gives the expected result.
    line("31000000-0000-4000-8000-000000000000", march, food, 30000);
    // A planned amount of zero is still a line and must not be dropped.
    line("32000000-0000-4000-8000-000000000000", march, fuel, 0);
    line("33000000-0000-4000-8000-000000000000", march, rent, 80000);
    line("34000000-0000-4000-8000-000000000000", april, water, 5);  // another month

    Budget expected{id_of(march), id_of(home), month_of(2024, 3)};
    ASSERT_TRUE(expected.add_line(id_of("33000000-0000-4000-8000-000000000000"), expense(rent), eur(80000)));
    ASSERT_TRUE(expected.add_line(id_of("32000000-0000-4000-8000-000000000000"), expense(fuel), eur(0)));
    ASSERT_TRUE(expected.add_line(id_of("31000000-0000-4000-8000-000000000000"), expense(food), eur(30000)));
    EXPECT_EQ(load(month_of(2024, 3)).value(), expected);
}

TEST_F(BudgetRepositoryTest, OneLineTheDomainRefusesFailsTheWholeLoad) {
    // This healthy line stays in place for every case and sorts before the damaged food line. The
    // load must still fail as a whole and not return the budget with the rent line alone.
    line("31000000-0000-4000-8000-000000000000", march, rent, 100);
    const std::string bad_line = "39000000-0000-4000-8000-000000000000";
    struct Case {
        const char* what;
        std::string damage;  // run with checks and foreign keys off
        ApplicationError expected;
    };
    // The guards keep a line off an income or unknown-kind category, so such a
    // category is swapped in under an existing line by replacing its row (a
    // delete and an insert: no update trigger sees it).
    auto replace_food = [](const std::string& name, const std::string& kind) {
        // clang-format off
        return "INSERT OR REPLACE INTO categories (id, household_id, name, kind) VALUES "
               "('" + food + "', '" + home + "', '" + name + "', '" + kind + "')";
        // clang-format on
    };
    // The amount is pasted in unquoted, so a case can give a number such as -1 or a quoted text
    // such as 'a lot'.
    auto food_line = [&](const std::string& id, const std::string& planned, const std::string& currency) {
        // clang-format off
        return "INSERT INTO budget_lines (id, budget_id, category_id, planned_minor, currency_code) VALUES "
               "('" + id + "', '" + march + "', '" + food + "', " + planned + ", '" + currency + "')";
        // clang-format on
    };
    // Where a category is damaged, the line is inserted first, while its category is still valid,
    // and the category is replaced afterwards. "Expense" with a capital counts as an unknown kind,
    // so stored kinds are matched by exact case.
    const std::vector<Case> cases{
        {"unknown category kind", food_line(bad_line, "1", "EUR") + ";" + replace_food("Food", "Expense"),
         repository_error},
        {"income category", food_line(bad_line, "1", "EUR") + ";" + replace_food("Food", "income"),
         DomainError{DomainError::Kind::BudgetCategoryNotExpense}},
        {"category name of white space only", food_line(bad_line, "1", "EUR") + ";" + replace_food(" \t ", "expense"),
         DomainError::too_long(DomainError::Kind::InvalidCategoryName, 100)},
        {"line id that is no identifier", food_line("39000000-0000-4000-8000-00000000000g", "1", "EUR"),
         repository_error},
        {"negative amount", food_line(bad_line, "-1", "EUR"), DomainError{DomainError::Kind::NegativeBudgetAmount}},
        {"amount stored as text", food_line(bad_line, "'a lot'", "EUR"), repository_error},
        // Lines of one budget share their currency, so the only line is damaged.
        {"currency that is no code", "UPDATE budget_lines SET currency_code = 'E1R'",
         DomainError::invalid_currency("E1R")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The checks are off for the damage alone and back on before the load, so the repair and
        // the next case run under normal rules. SQLite ignores a change of foreign_keys inside a
        // transaction, so this script must not be wrapped in one.
        arrange("PRAGMA foreign_keys = OFF; PRAGMA ignore_check_constraints = ON;" + c.damage +
                "; PRAGMA ignore_check_constraints = OFF; PRAGMA foreign_keys = ON;");
        const auto loaded = load(month_of(2024, 3));
        ASSERT_FALSE(loaded);
        EXPECT_EQ(loaded.error(), c.expected);
        // clang-format off
        arrange("UPDATE budget_lines SET currency_code = 'EUR';"
                "DELETE FROM budget_lines WHERE category_id = '" + food + "';" +
                replace_food("Food", "expense"));
        // clang-format on
    }
    // After the last repair the rent line loads again by itself, which shows that the errors came
    // from the damage and that no case left a line behind.
    EXPECT_EQ(load(month_of(2024, 3)).value()->lines().size(), 1U);
}

TEST_F(BudgetRepositoryTest, GroupLinesComeByKeyOfTheMonthAsked) {
    // Inserted with "transport" first, so the expected order can only come from sorting. April
    // uses the key "logement" as well, with an amount of 1 that would stand out if the months were
    // mixed.
    group_line("23000000-0000-4000-8000-000000000000", march, "transport", 15000);
    group_line("21000000-0000-4000-8000-000000000000", march, "logement", 90000);
    group_line("22000000-0000-4000-8000-000000000000", april, "logement", 1);
    line("31000000-0000-4000-8000-000000000000", march, rent, 100);  // per-category lines are not listed

    EXPECT_EQ(group_lines(month_of(2024, 3)).value(),
              (std::vector<BudgetGroupLine>{
                  {id_of("21000000-0000-4000-8000-000000000000"), "logement", eur(90000)},
                  {id_of("23000000-0000-4000-8000-000000000000"), "transport", eur(15000)},
              }));
    // The same key in the next month gives that month's own line and amount.
    EXPECT_EQ(group_lines(month_of(2024, 4)).value(),
              (std::vector<BudgetGroupLine>{{id_of("22000000-0000-4000-8000-000000000000"), "logement", eur(1)}}));
}

TEST_F(BudgetRepositoryTest, GroupLinesAreReadAsStored) {
    // The expected value is a whole result, so rows that load and rows that fail go through the
    // same comparison. A negative amount is returned as stored here, whereas loading the budget
    // refuses a negative category line.
    const struct {
        const char* what;
        std::string id;
        std::string planned;
        std::string currency;
        Result<std::vector<BudgetGroupLine>> expected;
    } cases[] = {
        // The sign is the schema's to guarantee, not re-checked here.
        {"negative amount", "21000000-0000-4000-8000-000000000000", "-5", "EUR",
         std::vector<BudgetGroupLine>{{id_of("21000000-0000-4000-8000-000000000000"), "logement", eur(-5)}}},
        {"currency that is no code", "21000000-0000-4000-8000-000000000000", "5", "E1R",
         std::unexpected(ApplicationError{DomainError::invalid_currency("E1R")})},
        {"id that is no identifier", "21000000-0000-4000-8000-00000000000g", "5", "EUR",
         std::unexpected(repository_error)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // clang-format off
        arrange("PRAGMA ignore_check_constraints = ON;"
                "INSERT INTO budget_group_lines (id, budget_id, group_key, planned_minor, currency_code) VALUES "
                "('" + c.id + "', '" + march + "', 'logement', " + c.planned + ", '" + c.currency + "'); "
                "PRAGMA ignore_check_constraints = OFF;");
        // clang-format on
        EXPECT_EQ(group_lines(month_of(2024, 3)), c.expected);
        // Each case must see its own row only, and the first two use the same id, which would
        // clash if the earlier row stayed.
        arrange("DELETE FROM budget_group_lines");
    }
}

TEST_F(BudgetRepositoryTest, StorageFailuresAreRepository) {
    // With the pool closed no connection can be had. Both reads must report that as an error; an
    // empty answer would look like a month without a budget.
    database->close_pool();
    EXPECT_EQ(load(month_of(2024, 3)).error(), repository_error);
    EXPECT_EQ(group_lines(month_of(2024, 3)).error(), repository_error);
}

}  // namespace
}  // namespace quillmoor::storage
