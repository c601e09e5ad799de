// Migrations that convert existing rows: rows are written in the form of an
// earlier version (the runner stopped after it), the remaining migrations run, and
// the rows are checked in their new form.

#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/testing/schema_support.hpp"

namespace quillmoor::storage {
namespace {

using testing::StorageTest;
using testing::TestDb;
using testing::with_uuids;
using Rows = std::vector<std::vector<std::string>>;

// Base rows for the tests that need accounts or categories; the tests add their own SQL after it
// in the same batch. Households, persons, accounts and categories name their columns, so the same
// text fits every version these tests start from, 4 to 39, although accounts and categories gain
// columns in between. Names such as @main become identifiers in with_uuids, and later statements
// reach the same rows by the same name.
constexpr const char* kHousehold = R"sql(
INSERT INTO households (id, name) VALUES (@home, 'Home');
INSERT INTO persons (id, household_id, display_name) VALUES (@ann, @home, 'Ann');
INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES
    (@main, @home, 'Main', 'checking', 'EUR'), (@savings, @home, 'Savings', 'savings', 'EUR');
INSERT INTO account_owners VALUES (@main, @ann, 0), (@savings, @ann, 0);
INSERT INTO categories (id, household_id, name, kind) VALUES
    (@food, @home, 'Food', 'expense'), (@fuel, @home, 'Fuel', 'expense'), (@salary, @home, 'Salary', 'income');
)sql";

class MigrationData : public StorageTest {
protected:
    // Creates the database in the fixture's own directory and stops after the given migration. A
    // later migrate(n) continues up to n, and migrate() without an argument runs all that remain.
    TestDb at(std::int64_t version) { return testing::open_test_db(dir, version); }

    // Runs the batch as one immediate transaction, after replacing the @names. exec returns an
    // empty string on success and the error message otherwise. The assertion leaves only this
    // function when it fails, so the calling test still runs its next statements.
    static void write(TestDb& db, std::string_view sql) {
        ASSERT_EQ(db.exec("BEGIN IMMEDIATE;" + with_uuids(sql) + "COMMIT;"), "");
    }
};

// Walks through versions 5 and 6 one at a time, because each lifts a limit that the test first
// shows to be in force. The rows written at each stop are ones the previous form refused, so the
// final checks cover old and newly permitted rows together.
TEST_F(MigrationData, SplitsAndEntriesKeepEveryRowThroughTheirRebuilds) {
    TestDb db = at(4);
    write(db, std::string(kHousehold) + R"sql(
        INSERT INTO transactions VALUES (@shop, @home, '2024-03-10', 'posted', 'Shop');
        INSERT INTO transaction_entries VALUES (@shop_e, @shop, @main, -1000, 'EUR');
        INSERT INTO transaction_splits VALUES (@shop_s, @shop_e, @food, -1000, 'EUR');
    )sql");
    // The first form allows one split per entry.
    EXPECT_NE(db.exec(with_uuids("INSERT INTO transaction_splits VALUES (@shop_s2, @shop_e, @fuel, -1, 'EUR')")), "");

    // From here an entry may have several splits. The added split has amount 0, so the splits of
    // @shop_e still add up to the entry: -1000 + 0 = -1000.
    ASSERT_EQ(db.migrate(5), "");
    write(db, "INSERT INTO transaction_splits VALUES (@shop_s2, @shop_e, @fuel, 0, 'EUR');");
    // Still one entry per transaction.
    EXPECT_NE(db.exec(with_uuids("INSERT INTO transaction_entries VALUES (@shop_e2, @shop, @savings, 5, 'EUR')")), "");

    // This step adds transaction_kind, and the row written without it must read as 'standard'. It
    // also lifts the limit of one entry per transaction, so the insert of @shop_e2 that was
    // refused above now succeeds.
    ASSERT_EQ(db.migrate(6), "");
    EXPECT_EQ(db.value(with_uuids("SELECT transaction_kind FROM transactions WHERE id = @shop")), "standard");
    write(db, "INSERT INTO transaction_entries VALUES (@shop_e2, @shop, @savings, 5, 'EUR');");

    ASSERT_EQ(db.migrate(), "");
    // Identifiers are compared inside SQL, which gives "1" or "0", so the expected rows need no
    // literal UUIDs. account_id comes back as text instead; with_uuids("@main") yields a quoted
    // SQL literal, and substr(1, 36) takes the 36 characters of the UUID without the quotes.
    EXPECT_EQ(db.rows(with_uuids("SELECT id = @shop_e, transaction_id = @shop, account_id, amount_minor, currency_code "
                                 "FROM transaction_entries WHERE id = @shop_e")),
              (Rows{{"1", "1", with_uuids("@main").substr(1, 36), "-1000", "EUR"}}));
    // Sorting by amount puts the -1000 split before the 0 split. Only the first belongs to @food;
    // the second was written with @fuel, hence the "0" in its second column.
    EXPECT_EQ(db.rows(with_uuids("SELECT amount_minor, category_id = @food FROM transaction_splits "
                                 "WHERE transaction_entry_id = @shop_e ORDER BY amount_minor")),
              (Rows{{"-1000", "1"}, {"0", "0"}}));
    // Every reference points at the final tables, and no rebuilt table is left.
    EXPECT_EQ(db.value("SELECT count(*) FROM sqlite_schema WHERE name LIKE '%\\_old' ESCAPE '\\' "
                       "OR name LIKE '%\\_new' ESCAPE '\\' OR sql LIKE '%\\_old%' ESCAPE '\\'"),
              "0");
    EXPECT_EQ(db.rows("PRAGMA foreign_key_check"), Rows{});
}

// Starts at version 7, where categories have none of the three columns checked below, and expects
// the migrations that add them to leave them NULL instead of matching old categories to presets by
// name.
TEST_F(MigrationData, ExistingCategoriesGetNoKeysAndNoGroup) {
    TestDb db = at(7);
    write(db, kHousehold);
    ASSERT_EQ(db.migrate(), "");
    // A row counts only if all three columns are NULL. The 3 is Food, Fuel and Salary from
    // kHousehold, so a value filled in for just one of them lowers the count.
    EXPECT_EQ(db.value("SELECT count(*) FROM categories WHERE default_key IS NULL AND group_name IS NULL "
                       "AND preset_key IS NULL"),
              "3");
}

// The two rules differ wherever the copy could go wrong: standard and transfer, with and without a
// category, a destination and an end date, active and inactive. Their start dates are the last
// days of January and February 2024, and both must be carried over unchanged as the effective date
// and as the schedule start.
TEST_F(MigrationData, EveryExistingRuleGetsOneRevisionAnchoredAtItsStart) {
    TestDb db = at(16);
    write(db, std::string(kHousehold) + R"sql(
        INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, category_id,
                                     frequency, start_date, end_date, active, rule_kind, destination_account_id)
        VALUES (@rent, @home, @main, 'Rent', -80000, 'EUR', @food, 'monthly', '2024-01-31', NULL, 1, 'standard', NULL),
               (@save, @home, @main, 'Save', 1000, 'EUR', NULL, 'weekly', '2024-02-29', '2025-01-01', 0, 'transfer',
                @savings);
    )sql");
    ASSERT_EQ(db.migrate(), "");

    // The join returns one line per pair of rule and revision, so a missing or second revision
    // changes the number of rows. Nullable references are compared with IS, which gives 1 when
    // both sides are NULL, while = would give NULL: Rent has no destination and Save has no
    // category.
    EXPECT_EQ(db.rows(with_uuids(
                  "SELECT r.id = v.recurring_rule_id, v.effective_from, v.schedule_start_date, v.rule_kind, "
                  "v.account_id = r.account_id, v.destination_account_id IS r.destination_account_id, v.label, "
                  "v.amount_minor, v.currency_code, v.category_id IS r.category_id, v.frequency, v.end_date, v.active "
                  "FROM recurring_rules AS r JOIN recurring_rule_revisions AS v ON v.recurring_rule_id = r.id "
                  "ORDER BY r.start_date")),
              (Rows{{"1", "2024-01-31", "2024-01-31", "standard", "1", "1", "Rent", "-80000", "EUR", "1", "monthly",
                     "NULL", "1"},
                    {"1", "2024-02-29", "2024-02-29", "transfer", "1", "1", "Save", "1000", "EUR", "1", "weekly",
                     "2025-01-01", "0"}}));
    // The migration creates these identifiers itself, so their values cannot be predicted. Only
    // their form and their difference from each other are checked.
    const auto ids = db.column("SELECT id FROM recurring_rule_revisions");
    // Must stay a fatal assertion, because ids[0] and ids[1] are read below without another size
    // check.
    ASSERT_EQ(ids.size(), 2U);
    // Lowercase version 4 layout: the third group starts with 4. The fourth must start with a,
    // which is narrower than the UUID standard, where 8, 9, a and b are all valid there.
    const std::regex version4(R"([0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-a[0-9a-f]{3}-[0-9a-f]{12})");
    for (const auto& id : ids) EXPECT_TRUE(std::regex_match(id, version4)) << id;
    EXPECT_NE(ids[0], ids[1]);
    // In SQLite sum() over no rows is NULL, so "0" shows both that rules are present and that none
    // of them is archived.
    EXPECT_EQ(db.value("SELECT sum(archived) FROM recurring_rules"), "0");
}

// At version 18 revisions exist but are written without schedule_start_date. The second one takes
// effect on 2024-06-30, away from the rule's own start of 2024-01-31, so the test can tell which
// of the two dates the migration uses.
TEST_F(MigrationData, RevisionsOfAnEarlierFormKeepTheirSchedule) {
    TestDb db = at(18);
    write(db, std::string(kHousehold) + R"sql(
        INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, category_id,
                                     frequency, start_date, end_date, active, rule_kind, destination_account_id)
        VALUES (@rent, @home, @main, 'Rent', -80000, 'EUR', NULL, 'monthly', '2024-01-31', NULL, 1, 'standard', NULL);
        INSERT INTO recurring_rule_revisions (id, recurring_rule_id, effective_from, rule_kind, account_id,
            destination_account_id, label, amount_minor, currency_code, category_id, frequency, end_date, active)
        VALUES (@rent_r1, @rent, '2024-01-31', 'standard', @main, NULL, 'Rent', -80000, 'EUR', NULL, 'monthly', NULL, 1),
               (@rent_r2, @rent, '2024-06-30', 'standard', @main, NULL, 'Rent', -85000, 'EUR', NULL, 'monthly', NULL, 1);
    )sql");
    ASSERT_EQ(db.migrate(), "");
    // Each revision gets its own effective date as its schedule start. Filling the column from the
    // rule would give 2024-01-31 in both rows and fail on the second.
    EXPECT_EQ(
        db.rows("SELECT effective_from, schedule_start_date FROM recurring_rule_revisions ORDER BY effective_from"),
        (Rows{{"2024-01-31", "2024-01-31"}, {"2024-06-30", "2024-06-30"}}));
}

// Two mortgages for the test below, one with a rate of 350 and one whose rate is NULL. They refer
// to @home and @main, so this text has to follow kHousehold in the same batch.
constexpr const char* kMortgages = R"sql(
    INSERT INTO liabilities (id, household_id, name, kind, currency, original_amount_minor, start_date,
                             linked_asset_id, archived)
    VALUES (@loan, @home, 'Loan', 'mortgage', 'EUR', 100, '2023-01-05', NULL, 0),
           (@loan2, @home, 'Loan 2', 'mortgage', 'EUR', 100, '2022-07-01', NULL, 0);
    INSERT INTO mortgage_details (liability_id, original_principal_minor, outstanding_principal_minor, currency,
        start_date, duration_months, monthly_payment_minor, payment_day, payment_account_id,
        annual_interest_rate_bps, lender, recurring_rule_id)
    VALUES (@loan, 100, 90, 'EUR', '2023-01-05', 240, 10, 5, @main, 350, 'Bank', NULL),
           (@loan2, 100, 100, 'EUR', '2022-07-01', 120, 10, 1, @main, NULL, NULL, NULL);
)sql";

TEST_F(MigrationData, EveryExistingMortgageGetsItsRateFromItsStart) {
    TestDb db = at(20);
    write(db, std::string(kHousehold) + kMortgages);
    ASSERT_EQ(db.migrate(), "");
    // @loan2 started earlier, so it comes first and shows "0" for the comparison with @loan. Its
    // unknown rate still produces a revision, holding NULL, which rows() returns as the text
    // "NULL".
    EXPECT_EQ(db.rows(with_uuids("SELECT liability_id = @loan, effective_from, annual_interest_rate_bps "
                                 "FROM mortgage_rate_revisions ORDER BY effective_from")),
              (Rows{{"0", "2022-07-01", "NULL"}, {"1", "2023-01-05", "350"}}));
    // The old rows do not hold enough to describe a full repayment schedule, so the migrations
    // must leave this table empty and not derive terms.
    EXPECT_EQ(db.value("SELECT count(*) FROM mortgage_amortization_terms"), "0");
}

// Needs no household, because the single preferences row is already present after the migrations
// up to version 20. The test changes it before the rebuild and expects the changed row afterwards.
TEST_F(MigrationData, PreferencesRowSurvivesTheRebuildForGerman) {
    TestDb db = at(20);
    EXPECT_EQ(db.rows("SELECT id, language, locale, main_currency FROM international_preferences"),
              (Rows{{"1", "fr", "fr-FR", "EUR"}}));
    // Shows that the old table refuses 'de'. Without this check, the accepted update at the end
    // would not prove that the rebuild changed anything.
    EXPECT_NE(db.exec("UPDATE international_preferences SET language = 'de'"), "");
    // All three values differ from the initial fr, fr-FR and EUR, so a rebuild that inserted the
    // defaults again would be noticed. Language and locale do not match each other on purpose of
    // the check: each column has to be copied by itself.
    write(db, "UPDATE international_preferences SET language = 'pt', locale = 'en-US', main_currency = 'CHF';");
    ASSERT_EQ(db.migrate(), "");
    EXPECT_EQ(db.rows("SELECT id, language, locale, main_currency FROM international_preferences"),
              (Rows{{"1", "pt", "en-US", "CHF"}}));
    EXPECT_EQ(db.exec("UPDATE international_preferences SET language = 'de', locale = 'de-DE'"), "");
}

// Transactions of every kind, one of them a posted recurring transfer, an opening,
// and an import link: the kinds survive both widenings, and the triggers dropped
// around them work again.
TEST_F(MigrationData, TransactionKindsSurviveBothWideningsWithTheirTriggers) {
    // The rows at this version are a posted and a planned standard transaction and a transfer with
    // two entries. The transfer is also tied to its rule through recurring_postings, a reference
    // that has to outlive the rebuilds of transactions.
    TestDb db = at(24);
    write(db, std::string(kHousehold) + R"sql(
        INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, category_id,
                                     frequency, start_date, end_date, active, rule_kind, destination_account_id)
        VALUES (@save, @home, @main, 'Save', 1000, 'EUR', NULL, 'monthly', '2024-01-01', NULL, 1, 'transfer', @savings);
        INSERT INTO transactions VALUES
            (@shop, @home, '2024-03-10', 'posted', 'Shop', 'standard'),
            (@later, @home, '2024-04-10', 'planned', 'Later', 'standard'),
            (@move, @home, '2024-03-01', 'posted', 'Save', 'transfer');
        INSERT INTO transaction_entries VALUES
            (@shop_e, @shop, @main, -1000, 'EUR'), (@later_e, @later, @main, -10, 'EUR'),
            (@move_out, @move, @main, -1000, 'EUR'), (@move_in, @move, @savings, 1000, 'EUR');
        INSERT INTO recurring_postings VALUES (@save, '2024-03-01', @move, NULL);
        INSERT INTO import_batches VALUES (@batch, @home, @main, '2024-03-31T10:00:00Z', 'a.csv', 'h', 2);
    )sql");
    // Stops between the two widenings to write an opening, so that the second one has to carry a
    // row of the kind 'account_opening' as well.
    ASSERT_EQ(db.migrate(25), "");
    write(db, R"sql(
        INSERT INTO transactions VALUES (@open, @home, '2024-01-01', 'posted', 'Opening', 'account_opening');
        INSERT INTO transaction_entries VALUES (@open_e, @open, @savings, 10000, 'EUR');
    )sql");
    ASSERT_EQ(db.migrate(), "");

    // Sorted by date, each row has a single "1" among the four identifier columns, which ties the
    // identifier to its values. The opening was written last but comes first, as it is dated
    // 2024-01-01.
    EXPECT_EQ(db.rows(with_uuids("SELECT id = @shop, id = @later, id = @move, id = @open, transaction_date, status, "
                                 "label, transaction_kind FROM transactions ORDER BY transaction_date")),
              (Rows{{"0", "0", "0", "1", "2024-01-01", "posted", "Opening", "account_opening"},
                    {"0", "0", "1", "0", "2024-03-01", "posted", "Save", "transfer"},
                    {"1", "0", "0", "0", "2024-03-10", "posted", "Shop", "standard"},
                    {"0", "1", "0", "0", "2024-04-10", "planned", "Later", "standard"}}));
    // The entry of @later is on @main, the account of the batch, and its kind is standard. Its
    // planned status is what remains to refuse it, while the posted @shop is accepted next.
    EXPECT_EQ(db.exec(with_uuids("INSERT INTO import_batch_transactions VALUES (@batch, 1, @later)")),
              "import link requires a posted standard entry on the target account");
    EXPECT_EQ(db.exec(with_uuids("INSERT INTO import_batch_transactions VALUES (@batch, 2, @shop)")), "");
    // The lock depends on the row in recurring_postings written at version 24. The message
    // therefore shows that the trigger is back and that the link still finds its transaction.
    EXPECT_EQ(db.exec(with_uuids("UPDATE transactions SET label = 'x' WHERE id = @move")),
              "posted recurring transaction is locked");
    EXPECT_EQ(db.exec(with_uuids("UPDATE transactions SET label = 'x' WHERE id = @open")), "opening is immutable");
    // @open already has its entry on @savings, so another one is refused even on a different
    // account.
    EXPECT_EQ(db.exec(with_uuids("INSERT INTO transaction_entries VALUES (@open_e2, @open, @main, 5, 'EUR')")),
              "invalid or duplicate opening entry");
    // The opening's insert checks of entries and splits live in the single ledger insert guards.
    EXPECT_EQ(db.value("SELECT count(*) FROM sqlite_schema WHERE type = 'trigger' AND name LIKE 'account\\_opening%' "
                       "ESCAPE '\\'"),
              "6");
    // Migrations may use temporary objects while they work, but none may remain on the connection
    // afterwards.
    EXPECT_EQ(db.value("SELECT count(*) FROM sqlite_temp_schema"), "0");
}

// Valuations are written with the later date first for both assets, so the event numbers show
// whether the migration sorts by date or just follows the order of insertion.
TEST_F(MigrationData, AssetsKeepTheirKindAndValuationsBecomeOrderedHistory) {
    TestDb db = at(28);
    write(db, std::string(kHousehold) + R"sql(
        INSERT INTO assets (id, household_id, name, kind, currency, acquisition_date, acquisition_cost_minor, archived)
        VALUES (@car, @home, 'Car', 'vehicle', 'EUR', '2020-05-01', 2000000, 0),
               (@ring, @home, 'Ring', 'valuable', 'EUR', NULL, NULL, 1);
        INSERT INTO asset_owners VALUES (@car, @ann, 0), (@ring, @ann, 0);
        INSERT INTO asset_valuations VALUES
            (@car_mar, @car, '2024-03-01', 1500000, 'EUR'),
            (@car_jan, @car, '2024-01-15', 1600000, 'EUR'),
            (@ring_b, @ring, '2024-02-01', 300, 'EUR'),
            (@ring_a, @ring, '2023-02-01', 200, 'EUR');
    )sql");
    ASSERT_EQ(db.migrate(), "");

    EXPECT_EQ(db.rows(with_uuids("SELECT id = @car, name, kind, currency, acquisition_date, acquisition_cost_minor, "
                                 "archived FROM assets ORDER BY name")),
              (Rows{{"1", "Car", "vehicle", "EUR", "2020-05-01", "2000000", "0"},
                    {"0", "Ring", "valuable", "EUR", "NULL", "NULL", "1"}}));
    // Each migrated event reuses the identifier of its valuation, which the fifth column checks.
    // Numbers start again at 1 for each asset: the January value of @car becomes 1 and the March
    // value 2, although March was inserted first.
    EXPECT_EQ(
        db.rows(with_uuids(
            "SELECT e.asset_id = @car, e.effective_date, e.event_order, e.event_kind, "
            "e.valuation_id = e.id, v.value_minor FROM asset_events AS e "
            "JOIN asset_valuations AS v ON v.id = e.valuation_id ORDER BY e.asset_id = @car DESC, e.event_order")),
        (Rows{{"1", "2024-01-15", "1", "valuation", "1", "1600000"},
              {"1", "2024-03-01", "2", "valuation", "1", "1500000"},
              {"0", "2023-02-01", "1", "valuation", "1", "200"},
              {"0", "2024-02-01", "2", "valuation", "1", "300"}}));
    // Dated before both existing valuations of @car, yet it must get number 3. After the migration
    // a new event goes to the end of the asset's order, and the earlier numbers are not shifted to
    // fit the date.
    write(db, "INSERT INTO asset_valuations VALUES (@car_apr, @car, '2023-12-01', 1700000, 'EUR');");
    EXPECT_EQ(db.value(with_uuids("SELECT event_order FROM asset_events WHERE id = @car_apr")), "3");
    // Repeats the date just used for @car with another amount. A vehicle may have one valuation
    // per date, so the insert fails and leaves the earlier value in place.
    EXPECT_EQ(db.exec(with_uuids("INSERT INTO asset_valuations VALUES (@car_dup, @car, '2023-12-01', 1, 'EUR')")),
              "nonfinancial asset already has a valuation on this date");
    EXPECT_EQ(db.exec(with_uuids("UPDATE assets SET currency = 'USD' WHERE id = @car")),
              "asset currency is locked after valuation");
    // The new kind is accepted for an asset that already has valuations: they lock its currency,
    // as the previous check shows, but not this change of kind.
    EXPECT_EQ(db.exec(with_uuids("UPDATE assets SET kind = 'financial_asset' WHERE id = @ring")), "");
}

// Three corrections of one transaction written in the same second, with
// identifiers in the opposite order: their versions follow the insertion order.
TEST_F(MigrationData, ExistingCorrectionsAreNumberedInInsertionOrder) {
    // At this version a correction has no version number, dates or rule of its own. The amounts of
    // @rent_mar form a chain, -80000 to -81000 to -82000 to -83000, which makes sense only in the
    // order @fix_c, @fix_b, @fix_a.
    TestDb db = at(36);
    write(db, std::string(kHousehold) + R"sql(
        INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, category_id,
                                     frequency, start_date, end_date, active, rule_kind, destination_account_id)
        VALUES (@rent, @home, @main, 'Rent', -80000, 'EUR', NULL, 'monthly', '2024-01-10', NULL, 1, 'standard', NULL);
        INSERT INTO transactions VALUES (@rent_mar, @home, '2024-03-10', 'posted', 'Rent', 'standard'),
                                        (@rent_apr, @home, '2024-04-10', 'posted', 'Rent', 'standard');
        INSERT INTO transaction_entries VALUES (@rent_mar_e, @rent_mar, @main, -80000, 'EUR'),
                                               (@rent_apr_e, @rent_apr, @main, -80000, 'EUR');
        INSERT INTO recurring_postings VALUES (@rent, '2024-03-10', @rent_mar, NULL),
                                              (@rent, '2024-04-10', @rent_apr, NULL);
        INSERT INTO recurring_standard_corrections (id, transaction_id, old_amount_minor, new_amount_minor,
                                                    currency_code, corrected_at) VALUES
            (@fix_c, @rent_mar, -80000, -81000, 'EUR', '2024-03-11 08:00:00'),
            (@fix_z, @rent_apr, -80000, -70000, 'EUR', '2024-04-11 08:00:00'),
            (@fix_b, @rent_mar, -81000, -82000, 'EUR', '2024-03-11 08:00:00'),
            (@fix_a, @rent_mar, -82000, -83000, 'EUR', '2024-03-11 08:00:00');
    )sql");
    ASSERT_EQ(db.migrate(), "");

    // Numbers count per transaction. @fix_z was inserted second overall but is the first for
    // @rent_apr and gets 1, while @fix_b, third overall, gets 2. The dates and the rule are filled
    // in from the transaction and its posting. The row order relies on the identifier of @rent_apr
    // sorting before that of @rent_mar.
    EXPECT_EQ(
        db.rows(with_uuids("SELECT transaction_id = @rent_mar, version, old_amount_minor, new_amount_minor, "
                           "old_transaction_date, new_transaction_date, recurring_rule_id = @rent, "
                           "occurrence_date FROM recurring_standard_corrections ORDER BY transaction_id, version")),
        (Rows{{"0", "1", "-80000", "-70000", "2024-04-10", "2024-04-10", "1", "2024-04-10"},
              {"1", "1", "-80000", "-81000", "2024-03-10", "2024-03-10", "1", "2024-03-10"},
              {"1", "2", "-81000", "-82000", "2024-03-10", "2024-03-10", "1", "2024-03-10"},
              {"1", "3", "-82000", "-83000", "2024-03-10", "2024-03-10", "1", "2024-03-10"}}));
    // @fix_a was inserted last but has the smallest identifier of the three. Numbering by
    // identifier within the equal timestamps would have made it version 1.
    EXPECT_EQ(db.value(with_uuids("SELECT id = @fix_a FROM recurring_standard_corrections WHERE version = 3")), "1");
    // The update assigns the value already there, so the refusal shows that any update is blocked,
    // not only one that changes a value.
    EXPECT_EQ(db.exec("UPDATE recurring_standard_corrections SET version = version"),
              "recurring correction audit is immutable");
}

// The rule is inactive before the migration. Expecting active 0 together with archived 0 shows
// that the new flag is not derived from the old one.
TEST_F(MigrationData, ExistingRulesAreNotArchived) {
    TestDb db = at(39);
    write(db, std::string(kHousehold) + R"sql(
        INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, category_id,
                                     frequency, start_date, end_date, active, rule_kind, destination_account_id)
        VALUES (@rent, @home, @main, 'Rent', -80000, 'EUR', NULL, 'monthly', '2024-01-10', NULL, 0, 'standard', NULL);
    )sql");
    ASSERT_EQ(db.migrate(), "");
    EXPECT_EQ(db.rows("SELECT active, archived FROM recurring_rules"), (Rows{{"0", "0"}}));
}

}  // namespace
}  // namespace quillmoor::storage
