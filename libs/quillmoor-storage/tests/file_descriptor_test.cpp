/*
 * Checks an owning file descriptor wrapper and the function that writes a new file into a folder,
 * using real files in temporary folders. The descriptor tests keep the raw number and ask the
 * system whether it is still open after a move, an assignment or a close. The file tests compare
 * sorted folder listings taken before and after each write, so a leftover file shows as well as a
 * wrong result.
 */
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "quillmoor/storage/backup_file_system.hpp"
#include "quillmoor/storage/file_descriptor.hpp"
#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::storage::testing {
namespace {

namespace fs = std::filesystem;
namespace bfs = backup_file_system;

// Directory iteration has no fixed order, so the names are sorted to make two listings comparable.
// Symbolic links are listed under their own names, even when their target doesn't exist.
std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator{folder}) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Reading the descriptor flags fails for a number that isn't open and changes nothing for one that
// is.
bool is_open(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

TEST(FileDescriptor, ClosesOnceWhateverTheWayOut) {
    TempDir dir;
    int raw = -1;
    {
        FileDescriptor first{::open(dir.file("a").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600)};
        raw = first.get();
        ASSERT_TRUE(first.valid());
        // Moving hands over the same number and leaves the source invalid, so that only one of the
        // two destructors closes it.
        FileDescriptor second = std::move(first);
        EXPECT_FALSE(first.valid());
        EXPECT_EQ(second.get(), raw);
        EXPECT_TRUE(is_open(raw));
    }
    // Must come before the next open: the system hands out the lowest free number, so a later file
    // could make this one look open again.
    EXPECT_FALSE(is_open(raw));

    FileDescriptor file{::open(dir.file("b").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600)};
    FileDescriptor other{::open(dir.file("c").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600)};
    const int replaced = file.get();
    // Assignment has to close the descriptor that file held so far, or that number would leak.
    file = std::move(other);
    EXPECT_FALSE(is_open(replaced));
    // False means an empty error code, that is, success.
    EXPECT_FALSE(file.close());
    // A second close reports instead of closing a descriptor that may be someone else's now.
    EXPECT_EQ(file.close(), std::errc::bad_file_descriptor);
    EXPECT_FALSE(FileDescriptor{-5}.valid());
}

TEST(FileDescriptor, AFullDeviceIsAFailedWriteNotATruncatedSuccess) {
    // Every write to this device fails for lack of space, so the error path can be tested without
    // filling a disk.
    FileDescriptor full{::open("/dev/full", O_WRONLY | O_CLOEXEC)};
    ASSERT_TRUE(full.valid());
    EXPECT_EQ(full.write_all("some bytes"), std::errc::no_space_on_device);
    // With no bytes to write there is nothing to fail, even on this device.
    EXPECT_FALSE(full.write_all(""));
}

TEST(WriteNewFile, TakesOnlyAFreeNameAndLeavesNothingBehind) {
    TempDir dir;
    write_bytes(dir.file("taken.csv"), "old");
    fs::create_directory(dir.file("taken-folder.csv"));
    // A link to a missing target makes the name look free to a check that follows links, although
    // the folder entry exists.
    fs::create_symlink(dir.file("nowhere.csv"), dir.file("dangling.csv"));
    const auto before = names_in(dir.path());

    struct Case {
        std::string name;
        std::error_code outcome;
    };
    const std::error_code exists = std::make_error_code(std::errc::file_exists);
    const std::error_code invalid = std::make_error_code(std::errc::invalid_argument);
    // A name in use gives file_exists; one that isn't a plain file name gives invalid_argument.
    // The last name is built with its length, 3 + 1 + 4 = 8, because a C string would end at the
    // zero byte and become "nul".
    const std::vector<Case> cases{
        {"taken.csv", exists},
        {"taken-folder.csv", exists},
        {"dangling.csv", exists},  // never written through to its target
        {"../escape.csv", invalid},
        {"sub/inner.csv", invalid},
        {"..", invalid},
        {".", invalid},
        {"", invalid},
        {std::string{"nul\0.csv", 8}, invalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bfs::write_new_file(dir.path(), c.name, "new"), c.outcome);
        // Compared after every refusal, so a temporary file left by one case can't hide behind the
        // next.
        EXPECT_EQ(names_in(dir.path()), before);
    }
    EXPECT_EQ(std::string(read_bytes(dir.file("taken.csv")).data(), 3), "old");
    EXPECT_FALSE(fs::exists(dir.file("nowhere.csv")));
    EXPECT_EQ(bfs::write_new_file(dir.file("missing"), "new.csv", "x"), std::errc::no_such_file_or_directory);

    // 100003 bytes, with a distinct tail so that a write cut short can't pass.
    const std::string bytes = std::string(100000, 'x') + "end";
    ASSERT_FALSE(bfs::write_new_file(dir.path(), "new.csv", bytes));
    const auto written = read_bytes(dir.file("new.csv"));
    EXPECT_EQ(std::string(written.begin(), written.end()), bytes);
    // Masking keeps only the ordinary permission bits; reading and writing by the owner alone must
    // remain.
    EXPECT_EQ(fs::status(dir.file("new.csv")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    auto expected = before;
    expected.push_back("new.csv");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names_in(dir.path()), expected);
    // The name is now taken by the new file itself.
    EXPECT_EQ(bfs::write_new_file(dir.path(), "new.csv", "again"), exists);
}

}  // namespace
}  // namespace quillmoor::storage::testing
