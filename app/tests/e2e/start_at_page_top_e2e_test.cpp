// A page shown without a press opens at its top, the keyboard on its side-bar entry: every way
// the main window opens on the Dashboard shows the page's title and its first key figure, the
// page's view unscrolled, with the keyboard ringed on the side bar's "Dashboard", never on a
// control further down the page that the window would scroll to. From a new data file, on the
// program's own screens: the first user added, "Ouvrir un autre fichier" and the way back by
// "Retour à l'application", a plain start, and a start through the unlock window once an opening
// password is set. Five languages, at 1280 × 720 and at display scale 1.5, in the first theme;
// one language on both screens in Dark, whose rings and page ground are drawn otherwise.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using walk::Screen;

constexpr const char* kPassword = "premier secret";

// The Dashboard as the window opened on it: its title and first key figure in view, its view at
// its top (the title where the page puts it, 24 px below the window's top), the keyboard on the
// side bar's entry of the page; in Dark every text and mark in view also measured against its ground.
std::string opened_at_the_top(const std::string& label, bool dark) {
    return step({"wait", "current_page", "dashboard"}) + step({"wait", "dashboard_busy", "false"}) +
           step({"wait_item", "dashboard_header"}) + step({"drawn"}) + step({"keyboard_on", label, "nav_dashboard"}) +
           step({"in_view", label, "dashboard_header"}) + step({"in_view", label, "kpi_row/key_figure_0"}) +
           step({"geometry", "dashboard_header"}) + (dark ? step({"contrast", label}) : std::string());
}

// A case's screen and the theme the window opens in, by its stored name.
struct StartScreen {
    Screen screen;
    const char* theme;
};
void PrintTo(const StartScreen& start, std::ostream* out) {
    *out << start.screen.language << ' ' << start.screen.name << ' ' << start.theme;
}

// The five languages on the least screens in the first theme, and German on both in Dark.
std::vector<StartScreen> start_screens() {
    std::vector<StartScreen> starts;
    for (const Screen& screen : walk::five_languages_on_the_least_screen()) {
        starts.push_back({screen, "blue"});
        if (std::string_view(screen.language) == "de") starts.push_back({screen, "dark"});
    }
    return starts;
}

class StartAtPageTopTest : public EndToEndTest, public ::testing::WithParamInterface<StartScreen> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        const auto& [screen, theme] = GetParam();
        use_screen(1920, 1200);
        data_file_ = make_known_data_file();
        // The window opens at the screen's size, in the screen's language, as a user left it.
        std::ofstream(folder_ / "appearance.theme")
            << theme << "\nwindow-size=" << screen.width << "x" << screen.height << "\nwindow-maximized=false\n";
        ASSERT_TRUE(app_state::set_language(folder_ / "app-state.json", screen.language).has_value());
        name_shots(std::string("start-") + screen.language + "-" + screen.name + "-" + theme + "-");
    }

    std::vector<std::string> scaled(std::vector<std::string> entries) const {
        for (std::string& entry : scale_environment(GetParam().screen.scale)) entries.push_back(entry);
        return entries;
    }

    bool dark() const { return std::string_view(GetParam().theme) == "dark"; }

    // The faults the lines report, and that each label was judged with its page's title 24 px
    // below the window's top (and measured in Dark).
    void judge(const std::vector<ReportLine>& lines, const std::vector<std::string>& labels) const {
        EXPECT_EQ(faults_of(lines, {"astray", "unringed", "unseen", "faint"}), "");
        if (dark()) {
            const std::set<std::string> measured = labels_of(lines, "contrast");
            for (const std::string& label : labels)
                EXPECT_TRUE(measured.contains(label)) << label << " was not measured";
        }
        const std::set<std::string> judged = labels_of(lines, "keyboard_on");
        for (const std::string& label : labels) EXPECT_TRUE(judged.contains(label)) << label << " was not judged";
        int places = 0;
        for (const auto& line : lines) {
            if (line.fields.size() == 6 && line.fields[0] == "geometry" && line.fields[1] == "dashboard_header") {
                ++places;
                EXPECT_EQ(line.fields[3], "24") << "the Dashboard's view is scrolled from its top";
            }
        }
        EXPECT_EQ(places, static_cast<int>(labels.size()));
    }
};

// The first user added on the new file's Settings page, then "Ouvrir un autre fichier" and back
// by "Retour à l'application": the Dashboard shown after the user is added, and as the window
// opens again.
TEST_P(StartAtPageTopTest, TheFirstUserAddedAndTheWayBackFromAnotherFileOpenAtTheTop) {
    const std::string first =
        first_user_steps() + opened_at_the_top("after the first user", dark()) + step({"shot", shot("first-user")}) +
        step({"click", "nav_settings"}) + step({"click", "settings_tab_0"}) +
        step({"wait_item", "general_section/relaunch_button"}) + step({"click", "general_section/relaunch_button"});
    const std::string returned =
        opened_at_the_top("back from the start-up window", dark()) + step({"shot", shot("returned")}) + step({"quit"});
    environment_ = scaled({"QUILLMOOR_E2E_SCRIPT=" + first, "QUILLMOOR_E2E_NEXT_SCRIPT=" + returned,
                           "QUILLMOOR_E2E_START_SCRIPT=" + step({"click", "return_button/return_action"})});
    const int starter = start_driven();
    // The first window ends by itself once the start-up window is asked for.
    (void)wait_exit(starter);
    std::vector<ReportLine> before;
    for (ReportLine& line : report()) {
        if (line.pid == starter) before.push_back(std::move(line));
    }
    const int again = restarted_instance(starter, starter);
    ASSERT_NE(again, 0) << "no window opened again; report:\n" << read_bytes(report_);
    const std::vector<ReportLine> after = lines_of(again);
    EXPECT_EQ(wait_exit(again), 0);
    judge(before, {"after the first user"});
    judge(after, {"back from the start-up window"});
}

// A plain start of the file with its user, then, once an opening password is set, the start
// through the unlock window.
TEST_P(StartAtPageTopTest, APlainStartAndAnUnlockOpenAtTheTop) {
    const std::vector<ReportLine> made = run_script(first_user_steps() + step({"quit"}), scaled({}));
    ASSERT_EQ(faults_of(made, {"astray"}), "");
    const std::string protect =
        step({"click", "nav_settings"}) + step({"click", "settings_tab_0"}) +
        step({"wait_item", "general_section/set_password_button"}) +
        step({"click", "general_section/set_password_button"}) + step({"wait", "open_password_mode", "1"}) +
        step({"type", "new_field/input", kPassword}) + step({"type", "confirm_field/input", kPassword}) +
        step({"click", "password_panel/save_button"}) + step({"wait", "open_password_enabled", "true"});
    const std::vector<ReportLine> plain =
        run_script(opened_at_the_top("plain start", dark()) + step({"shot", shot("plain")}) + protect + step({"quit"}),
                   scaled({}));
    judge(plain, {"plain start"});

    environment_ = scaled({"QUILLMOOR_E2E_SCRIPT=" + opened_at_the_top("unlocked", dark()) +
                           step({"shot", shot("unlocked")}) + step({"quit"})});
    const int pid = start_driven({}, step({"password", kPassword}));
    const std::vector<ReportLine> unlocked = lines_of(pid);
    EXPECT_EQ(wait_exit(pid), 0);
    judge(unlocked, {"unlocked"});
}

// A case's name: its screen's language and name, then the theme where it is not the first.
std::string start_name(const ::testing::TestParamInfo<StartScreen>& info) {
    const std::string name = std::string(info.param.screen.language) + "_" + info.param.screen.name;
    return std::string_view(info.param.theme) == "blue" ? name : name + "_" + info.param.theme;
}

INSTANTIATE_TEST_SUITE_P(Screens, StartAtPageTopTest, ::testing::ValuesIn(start_screens()), start_name);

}  // namespace
}  // namespace quillmoor::app
