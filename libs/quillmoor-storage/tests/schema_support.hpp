#pragma once

// Shared helpers of the schema and migration tests: scripts that name their rows
// with "@name" identifiers, a migrated template data file with base rows, and the
// table-driven guard case (one statement on a copy of the template, its expected
// outcome).

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include "test_support.hpp"

namespace quillmoor::storage::testing {

// "@name" in a script stands for a 36-character identifier made from the name, so
// that the cases read as names while the rows pass the identifier CHECKs.
inline std::string with_ids(std::string_view sql) {
    std::string out;
    for (std::size_t i = 0; i < sql.size();) {
        if (sql[i] != '@') {
            out += sql[i++];
            continue;
        }
        std::size_t end = i + 1;
        while (end < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[end])) != 0 || sql[end] == '_')) {
            ++end;
        }
        const std::string name(sql.substr(i + 1, end - i - 1));
        out += '\'' + name + '-' + std::string(35 - name.size(), '0') + '\'';
        i = end;
    }
    return out;
}

inline constexpr const char* kOk = "";
inline constexpr const char* kCheck = "CHECK constraint failed";
inline constexpr const char* kUnique = "UNIQUE constraint failed";
inline constexpr const char* kForeignKey = "FOREIGN KEY constraint failed";

struct GuardCase {
    std::string name;
    std::string setup;      // rows the case needs beyond the base rows
    std::string statement;  // the write under test
    std::string expected;   // "" for success, a trigger's message, or a constraint kind
    std::string check{};        // optional query after the statement
    std::string check_value{};  // its first value
};

inline void PrintTo(const GuardCase& c, std::ostream* out) { *out << c.name; }

inline std::string case_name(const ::testing::TestParamInfo<GuardCase>& info) { return info.param.name; }

// A data file with every migration and the base rows, made once and copied for
// each case.
class SchemaTemplate {
public:
    explicit SchemaTemplate(std::string_view base_sql) {
        // The template's durability does not matter; skipping the syncs keeps each case quick.
        TestDb db = TestDb::open_raw(create_empty_file(dir_.file("base.sqlite")));
        if (const auto error = db.exec("PRAGMA synchronous = OFF;") + db.migrate(); !error.empty()) {
            ADD_FAILURE() << "migrations: " << error;
        }
        const std::string error = db.exec("BEGIN IMMEDIATE;" + with_ids(base_sql) + "COMMIT;");
        if (!error.empty()) ADD_FAILURE() << "base rows: " << error;
        path_ = db.path();
    }

    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }

private:
    TempDir dir_;
    std::filesystem::path path_;
};

inline TestDb open_copy(const std::filesystem::path& base, const TempDir& dir,
                        std::string_view name = "window.sqlite") {
    const auto file = dir.file(name);
    std::filesystem::copy_file(base, file);
    return TestDb::open_raw(file);
}

// Runs one guard case on a fresh copy of `base`.
inline void run_guard_case(const std::filesystem::path& base, const GuardCase& c) {
    const TempDir dir;
    TestDb db = open_copy(base, dir, "case.sqlite");
    ASSERT_EQ(db.exec("PRAGMA synchronous = OFF; BEGIN IMMEDIATE;" + with_ids(c.setup) + "COMMIT;"), "") << "setup";
    const std::string got = db.exec(with_ids(c.statement));
    const std::string_view expected = c.expected;
    if (expected.ends_with("constraint failed")) {
        EXPECT_TRUE(got.starts_with(expected)) << "expected " << expected << ", got \"" << got << "\"";
    } else {
        EXPECT_EQ(got, expected);
    }
    if (!c.check.empty()) {
        EXPECT_EQ(db.value(with_ids(c.check)), c.check_value);
    }
}

}  // namespace quillmoor::storage::testing
