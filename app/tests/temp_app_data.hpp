/*
 * Test fixtures that give each test its own data folder, and a guard that changes one environment
 * variable for a scope. TempDataFile builds on TempAppData, so the folder exists before the
 * database opens and the database closes before the folder is deleted. The environment belongs to
 * the whole process, which is why both the fixture and the guard put the old value back.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/files.hpp"
#include "quillmoor/storage/database.hpp"

namespace quillmoor::app::testing {

// A temporary folder set as LOCALAPPDATA for one test, with the previous value put back.
class TempAppData : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillmoor-appdata-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the string's own writable buffer;
        // `pattern` then holds the real path.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        // Copied into a string, since the later setenv may invalidate the pointer getenv gave.
        if (const char* old = std::getenv("LOCALAPPDATA")) previous_ = old;
        ::setenv("LOCALAPPDATA", root_.c_str(), 1);
    }
    void TearDown() override {
        if (previous_) {
            ::setenv("LOCALAPPDATA", previous_->c_str(), 1);
        } else {
            ::unsetenv("LOCALAPPDATA");
        }
        std::error_code ignored;
        // A test may have taken rights away from the folder, which would stop its deletion. Errors
        // go into `ignored` so that cleanup does not throw.
        std::filesystem::permissions(root_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(root_, ignored);
    }

    [[nodiscard]] const std::filesystem::path& root() const { return root_; }

    static void write(const std::filesystem::path& path, std::string_view bytes) {
        std::ofstream out{path, std::ios::binary | std::ios::trunc};
        out << bytes;
    }
    // A file that cannot be opened reads as an empty string, just like an empty file.
    static std::string read(const std::filesystem::path& path) {
        std::ifstream in{path, std::ios::binary};
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path root_;
    // Empty when the variable was not set at all, which differs from being set to an empty text.
    std::optional<std::string> previous_;
};

// TempAppData with a new, migrated data file "data.sqlite" in it, open under its lock.
class TempDataFile : public TempAppData {
protected:
    void SetUp() override {
        TempAppData::SetUp();
        const auto path = root() / "data.sqlite";
        ASSERT_TRUE(platform::create_new_file(path).has_value());
        auto opened = storage::Database::lock_and_open(path);
        ASSERT_TRUE(opened.has_value()) << opened.error().debug();
        database_.emplace(std::move(*opened));
    }
    void TearDown() override {
        // SetUp may have stopped before the database was opened, so there may be none to close.
        if (database_) std::move(*database_).close();
        database_.reset();
        TempAppData::TearDown();
    }
    // Valid only between a successful SetUp and TearDown; outside that the optional is empty.
    [[nodiscard]] const storage::Database& database() const { return *database_; }

private:
    std::optional<storage::Database> database_;
};

// Sets or unsets one environment variable for the life of the value.
class ScopedEnv {
public:
    // A null `value` unsets the variable, while "" sets it to an empty text.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // A copy would put the old value back a second time, perhaps over a later change.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() {
        if (previous_) {
            ::setenv(name_, previous_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Kept as a pointer and read again in the destructor, so the name must outlive this object, as
    // a string literal does.
    const char* name_;
    std::optional<std::string> previous_;
};

}  // namespace quillmoor::app::testing
