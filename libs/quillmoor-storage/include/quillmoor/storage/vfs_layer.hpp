#pragma once

#include <sqlite3.h>

// A file layer laid over SQLite's default file system: the layer's own open, delete and
// access calls, every other call passed to the layer below unchanged. The program's write
// tracking is one; the tests' fault layer another.
namespace quillmoor::storage::vfs_layer {

struct Calls {
    // The layer's name, kept for the process.
    const char* name;
    // The bytes of the layer's own file record, which the file below follows.
    int file_record_size;
    int (*open)(sqlite3_vfs*, sqlite3_filename, sqlite3_file*, int, int*);
    int (*remove)(sqlite3_vfs*, const char*, int);
    int (*access)(sqlite3_vfs*, const char*, int, int*);
};

// Makes `layer` the default file system over the one that is the default now, and gives
// that one back: the layer's calls pass through to it. `layer` lives for the process; call
// once per layer. Aborts when SQLite has no file system or refuses the layer.
sqlite3_vfs* install(sqlite3_vfs& layer, const Calls& calls);

}  // namespace quillmoor::storage::vfs_layer
