/*
 * Compares two ways of reading one household's ledger against independent answers: the list of
 * standard transactions, newest first, and the count and last date per label, category and sign.
 * The fixture supplies a slow reading that loads transactions one at a time, and the two table_of
 * overloads bring counted uses and rebuilt transactions into one map type so that they can be
 * compared with ==. Further cases add one broken transaction to sound ones, where the list must
 * fail while the count succeeds without a value. The last test saves from a second connection
 * while a long history is being read, and depends on both reads going through the one traced
 * connection.
 */
#include "quillmoor/storage/transaction_history.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "quillmoor/storage/household_repository.hpp"
#include "quillmoor/storage/transaction_repository.hpp"
#include "quillmoor/testing/ledger_rows_fixture.hpp"

namespace quillmoor::storage::testing {
namespace {

using application::ApplicationError;
using domain::StandardTransaction;

// Both readings run over rows written by the inherited ledger helpers, and the numeric arguments
// of those helpers are the numbers that id_text and q turn into ids.
class TransactionHistoryTest : public LedgerRowsTest {
protected:
    domain::Household home() { return household_repository::current_household(*database).value().value(); }

    // The plain reading: the header query, then each transaction on its own.
    std::vector<StandardTransaction> one_by_one() {
        // One connection serves the header query and all the loads that follow it.
        auto connection = database->acquire();
        EXPECT_TRUE(connection);
        // The kind filter keeps transfers out, and the two-key ORDER BY is the contract of the
        // list: date descending, then id descending, so that transactions of one day have a fixed
        // order.
        auto headers = query_all(
            connection->get(),
            "SELECT id, household_id, transaction_date, status, label FROM effective_transactions "
            "WHERE household_id = ? AND transaction_kind = 'standard' ORDER BY transaction_date DESC, id DESC",
            [](const Row& row) { return transaction_repository::read_transaction_header_row(row, false); },
            id_text(kHome));
        EXPECT_TRUE(headers);
        std::vector<StandardTransaction> out;
        // Loading goes header by header, so the order of the query carries over to the result.
        for (const auto& header : *headers) {
            auto loaded = transaction_repository::load_standard_transaction(connection->get(), header);
            EXPECT_TRUE(loaded) << loaded.error().debug();
            out.push_back(std::move(*loaded));
        }
        return out;
    }
};

// Mixes what belongs in the list (posted, planned, split, unsplit, another account, a mortgage
// payment) with what does not (transfers, another household, a cancelled occurrence).
TEST_F(TransactionHistoryTest, ReadsWhatTheOneByOneReadingReads) {
    standard(100, "2024-03-01", -3000, {{kFood, -1000}, {kDining, -2000}});
    standard(101, "2024-03-01", -500, {{kFood, -500}});  // same day: id descending
    standard(102, "2024-02-01", 7000, {{kSalary, 7000}}, "planned");
    standard(103, "2024-04-01", -800);  // no split
    standard(104, "2024-01-15", -900, {{kDining, -900}}, "posted", kSavings, "Épicerie");
    transfer(105, "2024-03-02", -4000);
    asset_transfer(106, "2024-03-03");
    mortgage_payment(107, "2024-03-05", 60000, 30000);
    add_other_household_transaction(108, "2024-03-06");
    // A cancelled posted occurrence is no longer a transaction of the ledger.
    standard(109, "2024-03-07", -700, {{kDining, -700}});
    // clang-format off
    arrange("INSERT INTO recurring_rules (id, household_id, account_id, label, "
            "amount_minor, currency_code, frequency, start_date, active) VALUES "
            "(" + q(63) + ", " + q(kHome) + ", " + q(kMain) + ", 'Gym', -700, 'EUR', 'monthly', '2024-03-07', 1);"
            "INSERT INTO recurring_postings VALUES (" + q(63) + ", '2024-03-07', " + q(109) + ", NULL);"
            "INSERT INTO recurring_standard_cancellations VALUES "
            "(" + q(64) + ", " + q(109) + ", " + q(63) + ", '2024-03-07', -700, 'EUR', '2024-03-08 10:00:00');");
    // clang-format on

    const auto read = transaction_history::standard_transactions_newest_first(*database, home());
    ASSERT_TRUE(read) << read.error().debug();
    // Whole transactions are compared, so a wrong entry, split or position fails here and not just
    // a missing row.
    EXPECT_EQ(*read, one_by_one());
    std::vector<std::string> ids;
    for (const auto& transaction : *read) ids.push_back(transaction.header().id().to_string());
    // The ids are also spelled out, because the two readings could agree on a wrong set. 107 is
    // the mortgage payment, which is listed as a standard transaction; 101 precedes 100 on their
    // shared day; 105, 106, 108 and 109 are absent.
    EXPECT_EQ(ids, (std::vector<std::string>{id_text(103), id_text(107), id_text(101), id_text(100), id_text(102),
                                             id_text(104)}));
    // Position 3 is transaction 100, whose -3000 is split into -1000 and -2000.
    EXPECT_EQ(read->at(3).splits().size(), 2u);
}

// Transaction 100 is sound, yet it must not come back alone: a partial list would look like a
// complete history to the caller.
TEST_F(TransactionHistoryTest, ATransactionThatDoesNotRebuildFailsTheWhole) {
    standard(100, "2024-03-01", -500, {{kFood, -500}});
    standard(101, "2024-03-02", -500);
    // A second entry on a standard transaction.
    // clang-format off
    arrange(
        "INSERT INTO transaction_entries VALUES (" + q(20101) + ", " + q(101) + ", " + q(kSavings) + ", -1, 'EUR');");
    // clang-format on
    const auto read = transaction_history::standard_transactions_newest_first(*database, home());
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), ApplicationError{ApplicationError::Kind::Repository});
}

TEST_F(TransactionHistoryTest, AnEmptyLedgerIsAnEmptyList) {
    const auto read = transaction_history::standard_transactions_newest_first(*database, home());
    ASSERT_TRUE(read) << read.error().debug();
    EXPECT_TRUE(read->empty());
    const auto uses = transaction_history::posted_label_uses(*database, home());
    ASSERT_TRUE(uses) << uses.error().debug();
    // There are two layers to check: the result says whether the read worked, the optional inside
    // says whether there are counts. An empty ledger gives a present but empty list, which differs
    // from the absent value that a broken history gives.
    ASSERT_TRUE(*uses);
    EXPECT_TRUE((*uses)->empty());
}

// (label, category, positive) -> (count, last date), the way a use is compared.
using UseTable = std::map<std::tuple<std::string, std::string, bool>, std::pair<std::uint64_t, std::string>>;

// Turns the counted uses into a map, so that the order in which they were returned plays no part
// in the comparison.
UseTable table_of(const std::vector<transaction_history::LabelUse>& uses) {
    UseTable out;
    for (const auto& use : uses) {
        // emplace leaves an existing key alone and reports it through `added`, so a use returned
        // twice for one label, category and sign fails the test instead of overwriting the first.
        const auto [at, added] = out.emplace(std::tuple{use.label, use.category_id.to_string(), use.positive},
                                             std::pair{use.count, use.last_date.to_iso()});
        EXPECT_TRUE(added) << use.label;
    }
    return out;
}

// The same counts taken from the rebuilt transactions.
UseTable table_of(const std::vector<StandardTransaction>& transactions) {
    UseTable out;
    for (const auto& transaction : transactions) {
        const auto& splits = transaction.splits();
        // Planned transactions and those without a split have no place in the counts, although the
        // list contains them.
        if (transaction.header().status() != domain::TransactionStatus::Posted || splits.empty()) continue;
        // Several splits count as one use if they share a category. A transaction split over Food
        // and Dining belongs to no single category and is passed over.
        if (!std::ranges::all_of(splits, [&](const auto& s) { return s.category_id == splits.front().category_id; }))
            continue;
        // The first access creates the pair as zero and an empty string, so the increment and the
        // maximum below need no special case for a new key. The sign comes from the entry, not
        // from a split.
        auto& [count, last] = out[{transaction.header().label(), splits.front().category_id.to_string(),
                                   transaction.entry().amount.amount_minor > 0}];
        ++count;
        // ISO dates sort as text in date order, and the empty starting string sorts before them
        // all. Taking the maximum makes the result independent of the order of the transactions.
        last = std::max(last, transaction.header().transaction_date().to_iso());
    }
    return out;
}

TEST_F(TransactionHistoryTest, TheCountsAreThoseOfTheRebuiltHistory) {
    // A generated household: one, two and three splits, none, planned, income,
    // labels that trim or differ only in case, transfers, other kinds, another
    // household, and cancelled occurrences.
    const std::vector<std::string> labels{"Shop", "  Bakery ", "Café", "CAFE", "Rent", "Bakery"};
    // The remainders below choose the shape of a transaction, and the first matching branch wins:
    // 153 is divisible by 17 and becomes a transfer although it also ends in 3. Reordering the
    // branches changes the generated ledger.
    for (int n = 100; n < 300; ++n) {
        char day[16];
        // The day stays within 1 to 28 and so exists in every month. For n = 100 this gives 1 + 4
        // and 1 + 16, that is 2024-05-17.
        std::snprintf(day, sizeof day, "2024-%02d-%02d", 1 + n % 12, 1 + n % 28);
        // Halving n first gives neighbours the same label: 100 and 101 both take index 50 % 6 = 2,
        // "Café". The label thus varies apart from the parity of n.
        const std::string label = labels[static_cast<std::size_t>(n / 2 % 6)];
        const std::string status = n % 7 == 0 ? "planned" : "posted";
        if (n % 17 == 0) {
            transfer(n, day, -4000 - n);
        } else if (n % 10 == 3) {
            // Income is the one shape here with a positive amount, which exercises the sign in the
            // key.
            standard(n, day, 500 + n, {{kSalary, 500 + n}}, status, kMain, label);
        } else if (n % 5 == 1) {
            // The splits must add up to the entry: -n twice for -2n here, three times for -3n in
            // the next branch. Both shapes mix categories and so add nothing to the expected
            // counts.
            standard(n, day, -2 * n, {{kFood, -n}, {kDining, -n}}, status, kSavings, label);
        } else if (n % 13 == 2) {
            standard(n, day, -3 * n, {{kFood, -n}, {kDining, -n}, {kLower, -n}}, status, kMain, label);
        } else if (n % 11 == 4) {
            // An unsplit transaction stays in the list but gives no use.
            standard(n, day, -n, {}, status, kMain, label);
        } else {
            standard(n, day, -n, {{n % 3 == 0 ? kDining : kFood, -n}}, status, kMain, label);
            // Within this branch the condition holds for 150, 179, 208, 237 and 295. The planned
            // ones are excluded because the rows below record a posted occurrence.
            if (n % 29 == 5 && status == "posted") {
                // A posted occurrence of its own rule, then cancelled.
                const std::string d{day};
                // The rule and the cancellation repeat the stored amount and date of transaction
                // n, and the offsets 61000 and 60000 give each n its own rule and cancellation.
                const std::string amount = std::to_string(-n);
                // clang-format off
                arrange("INSERT INTO recurring_rules (id, household_id, account_id, label, "
                        "amount_minor, currency_code, frequency, start_date, active) VALUES "
                        "(" + q(61000 + n) + ", " + q(kHome) + ", " + q(kMain) + ", "
                        "'Gym', " + amount + ", 'EUR', 'monthly', '" + d + "', 1);"
                        "INSERT INTO recurring_postings VALUES (" + q(61000 + n) + ", '" + d + "', " + q(n) + ", NULL);"
                        "INSERT INTO recurring_standard_cancellations VALUES "
                        "(" + q(60000 + n) + ", " + q(n) + ", " + q(61000 + n) + ", "
                        "'" + d + "', " + amount + ", 'EUR', '2024-12-31 10:00:00');");
                // clang-format on
            }
        }
    }
    asset_transfer(400, "2024-03-03");
    mortgage_payment(401, "2024-03-05", 60000, 30000);
    add_other_household_transaction(402, "2024-03-06");

    const auto read = transaction_history::standard_transactions_newest_first(*database, home());
    ASSERT_TRUE(read) << read.error().debug();
    const auto uses = transaction_history::posted_label_uses(*database, home());
    ASSERT_TRUE(uses) << uses.error().debug();
    ASSERT_TRUE(*uses) << "a sound history is counted without the rebuild";
    // The expected table is derived from the list read above, so this test relies on the list
    // being right, which the comparison with the one-by-one reading covers.
    const UseTable expected = table_of(*read);
    EXPECT_EQ(table_of(**uses), expected);
    // Two empty or tiny tables would also be equal; this shows that the generated ledger really
    // produced a variety of uses.
    EXPECT_GT(expected.size(), 10u);
    EXPECT_TRUE(expected.contains({"Bakery", id_text(kFood), false}));
}

// Each case breaks one transaction (posted or planned) among sound ones.
struct Fault {
    // Becomes the suffix of the test's name, so it has to be unique among the cases and made of
    // letters, digits or underscores.
    const char* name;
    // Runs after the sound rows are in place. It may drop triggers first when the broken rows
    // could not be inserted otherwise.
    std::string sql;
};

// Joins the ledger fixture with the parameter, so that a case can use both the row helpers and
// GetParam().
class TransactionHistoryFaultTest : public TransactionHistoryTest, public ::testing::WithParamInterface<Fault> {};

// The label is pasted in as an SQL expression, so a caller brings its own quotes or passes a call
// such as char(9). Day, status and a given id are quoted here. An empty id means the usual one for
// n.
std::string header_sql(int n, std::string_view day = "2024-05-01", std::string_view status = "planned",
                       std::string_view label = "'Broken'", std::string_view id = {}) {
    // clang-format off
    return "INSERT INTO transactions VALUES "
           "(" + (id.empty() ? q(n) : "'" + std::string{id} + "'") + ", " + q(kHome) + ", "
           "'" + std::string{day} + "', '" + std::string{status} + "', " + std::string{label} + ", 'standard');";
    // clang-format on
}
// The amount goes in unquoted, which lets a case store text with "'abc'". The entry's id is 10000
// + n, the number that split_sql refers to, so the entry must be inserted before its splits.
std::string entry_sql(int n, std::string_view amount = "-100", std::string_view currency = "EUR") {
    return "INSERT INTO transaction_entries VALUES (" + q(10000 + n) + ", " + q(n) + ", " + q(kMain) + ", " +
           std::string{amount} + ", '" + std::string{currency} + "');";
}
// k tells the splits of one entry apart.
std::string split_sql(int n, int k, int category, std::string_view amount, std::string_view currency = "EUR",
                      std::string_view id = {}) {
    // For n = 200 and k = 1 the id is number 32001. With k from 0 to 9, the splits of neighbouring
    // transactions do not collide.
    const std::string split = id.empty() ? q(30000 + n * 10 + k) : "'" + std::string{id} + "'";
    return "INSERT INTO transaction_splits VALUES (" + split + ", " + q(10000 + n) + ", " + q(category) + ", " +
           std::string{amount} + ", '" + std::string{currency} + "');";
}

// Has the length of an identifier but none of its digits or dashes, so it gets past a check on
// length and fails when it is decoded.
const std::string kNotAnId(36, 'x');
// What a file written by other means can hold: the schema's guards of splits and entries do not hold there.
const std::string kUnguarded =
    "DROP TRIGGER transaction_split_category_insert_guard; DROP TRIGGER transaction_entry_account_insert_guard;";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Faults, TransactionHistoryFaultTest,
    ::testing::Values(
        Fault{"SecondEntry", header_sql(200) + entry_sql(200) + "INSERT INTO transaction_entries VALUES "
                             "(" + q(20200) + ", " + q(200) + ", " + q(kSavings) + ", -1, 'EUR');"},
        Fault{"NoEntry", header_sql(200, "2024-05-01", "posted")},
        Fault{"SplitsShort",
              header_sql(200, "2024-05-01", "posted") + entry_sql(200) + split_sql(200, 0, kFood, "-60")},
        Fault{"SplitOfTheOtherSign", kUnguarded + header_sql(200) + entry_sql(200) + split_sql(200, 0, kFood, "-150") +
                                         split_sql(200, 1, kDining, "50")},
        Fault{"ZeroSplit", kUnguarded + header_sql(200) + entry_sql(200) + split_sql(200, 0, kFood, "-100") +
                               split_sql(200, 1, kDining, "0")},
        Fault{"SplitInAnotherCurrency",
              kUnguarded + header_sql(200) + entry_sql(200) + split_sql(200, 0, kFood, "-100", "USD")},
        Fault{"SplitIdThatDoesNotDecode",
              header_sql(200) + entry_sql(200) + split_sql(200, 0, kFood, "-100", "EUR", kNotAnId)},
        Fault{"HeaderIdThatDoesNotDecode", header_sql(200, "2024-05-01", "planned", "'Broken'", kNotAnId)},
        Fault{"ImpossibleDate", header_sql(200, "2024-02-30") + entry_sql(200)},
        Fault{"AmountThatIsText", header_sql(200) + entry_sql(200, "'abc'")},
        Fault{"LabelOfWhiteSpace", header_sql(200, "2024-05-01", "posted", "char(9)") + entry_sql(200)},
        Fault{"SplitsOverflow", header_sql(200) + entry_sql(200, "-9223372036854775807") +
                                    split_sql(200, 0, kFood, "-9223372036854775807") +
                                    split_sql(200, 1, kDining, "-9223372036854775807")}),
    [](const ::testing::TestParamInfo<Fault>& info) { return std::string{info.param.name}; });
// clang-format on

TEST_P(TransactionHistoryFaultTest, ABrokenTransactionLeavesTheCountsToTheRebuild) {
    standard(100, "2024-03-01", -500, {{kFood, -500}});
    standard(101, "2024-03-02", -500, {{kFood, -200}, {kDining, -300}}, "planned");
    // This sound row is dated after the broken ones and the two above before them, so the fault
    // lies in the middle of the history by date.
    standard(102, "2024-06-02", 700, {{kSalary, 700}});
    arrange(GetParam().sql);
    // The fault spoils the list as a whole, also where the broken transaction is merely planned.
    EXPECT_FALSE(transaction_history::standard_transactions_newest_first(*database, home()));
    const auto uses = transaction_history::posted_label_uses(*database, home());
    ASSERT_TRUE(uses) << uses.error().debug();
    // The count reports success with no value, telling the caller that it must use the rebuild.
    // Returning counts here would hide a fault that the list refuses, even if the faulty row would
    // not have been counted.
    EXPECT_FALSE(*uses);
}

TEST_F(TransactionHistoryTest, LowerCaseCurrenciesAreReadAsTheRebuildReadsThem) {
    arrange(kUnguarded + "PRAGMA ignore_check_constraints = ON;" + header_sql(200, "2024-05-01", "posted", "'Shop'") +
            entry_sql(200, "-100", "eur") + split_sql(200, 0, kFood, "-100", "EUR") +
            "PRAGMA ignore_check_constraints = OFF;");
    const auto read = transaction_history::standard_transactions_newest_first(*database, home());
    ASSERT_TRUE(read) << read.error().debug();
    const auto uses = transaction_history::posted_label_uses(*database, home());
    ASSERT_TRUE(uses) << uses.error().debug();
    ASSERT_TRUE(*uses);
    EXPECT_EQ(table_of(**uses), table_of(*read));
}

// A whole history is read in chunks, each its own read transaction: a save made
// between two of them commits at once (a reader of the whole history would hold it
// up for seconds on a large file, and the save would fail after the busy timeout),
// and neither the counts nor the rebuild miss or repeat a transaction.
TEST_F(TransactionHistoryTest, ASaveCommitsBetweenTheChunksOfTheHistory) {
    // 45,000 posted expenses "Shop n%7" on Food, ids in text order by number.
    // clang-format off
    arrange("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 45000) "
            "INSERT INTO transactions "
            "SELECT printf('b0000000-0000-4000-8000-%012d', k), " + q(kHome) + ", "
            "'2024-01-' || printf('%02d', 1 + k % 28), 'posted', 'Shop ' || (k % 7), 'standard' FROM n;"
            "INSERT INTO transaction_entries "
            "SELECT printf('c0000000-0000-4000-8000-%012d', rowid), id, " + q(kMain) + ", -100, 'EUR' "
            "FROM transactions WHERE id LIKE 'b%';"
            "INSERT INTO transaction_splits "
            "SELECT printf('d0000000-0000-4000-8000-%012d', e.rowid), e.id, " + q(kFood) + ", -100, 'EUR' "
            "FROM transaction_entries e WHERE e.id LIKE 'c%';");
    // clang-format on

    // At every read transaction the walk begins after its first, another connection
    // saves a posted transaction whose id sorts before every other (so in a chunk
    // already read: counted by neither read).
    struct Saver {
        // Writes must come from a connection other than the traced one, as they have to commit
        // while that one is in the middle of its walk.
        TestDb* raw;
        // Counts the BEGIN statements of the current walk, and is set back to zero between the two
        // walks.
        int begins = 0;
        // Also numbers the next row, so it runs on through both walks to keep the ids unique.
        int saved = 0;
        std::vector<std::string> failures{};
    } saver{&*raw};
    // Held for the whole test: the trace is bound to this connection, and a read through another
    // one would trigger no saves.
    auto connection = database->acquire();
    ASSERT_TRUE(connection);
    // SQLite calls back as a statement starts to run, so the save commits before the traced BEGIN
    // has opened its read transaction. The lambda captures nothing because a C function pointer is
    // needed; its state arrives through the context pointer.
    sqlite3_trace_v2(
        connection->get().handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* context, void* statement, void*) -> int {
            auto& s = *static_cast<Saver*>(context);
            const std::string_view sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
            // The first BEGIN passes without a save, so that the first chunk is read before
            // anything changes. From the second on, a save falls between two chunks.
            if (!sql.starts_with("BEGIN") || ++s.begins == 1) return 0;
            char n[40];
            std::snprintf(n, sizeof n, "%012d", s.saved);
            const std::string id = std::string{"00000000-0000-4000-8000-"} + n;
            // The split below reuses this id with its first letter replaced by f, giving three
            // distinct ids from one number.
            const std::string entry = std::string{"e0000000-0000-4000-8000-"} + n;
            // clang-format off
            const std::string error = s.raw->exec(
                "PRAGMA busy_timeout = 0; "
                "BEGIN IMMEDIATE; "
                "INSERT INTO transactions VALUES "
                "('" + id + "', " + q(kHome) + ", '2024-02-01', 'posted', 'Late', 'standard'); "
                "INSERT INTO transaction_entries VALUES ('" + entry + "', '" + id + "', " + q(kMain) + ", -5, 'EUR'); "
                "INSERT INTO transaction_splits VALUES "
                "('f" + entry.substr(1) + "', '" + entry + "', " + q(kFood) + ", -5, 'EUR'); "
                "COMMIT;");
            // clang-format on
            (void)s.raw->exec("PRAGMA busy_timeout = 5000;");
            // The busy timeout is zero during the save because this callback runs inside the
            // reader: waiting for it to let go could not succeed. A lock still held therefore
            // shows up at once as an error text.
            if (error.empty()) {
                ++s.saved;
            } else {
                // Kept for the check after the walks, where the texts appear in the failure
                // message.
                s.failures.push_back(error);
            }
            return 0;
        },
        &saver);

    // Passes the held connection, not the database, so that the BEGIN statements of this walk
    // reach the trace.
    const auto uses = transaction_history::posted_label_uses(connection->get(), home());
    ASSERT_TRUE(uses) << uses.error().debug();
    ASSERT_TRUE(*uses);
    // The rebuild reads the saves made so far, in its first chunk.
    const int saved_before = saver.saved;
    // Lets the first BEGIN of the rebuild pass as well; otherwise a save would land before its
    // first chunk and be read, and the expected size below would be too small.
    saver.begins = 0;
    const auto read = transaction_history::standard_transactions_newest_first(connection->get(), home());
    // Removes the callback while `saver` is still alive and before the connection is given back.
    sqlite3_trace_v2(connection->get().handle(), 0, nullptr, nullptr);
    ASSERT_TRUE(read) << read.error().debug();

    // Two saves mean at least three read transactions, since the first makes none. With fewer the
    // walk would not have been tested across chunks.
    EXPECT_GE(saved_before, 2);
    EXPECT_GE(saver.saved - saved_before, 2);
    EXPECT_EQ(saver.failures, std::vector<std::string>{});
    std::uint64_t counted = 0;
    for (const auto& use : **uses) counted += use.count;
    // Exactly the original rows: a late save counted, or a row missed or repeated at a chunk
    // boundary, would change the sum.
    EXPECT_EQ(counted, 45000u);
    // k % 7 gives the labels "Shop 0" to "Shop 6", all on Food and all negative. A counted "Late"
    // row would add an eighth use.
    EXPECT_EQ((*uses)->size(), 7u);
    // Saves made during the count were committed before the rebuild began and belong to it; those
    // made during the rebuild do not.
    EXPECT_EQ(read->size(), 45000u + static_cast<std::size_t>(saved_before));
    // Newest first, then id descending, each once.
    EXPECT_TRUE(std::ranges::is_sorted(*read, [](const StandardTransaction& a, const StandardTransaction& b) {
        // The late rows have the lowest ids but the date 2024-02-01, after all the January rows,
        // so they must stand first. A list left in id order fails here.
        const auto& x = a.header();
        const auto& y = b.header();
        return x.transaction_date() != y.transaction_date() ? x.transaction_date() > y.transaction_date()
                                                            : x.id() > y.id();
    }));
    // In a sorted list a repeated transaction would stand next to itself, so comparing neighbours
    // is enough to find it.
    EXPECT_EQ(std::ranges::adjacent_find(*read, {}, [](const StandardTransaction& t) { return t.header().id(); }),
              read->end());
}

}  // namespace
}  // namespace quillmoor::storage::testing
