/*
 * Exercises the platform layer against the real operating system: folder lookup, private file
 * creation, path resolution, process starts and local time. Most tests work under the fixture's
 * root() folder, with small shell scripts standing in for launched programs and leaving a record
 * file that is read back afterwards. Environment variables, the working directory and the time
 * zone are process-wide, so a test sets them just around the calls that need them. Results are
 * asserted to hold a value, or an error, before that side is read, because a failed ASSERT leaves
 * the test at once.
 */
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/data_folder.hpp"
#include "platform/files.hpp"
#include "platform/local_time.hpp"
#include "platform/process.hpp"
#include "temp_app_data.hpp"

namespace quillmoor::app {
namespace {

namespace fs = std::filesystem;
using testing::ScopedEnv;

// Uses lstat, so a symbolic link would report its own mode and not its target's. The mask drops
// the file type and keeps the permission, set-id and sticky bits: 0100600 becomes 0600.
unsigned mode_of(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

class PlatformTest : public testing::TempAppData {};

TEST_F(PlatformTest, DataFolderFollowsLocalAppDataThenXdgThenHome) {
    struct Case {
        const char* local;
        const char* xdg;
        const char* home;
        const char* expected;  // null: unavailable
    };
    // An empty variable counts as unset, and a relative XDG path is passed over in favour of HOME.
    // HOME alone gets ".local/share" added before the program's folder.
    const Case cases[] = {
        {"/base/local", "/base/xdg", "/base/home", "/base/local/Quillmoor"},
        {nullptr, "/base/xdg", "/base/home", "/base/xdg/Quillmoor"},
        {"", "/base/xdg", "/base/home", "/base/xdg/Quillmoor"},
        {nullptr, "relative/xdg", "/base/home", "/base/home/.local/share/Quillmoor"},
        {nullptr, nullptr, "/base/home", "/base/home/.local/share/Quillmoor"},
        {nullptr, nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const ScopedEnv local{"LOCALAPPDATA", c.local};
        const ScopedEnv xdg{"XDG_DATA_HOME", c.xdg};
        const ScopedEnv home{"HOME", c.home};
        const auto folder = platform::data_folder();
        if (c.expected == nullptr) {
            ASSERT_FALSE(folder.has_value());
            EXPECT_EQ(folder.error().kind, IoError::Kind::NotFound);
            EXPECT_EQ(folder.error().message, "application data directory is unavailable");
        } else {
            ASSERT_TRUE(folder.has_value()) << c.expected;
            EXPECT_EQ(*folder, fs::path{c.expected});
        }
    }
}

TEST_F(PlatformTest, CreatedFoldersArePrivateAndExistingOnesKeepTheirMode) {
    ::chmod(root().c_str(), 0755);
    // Two levels are missing here, so the mode check covers the intermediate folder as well as the
    // last one. The root's 0755 differs from 0700, which would reveal a change to a folder that
    // already existed.
    const auto nested = root() / "Quillmoor" / "inner";
    ASSERT_TRUE(platform::create_private_directories(nested).has_value());
    EXPECT_EQ(mode_of(root() / "Quillmoor"), 0700u);
    EXPECT_EQ(mode_of(nested), 0700u);
    EXPECT_EQ(mode_of(root()), 0755u);
    ASSERT_TRUE(platform::create_private_directories(nested).has_value());

    write(root() / "file", "x");
    // The parent is a regular file, so no folder can be made below it; this is expected as
    // NotFound, not as AlreadyExists.
    const auto blocked = platform::create_private_directories(root() / "file" / "below");
    ASSERT_FALSE(blocked.has_value());
    EXPECT_EQ(blocked.error().kind, IoError::Kind::NotFound);
}

TEST_F(PlatformTest, CanonicalPathResolvesLinksAndTakesTheParentOfAMissingFile) {
    // The temporary folder may itself lie behind a link. Expected paths are built from its
    // resolved form, or the comparisons could fail for that reason alone.
    const auto real = fs::canonical(root());
    fs::create_directory(real / "real");
    fs::create_directory_symlink(real / "real", real / "link");
    write(real / "real" / "data.sqlite", "");
    fs::create_symlink(real / "real" / "data.sqlite", real / "data-link.sqlite");

    const auto existing = platform::canonical_data_file_path(real / "link" / "data.sqlite");
    ASSERT_TRUE(existing.has_value());
    EXPECT_EQ(*existing, real / "real" / "data.sqlite");
    const auto through_file_link = platform::canonical_data_file_path(real / "data-link.sqlite");
    ASSERT_TRUE(through_file_link.has_value());
    EXPECT_EQ(*through_file_link, real / "real" / "data.sqlite");

    // The file does not exist, so only its folder can be resolved: "link/." becomes "real", and
    // the name is put back after it.
    const auto missing = platform::canonical_data_file_path(real / "link" / "." / "new.sqlite");
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(*missing, real / "real" / "new.sqlite");

    // A bare name has an empty parent path, which has to mean the working directory. The old
    // directory is restored before the assertions, since a failing one would leave the test.
    const auto old = fs::current_path();
    fs::current_path(real / "link");
    const auto bare_name = platform::canonical_data_file_path("bare.sqlite");
    fs::current_path(old);
    ASSERT_TRUE(bare_name.has_value());
    EXPECT_EQ(*bare_name, real / "real" / "bare.sqlite");

    for (const fs::path& bad : {real / "missing" / "..", real / "nowhere" / "new.sqlite", fs::path{""}}) {
        EXPECT_FALSE(platform::canonical_data_file_path(bad).has_value()) << bad;
    }
}

TEST_F(PlatformTest, NewFileIsCreatedOnceWithPrivateModeAndNeverThroughALink) {
    const auto path = root() / "new.sqlite";
    ASSERT_TRUE(platform::create_new_file(path).has_value());
    EXPECT_EQ(mode_of(path), 0600u);
    EXPECT_EQ(fs::file_size(path), 0u);

    const auto again = platform::create_new_file(path);
    ASSERT_FALSE(again.has_value());
    EXPECT_EQ(again.error().kind, IoError::Kind::AlreadyExists);

    // A link to a missing target looks absent to a check that follows links. Creation must refuse
    // the link itself, and the last check shows that no target came into being through it.
    fs::create_symlink(root() / "target.sqlite", root() / "dangling.sqlite");
    const auto through_link = platform::create_new_file(root() / "dangling.sqlite");
    ASSERT_FALSE(through_link.has_value());
    EXPECT_EQ(through_link.error().kind, IoError::Kind::AlreadyExists);
    EXPECT_FALSE(fs::exists(root() / "target.sqlite"));

    const auto no_folder = platform::create_new_file(root() / "missing" / "new.sqlite");
    ASSERT_FALSE(no_folder.has_value());
    EXPECT_EQ(no_folder.error().kind, IoError::Kind::NotFound);
}

TEST_F(PlatformTest, TextFilesAreReadWholeAndRewrittenPrivately) {
    const auto path = root() / "settings";
    // A missing file is no error: the outer result succeeds and the optional inside it is empty.
    const auto missing = platform::read_text_file(path);
    ASSERT_TRUE(missing.has_value());
    EXPECT_FALSE(missing->has_value());

    ASSERT_TRUE(platform::write_whole_file(path, "longer text", true).has_value());
    EXPECT_EQ(mode_of(path), 0600u);
    // The second text is shorter on purpose. Without truncation the file would read "shortr text".
    ASSERT_TRUE(platform::write_whole_file(path, "short", false).has_value());
    const auto text = platform::read_text_file(path);
    ASSERT_TRUE(text.has_value() && text->has_value());
    EXPECT_EQ(**text, "short");

    // The byte C3 opens a two-byte UTF-8 sequence that never ends, so the text is invalid.
    write(path, "caf\xC3");
    const auto broken = platform::read_text_file(path);
    ASSERT_FALSE(broken.has_value());
    EXPECT_EQ(broken.error().kind, IoError::Kind::InvalidData);

    EXPECT_FALSE(platform::write_whole_file(root() / "missing" / "file", "x", false).has_value());
}

TEST_F(PlatformTest, OwnExecutableIsTheRunningFileAndAReplacedOrDeletedOneFails) {
    const auto own = platform::own_executable();
    ASSERT_TRUE(own.has_value()) << own.error().message;
    EXPECT_EQ(*own, fs::read_symlink("/proc/self/exe"));

    const auto launched = root() / "program";
    write(launched, "first");
    EXPECT_TRUE(platform::same_executable(launched, launched).has_value());

    // A file put where the program was is not the program.
    const auto moved = root() / "program-moved";
    // A rename keeps the file's identity, so the old path now names a different file although it
    // exists again. Comparing paths or mere existence would not tell them apart.
    fs::rename(launched, moved);
    write(launched, "another");
    EXPECT_FALSE(platform::same_executable(launched, moved).has_value());
    fs::remove(launched);
    const auto deleted = platform::same_executable(launched, moved);
    ASSERT_FALSE(deleted.has_value());
    EXPECT_EQ(deleted.error().message, "the program's executable file was moved or deleted");
}

// Works only for a direct child of this process. A child ended by a signal gives -1, which no exit
// status can equal.
int wait_exit(int pid) {
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, 0), pid);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(PlatformTest, SpawnedChildGetsTheArgumentsVerbatimAndNoInheritedDescriptor) {
    const auto out = root() / "arguments";
    // With "sh -c", the first argument after the script becomes $0, here the output path, and the
    // rest form "$@". printf repeats its format per argument, so each one ends in "|" and a split
    // at a space would show.
    const std::vector<std::string> arguments{"-c", "printf '%s|' \"$@\" > \"$0\"", out.string(), "a b; rm -rf x",
                                             "--choose-database"};
    const auto child = platform::spawn_detached("/bin/sh", arguments);
    ASSERT_TRUE(child.has_value());
    EXPECT_EQ(wait_exit(*child), 0);
    EXPECT_EQ(read(out), "a b; rm -rf x|--choose-database|");

    // A descriptor opened without close-on-exec, as a careless library might.
    const int leaked = ::open(root().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(leaked, 3);
    // "test -e" exits with 1 when the path is absent, so 1 means that the child did not receive
    // the descriptor; an inherited one would give 0.
    const std::vector<std::string> probe{"-c", "test -e /proc/self/fd/" + std::to_string(leaked)};
    const auto checker = platform::spawn_detached("/bin/sh", probe);
    ::close(leaked);
    ASSERT_TRUE(checker.has_value());
    EXPECT_EQ(wait_exit(*checker), 1);

    // A program that cannot be started is reported to the caller, not as a child that exits with
    // an error status.
    const auto missing = platform::spawn_detached(root() / "no-such-program", {});
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().kind, IoError::Kind::NotFound);
}

TEST_F(PlatformTest, NewInstanceGetsNoArgumentOrOnlyTheChooserFlag) {
    const auto program = root() / "program";
    const auto record = root() / "arguments";
    // Appends "<count>:<arguments>" per start, so both starts are seen once they are done.
    write(program, "#!/bin/sh\nprintf '%s:%s\\n' \"$#\" \"$*\" >> '" + record.string() + "'\n");
    fs::permissions(program, fs::perms::owner_all);
    ASSERT_TRUE(platform::start_instance(program, false).has_value());
    ASSERT_TRUE(platform::start_instance(program, true).has_value());
    // No process id is used here, so this reaps children until none remain; only then is the
    // record complete.
    while (::wait(nullptr) > 0) {}
    const auto lines = read(record);
    // The two starts may finish in either order, so each line is searched for separately. The
    // total length then rules out extra output.
    EXPECT_NE(lines.find("0:\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("1:--choose-database\n"), std::string::npos) << lines;
    EXPECT_EQ(lines.size(), std::string{"0:\n1:--choose-database\n"}.size());

    EXPECT_FALSE(platform::start_instance(root() / "gone", false).has_value());
}

TEST_F(PlatformTest, WebPageOpensThroughXdgOpenWithTheAddressAsOneArgument) {
    const auto bin = root() / "bin";
    fs::create_directory(bin);
    const auto opener = bin / "xdg-open";
    const auto record = root() / "opened";
    // Prints one line per argument, so a divided address would give several lines. The exit status
    // comes from OPENER_STATUS, or is 0 when that is unset.
    write(opener, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + record.string() + "'\nexit \"${OPENER_STATUS:-0}\"\n");
    fs::permissions(opener, fs::perms::owner_all);
    // PATH holds just this folder, so the desktop's real opener cannot be found and started.
    const ScopedEnv path{"PATH", bin.c_str()};

    // The "&" and "$(x)" would be interpreted if the address passed through a shell.
    const std::string url = "https://example.invalid/es/donate/?a=1&b=$(x)";
    EXPECT_TRUE(platform::open_web_page(url).has_value());
    EXPECT_EQ(read(record), url + "\n");

    // A non-zero exit of the opener has to reach the caller as a failure, so the call must wait
    // for it to end.
    const ScopedEnv failing{"OPENER_STATUS", "3"};
    EXPECT_FALSE(platform::open_web_page(url).has_value());

    // With the old record gone, its absence at the end proves that no refused address reached the
    // opener. Even plain http is refused, and a leading "-" could be taken for an option.
    fs::remove(record);
    for (const char* refused : {"http://example.invalid/", "-https://x", "file:///etc/passwd", "javascript:x", ""}) {
        const auto result = platform::open_web_page(refused);
        ASSERT_FALSE(result.has_value()) << refused;
        EXPECT_EQ(result.error().kind, IoError::Kind::InvalidInput);
    }
    EXPECT_FALSE(fs::exists(record));
}

TEST(LocalTime, MomentsAreReadInTheLocalTimeZone) {
    struct Case {
        const char* zone;
        std::time_t moment;
        const char* date;
        int hour, minute, second;
    };
    // POSIX zone strings count hours west of UTC as positive, so "EAST-2" is two hours ahead.
    // 23:59:59 on the leap day becomes 01:59:59 on 1 March there, and 18:59:59 the same day in
    // "WEST5".
    const Case cases[] = {
        {"UTC0", 0, "1970-01-01", 0, 0, 0},
        {"UTC0", 1709251199, "2024-02-29", 23, 59, 59},
        {"EAST-2", 1709251199, "2024-03-01", 1, 59, 59},
        {"WEST5", 1709251199, "2024-02-29", 18, 59, 59},
    };
    for (const auto& c : cases) {
        // The C library keeps its zone data between calls, so tzset must follow each change of TZ,
        // and once more after the loop when this object is gone.
        const testing::ScopedEnv zone{"TZ", c.zone};
        ::tzset();
        const auto local = platform::local_date_time(c.moment);
        EXPECT_EQ(local.date.to_iso(), c.date) << c.zone;
        EXPECT_EQ(local.hour, c.hour);
        EXPECT_EQ(local.minute, c.minute);
        EXPECT_EQ(local.second, c.second);
    }
    ::tzset();
}

}  // namespace
}  // namespace quillmoor::app
