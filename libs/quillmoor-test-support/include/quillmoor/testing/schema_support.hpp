#pragma once

// Shared helpers of the schema and migration tests: scripts that name their rows
// with "@name" identifiers (with_uuids), a migrated template data file with base rows, and the
// table-driven guard case (one statement on a copy of the template, its expected
// outcome).

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include "quillmoor/testing/repository_support.hpp"
#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::storage::testing {

inline constexpr const char* kOk = "";
inline constexpr const char* kCheck = "CHECK constraint failed";
inline constexpr const char* kUnique = "UNIQUE constraint failed";
inline constexpr const char* kForeignKey = "FOREIGN KEY constraint failed";

struct GuardCase {
    std::string name;
    std::string setup;          // rows the case needs beyond the base rows
    std::string statement;      // the write under test
    std::string expected;       // "" for success, a trigger's message, or a constraint kind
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
        TestDb db = TestDb::open_raw(copy_migrated_template(dir_.file("base.sqlite")));
        if (const auto error = db.exec("PRAGMA synchronous = OFF;"); !error.empty()) ADD_FAILURE() << error;
        const std::string error = db.exec("BEGIN IMMEDIATE;" + with_uuids(base_sql) + "COMMIT;");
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
    ASSERT_EQ(db.exec("PRAGMA synchronous = OFF; BEGIN IMMEDIATE;" + with_uuids(c.setup) + "COMMIT;"), "") << "setup";
    const std::string got = db.exec(with_uuids(c.statement));
    const std::string_view expected = c.expected;
    if (expected.ends_with("constraint failed")) {
        EXPECT_TRUE(got.starts_with(expected)) << "expected " << expected << ", got \"" << got << "\"";
    } else {
        EXPECT_EQ(got, expected);
    }
    if (!c.check.empty()) {
        EXPECT_EQ(db.value(with_uuids(c.check)), c.check_value);
    }
}

}  // namespace quillmoor::storage::testing
