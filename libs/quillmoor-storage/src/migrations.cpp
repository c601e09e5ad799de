/*
 * Brings a SQLite database up to the schema that the embedded SQL files describe, and records each
 * applied file with a checksum of its text. The embedded files become one sorted list, which is
 * checked together with the database before the first script runs. Recorded versions are then
 * compared by checksum, and missing ones are applied in rising order, each in its own transaction
 * together with its record. A failure therefore keeps the migrations committed before it, and the
 * next run continues from there.
 */
#include "quillmoor/storage/migrations.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>

namespace quillmoor::storage {

Migration Migration::make(std::int64_t version, std::string description, std::string_view sql) {
    return Migration{version, std::move(description), sql, sha384(sql)};
}

// Built once, on the first call, and kept for the life of the process, so the returned span stays
// valid.
std::span<const Migration> migrations() {
    static const std::vector<Migration> list = [] {
        std::vector<Migration> out;
        for (const auto& file : embedded_migration_files()) {
            out.push_back(Migration::make(file.version, std::string(file.description), file.sql));
        }
        // run_migrations wants version i + 1 at position i, so the order in which the files were
        // embedded must not matter.
        std::ranges::sort(out, {}, &Migration::version);
        return out;
    }();
    return list;
}

// Gives text such as "InvalidList(version 4)", with the SQL error after a comma when there is one.
std::string MigrationError::debug() const {
    std::string name;
    switch (kind) {
    case Kind::InvalidList: name = "InvalidList"; break;
    case Kind::Connection: name = "Connection"; break;
    case Kind::Sql: name = "Sql"; break;
    case Kind::FailedRecord: name = "FailedRecord"; break;
    case Kind::UnknownVersion: name = "UnknownVersion"; break;
    case Kind::ChecksumMismatch: name = "ChecksumMismatch"; break;
    case Kind::Statement: name = "Statement"; break;
    case Kind::ForeignDatabase: name = "ForeignDatabase"; break;
    }
    name += "(version " + std::to_string(version);
    if (sql_error) name += ", " + sql_error->debug();
    return name + ")";
}

namespace {

// A table name cannot be a bound parameter in SQL, so it is joined into the text here; values are
// still bound by the callers.
std::string record_table_sql(std::string_view head, std::string_view tail = {}) {
    std::string sql(head);
    sql += migration_table_name;
    sql += tail;
    return sql;
}

// Version 0 marks an error that belongs to no single migration, since valid versions start at 1.
std::unexpected<MigrationError> fail(MigrationError::Kind kind, std::int64_t version,
                                     std::optional<SqlError> error = std::nullopt) {
    return std::unexpected(MigrationError{kind, version, std::move(error)});
}

// Runs one script and writes its record in the same transaction, so neither is committed without
// the other.
std::expected<void, MigrationError> apply(Connection& connection, const Migration& migration) {
    const auto started = std::chrono::steady_clock::now();
    auto transaction = TransactionGuard::immediate(connection);
    if (!transaction) return fail(MigrationError::Kind::Statement, migration.version, transaction.error());
    if (auto ran = connection.execute_script(migration.sql); !ran) {
        return fail(MigrationError::Kind::Statement, migration.version, ran.error());
    }
    // A script that ends its own transaction would leave the record outside it.
    if (connection.in_autocommit()) {
        return fail(MigrationError::Kind::Statement, migration.version,
                    SqlError::misuse("the migration ended its own transaction"));
    }
    {
        // The inner block destroys the insert statement before the commit, because SQLite refuses
        // to commit while a write statement is still in progress.
        auto insert = connection.prepare(record_table_sql(
            "INSERT INTO ",
            " ( version, description, success, checksum, execution_time ) VALUES ( ?1, ?2, TRUE, ?3, -1 )"));
        if (!insert) return fail(MigrationError::Kind::Sql, migration.version, insert.error());
        insert->bind(1, migration.version).bind(2, migration.description).bind_blob(3, migration.checksum);
        if (auto inserted = insert->execute(); !inserted) {
            return fail(MigrationError::Kind::Sql, migration.version, inserted.error());
        }
    }
    if (auto committed = transaction->commit(); !committed) {
        return fail(MigrationError::Kind::Statement, migration.version, committed.error());
    }
    // The migration is committed: how long it took is only a note for diagnostics, so a
    // failure to write it (a disk error right after the commit) leaves the -1 the record
    // was written with and never reports the committed migration as failed.
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - started).count();
    // Measured after the commit, so the commit's own time is included. The unit is nanoseconds: 2
    // ms is stored as 2000000.
    if (auto update = connection.prepare(record_table_sql("UPDATE ", " SET execution_time = ?1 WHERE version = ?2"))) {
        update->bind(1, static_cast<std::int64_t>(elapsed)).bind(2, migration.version);
        (void)update->execute();
    }
    return {};
}

}  // namespace

std::expected<void, MigrationError> run_migrations(Connection& connection, std::span<const Migration> list,
                                                   MigrationOptions options) {
    // Versions must run 1, 2, 3 without gaps or repeats. For 1, 2, 4 the third entry should be 3,
    // so the error names version 4. This also makes list.size() the highest known version, which
    // the range check below relies on.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].version != static_cast<std::int64_t>(i) + 1) {
            return fail(MigrationError::Kind::InvalidList, list[i].version);
        }
    }

    // A file with a schema but without our record table belongs to another program:
    // migrating it would turn it into a data file, or leave it half-migrated. It is
    // refused before the record table is created, so nothing is written.
    {
        // An empty file gives 0 because the first EXISTS is false, and a file with the record
        // table gives 0 because of the second. A schema without that table gives 1.
        auto foreign = connection.prepare(
            "SELECT EXISTS (SELECT 1 FROM sqlite_schema) AND NOT EXISTS "
            "(SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1) AS foreign_schema");
        if (!foreign) return fail(MigrationError::Kind::Sql, 0, foreign.error());
        foreign->bind(1, migration_table_name);
        auto found = foreign->step();
        if (!found) return fail(MigrationError::Kind::Sql, 0, found.error());
        if (!*found) return fail(MigrationError::Kind::Sql, 0);
        auto is_foreign = foreign->row().int64("foreign_schema");
        if (!is_foreign) return fail(MigrationError::Kind::Sql, 0);
        if (*is_foreign != 0) return fail(MigrationError::Kind::ForeignDatabase, 0);
    }

    if (auto created = connection.execute_script(record_table_sql("CREATE TABLE IF NOT EXISTS ", R"( (
    version BIGINT PRIMARY KEY,
    description TEXT NOT NULL,
    installed_on TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    success BOOLEAN NOT NULL,
    checksum BLOB NOT NULL,
    execution_time BIGINT NOT NULL
);)"));
        !created) {
        return fail(MigrationError::Kind::Sql, 0, created.error());
    }

    {
        // apply writes TRUE in every record, so a false one did not come from it. The lowest such
        // version is reported and nothing is applied.
        auto failed = connection.prepare(
            record_table_sql("SELECT version FROM ", " WHERE success = false ORDER BY version LIMIT 1"));
        if (!failed) return fail(MigrationError::Kind::Sql, 0, failed.error());
        auto found = failed->step();
        if (!found) return fail(MigrationError::Kind::Sql, 0, found.error());
        if (*found) {
            auto version = failed->row().int64("version");
            return fail(MigrationError::Kind::FailedRecord, version.value_or(0));
        }
    }

    // A checksum stored in another type than BLOB can never match.
    std::map<std::int64_t, std::optional<std::vector<std::uint8_t>>> applied;
    {
        auto records = connection.prepare(record_table_sql("SELECT version, checksum FROM ", " ORDER BY version"));
        if (!records) return fail(MigrationError::Kind::Sql, 0, records.error());
        while (true) {
            auto more = records->step();
            if (!more) return fail(MigrationError::Kind::Sql, 0, more.error());
            if (!*more) break;
            auto version = records->row().int64("version");
            if (!version) return fail(MigrationError::Kind::UnknownVersion, 0);
            auto checksum = records->row().blob("checksum");
            applied.emplace(*version, checksum ? std::optional{std::move(*checksum)} : std::nullopt);
        }
    }

    // With 12 migrations in the list, a recorded version 13 stops the run: the database has been
    // through a migration this list does not know.
    for (const auto& [version, checksum] : applied) {
        if (version < 1 || version > static_cast<std::int64_t>(list.size())) {
            return fail(MigrationError::Kind::UnknownVersion, version);
        }
    }

    for (const Migration& migration : list) {
        if (auto recorded = applied.find(migration.version); recorded != applied.end()) {
            const auto& stored = recorded->second;
            // An edited script has a different checksum from the one recorded when it ran, so the
            // schema may no longer be what the script says.
            if (!stored || !std::ranges::equal(*stored, migration.checksum)) {
                return fail(MigrationError::Kind::ChecksumMismatch, migration.version);
            }
            continue;
        }
        // Tested after the checksum, so recorded versions beyond the limit are still verified;
        // that is also why the loop continues rather than ends. With versions 1 and 2 recorded,
        // five in the list and stop_after 3, version 3 runs while 4 and 5 are skipped.
        if (options.stop_after && migration.version > *options.stop_after) continue;
        if (auto done = apply(connection, migration); !done) return done;
    }
    return {};
}

std::expected<void, MigrationError> run_migrations(Connection& connection, MigrationOptions options) {
    return run_migrations(connection, migrations(), options);
}

}  // namespace quillmoor::storage
