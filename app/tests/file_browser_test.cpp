/*
 * Checks the logic behind a file chooser: which entries a folder lists, in what order and under
 * what shown text, where a chooser starts and how it moves between folders. The fixture gives a
 * test its own temporary root, points the state file into it, and makes the folders, files and
 * links that a listing is compared with. Navigation is first tried on a bare state, where a target
 * is worked out and then committed. A browse is then followed along its whole path: begin takes a
 * numbered request from the shared chooser, run reads the disk from that request alone, and commit
 * applies the answer once the caller has seen that the request is still the latest.
 */
#include "file_browser.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace fb = quillmoor::app::file_browser;
namespace fs = std::filesystem;
using fb::BrowseAction;
using fb::EntryKind;

namespace {

// A macro rather than a constant, so that it joins the string literals beside it: "caf"
// REPLACEMENT ".csv" is one literal. Escapes are read before literals are joined, so a letter that
// follows cannot lengthen the last hex escape.
#define REPLACEMENT "\xEF\xBF\xBD"  // U+FFFD

// A fresh folder per test, with $HOME pointed where the test wants and restored after.
class FileBrowserTest : public ::testing::Test {
protected:
    // mkdtemp writes the final name into the pattern it is given, hence the std::string it may
    // change. The root is made canonical because listings answer with canonical paths: with a
    // temporary folder reached through a link, comparisons against root_ would otherwise fail.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quillmoor-browser-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = fs::canonical(pattern);
        if (const char* home = std::getenv("HOME")) saved_home_ = home;
        // Favourites are stored in the state file: never the real one.
        if (const char* app_data = std::getenv("LOCALAPPDATA")) saved_app_data_ = app_data;
        ::setenv("LOCALAPPDATA", (root_ / "appdata").c_str(), 1);
    }
    // The optionals tell a variable that was unset from one that was set to an empty text, so an
    // unset one is removed again rather than left empty.
    void TearDown() override {
        if (saved_app_data_) {
            ::setenv("LOCALAPPDATA", saved_app_data_->c_str(), 1);
        } else {
            ::unsetenv("LOCALAPPDATA");
        }
        if (saved_home_) {
            ::setenv("HOME", saved_home_->c_str(), 1);
        } else {
            ::unsetenv("HOME");
        }
        // The error code overloads do not throw, so a clean-up that cannot finish does not fail
        // the test. The owner's rights are added to root_ first, since removing what a folder
        // holds needs the right to write in it.
        std::error_code ec;
        fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root_, ec);
    }

    // Makes the missing parents too, so folder("projects/2025") needs no call for "projects".
    fs::path folder(const std::string& relative) {
        fs::create_directories(root_ / relative);
        return root_ / relative;
    }
    // The stream is a temporary, closed at the end of its statement: the file is on disk when the
    // path is returned. The folder it goes in must exist already, as a stream creates none.
    fs::path file(const std::string& relative) {
        std::ofstream{root_ / relative} << "x";
        return root_ / relative;
    }
    // The target is stored as text and need not exist, which is how a dangling link is made. Tests
    // pass absolute targets, so that a link does not depend on the folder it lies in.
    void link(const std::string& target, const std::string& relative) {
        ASSERT_EQ(::symlink(target.c_str(), (root_ / relative).c_str()), 0);
    }

    // The shown names of a listing, in its order. EXPECT is used since ASSERT returns without a
    // value and cannot stand in a function that returns one; a failed listing marks the test as
    // failed and gives an empty vector.
    std::vector<std::string> names(const fs::path& where, fb::ChooserMode mode, std::string_view search = "",
                                   bool show_hidden = false) {
        auto listing = fb::list_folder(where.string(), mode, search, show_hidden);
        EXPECT_TRUE(listing.has_value()) << (listing ? "" : listing.error().message);
        std::vector<std::string> out;
        if (listing) {
            for (const auto& entry : listing->entries) out.push_back(entry.name);
        }
        return out;
    }

    fs::path root_;
    std::optional<std::string> saved_app_data_;
    std::optional<std::string> saved_home_;
};

// Device names are refused whatever their case and whatever follows the first dot: "COM1.tar.gz"
// is judged by "COM1". The match is on the whole part before that dot, so "CONSOLE", "LPT10.txt"
// and "PRN-2024.db" pass, and ".con" passes because that part is empty. A plain space or a dot at
// the end is refused, while a no-break space is kept.
TEST(FileNames, TheNamesAUserMayGiveANewFile) {
    struct Case {
        const char* name;
        bool valid;
    } cases[] = {
        {"", false},
        {".", false},
        {"..", false},
        {"budget ", false},
        {"budget.", false},
        {"a:b", false},
        {"quoi?", false},
        {"con", false},
        {"Con.txt", false},
        {"lpt9.csv", false},
        {"COM1.tar.gz", false},
        {"nul", false},
        {"a<b", false},
        {"a>b", false},
        {"a\"b", false},
        {"a/b", false},
        {"a\\b", false},
        {"a|b", false},
        {"a*b", false},
        {"tab\there", false},
        {"del\x7F", false},
        {"c1\xC2\x85", false},  // U+0085, a C1 control
        {"COM0", true},
        {"CONSOLE", true},
        {".hidden", true},
        {"LPT10.txt", true},
        {"\xC3\xA9t\xC3\xA9.sqlite", true},
        {"quillmoor.sqlite", true},
        {"a b", true},
        {"nbsp\xC2\xA0", true},
        {".con", true},
        {"PRN-2024.db", true},
    };
    for (const auto& c : cases) EXPECT_EQ(fb::is_valid_file_name(c.name), c.valid) << c.name;
}

// The extension is compared without case, so "data.DB" and "REPORT2.CSV" are listed. Mode 0 takes
// .db and .sqlite files, mode 1 takes .sqlite and .qmbackup but not .db, and mode 9, which has no
// meaning of its own, lists what mode 2 does.
TEST_F(FileBrowserTest, EachModeListsItsFilesAndEveryFolder) {
    // The program's own automatic backup, and a name that only resembles one.
    const std::string automatic = "data.autobackup.20261227-101500-0f8e2c4a-1b2c-4d5e-8f90-a1b2c3d4e5f6.sqlite";
    for (const char* name : {"data.DB", "x.sqlite", "y.qmbackup", "report.csv", "REPORT2.CSV", ".csv", "noext",
                             "trailing.", "notes.txt", automatic.c_str(), "data.autobackup.2026.sqlite"}) {
        file(name);
    }
    // A folder whose name ends like a file: it must show in each mode, and as a folder, since the
    // kind comes from the disk before the name is looked at.
    folder("z.csv");
    folder("plain");
    struct Case {
        fb::ChooserMode mode;
        std::vector<std::string> expected;
    } cases[] = {
        // A data file is never one of the automatic backups.
        {0, {"plain", "z.csv", "data.autobackup.2026.sqlite", "data.DB", "x.sqlite"}},
        {1, {"plain", "z.csv", "data.autobackup.2026.sqlite", automatic, "x.sqlite", "y.qmbackup"}},
        {2, {"plain", "z.csv", "report.csv", "REPORT2.CSV"}},
        {9, {"plain", "z.csv", "report.csv", "REPORT2.CSV"}},
    };
    for (const auto& c : cases) EXPECT_EQ(names(root_, c.mode), c.expected) << int{c.mode};

    auto listing = fb::list_folder(root_.string(), 1, "", false);
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->folder, root_);
    // Whole entries are compared, so a wrong path, kind or folder flag fails as a wrong name
    // would. The two similar names differ after "2026": the dot sorts before the digit 1, which
    // puts the short name ahead of the automatic backup.
    const std::vector<fb::FolderEntry> expected{
        {"plain", (root_ / "plain").string(), EntryKind::folder, true},
        {"z.csv", (root_ / "z.csv").string(), EntryKind::folder, true},
        {"data.autobackup.2026.sqlite", (root_ / "data.autobackup.2026.sqlite").string(), EntryKind::data_file, false},
        {automatic, (root_ / automatic).string(), EntryKind::data_file, false},
        {"x.sqlite", (root_ / "x.sqlite").string(), EntryKind::data_file, false},
        {"y.qmbackup", (root_ / "y.qmbackup").string(), EntryKind::backup_file, false},
    };
    EXPECT_EQ(listing->entries, expected);
    // The dot in the search makes the difference: "report.csv" contains "report.", while
    // "report2.csv" does not.
    auto csv = fb::list_folder(root_.string(), 2, "report.", false);
    ASSERT_TRUE(csv);
    ASSERT_EQ(csv->entries.size(), 1u);
    EXPECT_EQ(csv->entries[0].kind, EntryKind::csv_file);
}

// Both folders and files are hidden by the dot. Once shown they take their usual place in the
// order, where a dot comes before the letters, and folders still come before files.
TEST_F(FileBrowserTest, HiddenMeansALeadingDot) {
    folder(".git");
    folder("visible");
    file(".profile.csv");
    file("a.csv");
    EXPECT_EQ(names(root_, 2, "", false), (std::vector<std::string>{"visible", "a.csv"}));
    EXPECT_EQ(names(root_, 2, "", true), (std::vector<std::string>{".git", "visible", ".profile.csv", "a.csv"}));
}

// The search and the names are both lower-cased, so "Rapp" finds "RAPPORTS" as well as
// "rapport.csv". The accented pair shows that this reaches beyond ASCII. A search without a match
// is an empty listing, not an error.
TEST_F(FileBrowserTest, SearchMatchesLowerCasedNamesOfFilesAndFolders) {
    file("rapport.csv");
    file("notes.csv");
    file("\xC3\x89T\xC3\x89.csv");  // ÉTÉ.csv
    folder("RAPPORTS");
    EXPECT_EQ(names(root_, 2, "Rapp"), (std::vector<std::string>{"RAPPORTS", "rapport.csv"}));
    EXPECT_EQ(names(root_, 2, "\xC3\xA9t\xC3\xA9"), (std::vector<std::string>{"\xC3\x89T\xC3\x89.csv"}));
    EXPECT_EQ(names(root_, 2, "absent"), (std::vector<std::string>{}));
    EXPECT_EQ(names(root_, 2, ""),
              (std::vector<std::string>{"RAPPORTS", "notes.csv", "rapport.csv", "\xC3\x89T\xC3\x89.csv"}));
}

// The names are compared lower-cased first, and by their bytes when that leaves them equal:
// "B.csv" comes before "b.csv" because 0x42 is below 0x62. A name with an invalid byte sorts after
// "Zeta.csv" here, as the replacement character starts with the byte 0xEF.
TEST_F(FileBrowserTest, FoldersFirstThenByLowerCasedNameThenByBytes) {
    folder("B");
    folder("a");
    file("Zeta.csv");
    file("alpha.csv");
    // Names equal once lower-cased, and names that are not UTF-8, still have one order.
    file("b.csv");
    file("B.csv");
    file("\xFF.csv");
    file("\xFE.csv");
    file("caf\xE9.csv");  // Latin-1 é
    EXPECT_EQ(names(root_, 2),
              (std::vector<std::string>{"a", "B", "alpha.csv", "B.csv", "b.csv", "caf" REPLACEMENT ".csv", "Zeta.csv",
                                        REPLACEMENT ".csv", REPLACEMENT ".csv"}));

    // Entries 0 and 1 are the folders and 2 to 6 the readable names and the Latin-1 one, so 7 and
    // 8 are the two files named by a single invalid byte. They are different files shown with the
    // same path text.
    auto listing = fb::list_folder(root_.string(), 2, "", false);
    ASSERT_TRUE(listing);
    // Paths that are not UTF-8 are shown lossily, as the names are.
    EXPECT_EQ(listing->entries[7].path, (root_ / REPLACEMENT ".csv").string());
    EXPECT_EQ(listing->entries[8].path, (root_ / REPLACEMENT ".csv").string());
}

// The listing judges the entry itself and not what it points to, so a link is left out whether it
// leads to a folder, to a file or nowhere. The pipe has a .csv name to show that the extension
// alone does not let it in.
TEST_F(FileBrowserTest, LinksAndSpecialFilesAreNeverListed) {
    folder("real");
    file("real/inside.csv");
    file("kept.csv");
    link((root_ / "real").string(), "to-folder");
    link((root_ / "kept.csv").string(), "to-file.csv");
    link((root_ / "missing").string(), "dangling.csv");
    ASSERT_EQ(::mkfifo((root_ / "pipe.csv").c_str(), 0600), 0);
    // Hidden entries are asked for too, so that nothing can be missing merely because of a leading
    // dot.
    EXPECT_EQ(names(root_, 2, "", true), (std::vector<std::string>{"real", "kept.csv"}));

    // A folder reached through a link is listed under its canonical path.
    auto through_link = fb::list_folder((root_ / "to-folder").string(), 2, "", false);
    ASSERT_TRUE(through_link);
    // The folder opened through the link is answered as "real", and the entries' paths are built
    // on that answer, not on the text that was asked for.
    EXPECT_EQ(through_link->folder, root_ / "real");
    ASSERT_EQ(through_link->entries.size(), 1u);
    EXPECT_EQ(through_link->entries[0].path, (root_ / "real" / "inside.csv").string());
    EXPECT_EQ(names(root_ / "real" / ".." / "real", 2), (std::vector<std::string>{"inside.csv"}));
}

// A failure carries a std::errc that tells the cases apart: a path that is refused as given, a
// missing folder, a file in the place of a folder, and a folder that may not be read.
TEST_F(FileBrowserTest, ListingFailures) {
    file("plain.csv");
    const auto relative = fb::list_folder("relative/folder", 2, "", false);
    ASSERT_FALSE(relative);
    EXPECT_EQ(relative.error().code, std::errc::invalid_argument);
    EXPECT_EQ(relative.error().message, "absolute path required");
    EXPECT_FALSE(fb::list_folder("", 2, "", false));
    // Text after a NUL would be dropped by the system: the listing refuses it.
    const std::string with_nul = root_.string() + std::string{"\0/elsewhere", 11};
    // The part before the NUL is the root, which exists: a listing that let the system cut the
    // text there would succeed on the wrong folder. The explicit length of 11 is what keeps the
    // NUL and the ten characters after it in the string.
    const auto nul = fb::list_folder(with_nul, 2, "", false);
    ASSERT_FALSE(nul);
    EXPECT_EQ(nul.error().code, std::errc::invalid_argument);

    const auto missing = fb::list_folder((root_ / "missing").string(), 2, "", false);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().code, std::errc::no_such_file_or_directory);
    const auto not_a_folder = fb::list_folder((root_ / "plain.csv").string(), 2, "", false);
    ASSERT_FALSE(not_a_folder);
    EXPECT_EQ(not_a_folder.error().code, std::errc::not_a_directory);

    if (::geteuid() != 0) {  // the superuser reads any folder
        const fs::path locked = folder("locked");
        fs::permissions(locked, fs::perms::none);
        const auto denied = fb::list_folder(locked.string(), 2, "", false);
        ASSERT_FALSE(denied);
        EXPECT_EQ(denied.error().code, std::errc::permission_denied);
        // The rights are given back here because TearDown adds them to root_ alone, and a folder
        // has to be read before it can be removed with its content.
        fs::permissions(locked, fs::perms::owner_all);
    }
}

// The places come in a fixed order: home, its two subfolders, the data folder, the root, then the
// favourites. The last field of a place tells a favourite from a built-in one.
TEST_F(FileBrowserTest, PlacesFromHomeDataFolderRootAndFavourites) {
    const fs::path home = folder("home");
    folder("home/Documents");
    folder("home/Downloads");
    const fs::path data = folder("data");
    const fs::path favourite = folder("projects/2025");
    ::setenv("HOME", home.c_str(), 1);

    // One label is split in two literals because the "c" that follows is a hex digit and would be
    // read as part of the escape before it.
    const std::vector<fb::Place> expected{
        {"Accueil", home.string(), false},
        {"Documents", (home / "Documents").string(), false},
        {"T\xC3\xA9l\xC3\xA9"
         "chargements",
         (home / "Downloads").string(), false},
        {"Bases Quillmoor", data.string(), false},
        {"/", "/", false},
        {"2025", favourite.string(), true},
    };
    // A favourite equal in text to a place, or no longer there, is not added again.
    EXPECT_EQ(fb::default_places({home / "Documents", favourite, root_ / "gone"}, data), expected);
    // The root is already a place, so the favourite "/" is dropped and the last entry is still the
    // built-in one, with its flag false.
    EXPECT_EQ(fb::default_places({fs::path{"/"}}, std::nullopt).back(), (fb::Place{"/", "/", false}));
    // Before its NUL this favourite names the home folder, which exists, so it would pass a check
    // that stopped at the NUL. It must not be added.
    EXPECT_EQ(fb::default_places({fs::path{home.string() + std::string{"\0x", 2}}}, std::nullopt).back(),
              (fb::Place{"/", "/", false}));

    // The same folder written differently is a second place.
    const auto with_slash = fb::default_places({favourite.string() + "/"}, std::nullopt);
    // The name is still "2025" although the path ends with a slash, while the path keeps the text
    // of the favourite as it was given.
    EXPECT_EQ(with_slash.back(), (fb::Place{"2025", favourite.string() + "/", true}));

    // A subfolder of the home is offered while it exists, so removing one takes its place away
    // without touching the others.
    fs::remove(home / "Downloads");
    EXPECT_EQ(fb::default_places({}, std::nullopt).size(), 3u);  // Accueil, Documents, /

    for (const char* unusable : {"", "relative/home"}) {
        ::setenv("HOME", unusable, 1);
        // An empty or relative home is treated as no home at all: what remains is the data folder
        // and the root, in the same order.
        EXPECT_EQ(fb::default_places({}, data), (std::vector<fb::Place>{expected[3], expected[4]})) << unusable;
    }
    ::unsetenv("HOME");
    EXPECT_EQ(fb::default_places({}, std::nullopt), (std::vector<fb::Place>{{"/", "/", false}}));
}

// Each chooser's first folder from the same home, never a relative one (it would depend on the
// working folder); the import looks in the profile folder first; the backups start beside the
// data file, the start-up window in the folder it is given or else the program's own.
TEST_F(FileBrowserTest, EachChooserStartsInItsOwnFolderFromTheSameHome) {
    using Kind = fb::ChooserKind;
    const fs::path home = folder("home");
    folder("home/Documents");
    const fs::path profile = folder("profile");
    const fs::path beside = folder("data");
    // Taken before the cases run, since the import falls back on the working folder when neither
    // variable holds an absolute path.
    const fs::path current = fs::current_path();
    // A null value unsets the variable, which is a different case from an empty text.
    const auto set = [](const char* name, const char* value) {
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    };
    struct Case {
        const char* home;     // nullptr: unset
        const char* profile;  // nullptr: unset
        Kind kind;
        fs::path near;
        fs::path expected;
    };
    // The last field is the expected folder, the one before it the folder handed in. A relative or
    // unset profile sends the import to the home. The data file chooser takes the folder it is
    // given if that exists, and here turns from "gone" to the program's own.
    const Case cases[] = {
        {home.c_str(), profile.c_str(), Kind::transaction_export, {}, home / "Documents"},
        {home.c_str(), profile.c_str(), Kind::csv_import, {}, profile},
        {home.c_str(), nullptr, Kind::csv_import, {}, home},
        {home.c_str(), "relative/profile", Kind::csv_import, {}, home},
        {"relative/home", nullptr, Kind::csv_import, {}, current},
        {"", "", Kind::csv_import, {}, current},
        {nullptr, nullptr, Kind::csv_import, {}, current},
        {home.c_str(), profile.c_str(), Kind::backups, beside, beside},
        {home.c_str(), nullptr, Kind::backups, {}, "."},
        {home.c_str(), profile.c_str(), Kind::data_file, beside, beside},
        {home.c_str(), nullptr, Kind::data_file, root_ / "gone", root_ / "appdata" / "Quillmoor"},
    };
    // Both variables are set or unset for each case, so none inherits the values of the case
    // before it.
    for (const Case& c : cases) {
        set("HOME", c.home);
        set("USERPROFILE", c.profile);
        EXPECT_EQ(fb::first_folder(c.kind, c.near), c.expected)
            << static_cast<int>(c.kind) << " home " << (c.home != nullptr ? c.home : "unset") << " profile "
            << (c.profile != nullptr ? c.profile : "unset");
    }
    ::unsetenv("USERPROFILE");
    // Nothing in this test makes that folder: asking for the program's own folder creates it, so
    // the chooser can open there at once.
    EXPECT_TRUE(fs::is_directory(root_ / "appdata" / "Quillmoor"));
}

// Documents must exist to be chosen, but the home is taken as it is set: "no-such-home" is
// returned although there is no such folder. The temporary folder is used when HOME is unset.
TEST_F(FileBrowserTest, ExportStartsInDocumentsElseHomeElseTemporary) {
    const fs::path home = folder("home");
    ::setenv("HOME", home.c_str(), 1);
    EXPECT_EQ(fb::export_default_folder(), home);
    folder("home/Documents");
    EXPECT_EQ(fb::export_default_folder(), home / "Documents");
    ::setenv("HOME", (root_ / "no-such-home").c_str(), 1);
    EXPECT_EQ(fb::export_default_folder(), root_ / "no-such-home");
    ::unsetenv("HOME");
    EXPECT_EQ(fb::export_default_folder(), fs::temp_directory_path());
}

// The path of a segment is the whole way from the root down to it, ready to be opened. A slash at
// the end adds no empty segment, and invalid bytes are replaced in both the name and the path.
TEST(PathSegments, OneSegmentPerComponentFromTheRoot) {
    using Segments = std::vector<fb::PathSegment>;
    EXPECT_EQ(fb::path_segments("/"), (Segments{{"/", "/"}}));
    EXPECT_EQ(fb::path_segments("/home/ana"), (Segments{{"/", "/"}, {"home", "/home"}, {"ana", "/home/ana"}}));
    EXPECT_EQ(fb::path_segments("/home/ana/"), fb::path_segments("/home/ana"));
    EXPECT_EQ(fb::path_segments("/srv/caf\xE9"),
              (Segments{{"/", "/"}, {"srv", "/srv"}, {"caf" REPLACEMENT, "/srv/caf" REPLACEMENT}}));
}

// Working out a target leaves the state alone. An empty result means that the action leads
// nowhere: no history to go back or forward in, or no parent above the root.
TEST(Navigation, TargetsOfEachAction) {
    fb::BrowserState state = fb::new_state("/a", {});
    EXPECT_EQ(fb::target_folder(state, BrowseAction::open, "/x"), fs::path{"/x"});
    EXPECT_EQ(fb::target_folder(state, BrowseAction::back, ""), std::nullopt);
    EXPECT_EQ(fb::target_folder(state, BrowseAction::forward, ""), std::nullopt);
    EXPECT_EQ(fb::target_folder(state, BrowseAction::parent_folder, ""), fs::path{"/"});
    // These actions stay where they are: the path handed in is ignored and the current folder is
    // the target, even for 99.
    for (auto code : {4u, 5u, 6u, 7u, 99u}) {
        EXPECT_EQ(fb::target_folder(state, static_cast<BrowseAction>(code), "/x"), fs::path{"/a"}) << code;
    }
    state.current_folder = "/";
    EXPECT_EQ(fb::target_folder(state, BrowseAction::parent_folder, ""), std::nullopt);
    // With the slash at its end, a plain parent_path would answer "/a/b", the same folder again.
    // The expected parent is one real level up.
    state.current_folder = "/a/b/";
    EXPECT_EQ(fb::target_folder(state, BrowseAction::parent_folder, ""), fs::path{"/a"});
}

// Back moves the position and keeps the list, so "/B" can still be reached by forward. Opening
// "/C" from position 0 cuts what lay ahead: the history goes from A, B to A, C and forward has no
// target left.
TEST(Navigation, HistoryOfOpenBackForward) {
    fb::BrowserState state = fb::new_state("/A", {});
    fb::commit_folder(state, BrowseAction::open, "/B");
    EXPECT_EQ(fb::target_folder(state, BrowseAction::back, ""), fs::path{"/A"});
    fb::commit_folder(state, BrowseAction::back, "/A");
    EXPECT_EQ(state.current_folder, fs::path{"/A"});
    EXPECT_EQ(state.history_position, 0u);
    EXPECT_EQ(fb::target_folder(state, BrowseAction::forward, ""), fs::path{"/B"});

    fb::commit_folder(state, BrowseAction::open, "/C");
    EXPECT_EQ(state.history, (std::vector<fs::path>{"/A", "/C"}));
    EXPECT_EQ(state.history_position, 1u);
    EXPECT_EQ(fb::target_folder(state, BrowseAction::forward, ""), std::nullopt);

    // Opening the current folder again, or refreshing, adds nothing.
    fb::commit_folder(state, BrowseAction::open, "/C/");
    fb::commit_folder(state, BrowseAction::refresh, "/C");
    EXPECT_EQ(state.history, (std::vector<fs::path>{"/A", "/C"}));
    // Going to the parent is a new step in the history, unlike back, so the folder just left can
    // be returned to.
    fb::commit_folder(state, BrowseAction::parent_folder, "/");
    EXPECT_EQ(state.history, (std::vector<fs::path>{"/A", "/C", "/"}));
    EXPECT_EQ(state.current_folder, fs::path{"/"});
}

// The flag says what the result must be, so adding twice changes nothing. The slash at the end
// does not count in the comparison: "/home/ana" removes "/home/ana/". When added again it goes to
// the end, spelled as the current folder is.
TEST(Navigation, FavouritesCompareAsPaths) {
    fb::BrowserState state = fb::new_state("/home/ana", {"/srv", "/home/ana/"});
    fb::toggle_favorite(state, true);
    EXPECT_EQ(state.favorites, (std::vector<fs::path>{"/srv", "/home/ana/"}));
    fb::toggle_favorite(state, false);
    EXPECT_EQ(state.favorites, (std::vector<fs::path>{"/srv"}));
    fb::toggle_favorite(state, true);
    EXPECT_EQ(state.favorites, (std::vector<fs::path>{"/srv", "/home/ana"}));
    state.current_folder = "/home/Ana";  // case matters
    fb::toggle_favorite(state, false);
    EXPECT_EQ(state.favorites.size(), 2u);
}

// Two requests are begun before either is run, as when a user clicks again while a slow folder is
// still being read.
TEST_F(FileBrowserTest, OnlyTheLatestRequestIsApplied) {
    const fs::path first = folder("first");
    const fs::path second = folder("second");
    file("second/b.csv");
    fb::SharedChooser chooser{fb::new_state(root_, {})};
    chooser.state.search_text = "b";

    const auto older = fb::begin_browse(chooser, BrowseAction::open, first.string());
    const auto newer = fb::begin_browse(chooser, BrowseAction::open, second.string());
    ASSERT_TRUE(older && newer);
    EXPECT_LT(older->number, newer->number);
    // The search text is copied into the request, so the read depends on the request and not on
    // what the chooser holds by then.
    EXPECT_EQ(newer->search_text, "b");

    // The older answer arrives last and is dropped.
    const auto newer_result = fb::run_browse(*newer, 2, std::nullopt);
    // The older request is still read and succeeds. What drops it is the check against the chooser
    // before a commit, not a failure of its own.
    const auto older_result = fb::run_browse(*older, 2, std::nullopt);
    ASSERT_TRUE(newer_result && older_result);
    ASSERT_TRUE(fb::is_latest(chooser, *newer));
    const fb::NavigationFlags flags = fb::commit_browse(chooser, *newer, newer_result->listing);
    // Committing the newer request does not make the older one current again. The history is now
    // the root and "second", which is why there is a way back and none forward.
    EXPECT_FALSE(fb::is_latest(chooser, *older));
    EXPECT_EQ(chooser.state.current_folder, second);
    EXPECT_TRUE(flags.can_go_back);
    EXPECT_FALSE(flags.can_go_forward);
    EXPECT_FALSE(flags.folder_is_favorite);
    ASSERT_EQ(newer_result->listing.entries.size(), 1u);
    EXPECT_EQ(newer_result->segments.back(), (fb::PathSegment{"second", second.string()}));
    EXPECT_EQ(newer_result->places.back(), (fb::Place{"/", "/", false}));

    // Adding a favourite changes the state at once and travels with the request.
    const auto add = fb::begin_browse(chooser, BrowseAction::add_favorite, "");
    ASSERT_TRUE(add);
    EXPECT_EQ(add->target, second);
    EXPECT_EQ(add->favorites, (std::vector<fs::path>{second}));
    const auto added = fb::run_browse(*add, 2, std::nullopt);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->places.back(), (fb::Place{"second", second.string(), true}));
    EXPECT_TRUE(fb::commit_browse(chooser, *add, added->listing).folder_is_favorite);
    // The action stays in the same folder, so its commit adds no step to the history.
    EXPECT_EQ(chooser.state.history.size(), 2u);

    // The favourites are kept in the state file for the next chooser, and go again on removal.
    EXPECT_EQ(fb::load_favorites(), (std::vector<fs::path>{second}));
    const auto remove = fb::begin_browse(chooser, BrowseAction::remove_favorite, "");
    // No commit follows: the favourite is gone from the state file once the request has been begun
    // and run.
    ASSERT_TRUE(remove && fb::run_browse(*remove, 2, std::nullopt));
    EXPECT_TRUE(fb::load_favorites().empty());
    // A state file that cannot be parsed is read as no favourites, so a damaged file does not stop
    // the chooser from opening.
    std::ofstream{root_ / "appdata" / "Quillmoor" / "app-state.json", std::ios::trunc} << "{not json";
    EXPECT_TRUE(fb::load_favorites().empty());

    // An action that leads nowhere makes no request.
    const auto counter = chooser.request_counter.load();
    // The counter must stay as it was: a new number would make a request still being read look
    // outdated, and its answer would be dropped for a click that did nothing.
    EXPECT_FALSE(fb::begin_browse(chooser, BrowseAction::forward, ""));
    EXPECT_EQ(chooser.request_counter.load(), counter);
    // Beginning a request does not look at the disk, so a missing folder gets one. The failure
    // comes from the run, and with no commit the chooser stays where it was.
    const auto gone = fb::begin_browse(chooser, BrowseAction::open, (root_ / "gone").string());
    ASSERT_TRUE(gone);
    EXPECT_FALSE(fb::run_browse(*gone, 2, std::nullopt));
}

}  // namespace
