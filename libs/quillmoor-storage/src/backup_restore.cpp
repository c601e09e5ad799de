#include "quillmoor/storage/backup_restore.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/backup_automatic.hpp"
#include "quillmoor/storage/backup_file_system.hpp"
#include "quillmoor/storage/backup_snapshot.hpp"
#include "quillmoor/storage/file_fault_seam.hpp"

namespace quillmoor::storage {

namespace fs = std::filesystem;
namespace bfs = backup_file_system;
using Kind = BackupErrorKind;

std::string timestamped_name(std::string_view prefix, std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    char buffer[32];
    const std::size_t size = std::strftime(buffer, sizeof buffer, "%Y-%m-%d-%H%M%S", &local);
    return std::string{prefix} + "-" + std::string(buffer, size) + ".qmbackup";
}

std::string timestamped_name(std::string_view prefix) {
    return timestamped_name(prefix, std::chrono::system_clock::now());
}

namespace {

std::string fresh_id() { return domain::EntityId::generate().to_string(); }

fs::path with_suffix(const fs::path& path, std::string_view suffix) {
    fs::path out = path;
    out += std::string{suffix};
    return out;
}

constexpr std::string_view side_suffixes[] = {"-wal", "-shm", "-journal"};

// "pre-restore-<local time>-<uuid>.qmbackup", from a name made by timestamped_name.
BackupResult<std::string> recovery_snapshot_name(const std::string& timestamped) {
    constexpr std::string_view ending = ".qmbackup";
    std::string name = timestamped.substr(0, timestamped.size() - ending.size()) + "-" + fresh_id() + ".qmbackup";
    if (name.find('/') != std::string::npos || name == "." || name == "..") return backup_fail(Kind::FileInaccessible);
    return name;
}

// Creates "recovery" (0700) beside the data file; it must be a real folder.
BackupResult<fs::path> recovery_folder(const fs::path& data_folder) {
    const fs::path folder = data_folder / "recovery";
    if (bfs::create_folders(folder)) return backup_fail(Kind::FileInaccessible);
    return folder;
}

// A finished or abandoned journal goes away by one rename first: a removal that
// stopped half-way could leave "swapping" without "complete", and the next
// start would take a finished restore up again. What is left under the new name is
// never read.
std::error_code remove_journal(const fs::path& journal) {
    const fs::path aside = journal.parent_path() / (".pending-" + fresh_id());
    if (auto error = bfs::rename_no_replace(journal, aside)) return error;
    backup_fault::step("journal.renamed_away");
    // Removed even when the rename could not be made durable: left there, its copies of
    // the household's data would wait for the next start's sweep.
    const std::error_code synced = bfs::sync_parent(journal);
    (void)bfs::remove_tree(aside);
    return synced;
}

// A second name for a file already written and verified: the journal's copy of the
// recovery snapshot needs no second copy of the household's data. Where the file
// system refuses links, a verified copy instead.
BackupResult<void> link_or_copy(const fs::path& verified, const fs::path& destination,
                                const std::stop_token& stop = {}) {
    if (file_fault_seam::before(file_fault_seam::Operation::rename)) return backup_fail(Kind::FileInaccessible);
    if (::link(verified.c_str(), destination.c_str()) == 0) {
        if (bfs::sync_parent(destination)) return backup_fail(Kind::FileInaccessible);
        return {};
    }
    if (errno == EEXIST) return backup_fail(Kind::DestinationExists);
    if (auto copied = backup_repository::copy_verified(verified, destination, stop); !copied) {
        return std::unexpected(copied.error());
    }
    return {};
}

// Whether the data file and its folder can be written, as the data file's connections
// will find them: SQLite opens a file it may only read for reading, a header may forbid
// writing, and the journal beside the file needs the folder.
bool data_file_writable(const fs::path& path) {
    auto connection = Connection::open(path);
    if (!connection || sqlite3_db_readonly((*connection)->handle(), "main") != 0) return false;
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return false;
    const fs::path folder = path.parent_path();
    return ::faccessat(AT_FDCWD, folder.empty() ? "." : folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

// In the journal: the name of the recovery snapshot the start applying it writes.
constexpr std::string_view recovery_record_name = "recovery-snapshot";

// Moves an entry and makes the move durable in both folders.
std::error_code move_durably(const fs::path& from, const fs::path& to, bool replace) {
    if (auto error = replace ? bfs::rename_replace(from, to) : bfs::rename_no_replace(from, to)) return error;
    if (auto error = bfs::sync_parent(to)) return error;
    if (from.parent_path() != to.parent_path()) return bfs::sync_parent(from);
    return {};
}

}  // namespace

namespace backup_restore {

BackupResult<fs::path> pending_restore_dir(const fs::path& data_file) {
    auto identity = Identity::for_data_file(data_file);
    if (!identity) return std::unexpected(identity.error());
    return identity->side_folder("pending_restore");
}

BackupResult<Identity> read_destination(const fs::path& data_file, const fs::path& journal) {
    auto identity = Identity::for_data_file(data_file);
    if (!identity) return std::unexpected(identity.error());
    auto expected = identity->side_folder("pending_restore");
    if (!expected) return std::unexpected(expected.error());
    if (!backup_paths::same_path(*expected, journal)) return backup_fail(Kind::RecoveryRequired);
    if (bfs::entry_type(journal) != bfs::EntryType::Directory) return backup_fail(Kind::RecoveryRequired);
    const fs::path destination = journal / "destination.json";
    if (bfs::entry_type(destination) != bfs::EntryType::Regular) return backup_fail(Kind::RecoveryRequired);
    auto content = bfs::read_file_no_follow(destination);
    if (!content) return backup_fail(Kind::RecoveryRequired);
    auto stored = Identity::deserialize(*content);
    if (!stored || stored->version != 2) return backup_fail(Kind::RecoveryRequired);
    if (!backup_paths::same_path(stored->target, identity->target)) return backup_fail(Kind::RecoveryRequired);
    return std::move(*stored);
}

bool is_marker(const fs::path& folder, std::string_view name) {
    const fs::path path = folder / name;
    if (bfs::entry_type(path) != bfs::EntryType::Regular) return false;
    const auto content = bfs::read_file_no_follow(path);
    return content && *content == marker_text;
}

BackupResult<void> write_marker(const fs::path& folder, std::string_view name) {
    if (is_marker(folder, name)) return {};
    const fs::path destination = folder / name;
    auto temporary = backup_repository::temporary_sibling(destination);
    if (!temporary) return std::unexpected(temporary.error());
    backup_repository::TemporaryFileGuard guard{*temporary};
    if (backup_repository::write_whole_file(*temporary, marker_text)) return backup_fail(Kind::FileInaccessible);
    return backup_repository::move_into_place(*temporary, destination);
}

namespace {

std::vector<std::string> entry_names(const fs::path& folder) {
    std::vector<std::string> names;
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) return names;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(listing);
    return names;
}

// The form EntityId::to_string writes: 8-4-4-4-12 lowercase hexadecimal digits.
bool is_uuid(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// Our temporary names: ".qmbackup-<uuid>.part" and ".pending-<uuid>" (a restore's
// staging folder, or a finished journal renamed away to be removed), and the names that
// begin with one of them and go on with "-": what SQLite writes beside a database it
// writes (a copy stopped half-way leaves its "-journal").
bool temporary_name(std::string_view name) {
    constexpr std::string_view part_prefix = ".qmbackup-";
    constexpr std::string_view part_suffix = ".part";
    constexpr std::string_view pending_prefix = ".pending-";
    constexpr std::size_t uuid_size = 36;
    const auto rest_is_side = [&](std::size_t length) { return name.size() == length || name[length] == '-'; };
    if (name.starts_with(part_prefix) && name.size() >= part_prefix.size() + uuid_size + part_suffix.size()) {
        return is_uuid(name.substr(part_prefix.size(), uuid_size)) &&
               name.substr(part_prefix.size() + uuid_size, part_suffix.size()) == part_suffix &&
               rest_is_side(part_prefix.size() + uuid_size + part_suffix.size());
    }
    return name.starts_with(pending_prefix) && name.size() >= pending_prefix.size() + uuid_size &&
           is_uuid(name.substr(pending_prefix.size(), uuid_size)) && rest_is_side(pending_prefix.size() + uuid_size);
}

// The data file and what SQLite keeps beside it: never swept, whatever its name.
bool live_data_file_name(std::string_view name, std::string_view data_file_name) {
    return name.starts_with(data_file_name) &&
           (name.size() == data_file_name.size() || name[data_file_name.size()] == '-');
}

// True when a process holds the lock file (the lock of a data file, or of a backup
// being pruned).
bool held_by_someone(const fs::path& lock) {
    const int fd = ::open(lock.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

}  // namespace

void sweep_leftovers(const fs::path& canonical_data_file) {
    const fs::path folder = canonical_data_file.parent_path();
    if (folder.empty()) return;
    const fs::path own_lock = DatabaseLock::lock_path(canonical_data_file);
    const auto names = entry_names(folder);
    for (const auto& name : names) {
        if (!name.ends_with(".lock") || folder / name == own_lock) continue;
        if (held_by_someone(folder / name)) return;
    }
    const std::string data_file_name = canonical_data_file.filename().string();
    for (const fs::path& place : {folder, folder / "recovery"}) {
        if (place != folder && bfs::entry_type(place) != bfs::EntryType::Directory) continue;
        for (const auto& name : place == folder ? names : entry_names(place)) {
            if (place == folder && live_data_file_name(name, data_file_name)) continue;
            if (temporary_name(name)) (void)bfs::remove_tree(place / name);
        }
    }
    for (const auto& name : names) {
        if (!name.ends_with(".lock") || name.find(".autobackup.") == std::string::npos) continue;
        const fs::path lock = folder / name;
        const auto content = bfs::read_file_no_follow(lock);
        if (content && *content == automatic_backup::pruning_lock_text) (void)bfs::remove_file(lock);
    }
    (void)bfs::sync_folder(folder);
}

namespace {

using Outcome = PendingRestoreOutcome;

// The data file's lock for the whole start. Database::open releases the lock
// when it fails, so a failed open takes it again at once before anything else
// is done: the rollback that follows must never run unlocked.
class HeldLock {
public:
    explicit HeldLock(DatabaseLock lock) : lock_(std::move(lock)) {}
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    // A start that ends without the database leaves no lock file it made.
    ~HeldLock() {
        if (!handed_over_) lock_.withdraw();
    }
    [[nodiscard]] const DatabaseLock& lock() const noexcept { return lock_; }
    [[nodiscard]] bool held() const { return lock_.is_held(); }
    void retake(const fs::path& data_file) {
        if (lock_.is_held()) return;
        if (auto again = DatabaseLock::acquire(data_file)) lock_ = std::move(*again);
    }
    void hand_over() noexcept { handed_over_ = true; }

private:
    DatabaseLock lock_;
    bool handed_over_ = false;
};

struct Context {
    fs::path data_file;
    fs::path data_folder;
    fs::path journal;
    HeldLock& lock;
    const OpenOptions& options;
    CheckedByCaller checked = CheckedByCaller::No;
    const std::function<void(LongStep)>& announce;
    // The program is ending: every long step ends early, and what it found is no answer.
    std::stop_token stop;

    void announce_step(LongStep step) const {
        if (announce) announce(step);
    }
    [[nodiscard]] bool stopped() const { return stop.stop_requested(); }
    // A failure met after a stop was asked is the stop's doing (an interrupted check
    // reports damage it never found): said as Stopped, so nothing is decided from it.
    [[nodiscard]] Kind unless_stopped(Kind failure) const { return stopped() ? Kind::Stopped : failure; }
};

BackupResult<Database> reopen_database(Context& context) {
    auto opened = Database::open(context.data_file, context.lock.lock(), context.options);
    if (!opened) {
        context.lock.retake(context.data_file);
        // Said as it is: a file that cannot be written is no question of migrations.
        return backup_fail(opened.error().is_read_only_file() ? Kind::DataFileReadOnly : Kind::IncompatibleMigrations);
    }
    return std::move(*opened);
}

// Closes the pool but keeps the lock: the caller goes on with the data file.
void close_keeping_lock(Database& database) { database.close_pool(); }

BackupResult<void> verify_restored(const Database& database, const std::stop_token& stop) {
    auto connection = database.acquire();
    if (!connection) return backup_fail(Kind::BackupDamaged);
    // An interrupt asked while no statement runs is forgotten when the next one starts.
    if (stop.stop_requested()) return backup_fail(Kind::Stopped);
    BackupResult<void> checked;
    {
        const backup_repository::InterruptOnStop interrupt{**connection, stop};
        checked = backup_repository::check_integrity(**connection);
    }
    if (!checked && stop.stop_requested()) return backup_fail(Kind::Stopped);
    return checked;
}

BackupResult<void> write_previous_copy(const fs::path& source, const fs::path& data_file, const std::stop_token& stop) {
    auto temporary = backup_repository::temporary_sibling(data_file);
    if (!temporary) return std::unexpected(temporary.error());
    backup_repository::TemporaryFileGuard guard{*temporary};
    if (auto written = backup_repository::write_snapshot_to(source, *temporary, stop); !written) return written;
    backup_fault::step("install.written");
    if (auto synced = backup_repository::sync_file(*temporary); !synced) return synced;
    if (auto moved = backup_repository::move_into_place(*temporary, data_file); !moved) return moved;
    backup_fault::step("install.moved");
    return {};
}

BackupResult<Outcome> opened(Context& context, Outcome::Kind kind, std::optional<fs::path> snapshot = {}) {
    auto database = reopen_database(context);
    if (!database) return std::unexpected(database.error());
    context.lock.hand_over();
    return Outcome{kind, std::move(*database), std::move(snapshot)};
}

BackupResult<Outcome> finish_swap(Context& context) {
    if (!context.lock.held()) return backup_fail(Kind::RecoveryRequired);
    if (auto destination = read_destination(context.data_file, context.journal); !destination) {
        return std::unexpected(destination.error());
    }
    // From here on the start rolls back: a later start that finds this marker finishes the
    // rollback, and never takes the file under the data file's name for the restored one.
    if (!write_marker(context.journal, "rolling-back")) return backup_fail(Kind::RecoveryRequired);
    backup_fault::step("rollback.marked");
    const auto failed = [&context] { return backup_fail(context.stopped() ? Kind::Stopped : Kind::RecoveryRequired); };
    const fs::path previous = context.journal / "previous.qmbackup";
    if (!backup_repository::inspect_backup_file(previous, context.stop)) return failed();
    for (const auto suffix : side_suffixes) {
        if (bfs::remove_file(with_suffix(context.data_file, suffix))) return backup_fail(Kind::RecoveryRequired);
    }
    if (bfs::remove_file(context.data_file)) return backup_fail(Kind::RecoveryRequired);
    if (bfs::sync_folder(context.data_folder)) return backup_fail(Kind::RecoveryRequired);
    backup_fault::step("rollback.removed");
    if (!write_previous_copy(previous, context.data_file, context.stop)) return failed();
    auto database = reopen_database(context);
    if (!database) return backup_fail(Kind::RecoveryRequired);
    if (!verify_restored(*database, context.stop)) {
        close_keeping_lock(*database);
        return failed();
    }
    if (!write_marker(context.journal, "complete")) {
        close_keeping_lock(*database);
        return backup_fail(Kind::RecoveryRequired);
    }
    backup_fault::step("rollback.complete");
    (void)remove_journal(context.journal);
    context.lock.hand_over();
    return Outcome{Outcome::Kind::RolledBack, std::move(*database), std::nullopt};
}

BackupResult<Outcome> abandon(Context& context, Kind removal_failure) {
    if (remove_journal(context.journal)) return backup_fail(removal_failure);
    return opened(context, Outcome::Kind::Abandoned);
}

// The recovery snapshot's name as the journal records it: a plain "pre-restore-…" name
// inside "recovery", or none.
std::optional<std::string> recorded_name(const Context& context) {
    auto recorded = bfs::read_file_no_follow(context.journal / recovery_record_name);
    if (!recorded || recorded->empty() || recorded->find('/') != std::string::npos ||
        !recorded->starts_with("pre-restore-")) {
        return std::nullopt;
    }
    return recorded;
}

// The recorded name, or a new one recorded first: a start killed after it wrote under
// that name leaves it to the next one, which never writes a second copy.
BackupResult<std::string> record_snapshot_name(const Context& context) {
    if (auto recorded = recorded_name(context)) return std::move(*recorded);
    auto name = recovery_snapshot_name(timestamped_name("pre-restore"));
    if (!name) return std::unexpected(name.error());
    if (bfs::remove_file(context.journal / recovery_record_name)) return backup_fail(Kind::FileInaccessible);
    if (bfs::write_new_file(context.journal, recovery_record_name, *name)) return backup_fail(Kind::FileInaccessible);
    return name;
}

// The recovery snapshot the interrupted start wrote, as its journal names it.
std::optional<fs::path> recorded_snapshot(const Context& context) {
    const auto recorded = recorded_name(context);
    if (!recorded) return std::nullopt;
    const fs::path snapshot = context.data_folder / "recovery" / *recorded;
    if (bfs::entry_type(snapshot) != bfs::EntryType::Regular) return std::nullopt;
    return snapshot;
}

// Before a journal past "swapping" goes, the previous data must be in "recovery". Its
// snapshot there may be gone (the folder emptied after a start was killed, or a journal
// that names none): the journal's "previous.qmbackup" (or, without it, the displaced
// data file) is then the only copy left, and it is moved into "recovery" under the
// recorded name, so a start killed after the move finds it there. None when the journal
// holds no previous data either.
BackupResult<std::optional<fs::path>> keep_previous_data(const Context& context) {
    if (auto kept = recorded_snapshot(context)) return kept;
    const fs::path previous = context.journal / "previous.qmbackup";
    const fs::path displaced = context.journal / "displaced.sqlite";
    const bool from_previous = bfs::entry_type(previous) == bfs::EntryType::Regular;
    if (!from_previous && bfs::entry_type(displaced) != bfs::EntryType::Regular) return std::nullopt;
    auto folder = recovery_folder(context.data_folder);
    if (!folder) return std::unexpected(folder.error());
    auto name = record_snapshot_name(context);
    if (!name) return std::unexpected(name.error());
    const fs::path snapshot = *folder / *name;
    const fs::path& source = from_previous ? previous : displaced;
    // The displaced file's own journal, if it had one, belongs to it.
    for (const auto suffix : side_suffixes) {
        const fs::path side = with_suffix(source, suffix);
        if (from_previous || !bfs::entry_exists(side).value_or(false)) continue;
        if (move_durably(side, with_suffix(snapshot, suffix), false)) return backup_fail(Kind::FileInaccessible);
    }
    if (move_durably(source, snapshot, false)) return backup_fail(Kind::FileInaccessible);
    backup_fault::step("finish.previous_kept");
    return snapshot;
}

// Everything before "swapping": the data file is only read.
BackupResult<fs::path> restore_first_part(Context& context) {
    if (auto destination = read_destination(context.data_file, context.journal); !destination) {
        return std::unexpected(destination.error());
    }
    auto folder = recovery_folder(context.data_folder);
    if (!folder) return std::unexpected(folder.error());
    // The snapshot's name is recorded in the journal before it is written, so a start
    // that was killed here leaves the next one that name to finish or reuse, never a
    // second full copy. The data file is only read before "swapping": a snapshot that
    // reached its name is still its copy.
    auto recorded = record_snapshot_name(context);
    if (!recorded) return std::unexpected(recorded.error());
    const fs::path snapshot = *folder / *recorded;
    if (bfs::entry_type(snapshot) != bfs::EntryType::Regular) {
        if (auto copied = backup_repository::copy_verified(context.data_file, snapshot, context.stop); !copied) {
            return backup_fail(context.unless_stopped(copied.error()));
        }
    }
    backup_fault::step("restore.recovery_snapshot");
    const fs::path previous_new = context.journal / "previous-new.qmbackup";
    const fs::path previous = context.journal / "previous.qmbackup";
    if (bfs::remove_tree(previous_new)) return backup_fail(Kind::FileInaccessible);
    if (auto linked = link_or_copy(snapshot, previous_new, context.stop); !linked) {
        return backup_fail(context.unless_stopped(linked.error()));
    }
    backup_fault::step("restore.previous_new");
    const auto previous_exists = bfs::entry_exists(previous);
    if (!previous_exists) return backup_fail(Kind::FileInaccessible);
    if (*previous_exists) {
        const fs::path stale = context.journal / ("previous-stale-" + fresh_id() + ".qmbackup");
        if (move_durably(previous, stale, false)) return backup_fail(Kind::FileInaccessible);
        backup_fault::step("restore.previous_set_aside");
    }
    if (move_durably(previous_new, previous, false)) return backup_fail(Kind::FileInaccessible);
    backup_fault::step("restore.previous_replaced");
    if (context.stopped()) return backup_fail(Kind::Stopped);
    if (auto marked = write_marker(context.journal, "swapping"); !marked) return std::unexpected(marked.error());
    backup_fault::step("restore.swapping");
    return snapshot;
}

// The swap; any failure but a stop is answered by the caller with the rollback. It can be
// taken up again where a stopped or killed start left it: the data file's own content is
// under "displaced" once moved, and the file under the data file's name is then only ever
// the complete copy of the chosen backup (it takes that name by one rename), so a start
// that finds both goes straight to checking the copy.
BackupResult<Database> restore_second_part(Context& context) {
    if (auto destination = read_destination(context.data_file, context.journal); !destination) {
        return std::unexpected(destination.error());
    }
    const fs::path displaced = context.journal / "displaced.sqlite";
    const auto displaced_type = bfs::entry_type(displaced);
    const auto data_file_exists = bfs::entry_exists(context.data_file);
    if (!displaced_type || !data_file_exists) return backup_fail(Kind::FileInaccessible);
    const bool moved_aside = *displaced_type != bfs::EntryType::Missing;
    // The copy's own side files (a hot journal of a migration that was stopped) stay with it.
    if (!(moved_aside && *data_file_exists)) {
        if (!moved_aside && move_durably(context.data_file, displaced, true))
            return backup_fail(Kind::FileInaccessible);
        backup_fault::step("swap.displaced");
        for (const auto suffix : side_suffixes) {
            const fs::path side = with_suffix(context.data_file, suffix);
            const auto exists = bfs::entry_exists(side);
            if (!exists) return backup_fail(Kind::FileInaccessible);
            if (*exists && move_durably(side, with_suffix(displaced, suffix), true)) {
                return backup_fail(Kind::FileInaccessible);
            }
        }
        backup_fault::step("swap.side_files");
        if (auto installed =
                write_previous_copy(context.journal / "selected.qmbackup", context.data_file, context.stop);
            !installed) {
            return backup_fail(context.unless_stopped(installed.error()));
        }
        backup_fault::step("swap.installed");
    }
    auto database = reopen_database(context);
    if (!database) return database;
    if (auto verified = verify_restored(*database, context.stop); !verified) {
        close_keeping_lock(*database);
        return std::unexpected(verified.error());
    }
    if (auto marked = write_marker(context.journal, "complete"); !marked) {
        close_keeping_lock(*database);
        return std::unexpected(marked.error());
    }
    backup_fault::step("swap.complete");
    return database;
}

// Finishes the swap, or rolls it back; a finished one names the recovery snapshot.
BackupResult<Outcome> finish_restore(Context& context) {
    auto database = restore_second_part(context);
    if (!database) {
        // Stopped: the journal stays as it is, and the next start goes on from it.
        if (database.error() == Kind::Stopped || context.stopped()) return backup_fail(Kind::Stopped);
        return finish_swap(context);
    }
    auto kept = keep_previous_data(context);
    if (!kept) {
        // The journal stays, with the previous data in it: the next start tries again.
        close_keeping_lock(*database);
        return std::unexpected(kept.error());
    }
    (void)remove_journal(context.journal);
    context.lock.hand_over();
    return Outcome{Outcome::Kind::Restored, std::move(*database), std::move(*kept)};
}

BackupResult<Outcome> perform_restore(Context& context) {
    if (context.stopped()) return backup_fail(Kind::Stopped);
    // Checked in full when the restore was prepared; the file installed from it is
    // checked in full below, and a failure there rolls back. Here only what costs
    // nothing: the header, the migration records and the schema.
    const fs::path selected = context.journal / "selected.qmbackup";
    if (!backup_repository::refuse_side_journals(selected) ||
        !backup_repository::validate_backup_file(selected, ContentCheck::Structure, context.stop)) {
        if (context.stopped()) return backup_fail(Kind::Stopped);
        return abandon(context, Kind::FileInaccessible);
    }
    auto snapshot = restore_first_part(context);
    if (!snapshot) {
        // Stopped before "swapping": the data file was only read, and the next start begins again.
        if (snapshot.error() == Kind::Stopped || context.stopped()) return backup_fail(Kind::Stopped);
        return abandon(context, Kind::RecoveryRequired);
    }
    return finish_restore(context);
}

BackupResult<Outcome> open_without_journal(Context& context) {
    const auto type = [&] {
        std::error_code error;
        const auto status = fs::status(context.data_file, error);
        return error ? fs::file_type::none : status.type();
    }();
    if (type == fs::file_type::none || type == fs::file_type::not_found || type == fs::file_type::directory) {
        return backup_fail(Kind::FileInaccessible);
    }
    // An empty file is what the creation of a data file makes before its schema is built:
    // opening it builds the schema, unless an automatic backup beside it shows that it once
    // held data, which it has lost.
    std::error_code size_error;
    const bool empty =
        type == fs::file_type::regular && fs::file_size(context.data_file, size_error) == 0 && !size_error;
    if (empty && automatic_backup::backup_beside(context.data_file)) return backup_fail(Kind::DataFileDamaged);
    if (!empty) {
        // The whole-file checks cost seconds per hundred thousand transactions. After a
        // clean close the file is as this program's own transactions left it, so the
        // start reads its header, migration records and schema only (the day's automatic
        // backup checks its content in full); after a crash, a kill or a copy made by
        // another program (no mark in the lock file) it is checked in full, unless the
        // caller has just done so. A stopped check leaves no mark: the next start checks again.
        const bool known_sound =
            context.lock.lock().last_holder_closed_cleanly() || context.checked == CheckedByCaller::InFull;
        const ContentCheck depth = known_sound ? ContentCheck::Structure : ContentCheck::Full;
        if (depth == ContentCheck::Full) context.announce_step(LongStep::FullCheck);
        auto version = backup_repository::validate_backup_file(context.data_file, depth, context.stop);
        if (!version) return std::unexpected(version.error());
        const auto all = context.options.migrations;
        if (!all.empty() && *version < all.back().version) {
            // A file that cannot be written is refused before anything is written beside
            // it: a copy made at every refused start would pile up in the user's folder.
            if (!data_file_writable(context.data_file)) return backup_fail(Kind::DataFileReadOnly);
            const fs::path copy = context.data_folder / ("pre-migration-" + fresh_id() + ".qmbackup");
            if (auto copied = backup_repository::copy_verified(context.data_file, copy, context.stop); !copied) {
                return backup_fail(context.unless_stopped(copied.error()));
            }
        }
    }
    if (context.stopped()) return backup_fail(Kind::Stopped);
    const auto legacy = bfs::entry_exists(context.data_folder / "pending_restore");
    return opened(context, legacy.value_or(false) ? Outcome::Kind::OpenedWithLegacyJournal : Outcome::Kind::Opened);
}

}  // namespace

BackupResult<PendingRestoreOutcome> apply_pending_restore(const fs::path& data_file, const OpenOptions& options,
                                                          CheckedByCaller checked,
                                                          const std::function<void(LongStep)>& announce,
                                                          std::stop_token stop) {
    auto canonical = backup_paths::canonical_target(data_file);
    if (!canonical) return std::unexpected(canonical.error());
    auto acquired = DatabaseLock::acquire(*canonical);
    if (!acquired) {
        return backup_fail(acquired.error().kind() == StorageError::Kind::DatabaseAlreadyInUse
                               ? Kind::DataFileInUse
                               : Kind::DataFileLockFailed);
    }
    HeldLock lock{std::move(*acquired)};
    const fs::path data_folder = canonical->parent_path();
    if (data_folder.empty()) return backup_fail(Kind::FileInaccessible);
    sweep_leftovers(*canonical);
    auto journal = pending_restore_dir(*canonical);
    if (!journal) return std::unexpected(journal.error());
    Context context{*canonical, data_folder, *journal, lock, options, checked, announce, std::move(stop)};

    const auto journal_exists = bfs::entry_exists(*journal);
    if (!journal_exists) return backup_fail(Kind::FileInaccessible);
    if (!*journal_exists) return open_without_journal(context);

    if (auto destination = read_destination(*canonical, *journal); !destination) {
        return std::unexpected(destination.error());
    }
    const auto journal_type = bfs::entry_type(*journal);
    if (!journal_type) return backup_fail(Kind::FileInaccessible);
    if (*journal_type != bfs::EntryType::Directory) return backup_fail(Kind::RecoveryRequired);
    if (!is_marker(*journal, "ready")) return backup_fail(Kind::RecoveryRequired);
    constexpr std::size_t later_count = 3;
    bool present[later_count] = {false, false, false};
    const std::string_view later_markers[later_count] = {"swapping", "complete", "rolling-back"};
    for (std::size_t i = 0; i < later_count; ++i) {
        present[i] = bfs::entry_exists(*journal / later_markers[i]).value_or(false);
        if (present[i] && !is_marker(*journal, later_markers[i])) return backup_fail(Kind::RecoveryRequired);
    }
    const bool swapping = present[0];
    const bool complete = present[1];
    const bool rolling_back = present[2];

    if (complete) {
        context.announce_step(LongStep::FullCheck);
        if (auto valid = backup_repository::validate_backup_file(*canonical, ContentCheck::Full, context.stop);
            !valid) {
            return std::unexpected(valid.error());
        }
        // A finished rollback put the previous data back under the data file's name.
        if (!rolling_back) {
            if (auto kept = keep_previous_data(context); !kept) return std::unexpected(kept.error());
        }
        (void)remove_journal(*journal);
        return opened(context, Outcome::Kind::Opened);
    }
    const bool data_file_exists = bfs::entry_exists(*canonical).value_or(false);
    context.announce_step(LongStep::Restore);
    if (rolling_back) return finish_swap(context);
    // A start stopped or killed during the swap: the restore goes on from where it was.
    if (swapping) return finish_restore(context);
    if (!data_file_exists) return finish_swap(context);
    return perform_restore(context);
}

}  // namespace backup_restore

// ---- preparing a restore while the program runs

namespace backup_repository {

BackupResult<fs::path> prepare_restore(BackupService& service, const fs::path& chosen,
                                       const BackupInspection& confirmed) {
    auto operation = backup_gate::enter_manual(service);
    if (!operation) return std::unexpected(operation.error());
    const std::string request_name = timestamped_name("pre-restore");
    auto resolved = backup_paths::distinct_from_open_database(service.database, chosen);
    if (!resolved) return std::unexpected(resolved.error());
    // The chosen file was inspected in full when the user picked it: it is copied when
    // its bytes are still those, and the copy is what is checked in full again.
    if (!backup_paths::same_path(*resolved, confirmed.path)) return backup_fail(Kind::FileChangedSinceInspection);
    // Opening the file to copy it would fold a journal that appeared since into it.
    if (auto alone = refuse_side_journals(*resolved); !alone) return std::unexpected(alone.error());
    if (auto before = file_fingerprint(*resolved); !before || *before != confirmed.fingerprint) {
        return backup_fail(before ? Kind::FileChangedSinceInspection : Kind::FileInaccessible);
    }

    const fs::path& data_file = service.database.path();
    const fs::path data_folder = data_file.parent_path();
    if (data_folder.empty()) return backup_fail(Kind::FileInaccessible);
    auto journal = backup_restore::pending_restore_dir(data_file);
    if (!journal) return std::unexpected(journal.error());
    const auto journal_exists = bfs::entry_exists(*journal);
    if (!journal_exists) return backup_fail(Kind::FileInaccessible);
    if (*journal_exists) return backup_fail(Kind::OperationInProgress);

    const fs::path staging = data_folder / (".pending-" + fresh_id());
    if (bfs::create_folder(staging)) return backup_fail(Kind::FileInaccessible);
    backup_fault::step("prepare.staging");
    struct StagingGuard {
        const fs::path& path;
        bool published = false;
        ~StagingGuard() {
            if (!published) (void)bfs::remove_tree(path);
        }
    } staging_guard{staging};

    if (auto copied = copy_verified(*resolved, staging / "selected.qmbackup"); !copied) {
        return std::unexpected(copied.error());
    } else if (copied->schema_version != confirmed.schema_version || copied->account_count != confirmed.account_count ||
               copied->transaction_count != confirmed.transaction_count) {
        return backup_fail(Kind::FileChangedSinceInspection);
    }
    backup_fault::step("prepare.selected");
    auto fingerprint = file_fingerprint(*resolved);
    if (!fingerprint) return backup_fail(Kind::FileInaccessible);
    if (*fingerprint != confirmed.fingerprint) return backup_fail(Kind::FileChangedSinceInspection);

    auto folder = recovery_folder(data_folder);
    if (!folder) return std::unexpected(folder.error());
    auto name = recovery_snapshot_name(request_name);
    if (!name) return std::unexpected(name.error());
    const fs::path snapshot = *folder / *name;
    if (auto written = write_snapshot(service.database, snapshot); !written) return std::unexpected(written.error());
    backup_fault::step("prepare.recovery_snapshot");
    if (auto linked = link_or_copy(snapshot, staging / "previous.qmbackup"); !linked) {
        return std::unexpected(linked.error());
    }
    backup_fault::step("prepare.previous");
    auto identity = Identity::for_data_file(data_file);
    if (!identity) return std::unexpected(identity.error());
    if (auto written = write_record_file(staging / "destination.json", *identity); !written) {
        return std::unexpected(written.error());
    }
    backup_fault::step("prepare.destination");
    if (auto marked = backup_restore::write_marker(staging, "ready"); !marked) return std::unexpected(marked.error());
    backup_fault::step("prepare.ready");
    if (bfs::rename_no_replace(staging, *journal)) return backup_fail(Kind::RestorePreparationFailed);
    staging_guard.published = true;
    backup_fault::step("prepare.published");
    if (bfs::sync_folder(data_folder)) {
        // Not known to be durable: withdraw it rather than report a failure
        // while a journal that the next start would apply is in place.
        (void)remove_journal(*journal);
        return backup_fail(Kind::RestorePreparationFailed);
    }
    return snapshot;
}

}  // namespace backup_repository

}  // namespace quillmoor::storage
