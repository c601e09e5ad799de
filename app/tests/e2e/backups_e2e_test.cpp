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

constexpr const char* kAnn = "f0000000-0000-4000-8000-000000000001";
constexpr const char* kAccount = "b0000000-0000-4000-8000-000000000001";
constexpr const char* kLabel = "Achat après la sauvegarde";

std::string step(std::initializer_list<std::string> fields) {
    std::string line;
    for (const std::string& field : fields) line += (line.empty() ? "" : "\t") + field;
    return line + "\n";
}

QColor theme_colour(ThemeRow ThemeTable::*role, int theme) { return QColor::fromRgb(pick(theme_table.*role, theme)); }

class BackupsTest : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        std::ofstream(root() / "screens.json") << R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920, )"
                                                  R"("height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
        platform_ = "offscreen:configfile=" + (root() / "screens.json").string();
        // The program's own screens cannot yet make the first user and the account: they
        // are written here, the rest is done through the program.
        data_file_ = make_data_file();
        ASSERT_TRUE(app_state::set_last_database_path(folder_ / "app-state.json", data_file_));
        const std::string home = column(data_file_, "SELECT id FROM households").at(0);
        sql("INSERT INTO persons VALUES ('" + std::string{kAnn} + "', '" + home + "', 'Ann')");
        sql("INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES ('" +
            std::string{kAccount} + "', '" + home + "', 'Compte courant', 'checking', 'EUR')");
        sql("INSERT INTO account_owners (account_id, person_id, owner_position) VALUES ('" + std::string{kAccount} +
            "', '" + kAnn + "', 0)");
        const QString shots = QStringLiteral(QUILLMOOR_TEST_OUTPUT_DIR);
        ASSERT_TRUE(QDir().mkpath(shots));
        shots_ = shots.toStdString();
    }

    void sql(const std::string& text) {
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open(data_file_.c_str(), &handle), SQLITE_OK);
        char* error = nullptr;
        const int done = sqlite3_exec(handle, ("PRAGMA foreign_keys = ON; " + text).c_str(), nullptr, nullptr, &error);
        const std::string message = error != nullptr ? error : "";
        sqlite3_free(error);
        sqlite3_close(handle);
        ASSERT_EQ(done, SQLITE_OK) << message << "\n" << text;
    }
    void use_theme(int theme) { std::ofstream(folder_ / "appearance.theme") << appearance_theme_names.at(theme); }
    std::string shot(const std::string& name) const { return shots_ + "/" + name + ".png"; }
    static QImage picture(const std::string& path) {
        QImage image(QString::fromStdString(path));
        EXPECT_FALSE(image.isNull()) << path;
        return image;
    }

    // The lines `pid` reported, once it reported the end of its script (or a failed step).
    std::vector<ReportLine> lines_of(int pid) const {
        const auto deadline = std::chrono::steady_clock::now() + patience * 2;
        while (std::chrono::steady_clock::now() < deadline) {
            std::vector<ReportLine> mine;
            bool ended = false;
            for (auto& line : report()) {
                if (line.pid != pid || line.fields.empty()) continue;
                if (line.fields[0] == "script-failed") {
                    ADD_FAILURE() << "step failed: " << line.fields.at(1) << " (" << line.fields.at(2) << ")\n"
                                  << read_bytes(report_);
                    ended = true;
                }
                if (line.fields[0] == "script-done") ended = true;
                mine.push_back(line);
            }
            if (ended) return mine;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ADD_FAILURE() << "the script of " << pid << " did not end; report:\n" << read_bytes(report_);
        return {};
    }
    static std::string reported(const std::vector<ReportLine>& lines, const std::string& name) {
        for (const auto& line : lines) {
            if (line.fields.size() == 3 && line.fields[0] == "property" && line.fields[1] == name) return line.fields[2];
        }
        ADD_FAILURE() << "no report of " << name;
        return {};
    }
    static QRect geometry_of(const std::vector<ReportLine>& lines, const std::string& path) {
        for (const auto& line : lines) {
            if (line.fields.size() == 6 && line.fields[0] == "geometry" && line.fields[1] == path) {
                return {std::stoi(line.fields[2]), std::stoi(line.fields[3]), std::stoi(line.fields[4]),
                        std::stoi(line.fields[5])};
            }
        }
        ADD_FAILURE() << "no geometry of " << path;
        return {};
    }
    std::vector<std::string> stored(const char* query) const { return column(data_file_, query); }

    fs::path data_file_;
    std::string shots_;
};

TEST_F(BackupsTest, ABackupRestoredRestartsTheProgramWithoutWhatCameAfterIt) {
    // The automatic backup runs at start and holds the backup gate meanwhile.
    const std::string first =
        step({"wait_not", "auto_backup_detail_text", ""}) + step({"invoke", "open_backup_create"}) +
        step({"wait", "backup_dialog_open", "true"}) + step({"wait", "backup_state", "false"}) +
        step({"type", "backup_chooser/file_name_field/file_name_input", "avant-achat"}) +
        step({"shot", shot("backup-chooser-create-light")}) + step({"geometry", "backup_chooser/card"}) +
        step({"click", "backup_chooser/confirm_button/confirm_action"}) + step({"wait", "backup_state", "false"}) +
        step({"report", "backup_status_text"}) +
        step({"wait", "backup_success_text", "Sauvegarde créée avec succès."}) + step({"report", "backup_summary_text"}) +
        // A transaction after the backup.
        step({"click", "nav_transactions"}) + step({"wait", "transactions_state", "false"}) +
        step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
        step({"type", "editor_panel/amount_field", "12,50"}) + step({"type", "editor_panel/label_field", kLabel}) +
        step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
        step({"wait", "transactions", "1"}) + step({"wait", "transactions_state", "false"}) +
        // The backup chosen, checked and restored.
        step({"invoke", "open_backup_restore"}) + step({"wait", "backup_dialog_open", "true"}) +
        step({"wait", "backup_state", "false"}) + step({"click", "backup_chooser/listing/*@name=avant-achat.qmbackup"}) +
        step({"shot", shot("backup-chooser-restore-light")}) + step({"click", "backup_chooser/open_button/open_action"}) +
        step({"wait", "backup_dialog_open", "false"}) + step({"wait", "backup_state", "false"}) +
        step({"report", "backup_selected_summary"}) + step({"report", "backup_status_text"}) +
        step({"set", "restore_confirm_open", "true"}) + step({"invoke", "restore_backup"}) +
        step({"report", "restore_in_progress"});
    const std::string after_restart = step({"report", "backup_success_text"}) + step({"report", "current_page"}) +
                                      step({"report", "settings_section"}) + step({"report", "transactions"});
    environment_ = {"QUILLMOOR_E2E_SCRIPT=" + first, "QUILLMOOR_E2E_NEXT_SCRIPT=" + after_restart};
    const int pid = start_driven();
    const auto lines = lines_of(pid);
    // The first instance ends by itself once the restore is prepared.
    EXPECT_EQ(wait_exit(pid), 0);

    const std::string summary = reported(lines, "backup_summary_text");
    EXPECT_EQ(summary.substr(0, summary.find("\\n")), "avant-achat.qmbackup");
    const std::string chosen = reported(lines, "backup_selected_summary");
    EXPECT_EQ(chosen.substr(0, chosen.find("\\n")), "avant-achat.qmbackup") << chosen;
    EXPECT_NE(chosen.find("0 transactions"), std::string::npos) << chosen;
    EXPECT_EQ(reported(lines, "backup_status_text"), "");
    EXPECT_EQ(reported(lines, "restore_in_progress"), "true");
    EXPECT_TRUE(fs::is_regular_file(folder_ / "avant-achat.qmbackup"));

    // The new instance applied the journal before opening the data file.
    int second = 0;
    for (const auto deadline = std::chrono::steady_clock::now() + patience;
         second == 0 && std::chrono::steady_clock::now() < deadline;
         std::this_thread::sleep_for(std::chrono::milliseconds(50))) {
        for (const auto& line : report()) {
            if (!line.fields.empty() && line.fields[0] == "main-window" && line.pid != pid) second = line.pid;
        }
    }
    ASSERT_NE(second, 0) << "no second instance; report:\n" << read_bytes(report_);
    const auto after = lines_of(second);
    const std::string success = reported(after, "backup_success_text");
    EXPECT_TRUE(success.starts_with("Restauration terminée. Sauvegarde de secours : ")) << success;
    EXPECT_EQ(reported(after, "current_page"), "settings");
    EXPECT_EQ(reported(after, "settings_section"), "backups");
    EXPECT_EQ(stored("SELECT count(*) FROM transactions"), std::vector<std::string>{"0"});
    // The data as it was before the restore is kept in the recovery snapshot named there.
    const fs::path recovery(success.substr(std::string("Restauration terminée. Sauvegarde de secours : ").size()));
    EXPECT_TRUE(fs::is_regular_file(recovery)) << recovery;
    EXPECT_EQ(column(recovery, "SELECT label FROM transactions"), std::vector<std::string>{kLabel});
    EXPECT_EQ(terminate(second), 0);

    // The chooser in create mode over the window, in the Blue theme.
    const QImage create = picture(shot("backup-chooser-create-light"));
    const QRect card = geometry_of(lines, "backup_chooser/card");
    EXPECT_TRUE(near_colour(create.pixelColor(card.x() + 6, card.center().y()), theme_colour(&ThemeTable::surface, 0)));
    EXPECT_TRUE(near_colour(create.pixelColor(card.x() + card.width() / 2, card.y()), theme_colour(&ThemeTable::border, 0)));
    EXPECT_FALSE(near_colour(create.pixelColor(4, 4), theme_colour(&ThemeTable::sidebar_background, 0)))
        << "the window beneath is dimmed";
}

TEST_F(BackupsTest, TheBackupChooserIsDrawnInTheDarkTheme) {
    use_theme(dark_theme_index);
    const std::string script = step({"wait_not", "auto_backup_detail_text", ""}) + step({"invoke", "open_backup_create"}) +
                               step({"wait", "backup_dialog_open", "true"}) + step({"wait", "backup_state", "false"}) +
                               step({"report", "backup_file_name"}) + step({"geometry", "backup_chooser/card"}) +
                               step({"shot", shot("backup-chooser-create-dark")}) + step({"key", "Escape"}) +
                               step({"wait", "backup_dialog_open", "false"}) + step({"quit"});
    environment_ = {"QUILLMOOR_E2E_SCRIPT=" + script};
    const int pid = start_driven();
    const auto lines = lines_of(pid);
    EXPECT_EQ(wait_exit(pid), 0);
    const std::string proposed = reported(lines, "backup_file_name");
    EXPECT_TRUE(proposed.starts_with("quillmoor-") && proposed.ends_with(".qmbackup")) << proposed;
    const QImage dark = picture(shot("backup-chooser-create-dark"));
    const QRect card = geometry_of(lines, "backup_chooser/card");
    EXPECT_TRUE(near_colour(dark.pixelColor(card.x() + 6, card.center().y()),
                            theme_colour(&ThemeTable::surface, dark_theme_index)));
    EXPECT_TRUE(near_colour(dark.pixelColor(card.x() + card.width() / 2, card.y()),
                            theme_colour(&ThemeTable::border, dark_theme_index)));
}

}  // namespace
}  // namespace quillmoor::app
