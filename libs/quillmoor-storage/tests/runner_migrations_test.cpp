#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "test_support.hpp"

namespace quillmoor::storage {
namespace {

using testing::StorageTest;
using testing::TestDb;

// The fixture migrations of tests/fixtures, read once and kept alive.
struct Fixtures {
    std::vector<std::string> texts;
    std::vector<Migration> list;

    Fixtures() {
        const std::vector<std::pair<std::string, std::string>> files = {
            {"0001_start.sql", "start"},
            {"0002_widgets.sql", "widgets"},
            {"0003_widget_sizes.sql", "widget sizes"},
            {"0004_failing.sql", "failing"},
        };
        texts.reserve(files.size());
        for (const auto& [name, description] : files) {
            std::ifstream in{std::filesystem::path(QUILLMOOR_STORAGE_FIXTURES_DIR) / name, std::ios::binary};
            std::ostringstream buffer;
            buffer << in.rdbuf();
            texts.push_back(buffer.str());
            list.push_back(Migration::make(static_cast<std::int64_t>(list.size()) + 1, description, texts.back()));
        }
    }

    // The first `count` migrations: 3 is the good set, 4 ends with a failing one.
    [[nodiscard]] std::span<const Migration> first(std::size_t count) const {
        return std::span<const Migration>(list).first(count);
    }
};

const Fixtures& fixtures() {
    static const Fixtures instance;
    return instance;
}

TestDb fresh(const testing::TempDir& dir) {
    return TestDb::open_raw(testing::create_empty_file(dir.file("data.sqlite")));
}

class RunnerTest : public StorageTest {};

TEST_F(RunnerTest, EmptyFileGetsEveryMigrationAndItsRecord) {
    TestDb db = fresh(dir);
    ASSERT_EQ(db.migrate(fixtures().first(3)), "");

    EXPECT_EQ(db.rows("SELECT version, description, success, length(checksum), execution_time >= 0 "
                      "FROM _quillmoor_migrations ORDER BY version"),
              (std::vector<std::vector<std::string>>{
                  {"1", "start", "1", "48", "1"},
                  {"2", "widgets", "1", "48", "1"},
                  {"3", "widget sizes", "1", "48", "1"},
              }));
    EXPECT_EQ(db.value("SELECT hex(checksum) FROM _quillmoor_migrations WHERE version = 2"),
              [] {
                  std::string hex = to_hex(sha384(fixtures().texts[1]));
                  for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                  return hex;
              }());
    EXPECT_EQ(db.exec("INSERT INTO widgets (id, name) VALUES ('a', 'x'); UPDATE widgets SET name = 'y'"),
              "widget name is locked");
}

}  // namespace
}  // namespace quillmoor::storage
