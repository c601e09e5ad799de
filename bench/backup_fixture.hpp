/*
 * Builds the test ledger through the program's own connection, and runs the reference copies and
 * checks through raw SQLite handles that each function opens and closes itself. The ledger needs a
 * file that already has the program's tables, and it becomes visible to those handles once its
 * single transaction is committed. The copies take a source and a target path, and the caller
 * clears the target between runs. Failures reported through must abort the process, so no figure
 * is printed for work that broke off.
 */
#pragma once

// What the backup benchmarks share: a ledger of a given size, and SQLite's own copies and
// checks of a file, the floors their figures are set beside.

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench_support.hpp"

namespace quillmoor::bench {

// One household, five accounts, twenty categories and `transactions` posted transactions
// of one entry and one split each, spread over ten years.
inline void fill_ledger(storage::Connection& c, int transactions) {
    // Random identifiers land all over the indexes: without a large cache the
    // generation would spend its time re-reading pages.
    must(c.execute_script("PRAGMA cache_size = -1000000").has_value(), "cache size");
    // One transaction holds every insert, which spares a commit per row; a failure aborts before
    // the commit, so no partial ledger is committed. Rows go in parents first: household, accounts
    // and categories, then transactions.
    auto transaction = storage::TransactionGuard::immediate(c);
    must(transaction.has_value(), "begin");
    const std::string home = new_id();
    run(c, "INSERT INTO households (id, name) VALUES (?, 'Home')", home);
    std::vector<std::string> accounts;
    std::vector<std::string> categories;
    for (int i = 0; i < 5; ++i) {
        accounts.push_back(new_id());
        run(c,
            "INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES (?, ?, ?, "
            "'checking', 'EUR')",
            accounts.back(), home, "Account " + std::to_string(i));
    }
    // Integer division puts five categories in each of the groups 0 to 3: category 7 falls in
    // Group 1.
    for (int i = 0; i < 20; ++i) {
        categories.push_back(new_id());
        run(c,
            "INSERT INTO categories (id, household_id, name, kind, group_name) VALUES (?, ?, ?, 'expense', "
            "?)",
            categories.back(), home, "Category " + std::to_string(i), "Group " + std::to_string(i / 5));
    }
    // A fixed seed repeats the same amounts, shops, accounts and categories in each run; the
    // identifiers still differ.
    std::mt19937 random{20240301};
    for (int n = 0; n < transactions; ++n) {
        const std::string id = new_id();
        const std::string entry = new_id();
        // Scales n to a day from 0 to 3649. The product needs 64 bits, since it passes the int
        // range near n = 588,000. Halfway, 500,000 of 1,000,000 gives 1825.
        const int day_index = static_cast<int>(static_cast<std::int64_t>(n) * 3650 / transactions);
        // Room for any int the directives could print, so no date is ever cut short.
        char day[32];
        // Years count 365 days and months 31, and the day wraps at 28 so that it exists in every
        // month. Day 1825 gives 2020-01-06. Dates do not rise strictly: day 27 is 2015-01-28 and
        // day 28 is 2015-01-01.
        std::snprintf(day, sizeof day, "%04d-%02d-%02d", 2015 + day_index / 365, 1 + (day_index % 365) / 31 % 12,
                      1 + day_index % 28);
        // From 100 to 20099 minor units. The signed type matters: negating the generator's
        // unsigned result would wrap instead of giving an expense.
        const std::int64_t amount = 100 + random() % 20000;
        run(c, "INSERT INTO transactions VALUES (?, ?, ?, 'posted', ?, 'standard')", id, home, std::string{day},
            "Shop " + std::to_string(random() % 500));
        // The entry and its one split carry the same negative amount, so the split accounts for
        // the whole entry.
        run(c, "INSERT INTO transaction_entries VALUES (?, ?, ?, ?, 'EUR')", entry, id,
            accounts[random() % accounts.size()], -amount);
        run(c, "INSERT INTO transaction_splits VALUES (?, ?, ?, ?, 'EUR')", new_id(), entry,
            categories[random() % categories.size()], -amount);
        if ((n + 1) % 100000 == 0) std::fprintf(stderr, "  %d transactions written\n", n + 1);
    }
    must(transaction->commit().has_value(), "commit");
}

inline void sqlite_vacuum_into(const std::filesystem::path& source, const std::filesystem::path& target) {
    sqlite3* db = nullptr;
    must(sqlite3_open_v2(source.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK, "open");
    sqlite3_stmt* stmt = nullptr;
    must(sqlite3_prepare_v2(db, "VACUUM INTO ?1", -1, &stmt, nullptr) == SQLITE_OK, "prepare");
    // Bound as a parameter, the path needs no quoting inside the SQL.
    sqlite3_bind_text(stmt, 1, target.c_str(), -1, SQLITE_TRANSIENT);
    // The statement gives no rows, so one step does the whole copy and ends in SQLITE_DONE. It
    // fails if the target already holds data.
    must(sqlite3_step(stmt) == SQLITE_DONE, "vacuum into");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

inline void sqlite_online_backup(const std::filesystem::path& source, const std::filesystem::path& target) {
    sqlite3* from = nullptr;
    sqlite3* to = nullptr;
    must(sqlite3_open_v2(source.c_str(), &from, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK, "open source");
    must(sqlite3_open_v2(target.c_str(), &to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK,
         "open target");
    // The destination comes first in this call, then the source.
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    must(backup != nullptr, "backup init");
    // A page count of -1 copies everything in one step, holding the read lock on the source
    // throughout.
    must(sqlite3_backup_step(backup, -1) == SQLITE_DONE, "backup step");
    // The backup must be finished before either connection is closed, or sqlite3_close would
    // answer SQLITE_BUSY.
    sqlite3_backup_finish(backup);
    sqlite3_close(to);
    sqlite3_close(from);
}

inline void sqlite_checks(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    must(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK, "open");
    for (const char* sql : {"PRAGMA integrity_check", "PRAGMA foreign_key_check"}) {
        sqlite3_stmt* stmt = nullptr;
        must(sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK, sql);
        while (sqlite3_step(stmt) == SQLITE_ROW) {}
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
}

// PRAGMA integrity_check alone.
inline void sqlite_integrity_check(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    must(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK, "open");
    sqlite3_stmt* stmt = nullptr;
    must(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK, "integrity_check");
    // A sound file gives the single row "ok"; any other text ends the run. The step comes first
    // because the column can be read only once a row is there.
    must(sqlite3_step(stmt) == SQLITE_ROW &&
             std::string{reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))} == "ok",
         "integrity_check");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

}  // namespace quillmoor::bench
