/*
 * Slips a layer between SQLite and the file access below it, so that writes to a main database
 * file are noted for whoever is recording that path. Creating a Recorder installs the layer and
 * registers a listener; x_open wraps each file, x_write notes the range and then forwards the
 * write, and take() hands the collected ranges back merged. The mutex in State guards the listener
 * list and the ranges inside it. Only files opened through x_open can be recorded, so the layer
 * must be in place before the database is opened.
 */
#include "quillmoor/storage/write_tracking.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <string>

#include "quillmoor/storage/vfs_layer.hpp"

namespace quillmoor::storage::write_tracking {

// Owned jointly by the Recorder and the list in State. The path is compared as plain text with
// what realpath gave in x_open, so it must be canonical too.
struct Recorder::Listener {
    std::string path;
    std::vector<Range> written;
};

namespace {

constexpr const char* kName = "quillmoor-write-tracking";

struct State {
    std::mutex mutex;
    sqlite3_vfs* real = nullptr;
    std::vector<std::shared_ptr<Recorder::Listener>> listeners;
};

State& state() {
    static State s;
    return s;
}

// SQLite hands out a sqlite3_file pointer that file_of casts to this type, so base must stay the
// first member. The record of the layer below lies directly behind this one in the same block of
// memory.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
    // The canonical path of a main database file; null for every other file.
    std::string* path;
};

File& file_of(sqlite3_file* f) { return *reinterpret_cast<File*>(f); }
sqlite3_file* real_of(sqlite3_file* f) { return file_of(f).real; }
const sqlite3_io_methods& methods_of(sqlite3_file* f) { return *real_of(f)->pMethods; }

// Journals, WAL and temporary files have a null path and return before the lock is taken. Two
// recorders on the same path each get their own copy of the range.
void record(const File& file, sqlite3_int64 offset, sqlite3_int64 length) {
    State& s = state();
    if (file.path == nullptr) return;
    // Under the lock, never a flag read alone: a write that lands after a recorder
    // started must be seen by it, whatever thread makes it.
    std::lock_guard lock{s.mutex};
    for (const auto& listener : s.listeners) {
        if (listener->path == *file.path) {
            listener->written.push_back(Range{static_cast<std::uint64_t>(offset), static_cast<std::uint64_t>(length)});
        }
    }
}

int x_close(sqlite3_file* f) {
    File& file = file_of(f);
    const int rc = methods_of(f).xClose(file.real);
    // The path is freed whatever xClose returned, because SQLite does not use a file again after
    // closing it. Deleting null does nothing.
    delete file.path;
    file.path = nullptr;
    return rc;
}
int x_read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return methods_of(f).xRead(real_of(f), buffer, amount, offset);
}
// Recorded first: a copy reading the range from now on reads it again at its end.
int x_write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    record(file_of(f), offset, amount);
    return methods_of(f).xWrite(real_of(f), buffer, amount, offset);
}
int x_truncate(sqlite3_file* f, sqlite3_int64 size) { return methods_of(f).xTruncate(real_of(f), size); }
int x_sync(sqlite3_file* f, int flags) { return methods_of(f).xSync(real_of(f), flags); }
int x_file_size(sqlite3_file* f, sqlite3_int64* size) { return methods_of(f).xFileSize(real_of(f), size); }
int x_lock(sqlite3_file* f, int level) { return methods_of(f).xLock(real_of(f), level); }
int x_unlock(sqlite3_file* f, int level) { return methods_of(f).xUnlock(real_of(f), level); }
int x_check_reserved_lock(sqlite3_file* f, int* out) { return methods_of(f).xCheckReservedLock(real_of(f), out); }
int x_file_control(sqlite3_file* f, int op, void* arg) { return methods_of(f).xFileControl(real_of(f), op, arg); }
int x_sector_size(sqlite3_file* f) { return methods_of(f).xSectorSize(real_of(f)); }
int x_device_characteristics(sqlite3_file* f) { return methods_of(f).xDeviceCharacteristics(real_of(f)); }
int x_shm_map(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return methods_of(f).xShmMap(real_of(f), region, size, extend, out);
}
int x_shm_lock(sqlite3_file* f, int offset, int n, int flags) {
    return methods_of(f).xShmLock(real_of(f), offset, n, flags);
}
void x_shm_barrier(sqlite3_file* f) { methods_of(f).xShmBarrier(real_of(f)); }
int x_shm_unmap(sqlite3_file* f, int remove) { return methods_of(f).xShmUnmap(real_of(f), remove); }
// SQLite never writes through a memory map (only reads): every write still passes x_write.
int x_fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return methods_of(f).xFetch(real_of(f), offset, amount, out);
}
int x_unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return methods_of(f).xUnfetch(real_of(f), offset, page);
}

// One table per version of the layer below, so the file offers what that layer offers.
constexpr sqlite3_io_methods methods_of_version(int version) {
    sqlite3_io_methods m{};
    m.iVersion = version;
    m.xClose = x_close;
    m.xRead = x_read;
    m.xWrite = x_write;
    m.xTruncate = x_truncate;
    m.xSync = x_sync;
    m.xFileSize = x_file_size;
    m.xLock = x_lock;
    m.xUnlock = x_unlock;
    m.xCheckReservedLock = x_check_reserved_lock;
    m.xFileControl = x_file_control;
    m.xSectorSize = x_sector_size;
    m.xDeviceCharacteristics = x_device_characteristics;
    // Pointers above the version stay null, and SQLite checks iVersion before it uses them.
    // Forwarding them regardless would call through members that an older table below does not
    // have.
    if (version >= 2) {
        m.xShmMap = x_shm_map;
        m.xShmLock = x_shm_lock;
        m.xShmBarrier = x_shm_barrier;
        m.xShmUnmap = x_shm_unmap;
    }
    if (version >= 3) {
        m.xFetch = x_fetch;
        m.xUnfetch = x_unfetch;
    }
    return m;
}
constexpr sqlite3_io_methods kMethods[] = {methods_of_version(1), methods_of_version(2), methods_of_version(3)};

int x_open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out_flags) {
    State& s = state();
    File& file = file_of(f);
    // SQLite closes a file after a failed open only if pMethods is set, so it stays null until the
    // layer below has something to close.
    file.base.pMethods = nullptr;
    file.real = reinterpret_cast<sqlite3_file*>(&file + 1);
    file.path = nullptr;
    const int rc = s.real->xOpen(s.real, name, file.real, flags, out_flags);
    // On failure the layer below may still have set its methods: they close it.
    if (file.real->pMethods == nullptr) return rc;
    // The clamp keeps the index within kMethods: a layer reporting version 4 is offered as 3 and
    // uses entry 2.
    const int version = std::clamp(file.real->pMethods->iVersion, 1, 3);
    file.base.pMethods = &kMethods[version - 1];
    // Resolved after the open, because realpath needs a file that exists and the open may just
    // have created it.
    if (rc == SQLITE_OK && name != nullptr && (flags & SQLITE_OPEN_MAIN_DB) != 0) {
        char resolved[PATH_MAX];
        if (::realpath(name, resolved) != nullptr) file.path = new std::string{resolved};
    }
    return rc;
}

int x_delete(sqlite3_vfs*, const char* name, int sync_folder) {
    return state().real->xDelete(state().real, name, sync_folder);
}
int x_access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return state().real->xAccess(state().real, name, flags, out);
}

}  // namespace

void install() {
    // Recorders can be created many times and from several threads, but the layer must be put in
    // place once.
    static std::once_flag once;
    std::call_once(once, [] {
        State& s = state();
        // Static because SQLite keeps the pointer to a registered VFS instead of copying it.
        static sqlite3_vfs layer{};
        s.real = vfs_layer::install(layer, {.name = kName,
                                            .file_record_size = static_cast<int>(sizeof(File)),
                                            .open = x_open,
                                            .remove = x_delete,
                                            .access = x_access});
    });
}

Recorder::Recorder(std::filesystem::path canonical_path)
    : listener_(std::make_shared<Listener>(Listener{canonical_path.string(), {}})) {
    // Comes before the lock and the registration, so the layer exists by the time the listener
    // waits for writes.
    install();
    State& s = state();
    std::lock_guard lock{s.mutex};
    s.listeners.push_back(listener_);
}

Recorder::~Recorder() {
    State& s = state();
    std::lock_guard lock{s.mutex};
    // Compares pointers, not paths, so another recorder on the same file keeps its listener.
    std::erase(s.listeners, listener_);
}

// Swapping empties the listener under the lock and leaves the sorting outside it, so writers wait
// only briefly. A later call returns just the writes made since this one.
std::vector<Range> Recorder::take() {
    std::vector<Range> ranges;
    {
        std::lock_guard lock{state().mutex};
        ranges.swap(listener_->written);
    }
    std::sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) { return a.offset < b.offset; });
    std::vector<Range> merged;
    for (const Range& range : ranges) {
        // Ranges that touch are joined as well: {0, 4096} and {4096, 4096} give {0, 8192}. The
        // maximum matters when one range lies inside another: {0, 100} followed by {50, 20} must
        // still end at 100, not 70.
        if (!merged.empty() && range.offset <= merged.back().offset + merged.back().length) {
            const std::uint64_t end =
                std::max(merged.back().offset + merged.back().length, range.offset + range.length);
            merged.back().length = end - merged.back().offset;
        } else {
            merged.push_back(range);
        }
    }
    return merged;
}

}  // namespace quillmoor::storage::write_tracking
