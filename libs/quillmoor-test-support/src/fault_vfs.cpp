/*
 * Sits between SQLite and the real file layer to fail a chosen call or play a loss of power, so
 * that a test can look at what is left. install() puts the layer in place once; arm() starts a run
 * and clears earlier plans, so plan(), plan_power_cut_at_sync() and on_call() come after it. While
 * armed, writes, truncations, creations and deletions leave notes of what the disk still holds,
 * and syncs drop them. Once the power is off, restore_disk() applies those notes to the real
 * files.
 */
#include "quillmoor/testing/fault_vfs.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "quillmoor/storage/vfs_layer.hpp"

namespace quillmoor::testing::fault_vfs {
namespace {

constexpr const char* kName = "quillmoor-fault";
// Length of State::counts, which a Call indexes by its numeric value: read, write, truncate, sync
// and remove are counted below, so a further Call needs a further slot.
constexpr std::size_t kCalls = 5;

// The bytes a write or truncation replaced, to put back when power is lost
// before the file's next sync. Bytes past the end of the file read as zeros:
// a disk that grew the file without writing its data.
struct Undo {
    sqlite3_int64 offset = 0;
    std::vector<char> old_bytes;
};

// What has not reached the disk of one file since its last sync.
struct Tracked {
    sqlite3_int64 synced_size = 0;
    std::vector<Undo> undo;
    // The file's name in its folder has reached the disk (it existed before, or its
    // folder was synced since it was created).
    bool entry_durable = true;
};

struct State {
    // Recursive because an action runs inside count_call() with the lock held and may itself call
    // functions such as cut_power_now() that lock again.
    std::recursive_mutex mutex;
    sqlite3_vfs* real = nullptr;
    bool armed = false;
    std::array<std::uint64_t, kCalls> counts{};
    std::optional<Fault> fault;
    bool fired = false;
    std::uint64_t cut_at_sync = 0;
    bool off = false;
    std::map<std::string, Tracked> tracked;
    // Files deleted since their folder's last sync, with the content the disk holds.
    std::map<std::string, std::vector<char>> ghosts;
    // Run when the `action_at`-th call of `action_call` is counted.
    Call action_call = Call::read;
    std::uint64_t action_at = 0;
    std::function<void()> action;
};

State& state() {
    static State s;
    return s;
}

struct File {
    // Must stay first: SQLite hands back a pointer to this member, and file_of() casts it to the
    // whole record.
    sqlite3_file base;
    sqlite3_file* real;
    // Owned, and a raw pointer since SQLite frees the record's memory without running destructors;
    // x_close() deletes it.
    std::string* path;  // null for SQLite's own nameless temporary files
    bool dirsync_on_sync;
};

std::string folder_of(const std::string& path) { return std::filesystem::path{path}.parent_path().string(); }

std::vector<char> read_whole(const std::string& path) {
    std::ifstream in{path, std::ios::binary};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fault planned for this call, or SQLITE_OK; counts the call.
int count_call(Call call) {
    State& s = state();
    if (!s.armed) return SQLITE_OK;
    const std::uint64_t n = ++s.counts[static_cast<std::size_t>(call)];
    // The action runs before the fault is looked up, so a fault it plans for this same number
    // still hits. An action that cuts the power lets the current call go on, as the callers read
    // `off` before counting.
    if (s.action && s.action_call == call && n == s.action_at) s.action();
    // With `at` 3, calls 1 and 2 pass and call 3 fails; call 4 passes again unless the fault is
    // lasting. An `at` of 0 matches nothing.
    if (s.fault && s.fault->call == call && s.fault->at != 0 &&
        (n == s.fault->at || (s.fault->lasting && n > s.fault->at))) {
        s.fired = true;
        return s.fault->code;
    }
    return SQLITE_OK;
}

// Has to run before a change reaches the real file: the first note on a path takes the current
// size as the synced one, and later calls return that entry untouched.
Tracked& track(const std::string& path, sqlite3_file* real) {
    State& s = state();
    auto [it, inserted] = s.tracked.try_emplace(path);
    if (inserted) {
        sqlite3_int64 size = 0;
        real->pMethods->xFileSize(real, &size);
        it->second.synced_size = size;
    }
    return it->second;
}

void record_old_bytes(const std::string& path, sqlite3_file* real, sqlite3_int64 offset, sqlite3_int64 length) {
    Tracked& t = track(path, real);
    sqlite3_int64 size = 0;
    real->pMethods->xFileSize(real, &size);
    Undo undo{offset, std::vector<char>(static_cast<std::size_t>(length), 0)};
    // Only bytes inside the file can be read back, the rest stay zero: for 4096 bytes at offset
    // 4096 of a 5000-byte file, 904 are read and 3192 are zeros. An offset past the end makes the
    // difference negative, hence the clamp to 0.
    const sqlite3_int64 readable = std::min(length, std::max<sqlite3_int64>(0, size - offset));
    if (readable > 0) real->pMethods->xRead(real, undo.old_bytes.data(), static_cast<int>(readable), offset);
    t.undo.push_back(std::move(undo));
}

// A sync of `folder` makes every name in it durable and every deletion in it final.
void folder_synced(const std::string& folder) {
    State& s = state();
    for (auto& [path, t] : s.tracked) {
        if (folder_of(path) == folder) t.entry_durable = true;
    }
    std::erase_if(s.ghosts, [&](const auto& ghost) { return folder_of(ghost.first) == folder; });
}

// ---- the file's methods

File& file_of(sqlite3_file* f) { return *reinterpret_cast<File*>(f); }

int x_close(sqlite3_file* f) {
    File& file = file_of(f);
    const int rc = file.real->pMethods != nullptr ? file.real->pMethods->xClose(file.real) : SQLITE_OK;
    delete file.path;
    file.path = nullptr;
    return rc;
}

int x_read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    File& file = file_of(f);
    {
        std::lock_guard lock{state().mutex};
        if (state().off) return SQLITE_IOERR_READ;
        if (file.path != nullptr) {
            if (const int rc = count_call(Call::read); rc != SQLITE_OK) return rc;
        }
    }
    return file.real->pMethods->xRead(file.real, buffer, amount, offset);
}

int x_write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    File& file = file_of(f);
    // The lock is held through the real write, so no other locked call comes between saving the
    // old bytes and replacing them.
    std::lock_guard lock{state().mutex};
    if (state().off) return SQLITE_IOERR_WRITE;
    if (file.path != nullptr) {
        if (const int rc = count_call(Call::write); rc != SQLITE_OK) return rc;
        if (state().armed) record_old_bytes(*file.path, file.real, offset, amount);
    }
    return file.real->pMethods->xWrite(file.real, buffer, amount, offset);
}

int x_truncate(sqlite3_file* f, sqlite3_int64 size) {
    File& file = file_of(f);
    std::lock_guard lock{state().mutex};
    if (state().off) return SQLITE_IOERR_TRUNCATE;
    if (file.path != nullptr) {
        if (const int rc = count_call(Call::truncate); rc != SQLITE_OK) return rc;
        if (state().armed) {
            sqlite3_int64 current = 0;
            file.real->pMethods->xFileSize(file.real, &current);
            // Cutting 8192 bytes to 4096 saves the 4096 bytes from offset 4096 on; growing a file
            // replaces no bytes and leaves no note.
            if (current > size) record_old_bytes(*file.path, file.real, size, current - size);
        }
    }
    return file.real->pMethods->xTruncate(file.real, size);
}

int x_sync(sqlite3_file* f, int flags) {
    File& file = file_of(f);
    std::lock_guard lock{state().mutex};
    State& s = state();
    if (s.off) return SQLITE_IOERR_FSYNC;
    if (file.path != nullptr && s.armed) {
        // The cut is tested before count_call(), so this sync is counted by hand and neither an
        // action nor a fault is considered for it. With a cut at 2, the first sync completes and
        // the second fails with its file's writes still unsynced.
        const std::uint64_t next = s.counts[static_cast<std::size_t>(Call::sync)] + 1;
        if (s.cut_at_sync != 0 && next >= s.cut_at_sync) {
            s.counts[static_cast<std::size_t>(Call::sync)] = next;
            s.off = true;
            return SQLITE_IOERR_FSYNC;
        }
        if (const int rc = count_call(Call::sync); rc != SQLITE_OK) return rc;
    }
    // The layer itself decides what has reached the disk, so the real sync (the
    // slowest call of a test) is left out: a test's files need no durability.
    (void)flags;
    const int rc = SQLITE_OK;
    if (file.path == nullptr || !s.armed) return rc;
    Tracked& t = track(*file.path, file.real);
    // A sync that failed above never gets here, so its file keeps the notes and the old synced
    // size.
    t.undo.clear();
    file.real->pMethods->xFileSize(file.real, &t.synced_size);
    if (file.dirsync_on_sync) {
        // The default layer syncs a new journal's folder at its first sync.
        file.dirsync_on_sync = false;
        folder_synced(folder_of(*file.path));
    }
    return rc;
}

int x_file_size(sqlite3_file* f, sqlite3_int64* size) {
    File& file = file_of(f);
    {
        std::lock_guard lock{state().mutex};
        if (state().off) return SQLITE_IOERR_FSTAT;
    }
    return file.real->pMethods->xFileSize(file.real, size);
}

int x_lock(sqlite3_file* f, int level) {
    File& file = file_of(f);
    {
        std::lock_guard lock{state().mutex};
        if (state().off) return SQLITE_IOERR_LOCK;
    }
    return file.real->pMethods->xLock(file.real, level);
}

// Unlocking always goes through: a process that died holds no lock.
int x_unlock(sqlite3_file* f, int level) {
    File& file = file_of(f);
    return file.real->pMethods->xUnlock(file.real, level);
}

int x_check_reserved_lock(sqlite3_file* f, int* out) {
    File& file = file_of(f);
    return file.real->pMethods->xCheckReservedLock(file.real, out);
}

int x_file_control(sqlite3_file* f, int op, void* arg) {
    File& file = file_of(f);
    return file.real->pMethods->xFileControl(file.real, op, arg);
}

int x_sector_size(sqlite3_file* f) {
    File& file = file_of(f);
    return file.real->pMethods->xSectorSize(file.real);
}

int x_device_characteristics(sqlite3_file* f) {
    File& file = file_of(f);
    return file.real->pMethods->xDeviceCharacteristics(file.real);
}

// Version 1: no memory-mapped reads and no shared memory, so every byte SQLite
// reads or writes passes through the calls above.
const sqlite3_io_methods kMethods = {
    1,
    x_close,
    x_read,
    x_write,
    x_truncate,
    x_sync,
    x_file_size,
    x_lock,
    x_unlock,
    x_check_reserved_lock,
    x_file_control,
    x_sector_size,
    x_device_characteristics,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

// ---- the layer's methods

int x_open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out_flags) {
    State& s = state();
    File& file = file_of(f);
    // Null methods tell SQLite not to call xClose on a record whose opening failed, so kMethods
    // goes in only after the real open succeeded.
    file.base.pMethods = nullptr;
    // The real layer's record lies directly behind File in the same block, for which install()
    // passes sizeof(File).
    file.real = reinterpret_cast<sqlite3_file*>(&file + 1);
    file.path = nullptr;
    file.dirsync_on_sync = false;
    std::lock_guard lock{s.mutex};
    if (s.off) return SQLITE_IOERR;
    struct stat before {};
    // Asked before the real open, which may create the file and so make a new one look as if it
    // had been there.
    const bool existed = name != nullptr && ::stat(name, &before) == 0;
    const int rc = s.real->xOpen(s.real, name, file.real, flags, out_flags);
    if (rc != SQLITE_OK) return rc;
    file.base.pMethods = &kMethods;
    if (name != nullptr) {
        file.path = new std::string{name};
        const bool journal = (flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL)) != 0;
        // A new database file gets no such flag: when created while armed, its name becomes
        // durable only once a journal's first sync or a deletion with `sync_folder` syncs the same
        // folder.
        file.dirsync_on_sync = journal && !existed && (flags & SQLITE_OPEN_CREATE) != 0;
        if (s.armed && !existed) {
            Tracked& t = track(*file.path, file.real);
            t.synced_size = 0;
            t.undo.clear();
            t.entry_durable = false;
        }
    }
    return SQLITE_OK;
}

int x_delete(sqlite3_vfs*, const char* name, int sync_folder) {
    State& s = state();
    std::lock_guard lock{s.mutex};
    if (s.off) return SQLITE_IOERR_DELETE;
    if (const int rc = count_call(Call::remove); rc != SQLITE_OK) return rc;
    if (s.armed) {
        const std::string path{name};
        auto found = s.tracked.find(path);
        struct stat present {};
        const bool exists = ::stat(name, &present) == 0;
        // A file whose name never became durable leaves no ghost: after a power cut there would be
        // nothing of it to bring back.
        if (exists && (found == s.tracked.end() || found->second.entry_durable)) {
            // What the disk holds of the file: its content with the unsynced writes undone.
            std::vector<char> content = read_whole(path);
            if (found != s.tracked.end()) {
                // Newest first, so that where writes overlap the oldest saved bytes are put back
                // last and win. If 4096 bytes were synced and a write then grew the file to 8192,
                // the ghost ends as the 4096 synced bytes.
                for (auto undo = found->second.undo.rbegin(); undo != found->second.undo.rend(); ++undo) {
                    const auto end = static_cast<std::size_t>(undo->offset) + undo->old_bytes.size();
                    if (content.size() < end) content.resize(end, 0);
                    std::memcpy(content.data() + undo->offset, undo->old_bytes.data(), undo->old_bytes.size());
                }
                content.resize(static_cast<std::size_t>(found->second.synced_size), 0);
            }
            s.ghosts[path] = std::move(content);
        }
        if (found != s.tracked.end()) s.tracked.erase(found);
    }
    const int rc = s.real->xDelete(s.real, name, sync_folder);
    if (rc == SQLITE_OK && sync_folder != 0 && s.armed) folder_synced(folder_of(name));
    return rc;
}

int x_access(sqlite3_vfs*, const char* name, int flags, int* out) {
    State& s = state();
    {
        std::lock_guard lock{s.mutex};
        if (s.off) return SQLITE_IOERR_ACCESS;
    }
    return s.real->xAccess(s.real, name, flags, out);
}

void write_file(const std::string& path, const std::vector<char>& content) {
    std::ofstream out{path, std::ios::binary | std::ios::trunc};
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

// Expects the caller to hold the mutex. `action_call` may stay as it is, because without an action
// count_call() never looks at it.
void reset_locked(State& s) {
    s.armed = false;
    s.counts = {};
    s.fault.reset();
    s.fired = false;
    s.cut_at_sync = 0;
    s.off = false;
    s.tracked.clear();
    s.ghosts.clear();
    s.action_at = 0;
    s.action = nullptr;
}

}  // namespace

void install() {
    State& s = state();
    std::lock_guard lock{s.mutex};
    if (s.real != nullptr) return;
    static sqlite3_vfs layer{};
    s.real = storage::vfs_layer::install(layer, {.name = kName,
                                                 .file_record_size = static_cast<int>(sizeof(File)),
                                                 .open = x_open,
                                                 .remove = x_delete,
                                                 .access = x_access});
}

void arm() {
    State& s = state();
    std::lock_guard lock{s.mutex};
    reset_locked(s);
    s.armed = true;
}

// Numbers count from arm(), not from here: after 10 writes, a plan for write 3 never fires, while
// a lasting one fails write 11.
void plan(const Fault& fault) {
    State& s = state();
    std::lock_guard lock{s.mutex};
    s.fault = fault;
    s.fired = false;
}

// Also drops the notes on unsynced writes, so restore_disk() has to come before it.
void disarm() {
    State& s = state();
    std::lock_guard lock{s.mutex};
    // What was counted, and whether the fault fired, stay readable until the next arm():
    // an act that disarms before it closes its files is still judged by them.
    const auto counts = s.counts;
    const bool fired = s.fired;
    reset_locked(s);
    s.counts = counts;
    s.fired = fired;
}

std::uint64_t count(Call call) {
    State& s = state();
    std::lock_guard lock{s.mutex};
    return s.counts[static_cast<std::size_t>(call)];
}

void on_call(Call call, std::uint64_t at, std::function<void()> action) {
    State& s = state();
    std::lock_guard lock{s.mutex};
    s.action_call = call;
    s.action_at = at;
    s.action = std::move(action);
}

bool fired() {
    State& s = state();
    std::lock_guard lock{s.mutex};
    return s.fired;
}

void plan_power_cut_at_sync(std::uint64_t at) {
    State& s = state();
    std::lock_guard lock{s.mutex};
    s.cut_at_sync = at;
}

void cut_power_now() {
    State& s = state();
    std::lock_guard lock{s.mutex};
    s.off = true;
}

bool powered_off() {
    State& s = state();
    std::lock_guard lock{s.mutex};
    return s.off;
}

// Leaves the layer disarmed, with the power back on and the counts at zero. Connections on these
// files should be closed first: closing a descriptor here drops the process's POSIX locks on that
// file.
void restore_disk(std::uint32_t seed) {
    State& s = state();
    std::lock_guard lock{s.mutex};
    std::mt19937 random{seed};
    for (auto& [path, t] : s.tracked) {
        if (!t.entry_durable) {
            ::unlink(path.c_str());
            continue;
        }
        const int fd = ::open(path.c_str(), O_RDWR);
        if (fd < 0) continue;
        // With a seed, each unsynced write reaches the disk or not, independently.
        sqlite3_int64 size = t.synced_size;
        std::vector<bool> undone(t.undo.size(), true);
        // Seed 0 undoes every unsynced write and keeps the synced size. Otherwise a surviving
        // write also keeps the file long enough for it: 4096 synced bytes and a surviving write of
        // 4096 at offset 8192 give 12288 bytes.
        if (seed != 0) {
            for (std::size_t i = 0; i < t.undo.size(); ++i) {
                undone[i] = (random() & 1U) != 0;
                if (!undone[i]) {
                    size = std::max<sqlite3_int64>(
                        size, t.undo[i].offset + static_cast<sqlite3_int64>(t.undo[i].old_bytes.size()));
                }
            }
        }
        // Backwards, as in x_delete(): each note holds the bytes as the writes before it had left
        // them.
        for (std::size_t i = t.undo.size(); i-- > 0;) {
            if (!undone[i]) continue;
            const Undo& undo = t.undo[i];
            if (::pwrite(fd, undo.old_bytes.data(), undo.old_bytes.size(), undo.offset) < 0) std::abort();
        }
        // The size is set last because putting back old bytes past the synced end can grow the
        // file again.
        if (::ftruncate(fd, size) != 0) std::abort();
        ::close(fd);
    }
    // Ghosts come after the loop: if a deleted file was created again under the same name, the
    // loop first unlinks the newer one, then the old content returns.
    for (const auto& [path, content] : s.ghosts) write_file(path, content);
    reset_locked(s);
}

}  // namespace quillmoor::testing::fault_vfs
