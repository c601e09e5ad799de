#pragma once

// The complete check of a file before it is used as a backup: a sound SQLite
// file whose recorded migrations are this program's first ones, whose schema is
// exactly what those migrations build, with integrity and foreign keys intact.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>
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
    // SQLite's integrity and foreign-key checks over the whole file, and the row
    // counts: every backup, every file being restored, a chosen file, a data file not
    // known to be sound.
    Full,
    // Only what the header, the migration records and the schema cost to read,
    // whatever the file's size: the data file at a start after a clean close, whose
    // content is checked in full by the day's automatic backup instead.
    Structure,
};

namespace backup_repository {

// Refuses the open data file, then inspects the chosen file.
[[nodiscard]] BackupResult<BackupInspection> inspect_backup(const Database& database,
                                                            const std::filesystem::path& path);
// WalJournalPresent or RollbackJournalPresent when a non-empty "-wal" or "-journal" is
// beside the file: opening it would fold that into the file first.
[[nodiscard]] BackupResult<void> refuse_side_journals(const std::filesystem::path& path);
// Refuses a file with a non-empty "-wal" or "-journal" beside it (opening it
// would fold that into the file first), then checks everything. A stop asked
// through `stop` ends the check early with a failure.
[[nodiscard]] BackupResult<BackupInspection> inspect_backup_file(const std::filesystem::path& path,
                                                                 std::stop_token stop = {});
// The lighter check of the data file at start: content only; its schema version. A stop
// asked through `stop` ends the check early with Stopped, which says nothing of the file.
[[nodiscard]] BackupResult<std::int64_t> validate_backup_file(const std::filesystem::path& path,
                                                              ContentCheck depth = ContentCheck::Full,
                                                              std::stop_token stop = {});
// A connection with the program's settings (defensive, untrusted schema) on a
// file that starts like an SQLite database.
[[nodiscard]] BackupResult<std::unique_ptr<Connection>> open_backup(const std::filesystem::path& path);
[[nodiscard]] BackupResult<SchemaFigures> inspect(Connection& connection, ContentCheck depth = ContentCheck::Full);
[[nodiscard]] BackupResult<void> check_integrity(Connection& connection);
[[nodiscard]] BackupResult<std::vector<SchemaEntry>> schema_listing(Connection& connection);
// The SHA-256 of the file's bytes; FileInaccessible when it cannot be read or a stop was asked.
[[nodiscard]] BackupResult<Sha256Digest> file_fingerprint(const std::filesystem::path& path, std::stop_token stop = {});

// While it lives, every statement of the connection ends (SQLITE_INTERRUPT) once a stop
// is asked through the token: a check or a copy of a large file then ends within
// milliseconds instead of running to its end. The progress handler sees a stop between
// the statement's steps; the integrity check walks the whole file within one step, and
// only an interrupt asked from the stopping thread ends it there.
class InterruptOnStop {
public:
    InterruptOnStop(Connection& connection, std::stop_token stop);
    InterruptOnStop(const InterruptOnStop&) = delete;
    InterruptOnStop& operator=(const InterruptOnStop&) = delete;
    ~InterruptOnStop();

private:
    struct Interrupt {
        sqlite3* handle;
        void operator()() const noexcept;
    };
    Connection& connection_;
    std::stop_token stop_;
    std::optional<std::stop_callback<Interrupt>> interrupt_;
};

}  // namespace backup_repository

}  // namespace quillmoor::storage
