#pragma once

// Shared helpers of the storage and service tests: a temporary folder removed
// afterwards, a migrated connection on a fresh data file in it, with plain text
// access to results, and the repository fixture on a copy of the data file
// migrated once per process.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/migrations.hpp"
#include "quillmoor/storage/sqlite.hpp"

namespace quillmoor::storage::testing {

// A fresh folder under the system's temporary folder, removed with everything
// in it when the value goes away.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillmoor-storage-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }
    [[nodiscard]] std::filesystem::path file(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Creates an empty file (an empty file is a new SQLite database).
inline std::filesystem::path create_empty_file(const std::filesystem::path& path) {
    std::ofstream{path, std::ios::binary};
    return path;
}

inline std::vector<char> read_bytes(const std::filesystem::path& path) {
    std::ifstream in{path, std::ios::binary};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_bytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out{path, std::ios::binary | std::ios::trunc};
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A connection with the program's settings on one data file.
class TestDb {
public:
    explicit TestDb(std::unique_ptr<Connection> connection, std::filesystem::path path)
        : connection_(std::move(connection)), path_(std::move(path)) {}

    // Opens an existing file with the program's connection settings, no migration.
    static TestDb open_raw(const std::filesystem::path& path) {
        auto connection = Connection::open(path);
        if (!connection) {
            std::fprintf(stderr, "cannot open %s: %s\n", path.c_str(), connection.error().debug().c_str());
            std::abort();
        }
        return TestDb{std::move(*connection), path};
    }

    // Runs a script of statements; "" on success, else SQLite's message, which
    // for a trigger's RAISE(ABORT, '...') is exactly the raised text.
    std::string exec(std::string_view sql) {
        auto result = connection_->execute_script(sql);
        return result ? std::string{} : result.error().message;
    }

    // The first column of every row, each as text: NULL reads "NULL", numbers
    // and blobs in SQLite's text conversion.
    std::vector<std::string> column(std::string_view sql) {
        std::vector<std::string> out;
        auto statement = connection_->prepare(sql);
        if (!statement) {
            ADD_FAILURE() << "prepare failed: " << statement.error().message << "\n  in: " << sql;
            return out;
        }
        while (true) {
            auto more = statement->step();
            if (!more) {
                ADD_FAILURE() << "query failed: " << more.error().message << "\n  in: " << sql;
                return out;
            }
            if (!*more) break;
            out.push_back(cell(*statement, 0));
        }
        return out;
    }

    // Every row, every column as text (as in column()).
    std::vector<std::vector<std::string>> rows(std::string_view sql) {
        std::vector<std::vector<std::string>> out;
        auto statement = connection_->prepare(sql);
        if (!statement) {
            ADD_FAILURE() << "prepare failed: " << statement.error().message << "\n  in: " << sql;
            return out;
        }
        while (true) {
            auto more = statement->step();
            if (!more) {
                ADD_FAILURE() << "query failed: " << more.error().message << "\n  in: " << sql;
                return out;
            }
            if (!*more) break;
            std::vector<std::string> row;
            for (int i = 0; i < statement->row().column_count(); ++i) row.push_back(cell(*statement, i));
            out.push_back(std::move(row));
        }
        return out;
    }

    // The first column of the first row as text; "<no row>" when there is none.
    std::string value(std::string_view sql) {
        auto values = column(sql);
        return values.empty() ? std::string{"<no row>"} : values.front();
    }

    // Runs the embedded migrations (or `list`) again, for instance after rows were
    // written in an earlier form; "" on success, else the runner's error.
    std::string migrate(std::optional<std::int64_t> stop_after = std::nullopt) {
        auto result = run_migrations(*connection_, MigrationOptions{stop_after});
        return result ? std::string{} : result.error().debug();
    }
    std::string migrate(std::span<const Migration> list, std::optional<std::int64_t> stop_after = std::nullopt) {
        auto result = run_migrations(*connection_, list, MigrationOptions{stop_after});
        return result ? std::string{} : result.error().debug();
    }

    [[nodiscard]] Connection& connection() noexcept { return *connection_; }
    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }

private:
    static std::string cell(const Statement& statement, int index);

    std::unique_ptr<Connection> connection_;
    std::filesystem::path path_;
};

}  // namespace quillmoor::storage::testing

#include <sqlite3.h>

namespace quillmoor::storage::testing {

inline std::string TestDb::cell(const Statement& statement, int index) {
    sqlite3_stmt* stmt = statement.handle();
    if (sqlite3_column_type(stmt, index) == SQLITE_NULL) return "NULL";
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
    return std::string(text != nullptr ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, index)));
}

// A fresh data file `name` in `dir`, opened with the program's connection
// settings and migrated with the embedded migrations up to `stop_after` (all
// when none). A failed migration fails the test (with the runner's error).
inline TestDb open_test_db(const TempDir& dir, std::optional<std::int64_t> stop_after = std::nullopt,
                           std::string_view name = "test.sqlite") {
    const auto path = create_empty_file(dir.file(name));
    TestDb db = TestDb::open_raw(path);
    // What the migrations leave is under test, not its durability: no disk syncs.
    if (auto error = db.exec("PRAGMA synchronous = OFF;") + db.migrate(stop_after); !error.empty()) {
        ADD_FAILURE() << "migrations failed: " << error;
    }
    return db;
}

// The data file every repository and service test starts from: all embedded
// migrations applied without disk syncs (its durability does not matter), made
// by the build once per change of the migrations. Never written; copy it.
[[nodiscard]] const std::filesystem::path& migrated_template();

// A copy of the migrated template at `path`, replacing any file there.
inline std::filesystem::path copy_migrated_template(const std::filesystem::path& path) {
    std::filesystem::copy_file(migrated_template(), path, std::filesystem::copy_options::overwrite_existing);
    return path;
}

// A fixture with its own temporary folder.
class StorageTest : public ::testing::Test {
protected:
    TempDir dir;
};

// A fixture for repository tests: a fully migrated data file (a copy of the
// template) opened the way the program opens it (lock, migration check and
// pool), plus a plain connection on the same file for arranging rows and
// reading them back.
class RepositoryTest : public StorageTest {
protected:
    void SetUp() override {
        const auto path = copy_migrated_template(dir.file("repository.sqlite"));
        auto opened = Database::lock_and_open(path);
        ASSERT_TRUE(opened) << opened.error().debug();
        database.emplace(std::move(*opened));
        raw.emplace(TestDb::open_raw(path));
    }
    void TearDown() override {
        raw.reset();
        if (database) std::move(*database).close();
    }
    // Runs SQL on the plain connection; fails the test with SQLite's message.
    void arrange(std::string_view sql) {
        const auto error = raw->exec(sql);
        ASSERT_EQ(error, "") << sql;
    }

    // Lets the arrangements that follow write what a file written before balances and kept
    // sums beyond 64 bits were refused may hold, for the readers that must still fail
    // cleanly on such a file: the refusals of migration 0050 are lifted until
    // restore_range_refusals(), which also adds up each household's gains and losses afresh
    // as that migration adds up a file's.
    void lift_range_refusals() {
        const auto triggers = raw->rows(
            "SELECT name, sql FROM sqlite_schema WHERE type = 'trigger' AND (name LIKE 'ledger\\_sign\\_sums\\_%' "
            "ESCAPE '\\' OR name LIKE 'category\\_month\\_sums\\_range\\_%' ESCAPE '\\')");
        ASSERT_EQ(triggers.size(), 5U);
        for (const auto& trigger : triggers) {
            arrange("DROP TRIGGER " + trigger[0] + ";");
            lifted_refusals_ += trigger[1] + ";";
        }
    }
    void restore_range_refusals() {
        arrange(lifted_refusals_);
        lifted_refusals_.clear();
        arrange(
            "DELETE FROM ledger_sign_sums;"
            "INSERT INTO ledger_sign_sums SELECT household_id, currency_code, "
            "sum(CASE WHEN h >= 0 THEN h ELSE 0 END), sum(CASE WHEN h >= 0 THEN l ELSE 0 END), "
            "sum(CASE WHEN h < 0 THEN h ELSE 0 END), sum(CASE WHEN h < 0 THEN l ELSE 0 END) "
            "FROM (SELECT household_id, currency_code, high_sum + (low_sum >> 32) AS h, low_sum & 4294967295 AS l "
            "FROM account_day_sums) GROUP BY household_id, currency_code;");
    }
    void arrange_beyond_range(std::string_view sql) {
        lift_range_refusals();
        arrange(sql);
        restore_range_refusals();
    }

    std::optional<Database> database;
    std::optional<TestDb> raw;

private:
    std::string lifted_refusals_;
};

}  // namespace quillmoor::storage::testing
