// The reads a user waits for after each save, on a generated household of
// QUILLMOOR_BENCH_TRANSACTIONS transactions (default 100,000) over fifteen
// years, each beside SQLite's own floor for the same rows measured in the same
// run, and beside the plain statement it replaced. The generated file is kept
// under the temporary folder (or at QUILLMOOR_BENCH_FILE) and reused by later
// runs. Run by hand.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench_support.hpp"
#include "ledger_history.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/storage/account_repository.hpp"
#include "quillmoor/storage/budget_repository.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/import_repository.hpp"
#include "quillmoor/storage/net_worth_history.hpp"
#include "quillmoor/storage/transaction_page.hpp"
#include "quillmoor/storage/transaction_page_balances.hpp"
#include "quillmoor/storage/transaction_repository.hpp"

using namespace quillmoor;
using namespace quillmoor::storage;
using domain::CalendarDate;
using quillmoor::bench::must;
using quillmoor::bench::new_id;
using quillmoor::bench::run;
namespace fs = std::filesystem;
using namespace quillmoor::bench::ledger_history;

namespace {

using Clock = std::chrono::steady_clock;

// How the bank rows are written: into one plain table (SQLite's floor), into this
// schema's tables with one prepared statement per row, or through the import's
// own batch write, with the schema's insert guards or (to show what they cost)
// without them.
enum class Writes { PlainTable, RowStatements, ImportBatch, ImportBatchUnguarded };

// What an import writes for each bank row (a standard transaction, its entry and
// one split, and for the batch write its link) into a new data file, or the same
// values into one plain table: milliseconds for `rows` rows in one transaction.
double insert_ms(const fs::path& dir, int rows, Writes writes) {
    const bool plain = writes == Writes::PlainTable;
    // The three modes that use the schema share one file name, so each call must start by deleting
    // what an earlier, perhaps interrupted, run left there, along with the ".lock" file beside it.
    const fs::path path = dir / (plain ? "plain.sqlite" : "schema.sqlite");
    fs::remove(path);
    fs::remove(path.string() + ".lock");
    Database opened = bench::open_new_data_file(path);
    double ms = 0;
    {
        // This block gives the borrowed connection back before `opened` is closed below. `ms` is
        // declared outside it so that the result outlives the connection.
        auto borrowed = opened.acquire();
        must(borrowed.has_value(), "acquire");
        Connection& c = borrowed->get();
        const std::string home = new_id();
        const std::string account = new_id();
        const std::string category = new_id();
        // The plain table has no key, index, constraint or trigger, and one row of it holds the
        // nine values that the schema spreads over a transaction, its entry and its split.
        if (plain) {
            must(c.execute_script(
                      "CREATE TABLE plain_rows (id TEXT, household_id TEXT, transaction_date TEXT, label TEXT, "
                      "entry_id TEXT, account_id TEXT, split_id TEXT, category_id TEXT, amount_minor INTEGER)")
                     .has_value(),
                 "plain table");
        } else {
            // The rows timed below refer to this household, account and category, so these must
            // exist first. They are written before the clock starts and do not count in the
            // result.
            run(c, "INSERT INTO households (id, name) VALUES (?, 'Home')", home);
            run(c,
                "INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES (?, ?, 'Bank', "
                "'checking', 'EUR')",
                account, home);
            run(c,
                "INSERT INTO categories (id, household_id, name, kind, group_name) VALUES (?, ?, 'Shop', 'expense', "
                "'Group')",
                category, home);
        }
        // The triggers go from this scratch file alone, before any bank row is written. There is
        // no IF EXISTS, so a guard renamed in the schema makes the script fail and `must` report
        // it, rather than the guarded write being measured twice; this list has to follow the
        // schema.
        if (writes == Writes::ImportBatchUnguarded) {
            must(c.execute_script("DROP TRIGGER account_opening_insert_guard; "
                                  "DROP TRIGGER transaction_entry_account_insert_guard; "
                                  "DROP TRIGGER transaction_split_category_insert_guard; "
                                  "DROP TRIGGER import_batch_transactions_standard_guard;")
                     .has_value(),
                 "drop guards");
        }
        if (writes == Writes::ImportBatch || writes == Writes::ImportBatchUnguarded) {
            const auto id = [](const std::string& text) { return *domain::EntityId::parse(text); };
            const domain::Currency euro = *domain::Currency::parse("EUR");
            std::vector<import_repository::CsvImportTransaction> items;
            items.reserve(static_cast<std::size_t>(rows));
            for (int n = 0; n < rows; ++n) {
                // Amounts run from -100 to -20099 and then start again: n = 19999 gives -20099 and
                // n = 20000 gives -100. The row-by-row branch uses the same formula, and the same
                // dates, so the variants write equal values; change both together.
                const domain::Money amount{euro, -(100 + n % 20000)};
                // Dates cycle through 5,000 days from 2010-01-01, the last being 2023-09-09. With
                // 100,000 rows, each day receives 20 of them.
                auto header = *domain::Transaction::new_standard(domain::EntityId::generate(), id(home),
                                                                 *kFirstDay.add_days(n % 5000),
                                                                 domain::TransactionStatus::Posted, "Shop");
                // The entry copies the header's id, and the split the entry's id, while both
                // objects are still whole; they are moved into `check_standard` only afterwards.
                // The single split carries the entry's full amount, so the two agree.
                domain::TransactionEntry entry{domain::EntityId::generate(), header.id(), id(account), amount};
                std::vector<domain::TransactionSplit> splits{
                    {domain::EntityId::generate(), entry.id, id(category), amount}};
                items.push_back(
                    {*domain::Transaction::check_standard(std::move(header), std::move(entry), std::move(splits)),
                     static_cast<std::size_t>(n + 2)});
            }
            const import_repository::ImportBatch batch{
                domain::EntityId::generate(),    id(home),   id(account),
                import_repository::ImportTime{}, "bank.csv", std::string(64, 'a'),
                static_cast<std::size_t>(rows)};
            // The items and the batch are already built, so the clock covers the write alone and
            // not the making of ids or the domain checks. No transaction is opened here, unlike in
            // the row-by-row branch.
            const auto start = Clock::now();
            auto written = import_repository::insert_import_batch(c, batch, items);
            ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            must(written.has_value(), "import batch");
        } else {
            // Ids are made before the clock starts, as for the batch write. Row n takes three in a
            // row, for its transaction, entry and split: row 2 uses ids 6, 7 and 8.
            std::vector<std::string> ids;
            ids.reserve(static_cast<std::size_t>(rows) * 3);
            for (int i = 0; i < rows * 3; ++i) ids.push_back(new_id());
            const auto start = Clock::now();
            // The transaction begins and commits inside the timed span, so the cost of making the
            // rows durable is counted once for all of them, not once per row.
            auto transaction = TransactionGuard::immediate(c);
            must(transaction.has_value(), "begin");
            for (int n = 0; n < rows; ++n) {
                const std::string day = kFirstDay.add_days(n % 5000)->to_iso();
                const auto& id = ids[3 * static_cast<std::size_t>(n)];
                const auto& entry = ids[3 * static_cast<std::size_t>(n) + 1];
                const auto& split = ids[3 * static_cast<std::size_t>(n) + 2];
                const std::int64_t amount = -(100 + n % 20000);
                // The plain table takes one statement for each bank row where the schema takes
                // three, so the floor also leaves out the extra statement calls.
                if (plain) {
                    run(c, "INSERT INTO plain_rows VALUES (?, ?, ?, 'Shop', ?, ?, ?, ?, ?)", id, home, day, entry,
                        account, split, category, amount);
                    continue;
                }
                // Parents go before children: the entry names the transaction's id and the split
                // names the entry's.
                run(c, "INSERT INTO transactions VALUES (?, ?, ?, 'posted', 'Shop', 'standard')", id, home, day);
                run(c, "INSERT INTO transaction_entries VALUES (?, ?, ?, ?, 'EUR')", entry, id, account, amount);
                run(c, "INSERT INTO transaction_splits VALUES (?, ?, ?, ?, 'EUR')", split, entry, category, amount);
            }
            must(transaction->commit().has_value(), "commit");
            ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
    }
    // The data file is closed before it is deleted, and the connection has already gone back at
    // the end of the block above.
    std::move(opened).close();
    fs::remove(path);
    fs::remove(path.string() + ".lock");
    return ms;
}

// The median of five runs, in milliseconds, after one warm-up run.
double median_ms(const std::function<void()>& work) {
    // The first call fills the caches and is not counted. `work` therefore runs six times in all,
    // which matters when it writes: the save measurement below has six rows to clean up, not five.
    work();
    std::vector<double> runs;
    for (int i = 0; i < 5; ++i) {
        const auto start = Clock::now();
        work();
        runs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(runs.begin(), runs.end());
    // The middle of five sorted values, so one slow run does not move the result: 9, 10, 11, 14
    // and 40 give 11.
    return runs[2];
}

// Runs a statement to its end and returns the last non-null integer of its first column, or 0 when
// there is none. Stepping through all the rows matters for grouped queries, whose full cost would
// not show if reading stopped at the first. `parameter` is bound to the first placeholder, and an
// empty one means the statement has none. The callers here want the time and ignore the value.
std::int64_t scalar(Database& database, const std::string& sql, const std::string& parameter = {}) {
    auto borrowed = database.acquire();
    must(borrowed.has_value(), "acquire");
    auto statement = borrowed->get().prepare(sql);
    must(statement.has_value(), sql.c_str());
    if (!parameter.empty()) statement->bind(1, parameter);
    std::int64_t last = 0;
    while (true) {
        auto more = statement->step();
        must(more.has_value(), sql.c_str());
        if (!*more) break;
        auto value = statement->row().optional_int64(statement->row().column_name(0));
        if (value && *value) last = **value;
    }
    return last;
}

// The ratio is the measured time over the floor, and the last figure is how many times slower the
// plain statement is. With 40 ms measured, a floor of 20 ms and a plain statement of 120 ms, it
// prints a ratio of 2.0 and 3.0x.
void report(const char* what, double ms, double floor_ms, std::optional<double> plain_ms = std::nullopt) {
    std::printf("%-44s %9.1f ms   floor %8.1f ms   ratio %6.1f", what, ms, floor_ms, ms / floor_ms);
    if (plain_ms) std::printf("   plain statement %9.1f ms (%.1fx)", *plain_ms, *plain_ms / ms);
    std::printf("\n");
}

}  // namespace

// Reads are timed first, on the kept file as it was generated; the saves come next and delete
// their own rows, so that later runs find the same history. The file is then closed, and the
// insert measurements work on scratch files of their own.
int main() {
    const int transactions = transaction_count(100000);
    const fs::path path = generated_file(transactions);
    auto opened = Database::lock_and_open(path);
    must(opened.has_value(), "open");
    Database& database = *opened;
    // The history holds a single household, so the query needs no condition. The text form is kept
    // for binding in raw SQL, while the repositories take the parsed id. The lambda gives its
    // connection back before the repositories are called.
    const std::string home_text = [&] {
        auto borrowed = database.acquire();
        must(borrowed.has_value(), "acquire");
        auto found = query_scalar<std::string>(borrowed->get(), "SELECT id FROM households");
        must(found.has_value(), "household");
        return *found;
    }();
    const auto home = *domain::EntityId::parse(home_text);
    auto accounts = account_repository::list_accounts(database, home);
    must(accounts.has_value() && !accounts->empty(), "accounts");
    // This refers to an element of `accounts`, which must stay alive and unchanged while the
    // measurements use it.
    const domain::Account& account = accounts->front();
    const std::string first_account = account.id().to_string();

    // The count printed is the one asked for, not one read from the file, so a file chosen through
    // QUILLMOOR_BENCH_FILE should have been generated with the same count.
    std::printf("%d transactions, file %.0f MiB\n", transactions,
                static_cast<double>(fs::file_size(path)) / (1024.0 * 1024.0));
    // The floors add up one integer column with no join, status or date condition, so they show
    // what it costs SQLite merely to visit the rows. Each read below is set against the floor for
    // the table it mainly depends on.
    const std::string sum_entries = "SELECT sum(amount_minor) FROM transaction_entries";
    const double entries_floor = median_ms([&] { scalar(database, sum_entries); });
    const double account_floor = median_ms([&] {
        scalar(database, "SELECT sum(amount_minor) FROM transaction_entries WHERE account_id = ?", first_account);
    });
    const double splits_floor =
        median_ms([&] { scalar(database, "SELECT sum(amount_minor) FROM transaction_splits"); });

    const double balances = median_ms([&] {
        auto result = transaction_page::account_balances(database, home);
        // Both layers are checked: the call must succeed and must also hold a result, or the time
        // of an empty answer would be reported.
        must(result.has_value() && result->has_value(), "balances");
    });
    // One row comes back for each account and currency, and `scalar` steps through them all, so
    // the whole grouping is timed.
    const double plain_balances = median_ms([&] {
        scalar(database,
               "SELECT SUM(e.amount_minor) FROM transaction_entries e JOIN effective_transactions t ON t.id = "
               "e.transaction_id WHERE t.household_id = ? AND t.status = 'posted' GROUP BY e.account_id, "
               "e.currency_code",
               home_text);
    });
    report("all accounts' posted balances", balances, entries_floor, plain_balances);

    const double one = median_ms([&] {
        // kLastDay is the end of the generated period, so the balance takes in the account's whole
        // history, as its floor does.
        auto result = transaction_repository::posted_balance_until(database, account, kLastDay);
        must(result.has_value(), "one balance");
    });
    report("one account's balance", one, account_floor);

    const double groups = median_ms([&] {
        auto result = budget_repository::group_spending(database, home, kFirstDay, kLastDay);
        must(result.has_value(), "group spending");
    });
    report("group spending over the whole period", groups, splits_floor);
    // One month out of 180 is set against the floor for all the splits, so a ratio well below 1 is
    // possible here: it shows how much of the table the date range spares.
    const double month_groups = median_ms([&] {
        auto result = budget_repository::group_spending(database, home, *CalendarDate::from_ymd(2020, 3, 1),
                                                        *CalendarDate::from_ymd(2020, 3, 31));
        must(result.has_value(), "group spending");
    });
    report("group spending over one month", month_groups, splits_floor);

    const double monthly = median_ms([&] {
        auto result = transaction_repository::monthly_totals(database, home, kFirstDay, kLastDay);
        must(result.has_value(), "monthly totals");
    });
    report("monthly totals", monthly, entries_floor);

    const double history = median_ms([&] {
        auto result = net_worth_history::load_history_rows(database, home, kLastDay);
        must(result.has_value(), "history");
    });
    report("net-worth history", history, entries_floor);

    // Just one category is generated with a preset key, the last of the 120. Ordinary transactions
    // start their splits at index 0 to 116 and reach at most 118, so index 119 receives the 180
    // mortgage payments and nothing else.
    const std::string preset = [&] {
        auto borrowed = database.acquire();
        must(borrowed.has_value(), "acquire");
        auto found =
            query_scalar<std::string>(borrowed->get(), "SELECT id FROM categories WHERE preset_key IS NOT NULL");
        must(found.has_value(), "preset");
        return *found;
    }();
    const double page = median_ms([&] {
        // The 180 matching payments are fewer than the 200 of a page, so the page cannot fill up
        // and end the search early. That makes this a harder case than the unfiltered first page
        // below.
        transaction_page::TransactionPageQuery query{.household_id = home, .page_size = 200};
        query.category = transaction_page::TransactionCategoryFilter::category(*domain::EntityId::parse(preset));
        auto result = transaction_page::load_page(database, query);
        must(result.has_value(), "page");
    });
    const double first_page = median_ms([&] {
        transaction_page::TransactionPageQuery query{.household_id = home, .page_size = 200};
        auto result = transaction_page::load_page(database, query);
        must(result.has_value(), "page");
    });
    // The inner LIMIT has to be applied before the count, so SQLite still finds the 200 latest
    // transactions, yet hands back the single integer that `scalar` reads.
    const double page_floor = median_ms([&] {
        scalar(
            database,
            "SELECT count(*) FROM (SELECT * FROM transactions WHERE household_id = ? ORDER BY transaction_date DESC, "
            "id DESC LIMIT 200)",
            home_text);
    });
    report("mortgage preset category page", page, page_floor);
    report("first page (for comparison)", first_page, page_floor);

    // One save as the program commits it (its own write transaction: a transaction and its
    // entry), with the setting every connection now has and with SQLite's default before it.
    const auto save_ms = [&](const char* setting) {
        auto borrowed = database.acquire();
        must(borrowed.has_value(), "acquire");
        storage::Connection& c = borrowed->get();
        must(c.execute_script(std::string{"PRAGMA synchronous = "} + setting).has_value(), "synchronous");
        std::vector<std::string> saved;
        const double ms = median_ms([&] {
            const std::string id = new_id();
            bench::in_one_transaction(c, [&] {
                run(c, "INSERT INTO transactions VALUES (?, ?, '2024-12-31', 'posted', 'Save', 'standard')", id,
                    home_text);
                run(c, "INSERT INTO transaction_entries VALUES (?, ?, ?, -100, 'EUR')", new_id(), id, first_account);
            });
            // The id is noted once its transaction has committed, and the warm-up run's id is
            // noted too, so the clean-up covers all six saves.
            saved.push_back(id);
        });
        // Entries go before the transactions they refer to. The deletion lies outside the timed
        // work and leaves the kept file with the rows it had before.
        bench::in_one_transaction(c, [&] {
            for (const auto& id : saved) {
                run(c, "DELETE FROM transaction_entries WHERE transaction_id = ?", id);
                run(c, "DELETE FROM transactions WHERE id = ?", id);
            }
        });
        // After the FULL measurement the connection would otherwise go back with the weaker
        // setting and pass it on to whoever borrows it next.
        must(c.execute_script("PRAGMA synchronous = EXTRA").has_value(), "synchronous");
        return ms;
    };
    const double save_full = save_ms("FULL");
    const double save_extra = save_ms("EXTRA");
    // FULL takes the place of the floor here, so a ratio of 1.3 means that EXTRA makes a save 30%
    // slower.
    report("one save, synchronous = EXTRA", save_extra, save_full);
    std::printf("%-44s (floor: the same save with synchronous = FULL)\n", "");
    std::move(database).close();

    // A larger history does not lengthen this part: a million transactions still give 100,000
    // inserted rows, while 20,000 give 20,000.
    const int inserted = std::min(transactions, 100000);
    // The scratch folder lies beside the data file, so the inserts are measured on the same
    // storage as the reads and saves.
    const fs::path scratch = path.string() + ".inserts";
    fs::create_directories(scratch);
    // Each variant runs once, with no warm-up or median, so small differences between these
    // figures say little. The plain table is the floor for the other three.
    const double plain_insert = insert_ms(scratch, inserted, Writes::PlainTable);
    const double row_statements = insert_ms(scratch, inserted, Writes::RowStatements);
    const double import_batch = insert_ms(scratch, inserted, Writes::ImportBatch);
    const double unguarded = insert_ms(scratch, inserted, Writes::ImportBatchUnguarded);
    fs::remove_all(scratch);
    std::printf("%-44s %9.1f ms   floor %8.1f ms   ratio %6.1f   (%d rows: transaction, entry, split, link)\n",
                "import's batch write into this schema", import_batch, plain_insert, import_batch / plain_insert,
                inserted);
    std::printf("%-44s %9.1f ms   floor %8.1f ms   ratio %6.1f   (the schema without its insert guards)\n",
                "the same batch write, unguarded", unguarded, plain_insert, unguarded / plain_insert);
    // This variant and the batch write fill the same three tables, but the batch also writes a
    // link for each row, so it does more work for the time shown.
    std::printf("%-44s %9.1f ms   floor %8.1f ms   ratio %6.1f   (one statement per row, no link)\n",
                "the same rows row by row", row_statements, plain_insert, row_statements / plain_insert);
    return 0;
}
