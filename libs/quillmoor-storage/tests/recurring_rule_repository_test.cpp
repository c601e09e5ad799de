/*
 * Checks that recurring rules are read from, written to and removed from SQLite as the repository
 * promises. The row-mapping tests feed hand-written SELECT rows to the three row readers on an
 * empty file, so they can try values that a real table might refuse. The other tests run on a
 * database with one household: they write through the repository, then compare the mapped rules
 * with the columns read as plain text. Results are reduced to "ok" or an error's variant name,
 * which makes the order of checks visible. Rules have a current row plus dated revisions, and most
 * write tests follow how both change together. Helpers that add postings, planned transactions or
 * a mortgage name the fixed rule id, so the rule has to be created before they are called.
 */
#include "quillmoor/storage/recurring_rule_repository.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/testing/repository_support.hpp"
#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::storage {
namespace {

using application::ApplicationError;
using domain::Account;
using domain::AccountType;
using domain::CalendarDate;
using domain::Category;
using domain::CategoryKind;
using domain::Currency;
using domain::DomainError;
using domain::EntityId;
using domain::Money;
using domain::RecurringFrequency;
using domain::RecurringRule;
using recurring_rule_repository::EffectiveRule;
using recurring_rule_repository::PostedOccurrence;
using recurring_rule_repository::RuleRemovalOutcome;

// Households end in a, accounts in b, categories in c, rules in d and people in e, so a failed
// comparison shows which sort of row is meant. `rule_id` sorts before `other_rule_id`, and tests
// that index into results ordered by id depend on that.
constexpr std::string_view home_id = "00000000-0000-4000-8000-0000000000a1";
constexpr std::string_view away_id = "00000000-0000-4000-8000-0000000000a2";
constexpr std::string_view main_id = "00000000-0000-4000-8000-0000000000b1";
constexpr std::string_view savings_id = "00000000-0000-4000-8000-0000000000b2";
constexpr std::string_view rent_id = "00000000-0000-4000-8000-0000000000c1";
constexpr std::string_view salary_id = "00000000-0000-4000-8000-0000000000c2";
constexpr std::string_view rule_id = "00000000-0000-4000-8000-0000000000d1";
constexpr std::string_view other_rule_id = "00000000-0000-4000-8000-0000000000d2";
constexpr std::string_view person_id = "00000000-0000-4000-8000-0000000000e1";

// A mistyped literal makes `value()` throw, so the test stops there and does not go on with a
// wrong identifier. The same holds for `day` below.
EntityId id_of(std::string_view text) { return parse_entity_id(std::string{text}).value(); }
CalendarDate day(std::string_view text) { return CalendarDate::parse_iso(text).value(); }
// Adds the quotes only and escapes nothing, so the text must not contain a single quote itself.
std::string sql_text(std::string_view text) { return "'" + std::string{text} + "'"; }

// Amounts are in minor units: -80000 is 800.00 euros going out.
Money eur(std::int64_t minor) { return Money{Currency::parse("EUR").value(), minor}; }

// A domain object for building rules; it is never stored. The matching account rows come from the
// fixture's SQL, where the savings account has another type than the Checking used here.
Account account(std::string_view id, std::string_view household = home_id) {
    return Account::create(id_of(id), id_of(household), "Account", AccountType::Checking,
                           Currency::parse("EUR").value(), {id_of(person_id)})
        .value();
}

// The kind has to suit the sign of the rule's amount when a rule is built through `create`; the
// negative rent therefore goes with an expense category.
Category category(std::string_view id, CategoryKind kind) {
    return Category::create(id_of(id), id_of(home_id), "Category", kind).value();
}

// The monthly rent of the fixture, from 2024-01-15, through the validating constructor.
RecurringRule rent_rule(std::int64_t amount = -80000, bool active = true, std::string_view id = rule_id,
                        std::optional<CalendarDate> end = std::nullopt) {
    // The start stays 2024-01-15 whatever the arguments are. Expected revisions therefore repeat
    // that date as their schedule start even when they take effect on a later day.
    return RecurringRule::create(id_of(id), id_of(home_id), account(main_id), "Rent", eur(amount),
                                 category(rent_id, CategoryKind::Expense), RecurringFrequency::Monthly,
                                 day("2024-01-15"), end, active)
        .value();
}

// Builds the transfer in two steps: first a standard rule with a positive amount and no category,
// then `check_transfer` adds the destination. A negative amount or a category would be refused for
// a transfer, as the decoding cases show.
RecurringRule saving_transfer() {
    auto standard =
        RecurringRule::create(id_of(rule_id), id_of(home_id), account(main_id), "Save", eur(10000), std::nullopt,
                              RecurringFrequency::Weekly, day("2024-02-01"), day("2025-02-01"), true)
            .value();
    return standard.check_transfer(account(savings_id)).value();
}

// The failure's variant name, the domain's variant for a Domain error.
std::string name_of(const ApplicationError& error) {
    // Looks inside a Domain error so that a broken domain rule, such as "InvalidRecurringAmount",
    // can be told from a row that could not be read, which gives "Repository".
    if (const auto* domain_error = error.domain_error()) return std::string{DomainError::name(domain_error->kind())};
    return std::string{ApplicationError::name(error.kind())};
}

// Drops the value of a success, so "ok" says nothing about what was read; tests that care about
// the content compare it separately.
template <typename T>
std::string outcome_of(const Result<T>& result) {
    return result ? std::string{"ok"} : name_of(result.error());
}

// The aliases are the column names that `effective_rule_from_row` looks up, so they must stay in
// step with it. The id comes from the rule, the other values from the revision. A revision with no
// schedule start falls back on its own date: NULL with effective_from 2024-02-03 gives start_date
// 2024-02-03. The order by rule and then by date is what lets tests index the result.
constexpr std::string_view kEffectiveRulesSql =
    "SELECT r.id AS logical_id, r.household_id, v.account_id, v.label, v.amount_minor, v.currency_code, "
    "v.category_id, v.frequency, COALESCE(v.schedule_start_date, v.effective_from) AS start_date, "
    "v.effective_from AS revision_effective_from, v.end_date, v.active, v.rule_kind, v.destination_account_id "
    "FROM recurring_rule_revisions v JOIN recurring_rules r ON r.id=v.recurring_rule_id "
    "WHERE r.household_id=? ORDER BY r.id, v.effective_from";

// "@name" in a script stands for the quoted identifier of that name, "@date"
// for the quoted `date`.
std::string script(std::string_view text, std::string_view date = {}) {
    // Built once and shared by all calls. `std::less<>` allows a lookup by `string_view` without
    // making a temporary string.
    static const std::map<std::string, std::string, std::less<>> ids{
        {"home", std::string{home_id}},
        {"main", std::string{main_id}},
        {"savings", std::string{savings_id}},
        {"rent", std::string{rent_id}},
        {"salary", std::string{salary_id}},
        {"rule", std::string{rule_id}},
        {"other_rule", std::string{other_rule_id}},
        {"loan", "00000000-0000-4000-8000-0000000000e9"},
        {"posted", "00000000-0000-4000-8000-0000000000f1"},
        {"posted_entry", "00000000-0000-4000-8000-0000000000f2"},
        {"planned", "00000000-0000-4000-8000-0000000000f3"},
        {"planned_entry", "00000000-0000-4000-8000-0000000000f4"},
    };
    return testing::expand_names(text, [&](std::string_view name) {
        // The date changes from call to call, so it is answered here and not from the static map.
        if (name == "date") return sql_text(date);
        const auto found = ids.find(name);
        // `ADD_FAILURE` marks the test as failed but lets it run on, since this lambda must still
        // return some text. NULL keeps the script well formed after a misspelt name.
        if (found == ids.end()) ADD_FAILURE() << "no identifier named " << name;
        return found == ids.end() ? std::string{"NULL"} : sql_text(found->second);
    });
}

// Tests hand `database` to the repository and use `raw` to look at stored columns without the row
// readers, so an error in a reader cannot hide an error in a writer.
class RecurringRuleRepositoryTest : public testing::RepositoryTest {
protected:
    void SetUp() override {
        // The base class has to prepare the database before `arrange` can insert into it. Within
        // the script the household comes first, because the accounts and categories refer to it.
        RepositoryTest::SetUp();
        // A data file holds one household; `away_id` names one that is not this one.
        arrange(script(R"sql(
            INSERT INTO households (id, name) VALUES (@home, 'Home');
            INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES
                (@main, @home, 'Main', 'checking', 'EUR'), (@savings, @home, 'Savings', 'savings', 'EUR');
            INSERT INTO categories (id, household_id, name, kind) VALUES
                (@rent, @home, 'Rent', 'expense'), (@salary, @home, 'Salary', 'income');
        )sql"));
    }

    // Keeps three outcomes apart: an error when the row cannot be rebuilt, an empty optional when
    // there is no such row, and the rule itself. Archived rows are not filtered out.
    Result<std::optional<RecurringRule>> stored_rule(std::string_view id = rule_id) {
        return Executor{*database}.run([&](Connection& connection) {
            return query_optional(connection, "SELECT * FROM recurring_rules WHERE id = ?",
                                  recurring_rule_repository::recurring_rule_from_row, std::string{id});
        });
    }

    // One unreadable row turns the whole list into an error; there is no partial result. Archived
    // rules would be listed too, as the query does not look at that flag.
    Result<std::vector<RecurringRule>> household_rules() {
        return Executor{*database}.run([&](Connection& connection) {
            return query_all(connection, "SELECT * FROM recurring_rules WHERE household_id = ? ORDER BY start_date, id",
                             recurring_rule_repository::recurring_rule_from_row, std::string{home_id});
        });
    }

    // Returns the revisions of all the household's rules in one list, grouped by rule id and in
    // date order within each rule.
    Result<std::vector<EffectiveRule>> effective_rules() {
        return Executor{*database}.run([&](Connection& connection) {
            return query_all(connection, kEffectiveRulesSql, recurring_rule_repository::effective_rule_from_row,
                             std::string{home_id});
        });
    }

    // The rule's revisions as "effective_from schedule_start amount active", by date.
    std::vector<std::string> revisions(std::string_view id = rule_id) {
        // clang-format off
        return raw->column("SELECT effective_from || ' ' || COALESCE(schedule_start_date, 'NULL') || "
                           "' ' || amount_minor || ' ' || active "
                           "FROM recurring_rule_revisions "
                           "WHERE recurring_rule_id = " + sql_text(id) +
                           " ORDER BY effective_from");
        // clang-format on
    }

    // The rule row's flags as "active archived", or "<no row>".
    std::string flags(std::string_view id = rule_id) {
        // Three states matter to the removal tests: "1 0" is a live rule, "0 0" a deactivated one
        // and "0 1" an archived one.
        return raw->value("SELECT active || ' ' || archived FROM recurring_rules WHERE id = " + sql_text(id));
    }

    // Gives the rule a history: a posted transaction, its entry on the main account, and the
    // posting that ties the transaction to the rule and date. The transaction goes in first
    // because the other two rows name it. Its identifiers are fixed, so a test can call this once.
    // The inserts without a column list depend on the column order of the tables.
    void post_occurrence(std::string_view occurrence) {
        arrange(script(R"sql(
            INSERT INTO transactions VALUES (@posted, @home, @date, 'posted', 'Rent', 'standard');
            INSERT INTO transaction_entries VALUES (@posted_entry, @posted, @main, -80000, 'EUR');
            INSERT INTO recurring_postings VALUES (@rule, @date, @posted, NULL);
        )sql",
                       occurrence));
    }

    // Ties a planned transaction to the rule through `planned_provenance` and leaves
    // `recurring_postings` empty. A test can thus show that this link is enough by itself to keep
    // the rule.
    void link_planned(std::string_view occurrence) {
        arrange(script(R"sql(
            INSERT INTO transactions VALUES (@planned, @home, @date, 'planned', 'Rent', 'standard');
            INSERT INTO transaction_entries VALUES (@planned_entry, @planned, @main, -80000, 'EUR');
            INSERT INTO planned_provenance (transaction_id, provenance, recurring_rule_id, occurrence_date)
                VALUES (@planned, 'linked', @rule, @date);
        )sql",
                       occurrence));
    }

    // The tie is `mortgage_details.recurring_rule_id`. No transaction is added, so the mortgage is
    // the sole reason why the rule cannot be removed. The liability precedes its details, which
    // refer to it.
    void pay_mortgage_with_rule() {
        arrange(script(R"sql(
            INSERT INTO liabilities VALUES (@loan, @home, 'House', 'mortgage', 'EUR', 20000000, '2023-01-05', NULL, 0);
            INSERT INTO mortgage_details (liability_id, original_principal_minor, outstanding_principal_minor,
                currency, start_date, duration_months, monthly_payment_minor, payment_day, payment_account_id,
                annual_interest_rate_bps, lender, recurring_rule_id)
            VALUES (@loan, 20000000, 19000000, 'EUR', '2023-01-05', 240, 80000, 15, @main, 350, 'Bank', @rule);
        )sql"));
    }
};

// --- Row mappings ----------------------------------------------------------

// A literal row with the columns of `recurring_rules`: the base values of a
// valid standard rule, each override replacing one SQL value ("-" leaves the
// column out).
std::string literal_row(const std::vector<std::pair<std::string, std::string>>& overrides,
                        std::string_view id_column = "id") {
    // The values are SQL expressions, not plain text, so strings carry their own quotes and NULL
    // can be written as it is. `id_column` renames the first column for the reader that expects
    // `logical_id`.
    std::vector<std::pair<std::string, std::string>> columns{
        {std::string{id_column}, sql_text(rule_id)},
        {"household_id", sql_text(home_id)},
        {"account_id", sql_text(main_id)},
        {"label", "'Rent'"},
        {"amount_minor", "-80000"},
        {"currency_code", "'EUR'"},
        {"category_id", sql_text(rent_id)},
        {"frequency", "'monthly'"},
        {"start_date", "'2024-01-15'"},
        {"end_date", "NULL"},
        {"active", "1"},
        {"rule_kind", "'standard'"},
        {"destination_account_id", "NULL"},
        {"archived", "0"},
    };
    std::string sql = "SELECT ";
    bool first = true;
    for (auto& [column, value] : columns) {
        // If an override names the same column twice, the later entry wins.
        for (const auto& [name, replacement] : overrides) {
            if (name == column) value = replacement;
        }
        if (value == "-") continue;
        // `first` changes only once a column has been written, so leaving out the leading column
        // does not produce a stray comma.
        sql += (first ? "" : ", ") + value + " AS " + column;
        first = false;
    }
    // Overrides that match no base column are added at the end as extra columns. This is how
    // `revision_effective_from` gets into a row that `recurring_rules` itself would not have.
    for (const auto& [name, value] : overrides) {
        bool known = false;
        for (const auto& [column, ignored] : columns) known = known || column == name;
        if (!known) sql += ", " + value + " AS " + name;
    }
    return sql;
}

// One row to decode: the changes made to the valid base row and the outcome they should lead to.
struct DecodeCase {
    // Also becomes the suffix of the generated test's name, so it has to be unique and made of
    // letters and digits.
    std::string name;
    std::vector<std::pair<std::string, std::string>> overrides;
    std::string expected;  // "ok" or the failure's variant name
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of a dump
// of the struct's bytes.
void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.name; }

// Literal rows need no schema: a plain connection on an empty file.
class RowMappingTest : public testing::StorageTest {
protected:
    void SetUp() override {
        db.emplace(testing::TestDb::open_raw(testing::create_empty_file(dir.file("rows.sqlite"))));
    }
    Connection& connection() { return db->connection(); }

    // Optional because the database is opened in `SetUp`, after the fixture object has been
    // constructed; `connection()` must not be called before that.
    std::optional<testing::TestDb> db;
};

class RuleRowDecodingTest : public RowMappingTest, public ::testing::WithParamInterface<DecodeCase> {};

TEST_P(RuleRowDecodingTest, DecodesOrRefusesInOrder) {
    const auto& c = GetParam();
    // The result has two layers: the outer one tells whether decoding worked, the inner one
    // whether there was a row.
    auto decoded =
        query_optional(connection(), literal_row(c.overrides), recurring_rule_repository::recurring_rule_from_row);
    // A SELECT without a table yields exactly one row, so an empty optional would mean that the
    // query is wrong. The check also has to come before the double dereference below, which needs
    // a value in both layers.
    ASSERT_TRUE(!decoded || decoded->has_value());
    const Result<RecurringRule> rule = decoded ? Result<RecurringRule>{**decoded} : std::unexpected(decoded.error());
    EXPECT_EQ(outcome_of(rule), c.expected);
}

// SQL literals with their quotes included, ready to be used as override values.
const std::string kTransfer = "'transfer'";
const std::string kSavings = sql_text(savings_id);

// Cases with two faults fix the order of checks. Columns are read first: amount 0 with start
// 'soon' gives "Repository". Domain checks follow, before the kind: amount 0 with kind 'other'
// gives "InvalidRecurringAmount". Transfers compare the accounts first, then the amount, then the
// category: "TransferToItself" still has -80000 and the rent category but reports the account, and
// "NegativeTransfer" still has the category but reports the amount. An end equal to the start is
// allowed; one day earlier is not.
INSTANTIATE_TEST_SUITE_P(
    Rows, RuleRowDecodingTest,
    ::testing::Values(
        DecodeCase{"Valid", {}, "ok"}, DecodeCase{"LowerCaseCurrencyIsUpperCased", {{"currency_code", "'eur'"}}, "ok"},
        DecodeCase{"CapitalFrequency", {{"frequency", "'Monthly'"}}, "Repository"},
        DecodeCase{"PaddedFrequency", {{"frequency", "'monthly '"}}, "Repository"},
        DecodeCase{"UnparsableId", {{"id", "'not an identifier'"}}, "Repository"},
        DecodeCase{"UnparsableCategory", {{"category_id", "'rent'"}}, "Repository"},
        DecodeCase{"ImpossibleDate", {{"start_date", "'2024-02-30'"}}, "Repository"},
        DecodeCase{"UnparsableEndDate", {{"end_date", "'2024/12/31'"}}, "Repository"},
        DecodeCase{"CurrencyIsRepositoryNotDomain", {{"currency_code", "'EU'"}}, "Repository"},
        DecodeCase{"NullAmount", {{"amount_minor", "NULL"}}, "Repository"},
        DecodeCase{"TextAmount", {{"amount_minor", "'ten'"}}, "Repository"},
        DecodeCase{"MissingActive", {{"active", "-"}}, "Repository"},
        DecodeCase{"ZeroAmount", {{"amount_minor", "0"}}, "InvalidRecurringAmount"},
        DecodeCase{"UnreadableBeforeDomain", {{"amount_minor", "0"}, {"start_date", "'soon'"}}, "Repository"},
        DecodeCase{"DomainBeforeKind", {{"amount_minor", "0"}, {"rule_kind", "'other'"}}, "InvalidRecurringAmount"},
        DecodeCase{"DomainBeforeMissingKind", {{"label", "'   '"}, {"rule_kind", "-"}}, "InvalidTransactionLabel"},
        DecodeCase{"EndBeforeStart", {{"end_date", "'2024-01-14'"}}, "InvalidRecurringDateRange"},
        DecodeCase{"EndOnStart", {{"end_date", "'2024-01-15'"}}, "ok"},
        DecodeCase{"StandardWithDestination", {{"destination_account_id", kSavings}}, "Repository"},
        DecodeCase{"UnknownKind", {{"rule_kind", "'Transfer'"}}, "Repository"},
        DecodeCase{"TransferWithoutDestination",
                   {{"rule_kind", kTransfer}, {"category_id", "NULL"}, {"amount_minor", "100"}},
                   "Repository"},
        DecodeCase{"TransferToItself",
                   {{"rule_kind", kTransfer}, {"destination_account_id", sql_text(main_id)}},
                   "SameTransferAccount"},
        DecodeCase{"NegativeTransfer",
                   {{"rule_kind", kTransfer}, {"destination_account_id", kSavings}},
                   "InvalidTransferAmount"},
        DecodeCase{"TransferWithCategory",
                   {{"rule_kind", kTransfer}, {"destination_account_id", kSavings}, {"amount_minor", "100"}},
                   "TransactionKindMismatch"},
        DecodeCase{"Transfer",
                   {{"rule_kind", kTransfer},
                    {"destination_account_id", kSavings},
                    {"amount_minor", "100"},
                    {"category_id", "NULL"}},
                   "ok"}),
    [](const auto& info) { return info.param.name; });

TEST_F(RowMappingTest, RowValuesReachTheRule) {
    // Both `value()` calls throw when the row is refused or absent, so this helper suits only rows
    // that should decode.
    auto read = [&](const std::vector<std::pair<std::string, std::string>>& overrides) {
        return query_optional(connection(), literal_row(overrides), recurring_rule_repository::recurring_rule_from_row)
            .value()
            .value();
    };
    // Outer spaces and the tab are trimmed, while the spaces between the words stay.
    EXPECT_EQ(read({{"label", "'  Loyer du mois \t'"}}).label(), "Loyer du mois");
    EXPECT_TRUE(read({{"active", "1"}}).active());
    EXPECT_FALSE(read({{"active", "0"}}).active());
    // The archive flag is no part of the rule: an archived row reads like any other.
    EXPECT_EQ(read({{"archived", "1"}}), read({}));
    // The rule read from columns equals the one built by `create` from whole account and category
    // objects, so the two ways of building a rule can be compared throughout these tests.
    EXPECT_EQ(read({}), rent_rule());

    // The category and the sign of the amount have to change along with the kind; the base row's
    // rent category and -80000 would each be refused for a transfer.
    const auto transfer = read({{"rule_kind", kTransfer},
                                {"destination_account_id", kSavings},
                                {"amount_minor", "10000"},
                                {"category_id", "NULL"},
                                {"label", "'Save'"},
                                {"frequency", "'weekly'"},
                                {"start_date", "'2024-02-01'"},
                                {"end_date", "'2025-02-01'"}});
    EXPECT_EQ(transfer, saving_transfer());
}

TEST_F(RowMappingTest, EffectiveRowTakesTheLogicalIdAndTheRevisionDate) {
    auto read = [&](const std::vector<std::pair<std::string, std::string>>& overrides) {
        // With the first column renamed to `logical_id`, an override called "id" is no longer a
        // base column and is added as a separate one.
        auto row = query_optional(connection(), literal_row(overrides, "logical_id"),
                                  recurring_rule_repository::effective_rule_from_row);
        return row ? Result<EffectiveRule>{row->value()} : std::unexpected(row.error());
    };
    // The row now holds two identifiers, `logical_id` with `rule_id` and `id` with
    // `other_rule_id`. The comparison with `rent_rule()` below succeeds only if the reader takes
    // the first.
    const auto effective = read({{"revision_effective_from", "'2024-06-01'"}, {"id", sql_text(other_rule_id)}});
    ASSERT_TRUE(effective) << effective.error().debug();
    EXPECT_EQ(effective->rule, rent_rule());
    EXPECT_EQ(effective->effective_from, day("2024-06-01"));

    // The revision date is read first; then the rule as from its own row.
    EXPECT_EQ(outcome_of(read({{"revision_effective_from", "'June'"}, {"amount_minor", "0"}})), "Repository");
    // The zero amount would give "InvalidRecurringAmount" if the rule were built first, so
    // "Repository" shows that the missing date is noticed earlier.
    EXPECT_EQ(outcome_of(read({{"amount_minor", "0"}})), "Repository");  // no revision date at all
    // Once the revision date is readable, the rule's own error comes through unchanged: the end
    // 2024-01-01 lies before the start 2024-01-15.
    EXPECT_EQ(outcome_of(read({{"revision_effective_from", "'2024-06-01'"}, {"end_date", "'2024-01-01'"}})),
              "InvalidRecurringDateRange");
}

TEST_F(RowMappingTest, PostedOccurrenceRow) {
    // The date is passed as an SQL expression, so the caller can give a quoted string or a bare
    // NULL.
    auto read = [&](std::string_view date) {
        auto row = query_optional(
            connection(),
            "SELECT " + sql_text(rule_id) + " AS recurring_rule_id, " + std::string{date} + " AS occurrence_date",
            recurring_rule_repository::posted_occurrence_from_row);
        return row ? Result<PostedOccurrence>{row->value()} : std::unexpected(row.error());
    };
    EXPECT_EQ(read("'2024-06-30'").value(), (PostedOccurrence{id_of(rule_id), day("2024-06-30")}));
    // June has 30 days: the text has the right shape, but the date does not exist.
    EXPECT_EQ(outcome_of(read("'2024-06-31'")), "Repository");
    EXPECT_EQ(outcome_of(read("NULL")), "Repository");
}

TEST_F(RecurringRuleRepositoryTest, OneBadRowFailsTheWholeRead) {
    ASSERT_TRUE(recurring_rule_repository::create_rule(*database, rent_rule()));
    // Confirms that the list can be read before the odd row is added, so the later failure must
    // come from that row.
    ASSERT_EQ(household_rules().value().size(), 1U);

    // Rows the schema admits but the reader cannot rebuild: a 36-character id
    // that is no identifier, and a label of white space other than spaces.
    arrange(script(R"sql(
        INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, frequency,
            start_date, active)
        VALUES ('not-an-identifier-but-36-characters!', @home, @main, 'Odd', -5, 'EUR', 'weekly', '2024-03-01', 1);
    )sql"));
    EXPECT_EQ(outcome_of(household_rules()), "Repository");

    // The first odd row is deleted so that the next error can come from the new one alone.
    // `char(9)` is a tab, which trimming reduces to an empty label.
    arrange(script(R"sql(
        DELETE FROM recurring_rules WHERE id = 'not-an-identifier-but-36-characters!';
        INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, frequency,
            start_date, active)
        VALUES (@other_rule, @home, @main, char(9), -5, 'EUR', 'weekly', '2024-03-01', 1);
    )sql"));
    // Here each column can be read and it is the domain that refuses the label, so the domain's
    // variant appears and not "Repository".
    EXPECT_EQ(outcome_of(household_rules()), "InvalidTransactionLabel");
}

// --- Writing and revisions ---------------------------------------------------

TEST_F(RecurringRuleRepositoryTest, CreatedRulesRoundTripWithOneRevisionFromTheirStart) {
    // The second rule differs in amount, active flag and end date, so a writer that mixed up or
    // left out one of these would fail the round trip.
    const std::vector<RecurringRule> rules{
        rent_rule(),
        rent_rule(-1, false, other_rule_id, day("2024-12-15")),
    };
    for (const auto& rule : rules) ASSERT_TRUE(recurring_rule_repository::create_rule(*database, rule));

    for (const auto& rule : rules) {
        EXPECT_EQ(stored_rule(rule.id().to_string()).value(), rule);
        EXPECT_EQ(raw->value("SELECT archived FROM recurring_rules WHERE id = " + sql_text(rule.id().to_string())),
                  "0");
    }
    // The creation writes the first revision itself, with the rule's start as both its effective
    // date and its schedule start.
    EXPECT_EQ(revisions(rule_id), (std::vector<std::string>{"2024-01-15 2024-01-15 -80000 1"}));
    // A rule that is created inactive gets its revision as well, with the flag at 0.
    EXPECT_EQ(revisions(other_rule_id), (std::vector<std::string>{"2024-01-15 2024-01-15 -1 0"}));

    const auto effective = effective_rules().value();
    ASSERT_EQ(effective.size(), 2U);
    EXPECT_EQ(effective[0], (EffectiveRule{rules[0], day("2024-01-15")}));
    EXPECT_EQ(effective[1], (EffectiveRule{rules[1], day("2024-01-15")}));
}

TEST_F(RecurringRuleRepositoryTest, TransfersStoreTheirDestinationInBothTables) {
    const auto transfer = saving_transfer();
    ASSERT_TRUE(recurring_rule_repository::create_rule(*database, transfer));
    // In SQL, joining with NULL gives NULL, so a missing destination would spoil the whole text
    // and fail the comparison. The category is wrapped in COALESCE because it is expected to be
    // NULL here.
    const std::string columns = "rule_kind || ' ' || destination_account_id || ' ' || COALESCE(category_id, 'NULL')";
    const std::string expected = "transfer " + std::string{savings_id} + " NULL";
    EXPECT_EQ(raw->value("SELECT " + columns + " FROM recurring_rules"), expected);
    EXPECT_EQ(raw->value("SELECT " + columns + " FROM recurring_rule_revisions"), expected);
    EXPECT_EQ(stored_rule().value(), transfer);
    EXPECT_EQ(effective_rules().value(), (std::vector<EffectiveRule>{{transfer, day("2024-02-01")}}));

    // A standard rule stored beside the transfer must leave the destination empty. From here on
    // the table holds two rules, hence the WHERE in the query below.
    ASSERT_TRUE(recurring_rule_repository::create_rule(*database, rent_rule(-80000, true, other_rule_id)));
    // clang-format off
    EXPECT_EQ(raw->value("SELECT rule_kind || ' ' || COALESCE(destination_account_id, 'NULL') "
                         "FROM recurring_rule_revisions "
                         "WHERE recurring_rule_id = " + sql_text(other_rule_id)),
              "standard NULL");
    // clang-format on
}

TEST_F(RecurringRuleRepositoryTest, ChangesReplaceTheRevisionsFromTheirDayOn) {
    ASSERT_TRUE(recurring_rule_repository::create_rule(*database, rent_rule()));

    // The change starts after the first revision, so that one is kept and a second is added. Its
    // schedule start is still the rule's own, 2024-01-15.
    ASSERT_TRUE(recurring_rule_repository::save_rule_change(*database, rent_rule(-85000), day("2024-06-01")));
    EXPECT_EQ(revisions(),
              (std::vector<std::string>{"2024-01-15 2024-01-15 -80000 1", "2024-06-01 2024-01-15 -85000 1"}));

    // A second change on the same day replaces that day's revision.
    ASSERT_TRUE(recurring_rule_repository::save_rule_change(*database, rent_rule(-90000), day("2024-06-01")));
    EXPECT_EQ(revisions(),
              (std::vector<std::string>{"2024-01-15 2024-01-15 -80000 1", "2024-06-01 2024-01-15 -90000 1"}));

    // An earlier change removes the later revisions.
    ASSERT_TRUE(recurring_rule_repository::save_rule_change(*database, rent_rule(-70000), day("2024-03-01")));
    EXPECT_EQ(revisions(),
              (std::vector<std::string>{"2024-01-15 2024-01-15 -80000 1", "2024-03-01 2024-01-15 -70000 1"}));
    // The rule's own row holds the values of the latest change, whatever day that change takes
    // effect on.
    EXPECT_EQ(stored_rule().value(), rent_rule(-70000));

    // Deactivating from a day on: the occurrences before it keep the older values.
    ASSERT_TRUE(recurring_rule_repository::save_rule_change(*database, rent_rule(-70000, false), day("2024-05-20")));
    const auto effective = effective_rules().value();
    ASSERT_EQ(effective.size(), 3U);
    EXPECT_EQ(effective[0].effective_from, day("2024-01-15"));
    EXPECT_EQ(effective[1].effective_from, day("2024-03-01"));
    EXPECT_EQ(effective[2].effective_from, day("2024-05-20"));
    std::vector<std::string> occurrences;
    // The payment falls on the 15th of each month. January and February use the first revision,
    // -80000. March, April and May use the one from 1 March, -70000. From 20 May the rule is
    // inactive, so 15 June and later dates yield nothing.
    for (const auto& o : domain::recurring_occurrences_between(effective, day("2024-01-01"), day("2024-12-31"))) {
        occurrences.push_back(o.occurrence_date.to_iso() + " " + std::to_string(o.amount.amount_minor));
    }
    EXPECT_EQ(occurrences, (std::vector<std::string>{"2024-01-15 -80000", "2024-02-15 -80000", "2024-03-15 -70000",
                                                     "2024-04-15 -70000", "2024-05-15 -70000"}));

    // A change dated before every revision leaves exactly one.
    ASSERT_TRUE(recurring_rule_repository::save_rule_change(*database, rent_rule(-60000), day("2023-12-01")));
    // All three revisions are dated on or after 2023-12-01, so all are replaced. The new one takes
    // effect before the schedule start, which remains 2024-01-15.
    EXPECT_EQ(revisions(), (std::vector<std::string>{"2023-12-01 2024-01-15 -60000 1"}));
}

TEST_F(RecurringRuleRepositoryTest, MovedStartIsTheNewRevisionsAnchor) {
    ASSERT_TRUE(recurring_rule_repository::create_rule(*database, rent_rule()));
    // The new start is two days after the day the change takes effect, so the two dates cannot be
    // confused in the stored revision.
    const auto moved = rent_rule().with_start_date(day("2024-07-03")).value();
    ASSERT_TRUE(recurring_rule_repository::save_rule_change(*database, moved, day("2024-07-01")));
    // The older revision keeps its own schedule start; moving the start does not rewrite the past.
    EXPECT_EQ(revisions(),
              (std::vector<std::string>{"2024-01-15 2024-01-15 -80000 1", "2024-07-01 2024-07-03 -80000 1"}));
    EXPECT_EQ(effective_rules().value().back(), (EffectiveRule{moved, day("2024-07-01")}));
}

TEST_F(RecurringRuleRepositoryTest, RevisionWithoutAnchorIsAnchoredOnItsDate) {
    ASSERT_TRUE(recurring_rule_repository::create_rule(*database, rent_rule()));
    // No WHERE is needed, as the table holds a single revision. The rule's own row still starts on
    // 2024-01-15, so the date read back shows which source was used.
    arrange("UPDATE recurring_rule_revisions SET schedule_start_date = NULL, effective_from = '2024-02-03'");
    const auto effective = effective_rules().value();
    ASSERT_EQ(effective.size(), 1U);
    EXPECT_EQ(effective[0].rule.start_date(), day("2024-02-03"));
    EXPECT_EQ(effective[0].effective_from, day("2024-02-03"));

    // The compared start is the anchor: an end before it is refused.
    arrange("UPDATE recurring_rule_revisions SET end_date = '2024-01-20'");
    // The end 2024-01-20 comes after the rule row's start, 2024-01-15, but before the anchor,
    // 2024-02-03. A refusal therefore proves that the end is compared with the anchor.
    EXPECT_EQ(outcome_of(effective_rules()), "InvalidRecurringDateRange");
}

TEST_F(RecurringRuleRepositoryTest, RefusedWritesLeaveNothing) {
    // An income category on a negative amount: the domain's full check would
    // refuse it, the row reader's does not, the schema does.
    const auto inconsistent =
        RecurringRule::from_row(id_of(rule_id), id_of(home_id), id_of(main_id), "Rent", eur(-100), id_of(salary_id),
                                RecurringFrequency::Monthly, day("2024-01-15"), std::nullopt, true)
            .value();
    // Both tables must stay empty: neither the rule nor its first revision may remain when the
    // creation is refused.
    EXPECT_EQ(outcome_of(recurring_rule_repository::create_rule(*database, inconsistent)), "Repository");
    EXPECT_EQ(raw->value("SELECT COUNT(*) FROM recurring_rules"), "0");
    EXPECT_EQ(raw->value("SELECT COUNT(*) FROM recurring_rule_revisions"), "0");

    // A rule id that does not exist: the revision insert is refused.
    EXPECT_EQ(outcome_of(recurring_rule_repository::save_rule_change(*database, rent_rule(), day("2024-06-01"))),
              "Repository");
    EXPECT_EQ(raw->value("SELECT COUNT(*) FROM recurring_rule_revisions"), "0");

    // The rule exists but in another household than the one given: the first
    // two statements succeed and must be rolled back.
    ASSERT_TRUE(recurring_rule_repository::create_rule(*database, rent_rule()));
    // Adds a revision dated after 2024-03-01, so the refused change below has something to delete
    // and the rollback something to restore.
    ASSERT_TRUE(recurring_rule_repository::save_rule_change(*database, rent_rule(-85000), day("2024-06-01")));
    const auto before = revisions();
    // `from_row` takes bare identifiers, which makes it possible to pair the other household with
    // an account that does not belong to it.
    const auto claimed_away =
        RecurringRule::from_row(id_of(rule_id), id_of(away_id), id_of(main_id), "Rent", eur(-99), id_of(rent_id),
                                RecurringFrequency::Monthly, day("2024-01-15"), std::nullopt, true)
            .value();
    EXPECT_EQ(outcome_of(recurring_rule_repository::save_rule_change(*database, claimed_away, day("2024-03-01"))),
              "RecurringRuleNotFound");
    EXPECT_EQ(revisions(), before);
    // The same on a borrowed connection outside any transaction.
    auto borrowed = database->acquire();
    ASSERT_TRUE(borrowed);
    // `update_rule` has to undo its own earlier statements here, because no transaction of the
    // caller is there to do it.
    EXPECT_EQ(outcome_of(recurring_rule_repository::update_rule(borrowed->get(), claimed_away, day("2024-03-01"))),
              "RecurringRuleNotFound");
    EXPECT_EQ(revisions(), before);
    EXPECT_EQ(stored_rule().value(), rent_rule(-85000));
}

TEST_F(RecurringRuleRepositoryTest, DirectWritersLeaveTheCallersTransactionToTheCaller) {
    auto borrowed = database->acquire();
    ASSERT_TRUE(borrowed);
    {
        // The guard rolls back when it goes out of scope without a commit, so the block below must
        // leave no trace.
        auto transaction = TransactionGuard::immediate(borrowed->get());
        ASSERT_TRUE(transaction);
        // The third argument is the first revision's date and may differ from the rule's start:
        // here 2024-01-01 against 2024-01-15.
        ASSERT_TRUE(recurring_rule_repository::insert_rule(*transaction, rent_rule(), day("2024-01-01")));
        ASSERT_TRUE(recurring_rule_repository::insert_revision(*transaction, rent_rule(-1), day("2024-02-01")));
        ASSERT_TRUE(recurring_rule_repository::update_rule(*transaction, rent_rule(-2), day("2024-03-01")));
        // Autocommit being off means that the caller's transaction is still open, so none of the
        // three writers has ended it.
        EXPECT_FALSE(borrowed->get().in_autocommit());
        // Dropped without a commit.
    }
    EXPECT_EQ(raw->value("SELECT COUNT(*) FROM recurring_rules"), "0");
    EXPECT_EQ(raw->value("SELECT COUNT(*) FROM recurring_rule_revisions"), "0");

    {
        auto transaction = TransactionGuard::immediate(borrowed->get());
        ASSERT_TRUE(transaction);
        ASSERT_TRUE(recurring_rule_repository::insert_rule(*transaction, rent_rule(), day("2024-01-01")));
        ASSERT_TRUE(recurring_rule_repository::insert_revision(*transaction, rent_rule(-1), day("2024-02-01")));
        // The same inserts are kept only through this call. Together with the block above, it
        // shows that the decision belongs to the caller.
        ASSERT_TRUE(transaction->commit());
    }
    // `insert_revision` adds its row without removing others, so both dates are present.
    EXPECT_EQ(revisions(), (std::vector<std::string>{"2024-01-01 2024-01-15 -80000 1", "2024-02-01 2024-01-15 -1 1"}));
}

// --- Deletion and archiving ----------------------------------------------------

TEST_F(RecurringRuleRepositoryTest, RuleWithoutHistoryIsDeletedWithItsRevisions) {
    ASSERT_TRUE(recurring_rule_repository::create_rule(*database, rent_rule()));
    ASSERT_TRUE(recurring_rule_repository::save_rule_change(*database, rent_rule(-85000), day("2024-06-01")));

    // With no day given, there is no new revision to write; the rule has no postings, planned
    // links or mortgage, so it can go altogether.
    EXPECT_EQ(recurring_rule_repository::delete_or_archive_rule(*database, rent_rule(), std::nullopt).value(),
              RuleRemovalOutcome::Deleted);
    // The outer `value()` shows that the read succeeded; the empty optional inside shows that the
    // row is gone.
    EXPECT_EQ(stored_rule().value(), std::nullopt);
    EXPECT_EQ(raw->value("SELECT COUNT(*) FROM recurring_rule_revisions"), "0");

    // A second removal finds no rule and reports that, instead of passing as a success.
    EXPECT_EQ(outcome_of(recurring_rule_repository::delete_or_archive_rule(*database, rent_rule(), std::nullopt)),
              "RecurringRuleNotFound");
}

TEST_F(RecurringRuleRepositoryTest, PostedRuleIsArchivedWithItsRevisionsKept) {
    ASSERT_TRUE(recurring_rule_repository::create_rule(*database, rent_rule()));
    ASSERT_TRUE(recurring_rule_repository::save_rule_change(*database, rent_rule(-85000), day("2024-06-01")));
    // This posting is what turns the deletion into archiving; the preceding test has the same
    // set-up without it.
    post_occurrence("2024-03-15");
    const auto before = revisions();

    EXPECT_EQ(recurring_rule_repository::delete_or_archive_rule(*database, rent_rule(), std::nullopt).value(),
              RuleRemovalOutcome::Archived);
    // The rule handed over says -80000, but the stored row keeps -85000, as the comparison further
    // down shows. Without a day, the removal changes the flags and ignores the other values
    // passed.
    EXPECT_EQ(flags(), "0 1");
    EXPECT_EQ(revisions(), before);
    // The row is kept and still reads as a rule, now inactive.
    EXPECT_EQ(stored_rule().value(), rent_rule(-85000, false));

    // Removing it again archives it again and changes nothing else.
    EXPECT_EQ(recurring_rule_repository::delete_or_archive_rule(*database, rent_rule(), std::nullopt).value(),
              RuleRemovalOutcome::Archived);
    EXPECT_EQ(flags(), "0 1");
    EXPECT_EQ(revisions(), before);
}

TEST_F(RecurringRuleRepositoryTest, LinkedPlannedTransactionAloneArchives) {
    ASSERT_TRUE(recurring_rule_repository::create_rule(*database, rent_rule()));
    // Nothing has been posted, so the planned transaction is the rule's one tie to the ledger.
    link_planned("2024-04-15");
    EXPECT_EQ(recurring_rule_repository::delete_or_archive_rule(*database, rent_rule(), std::nullopt).value(),
              RuleRemovalOutcome::Archived);
    EXPECT_EQ(flags(), "0 1");
}

TEST_F(RecurringRuleRepositoryTest, ArchivingFromADayReplacesTheLaterRevisionsByAnInactiveOne) {
    ASSERT_TRUE(recurring_rule_repository::create_rule(*database, rent_rule()));
    ASSERT_TRUE(recurring_rule_repository::save_rule_change(*database, rent_rule(-85000), day("2024-06-01")));
    post_occurrence("2024-03-15");

    // Amount, active flag and start all differ from what is stored, so the checks below can tell
    // that the passed values were written.
    const auto inactive = rent_rule(-80000, false).with_start_date(day("2024-04-15")).value();
    EXPECT_EQ(recurring_rule_repository::delete_or_archive_rule(*database, inactive, day("2024-04-15")).value(),
              RuleRemovalOutcome::Archived);
    // The revision of 2024-06-01 lies after the given day and is gone, while that of 2024-01-15
    // stays. The new one is anchored on the moved start, 2024-04-15.
    EXPECT_EQ(revisions(),
              (std::vector<std::string>{"2024-01-15 2024-01-15 -80000 1", "2024-04-15 2024-04-15 -80000 0"}));
    EXPECT_EQ(flags(), "0 1");
    // Given a day, the removal also writes the passed values to the rule's own row; without one it
    // leaves them as they were.
    EXPECT_EQ(stored_rule().value(), inactive);
}

TEST_F(RecurringRuleRepositoryTest, RemovalStoresTheValuesInactiveEvenWhenHandedAnActiveRule) {
    ASSERT_TRUE(recurring_rule_repository::create_rule(*database, rent_rule()));
    pay_mortgage_with_rule();
    // The rule passed is active, yet the new revision must end in 0: the removal sets the flag
    // itself and does not rely on the caller.
    EXPECT_EQ(recurring_rule_repository::delete_or_archive_rule(*database, rent_rule(), day("2024-05-15")).value(),
              RuleRemovalOutcome::Deactivated);
    EXPECT_EQ(revisions(),
              (std::vector<std::string>{"2024-01-15 2024-01-15 -80000 1", "2024-05-15 2024-01-15 -80000 0"}));
    // Deactivated but not archived, which is how a rule that pays a mortgage differs from one with
    // postings.
    EXPECT_EQ(flags(), "0 0");
}

TEST_F(RecurringRuleRepositoryTest, MortgageRuleIsOnlyDeactivated) {
    ASSERT_TRUE(recurring_rule_repository::create_rule(*database, rent_rule()));
    pay_mortgage_with_rule();
    const auto before = revisions();
    EXPECT_EQ(recurring_rule_repository::delete_or_archive_rule(*database, rent_rule(), std::nullopt).value(),
              RuleRemovalOutcome::Deactivated);
    EXPECT_EQ(flags(), "0 0");
    // No day was given, so the single revision stays active even though the rule's row is now
    // inactive.
    EXPECT_EQ(revisions(), before);
    // Still a live rule of the household.
    EXPECT_EQ(household_rules().value(), (std::vector<RecurringRule>{rent_rule(-80000, false)}));
}

TEST_F(RecurringRuleRepositoryTest, RuleOfAnotherHouseholdIsNotFound) {
    ASSERT_TRUE(recurring_rule_repository::create_rule(*database, rent_rule()));
    // Same rule id, other household: the removal has to match on both, or it would reach a rule of
    // another household.
    const auto claimed_away =
        RecurringRule::from_row(id_of(rule_id), id_of(away_id), id_of(main_id), "Rent", eur(-80000), std::nullopt,
                                RecurringFrequency::Monthly, day("2024-01-15"), std::nullopt, false)
            .value();
    EXPECT_EQ(outcome_of(recurring_rule_repository::delete_or_archive_rule(*database, claimed_away, std::nullopt)),
              "RecurringRuleNotFound");
    // The rule keeps its flags, so the refusal came without a partial change.
    EXPECT_EQ(flags(), "1 0");
    EXPECT_EQ(revisions().size(), 1U);
}

TEST_F(RecurringRuleRepositoryTest, FailedDeactivationRollsBackEverything) {
    ASSERT_TRUE(recurring_rule_repository::create_rule(*database, rent_rule()));
    ASSERT_TRUE(recurring_rule_repository::save_rule_change(*database, rent_rule(-85000), day("2024-06-01")));
    // The posting keeps the removal away from plain deletion, where the refused values would never
    // be written.
    post_occurrence("2024-03-15");
    const auto before = revisions();

    // Values the schema refuses (an income category on a negative amount): the
    // revisions already deleted from the day on must come back.
    const auto refused =
        RecurringRule::from_row(id_of(rule_id), id_of(home_id), id_of(main_id), "Rent", eur(-80000), id_of(salary_id),
                                RecurringFrequency::Monthly, day("2024-01-15"), std::nullopt, false)
            .value();
    // The removal from 2024-04-15 first drops the revision of 2024-06-01, then tries to insert one
    // with the salary category and -80000, which the schema refuses.
    EXPECT_EQ(outcome_of(recurring_rule_repository::delete_or_archive_rule(*database, refused, day("2024-04-15"))),
              "Repository");
    // Holds both the January and the June revision, so the row that was dropped before the failure
    // must have been restored.
    EXPECT_EQ(revisions(), before);
    // The rule is still active and not archived: the flags are part of the same all-or-nothing
    // change as the revisions.
    EXPECT_EQ(flags(), "1 0");
}

}  // namespace
}  // namespace quillmoor::storage
