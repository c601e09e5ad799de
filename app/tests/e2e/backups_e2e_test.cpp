// Backups in the real program on a real data file: a manual backup written through the
// backup file chooser, a transaction added afterwards on the Transactions screen, then
// that backup chosen, checked and restored, which restarts the program; the new instance
// opens the restored data without the transaction. What the window shows is read from its
// report, its screenshots and the data file.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include <QtCore/QDir>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include "app_state.hpp"
#include "appearance.hpp"
#include "e2e/end_to_end_support.hpp"
#include "theme_colors.hpp"
#include "window_test_support.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using testing::near_colour;

// Runs the real program from step scripts handed over in environment variables, then judges it
// from outside through report lines, screenshots and SQLite queries. Each test builds its whole
// script as one string and sets it before the start, because nothing is sent to the process
// afterwards. A confirmed restore ends one process and opens another, so report lines are gathered
// by process id and the two instances are kept apart. The restore tests begin without a data file
// and create it at start-up, while the dark theme test prepares one with SQL.
constexpr const char* kAnn = "f0000000-0000-4000-8000-000000000001";
constexpr const char* kAccount = "b0000000-0000-4000-8000-000000000001";
// Typed only after the backup is written, so it tells the two states apart: missing from the
// restored file, present in the recovery snapshot.
constexpr const char* kLabel = "Achat après la sauvegarde";

// Takes the role as a pointer to member, so one helper serves surface, border, success and the
// rest. Theme 0 is the one the restore test draws in; the dark test passes dark_theme_index.
QColor theme_colour(ThemeRow ThemeTable::*role, int theme) { return QColor::fromRgb(pick(theme_table.*role, theme)); }

class BackupsTest : public EndToEndTest {
protected:
    // The base set-up runs first, since the calls after it adjust what it prepared.
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        name_shots("");
    }

    // A data file with its first user and an account, recorded as the one to open.
    void make_fixture() {
        // The path is kept in data_file_, so that a later start_driven() without arguments has a
        // file to open.
        data_file_ = make_known_data_file();
        // The household's id is read back from the file instead of being fixed here. With no
        // household, at(0) throws and the test fails before any insert.
        const std::string home = column(data_file_, "SELECT id FROM households").at(0);
        sql("INSERT INTO persons VALUES ('" + std::string{kAnn} + "', '" + home + "', 'Ann')");
        // clang-format off
        sql("INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES "
            "('" + std::string{kAccount} + "', '" + home + "', 'Compte courant', 'checking', 'EUR')");
        // Comes last because the row refers to both the person and the account inserted above.
        sql("INSERT INTO account_owners (account_id, person_id, owner_position) VALUES "
            "('" + std::string{kAccount} + "', '" + kAnn + "', 0)");
        // clang-format on
    }

    // Writes the theme's name, not its index; at() throws on an index outside the list. The stream
    // is a temporary, closed at the end of the statement, so the text is on disk before the
    // program starts. Call it before start_driven.
    void use_theme(int theme) { std::ofstream(folder_ / "appearance.theme") << appearance_theme_names.at(theme); }
};

TEST_F(BackupsTest, ABackupRestoredRestartsTheProgramWithoutWhatCameAfterIt) {
    // From no data file: the start-up window creates it, then the first user, an account,
    // a backup, a transaction, and the restore of that backup, all through the screens.
    const fs::path created = root() / "Nos comptes.sqlite";
    // Steps run in the order written, so each action that starts work is followed by a wait on its
    // result or busy flag before the next click. A geometry step follows the screenshot it will be
    // compared with, when the page has been laid out and drawn. The script has no quit step:
    // confirming the restore is what ends this process.
    const std::string first =
        first_user_steps() + step({"click", "nav_accounts"}) + step({"click", "new_account_button"}) +
        step({"wait_item", "editor_panel/name_field"}) + step({"type", "editor_panel/name_field", "Compte courant"}) +
        step({"wait_item", "editor_panel/owner_0", "checked", "true"}) + step({"click", "editor_panel/save_button"}) +
        step({"wait", "account_editor_mode", "false"}) + step({"wait", "accounts", "1"}) +
        // The automatic backup runs at start and holds the backup gate meanwhile.
        step({"wait_not", "auto_backup_detail_text", ""}) +
        // Settings › Backups: a backup into the data folder.
        step({"click", "nav_settings"}) + step({"wait_item", "settings_tab_4"}) + step({"click", "settings_tab_4"}) +
        step({"wait_item", "backups_section/create_backup_button"}) + step({"shot", shot("backups-section-light")}) +
        step({"geometry", "backups_section/automatic_backup_card"}) +
        step({"geometry", "backups_section/state_badge"}) + step({"click", "backups_section/create_backup_button"}) +
        step({"wait", "backup_dialog_open", "true"}) + step({"wait", "backup_busy", "false"}) +
        step({"type", "backup_chooser/file_name_field/file_name_input", "avant-achat"}) +
        step({"shot", shot("backup-chooser-create-light")}) + step({"geometry", "backup_chooser/card"}) +
        step({"click", "backup_chooser/confirm_button/confirm_action"}) + step({"wait", "backup_busy", "false"}) +
        step({"report", "backup_status_text"}) +
        step({"wait", "backup_success_text", "Sauvegarde créée avec succès."}) +
        step({"report", "backup_summary_text"}) + step({"wait_item", "backups_section/created_backup_summary"}) +
        // A transaction after the backup.
        step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
        step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
        step({"type", "editor_panel/amount_field", "12,50"}) + step({"type", "editor_panel/label_field", kLabel}) +
        step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
        step({"wait", "transactions", "1"}) + step({"wait", "transactions_busy", "false"}) +
        // The backup chosen, checked and restored.
        step({"click", "nav_settings"}) + step({"wait_item", "backups_section/choose_backup_button"}) +
        step({"click", "backups_section/choose_backup_button"}) + step({"wait", "backup_dialog_open", "true"}) +
        step({"wait", "backup_busy", "false"}) + step({"click", "backup_chooser/listing/*@name=avant-achat.qmbackup"}) +
        step({"shot", shot("backup-chooser-restore-light")}) +
        step({"click", "backup_chooser/open_button/open_action"}) + step({"wait", "backup_dialog_open", "false"}) +
        step({"wait", "backup_busy", "false"}) + step({"report", "backup_selected_summary"}) +
        step({"report", "backup_status_text"}) + step({"click", "backups_section/restore_chosen_button"}) +
        step({"wait_item", "backups_section/restore_confirm_dialog/card"}) +
        step({"shot", shot("backup-restore-confirm-light")}) +
        step({"geometry", "backups_section/restore_confirm_dialog/card"}) +
        step({"click", "backups_section/restore_confirm_dialog/confirm_button"}) +
        step({"report", "restore_in_progress"});
    // Meant for the instance that opens after the restore. It has no quit step either, so that
    // instance stays open while its data file is queried and is ended by terminate below.
    const std::string after_restart =
        step({"report", "backup_success_text"}) + step({"report", "current_page"}) +
        step({"report", "settings_section"}) + step({"wait_item", "backups_section/backup_success_line"}) +
        step({"shot", shot("backups-restored-light")}) + step({"geometry", "backups_section/backup_success_line"});
    environment_ = {"QUILLMOOR_E2E_SCRIPT=" + first, "QUILLMOOR_E2E_NEXT_SCRIPT=" + after_restart};
    // The process started here need not be the one that shows the main window once the file is
    // created. Both ids are kept: the script's lines belong to the second, and each must be ruled
    // out when looking for the restarted instance.
    const int starter = start_driven({}, "create\t" + created.string());
    const int pid = wait_for_report("main-window").pid;
    const auto lines = lines_of(pid);
    // The instance that ran the script ends by itself once the restore is prepared.
    if (pid != starter) (void)wait_exit(starter);
    // A zero exit code shows that the instance left in order to restart and did not crash during
    // the restore.
    EXPECT_EQ(wait_exit(pid), 0);

    // The summary has several lines, and the report writes a line break as the two characters
    // backslash and n. Searching for that pair cuts out the first line, the file name. The script
    // typed "avant-achat", so the extension was added by the program.
    const std::string summary = reported(lines, "backup_summary_text");
    EXPECT_EQ(summary.substr(0, summary.find("\\n")), "avant-achat.qmbackup");
    const std::string chosen = reported(lines, "backup_selected_summary");
    EXPECT_EQ(chosen.substr(0, chosen.find("\\n")), "avant-achat.qmbackup") << chosen;
    // The account was made before the backup and the transaction after it, hence one and zero.
    // Counts taken from the current data would show one transaction.
    EXPECT_NE(chosen.find("1 compte · 0 transactions"), std::string::npos) << chosen;
    // This property is reported twice, after the backup and after the choice; without an index the
    // first report is read.
    EXPECT_EQ(reported(lines, "backup_status_text"), "");
    EXPECT_EQ(reported(lines, "restore_in_progress"), "true");
    EXPECT_TRUE(fs::is_regular_file(root() / "avant-achat.qmbackup"));

    // The new instance applied the journal before opening the data file.
    const int second = restarted_instance(pid, starter);
    // An assertion that stops the test, because everything below needs a real process id; zero
    // stands for none found.
    ASSERT_NE(second, 0) << "no second instance; report:\n" << read_bytes(report_);
    const auto after = lines_of(second);
    const std::string success = reported(after, "backup_success_text");
    EXPECT_TRUE(success.starts_with("Restauration terminée. Sauvegarde de secours : ")) << success;
    EXPECT_EQ(reported(after, "current_page"), "settings");
    EXPECT_EQ(reported(after, "settings_section"), "backups");
    // The count proves that the later transaction is gone, and the account's name below proves
    // that the file holds the backup's data and was not merely emptied.
    EXPECT_EQ(column(created, "SELECT count(*) FROM transactions"), std::vector<std::string>{"0"});
    EXPECT_EQ(column(created, "SELECT name FROM accounts"), std::vector<std::string>{"Compte courant"});
    // The data as it was before the restore is kept in the recovery snapshot named there.
    const fs::path recovery(success.substr(std::string("Restauration terminée. Sauvegarde de secours : ").size()));
    EXPECT_TRUE(fs::is_regular_file(recovery)) << recovery;
    // Together with the zero count above, this shows that the replaced data was moved aside and
    // not lost.
    EXPECT_EQ(column(recovery, "SELECT label FROM transactions"), std::vector<std::string>{kLabel});
    EXPECT_EQ(terminate(second), 0);

    // What was drawn, in the Blue theme.
    const QImage section = picture(shot("backups-section-light"));
    const QRect automatic = geometry_of(lines, "backups_section/automatic_backup_card");
    const QRect badge = geometry_of(lines, "backups_section/state_badge");
    // The probe sits just inside the lower left corner, clear of the border and the text.
    // QRect::bottom() is y + height - 1: for a card at y 100 and 50 high it is 149, and the pixel
    // read is at 143.
    EXPECT_TRUE(near_colour(section.pixelColor(automatic.x() + 6, automatic.bottom() - 6),
                            theme_colour(&ThemeTable::surface, 0)));
    EXPECT_TRUE(
        near_colour(section.pixelColor(badge.x() + 6, badge.center().y()), theme_colour(&ThemeTable::success_soft, 0)))
        << "the badge says the automatic backup works";
    const QImage create = picture(shot("backup-chooser-create-light"));
    const QRect card = geometry_of(lines, "backup_chooser/card");
    EXPECT_TRUE(near_colour(create.pixelColor(card.x() + 6, card.center().y()), theme_colour(&ThemeTable::surface, 0)));
    // Read on the card's top row, at mid-width, where the border runs straight and away from the
    // corners.
    EXPECT_TRUE(
        near_colour(create.pixelColor(card.x() + card.width() / 2, card.y()), theme_colour(&ThemeTable::border, 0)));
    // The window's corner would show the plain sidebar colour if the chooser did not shade what
    // lies behind it.
    EXPECT_FALSE(near_colour(create.pixelColor(4, 4), theme_colour(&ThemeTable::sidebar_background, 0)))
        << "the window beneath is dimmed";
    const QImage confirm = picture(shot("backup-restore-confirm-light"));
    const QRect question = geometry_of(lines, "backups_section/restore_confirm_dialog/card");
    EXPECT_TRUE(near_colour(confirm.pixelColor(question.x() + 8, question.center().y()),
                            theme_colour(&ThemeTable::surface, 0)));
    const QImage restored = picture(shot("backups-restored-light"));
    // Taken from the second instance's lines, since the success line was measured there after the
    // restart.
    const QRect line = geometry_of(after, "backups_section/backup_success_line");
    // Searches the whole area because text covers only some of its pixels, and a single fixed
    // point could fall between letters.
    EXPECT_TRUE(testing::area_has_colour(restored, line, theme_colour(&ThemeTable::success, 0)))
        << "the success line is drawn in the success colour";
}

// At display scale 1.5 in 1280 × 720 the restore's outcome, said as the program opens again,
// stands under the restore card and in view.
TEST_F(BackupsTest, ARestoresOutcomeStandsUnderTheRestoreCardInViewAtDisplayScaleOneAndAHalf) {
    const fs::path created = root() / "Nos comptes.sqlite";
    // The size is in logical pixels: 853 × 1.5 is 1279.5 and 480 × 1.5 is 720, which gives the
    // 1280 × 720 window. It is set first so that every later step runs at that size. No account or
    // transaction is made, as only the place of the outcome matters here.
    const std::string first =
        step({"resize", "853", "480"}) + first_user_steps() + step({"wait_not", "auto_backup_detail_text", ""}) +
        step({"click", "nav_settings"}) + step({"wait_item", "settings_tab_4"}) + step({"click", "settings_tab_4"}) +
        step({"click", "backups_section/create_backup_button"}) + step({"wait", "backup_dialog_open", "true"}) +
        step({"wait", "backup_busy", "false"}) +
        step({"type", "backup_chooser/file_name_field/file_name_input", "avant"}) +
        step({"click", "backup_chooser/confirm_button/confirm_action"}) +
        step({"wait", "backup_success_text", "Sauvegarde créée avec succès."}) +
        step({"click", "backups_section/choose_backup_button"}) + step({"wait", "backup_dialog_open", "true"}) +
        step({"wait", "backup_busy", "false"}) + step({"click", "backup_chooser/listing/*@name=avant.qmbackup"}) +
        step({"click", "backup_chooser/open_button/open_action"}) + step({"wait", "backup_dialog_open", "false"}) +
        step({"wait", "backup_busy", "false"}) + step({"click", "backups_section/restore_chosen_button"}) +
        step({"wait_item", "backups_section/restore_confirm_dialog/card"}) +
        step({"click", "backups_section/restore_confirm_dialog/confirm_button"}) +
        step({"report", "restore_in_progress"});
    // The line must exist and be drawn before its visibility and position are read. The closing
    // quit lets the test wait for a normal exit.
    const std::string after_restart = step({"wait_item", "backups_section/backup_success_line"}) + step({"drawn"}) +
                                      step({"in_view", "outcome", "backups_section/backup_success_line"}) +
                                      step({"geometry", "backups_section/backup_success_line"}) +
                                      step({"geometry", "backups_section/restore_card"}) + step({"quit"});
    environment_ = {"QT_SCALE_FACTOR=1.5", "QUILLMOOR_E2E_SCRIPT=" + first,
                    "QUILLMOOR_E2E_NEXT_SCRIPT=" + after_restart};
    const int starter = start_driven({}, "create\t" + created.string());
    const int pid = wait_for_report("main-window").pid;
    const auto lines = lines_of(pid);
    if (pid != starter) (void)wait_exit(starter);
    EXPECT_EQ(wait_exit(pid), 0);
    EXPECT_EQ(reported(lines, "restore_in_progress"), "true");

    // Polls the report every 50 ms until a main window is announced by a process that is neither
    // the starter nor the first instance, or until patience runs out. The steady clock keeps the
    // deadline unaffected by changes of the system time.
    int second = 0;
    for (const auto deadline = std::chrono::steady_clock::now() + patience;
         second == 0 && std::chrono::steady_clock::now() < deadline;
         std::this_thread::sleep_for(std::chrono::milliseconds(50))) {
        for (const auto& line : report()) {
            if (!line.fields.empty() && line.fields[0] == "main-window" && line.pid != pid && line.pid != starter) {
                second = line.pid;
            }
        }
    }
    ASSERT_NE(second, 0) << "no second instance; report:\n" << read_bytes(report_);
    // Waiting for the exit before reading means that the second instance's report is complete.
    EXPECT_EQ(wait_exit(second), 0);
    const auto after = lines_of(second);
    // Counts the visibility checks that were reported. Without the count, a script that never
    // reached its in_view step would pass, as no "unseen" line would appear.
    int checked = 0;
    for (const auto& line : after) {
        if (line.fields.empty()) continue;
        if (line.fields.front() == "in_view") ++checked;
        EXPECT_NE(line.fields.front(), "unseen") << line.fields.back();
    }
    EXPECT_EQ(checked, 1);
    const QRect outcome = geometry_of(after, "backups_section/backup_success_line");
    const QRect card = geometry_of(after, "backups_section/restore_card");
    // The outcome must lie within the card's left and right edges and start at or below its
    // bottom, at most 24 away. For a card at y 200 and 100 high, a top between 300 and 324 passes.
    EXPECT_GE(outcome.x(), card.x());
    EXPECT_LE(outcome.x() + outcome.width(), card.x() + card.width());
    EXPECT_GE(outcome.y(), card.y() + card.height());
    EXPECT_LE(outcome.y() - (card.y() + card.height()), 24);
}

TEST_F(BackupsTest, TheBackupChooserIsDrawnInTheDarkTheme) {
    make_fixture();
    use_theme(dark_theme_index);
    // The fixture already holds a person and an account, so no first-user steps are needed. The
    // chooser is opened by invoking its action directly, without passing through Settings, and
    // Escape must close it before the program quits.
    const std::string script = step({"wait_not", "auto_backup_detail_text", ""}) +
                               step({"invoke", "open_backup_create"}) + step({"wait", "backup_dialog_open", "true"}) +
                               step({"wait", "backup_busy", "false"}) + step({"report", "backup_file_name"}) +
                               step({"geometry", "backup_chooser/card"}) +
                               step({"shot", shot("backup-chooser-create-dark")}) + step({"key", "Escape"}) +
                               step({"wait", "backup_dialog_open", "false"}) + step({"quit"});
    environment_ = {"QUILLMOOR_E2E_SCRIPT=" + script};
    const int pid = start_driven();
    const auto lines = lines_of(pid);
    EXPECT_EQ(wait_exit(pid), 0);
    const std::string proposed = reported(lines, "backup_file_name");
    // Nothing was typed, so this is the name the program proposes. Only its start and end are
    // checked, leaving the middle free to vary.
    EXPECT_TRUE(proposed.starts_with("quillmoor-") && proposed.ends_with(".qmbackup")) << proposed;
    const QImage dark = picture(shot("backup-chooser-create-dark"));
    const QRect card = geometry_of(lines, "backup_chooser/card");
    // The same two points as in the light chooser, compared with the dark palette: a theme file
    // that was not applied would show here.
    EXPECT_TRUE(near_colour(dark.pixelColor(card.x() + 6, card.center().y()),
                            theme_colour(&ThemeTable::surface, dark_theme_index)));
    EXPECT_TRUE(near_colour(dark.pixelColor(card.x() + card.width() / 2, card.y()),
                            theme_colour(&ThemeTable::border, dark_theme_index)));
}

}  // namespace
}  // namespace quillmoor::app
