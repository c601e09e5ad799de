// The settings page of the real program from no data file at all: the first user, the
// opening password set, asked for at the next start, changed and removed, the theme and
// the language switched, each section photographed and its pixels checked.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <QtCore/QDir>
#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include "app_state.hpp"
#include "e2e/end_to_end_support.hpp"
#include "quillmoor/storage/open_password.hpp"
#include "theme_colors.hpp"
#include "window_test_support.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using testing::area_has_colour;
using testing::near_colour;

// Drives the real program through scripts of steps and compares what it reports, draws and stores
// with what the steps should have caused. Both cases go through SettingsScreenTest::run, which
// hands the script over in the environment, polls the report until the script ends, closes the
// program and returns the report's lines. The cases then take values and geometry from those
// lines, sample the shots' pixels at that geometry and query the data file. What one start saves
// on disk is what the next one opens, so the three starts of the first case depend on their order.
constexpr int blue = 0;
constexpr int dark = dark_theme_index;

// `role` is a pointer to a row of the theme table, so one helper serves any colour role; pick then
// takes the theme's entry in that row. QColor::fromRgb with a single value drops its alpha, so the
// colour expected is opaque.
QColor theme_colour(ThemeRow ThemeTable::*role, int theme) { return QColor::fromRgb(pick(theme_table.*role, theme)); }

// Holds what both cases share: the screen, the path of the data file and the way to run one start
// of the program from launch to exit.
class SettingsScreenTest : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        name_shots("", "settings");
        // Just the path is set here; the file itself is made by the "create" step that each case
        // passes to its first run.
        data_file_ = root() / "Nos comptes.sqlite";
    }

    // Starts the program with `steps` for its start-up and unlock windows and `script` for
    // its main window, `environment` added to its own; waits for the script's end and for the
    // program to end.
    std::vector<ReportLine> run(const std::string& steps, const std::string& script,
                                std::vector<std::string> environment = {}) {
        // The report of an earlier start must go first: its "script-done" line would end the wait
        // below at once, and its values would be read as this start's. A report that does not
        // exist yet is no error for remove.
        fs::remove(report_);
        // Replaced rather than added to, so that a second run in the same case does not inherit
        // the script of the first. Both lines must come before start_driven, as a process gets its
        // environment when it is launched.
        environment_ = std::move(environment);
        environment_.push_back("QUILLMOOR_E2E_SCRIPT=" + script);
        const int first = start_driven({}, steps);
        // A steady clock keeps the limit right even if the machine's time is changed during the
        // run.
        const auto deadline = std::chrono::steady_clock::now() + patience * 2;
        std::vector<ReportLine> lines;
        int main_pid = 0;
        bool ended = false;
        while (!ended && std::chrono::steady_clock::now() < deadline) {
            // The whole report is read afresh on each pass, so a line found earlier is met again;
            // that is harmless, as the same pid is simply assigned once more.
            lines = report();
            for (const auto& line : lines) {
                if (line.fields.empty()) continue;
                // The process that shows the main window may not be the one started first, so its
                // pid is taken from the line it reported.
                if (line.fields[0] == "main-window") main_pid = line.pid;
                // A failed step ends the wait at once instead of letting it run to the deadline.
                // Setting `ended` also keeps the check after the loop for real timeouts, so one
                // failure is not told twice.
                if (line.fields[0] == "script-failed") {
                    ADD_FAILURE() << "step failed: " << line.fields.at(1) << " (" << line.fields.at(2) << ")\n"
                                  << read_bytes(report_);
                    ended = true;
                }
                if (line.fields[0] == "script-done") ended = true;
            }
            if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // An EXPECT and not an ASSERT: after a timeout the program still has to be closed below,
        // or it would outlive the case.
        EXPECT_TRUE(ended) << "the script did not end; report:\n" << read_bytes(report_);
        EXPECT_EQ(terminate(main_pid), 0);
        // When the main window belongs to another process, the first one is waited for as well, so
        // that none is left behind; its exit status is not judged.
        if (main_pid != first) (void)wait_exit(first);
        // Read once more after the exit, so that lines written while the program was closing are
        // included.
        return report();
    }

    // Compares the first field of each line exactly and passes over lines without fields, for
    // which fields[0] would be out of range.
    static bool reported_kind(const std::vector<ReportLine>& lines, const std::string& kind) {
        for (const auto& line : lines) {
            if (!line.fields.empty() && line.fields[0] == kind) return true;
        }
        return false;
    }
};

// The password set in the first start opens the second, which removes it, and the third then
// starts with no unlock step at all. Every value expected further down rests on that sequence.
TEST_F(SettingsScreenTest, FromNoDataFileToAProtectedHouseholdAndBackWithAnotherThemeAndLanguage) {
    // First start: no data file. The one created opens on Settings › Users, the only way on.
    const std::string first_user =
        step({"wait", "persons_required", "true"}) + step({"report", "current_page"}) +
        // Each picture first: drawing it lays out the column the geometry then reads.
        step({"wait_item", "first_user_form/name_field"}) + step({"shot", shot("users-first-blue")}) +
        step({"geometry", "settings_page"}) + step({"geometry", "first_user_form/card"}) +
        step({"geometry", "settings_tab_0"}) + step({"geometry", "users_section"}) +
        step({"report", "settings_section"}) + step({"type", "first_user_form/name_field", "Ann"}) +
        step({"click", "first_user_form/add_button"}) + step({"wait", "persons_required", "false"}) +
        step({"wait", "persons", "1"}) + step({"report", "current_page"}) +
        // Settings › General: the opening password.
        step({"click", "nav_settings"}) + step({"wait_item", "settings_tab_0"}) + step({"click", "settings_tab_0"}) +
        step({"wait_item", "general_section/set_password_button"}) + step({"shot", shot("general-blue")}) +
        step({"geometry", "general_section/relaunch_button"}) + step({"click", "general_section/set_password_button"}) +
        step({"wait", "open_password_mode", "1"}) + step({"type", "new_field/input", "premier secret"}) +
        step({"type", "confirm_field/input", "premier secret"}) + step({"click", "password_panel/save_button"}) +
        step({"wait", "open_password_notice", "1"}) + step({"wait", "open_password_enabled", "true"}) +
        step({"wait_item", "general_section/change_password_button"}) +
        step({"report_item", "general_section/password_status", "text"}) +
        step({"report_item", "general_section/password_notice", "text"}) +
        step({"shot", shot("general-password-set-blue")});
    // A tab parts a start-up step's name from its argument, here the path of the file to create.
    auto lines = run("create\t" + data_file_.string(), first_user);
    // An enumeration reads as its key or its number.
    const std::string page_shown = reported(lines, "current_page");
    EXPECT_TRUE(page_shown == "settings" || page_shown == "7") << page_shown;
    const std::string section_shown = reported(lines, "settings_section");
    EXPECT_TRUE(section_shown == "users" || section_shown == "1") << section_shown;
    // The texts expected are French, as the language is not switched before the end of the second
    // start.
    EXPECT_EQ(reported(lines, "general_section/password_status.text"),
              "Ce fichier demande un mot de passe à l’ouverture.");
    EXPECT_EQ(reported(lines, "general_section/password_notice.text"), "Mot de passe défini.");
    // Read from the data file after the program has ended, so the check covers what was saved and
    // not just what the screen showed.
    EXPECT_EQ(stored("SELECT display_name FROM persons"), std::vector<std::string>{"Ann"});
    EXPECT_EQ(stored("SELECT count(*) FROM open_password"), std::vector<std::string>{"1"});

    {
        // These rectangles were reported while the first-user form was showing. The page's own is
        // used again for a later shot, which holds as long as the page keeps its place when the
        // section changes.
        const QRect page = geometry_of(lines, "settings_page");
        const QRect users_section = geometry_of(lines, "users_section");
        const QRect card = geometry_of(lines, "first_user_form/card");
        const QRect tab = geometry_of(lines, "settings_tab_0");
        EXPECT_EQ(users_section.y() - page.y(), 167) << "the section starts under the header, tabs and divider";
        EXPECT_EQ(users_section.x() - page.x(), 24);
        // The width leaves the same 24 pixels on the right as on the left: a page 1000 wide gives
        // a section of 952, from 24 to 976.
        EXPECT_EQ(users_section.width(), page.width() - 48);
        EXPECT_EQ(card.width(), users_section.width());
        EXPECT_EQ(card.height(), 180);
        const QImage users = picture(shot("users-first-blue"));
        EXPECT_PIXEL_AT(users, page.x() + 8, page.y() + 8, theme_colour(&ThemeTable::background, blue));
        EXPECT_PIXEL_AT(users, card.center().x(), card.y() + 6, theme_colour(&ThemeTable::surface, blue));
        // 150 pixels down is 17 above the start of the section at 167, and 30 across is past the
        // 24-pixel margin, so the point falls on the line itself.
        EXPECT_PIXEL_AT(users, page.x() + 30, page.y() + 150, theme_colour(&ThemeTable::border_subtle, blue))
            << "the divider";
        // A disabled tab draws its label grey.
        EXPECT_TRUE(area_has_colour(users, tab, theme_colour(&ThemeTable::button_disabled, blue)));
        const QImage general = picture(shot("general-blue"));
        const QRect relaunch = geometry_of(lines, "general_section/relaunch_button");
        EXPECT_PIXEL_AT(general, relaunch.x() + 4, relaunch.center().y(), theme_colour(&ThemeTable::surface, blue));
        const QImage set = picture(shot("general-password-set-blue"));
        EXPECT_PIXEL_AT(set, page.x() + 8, page.y() + 8, theme_colour(&ThemeTable::background, blue));
    }

    // Second start: the password is asked for, then changed and removed; the Dark theme
    // and English follow.
    const std::string change_and_remove =
        step({"click", "nav_settings"}) + step({"wait_item", "settings_tab_0"}) + step({"click", "settings_tab_0"}) +
        step({"wait", "open_password_enabled", "true"}) + step({"click", "general_section/change_password_button"}) +
        step({"wait", "open_password_mode", "1"}) + step({"type", "current_field/input", "premier secret"}) +
        step({"type", "new_field/input", "second secret"}) + step({"type", "confirm_field/input", "second secret"}) +
        step({"click", "password_panel/save_button"}) + step({"wait", "open_password_notice", "2"}) +
        step({"click", "general_section/remove_password_button"}) + step({"wait", "open_password_mode", "2"}) +
        step({"type", "current_field/input", "second secret"}) + step({"click", "password_panel/remove_button"}) +
        step({"wait", "open_password_notice", "3"}) + step({"wait", "open_password_enabled", "false"}) +
        step({"report_item", "general_section/password_status", "text"}) + step({"click", "settings_tab_5"}) +
        step({"wait_item", "appearance_section/theme_tile_4"}) + step({"click", "appearance_section/theme_tile_4"}) +
        step({"wait", "theme_index", "4"}) + step({"shot", shot("appearance-dark")}) +
        step({"geometry", "settings_page"}) + step({"geometry", "appearance_section/theme_tile_4"}) +
        step({"geometry", "appearance_section/theme_tile_1"}) + step({"click", "settings_tab_6"}) +
        step({"wait_item", "about_section/support_card"}) + step({"shot", shot("about-dark")}) +
        step({"geometry", "about_section/support_card"}) + step({"click", "settings_tab_1"}) +
        step({"wait_item", "users_section/users_list"}) + step({"shot", shot("users-dark")}) +
        step({"click", "settings_tab_0"}) + step({"wait_item", "general_section/language_row/box"}) +
        step({"choose", "general_section/language_row/box", "English"}) + step({"wait", "language_index", "1"}) +
        step({"wait_item", "page_header/title@text=Settings"}) +
        step({"report_item", "general_section/relaunch_button", "text"}) + step({"shot", shot("general-dark-en")});
    // The notice goes from 1 when the password is set to 2 when changed and 3 when removed.
    // Waiting for each number in turn means that no step can be satisfied by the notice of the one
    // before.
    lines = run("password\tpremier secret", change_and_remove);
    EXPECT_TRUE(reported_kind(lines, "unlock-window")) << "the protected file asked for its password";
    EXPECT_EQ(reported(lines, "general_section/password_status.text"),
              "Aucun mot de passe : ce fichier s’ouvre directement.");
    // English here and French just above, because the password status was reported before the
    // language was chosen and this button's text after it.
    EXPECT_EQ(reported(lines, "general_section/relaunch_button.text"), "Open another file");
    EXPECT_EQ(stored("SELECT count(*) FROM open_password"), std::vector<std::string>{"0"});
    // The language is kept in two places, the data file and app-state.json, and both are checked,
    // since either could be missed by a change to the saving code.
    EXPECT_EQ(stored("SELECT language FROM international_preferences"), std::vector<std::string>{"en"});
    auto state = app_state::read(folder_ / "app-state.json");
    // Must stop the case here, as the next line dereferences the optional.
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->language, "en");
    {
        const QRect page = geometry_of(lines, "settings_page");
        const QRect chosen = geometry_of(lines, "appearance_section/theme_tile_4");
        const QRect other = geometry_of(lines, "appearance_section/theme_tile_1");
        const QImage appearance = picture(shot("appearance-dark"));
        EXPECT_PIXEL_AT(appearance, page.x() + 8, page.y() + 8, theme_colour(&ThemeTable::background, dark));
        // A border of two pixels covers x and x + 1; sampling the inner one fails if the border is
        // drawn one pixel wide.
        EXPECT_PIXEL_AT(appearance, chosen.x() + 1, chosen.center().y(), theme_colour(&ThemeTable::accent, dark))
            << "the chosen tile's 2-px border";
        EXPECT_PIXEL_AT(appearance, other.x() + 6, other.y() + 10, theme_colour(&ThemeTable::surface, dark));
        // The index passed to pick is the tile's own, 1, and not `dark`: the page around it is in
        // the chosen theme, but the swatch has to show the theme it offers. The point lies 38
        // pixels below the tile's top.
        EXPECT_PIXEL_AT(appearance, other.center().x(), other.y() + 12 + 14 + 12,
                        QColor::fromRgb(pick(theme_table.accent, 1)))
            << "each swatch keeps its own theme's colour";
        const QRect card = geometry_of(lines, "about_section/support_card");
        // An upper limit and not an exact width, so a narrower card passes too.
        EXPECT_LE(card.width(), 760);
        const QImage about = picture(shot("about-dark"));
        EXPECT_PIXEL_AT(about, card.x() + 8, card.y() + 8, theme_colour(&ThemeTable::support_card, dark));
        EXPECT_PIXEL_AT(about, card.x(), card.center().y(), theme_colour(&ThemeTable::support_card_border, dark));
        const QImage users = picture(shot("users-dark"));
        EXPECT_PIXEL_AT(users, page.x() + 8, page.y() + 8, theme_colour(&ThemeTable::background, dark));
    }

    // Third start: no password any more, straight into the main window, in Dark.
    lines = run("", step({"wait_item", "nav_settings"}) + step({"report", "theme_index"}));
    // Proves the removal from outside: run cleared the second start's report, so its
    // "unlock-window" line cannot be found here.
    EXPECT_FALSE(reported_kind(lines, "unlock-window"));
    // No step of this start touches the theme, so the 4 can only have been kept from the second
    // start.
    EXPECT_EQ(reported(lines, "theme_index"), "4");
}

// A window of the first-user case: its language, the one it changes to and back, its size
// and display scale.
using FirstUserScreen = RefusalScreen;

// Takes the set-up and run from the settings fixture and adds the window as a parameter, so each
// window gets a fixture of its own.
class FirstUserRefusalTest : public SettingsScreenTest, public ::testing::WithParamInterface<FirstUserScreen> {};

// A new data file made in the start-up window opens on the first-user form. "Ajouter un
// utilisateur" pressed with no name: the refusal stands right under the name, in view, in the
// danger colour, and the name keeps the keyboard, so the name typed next lands in it. Pressed
// again, the refusal is kept through a click on the Users tab and a change of language (worded
// in the new one), and goes once a name is typed; that name then adds the first user.
TEST_P(FirstUserRefusalTest, TheRefusalOfTheFirstNameStandsUnderItAndTheNameKeepsTheKeyboard) {
    const FirstUserScreen& screen = GetParam();
    const std::string form = "first_user_form";
    const std::string field = "first_user_form/name_field";
    // The wait lets the add settle before the refusal is looked for; without it the next step
    // could look at the form as it was before the press.
    const std::string press = step({"click", "first_user_form/add_button"}) + step({"wait", "persons_busy", "false"});
    // The name typed after the first refusal is emptied again before the second press, as "Bea"
    // left in the field would be accepted and the form would go. "type_here" names no field, so
    // the wait on new_person_name shows that the keys reached the name.
    const std::string script =
        step({"wait", "persons_required", "true"}) + step({"wait_item", field}) + step({"language", screen.language}) +
        step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) + press +
        step({"refusal", "empty name", form, field}) + step({"focus", "after the refusal", field}) +
        step({"type_here", "Bea"}) + step({"wait", "new_person_name", "Bea"}) +
        step({"no_refusal", "a name typed", form}) + step({"type", field, ""}) + press +
        step({"refusal", "empty name again", form, field}) + step({"click", "settings_tab_1"}) +
        step({"wait", "persons_busy", "false"}) + step({"refusal", "after a click on the Users tab", form, field}) +
        step({"language", screen.other}) + step({"refusal", "after a change of language", form, field}) +
        step({"language", screen.language}) + step({"type", field, "Bea"}) + step({"no_refusal", "mended", form}) +
        step({"click", "first_user_form/add_button"}) + step({"wait", "persons_required", "false"}) +
        step({"wait", "persons", "1"});
    // The scale goes in the environment because Qt reads it as the program starts; it could not be
    // set by a step of the script.
    const auto lines = run("create\t" + data_file_.string(), script, {std::string("QT_SCALE_FACTOR=") + screen.scale});
    // Faults are gathered from the whole report before being judged, so a failing run lists them
    // all at once.
    std::string faults;
    std::map<std::string, std::string> refused;
    for (const auto& line : lines) {
        // The conditional yields a string of its own, not a reference into the line; binding it to
        // a const reference keeps it alive to the end of the loop's body.
        const std::string& kind = line.fields.empty() ? std::string() : line.fields[0];
        if ((kind == "misplaced" || kind == "astray") && line.fields.size() >= 3) {
            faults += line.fields[1] + ": " + line.fields[2] + "\n";
        }
        // Keyed by the name given to the "refusal" step, so those names must stay distinct in the
        // script, or a later text would replace an earlier one.
        if (kind == "refused" && line.fields.size() >= 3) refused[line.fields[1]] = line.fields[2];
    }
    EXPECT_TRUE(faults.empty()) << faults;
    for (const char* name :
         {"empty name", "empty name again", "after a click on the Users tab", "after a change of language"}) {
        // Looking up a missing name adds an empty text, so a refusal that was not reported fails
        // here just as one without words does. The two comparisons below need this: two empty
        // texts would be equal, and an empty one would differ from any wording.
        EXPECT_FALSE(refused[name].empty()) << name;
    }
    EXPECT_EQ(refused["empty name"], refused["after a click on the Users tab"]);
    EXPECT_NE(refused["empty name"], refused["after a change of language"]) << "said in the other language";
    // One row exactly: neither of the two presses with an empty name stored a person.
    EXPECT_EQ(stored("SELECT display_name FROM persons"), std::vector<std::string>{"Bea"});
}

// The third window has the device pixels of the first: 853 x 480 at scale 1.5 is 1279.5 x 720.
// Each pair of languages must word the refusal differently, since the case compares the two texts.
INSTANTIATE_TEST_SUITE_P(Screens, FirstUserRefusalTest,
                         ::testing::Values(FirstUserScreen{"fr", "de", 1280, 720, "1", "1280x720"},
                                           FirstUserScreen{"es", "pt", 1920, 1080, "1", "1920x1080"},
                                           FirstUserScreen{"de", "fr", 853, 480, "1.5", "1280x720_scale_1_5"}),
                         language_and_screen);

}  // namespace
}  // namespace quillmoor::app
