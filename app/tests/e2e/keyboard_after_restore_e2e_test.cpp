// A restore's end is the program's restart: the window opened again on the Backups tab, its
// outcome said under the restore card, gives the keyboard to the card's button, in view and
// ringed, never to the side bar's first entry the user did not press. The backup written,
// chosen and restored from the keyboard on a new data file, in five languages at 1280 × 720 and
// at display scale 1.5. (The ends of the work that leaves the program running are rows of
// keyboard_kept_e2e_test.cpp.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using walk::Screen;

std::string tab_and_return(const std::string& path) { return step({"tab_to", path}) + step({"key", "Return"}); }

class KeyboardAfterRestoreTest : public EndToEndTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(KeyboardAfterRestoreTest, TheWindowOpenedAgainAfterARestoreGivesTheKeyboardToTheRestoreCard) {
    const Screen screen = GetParam();
    use_screen(1920, 1200);
    const std::string backups = "backups_section/";
    const fs::path created = root() / "Nos comptes.sqlite";
    const std::string first =
        step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) + first_user_steps() +
        step({"language", screen.language}) + step({"wait_not", "auto_backup_detail_text", ""}) +
        step({"click", "nav_settings"}) + step({"click", "settings_tab_4"}) +
        step({"wait_item", backups + "create_backup_button"}) + tab_and_return(backups + "create_backup_button") +
        step({"wait", "backup_dialog_open", "true"}) + step({"wait", "backup_busy", "false"}) +
        step({"key", "Return"}) + step({"wait", "backup_dialog_open", "false"}) +
        step({"wait", "backup_busy", "false"}) + tab_and_return(backups + "choose_backup_button") +
        step({"wait", "backup_dialog_open", "true"}) + step({"wait", "backup_busy", "false"}) +
        step({"click", "backup_chooser/listing/*@name*=.qmbackup"}) + step({"key", "Return"}) +
        step({"wait", "backup_dialog_open", "false"}) + step({"wait", "backup_busy", "false"}) +
        tab_and_return(backups + "restore_chosen_button") + step({"wait", "restore_confirm_open", "true"}) +
        tab_and_return(backups + "restore_confirm_dialog/confirm_button");
    const std::string after_restart = step({"wait_item", backups + "backup_success_line"}) + step({"drawn"}) +
                                      step({"keyboard_on", "restarted", backups + "choose_backup_button"}) +
                                      step({"quit"});
    environment_ = scale_environment(screen.scale);
    environment_.push_back("QUILLMOOR_E2E_SCRIPT=" + first);
    environment_.push_back("QUILLMOOR_E2E_NEXT_SCRIPT=" + after_restart);
    const int starter = start_driven({}, "create\t" + created.string());
    // The instance that ran the first script ends by itself once the restore is prepared.
    const int pid = wait_for_report("main-window").pid;
    if (pid != starter) (void)wait_exit(starter);
    EXPECT_EQ(wait_exit(pid), 0);
    const int second = restarted_instance(pid, starter);
    ASSERT_NE(second, 0) << "no second instance; report:\n" << read_bytes(report_);
    EXPECT_EQ(wait_exit(second), 0);
    const auto after = lines_of(second);
    EXPECT_EQ(faults_of(after, {"astray", "unringed", "unseen"}), "");
    EXPECT_TRUE(labels_of(after, "keyboard_on").contains("restarted"));
}

INSTANTIATE_TEST_SUITE_P(Screens, KeyboardAfterRestoreTest,
                         ::testing::ValuesIn(walk::five_languages_on_the_least_screen()), language_and_screen);

}  // namespace
}  // namespace quillmoor::app
