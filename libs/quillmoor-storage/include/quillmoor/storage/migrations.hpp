#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/storage/digest.hpp"
#include "quillmoor/storage/sqlite.hpp"

namespace quillmoor::storage {

// The table in which every data file records its applied migrations. The backup
// and restore checks read the same table, so the name lives here only.
inline constexpr std::string_view migration_table_name = "_quillmoor_migrations";

// SHA-384 over the exact bytes of the migration file (sha384 of digest.hpp).
using MigrationChecksum = Sha384Digest;

// One forward-only migration: its SQL runs as one script inside its own
// transaction.
struct Migration {
    std::int64_t version = 0;
    std::string description;
    std::string_view sql;  // the exact bytes; the list's owner keeps them alive
    MigrationChecksum checksum{};

    // Computes the checksum over the exact bytes of `sql`.
    [[nodiscard]] static Migration make(std::int64_t version, std::string description, std::string_view sql);
};

// A migration file as compiled into the program (generated from migrations/*.sql).
struct EmbeddedMigration {
    std::int64_t version;
    std::string_view description;  // the file name's words, "_" read as a space
    std::string_view file_name;
    std::string_view sql;
    std::string_view build_sha384;  // lower-case hex computed by the build over the file
};
[[nodiscard]] std::span<const EmbeddedMigration> embedded_migration_files() noexcept;

// MIGRATIONS: the embedded list in ascending version, checksums computed once.
[[nodiscard]] std::span<const Migration> migrations();

struct MigrationError {
    enum class Kind : std::uint8_t {
        InvalidList,       // the list given to the runner is not strictly ascending from 1
        Connection,        // no connection could be taken
        Sql,               // reading or writing the record table failed
        FailedRecord,      // a record has success = false
        UnknownVersion,    // a recorded version is not in the list
        ChecksumMismatch,  // a recorded checksum differs from the list's
        Statement,         // a statement of a migration failed; its transaction rolled back
        ForeignDatabase,   // the file holds a schema but no record table: another program's database
    };

    Kind kind;
    std::int64_t version = 0;  // the migration or record concerned, 0 when none
    std::optional<SqlError> sql_error;

    [[nodiscard]] std::string debug() const;
    friend bool operator==(const MigrationError&, const MigrationError&) = default;
};

struct MigrationOptions {
    // Tests only: apply nothing above this version, so later conversions can be
    // checked on rows written in an earlier form.
    std::optional<std::int64_t> stop_after;
};

// Applies, in version order, every migration of `list` that the file has not
// recorded. Refuses, before changing anything, a file with a failed record or a
// recorded version outside the list; a recorded checksum that differs stops the
// walk at that version.
[[nodiscard]] std::expected<void, MigrationError> run_migrations(Connection& connection,
                                                                 std::span<const Migration> list,
                                                                 MigrationOptions options = {});
// The same with the embedded list.
[[nodiscard]] std::expected<void, MigrationError> run_migrations(Connection& connection, MigrationOptions options = {});

}  // namespace quillmoor::storage
