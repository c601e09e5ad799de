// Writes the data file the tests copy: every embedded migration applied to a new
// file, without disk syncs. Run by the build whenever the migrations change, so
// a test process copies it instead of migrating a file of its own.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "quillmoor/storage/migrations.hpp"
#include "quillmoor/storage/sqlite.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    const std::filesystem::path output{argv[1]};
    std::filesystem::path partial = output;
    partial += ".partial";
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    { std::ofstream{partial, std::ios::binary}; }
    {
        auto connection = quillmoor::storage::Connection::open(partial);
        if (!connection) {
            std::fprintf(stderr, "cannot open %s: %s\n", partial.c_str(), connection.error().debug().c_str());
            return 1;
        }
        if (auto off = (*connection)->execute_script("PRAGMA synchronous = OFF"); !off) {
            std::fprintf(stderr, "%s\n", off.error().debug().c_str());
            return 1;
        }
        if (auto migrated = quillmoor::storage::run_migrations(**connection); !migrated) {
            std::fprintf(stderr, "migrations failed: %s\n", migrated.error().debug().c_str());
            return 1;
        }
    }
    // Renamed only once complete, so a failed run never leaves a template behind.
    std::filesystem::rename(partial, output);
    return 0;
}
