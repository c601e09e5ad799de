#pragma once

// The complete check of a file before it is used as a backup: a sound SQLite
// file whose recorded migrations are this program's first ones, whose schema is
// exactly what those migrations build, with integrity and foreign keys intact.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quillmoor/storage/backup_error.hpp"
#include "quillmoor/storage/digest.hpp"
#include "quillmoor/storage/sqlite.hpp"

namespace quillmoor::storage {

struct BackupInspection {
    std::filesystem::path path;
    std::uint64_t size_bytes = 0;
    // The file system's creation (birth) time, when it reports one.
    std::optional<std::chrono::sys_time<std::chrono::nanoseconds>> created_at;
    std::int64_t schema_version = 0;
    std::uint64_t account_count = 0;
    std::uint64_t transaction_count = 0;
    Sha256Digest fingerprint{};

    // Every field; paths by the component comparison.
    [[nodiscard]] bool matches(const BackupInspection& other) const;
};

struct SchemaEntry {
    std::string type;
    std::string name;
    std::string tbl_name;
    std::optional<std::string> sql;
    friend bool operator==(const SchemaEntry&, const SchemaEntry&) = default;
};

struct SchemaFigures {
    std::int64_t schema_version = 0;
    std::uint64_t account_count = 0;
    std::uint64_t transaction_count = 0;
};

// How much of a file's content is read before it is accepted. Both levels check
// the header, the recorded migrations and the schema.
enum class ContentCheck : std::uint8_t {
    // SQLite's integrity and foreign-key checks over the whole file: every backup,
    // every file being restored, a chosen file, a data file not known to be sound.
    Full,
    // SQLite's quick check of the file's structure, without the cross-checks of
    // indexes and references: the data file at a start after a clean close.
    Quick,
};

namespace backup_repository {

// Refuses the open data file, then inspects the chosen file.
[[nodiscard]] BackupResult<BackupInspection> inspect_backup(const Database& database,
                                                            const std::filesystem::path& path);
// Refuses a file with a non-empty "-wal" or "-journal" beside it (opening it
// would fold that into the file first), then checks everything.
[[nodiscard]] BackupResult<BackupInspection> inspect_backup_file(const std::filesystem::path& path);
// The lighter check of the data file at start: content only; its schema version.
[[nodiscard]] BackupResult<std::int64_t> validate_backup_file(const std::filesystem::path& path,
                                                              ContentCheck depth = ContentCheck::Full);
// A connection with the program's settings (defensive, untrusted schema) on a
// file that starts like an SQLite database.
[[nodiscard]] BackupResult<std::unique_ptr<Connection>> open_backup(const std::filesystem::path& path);
[[nodiscard]] BackupResult<SchemaFigures> inspect(Connection& connection, ContentCheck depth = ContentCheck::Full);
[[nodiscard]] BackupResult<void> check_integrity(Connection& connection);
// The quick check of the structure: BackupDamaged unless SQLite answers "ok".
[[nodiscard]] BackupResult<void> check_structure(Connection& connection);
[[nodiscard]] BackupResult<std::vector<SchemaEntry>> schema_listing(Connection& connection);
[[nodiscard]] BackupResult<Sha256Digest> file_fingerprint(const std::filesystem::path& path);

}  // namespace backup_repository

}  // namespace quillmoor::storage
