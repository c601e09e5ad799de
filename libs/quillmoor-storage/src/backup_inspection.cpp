/*
 * Decides whether a file is a backup this program can use, and collects its figures.
 * inspect_backup_file hashes the file, opens it, lets inspect compare its migration records and
 * schema with the program's own migrations, and hashes it again before returning the facts.
 * validate_backup_file runs the same inspect at a chosen depth, without hashing, and returns only
 * the schema version. Both look at a stop token between steps, and InterruptOnStop carries a stop
 * into a running SQLite statement. Because an interrupted statement looks like a failed one, they
 * ask the token before they trust an error from inspect.
 */
#include "quillmoor/storage/backup_inspection.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "quillmoor/storage/backup_file_system.hpp"
#include "quillmoor/storage/migrations.hpp"

namespace quillmoor::storage {

namespace fs = std::filesystem;

// All seven values must agree, so a byte-for-byte copy at another path does not match although its
// fingerprint is equal.
bool BackupInspection::matches(const BackupInspection& other) const {
    return backup_paths::same_path(path, other.path) && size_bytes == other.size_bytes &&
           created_at == other.created_at && schema_version == other.schema_version &&
           account_count == other.account_count && transaction_count == other.transaction_count &&
           fingerprint == other.fingerprint;
}

namespace backup_repository {

namespace {

using Kind = BackupErrorKind;

fs::path with_suffix(const fs::path& path, std::string_view suffix) {
    fs::path out = path;
    // Appends to the name itself: "a.db" and "-wal" give "a.db-wal", where the / operator would
    // give "a.db/-wal".
    out += std::string{suffix};
    return out;
}

BackupResult<std::int64_t> count_rows(Connection& connection, std::string_view sql) {
    auto statement = connection.prepare(sql);
    if (!statement) return backup_fail(Kind::NotABackup);
    auto row = statement->step();
    if (!row || !*row) return backup_fail(Kind::NotABackup);
    // The query must name its result column n.
    auto count = statement->row().int64("n");
    if (!count) return backup_fail(Kind::NotABackup);
    return *count;
}

struct MigrationRecord {
    std::int64_t version;
    std::int64_t success;
    // Empty when the column is NULL, which inspect counts as a mismatch.
    std::optional<std::vector<std::uint8_t>> checksum;
};

// Reads the records; a value that cannot be read as asked is kept as a mismatch
// (none), because the table itself was readable.
struct MigrationRecords {
    std::vector<std::optional<MigrationRecord>> rows;
    std::int64_t last_version = 0;
};

BackupResult<MigrationRecords> read_records(Connection& connection) {
    // The order matters twice: inspect compares row i with migration i, and the last row must
    // carry the highest version.
    auto statement = connection.prepare(std::string{"SELECT version, success, checksum FROM "} +
                                        std::string{migration_table_name} + " ORDER BY version");
    if (!statement) return backup_fail(Kind::NotABackup);
    std::vector<std::optional<MigrationRecord>> records;
    std::optional<std::int64_t> last_version;
    while (true) {
        auto more = statement->step();
        if (!more) return backup_fail(Kind::NotABackup);
        if (!*more) break;
        const Row row = statement->row();
        auto version = row.int64("version");
        auto success = row.int64("success");
        auto checksum = row.optional_blob("checksum");
        // Overwritten by every row, so it ends as the version of the last one. If that one cannot
        // be read as an integer it ends empty, and the file is refused below.
        last_version = version ? std::optional{*version} : std::nullopt;
        if (version && success && checksum) {
            records.push_back(MigrationRecord{*version, *success, std::move(*checksum)});
        } else {
            // The placeholder keeps the row's position and the row count right, so inspect reports
            // incompatible migrations and not an unreadable table.
            records.push_back(std::nullopt);
        }
    }
    if (records.empty() || !last_version) return backup_fail(Kind::NotABackup);
    return MigrationRecords{std::move(records), *last_version};
}

}  // namespace

InterruptOnStop::InterruptOnStop(Connection& connection, std::stop_token stop)
    : connection_(connection), stop_(std::move(stop)) {
    // A token without a stop source can never ask for a stop, so no handler is installed; the
    // destructor makes the same test before removing one.
    if (!stop_.stop_possible()) return;
    // Called every few hundred virtual machine steps: a nonzero answer interrupts the statement.
    sqlite3_progress_handler(
        connection_.handle(), 256,
        [](void* token) { return static_cast<const std::stop_token*>(token)->stop_requested() ? 1 : 0; }, &stop_);
    // Runs at once when the stop was asked already; the handler above covers that case too.
    interrupt_.emplace(stop_, Interrupt{connection_.handle()});
}

// May run on the thread that requests the stop; SQLite allows this call from another thread as
// long as the connection is open.
void InterruptOnStop::Interrupt::operator()() const noexcept { sqlite3_interrupt(handle); }

InterruptOnStop::~InterruptOnStop() {
    // Waits for an interrupt being asked on another thread: the connection outlives it.
    interrupt_.reset();
    // The handler holds a pointer to stop_, which dies with this object while the connection lives
    // on.
    if (stop_.stop_possible()) sqlite3_progress_handler(connection_.handle(), 0, nullptr, nullptr);
}

// Hashes the file's bytes with SHA-256. A stop is reported as FileInaccessible, just like a read
// error, so a caller who needs the difference must ask the token.
BackupResult<Sha256Digest> file_fingerprint(const fs::path& path, std::stop_token stop) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return backup_fail(Kind::FileInaccessible);
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    if (context == nullptr || EVP_DigestInit_ex(context, EVP_sha256(), nullptr) != 1) {
        // Freeing a null context is allowed, so both halves of the condition share this path.
        EVP_MD_CTX_free(context);
        ::close(fd);
        return backup_fail(Kind::FileInaccessible);
    }
    // Reads up to 1 MiB (1 << 20 = 1048576 bytes) at a time; the stop is looked at before each
    // read, so a large file does not delay it for long.
    std::vector<unsigned char> buffer(1 << 20);
    bool failed = false;
    while (true) {
        if (stop.stop_requested()) {
            failed = true;
            break;
        }
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            failed = true;
            break;
        }
        if (n == 0) break;
        if (EVP_DigestUpdate(context, buffer.data(), static_cast<std::size_t>(n)) != 1) {
            failed = true;
            break;
        }
    }
    Sha256Digest digest{};
    unsigned int size = 0;
    // Skipped after a failure, so a digest over part of the file is never finished.
    if (!failed && (EVP_DigestFinal_ex(context, digest.data(), &size) != 1 || size != digest.size())) failed = true;
    // Every way out of the loop leads here, so the context and the descriptor are released exactly
    // once.
    EVP_MD_CTX_free(context);
    if (::close(fd) != 0) failed = true;
    if (failed) return backup_fail(Kind::FileInaccessible);
    return digest;
}

BackupResult<std::unique_ptr<Connection>> open_backup(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return backup_fail(Kind::FileInaccessible);
    // SQLite itself would accept an empty file as an empty database, so short files are refused
    // before it is asked.
    if (!S_ISREG(info.st_mode) || info.st_size < 100) return backup_fail(Kind::BackupDamaged);
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return backup_fail(Kind::BackupDamaged);
        std::array<char, 16> header{};
        std::size_t read_total = 0;
        // One read may deliver fewer bytes than asked. End of file or an error leaves read_total
        // below 16, and the comparison below refuses the file.
        while (read_total < header.size()) {
            const ssize_t n = ::read(fd, header.data() + read_total, header.size() - read_total);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            read_total += static_cast<std::size_t>(n);
        }
        ::close(fd);
        static constexpr char expected[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                              'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
        // All 16 bytes count, including the closing zero, hence memcmp and not a string
        // comparison.
        if (read_total != header.size() || std::memcmp(header.data(), expected, sizeof expected) != 0) {
            return backup_fail(Kind::BackupDamaged);
        }
    }
    // The program's own settings: a chosen file may be crafted, and its triggers
    // and views must not run functions with side effects through our checks.
    auto connection = Connection::open(path);
    if (!connection) return backup_fail(Kind::BackupDamaged);
    return std::move(*connection);
}

namespace {

// Both pragmas answer one row "ok" for a sound file, else one row per problem.
BackupResult<void> answers_ok(Connection& connection, std::string_view pragma, std::string_view column) {
    auto statement = connection.prepare(pragma);
    if (!statement) return backup_fail(Kind::BackupDamaged);
    std::vector<std::string> rows;
    while (true) {
        // A failed step counts as damage, and so does an interrupted one; the caller that owns the
        // stop token has to tell them apart.
        auto more = statement->step();
        if (!more) return backup_fail(Kind::BackupDamaged);
        if (!*more) break;
        auto text = statement->row().optional_bytes(column);
        if (!text || !*text) return backup_fail(Kind::BackupDamaged);
        rows.emplace_back((*text)->begin(), (*text)->end());
    }
    // Exactly one row is required, so an empty answer is refused as well.
    if (rows.size() != 1 || rows.front() != "ok") return backup_fail(Kind::BackupDamaged);
    return {};
}

}  // namespace

BackupResult<void> check_integrity(Connection& connection) {
    // Page and index structure come first, since the foreign key check reads through the same
    // tables and indexes.
    if (auto sound = answers_ok(connection, "PRAGMA integrity_check", "integrity_check"); !sound) return sound;
    auto statement = connection.prepare("PRAGMA foreign_key_check");
    if (!statement) return backup_fail(Kind::InvalidReferences);
    auto row = statement->step();
    if (!row || *row) return backup_fail(Kind::InvalidReferences);
    return {};
}

// Run on both the file and the reference database. The fixed order lets inspect compare the two
// lists entry by entry.
BackupResult<std::vector<SchemaEntry>> schema_listing(Connection& connection) {
    // Only SQLite's own objects (a real "sqlite_" prefix: the underscore escaped,
    // since in LIKE it matches any character) and exactly the migration record
    // table are left out; an index or trigger on that table is compared too.
    auto statement = connection.prepare(
        "SELECT type, name, tbl_name, sql FROM sqlite_schema "
        "WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\' AND NOT (type = 'table' AND name = ?1) "
        "ORDER BY type, name");
    if (!statement) return backup_fail(Kind::NotABackup);
    statement->bind(1, migration_table_name);
    std::vector<SchemaEntry> entries;
    while (true) {
        auto more = statement->step();
        if (!more) return backup_fail(Kind::NotABackup);
        if (!*more) break;
        const Row row = statement->row();
        auto type = row.optional_bytes("type");
        auto name = row.optional_bytes("name");
        auto table = row.optional_bytes("tbl_name");
        auto sql = row.optional_bytes("sql");
        // An unreadable value ends the listing, while a NULL passes this test and is handled
        // below.
        if (!type || !name || !table || !sql) return backup_fail(Kind::NotABackup);
        const auto text = [](const std::optional<std::vector<std::uint8_t>>& bytes) {
            return bytes ? std::string(bytes->begin(), bytes->end()) : std::string{};
        };
        SchemaEntry entry{text(*type), text(*name), text(*table), std::nullopt};
        // A NULL sql stays an empty optional and so differs from an empty text when entries are
        // compared.
        if (*sql) entry.sql = text(*sql);
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Proves the schema by rebuilding it: the recorded migrations must be the program's own, and
// running them in an empty database must give the same objects as the file has. The cheap record
// checks go before the rebuild, and row counts come last, once the tables are known to exist.
BackupResult<SchemaFigures> inspect(Connection& connection, ContentCheck depth) {
    if (depth == ContentCheck::Full) {
        if (auto sound = check_integrity(connection); !sound) return std::unexpected(sound.error());
    }
    auto records = read_records(connection);
    if (!records) return std::unexpected(records.error());
    const std::int64_t version = records->last_version;

    const auto all = migrations();
    // Tested before the records are compared, so a file from a newer program gets its own message
    // and not one about incompatible migrations.
    if (all.empty() || version > all.back().version) return backup_fail(Kind::BackupFromNewerVersion);
    // Counts the migrations up to the file's version and relies on migrations() being in ascending
    // order. With versions 1 to 4 and a file at 3 the count is 3, so the file needs exactly three
    // records; a missing or extra one is refused.
    std::size_t expected_count = 0;
    while (expected_count < all.size() && all[expected_count].version <= version) ++expected_count;
    if (expected_count != records->rows.size() || version < 2) return backup_fail(Kind::IncompatibleMigrations);

    {
        // A private database in memory, gone at the end of the block; the file is not changed by
        // the scripts.
        auto reference = Connection::open(":memory:");
        if (!reference) return backup_fail(Kind::FileInaccessible);
        for (std::size_t i = 0; i < expected_count; ++i) {
            const auto& record = records->rows[i];
            const Migration& migration = all[i];
            // The four-iterator form of equal also compares lengths, so a shortened checksum fails
            // and is not read past its end.
            if (!record || record->version != migration.version || record->success != 1 || !record->checksum ||
                !std::equal(record->checksum->begin(), record->checksum->end(), migration.checksum.begin(),
                            migration.checksum.end())) {
                return backup_fail(Kind::IncompatibleMigrations);
            }
            // The SQL comes from the program's own list, not from the file, and runs only after
            // the matching record has passed.
            if (!(*reference)->execute_script(migration.sql)) return backup_fail(Kind::IncompatibleMigrations);
        }
        auto file_schema = schema_listing(connection);
        if (!file_schema) return std::unexpected(file_schema.error());
        auto reference_schema = schema_listing(**reference);
        if (!reference_schema) return std::unexpected(reference_schema.error());
        // Object by object, including the SQL text: an added trigger, a missing index or an
        // altered table definition makes the lists differ.
        if (*file_schema != *reference_schema) return backup_fail(Kind::NotABackup);
    }

    // At Structure depth the two zeros mean "not counted", not "empty".
    SchemaFigures figures{version, 0, 0};
    // Counting reads every page of the table.
    if (depth == ContentCheck::Structure) return figures;
    // A file at version 2 keeps the account count 0 without a query; from version 3 on the table
    // is counted.
    if (version > 2) {
        auto accounts = count_rows(connection, "SELECT count(*) AS n FROM accounts");
        if (!accounts) return std::unexpected(accounts.error());
        // Refused before the cast, because -1 would turn into a huge unsigned count.
        if (*accounts < 0) return backup_fail(Kind::BackupDamaged);
        figures.account_count = static_cast<std::uint64_t>(*accounts);
    }
    // Likewise transactions are counted from version 4 on, so a file at version 3 reports accounts
    // but 0 transactions.
    if (version > 3) {
        auto transactions = count_rows(connection, "SELECT count(*) AS n FROM transactions");
        if (!transactions) return std::unexpected(transactions.error());
        if (*transactions < 0) return backup_fail(Kind::BackupDamaged);
        figures.transaction_count = static_cast<std::uint64_t>(*transactions);
    }
    return figures;
}

BackupResult<void> refuse_side_journals(const fs::path& path) {
    // Each journal has its own message: the user looks for the file it names.
    for (const auto& [side, refusal] :
         {std::pair{"-wal", Kind::WalJournalPresent}, std::pair{"-journal", Kind::RollbackJournalPresent}}) {
        const auto size = backup_file_system::file_size(with_suffix(path, side));
        // A missing or empty journal passes. One with content may mean that the main file alone is
        // not the database's final state, so its figures could not be relied on.
        if (size && *size > 0) return backup_fail(refusal);
    }
    return {};
}

BackupResult<BackupInspection> inspect_backup_file(const fs::path& path, std::stop_token stop) {
    // Resolved once, so that the journal check, both hashes, the opening and statx all use the
    // same path.
    auto resolved = backup_paths::canonical_target(path);
    if (!resolved) return std::unexpected(resolved.error());
    if (auto alone = refuse_side_journals(*resolved); !alone) return std::unexpected(alone.error());
    // Taken before the file is opened and compared with a second hash afterwards; equal hashes tie
    // the figures to these bytes.
    auto first = file_fingerprint(*resolved, stop);
    if (!first) return std::unexpected(first.error());
    BackupResult<SchemaFigures> figures;
    {
        auto connection = open_backup(*resolved);
        if (!connection) return std::unexpected(connection.error());
        // An interrupt asked while no statement runs is forgotten when the next one starts.
        if (stop.stop_requested()) return backup_fail(Kind::BackupCreationFailed);
        // Declared after the connection and therefore destroyed before it, as its destructor still
        // uses the handle. The block then closes the connection before the second hash.
        const InterruptOnStop interrupt{**connection, stop};
        figures = inspect(**connection);
    }
    // Asked before figures, so an interrupted statement is not reported as a fault in the file.
    if (stop.stop_requested()) return backup_fail(Kind::BackupCreationFailed);
    if (!figures) return std::unexpected(figures.error());
    auto second = file_fingerprint(*resolved, stop);
    if (!second) return std::unexpected(second.error());
    if (*second != *first) return backup_fail(Kind::FileChangedSinceInspection);

    struct statx info {};
    // statx is used because it can report the creation time, which plain stat does not.
    if (::statx(AT_FDCWD, resolved->c_str(), 0, STATX_SIZE | STATX_BTIME, &info) != 0) {
        return backup_fail(Kind::FileInaccessible);
    }
    BackupInspection inspection;
    inspection.path = std::move(*resolved);
    inspection.size_bytes = info.stx_size;
    // Not every file system records a creation time. The mask says whether the field was filled
    // in; if not, created_at keeps its default.
    if ((info.stx_mask & STATX_BTIME) != 0) {
        inspection.created_at = std::chrono::sys_time<std::chrono::nanoseconds>{
            std::chrono::seconds{info.stx_btime.tv_sec} + std::chrono::nanoseconds{info.stx_btime.tv_nsec}};
    }
    inspection.schema_version = figures->schema_version;
    inspection.account_count = figures->account_count;
    inspection.transaction_count = figures->transaction_count;
    inspection.fingerprint = *first;
    return inspection;
}

BackupResult<BackupInspection> inspect_backup(const Database& database, const fs::path& path) {
    // Refuses the open database itself before any of its bytes are read.
    auto resolved = backup_paths::distinct_from_open_database(database, path);
    if (!resolved) return std::unexpected(resolved.error());
    return inspect_backup_file(*resolved);
}

// Takes the path as given: it is not resolved here, and neither side journals nor the open
// database are looked for, so a caller who needs those checks makes them separately.
BackupResult<std::int64_t> validate_backup_file(const fs::path& path, ContentCheck depth, std::stop_token stop) {
    if (stop.stop_requested()) return backup_fail(Kind::Stopped);
    BackupResult<SchemaFigures> figures;
    {
        auto connection = open_backup(path);
        if (!connection) return std::unexpected(connection.error());
        // An interrupt asked while no statement runs is forgotten when the next one starts.
        if (stop.stop_requested()) return backup_fail(Kind::Stopped);
        const InterruptOnStop interrupt{**connection, stop};
        figures = inspect(**connection, depth);
    }
    // An interrupted check found nothing either way: neither damage nor soundness.
    if (!figures && stop.stop_requested()) return backup_fail(Kind::Stopped);
    if (!figures) return std::unexpected(figures.error());
    return figures->schema_version;
}

}  // namespace backup_repository

}  // namespace quillmoor::storage
