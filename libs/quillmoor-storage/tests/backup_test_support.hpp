/*
 * Builds the data files that backup tests start from and turns results into values that are easy
 * to compare. A file is migrated, filled in one transaction and closed before its path is handed
 * back, so a test can open, copy or alter it straight away. Setup problems are reported as test
 * failures here, which spares the callers their own checks.
 */
#pragma once

// Shared by the backup tests: data files with a known number of transactions,
// copies of them made the way a user would, and the checks every outcome must pass.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/backup_error.hpp"
#include "quillmoor/storage/backup_inspection.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::storage::testing {

namespace fs = std::filesystem;

inline std::string fresh_uuid() { return domain::EntityId::generate().to_string(); }

// ASSERT_TRUE needs a function returning void, and it leaves only this function: a failed script
// marks the test as failed while the caller carries on.
inline void must_run(Connection& connection, const std::string& sql) {
    auto done = connection.execute_script(sql);
    ASSERT_TRUE(done) << done.error().message << "\n  in: " << sql;
}

// A data file migrated with the embedded migrations (up to `stop_after`), with
// one household, account and category and `transactions` posted transactions.
inline fs::path make_data_file(const fs::path& path, int transactions,
                               std::optional<std::int64_t> stop_after = std::nullopt) {
    create_empty_file(path);
    OpenOptions options;
    options.migration_options.stop_after = stop_after;
    auto opened = Database::lock_and_open(path, options);
    if (!opened) {
        // A function that returns a value cannot use ASSERT, so the failure is recorded and the
        // path returned anyway.
        ADD_FAILURE() << opened.error().debug();
        return path;
    }
    // Rows are added only after a full migration. With `stop_after` set the tables may not all
    // exist yet, so `transactions` is ignored.
    if (!stop_after && transactions > 0) {
        auto connection = opened->acquire();
        EXPECT_TRUE(connection);
        if (connection) {
            Connection& c = connection->get();
            const std::string home = fresh_uuid();
            const std::string account = fresh_uuid();
            const std::string category = fresh_uuid();
            // One script in one transaction, with parent rows before the rows that refer to them.
            std::string sql = "BEGIN;";
            sql += "INSERT INTO households (id, name) VALUES ('" + home + "', 'Home');";
            // clang-format off
            sql += "INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES "
                   "('" + account + "', '" + home + "', 'Main', 'checking', 'EUR');";
            sql += "INSERT INTO categories (id, household_id, name, kind, group_name) VALUES "
                   "('" + category + "', '" + home + "', 'Food', 'expense', 'Daily');";
            // clang-format on
            for (int i = 0; i < transactions; ++i) {
                const std::string id = fresh_uuid();
                const std::string entry = fresh_uuid();
                // clang-format off
                sql += "INSERT INTO transactions VALUES "
                       "('" + id + "', '" + home + "', '2024-03-01', 'posted', 'Shop', 'standard');";
                // Each transaction gets one entry and one split of the same -1000 minor units,
                // that is -10.00 EUR, so the split accounts for the whole entry.
                sql += "INSERT INTO transaction_entries VALUES "
                       "('" + entry + "', '" + id + "', '" + account + "', -1000, 'EUR');";
                sql += "INSERT INTO transaction_splits VALUES "
                       "('" + fresh_uuid() + "', '" + entry + "', '" + category + "', -1000, 'EUR');";
                // clang-format on
            }
            sql += "COMMIT;";
            must_run(c, sql);
        }
    }
    // The connection went back at the end of the block above, before the close.
    std::move(*opened).close();
    return path;
}

// The number of transactions, read with a plain connection; -1 when unreadable.
inline std::int64_t transaction_count(const fs::path& path) {
    auto connection = Connection::open(path);
    if (!connection) return -1;
    auto statement = (*connection)->prepare("SELECT count(*) AS n FROM transactions");
    // A failed step and a missing row both end in -1, which no real count can equal.
    if (!statement || !statement->step().value_or(false)) return -1;
    return statement->row().int64("n").value_or(-1);
}

inline std::string kind_text(BackupErrorKind kind) { return std::string{debug_name(kind)}; }

// Success becomes "ok" and an error its debug name, so one string comparison covers both and a
// mismatch prints readable text, such as "DestinationExists" against "ok".
template <typename T>
std::string outcome_text(const BackupResult<T>& result) {
    return result ? std::string{"ok"} : kind_text(result.error());
}

inline Database open_database(const fs::path& path) {
    auto opened = Database::lock_and_open(path);
    if (!opened) {
        ADD_FAILURE() << opened.error().debug();
        // There is no database to return, so the whole test process stops here. The failure is
        // recorded first to leave the reason in the output.
        std::abort();
    }
    return std::move(*opened);
}

}  // namespace quillmoor::storage::testing
