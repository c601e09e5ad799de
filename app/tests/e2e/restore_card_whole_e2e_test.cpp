// The question before a restore holds its whole text while the window has room: at display
// scale 1.5 on a 1280 × 720 screen the backups section under the settings page's heading is
// shorter than the card, which then lies over the shaded heading rather than hide its sentence
// about the backup made first and the restart under a scroll bar of its own. In the five
// languages, in the dark theme.
#include <gtest/gtest.h>

#include <string>

#include "e2e/end_to_end_support.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

class RestoreCardWholeTest : public EndToEndTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        make_known_data_file();
    }
};

TEST_P(RestoreCardWholeTest, TheCardIsAsTallAsItsTextsAndStandsInTheWindow) {
    const std::string card = "backups_section/restore_confirm_dialog/card";
    const std::string script =
        step({"resize", "1280", "800"}) + first_user_steps() + step({"wait_not", "auto_backup_detail_text", ""}) +
        step({"click", "nav_settings"}) + step({"wait_item", "settings_tab_5"}) + step({"click", "settings_tab_5"}) +
        step({"wait_item", "appearance_section/theme_tile_4"}) + step({"click", "appearance_section/theme_tile_4"}) +
        step({"wait", "theme_index", "4"}) + step({"click", "settings_tab_4"}) +
        step({"click", "backups_section/create_backup_button"}) + step({"wait", "backup_dialog_open", "true"}) +
        step({"wait", "backup_busy", "false"}) +
        step({"type", "backup_chooser/file_name_field/file_name_input", "avant"}) +
        step({"click", "backup_chooser/confirm_button/confirm_action"}) + step({"wait", "backup_busy", "false"}) +
        step({"wait_not", "backup_success_text", ""}) + step({"language", GetParam()}) +
        step({"resize", "853", "480"}) + step({"click", "backups_section/choose_backup_button"}) +
        step({"wait", "backup_dialog_open", "true"}) + step({"wait", "backup_busy", "false"}) +
        step({"click", "backup_chooser/listing/*@name=avant.qmbackup"}) +
        step({"click", "backup_chooser/open_button/open_action"}) + step({"wait", "backup_dialog_open", "false"}) +
        step({"wait", "backup_busy", "false"}) + step({"click", "backups_section/restore_chosen_button"}) +
        step({"wait_item", card}) + step({"geometry", card}) +
        step({"report_item", card + "/texts_view", "interactive"}) + step({"report_item", card + "/notice", "text"}) +
        step({"geometry", card + "/notice"}) + step({"shot", shot(std::string("restore-card-") + GetParam())});
    const auto lines = run_script(script, {"QT_SCALE_FACTOR=1.5"});
    EXPECT_EQ(reported(lines, card + "/texts_view.interactive"), "false") << "a text of the card scrolls";
    const QRect frame = geometry_of(lines, card);
    const QRect notice = geometry_of(lines, card + "/notice");
    EXPECT_TRUE(frame.contains(notice)) << "the notice stands past the card";
    EXPECT_GE(frame.top(), 0);
    EXPECT_LE(frame.bottom(), 480);
}

INSTANTIATE_TEST_SUITE_P(Languages, RestoreCardWholeTest, ::testing::Values("fr", "en", "es", "pt", "de"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace quillmoor::app
