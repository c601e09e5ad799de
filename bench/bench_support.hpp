#pragma once

// What the storage benchmarks share to fill their data files: new identifiers and
// statements that must succeed (a failure ends the run, since the figures would
// mean nothing).

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/sqlite.hpp"

namespace quillmoor::bench {

inline std::string new_id() { return domain::EntityId::generate().to_string(); }

inline void must(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "bench data: %s failed\n", what);
        std::abort();
    }
}

template <typename... Args>
void run(storage::Connection& connection, const char* sql, const Args&... args) {
    auto statement = connection.prepare(sql);
    must(statement.has_value(), sql);
    statement->bind_all(args...);
    auto done = statement->execute();
    if (!done) std::fprintf(stderr, "%s\n%s\n", sql, done.error().debug().c_str());
    must(done.has_value(), sql);
}

// A new data file, migrated, in a temporary folder removed with it.
struct TemporaryDataFile {
    std::filesystem::path dir;
    std::optional<storage::Database> database;

    TemporaryDataFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillmoor-bench-XXXXXX").string();
        must(::mkdtemp(pattern.data()) != nullptr, "mkdtemp");
        dir = pattern;
        const auto path = dir / "bench.sqlite";
        std::FILE* file = std::fopen(path.c_str(), "wb");
        must(file != nullptr, "create");
        std::fclose(file);
        auto opened = storage::Database::lock_and_open(path);
        must(opened.has_value(), "open");
        database.emplace(std::move(*opened));
    }
    TemporaryDataFile(const TemporaryDataFile&) = delete;
    TemporaryDataFile& operator=(const TemporaryDataFile&) = delete;
    ~TemporaryDataFile() {
        if (database) std::move(*database).close();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

}  // namespace quillmoor::bench
