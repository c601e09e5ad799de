/*
 * Calls the app_state functions on a real file under a temporary root and compares the outcome
 * byte for byte, so the exact layout of the JSON is part of what is fixed here. The fixture finds
 * the path once; a test then either plants raw bytes with write_state or lets a setter create the
 * file, and reads the result back. The setters replace one field and carry the others over. The
 * last two tests need no file: they cover the choice of language from stored code and environment.
 */
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app_state.hpp"
#include "temp_app_data.hpp"

namespace quillmoor::app {
namespace {

namespace fs = std::filesystem;
using testing::ScopedEnv;

// The base SetUp runs first because the state path is expected beneath its root(). A failed ASSERT
// in SetUp makes GoogleTest skip the test body, so path_ is filled whenever a body runs.
class AppStateTest : public testing::TempAppData {
protected:
    void SetUp() override {
        TempAppData::SetUp();
        auto path = app_state::app_state_path();
        ASSERT_TRUE(path.has_value());
        path_ = *path;
    }
    [[nodiscard]] const fs::path& path() const { return path_; }
    void write_state(std::string_view bytes) {
        // Nothing has created the folder before the first write, and create_directories accepts
        // one that is already there, so a test may call this repeatedly.
        fs::create_directories(path_.parent_path());
        write(path_, bytes);
    }

private:
    fs::path path_;
};

unsigned mode_of(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits and keeps the permissions with the setuid, setgid and
    // sticky bits, so a comparison with 0600 also demands that those three are clear.
    return info.st_mode & 07777;
}

TEST_F(AppStateTest, PathLiesInTheDataFolderAndNeedsOne) {
    EXPECT_EQ(path(), root() / "Quillmoor" / "app-state.json");
    // Three guards together leave no variable from which a data folder could be found. The error
    // names just LOCALAPPDATA, whichever is missing.
    const ScopedEnv local{"LOCALAPPDATA", nullptr};
    const ScopedEnv xdg{"XDG_DATA_HOME", nullptr};
    const ScopedEnv home{"HOME", nullptr};
    const auto missing = app_state::app_state_path();
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().message, "LOCALAPPDATA absent");
}

TEST_F(AppStateTest, FirstLanguageCreatesThePrivateFolderAndTheExactFile) {
    // A file that does not exist reads as the default state and not as an error, unlike an empty
    // file, which is refused.
    const auto state = app_state::read(path());
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(*state, app_state::AppState{});

    ASSERT_TRUE(app_state::set_language(path(), "de").has_value());
    EXPECT_EQ(read(path()), "{\n  \"last_database_path\": null,\n  \"language\": \"de\"\n}");
    EXPECT_EQ(mode_of(path().parent_path()), 0700u);
    EXPECT_EQ(mode_of(path()), 0600u);
}

TEST_F(AppStateTest, FavouritesAndEscapesAreWrittenByteForByte) {
    const std::vector<fs::path> folders{"/home/u/Documents", "C:\\Users\\u \"x\"\x01\n\xC3\xA9/"};
    ASSERT_TRUE(app_state::set_favorite_directories(path(), folders).has_value());
    EXPECT_EQ(read(path()),
              "{\n  \"last_database_path\": null,\n  \"language\": null,\n  \"favorite_directories\": [\n"
              "    \"/home/u/Documents\",\n    \"C:\\\\Users\\\\u \\\"x\\\"\\u0001\\n\xC3\xA9/\"\n  ]\n}");
    const auto back = app_state::read(path());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->favorite_directories, folders);

    // An empty list removes its key altogether, whereas an unset path or language is written as
    // null.
    ASSERT_TRUE(app_state::set_favorite_directories(path(), {}).has_value());
    EXPECT_EQ(read(path()), "{\n  \"last_database_path\": null,\n  \"language\": null\n}");
}

TEST_F(AppStateTest, UnknownKeysAndNullsReadAndVanishAtTheNextWrite) {
    write_state("{}");
    auto state = app_state::read(path());
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(*state, app_state::AppState{});

    // The repeated "a" sits inside an unknown key and is tolerated; a repeated known key at the
    // top level is not. "language_x" shows that keys are matched whole, since its number would be
    // refused for "language".
    write_state(R"({"language": "es", "window": {"a": 1, "a": 2}, "last_database_path": null, "language_x": 3})");
    state = app_state::read(path());
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->language, "es");
    EXPECT_FALSE(state->last_database_path.has_value());

    // Any stored text is kept; only writing is restricted to the five codes.
    write_state(R"({"language": "it", "favorite_directories": ["/a"]})");
    ASSERT_TRUE(app_state::set_favorite_directories(path(), {"/b"}).has_value());
    EXPECT_EQ(read(path()),
              "{\n  \"last_database_path\": null,\n  \"language\": \"it\",\n  \"favorite_directories\": [\n"
              "    \"/b\"\n  ]\n}");
}

TEST_F(AppStateTest, MalformedFilesAreRefusedAndUpdatesLeaveThemAlone) {
    // An empty file, a second document after the first and a cut UTF-8 sequence (0xC3 followed by
    // the quote) count as malformed too. Null is refused for the favourites, though it is valid
    // for the other two fields.
    const char* malformed[] = {
        R"({"language": "fr", "language": "de"})",
        "not json",
        "",
        "[]",
        R"("text")",
        R"({"language": 3})",
        R"({"last_database_path": true})",
        R"({"favorite_directories": null})",
        R"({"favorite_directories": ["/a", 1]})",
        "{} {}",
        "{\"language\": \"d\xC3\"}",
    };
    // Both setters must fail at reading, before anything is written, so the bytes on disk stay as
    // planted.
    for (const char* bytes : malformed) {
        write_state(bytes);
        const auto state = app_state::read(path());
        ASSERT_FALSE(state.has_value()) << bytes;
        EXPECT_EQ(state.error().kind, IoError::Kind::InvalidData) << bytes;
        EXPECT_FALSE(app_state::set_language(path(), "en").has_value());
        EXPECT_FALSE(app_state::set_favorite_directories(path(), {"/x"}).has_value());
        EXPECT_EQ(read(path()), bytes);
    }
}

TEST_F(AppStateTest, RefusedValuesTouchNothing) {
    // Codes are compared exactly, with case and length. "it" has the right shape but is not on the
    // list.
    for (const char* code : {"DE", "deu", "", "it", "d"}) {
        const auto result = app_state::set_language(path(), code);
        ASSERT_FALSE(result.has_value()) << code;
        EXPECT_EQ(result.error().kind, IoError::Kind::InvalidInput);
        EXPECT_EQ(result.error().message, "unsupported language");
    }
    // The code is checked before the folder is made, so a refusal leaves not even an empty folder.
    EXPECT_FALSE(fs::exists(path().parent_path()));

    ASSERT_TRUE(app_state::set_language(path(), "pt").has_value());
    const auto before = read(path());
    // One bad path refuses the whole list: "/ok" is not stored either. The byte 0xFF cannot occur
    // in UTF-8.
    const auto not_unicode = app_state::set_favorite_directories(path(), {"/ok", "/bad\xFF"});
    ASSERT_FALSE(not_unicode.has_value());
    EXPECT_EQ(not_unicode.error().message, "path contains invalid UTF-8 characters");
    EXPECT_EQ(read(path()), before);

    const auto missing_file = app_state::set_last_database_path(path(), root() / "missing.sqlite");
    EXPECT_FALSE(missing_file.has_value());
    EXPECT_EQ(read(path()), before);

    // A bare file name has no parent folder. The working directory is moved to the temporary root
    // for this call, and put back before the ASSERT, which could otherwise return with it still
    // changed.
    const auto old = fs::current_path();
    fs::current_path(root());
    const auto no_parent = app_state::set_language("state.json", "fr");
    fs::current_path(old);
    ASSERT_FALSE(no_parent.has_value());
    EXPECT_EQ(no_parent.error().message, "invalid configuration path");
}

TEST_F(AppStateTest, RememberedDataFileIsCanonicalAndKeepsTheOtherFields) {
    // The temporary root may itself be reached through a link, so the expected path is built from
    // its canonical form.
    const auto real = fs::canonical(root());
    fs::create_directory(real / "files");
    write(real / "files" / "budget.sqlite", "");
    fs::create_directory_symlink(real / "files", real / "link");
    ASSERT_TRUE(app_state::set_language(path(), "es").has_value());
    ASSERT_TRUE(app_state::set_favorite_directories(path(), {"/fav"}).has_value());

    // Given link/budget.sqlite, the state holds files/budget.sqlite, because the link is resolved
    // before storing.
    ASSERT_TRUE(app_state::set_last_database_path(path(), real / "link" / "budget.sqlite").has_value());
    const auto state = app_state::read(path());
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->last_database_path, real / "files" / "budget.sqlite");
    EXPECT_EQ(state->language, "es");
    EXPECT_EQ(state->favorite_directories, std::vector<fs::path>{"/fav"});
}

// A damaged state file must not make every later choice of a data file fail with
// "cannot remember the data file": the update that ends a successful choice starts over
// from the default state.
TEST_F(AppStateTest, ChoosingADataFileRewritesADamagedStateFile) {
    const auto data_file = fs::canonical(root()) / "chosen.sqlite";
    write(data_file, "");
    for (const char* damaged : {R"({"language": "fr", "language": "de"})", "{ broken", "\xFF\xFE"}) {
        write_state(damaged);
        ASSERT_TRUE(app_state::set_last_database_path(path(), data_file).has_value()) << damaged;
        // Nothing is rescued from the damaged text: the "fr" of the first case ends as null. The
        // path is pasted in unescaped, which holds as long as it has no character that JSON
        // escapes.
        EXPECT_EQ(read(path()),
                  "{\n  \"last_database_path\": \"" + data_file.string() + "\",\n  \"language\": null\n}");
    }
}

TEST(AppStateLanguage, GuessTakesTheStoredCodeThenTheEnvironmentThenFrench) {
    struct Case {
        const char* stored;
        const char* lc_all;
        const char* lc_messages;
        const char* lang;
        const char* expected;
    };
    // An unusable value passes the choice on. Stored "it" is unsupported and LC_MESSAGES "C" names
    // no language, so LANG "pt_BR.UTF-8" gives "pt". The literal after "\xFF" is split because d
    // and e are hex digits and would join the escape.
    const Case cases[] = {
        {"en", "de_DE.UTF-8", nullptr, nullptr, "en"},
        {"it", nullptr, "C", "pt_BR.UTF-8", "pt"},
        {nullptr, "de_DE", "es_ES", "fr_FR", "de"},
        {nullptr, "DE", nullptr, "es_ES.UTF-8", "es"},
        {"EN", nullptr, nullptr, nullptr, "fr"},
        {nullptr, "e", nullptr, "en", "en"},
        {nullptr,
         "\xFF"
         "de",
         nullptr, nullptr, "fr"},
        {nullptr, "C.UTF-8", "POSIX", "C", "fr"},
    };
    for (const auto& c : cases) {
        // All three variables are set or removed for every case, so the settings of the machine
        // running the test cannot leak in.
        const ScopedEnv lc_all{"LC_ALL", c.lc_all};
        const ScopedEnv lc_messages{"LC_MESSAGES", c.lc_messages};
        const ScopedEnv lang{"LANG", c.lang};
        app_state::AppState state;
        if (c.stored) state.language = c.stored;
        EXPECT_EQ(app_state::system_language(state), c.expected) << (c.stored ? c.stored : "-");
    }
}

TEST(AppStateLanguage, IndexesFollowTheFixedList) {
    EXPECT_EQ(app_state::language_code(1), "en");
    EXPECT_EQ(app_state::language_code(4), "de");
    EXPECT_FALSE(app_state::language_code(5).has_value());
    EXPECT_FALSE(app_state::language_code(-1).has_value());
    EXPECT_EQ(app_state::language_index("pt"), 3);
    // An unknown code gives 0, the index of French, so the index alone does not tell "fr" from an
    // unsupported code.
    EXPECT_EQ(app_state::language_index("it"), 0);
}

}  // namespace
}  // namespace quillmoor::app
