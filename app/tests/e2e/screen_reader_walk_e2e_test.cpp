// The program read from outside as a screen reader reads it, in each language, in the window's
// least size. The walk (screen_reader_walk.py) starts the program on an X server and an
// accessibility bus of its own. One case goes round the start-up window, the unlock window of a
// protected data file and the main window of a new household by Tab and by the default actions
// of its controls; the other reads every state of the every-state walk in a household made on
// the program's own screens, the program holding each state while the walk goes round it. At
// every state it reads, the walk hears what the eye reads beside a control: the element
// reporting the focus is a named control, never an unnamed panel alone; every text drawn on
// the card or dialog on top (the program reports them as it holds the state) is heard inside
// it; while a card or dialog is on top no control behind it is in the tree, and no two of its
// buttons share a name; no two buttons of a table share a name; a table reads its column titles
// over its cells; the chosen tab or tile is heard selected. A machine without the accessibility
// bus fails both.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"
#include "platform/local_time.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

// A whole walk on a loaded machine, the states of the household included: the case's time
// limit less a minute for the report.
constexpr auto kWalkPatience = std::chrono::minutes(29);

class ScreenReaderWalk : public EndToEndTest {
protected:
    // Runs the walk to its end, its output in `log`; its exit status, or -1 when it outlived
    // its patience.
    // `option` is one of the walk's own: "states=<script>" reads the states that script holds,
    // "unlock=<data file>" reads the unlock window of that protected file too.
    // `more` are the walk's other options and the program's environment besides (its scale).
    int run_walk(const std::string& language, const fs::path& log, const std::string& option,
                 const std::vector<std::string>& more_options = {}, const std::vector<std::string>& more_env = {}) {
        std::vector<std::string> arguments{"/usr/bin/python3", QUILLMOOR_SCREEN_READER_WALK, QUILLMOOR_DRIVEN_PROGRAM,
                                           language, option};
        arguments.insert(arguments.end(), more_options.begin(), more_options.end());
        // The import's file chooser opens on the folder that holds the bank export.
        std::vector<std::string> overrides{walk::exports_folder(root())};
        overrides.insert(overrides.end(), more_env.begin(), more_env.end());
        std::vector<std::string> environment = environment_with(overrides);
        auto argv = pointers(arguments);
        auto envp = pointers(environment);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
        pid_t pid = 0;
        const int spawned = ::posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&files);
        if (spawned != 0) return -1;
        const auto deadline = std::chrono::steady_clock::now() + kWalkPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        // The walk's own process group holds its X server, its buses and the program.
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
        return -1;
    }
};

// The walk's display scale, for the program it starts: the walk lays its least window out in
// the pixels of that scale.
std::string scale_of(const walk::Screen& screen) {
    return std::string("QUILLMOOR_SCREEN_READER_SCALE=") + screen.scale;
}

// The five languages in the least window at display scale 1.
std::vector<walk::Screen> five_languages_at_scale_one() {
    std::vector<walk::Screen> screens = walk::five_languages_on_the_least_screen();
    std::erase_if(screens, [](const walk::Screen& screen) { return std::string(screen.scale) != "1"; });
    return screens;
}

class ScreenReaderWalkTest : public ScreenReaderWalk, public ::testing::WithParamInterface<walk::Screen> {};
// The walk round a new household, read at 1280 x 720: at display scale 1.5 the walk does not
// yet reach the account editor's delete button, which the editor scrolls below the least window.
class ScreenReaderNewHouseholdTest : public ScreenReaderWalk, public ::testing::WithParamInterface<walk::Screen> {};

TEST_P(ScreenReaderNewHouseholdTest, EveryControlOfANewHouseholdIsAnnouncedAndPressedAsItsClickDoes) {
    const walk::Screen screen = GetParam();
    const fs::path log =
        fs::path(screenshot_folder("screen_reader")) / (std::string(screen.language) + "-" + screen.name + ".log");
    // A protected data file, for the unlock window and the password field it asks in.
    const fs::path protected_file = make_data_file("un mot de passe solide");
    EXPECT_EQ(run_walk(screen.language, log, "unlock=" + protected_file.string(), {}, {scale_of(screen)}), 0)
        << read_bytes(log);
}

// The transactions narrowed to the long group, its subcategory filter enabled: a state of the
// reader's own, held after the every-state walk's.
std::string narrowed_to_a_category() {
    return step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
           step({"choose", "category_filter", walk::kGroup}) + step({"wait", "transactions_busy", "false"}) +
           step({"wait_item", "subcategory_filter", "enabled", "true"}) + step({"hold", "transactions by a category"});
}

// The file choosers, each held open and closed with Escape: the export's from the transactions,
// the import's and the backup's from the settings. Each is a dialog over the window.
std::string choosers_held() {
    return step({"click", "export_button"}) + step({"wait", "export_dialog_open", "true"}) +
           step({"wait", "export_busy", "false"}) + step({"hold", "export chooser"}) + step({"key", "Escape"}) +
           step({"wait", "export_dialog_open", "false"}) + step({"click", "nav_settings"}) +
           step({"click", "settings_tab_3"}) + step({"click", "choose_button"}) +
           step({"wait", "csv_chooser_open", "true"}) +
           step({"wait_item", std::string("csv_chooser/listing/*@name=") + walk::kExportName}) +
           step({"hold", "csv chooser"}) + step({"key", "Escape"}) + step({"wait", "csv_chooser_open", "false"}) +
           step({"click", "settings_tab_4"}) + step({"click", "backups_section/choose_backup_button"}) +
           step({"wait", "backup_dialog_open", "true"}) + step({"wait", "backup_busy", "false"}) +
           step({"hold", "backup chooser"}) + step({"key", "Escape"}) + step({"wait", "backup_dialog_open", "false"});
}
// The results of three actions, each a line of no field that a screen reader must hear as it
// shows: the transactions exported, a backup made, the month's budget copied to the next.
std::string results_held() {
    return step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
           step({"click", "export_button"}) + step({"wait", "export_dialog_open", "true"}) +
           step({"wait", "export_busy", "false"}) + step({"key", "Return"}) +
           step({"wait", "export_dialog_open", "false"}) + step({"wait_not", "export_message", ""}) +
           step({"hold", "transactions exported"}) + step({"click", "nav_settings"}) +
           step({"click", "settings_tab_4"}) + step({"click", "backups_section/create_backup_button"}) +
           step({"wait", "backup_dialog_open", "true"}) + step({"wait", "backup_busy", "false"}) +
           // A name of its own: the every-state walk made one under the name proposed.
           step({"type", "backup_chooser/file_name_field", "lue"}) + step({"key", "Return"}) +
           step({"wait", "backup_dialog_open", "false"}) + step({"wait", "backup_busy", "false"}) +
           step({"wait_not", "backup_success_text", ""}) + step({"hold", "backup created"}) +
           step({"click", "nav_budgets"}) + step({"wait", "budgets_busy", "false"}) + step({"click", "copy_button"}) +
           step({"wait_not", "budget_month_title", ""}) + step({"wait", "budget_month_copying", "false"}) +
           step({"hold", "budget copied"});
}

// A statement checked on the reconciliation panel whose date lies in the future: its result
// lines and the refusal under its date, each to be heard where it stands; then the backup
// chooser given a name already taken, whose refusal its name field must tell.
std::string messages_held() {
    const std::string future = walk::typed(*platform::local_today().add_days(400));
    return step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
           step({"click", "reconcile_button"}) + step({"wait_item", "reconciliation_panel/panel_cancel"}) +
           step({"choose", "reconciliation_panel/account_choice", walk::kAccount}) +
           step({"type", "reconciliation_panel/statement_date/line_edit", future}) +
           step({"type", "reconciliation_panel/statement_balance", "10"}) +
           step({"click", "reconciliation_panel/compute_button"}) +
           step({"wait_item", "reconciliation_panel/date_refusal"}) + step({"hold", "reconciliation refused"}) +
           step({"click", "reconciliation_panel/panel_cancel"}) + step({"gone", "reconciliation_panel/panel_cancel"});
}
// The stored mortgage's editor scrolled down to its calculated summary, as a user reading on
// past the payment day reaches it: each figure computed is to be heard there.
std::string loan_summary_held() {
    return step({"click", "nav_net_worth"}) + step({"wait", "net_worth_busy", "false"}) +
           step({"click", "net_worth_page/management_tab"}) + step({"wait", "net_worth_tab_index", "1"}) +
           step({"click", "net_worth_management/*@cells[0]=" + walk::kMortgage}) +
           step({"wait", "net_worth_editor_mode", "4"}) +
           step({"wait", controllers::net_worth_controller::LoanEditorView::terms_loaded_property, "true"}) +
           step({"wait", "mortgage_form_busy", "false"}) + step({"wait", "loan_projection_valid", "true"}) +
           step({"show_top", "net_worth_editor/mortgage_loan_parameters/calculated_summary"}) +
           step({"hold", "stored mortgage summary"}) + step({"click", "net_worth_editor/close_editor"}) +
           step({"wait", "net_worth_editor_mode", "0"});
}
// The net worth overview read to its end by the keys from its tab, as a reader without a mouse
// reaches its composition and list cards, each heard by its title with its lines.
std::string overview_read_by_the_keys() {
    return step({"click", "nav_net_worth"}) + step({"wait", "net_worth_busy", "false"}) +
           step({"click", "net_worth_page/overview_tab"}) + step({"wait", "net_worth_tab_index", "0"}) +
           step({"key", "End"}) + step({"drawn"}) + step({"hold", "net worth overview at its end"}) +
           step({"key", "Home"});
}
constexpr int kOwnStates = 10;

TEST_P(ScreenReaderWalkTest, EveryStateOfAFullHouseholdIsAnnouncedByItsRolesAndLabels) {
    const walk::Screen screen = GetParam();
    const std::string language = screen.language;
    // The household made in French on the program's own screens in a large window (the walk's
    // whole screen of 1920 x 1080 device pixels), then every state in the walk's language in the
    // least window, each held for the reader.
    const double scale = std::stod(screen.scale);
    const std::string script = step({"resize", std::to_string(static_cast<int>(1920 / scale)),
                                     std::to_string(static_cast<int>(1080 / scale))}) +
                               walk::household_steps() +
                               step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) +
                               step({"language", language}) +
                               walk::every_state(language,
                                                 [](const std::string& what) {
                                                     return step({"hold", what});
                                                 }) +
                               narrowed_to_a_category() + choosers_held() + messages_held() + results_held() +
                               loan_summary_held() + overview_read_by_the_keys();
    // The script and what the walk said, kept with the run's other output to be read after it.
    const fs::path output = screenshot_folder("screen_reader");
    const std::string at = language + "-" + screen.name;
    const fs::path states = output / (at + "-states.txt");
    std::ofstream(states, std::ios::binary) << script;
    const fs::path log = output / (at + "-states.log");
    EXPECT_EQ(run_walk(language, log, "states=" + states.string(), {}, {scale_of(screen)}), 0) << read_bytes(log);
    // Every state was held and read.
    EXPECT_NE(read_bytes(log).find("states read: " + std::to_string(walk::kStates + kOwnStates)), std::string::npos)
        << read_bytes(log);
}

// Each judge of the walk (the messages heard, the choices offered and heard, the refusals
// told at their fields, the dialogs heard whole) finds the fault of a scene built to fail it,
// and none in its mended twin: a judge that never fails is trusted by nobody.
TEST(ScreenReaderWalkJudges, EachJudgeFailsOnTheSceneBuiltToFailIt) {
    const std::string command = std::string("/usr/bin/python3 '") + QUILLMOOR_SCREEN_READER_WALK + "' judges 2>&1";
    FILE* const pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 4096> chunk{};
    while (const std::size_t read = std::fread(chunk.data(), 1, chunk.size(), pipe)) output.append(chunk.data(), read);
    const int status = ::pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_NE(output.find("judges: every scene answered as built"), std::string::npos) << output;
}

// What the eye does not see is not shown to a screen reader: each form of the program's list
// opened once in a household made on its own screens, and its whole tree read as it opens. No
// element under the shade of the surface the eye sees on top and outside that surface (an
// editor laid over its page under its shade, where the page is narrow) reports itself showing,
// nor any that a view clips away (a field under an editor's footer, a button scrolled out of
// its list). Only the forms are held: the full walk of every state is the case above's.
class ScreenReaderSightTest : public ScreenReaderWalk, public ::testing::WithParamInterface<walk::Screen> {};

TEST_P(ScreenReaderSightTest, EachFormShowsTheReaderOnlyWhatTheEyeSees) {
    const walk::Screen screen = GetParam();
    const std::string language = screen.language;
    const auto held_forms = [](const std::string& what) {
        return std::ranges::find(walk::form_states(), what) != walk::form_states().end() ? step({"hold", what})
                                                                                         : std::string();
    };
    const std::string script = step({"resize", "1280", "800"}) + walk::household_steps() +
                               step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) +
                               step({"language", language}) + walk::every_state(language, held_forms);
    const fs::path output = screenshot_folder("screen_reader");
    const std::string at = language + "-" + screen.name;
    const fs::path states = output / (at + "-sight.txt");
    std::ofstream(states, std::ios::binary) << script;
    const fs::path log = output / (at + "-sight.log");
    EXPECT_EQ(run_walk(language, log, "states=" + states.string(), {"sight"}, {scale_of(screen)}), 0)
        << read_bytes(log);
    EXPECT_NE(read_bytes(log).find("states read: " + std::to_string(walk::form_states().size())), std::string::npos)
        << read_bytes(log);
}

// At display scale 1.5 a window of 1280 x 720 device pixels has 853 x 480 to lay out, where the
// editors lie over their pages; at scale 1 they stand beside them.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenReaderSightTest,
                         ::testing::Values(walk::Screen{"es", 853, 480, "1.5", "1280x720_scale_1_5"},
                                           walk::Screen{"en", 1280, 720, "1", "1280x720"}),
                         language_and_screen);

// Each language at 1280 x 720 and at display scale 1.5 on a screen of that size, where the
// editors lie over their pages and a fault of the scale alone shows.
INSTANTIATE_TEST_SUITE_P(Languages, ScreenReaderWalkTest,
                         ::testing::ValuesIn(walk::five_languages_on_the_least_screen()), language_and_screen);
INSTANTIATE_TEST_SUITE_P(Languages, ScreenReaderNewHouseholdTest, ::testing::ValuesIn(five_languages_at_scale_one()),
                         language_and_screen);

}  // namespace
}  // namespace quillmoor::app
