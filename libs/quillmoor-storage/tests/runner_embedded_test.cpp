#include <gtest/gtest.h>

#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::storage {
namespace {

// The build copies each file byte for byte: the digest of the embedded bytes must
// equal both the build's digest of the file and the digest of the file as it is
// on disk now (a stale build would differ).
TEST(EmbeddedMigrations, AreTheExactBytesOfTheFiles) {
    for (const auto& file : embedded_migration_files()) {
        SCOPED_TRACE(std::string(file.file_name));
        const auto on_disk = testing::read_bytes(std::filesystem::path(QUILLMOOR_MIGRATIONS_DIR) / file.file_name);
        EXPECT_EQ(file.sql.size(), on_disk.size());
        EXPECT_EQ(to_hex(sha384(file.sql)), file.build_sha384);
        EXPECT_EQ(to_hex(sha384(std::string_view(on_disk.data(), on_disk.size()))), file.build_sha384);
    }
}

TEST(EmbeddedMigrations, AreNumberedFromOneWithoutGaps) {
    const auto list = migrations();
    ASSERT_EQ(list.size(), embedded_migration_files().size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].version, static_cast<std::int64_t>(i) + 1);
        EXPECT_FALSE(list[i].description.empty());
        EXPECT_EQ(list[i].checksum, sha384(list[i].sql));
    }
}

TEST(EmbeddedMigrations, DescriptionIsTheFileNameWithSpaces) {
    for (const auto& file : embedded_migration_files()) {
        std::string expected(file.file_name.substr(5, file.file_name.size() - 5 - 4));
        for (char& c : expected) {
            if (c == '_') c = ' ';
        }
        EXPECT_EQ(file.description, expected);
    }
}

}  // namespace
}  // namespace quillmoor::storage
