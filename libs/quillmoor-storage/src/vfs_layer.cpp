/*
 * Puts a caller-supplied layer over SQLite's default VFS and makes it the new default. Opening,
 * deleting and access checks go to the caller's functions, while the other operations are
 * forwarded to the VFS found underneath. That VFS is kept in the layer's pAppData and also
 * returned, so the caller's functions can reach it.
 */
#include "quillmoor/storage/vfs_layer.hpp"

#include <cstdlib>

namespace quillmoor::storage::vfs_layer {
namespace {

// Each forwarder passes this pointer on in place of the layer, because a VFS method expects its
// own structure as first argument.
sqlite3_vfs* below(sqlite3_vfs* layer) { return static_cast<sqlite3_vfs*>(layer->pAppData); }

int x_full_pathname(sqlite3_vfs* layer, const char* name, int size, char* out) {
    return below(layer)->xFullPathname(below(layer), name, size, out);
}
void* x_dl_open(sqlite3_vfs* layer, const char* name) { return below(layer)->xDlOpen(below(layer), name); }
void x_dl_error(sqlite3_vfs* layer, int size, char* out) { below(layer)->xDlError(below(layer), size, out); }
void (*x_dl_sym(sqlite3_vfs* layer, void* handle, const char* symbol))(void) {
    return below(layer)->xDlSym(below(layer), handle, symbol);
}
void x_dl_close(sqlite3_vfs* layer, void* handle) { below(layer)->xDlClose(below(layer), handle); }
int x_randomness(sqlite3_vfs* layer, int size, char* out) { return below(layer)->xRandomness(below(layer), size, out); }
int x_sleep(sqlite3_vfs* layer, int micros) { return below(layer)->xSleep(below(layer), micros); }
int x_current_time(sqlite3_vfs* layer, double* out) { return below(layer)->xCurrentTime(below(layer), out); }
int x_get_last_error(sqlite3_vfs* layer, int size, char* out) {
    return below(layer)->xGetLastError(below(layer), size, out);
}
int x_current_time_int64(sqlite3_vfs* layer, sqlite3_int64* out) {
    return below(layer)->xCurrentTimeInt64(below(layer), out);
}

}  // namespace

sqlite3_vfs* install(sqlite3_vfs& layer, const Calls& calls) {
    // The default VFS is registered during initialization, so the lookup must come after it.
    sqlite3_initialize();
    sqlite3_vfs* const real = sqlite3_vfs_find(nullptr);
    if (real == nullptr) std::abort();
    layer = sqlite3_vfs{};
    // Version 2 is what tells SQLite that xCurrentTimeInt64 is present.
    layer.iVersion = 2;
    // SQLite allocates one block per open file, so it must hold both records: 64 and 120 bytes
    // would ask for 184.
    layer.szOsFile = calls.file_record_size + real->szOsFile;
    layer.mxPathname = real->mxPathname;
    layer.zName = calls.name;
    layer.pAppData = real;
    layer.xOpen = calls.open;
    layer.xDelete = calls.remove;
    layer.xAccess = calls.access;
    layer.xFullPathname = x_full_pathname;
    layer.xDlOpen = x_dl_open;
    layer.xDlError = x_dl_error;
    layer.xDlSym = x_dl_sym;
    layer.xDlClose = x_dl_close;
    layer.xRandomness = x_randomness;
    layer.xSleep = x_sleep;
    layer.xCurrentTime = x_current_time;
    layer.xGetLastError = x_get_last_error;
    layer.xCurrentTimeInt64 = x_current_time_int64;
    // The 1 makes the layer the default. SQLite keeps the pointer, so the layer and its name must
    // stay alive while registered.
    if (sqlite3_vfs_register(&layer, 1) != SQLITE_OK) std::abort();
    return real;
}

}  // namespace quillmoor::storage::vfs_layer
