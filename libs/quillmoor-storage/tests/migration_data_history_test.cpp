// The migration history as a whole: a file migrated step by step from any earlier
// version ends with the schema of a new file, and no migration changes or loses a
// row that an earlier version wrote.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/testing/schema_support.hpp"

namespace quillmoor::storage {
namespace {

using testing::TempDir;
using testing::TestDb;
using testing::with_uuids;
using Rows = std::vector<std::vector<std::string>>;

// Number of the last migration, to be raised whenever one is added. It is the expected end of the
// recorded history, the exclusive end of the tested start versions and the version of the last
// stage below.
constexpr std::int64_t kLatest = 50;

// Compares more than names: the sql column is the stored text of each statement, so different
// spacing in a rebuilt table counts as a difference. Sorting by rowid also makes the order of the
// schema entries part of the result.
Rows schema_of(TestDb& db) { return db.rows("SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY rowid"); }

const Rows& fresh_schema() {
    // Built on the first call and then shared by all tests in the process, so the full set of
    // migrations for the reference runs once. The directory is declared before the database, so
    // the database is destroyed first and its file is closed before the directory goes. Only the
    // copied rows outlive the lambda.
    static const Rows schema = [] {
        const TempDir dir;
        TestDb db = testing::open_test_db(dir);
        return schema_of(db);
    }();
    return schema;
}

// Expects a database at the latest version. The checks do not stop at the first failure, so one
// run reports damage, broken references, temporary leftovers and gaps in the history together.
void expect_sound(TestDb& db) {
    // SQLite answers with the single row "ok" when it finds no problem, and otherwise with one row
    // per problem, which then appears in the failure message.
    EXPECT_EQ(db.column("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    EXPECT_EQ(db.rows("PRAGMA foreign_key_check"), Rows{});
    EXPECT_EQ(db.value("SELECT count(*) FROM sqlite_temp_schema"), "0");
    // With one row per version, a lowest of 1, a highest of 50 and a count of 50 leave no room for
    // a gap. min(success) is 1 only if no recorded migration is marked as failed.
    EXPECT_EQ(db.rows("SELECT min(version), max(version), count(*), min(success) FROM _quillmoor_migrations"),
              (Rows{{"1", std::to_string(kLatest), std::to_string(kLatest), "1"}}));
}

TEST(MigrationHistory, NewFileIsSoundAndHoldsNoLeftOverTable) {
    const TempDir dir;
    TestDb db = testing::open_test_db(dir);
    expect_sound(db);
    // The underscore is a wildcard in LIKE, so it is escaped to match only names that really end
    // in _old or _new. The backup pattern needs no escape and matches the word anywhere in a name.
    EXPECT_EQ(db.value("SELECT count(*) FROM sqlite_schema WHERE name LIKE '%\\_old' ESCAPE '\\' "
                       "OR name LIKE '%\\_new' ESCAPE '\\' OR name LIKE '%backup%'"),
              "0");
    // A fixed count, to be changed together with any migration that adds or removes a view.
    EXPECT_EQ(db.value("SELECT count(*) FROM sqlite_schema WHERE type = 'view'"), "5");
    // Opening again applies nothing and changes nothing.
    EXPECT_EQ(db.migrate(), "");
    // fresh_schema() comes from another file, so this also shows that two new files get exactly
    // the same schema.
    EXPECT_EQ(schema_of(db), fresh_schema());
}

// Adds nothing to the base class; the parameter is the version at which the file is left before it
// is migrated to the end.
class FromEarlierVersion : public ::testing::TestWithParam<std::int64_t> {};

// Uses two connections, so the second run of migrations starts from what is stored in the file and
// not from the state of the connection that created it.
TEST_P(FromEarlierVersion, EndsWithTheSchemaOfANewFile) {
    const TempDir dir;
    {
        // The inner block closes this connection before the file is opened again.
        TestDb db = testing::open_test_db(dir, GetParam());
        EXPECT_EQ(db.value("SELECT max(version) FROM _quillmoor_migrations"), std::to_string(GetParam()));
    }
    // Opens the existing file without migrating it, which leaves the migrate call below as the
    // step under test.
    TestDb db = TestDb::open_raw(dir.file("test.sqlite"));
    // The schema is under test, not its durability: no disk syncs.
    ASSERT_EQ(db.exec("PRAGMA synchronous = OFF;") + db.migrate(), "");
    // A migration that rebuilds a table has to end with the same stored text and order of entries
    // whether it ran in one go with the others or after a reopening.
    EXPECT_EQ(schema_of(db), fresh_schema());
    expect_sound(db);
}

// Range leaves out its end, so the start versions are 1 to 49 and the tests are named v1 to v49.
// The latest version itself is covered by the test of a new file.
INSTANTIATE_TEST_SUITE_P(Versions, FromEarlierVersion, ::testing::Range<std::int64_t>(1, kLatest),
                         [](const auto& info) { return "v" + std::to_string(info.param); });

// Every user table with every column, rows in a stable order.
std::map<std::string, Rows> snapshot(TestDb& db, std::map<std::string, std::string>& columns) {
    // Returns the rows by table and also fills columns with the list of column names used for each
    // table. The caller needs that list to read the same columns again after a migration has added
    // others.
    std::map<std::string, Rows> tables;
    // Leaves out SQLite's internal tables and the migration table. The latter gains rows with
    // every migration and could never compare equal.
    for (const auto& table :
         db.column("SELECT name FROM sqlite_schema WHERE type = 'table' "
                   "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' AND name <> '_quillmoor_migrations'")) {
        std::string list;
        for (const auto& column : db.column("SELECT name FROM pragma_table_info('" + table + "')")) {
            // Joins the names with commas: id, then name, gives "id, name". The same text serves
            // as the select list and as the sort order.
            list += (list.empty() ? "" : ", ") + column;
        }
        columns[table] = list;
        // Sorting by all columns makes the result independent of rowids, which a rebuild may
        // assign anew. Rows that still tie are equal in every column, so their order does not
        // matter.
        tables[table] = db.rows("SELECT " + list + " FROM " + table + " ORDER BY " + list);
    }
    return tables;
}

// Rows written at one version, then the next migrations: each table keeps every
// row with the values of every column it had.
struct Stage {
    // Schema version the file must have when the rows are written; it is also the target of the
    // migration that ends the stage before.
    std::int64_t version;
    // SQL with @names, which keep their meaning across stages, so later rows can refer to rows of
    // earlier ones.
    const char* rows;
};

// Versions must ascend, and a stage may use only rows that it or an earlier stage wrote. Most
// inserts give values by position and so fit the table form of their version: a category has four
// values at version 4 and seven at 13. The correction stages add a row to a context table first
// and delete it at the end, so the comparison finds those tables empty. The last stage has no rows
// and only supplies the final target.
const Stage kStages[] = {
    {4, R"sql(
        INSERT INTO households (id, name) VALUES (@home, 'Home');
        INSERT INTO persons (id, household_id, display_name) VALUES (@ann, @home, 'Ann'), (@bob, @home, 'Bob');
        INSERT INTO accounts VALUES (@main, @home, 'Main', 'checking', 'EUR'), (@savings, @home, 'Savings', 'savings', 'EUR');
        INSERT INTO account_owners VALUES (@main, @ann, 0), (@main, @bob, 1), (@savings, @ann, 0);
        INSERT INTO categories VALUES (@food, @home, 'Food', 'expense'), (@salary, @home, 'Salary', 'income');
        INSERT INTO transactions VALUES (@shop, @home, '2024-03-10', 'posted', 'Shop'),
                                        (@pay, @home, '2024-03-25', 'planned', 'Pay');
        INSERT INTO transaction_entries VALUES (@shop_e, @shop, @main, -1000, 'EUR'), (@pay_e, @pay, @main, 250000, 'EUR');
        INSERT INTO transaction_splits VALUES (@shop_s, @shop_e, @food, -1000, 'EUR'), (@pay_s, @pay_e, @salary, 250000, 'EUR');
    )sql"},
    {6, R"sql(
        INSERT INTO transactions VALUES (@move, @home, '2024-03-12', 'posted', 'Move', 'transfer');
        INSERT INTO transaction_entries VALUES (@move_out, @move, @main, -5000, 'EUR'), (@move_in, @move, @savings, 5000, 'EUR');
    )sql"},
    {7, "INSERT INTO account_reconciliations VALUES (@rec, @savings, '2023-12-31', 0, 'EUR');"},
    {10, R"sql(
        INSERT INTO budgets VALUES (@march, @home, 2024, 3), (@april, @home, 2024, 4);
        INSERT INTO budget_lines VALUES (@line, @march, @food, 5000, 'EUR');
    )sql"},
    {12, R"sql(
        INSERT INTO assets (id, household_id, name, kind, currency, acquisition_date, acquisition_cost_minor, archived)
        VALUES (@car, @home, 'Car', 'vehicle', 'EUR', '2020-05-01', 2000000, 0);
        INSERT INTO asset_owners VALUES (@car, @ann, 0);
        INSERT INTO asset_valuations VALUES (@car_b, @car, '2024-03-01', 1500000, 'EUR'),
                                            (@car_a, @car, '2024-01-15', 1600000, 'EUR');
        INSERT INTO liabilities VALUES (@loan, @home, 'Loan', 'mortgage', 'EUR', 20000000, '2023-01-05', @car, 0);
        INSERT INTO liability_owners VALUES (@loan, @ann, 0), (@loan, @bob, 1);
        INSERT INTO liability_valuations VALUES (@lv0, @loan, '2024-01-05', 10000000, 'EUR');
    )sql"},
    {13, "INSERT INTO categories VALUES (@rent, @home, 'Rent', 'expense', NULL, 'home', 'logement.loyer');"},
    {14, R"sql(
        INSERT INTO import_batches VALUES (@batch, @home, @main, '2024-03-31T10:00:00Z', 'march.csv', 'abc', 1);
        INSERT INTO import_batch_transactions VALUES (@batch, 1, @shop);
    )sql"},
    {16, R"sql(
        INSERT INTO recurring_rules VALUES
            (@rent_rule, @home, @main, 'Rent', -80000, 'EUR', @rent, 'monthly', '2024-01-10', NULL, 1, 'standard', NULL),
            (@save_rule, @home, @main, 'Save', 10000, 'EUR', NULL, 'monthly', '2024-01-01', '2024-12-31', 1, 'transfer', @savings),
            (@loan_rule, @home, @main, 'Loan', -100000, 'EUR', NULL, 'monthly', '2024-02-05', NULL, 1, 'standard', NULL);
    )sql"},
    {18, R"sql(
        INSERT INTO mortgage_details VALUES (@loan, 20000000, 9900000, 'EUR', '2023-01-05', 240, 100000, 5, @main, 300,
                                             'Bank', @loan_rule);
    )sql"},
    {22, "UPDATE international_preferences SET language = 'de', locale = 'de-DE', main_currency = 'CHF';"},
    {23, R"sql(
        INSERT INTO transactions VALUES (@rent_mar, @home, '2024-03-10', 'posted', 'Rent', 'standard'),
                                        (@save_mar, @home, '2024-03-01', 'posted', 'Save', 'transfer'),
                                        (@loan_feb, @home, '2024-02-05', 'posted', 'Loan', 'standard');
        INSERT INTO transaction_entries VALUES (@rent_mar_e, @rent_mar, @main, -80000, 'EUR'),
            (@save_out, @save_mar, @main, -10000, 'EUR'), (@save_in, @save_mar, @savings, 10000, 'EUR'),
            (@loan_feb_e, @loan_feb, @main, -100000, 'EUR');
        INSERT INTO transaction_splits VALUES (@rent_mar_s, @rent_mar_e, @rent, -80000, 'EUR');
        INSERT INTO liability_valuations VALUES (@lv1, @loan, '2024-02-05', 9900000, 'EUR');
        INSERT INTO recurring_postings VALUES (@rent_rule, '2024-03-10', @rent_mar, NULL),
                                              (@save_rule, '2024-03-01', @save_mar, NULL),
                                              (@loan_rule, '2024-02-05', @loan_feb, @lv1);
    )sql"},
    {24, "INSERT INTO budget_group_lines VALUES (@group_line, @april, 'home', 90000, 'EUR');"},
    {25, R"sql(
        INSERT INTO transactions VALUES (@open, @home, '2024-01-01', 'posted', 'Opening', 'account_opening');
        INSERT INTO transaction_entries VALUES (@open_e, @open, @main, 10000, 'EUR');
    )sql"},
    {26, R"sql(
        INSERT INTO mortgage_amortization_terms VALUES (@loan, @loan_rule, 20000000, 'EUR', 300, 240, '2023-02-05', 5,
            'explicit', NULL, 4000, 'schedule', NULL, NULL);
        INSERT INTO mortgage_amortization_insurance VALUES (@loan, 1, 1500), (@loan, 2, 1490);
        INSERT INTO mortgage_payment_details VALUES (@loan_feb, @loan, @loan_rule, '2024-02-05', 10000000, 75000,
            25000, 0, 9925000, 'EUR');
    )sql"},
    {27, R"sql(
        INSERT INTO mortgage_plan_revisions VALUES (@plan2, @loan, 2, '2024-06-05', 18, @main, @lv0, 9500000, 'EUR',
            280, 222, '2024-06-05', 5, 'ordinary', NULL, NULL, 'fixed', 1500, NULL);
        INSERT INTO mortgage_plan_revision_insurance VALUES (@plan2, 18, 1500);
    )sql"},
    {28, "UPDATE accounts SET iban = 'FR7630006000011234567890189' WHERE id = @main;"},
    {29, R"sql(
        INSERT INTO assets (id, household_id, name, currency, acquisition_date, acquisition_cost_minor, archived, kind)
        VALUES (@fund, @home, 'Fund', 'EUR', NULL, NULL, 0, 'financial_asset');
        INSERT INTO asset_owners VALUES (@fund, @bob, 0);
        INSERT INTO asset_valuations VALUES (@fund_v1, @fund, '2024-03-20', 1000, 'EUR'),
                                            (@fund_v2, @fund, '2024-03-20', 1100, 'EUR');
        INSERT INTO transactions VALUES (@buy, @home, '2024-03-21', 'posted', 'To fund', 'asset_transfer');
        INSERT INTO transaction_entries VALUES (@buy_e, @buy, @main, -50000, 'EUR');
        INSERT INTO financial_asset_movements VALUES (@buy_m, @fund, @buy, @buy_e, @main, '2024-03-21', 50000, 'EUR',
            NULL, @op_buy);
    )sql"},
    {30, R"sql(
        INSERT INTO recurring_standard_corrections VALUES (@fix1, @rent_mar, -80000, -82000, 'EUR', '2024-03-11 09:00:00');
        INSERT INTO recurring_standard_correction_splits VALUES (@fix1, @rent_mar_s, -80000, -82000);
        INSERT INTO recurring_standard_correction_context VALUES (@rent_mar);
        UPDATE transaction_entries SET amount_minor = -82000 WHERE id = @rent_mar_e;
        UPDATE transaction_splits SET amount_minor = -82000 WHERE id = @rent_mar_s;
        DELETE FROM recurring_standard_correction_context;
    )sql"},
    {31, R"sql(
        INSERT INTO transactions VALUES (@rent_apr, @home, '2024-04-10', 'posted', 'Rent', 'standard');
        INSERT INTO transaction_entries VALUES (@rent_apr_e, @rent_apr, @main, -80000, 'EUR');
        INSERT INTO recurring_postings VALUES (@rent_rule, '2024-04-10', @rent_apr, NULL);
        INSERT INTO recurring_standard_cancellations VALUES (@cancel, @rent_apr, @rent_rule, '2024-04-10', -80000, 'EUR',
            '2024-04-11 10:00:00');
    )sql"},
    {32, R"sql(
        INSERT INTO mortgage_payment_adjustment_context VALUES (@loan_feb);
        INSERT INTO mortgage_payment_corrections VALUES (@mfix, @loan_feb, 1, 10000000, 75000, 25000, 0, 100000, 9925000,
            70000, 25000, 5000, 100000, 9930000, 'EUR', '2024-02-06 08:00:00');
        DELETE FROM mortgage_payment_adjustment_context;
    )sql"},
    {34, R"sql(
        INSERT INTO transactions VALUES (@later, @home, '2024-05-10', 'planned', 'Rent', 'standard');
        INSERT INTO transaction_entries VALUES (@later_e, @later, @main, -80000, 'EUR');
        INSERT INTO planned_provenance (transaction_id, provenance, recurring_rule_id, occurrence_date, resolved_at)
        VALUES (@later, 'linked', @rent_rule, '2024-05-10', '2024-04-01 10:00:00');
        INSERT INTO planned_provenance_audit VALUES (@audit, @later, 'unknown', 'linked', @rent_rule, '2024-05-10',
            '2024-04-01 10:00:00');
    )sql"},
    {35, R"sql(
        INSERT INTO mortgage_payment_category_changes VALUES (@chg, @loan_feb, NULL, @rent, '2024-02-07 08:00:00');
        INSERT INTO mortgage_payment_categories VALUES (@loan_feb, @rent);
    )sql"},
    {36, "INSERT INTO treasury_account_settings VALUES (@main, '2024-01-01', 120000, 'EUR', '2023-06-01');"},
    {38, "INSERT INTO category_rules VALUES (@rule1, @home, 'CARREFOUR', @food, '2024-01-02 03:04:05');"},
    {39, R"sql(
        INSERT INTO open_password VALUES (1, '$argon2id$v=19$m=19456,t=2,p=1$c2FsdHNhbHRzYWx0$aGFzaGhhc2hoYXNo',
            '2024-01-02 03:04:05');
    )sql"},
    {kLatest, ""},
};

// One file passes through all stages, so the rows pile up and those of version 4 are compared
// again at every later step.
TEST(MigrationHistory, RowsWrittenInEveryEarlierFormSurviveTheLaterMigrations) {
    const TempDir dir;
    TestDb db = testing::open_test_db(dir, kStages[0].version);
    // Stops one short of the end, because each step migrates to the version of the next stage. The
    // first step writes at 4 and migrates to 6, the second writes at 6 and migrates to 7, and the
    // last one ends at kLatest.
    for (std::size_t i = 0; i + 1 < std::size(kStages); ++i) {
        const Stage& stage = kStages[i];
        // The assertions sit on the same lines for all stages, so the trace is what tells a reader
        // which one failed.
        SCOPED_TRACE("rows written at version " + std::to_string(stage.version));
        ASSERT_EQ(db.exec("BEGIN IMMEDIATE;" + with_uuids(stage.rows) + "COMMIT;"), "");

        std::map<std::string, std::string> columns;
        // Taken after the write, so it holds the rows of this stage and all earlier ones, as they
        // stand right before the next migrations.
        const auto before = snapshot(db, columns);
        ASSERT_EQ(db.migrate(kStages[i + 1].version), "");
        for (const auto& [table, rows] : before) {
            // Reads only the columns that existed before, so added columns and new tables are
            // ignored. A changed value, a lost row or an extra row fails, and so does a table or
            // column that is gone while it held rows.
            EXPECT_EQ(db.rows("SELECT " + columns[table] + " FROM " + table + " ORDER BY " + columns[table]), rows)
                << table;
        }
    }
    // Same end state as for an empty file, now with rows in the tables during the migrations.
    EXPECT_EQ(schema_of(db), fresh_schema());
    expect_sound(db);
    // The last writes of the history still read through the views.
    EXPECT_EQ(db.value(with_uuids("SELECT count(*) FROM effective_transactions WHERE id = @rent_apr")), "0");
    // The view must show the correction from version 32, not the first figures of 75000 principal,
    // no insurance and 9925000 closing. The new ones fit together: 70000 + 25000 interest + 5000
    // is the unchanged payment of 100000, and 10000000 - 70000 = 9930000.
    EXPECT_EQ(db.rows(with_uuids("SELECT principal_minor, insurance_minor, closing_principal_minor, version "
                                 "FROM effective_mortgage_payments WHERE transaction_id = @loan_feb")),
              (Rows{{"70000", "5000", "9930000", "1"}}));
}

}  // namespace
}  // namespace quillmoor::storage
