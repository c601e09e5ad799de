// A save that meets a full disk or a disk's I/O error, in the real program from a new data
// file: the editor stays open with what was typed and says, in the window's language, that
// the disk refused and nothing was saved; once the disk is sound again the same save goes
// through. The disk is SQLite's test file layer under every connection of the driven
// program, filled or broken by the script's "disk" step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include "app_state.hpp"
#include "e2e/end_to_end_support.hpp"
#include "theme_colors.hpp"
#include "window_test_support.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using testing::area_has_colour;

// The tests wait for this French wording in the status properties even when the window is in
// English; only the text read from the drawn item is in the window's language.
constexpr const char* kDiskFull = "Le disque est plein : rien n'a été enregistré. Libérez de la place puis réessayez.";
// It must differ from the full-disk text: the first test waits for it while the earlier refusal
// may still be showing, and equal texts would let that wait pass at once.
constexpr const char* kDiskError =
    "Erreur du disque : rien n'a été enregistré. Réessayez ; si l'erreur revient, vérifiez le disque.";

class DiskFaultsScreenTest : public EndToEndTest {
protected:
    // GoogleTest builds a new fixture for each test, so each starts on its own data file and can
    // check for the exact rows stored.
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1280, 800);
        data_file_ = make_known_data_file();
        name_shots("disk-faults-");
    }

    // Scripts with a "disk" step go through here rather than straight to run_script, so that the
    // variable is set for the driven program.
    std::vector<ReportLine> run_with_test_disk(const std::string& script) {
        return run_script(script, {"QUILLMOOR_E2E_DISK_FAULTS=1"});
    }
};

// Runs while the disk is still sound, so a later refusal concerns only the save under test. The
// owner is not clicked but waited for until checked, so that the save is not pressed before the
// account has one. The last wait leaves exactly one account, "Courant", in the list.
std::string first_user_and_account() {
    return first_user_steps() + step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
           step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
           step({"type", "editor_panel/name_field", "Courant"}) +
           step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
           step({"click", "editor_panel/save_button"}) + step({"wait", "account_editor_mode", "false"}) +
           step({"wait", "accounts", "1"});
}

TEST_F(DiskFaultsScreenTest, ATransactionRefusedByTheDiskStaysTypedAndIsSavedOnceTheDiskIsSound) {
    // Pressed three times, with the disk full, broken and then sound. Nothing is typed again in
    // between, so the last save can only store what survived both refusals.
    const std::string save = step({"click", "editor_panel/save_correction_button"});
    // Each refusal is awaited twice, first its text and then the end of the busy state, so that
    // the next save is not pressed while the last one is still running. The shot and both
    // geometries are taken in the same full-disk state, so that rectangle and picture match.
    const std::string script =
        first_user_and_account() + step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
        step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
        step({"type", "editor_panel/amount_field", "42,50"}) +
        step({"type", "editor_panel/label_field", "Boulangerie"}) +
        // The disk fills up.
        step({"disk", "full"}) + save + step({"wait", "transactions_status_text", kDiskFull}) +
        step({"wait", "transactions_busy", "false"}) + step({"shot", shot("full")}) +
        step({"geometry", "editor_panel/status_notice"}) + step({"geometry", "editor_panel"}) +
        step({"report_item", "editor_panel/status_notice", "text"}) +
        step({"report_item", "editor_panel/status_notice", "truncated"}) + step({"report", "editor_mode"}) +
        step({"report_item", "editor_panel/label_field", "text"}) +
        // The disk breaks.
        step({"disk", "broken"}) + save + step({"wait", "transactions_status_text", kDiskError}) +
        step({"wait", "transactions_busy", "false"}) + step({"report_item", "editor_panel/status_notice", "text"}) +
        // Mended: the same save goes through.
        step({"disk", "sound"}) + save + step({"wait", "editor_mode", "0"}) +
        step({"wait", "transactions_busy", "false"}) + step({"rows"});
    // The whole script has run before the first check, so the checks below read recorded reports,
    // not the live window.
    const auto lines = run_with_test_disk(script);

    EXPECT_EQ(reported(lines, "editor_panel/status_notice.text"), kDiskFull);
    EXPECT_EQ(reported(lines, "editor_panel/status_notice.truncated"), "false");
    // Reported after the full disk's refusal and before the disk breaks; the final save closes the
    // editor, which the script awaits as mode 0.
    EXPECT_EQ(reported(lines, "editor_mode"), "1") << "the editor stayed open";
    EXPECT_EQ(reported(lines, "editor_panel/label_field.text"), "Boulangerie") << "with what was typed";
    // The index picks among reports of the same name, counted from 0: the notice's text was
    // reported first with the disk full, then with it broken.
    EXPECT_EQ(reported(lines, "editor_panel/status_notice.text", 1), kDiskError);
    // The typed 42,50 is stored as -4250, in minor units and negative as a spending. Comparing the
    // whole list also shows that neither refused save left a row: one that had would add a second
    // "Boulangerie -4250".
    EXPECT_EQ(stored("SELECT t.label || ' ' || e.amount_minor FROM transactions t "
                     "JOIN transaction_entries e ON e.transaction_id = t.id"),
              std::vector<std::string>{"Boulangerie -4250"})
        << "saved once, by the save after the disk was sound";

    // The line is drawn whole inside the editor, in the error colour.
    const QRect notice = geometry_of(lines, "editor_panel/status_notice");
    const QRect editor = geometry_of(lines, "editor_panel");
    EXPECT_TRUE(editor.contains(notice)) << "notice " << notice.x() << "," << notice.y() << " " << notice.width() << "x"
                                         << notice.height();
    const QImage full = picture(shot("full"));
    EXPECT_TRUE(area_has_colour(full, notice, QColor::fromRgb(pick(theme_table.error, 0)), 24));
}

TEST_F(DiskFaultsScreenTest, AnAccountRefusedByAFullDiskSaysSoInTheWindowsLanguage) {
    // The language is changed before the disk fills, so the account's save is what meets the
    // refusal. The name is typed once, and the second save relies on it still being there.
    const std::string script =
        first_user_and_account() + step({"click", "nav_settings"}) + step({"wait_item", "settings_tab_0"}) +
        step({"click", "settings_tab_0"}) + step({"wait_item", "general_section/language_row/box"}) +
        step({"choose", "general_section/language_row/box", "English"}) + step({"wait", "language_index", "1"}) +
        step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
        step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
        step({"type", "editor_panel/name_field", "Livret"}) +
        step({"wait_item", "editor_panel/owner_0", "checked", "true"}) + step({"disk", "full"}) +
        step({"click", "editor_panel/save_button"}) + step({"wait", "accounts_status_text", kDiskFull}) +
        step({"wait", "accounts_busy", "false"}) + step({"report_item", "editor_panel/editor_status", "text"}) +
        step({"report", "account_editor_mode"}) + step({"disk", "sound"}) +
        step({"click", "editor_panel/save_button"}) + step({"wait", "account_editor_mode", "false"}) +
        step({"wait", "accounts", "2"});
    const auto lines = run_with_test_disk(script);

    // The script waited for the French text in accounts_status_text; the same refusal is read here
    // from the item in the editor, in English.
    EXPECT_EQ(reported(lines, "editor_panel/editor_status.text"),
              "The disk is full: nothing was saved. Free up some space, then try again.");
    // Reported before the disk is made sound, so it shows the editor open after the refusal; the
    // script then waits for it to close.
    EXPECT_EQ(reported(lines, "account_editor_mode"), "true");
    // "Courant" comes from the shared steps. A refused save that had stored its account all the
    // same would show as a second "Livret".
    EXPECT_EQ(stored("SELECT name FROM accounts ORDER BY name"), (std::vector<std::string>{"Courant", "Livret"}));
}

}  // namespace
}  // namespace quillmoor::app
