/*
 * Checks the small text file that keeps the colour theme and the window geometry beside the data
 * file. Its first line names the theme and the following key=value lines describe the window; each
 * of the two savers reads the file, replaces its own part and writes the other back in canonical
 * form. Reading is lenient about spaces, signs and line ends, while writing has one exact form. An
 * unreadable file is treated differently by the two savers.
 */
#include <filesystem>
#include <optional>
#include <string>

#include "appearance.hpp"
#include "temp_app_data.hpp"

namespace quillmoor::app {
namespace {

namespace fs = std::filesystem;

class AppearanceTest : public testing::TempAppData {
protected:
    // Only the path of the data file matters here; the file itself is never created.
    [[nodiscard]] fs::path file() const { return appearance::appearance_path_for(root() / "quillmoor.sqlite"); }
};

WindowGeometry geometry(std::uint32_t width, std::uint32_t height, std::optional<std::pair<int, int>> position,
                        bool maximized) {
    // The position comes first in WindowGeometry but third in this helper's parameters.
    return WindowGeometry{position, width, height, maximized};
}

TEST_F(AppearanceTest, FileLiesBesideTheDataFile) {
    EXPECT_EQ(file(), root() / "appearance.theme");
    EXPECT_EQ(appearance::appearance_path_for("budget.db"), fs::path{"appearance.theme"});
}

TEST_F(AppearanceTest, MissingFileIsBlueWithoutGeometryAndAThemeAloneHasNoLineFeed) {
    // A missing file is a normal first start: Blue, no geometry and no notice. An empty file is an
    // error instead.
    const auto theme = appearance::load_theme(file());
    ASSERT_TRUE(theme.has_value());
    EXPECT_EQ(*theme, AppearanceTheme::Blue);
    EXPECT_FALSE(appearance::load_window_geometry(file()).has_value());
    EXPECT_EQ(appearance::theme_at_start(file()).notice, "");

    ASSERT_TRUE(appearance::save_theme(file(), 4).has_value());
    EXPECT_EQ(read(file()), "dark");
}

TEST_F(AppearanceTest, ThemeAndGeometryLinesRoundTrip) {
    // The size line alone makes a geometry; without a position line the position stays empty.
    write(file(), "dark\nwindow-size=1200x800\nwindow-maximized=false\n");
    EXPECT_EQ(appearance::load_theme(file()).value(), AppearanceTheme::Dark);
    EXPECT_EQ(appearance::load_window_geometry(file()), geometry(1200, 800, std::nullopt, false));

    write(file(), "copper\r\nwindow-size=640x480\r\nwindow-position=-5,10\r\nwindow-maximized=true\r\n");
    EXPECT_EQ(appearance::load_theme(file()).value(), AppearanceTheme::Copper);
    EXPECT_EQ(appearance::load_window_geometry(file()), geometry(640, 480, std::pair{-5, 10}, true));

    // These are the limits that can be written: 32768 for a side and the lowest int for a
    // coordinate. That int is spelled as a subtraction because 2147483648 does not fit an int
    // before it is negated.
    EXPECT_EQ(appearance::format_file("green", geometry(1, 32768, std::pair{-2147483647 - 1, 0}, true)),
              "green\nwindow-size=1x32768\nwindow-position=-2147483648,0\nwindow-maximized=true\n");
}

TEST_F(AppearanceTest, UnknownFirstLinesFallBackToBlueWithTheNotice) {
    // The name must match in full and in case, and must stand on the first line: "\nblue" fails
    // because that line is empty.
    for (const char* text : {"Green", "", "\nblue", "purple\nwindow-size=10x10", "blue!"}) {
        write(file(), text);
        const auto theme = appearance::load_theme(file());
        ASSERT_FALSE(theme.has_value()) << text;
        EXPECT_EQ(theme.error().kind, IoError::Kind::InvalidData);
        EXPECT_EQ(theme.error().message, "unknown appearance theme");
        const auto start = appearance::theme_at_start(file());
        EXPECT_EQ(start.theme_index, 0);
        EXPECT_EQ(start.notice, "Le thème enregistré est illisible. Le thème Bleu est utilisé.");
    }
    // Spaces and tabs around the name are trimmed, and a later line that is no known key does no
    // harm.
    write(file(), "  violet \t\nrest");
    EXPECT_EQ(appearance::theme_at_start(file()).theme_index, 2);
    // A cut UTF-8 sequence makes the whole file unreadable, so the geometry is lost along with the
    // theme.
    write(file(), "dark\xC3");
    EXPECT_EQ(appearance::theme_at_start(file()).notice,
              "Le thème enregistré est illisible. Le thème Bleu est utilisé.");
    EXPECT_FALSE(appearance::load_window_geometry(file()).has_value());
}

TEST(WindowGeometryParse, SizePositionAndMaximizedLines) {
    struct Case {
        const char* text;
        std::optional<WindowGeometry> expected;
    };
    // The last line of a key wins even when it is invalid: 10x10 followed by 0x0 gives no
    // geometry, and position 1,2 followed by 1 gives no position. A bad position or maximized
    // value costs only itself, a bad size everything. 4294967297 is 2^32 + 1 and would become 1 if
    // it were cut to 32 bits before the range check.
    const Case cases[] = {
        {"window-size=0x800", std::nullopt},
        {"window-size=40000x800", std::nullopt},
        {"window-size=1200", std::nullopt},
        {"window-size=-1200x800", std::nullopt},
        {"window-size=12a0x800", std::nullopt},
        {"window-size=x800", std::nullopt},
        {"window-size=4294967297x800", std::nullopt},
        {"window-size= 1200 x 800 ", geometry(1200, 800, std::nullopt, false)},
        {"window-size=+1200x800", geometry(1200, 800, std::nullopt, false)},
        {"window-size=32768x1", geometry(32768, 1, std::nullopt, false)},
        {"window-position=1,2\nwindow-maximized=true", std::nullopt},
        {"window-size=10x10\nwindow-size=0x0", std::nullopt},
        {"window-size=0x0\nwindow-size=20x30", geometry(20, 30, std::nullopt, false)},
        {"window-size=10x10\nwindow-position=-5,10", geometry(10, 10, std::pair{-5, 10}, false)},
        {"window-size=10x10\nwindow-position=+5, -10", geometry(10, 10, std::pair{5, -10}, false)},
        {"window-size=10x10\nwindow-position=1,2\nwindow-position=1", geometry(10, 10, std::nullopt, false)},
        {"window-size=10x10\nwindow-position=2147483648,0", geometry(10, 10, std::nullopt, false)},
        {"window-size=10x10\nwindow-maximized=TRUE", geometry(10, 10, std::nullopt, false)},
        {"window-size=10x10\nwindow-maximized= true \n", geometry(10, 10, std::nullopt, true)},
        {"window-size=10x10\nwindow-maximized=true\nwindow-maximized=no", geometry(10, 10, std::nullopt, false)},
        {"  window-size=10x10  \r\nother=1", geometry(10, 10, std::nullopt, false)},
    };
    for (const auto& c : cases) EXPECT_EQ(window_geometry::parse(c.text), c.expected) << c.text;
}

TEST_F(AppearanceTest, SavingTheThemeKeepsTheGeometryInItsCanonicalForm) {
    // The geometry is parsed and written anew, not copied: "0800 x +600" becomes 800x600, and the
    // unknown note line disappears.
    write(file(), "blue\n  window-size= 0800 x +600\nnote=kept?\nwindow-position=+3,4\nwindow-maximized=true");
    ASSERT_TRUE(appearance::save_theme(file(), 1).has_value());
    EXPECT_EQ(read(file()), "green\nwindow-size=800x600\nwindow-position=3,4\nwindow-maximized=true\n");

    // An index outside the list is refused before the file is touched, as the unchanged bytes
    // below show.
    const auto refused = appearance::save_theme(file(), 5);
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().kind, IoError::Kind::InvalidInput);
    EXPECT_FALSE(appearance::save_theme(file(), -1).has_value());
    EXPECT_EQ(appearance::save_theme_notice(file(), 7), "Impossible d’enregistrer le thème sur cet appareil.");
    EXPECT_EQ(read(file()), "green\nwindow-size=800x600\nwindow-position=3,4\nwindow-maximized=true\n");

    // An unreadable file is written anew without its geometry.
    write(file(), "dark\nwindow-size=10x10\n\xFF");
    // An empty notice means that the theme was saved.
    EXPECT_EQ(appearance::save_theme_notice(file(), 2), "");
    EXPECT_EQ(read(file()), "violet");

    // The folder is not created for the theme file, so saving into a missing one fails.
    EXPECT_EQ(appearance::save_theme_notice(root() / "missing" / "appearance.theme", 0),
              "Impossible d’enregistrer le thème sur cet appareil.");
}

TEST_F(AppearanceTest, SavingTheGeometryKeepsTheThemeName) {
    // An unknown theme name does not block the geometry; it is replaced by the default, blue.
    write(file(), "purple\nwindow-size=10x10");
    ASSERT_TRUE(appearance::save_window_geometry(file(), geometry(1024, 768, std::pair{0, -20}, false)).has_value());
    EXPECT_EQ(read(file()), "blue\nwindow-size=1024x768\nwindow-position=0,-20\nwindow-maximized=false\n");

    write(file(), " dark \nwindow-size=10x10\n");
    // Saving no geometry removes the window lines and leaves the bare theme name, without a line
    // feed.
    ASSERT_TRUE(appearance::save_window_geometry(file(), std::nullopt).has_value());
    EXPECT_EQ(read(file()), "dark");

    fs::remove(file());
    ASSERT_TRUE(appearance::save_window_geometry(file(), geometry(5, 6, std::nullopt, true)).has_value());
    EXPECT_EQ(read(file()), "blue\nwindow-size=5x6\nwindow-maximized=true\n");

    // Here unreadable bytes stop the save and stay on disk, while save_theme overwrites such a
    // file.
    write(file(), "copper\xFF");
    EXPECT_FALSE(appearance::save_window_geometry(file(), geometry(5, 6, std::nullopt, true)).has_value());
    EXPECT_EQ(read(file()), "copper\xFF");
}

}  // namespace
}  // namespace quillmoor::app
