/*
 * Checks how import batches are written, looked up, listed and removed in an SQLite file. The
 * fixture puts a household, two accounts, a category and a recurring rule in place, and its
 * builders make the batches and transactions that insert_import_batch stores; raw SQL then reads
 * back the result. Failure tests provoke a refusal with a trigger or a bad row and compare the
 * tables before and after. The set-wise tests keep a second file with the same starting rows,
 * write it row by row, and expect both files to match down to their rowids.
 */
#include "quillmoor/storage/import_repository.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "quillmoor/storage/transaction_repository.hpp"
#include "quillmoor/testing/repository_support.hpp"
#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::storage::import_repository {
namespace {

using domain::CalendarDate;
using domain::EntityId;
using testing::date;
using testing::error_of;
using testing::id;
using testing::with_uuids;
using Table = std::vector<std::vector<std::string>>;
using namespace std::chrono;

// The @names are placeholders that with_uuids fills in. @main here and id("main") in the C++ code
// give the same UUID, so a query can compare a stored id with a built one.
constexpr const char* kHousehold = R"sql(
INSERT INTO households (id, name) VALUES (@home, 'Home');
INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES
    (@main, @home, 'Main', 'checking', 'EUR'), (@savings, @home, 'Savings', 'savings', 'EUR');
INSERT INTO categories (id, household_id, name, kind) VALUES (@food, @home, 'Food', 'expense');
INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, frequency,
    start_date, active) VALUES (@rule, @home, @main, 'Rent', -80000, 'EUR', 'monthly', '2024-01-10', 1);
)sql";

class ImportRepositoryTest : public testing::RepositoryTest {
protected:
    // The base SetUp has to run first: the database and the raw handle that the helpers below work
    // on come from RepositoryTest.
    void SetUp() override {
        RepositoryTest::SetUp();
        arrange(with_uuids(kHousehold));
    }
    void arrange_sql(std::string_view sql) { arrange(with_uuids(sql)); }
    // Each cell comes back as text, a number as "-1250" and an SQL null as "NULL", so the expected
    // tables are written as strings.
    Table rows(std::string_view sql) { return raw->rows(with_uuids(sql)); }

    // A posted occurrence of the rule on `day`, its entry on `account`.
    void posting(std::string_view name, std::string_view day, std::int64_t amount, std::string_view account = "main") {
        // A string_view cannot be joined to a literal with +, hence the copy. For the name "march"
        // the statements use @march for the transaction and @march_e for its entry, so names must
        // differ within a test. The rule stays @rule, a rule on main, even when the entry goes to
        // another account.
        const std::string n{name};
        // clang-format off
        arrange_sql("INSERT INTO transactions VALUES "
                    "(@" + n + ", @home, '" + std::string{day} + "', 'posted', 'Rent', 'standard');"
                    "INSERT INTO transaction_entries VALUES "
                    "(@" + n + "_e, @" + n + ", @" + std::string{account} + ", " + std::to_string(amount) + ", 'EUR');"
                    "INSERT INTO recurring_postings VALUES (@rule, '" + std::string{day} + "', @" + n + ", NULL);");
        // clang-format on
    }

    // Builds transaction n with the ids t<n>, e<n> and s<n>, the label "Row <n>" and the source
    // row n + 1. The day is "2024-03-0" followed by n, so n must lie between 1 and 9; candidate(3,
    // -3, true) gives 2024-03-03 and source row 4.
    static CsvImportTransaction candidate(int n, std::int64_t amount, bool with_split) {
        const std::string k = std::to_string(n);
        auto header = domain::Transaction::new_standard(id("t" + k), id("home"), date("2024-03-0" + k),
                                                        domain::TransactionStatus::Posted, "Row " + k)
                          .value();
        const domain::Money money{*domain::Currency::parse("EUR"), amount};
        // The entry copies the header's id here, and the split below the entry's, because both
        // objects are moved from in the return statement.
        domain::TransactionEntry entry{id("e" + k), header.id(), id("main"), money};
        std::vector<domain::TransactionSplit> splits;
        // One split carries the whole amount. It goes to food, an expense category, and the schema
        // refuses an income split there, so with_split belongs with a negative amount.
        if (with_split) splits.push_back({id("s" + k), entry.id, id("food"), money});
        return {domain::Transaction::check_standard(std::move(header), std::move(entry), std::move(splits)).value(),
                static_cast<std::size_t>(n + 1)};
    }

    // The id and the hash are fixed, so two batches from this helper clash unless the test changes
    // both. `rows` is just the count to store; nothing here ties it to the number of items passed
    // beside the batch.
    static ImportBatch batch(std::size_t rows) {
        return ImportBatch{id("batch"),  id("home"),           id("main"), sys_days{2026y / 3 / 1} + 8h + 15min,
                           "relevé.csv", std::string(64, 'a'), rows};
    }

    // Adds up the rows of the five tables a batch writes to, as one number in text form. A
    // leftover in one of them changes the sum, so comparing it before and after a refused write
    // shows whether anything stayed.
    std::string import_row_count() {
        return raw->value(
            "SELECT (SELECT COUNT(*) FROM import_batches) + (SELECT COUNT(*) FROM import_batch_transactions) + "
            "(SELECT COUNT(*) FROM transactions) + (SELECT COUNT(*) FROM transaction_entries) + "
            "(SELECT COUNT(*) FROM transaction_splits)");
    }
};

TEST_F(ImportRepositoryTest, WritesTheBatchWithEveryTransactionAndLink) {
    const std::vector<CsvImportTransaction> items{candidate(1, -1250, true), candidate(2, 5000, false)};
    ASSERT_TRUE(insert_import_batch(*database, batch(2), items));
    // The ids are compared inside SQL and come back as "1" when equal, which keeps UUIDs out of
    // the expected table. The accented file name also checks that text beyond ASCII is stored
    // unchanged.
    EXPECT_EQ(rows("SELECT id = @batch, household_id = @home, account_id = @main, imported_at, source_filename, "
                   "row_count FROM import_batches"),
              (Table{{"1", "1", "1", "2026-03-01T08:15:00+00:00", "relevé.csv", "2"}}));
    // Joins from the link through the transaction to its entry, so a missing link or entry would
    // drop a row from the result. The split count tells the two items apart: 1 for the first, 0
    // for the second, which was built without a split.
    EXPECT_EQ(rows("SELECT l.source_row, t.label, t.status, e.amount_minor, "
                   "(SELECT COUNT(*) FROM transaction_splits s WHERE s.transaction_entry_id = e.id) "
                   "FROM import_batch_transactions l JOIN transactions t ON t.id = l.transaction_id "
                   "JOIN transaction_entries e ON e.transaction_id = t.id ORDER BY l.source_row"),
              (Table{{"2", "Row 1", "posted", "-1250", "1"}, {"3", "Row 2", "posted", "5000", "0"}}));

    // The lookup goes by account and hash together: the first call matches both, and each of the
    // next two changes one of them and must miss.
    EXPECT_TRUE(*source_hash_exists(*database, id("main"), std::string(64, 'a')));
    EXPECT_FALSE(*source_hash_exists(*database, id("savings"), std::string(64, 'a')));
    EXPECT_FALSE(*source_hash_exists(*database, id("main"), std::string(64, 'b')));
}

TEST_F(ImportRepositoryTest, AFailureAtAnyStepLeavesNothing) {
    const std::string before = import_row_count();
    // `trigger` is the middle of a CREATE TRIGGER statement, its event, table and condition; the
    // loop adds the name and the body that aborts. `name` labels a failed check.
    struct Case {
        std::string_view name;
        std::string trigger;
    };
    // The cases follow the tables of a batch. Item n has the amount -n and the source row n + 1,
    // so -3 picks the third entry or split and row 4 the third link.
    const Case cases[] = {
        {"the batch", "BEFORE INSERT ON import_batches"},
        {"the third transaction", "BEFORE INSERT ON transactions WHEN NEW.label = 'Row 3'"},
        {"the third entry", "BEFORE INSERT ON transaction_entries WHEN NEW.amount_minor = -3"},
        {"the third split", "BEFORE INSERT ON transaction_splits WHEN NEW.amount_minor = -3"},
        {"the third link", "BEFORE INSERT ON import_batch_transactions WHEN NEW.source_row = 4"},
    };
    // A fourth item follows the one that fails, so the refusal falls in the middle of the list,
    // with rows before it to undo and one after it that must not be written either.
    const std::vector<CsvImportTransaction> items{candidate(1, -1, true), candidate(2, -2, true),
                                                  candidate(3, -3, true), candidate(4, -4, true)};
    for (const auto& c : cases) {
        arrange("CREATE TRIGGER refuse_once " + c.trigger + " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
        // The caller gets the same Repository error whichever table refused the row; the trigger's
        // own text 'refused' is not part of the expected value.
        EXPECT_EQ(error_of(insert_import_batch(*database, batch(4), items)),
                  application::ApplicationError{application::ApplicationError::Kind::Repository})
            << c.name;
        EXPECT_EQ(import_row_count(), before) << c.name;
        // The trigger has to go before the next round, which creates one of the same name, and
        // before the unhindered insert after the loop.
        arrange("DROP TRIGGER refuse_once;");
    }
    // The schema's own refusal: a second batch of the same file into the account.
    ASSERT_TRUE(insert_import_batch(*database, batch(4), items));
    const std::string written = import_row_count();
    ImportBatch again = batch(1);
    // A new batch id, and a candidate whose ids are not yet in the file, leave the same hash on
    // the same account as the one thing that can clash.
    again.id = id("again");
    EXPECT_FALSE(insert_import_batch(*database, again, std::vector{candidate(5, -5, false)}));
    EXPECT_EQ(import_row_count(), written);
}

// Inside the caller's transaction a failed batch undoes only itself, its staging
// included, and a later batch on the same connection writes its rows in list order.
TEST_F(ImportRepositoryTest, InsideTheCallersTransactionAFailedBatchUndoesOnlyItself) {
    // The trigger hits the split of candidate 3, which comes first in the list, so its header and
    // entry may already be written when the abort comes.
    arrange(
        "CREATE TRIGGER refuse_once BEFORE INSERT ON transaction_splits WHEN NEW.amount_minor = -3 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    const std::vector<CsvImportTransaction> items{candidate(3, -3, true), candidate(1, -1, true),
                                                  candidate(2, -2, false)};
    // One connection is held for the whole test. Temporary objects belong to a connection in
    // SQLite, so leftovers can be seen only from the connection that did the write.
    auto borrowed = database->acquire();
    ASSERT_TRUE(borrowed);
    Connection& connection = borrowed->get();
    {
        // The guard opens the transaction that insert_import_batch must then work inside. If the
        // insert rolled back everything on failure, the row 'Mine' would be lost and the commit
        // below would have no transaction to end.
        auto transaction = TransactionGuard::immediate(connection);
        ASSERT_TRUE(transaction);
        ASSERT_TRUE(connection.execute_script(
            with_uuids("INSERT INTO transactions VALUES (@mine, @home, '2024-02-01', 'posted', 'Mine', 'standard')")));
        EXPECT_FALSE(insert_import_batch(connection, batch(3), items));
        // sqlite_temp_schema lists the temporary tables, views and triggers of this connection.
        // Zero means the failed write took its helpers down again although the outer transaction
        // is still open.
        EXPECT_EQ(query_scalar<std::int64_t>(connection, "SELECT COUNT(*) FROM sqlite_temp_schema"), 0);
        ASSERT_TRUE(transaction->commit());
    }
    EXPECT_EQ(rows("SELECT label FROM transactions"), (Table{{"Mine"}}));
    arrange("DROP TRIGGER refuse_once;");

    // The batch has the same id, hash and items as the refused one, so it can succeed only if the
    // failure left none of those keys behind.
    ASSERT_TRUE(insert_import_batch(connection, batch(3), items));
    // Ordering by rowid shows the order of insertion: rows 3, 1, 2 as in the list, not sorted by
    // source row. 'Mine' has no entry, so the inner join leaves it out and the query below looks
    // for it separately. The left join on splits gives "NULL" for candidate 2.
    EXPECT_EQ(rows("SELECT t.label, l.source_row, e.amount_minor, s.amount_minor FROM transactions t "
                   "JOIN transaction_entries e ON e.transaction_id = t.id "
                   "LEFT JOIN transaction_splits s ON s.transaction_entry_id = e.id "
                   "LEFT JOIN import_batch_transactions l ON l.transaction_id = t.id "
                   "ORDER BY t.rowid, e.rowid, s.rowid"),
              (Table{{"Row 3", "4", "-3", "-3"}, {"Row 1", "2", "-1", "-1"}, {"Row 2", "3", "-2", "NULL"}}));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM transactions WHERE label = 'Mine'"), (Table{{"1"}}));
}

// Of the six postings set up here three must come back: 5 and 6 March with -80000 and the transfer
// of 9 March with -1000. April is past the end of the range, 7 March is cancelled, and 8 March has
// its entry on savings although its rule is on main.
TEST_F(ImportRepositoryTest, PostedOccurrenceAmountsAreTheAccountsEffectivePostingsInTheRange) {
    posting("march", "2024-03-05", -80000);
    posting("march_again", "2024-03-06", -80000);
    posting("april", "2024-04-05", -80000);
    posting("cancelled", "2024-03-07", -80000);
    posting("elsewhere", "2024-03-08", -80000, "savings");
    // The cancellation names the transaction, the rule and the occurrence day of the posting made
    // above. Transaction, entry and posting all stay in the file, so the query itself has to leave
    // the occurrence out.
    arrange_sql(
        "INSERT INTO recurring_standard_cancellations VALUES (@cancel, @cancelled, @rule, '2024-03-07', "
        "-80000, 'EUR', '2024-03-08 10:00:00');");
    // A posted transfer out of the account counts by its entry on the account.
    arrange_sql(R"sql(
        INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, frequency,
            start_date, active, rule_kind, destination_account_id)
            VALUES (@saving_rule, @home, @main, 'Save', 1000, 'EUR', 'monthly', '2024-03-09', 1, 'transfer', @savings);
        INSERT INTO transactions VALUES (@move, @home, '2024-03-09', 'posted', 'Save', 'transfer');
        INSERT INTO transaction_entries VALUES (@move_out, @move, @main, -1000, 'EUR'),
            (@move_in, @move, @savings, 1000, 'EUR');
        INSERT INTO recurring_postings VALUES (@saving_rule, '2024-03-09', @move, NULL);
    )sql");
    // The range starts on the day of the first posting, which is expected back, so the lower bound
    // is inclusive.
    const auto amounts = posted_occurrence_amounts(*database, id("main"), date("2024-03-05"), date("2024-03-31"));
    ASSERT_TRUE(amounts) << amounts.error().debug();
    // The transfer's rule holds 1000, but the expected amount is -1000, the entry on main: amount
    // and sign come from the entry, not from the rule. Being a set, the result keeps the two
    // payments of -80000 apart by their days.
    const std::set<PostedOccurrenceAmount> expected{
        {date("2024-03-05"), -80000, "EUR"}, {date("2024-03-06"), -80000, "EUR"}, {date("2024-03-09"), -1000, "EUR"}};
    EXPECT_EQ(*amounts, expected);
    // Starting one day after the transfer leaves nothing in range, and that is an empty set rather
    // than an error.
    EXPECT_TRUE(posted_occurrence_amounts(*database, id("main"), date("2024-03-10"), date("2024-03-31"))->empty());
}

// The fraction has 0, 3, 6 or 9 digits, the fewest of these that lose nothing. So 123456700 ns
// needs all nine, trailing zeros included, and 100 ms becomes ".100", not ".1".
TEST(ImportedAtText, WritesTheShortestExactFraction) {
    const auto at = sys_days{2026y / 3 / 1} + 8h + 15min;
    struct Case {
        ImportTime time;
        std::string_view text;
    };
    const Case cases[] = {
        {at, "2026-03-01T08:15:00+00:00"},
        {at + 123ms, "2026-03-01T08:15:00.123+00:00"},
        {at + 123456us, "2026-03-01T08:15:00.123456+00:00"},
        {at + 123456700ns, "2026-03-01T08:15:00.123456700+00:00"},
        {at + 1ns, "2026-03-01T08:15:00.000000001+00:00"},
        {sys_days{1999y / 12 / 31} + 23h + 59min + 59s + 100ms, "1999-12-31T23:59:59.100+00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(imported_at_text(c.time), c.text);
}

TEST(ParseImportedAt, ReadsEveryRfc3339FormIntoUtcAndRefusesTheRest) {
    const ImportTime at = sys_days{2026y / 3 / 1} + 8h + 15min;
    // An empty `time` means that the text must be refused.
    struct Case {
        std::string_view text;
        std::optional<ImportTime> time;
    };
    // The offset is subtracted to reach UTC: 09:15 at +01:00 and 02:45 at -05:30 are both 08:15,
    // and 00:30 on 2 March at +01:00 falls on 1 March. Fraction digits count from the left, so
    // ".5" is 500 ms, and a tenth digit is cut off without rounding. Second 60 runs over into the
    // next minute, here into the new year.
    const Case cases[] = {
        {"2026-03-01T08:15:00+00:00", at},
        {"2026-03-01t08:15:00Z", at},
        {"2026-03-01 08:15:00z", at},
        {"2026-03-01T09:15:00+01:00", at},
        {"2026-03-01T02:45:00-05:30", at},
        {"2026-03-02T00:30:00+01:00", sys_days{2026y / 3 / 1} + 23h + 30min},
        {"2026-03-01T08:15:00.5Z", at + 500ms},
        {"2026-03-01T08:15:00.123456700+00:00", at + 123456700ns},
        {"2026-03-01T08:15:00.1234567891Z", at + 123456789ns},
        {"2016-12-31T23:59:60Z", sys_days{2017y / 1 / 1}},
        // Each line below breaks one rule of the form.
        {"2026-03-01T08:15:00", std::nullopt},
        {"2026-03-01T08:15:00+00:00 ", std::nullopt},
        {"2026-03-01T08:15:00.Z", std::nullopt},
        {"2026-03-01T08:15Z", std::nullopt},
        {"2026-03-01X08:15:00Z", std::nullopt},
        {"2026-02-30T08:15:00Z", std::nullopt},
        {"2026-13-01T08:15:00Z", std::nullopt},
        {"2026-03-01T24:00:00Z", std::nullopt},
        {"2026-03-01T08:60:00Z", std::nullopt},
        {"2026-03-01T08:15:00+0100", std::nullopt},
        {"2026-03-01T08:15:00+24:00", std::nullopt},
        {"2026-3-01T08:15:00Z", std::nullopt},
        {"+026-03-01T08:15:00Z", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        // The rows have no names of their own, so the text under test is attached to each failure.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_imported_at(c.text), c.time);
    }
    // What the writer writes reads back as the same moment.
    for (const ImportTime time : {at, at + 1ns, at + 123456us})
        EXPECT_EQ(parse_imported_at(imported_at_text(time)), time);
}

TEST_F(ImportRepositoryTest, HistoryListsTheBatchesNewestFirstWithTheAccountsCurrentName) {
    // The batches have no linked transactions, so the counts 3, 1 and 2 in the history come from
    // the stored row_count. The rename comes after the inserts; seeing 'Renamed' shows that the
    // name is read from the account at listing time.
    arrange_sql(R"sql(
INSERT INTO import_batches VALUES
    (@b1, @home, @main, '2026-03-01T08:15:00+00:00', 'march.csv', 'h1', 3),
    (@b2, @home, @savings, '2026-04-01T08:15:00+00:00', 'april.csv', 'h2', 1),
    (@b3, @home, @main, '2026-03-01T08:15:00+00:00', 'again.csv', 'h3', 2);
UPDATE accounts SET name = 'Renamed' WHERE id = @main;
)sql");
    auto history = list_history(*database, id("home"));
    ASSERT_TRUE(history.has_value());
    std::vector<std::string> listed;
    // Each entry is folded into one string, such as "april.csv Savings 1", so that order and
    // content are checked in a single comparison.
    for (const ImportHistoryEntry& entry : *history) {
        listed.push_back(entry.source_filename + " " + entry.account_name + " " + std::to_string(entry.row_count));
    }
    // The two batches of one time come by id, the greater first.
    const bool b3_first = id("b3").to_string() > id("b1").to_string();
    // Which of the two UUIDs is greater is not evident from their names, so the expected order of
    // the tie is worked out with the same text comparison of ids.
    std::vector<std::string> expected{"april.csv Savings 1", b3_first ? "again.csv Renamed 2" : "march.csv Renamed 3",
                                      b3_first ? "march.csv Renamed 3" : "again.csv Renamed 2"};
    EXPECT_EQ(listed, expected);
    EXPECT_EQ((*history)[0].imported_at, sys_days{2026y / 4 / 1} + 8h + 15min);
    // A household without batches, even one that does not exist, gives an empty list, not an
    // error.
    EXPECT_TRUE(list_history(*database, id("nobody"))->empty());
}

TEST_F(ImportRepositoryTest, OneUnreadableStoredTimeFailsTheWholeHistory) {
    // The second time has no offset, which parse_imported_at refuses. The good batch beside it
    // must not come back as a shortened list, since a reader could not tell that an import was
    // missing.
    arrange_sql(R"sql(
INSERT INTO import_batches VALUES
    (@b1, @home, @main, '2026-03-01T08:15:00+00:00', 'good.csv', 'h1', 3),
    (@b2, @home, @main, '2026-03-02T08:15:00', 'no offset.csv', 'h2', 1);
)sql");
    EXPECT_EQ(error_of(list_history(*database, id("home"))),
              application::ApplicationError{application::ApplicationError::Kind::Repository});
}

TEST_F(ImportRepositoryTest, DeletingTheLastTransactionOfABatchDeletesTheBatch) {
    const std::vector<CsvImportTransaction> items{candidate(1, -1250, true), candidate(2, 5000, false)};
    ASSERT_TRUE(insert_import_batch(*database, batch(2), items));
    // With t1 gone the batch still has its link to t2 and must stay; deleting t2 takes away the
    // last link and the batch with it.
    ASSERT_TRUE(transaction_repository::delete_transaction(*database, id("home"), id("t1")));
    EXPECT_EQ(raw->value("SELECT COUNT(*) FROM import_batches"), "1");
    ASSERT_TRUE(transaction_repository::delete_transaction(*database, id("home"), id("t2")));
    EXPECT_EQ(raw->value("SELECT COUNT(*) FROM import_batches"), "0");
    // The same file is then new to the account again.
    EXPECT_FALSE(*source_hash_exists(*database, id("main"), std::string(64, 'a')));
    // This batch has the same id and hash as the deleted one, so its insert would be refused if
    // either were still stored. The items are new because t1 and t2 are no longer needed for the
    // check.
    ASSERT_TRUE(insert_import_batch(
        *database, batch(2), std::vector<CsvImportTransaction>{candidate(3, 700, false), candidate(4, 800, false)}));
}

// The set-wise write of a batch against the writes row by row it replaces: one
// transaction at a time through the repository, its link after it, on a second
// file holding the same rows. Both files then hold the very same rows, in the same
// order, the kept sums' rows of zeros included.
class SetWiseBatchTest : public ImportRepositoryTest {
protected:
    // Both files must start with the same rows inserted in the same order, because the comparisons
    // include rowids. The first file gets kHousehold from the parent SetUp and kMore here; the
    // second gets both in one go. An empty string from exec means that no error occurred.
    void SetUp() override {
        ImportRepositoryTest::SetUp();
        arrange_sql(kMore);
        const auto path = testing::copy_migrated_template(dir.file("rows.sqlite"));
        auto opened = Database::lock_and_open(path);
        ASSERT_TRUE(opened) << opened.error().debug();
        rows_database.emplace(std::move(*opened));
        rows_raw.emplace(testing::TestDb::open_raw(path));
        ASSERT_EQ(rows_raw->exec(with_uuids(kHousehold) + with_uuids(kMore)), "");
    }
    // The raw handle goes first, then the database, and the parent's cleanup last, because the
    // file lies in the parent's directory. googletest also calls TearDown after a failed SetUp, so
    // rows_database may still be empty.
    void TearDown() override {
        rows_raw.reset();
        if (rows_database) std::move(*rows_database).close();
        ImportRepositoryTest::TearDown();
    }

    // Accounts, categories and posted history already counted in the kept sums.
    static constexpr const char* kMore = R"sql(
INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES
    (@dollars, @home, 'Dollars', 'checking', 'USD');
INSERT INTO categories (id, household_id, name, kind) VALUES (@rent, @home, 'Rent', 'expense'),
    (@salary, @home, 'Salary', 'income');
INSERT INTO transactions VALUES (@old1, @home, '2024-03-05', 'posted', 'Old', 'standard'),
    (@old2, @home, '2024-04-11', 'posted', 'Old', 'standard');
INSERT INTO transaction_entries VALUES (@old1_e, @old1, @main, -900, 'EUR'), (@old2_e, @old2, @main, 4000, 'EUR');
INSERT INTO transaction_splits VALUES (@old1_s, @old1_e, @food, -900, 'EUR');
)sql";

    // One split to build, with the category given by its placeholder name without the @.
    struct Line {
        std::string_view category;
        std::int64_t amount;
    };
    // Transaction `name` on `day` into `account` for `amount`, split over `lines`.
    static CsvImportTransaction item(std::string_view name, std::string_view day, std::int64_t amount,
                                     std::vector<Line> lines = {}, std::string_view account = "main",
                                     std::string_view currency = "EUR", std::size_t row = 0) {
        const std::string n{name};
        auto header = domain::Transaction::new_standard(id(n), id("home"), date(day), domain::TransactionStatus::Posted,
                                                        "Row " + n)
                          .value();
        // As in candidate, the ids are copied out before the objects are moved into the result.
        domain::TransactionEntry entry{id(n + "_e"), header.id(), id(account),
                                       domain::Money{*domain::Currency::parse(currency), amount}};
        std::vector<domain::TransactionSplit> splits;
        for (const Line& line : lines) {
            // The split's id is made from the transaction and category names, as in "d_sfood", so
            // one item cannot hold two lines of the same category without a clash of keys.
            splits.push_back({id(n + "_s" + std::string{line.category}), entry.id, id(line.category),
                              domain::Money{*domain::Currency::parse(currency), line.amount}});
        }
        // The domain check passes even for the rows the schema refuses later, such as an entry in
        // dollars on a euro account. Those refusals therefore come from storage.
        return {domain::Transaction::check_standard(std::move(header), std::move(entry), std::move(splits)).value(),
                row};
    }

    // Gives the items the source rows 2, 3, 4 and so on in list order, replacing the 0 that item
    // sets by default. This is the same numbering as in candidate, where the first item has row 2.
    static std::vector<CsvImportTransaction> numbered(std::vector<CsvImportTransaction> items) {
        for (std::size_t i = 0; i < items.size(); ++i) items[i].source_row = i + 2;
        return items;
    }

    // What the program wrote for a batch before it wrote one set-wise.
    Result<void> insert_row_by_row(const ImportBatch& batch, std::span<const CsvImportTransaction> items) {
        // The lambda returns at the first failure and hands it to write_atomically. The batch goes
        // in before its links, and each transaction before the link that names it.
        return Executor(*rows_database).write_atomically([&](Connection& connection) -> Result<void> {
            if (!execute(connection,
                         "INSERT INTO import_batches (id, household_id, account_id, imported_at, source_filename, "
                         "source_hash, row_count) VALUES (?, ?, ?, ?, ?, ?, ?)",
                         batch.id.to_string(), batch.household_id.to_string(), batch.account_id.to_string(),
                         imported_at_text(batch.imported_at), batch.source_filename, batch.source_hash,
                         static_cast<std::int64_t>(batch.row_count))) {
                return fail(application::ApplicationError::Kind::Repository);
            }
            for (const CsvImportTransaction& one : items) {
                // This is the ordinary write of a single transaction, with the schema's row
                // triggers at work, which makes its outcome the yardstick for the set-wise write.
                auto written = transaction_repository::insert_transaction(
                    connection, transaction_repository::PlannedProvenance::unknown(), one.transaction);
                if (!written) return written;
                if (!execute(connection, "INSERT INTO import_batch_transactions VALUES (?, ?, ?)", batch.id.to_string(),
                             static_cast<std::int64_t>(one.source_row), one.transaction.header().id().to_string())) {
                    return fail(application::ApplicationError::Kind::Repository);
                }
            }
            return {};
        });
    }

    // Every stored row the two ways may differ in, in stored order.
    static Table stored(testing::TestDb& db) {
        Table out;
        // The leading literal marks which table a row came from and takes column 1, so the
        // numbered ORDER BY terms start at 2. Transactions, entries, splits and batches are
        // compared with their rowids, which catches a different insertion order; links and sums
        // are compared by content alone.
        for (const char* sql : {
                 "SELECT 'transaction', rowid, * FROM transactions ORDER BY rowid",
                 "SELECT 'entry', rowid, * FROM transaction_entries ORDER BY rowid",
                 "SELECT 'split', rowid, * FROM transaction_splits ORDER BY rowid",
                 "SELECT 'batch', rowid, * FROM import_batches ORDER BY rowid",
                 "SELECT 'link', * FROM import_batch_transactions ORDER BY import_batch_id, source_row",
                 "SELECT 'month', * FROM category_month_sums ORDER BY 2, 3, 4, 5, 6",
                 "SELECT 'day', * FROM account_day_sums ORDER BY 2, 3, 4, 5",
             }) {
            for (auto& row : db.rows(sql)) out.push_back(std::move(row));
        }
        return out;
    }

    // Database and raw handle on the second file, the counterparts of database and raw. Both are
    // optional because SetUp opens them after construction.
    std::optional<Database> rows_database;
    std::optional<testing::TestDb> rows_raw;
};

TEST_F(SetWiseBatchTest, TheSetWiseWriteStandsForThisSchema) {
    // Asks the schema afresh at each call, since the test changes triggers in between. An error is
    // recorded as a failure and counts as "does not fit", so the result is not dereferenced.
    const auto fits = [&] {
        auto answer = set_wise_write_fits_schema(*database);
        EXPECT_TRUE(answer);
        return answer && *answer;
    };
    // The digest serves the failure message here: whoever changes a trigger or view sees the new
    // value without having to compute it.
    auto digest = set_wise_objects_digest(*database);
    ASSERT_TRUE(digest);
    EXPECT_TRUE(fits()) << "the insert triggers or contribution views changed (digest " << *digest
                        << "): bring the set-wise batch write in step with them, then its digest";
    // Any trigger more on a table the batch writes, in the file or in the connection.
    arrange("CREATE TRIGGER also_counted AFTER INSERT ON transaction_splits BEGIN SELECT 1; END;");
    // The trigger does nothing but SELECT 1, yet its presence must rule out the set-wise write:
    // the check goes by which triggers exist, not by what they do.
    EXPECT_FALSE(fits());
    arrange("DROP TRIGGER also_counted;");
    // Triggers of other events do not concern a write that only inserts.
    arrange("CREATE TRIGGER not_an_insert AFTER DELETE ON transactions BEGIN SELECT 1; END;");
    EXPECT_TRUE(fits());
}

TEST_F(SetWiseBatchTest, StoresExactlyWhatTheWritesRowByRowStore) {
    // The account ends up with four entries on 2024-03-05, old1, a, b and h, which come to -900 -
    // 1250 - 300 - 80 = -2530. Item d splits -7000 into -2500 and -4500 over two categories, g has
    // the amount zero, and f is -(2^32 + 5), which would shrink to -5 in 32 bits.
    const std::vector<CsvImportTransaction> items = numbered({
        item("a", "2024-03-05", -1250, {{"food", -1250}}),      // on a day and month already counted
        item("b", "2024-03-05", -300),                          // the same day, no category
        item("c", "2024-03-31", 250000, {{"salary", 250000}}),  // income
        item("d", "2024-04-01", -7000, {{"food", -2500}, {"rent", -4500}}),
        item("e", "2024-05-20", 15),
        item("f", "2024-05-20", -4294967301, {{"rent", -4294967301}}),  // past 32 bits
        item("g", "2025-01-02", 0),
        item("h", "2024-03-05", -80, {{"food", -80}}),
    });
    const ImportBatch one = batch(items.size());
    // The same batch and items go to both files, so ids, hash and import time are equal and every
    // difference found by the comparison comes from the way of writing.
    ASSERT_TRUE(insert_import_batch(*database, one, items));
    ASSERT_TRUE(insert_row_by_row(one, items));
    EXPECT_EQ(stored(*raw), stored(*rows_raw));
    // A second batch on top of the first adds to the sums rows both left.
    ImportBatch two = batch(2);
    // Both the id and the hash must differ from the first batch; otherwise it would be refused as
    // the same file in the same account.
    two.id = id("second");
    two.source_hash = std::string(64, 'b');
    const std::vector<CsvImportTransaction> more =
        numbered({item("i", "2024-04-01", -10, {{"rent", -10}}), item("j", "2024-05-20", -5)});
    ASSERT_TRUE(insert_import_batch(*database, two, more));
    ASSERT_TRUE(insert_row_by_row(two, more));
    EXPECT_EQ(stored(*raw), stored(*rows_raw));
    // March's and April's uncategorised rows, left at zero by the entries with splits.
    EXPECT_EQ(raw->value("SELECT COUNT(*) FROM category_month_sums WHERE row_count = 0"), "2");
}

// Each check the schema makes of a row, made once over the batch, refuses the
// whole batch as the row's own trigger does, and so does a key the write finds
// taken; nothing is left, the kept sums included, and the same connection's
// triggers and key checks work again afterwards.
TEST_F(SetWiseBatchTest, ARowTheSchemaRefusesRefusesTheWholeBatch) {
    struct Case {
        std::string_view name;
        CsvImportTransaction bad;
    };
    // Each bad row passes the domain check. The name x can return from case to case because a
    // refused batch leaves none of its keys behind.
    const Case cases[] = {
        {"an entry in another currency than its account's", item("x", "2024-03-06", -100, {}, "main", "USD")},
        {"an expense split on an income category", item("x", "2024-03-06", -100, {{"salary", -100}})},
        {"an income split on an expense category", item("x", "2024-03-06", 100, {{"food", 100}})},
        {"an entry on another account than the batch's", item("x", "2024-03-06", -100, {}, "savings")},
        {"a category that does not exist", item("x", "2024-03-06", -100, {{"nowhere", -100}})},
        // Refused by the write itself, half-way through the batch.
        {"a transaction the file already holds", item("old2", "2024-03-06", -100)},
    };
    // All cases share this connection. Triggers left off or temporary objects left over by one
    // refusal would then disturb the cases after it.
    auto borrowed = database->acquire();
    ASSERT_TRUE(borrowed);
    Connection& connection = borrowed->get();
    const Table before = stored(*raw);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A good row stands before the bad one, so a refusal also has to undo a row that was
        // acceptable by itself.
        const auto items = numbered({item("ok", "2024-03-06", -40, {{"food", -40}}), c.bad});
        EXPECT_EQ(error_of(insert_import_batch(connection, batch(items.size()), items)),
                  application::ApplicationError{application::ApplicationError::Kind::Repository});
        // The row-by-row write must refuse the same items with the same error, which shows that
        // the set-wise checks are no stricter than the schema here.
        EXPECT_EQ(error_of(insert_row_by_row(batch(items.size()), items)),
                  application::ApplicationError{application::ApplicationError::Kind::Repository});
        EXPECT_EQ(stored(*raw), before);
        EXPECT_EQ(query_scalar<std::int64_t>(connection, "SELECT COUNT(*) FROM sqlite_temp_schema"), 0);
        // Inside the caller's transaction the refused batch undoes only itself.
        {
            auto transaction = TransactionGuard::immediate(connection);
            ASSERT_TRUE(transaction);
            ASSERT_TRUE(connection.execute_script(
                with_uuids("INSERT INTO categories (id, household_id, name, kind) VALUES (@mine, @home, 'Mine', "
                           "'expense')")));
            EXPECT_FALSE(insert_import_batch(connection, batch(items.size()), items));
            // The household @nowhere does not exist. With foreign keys checked at once this
            // statement fails; with checks still deferred it would pass here and fail at the
            // commit instead.
            EXPECT_FALSE(execute(connection, with_uuids("INSERT INTO persons VALUES (@someone, @nowhere, 'Someone')")))
                << "the caller's keys are checked at once again";
            ASSERT_TRUE(transaction->commit());
        }
        EXPECT_EQ(stored(*raw), before);
        // stored() does not read categories, so the comparison above cannot show whether the
        // caller's own row survived.
        EXPECT_EQ(raw->value("SELECT COUNT(*) FROM categories WHERE name = 'Mine'"), "1");
        // The next case inserts the same @mine id again and would fail on the duplicate key if the
        // row stayed.
        arrange("DELETE FROM categories WHERE name = 'Mine';");
    }
    // The row triggers are on again: a single write is checked and counted.
    const auto lone = item("lone", "2024-03-06", -60, {{"salary", -60}});
    EXPECT_FALSE(transaction_repository::insert_transaction(
        connection, transaction_repository::PlannedProvenance::unknown(), lone.transaction));
    const auto counted = item("counted", "2024-03-06", -60);
    ASSERT_TRUE(transaction_repository::insert_transaction(
        connection, transaction_repository::PlannedProvenance::unknown(), counted.transaction));
    // The refused batches also had rows on 2024-03-06. A count of 1 means that none of them
    // reached the kept sums and that this one entry was counted once.
    EXPECT_EQ(raw->value(with_uuids("SELECT row_count FROM account_day_sums WHERE account_id = @main AND "
                                    "day = '2024-03-06'")),
              "1");
}

// A schema with a trigger the set-wise write does not stand for has its batches
// written row by row, so that trigger sees every row.
TEST_F(SetWiseBatchTest, AnUnknownTriggerSeesEveryRowOfTheBatch) {
    // The extra insert trigger makes set_wise_write_fits_schema answer no, and it logs each entry
    // it sees into a table of its own.
    arrange(
        "CREATE TABLE seen (transaction_id TEXT);"
        "CREATE TRIGGER see_entries AFTER INSERT ON transaction_entries BEGIN "
        "INSERT INTO seen VALUES (NEW.transaction_id); END;");
    const auto items = numbered({item("a", "2024-03-06", -40, {{"food", -40}}), item("b", "2024-03-07", 70)});
    ASSERT_TRUE(insert_import_batch(*database, batch(items.size()), items));
    // Two items have one entry each, so 2 means that the trigger fired once per entry; a write
    // that bypassed it would leave the table empty.
    EXPECT_EQ(raw->value("SELECT COUNT(*) FROM seen"), "2");
}

}  // namespace
}  // namespace quillmoor::storage::import_repository
