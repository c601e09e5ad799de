#pragma once

// What the storage benchmarks share to fill their data files: new identifiers,
// statements that must succeed (a failure ends the run, since the figures would
// mean nothing), data files written once and kept, and the timing of runs.

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <ratio>
#include <string>
#include <vector>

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

// Steps a prepared statement to its end; the number of rows it gave.
inline std::int64_t count_rows(storage::Statement& statement) {
    std::int64_t count = 0;
    while (true) {
        auto step = statement.step();
        must(step.has_value(), "step");
        if (!*step) return count;
        ++count;
    }
}

// `work()` in one write transaction, committed.
template <typename Work>
void in_one_transaction(storage::Connection& connection, Work&& work) {
    auto transaction = storage::TransactionGuard::immediate(connection);
    must(transaction.has_value(), "begin");
    work();
    must(transaction->commit().has_value(), "commit");
}

// A new, empty file at `path`, opened and migrated as a data file.
inline storage::Database open_new_data_file(const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    must(file != nullptr, "create");
    std::fclose(file);
    auto opened = storage::Database::lock_and_open(path);
    must(opened.has_value(), "open");
    return std::move(*opened);
}

// `path`, filled by `fill` first when it does not exist yet. The file is written
// beside it and renamed once complete, so a run stopped half-way leaves nothing
// that a later run would take for a whole file.
inline std::filesystem::path generate_once(const std::filesystem::path& path,
                                           const std::function<void(storage::Database&)>& fill) {
    namespace fs = std::filesystem;
    if (fs::exists(path)) return path;
    std::fprintf(stderr, "generating %s\n", path.c_str());
    const fs::path partial = path.string() + ".partial";
    fs::remove(partial);
    {
        storage::Database database = open_new_data_file(partial);
        fill(database);
        std::move(database).close();
    }
    std::error_code ignored;
    fs::remove(partial.string() + ".lock", ignored);
    fs::rename(partial, path);
    return path;
}

// The middle one of the samples.
inline double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

// How long `work()` takes, in milliseconds (or another unit: std::micro, ...).
template <typename Unit = std::milli, typename Work>
double time_of(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, Unit>(std::chrono::steady_clock::now() - start).count();
}

// A new data file, migrated, in a temporary folder removed with it.
struct TemporaryDataFile {
    std::filesystem::path dir;
    std::optional<storage::Database> database;

    TemporaryDataFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillmoor-bench-XXXXXX").string();
        must(::mkdtemp(pattern.data()) != nullptr, "mkdtemp");
        dir = pattern;
        database.emplace(open_new_data_file(dir / "bench.sqlite"));
    }
    TemporaryDataFile(const TemporaryDataFile&) = delete;
    TemporaryDataFile& operator=(const TemporaryDataFile&) = delete;
    ~TemporaryDataFile() {
        if (database) std::move(*database).close();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

// SQLite alone on a data file, through a read-only connection of its own: the floor a
// benchmark measures beside its figure in the same run.
class SqliteFloor {
public:
    explicit SqliteFloor(const std::filesystem::path& file) {
        must(sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK, "floor open");
    }
    SqliteFloor(const SqliteFloor&) = delete;
    SqliteFloor& operator=(const SqliteFloor&) = delete;
    ~SqliteFloor() { sqlite3_close(db_); }

    // Steps through every row of `sql`, its text parameters bound in order, reading each
    // column as its stored type (the least a reader of the rows does); gives the rows.
    std::size_t rows(const char* sql, const std::vector<std::string>& texts = {}) const {
        sqlite3_stmt* statement = nullptr;
        must(sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) == SQLITE_OK, sqlite3_errmsg(db_));
        for (std::size_t i = 0; i < texts.size(); ++i) {
            sqlite3_bind_text(statement, static_cast<int>(i + 1), texts[i].c_str(), -1, SQLITE_TRANSIENT);
        }
        std::size_t count = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            ++count;
            for (int column = 0; column < sqlite3_column_count(statement); ++column) read(statement, column);
        }
        sqlite3_finalize(statement);
        return count;
    }

private:
    void read(sqlite3_stmt* statement, int column) const {
        switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: sink_ += sqlite3_column_int64(statement, column); break;
        case SQLITE_FLOAT: sink_ += static_cast<std::int64_t>(sqlite3_column_double(statement, column)); break;
        case SQLITE_TEXT:
            sink_ += sqlite3_column_text(statement, column)[0];
            sink_ += sqlite3_column_bytes(statement, column);
            break;
        case SQLITE_BLOB: sink_ += sqlite3_column_bytes(statement, column); break;
        default: break;
        }
    }

    sqlite3* db_ = nullptr;
    // What was read, kept so that no read is left out.
    mutable std::int64_t sink_ = 0;
};

}  // namespace quillmoor::bench
