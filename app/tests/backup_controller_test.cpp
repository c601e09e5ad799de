// The backup controller on the bare interface object with the manual runner, on a real data
// file: the summary, name and automatic-backup texts as tables; the chooser's listings in
// any order; manual backups, checks of chosen backups and restore preparations with their
// refusals; one backup operation at a time.

#include <gtest/gtest.h>
#include <time.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backup_messages.hpp"
#include "controller_fixture.hpp"
#include "controllers/settings/backup_controller.hpp"
#include "controllers/settings/backup_controller/backup_texts.hpp"
#include "format.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/storage/backup_restore.hpp"
#include "quillmoor/storage/backup_snapshot.hpp"

namespace quillmoor::app {
namespace {

namespace fs = std::filesystem;
namespace texts = controllers::backup_controller;
using storage::BackupErrorKind;
using namespace std::chrono_literals;

// The expected texts are the French ones because the fixture's window shows French until a test
// changes its language.
std::string message_of(BackupErrorKind kind) { return std::string(backup_error_message(kind).fr); }

// Local time is UTC and dates are written day/month/year while it lives.
class UtcClock {
public:
    // The members are initialised before the body runs: TZ is already UTC when tzset makes the C
    // library read it, and the former regional format is noted before format 0 replaces it.
    UtcClock() : tz_(std::in_place, "TZ", "UTC"), locale_(format::current_locale()) {
        ::tzset();
        format::set_current_locale(0);
    }
    // TZ has to be restored before tzset is called. Left to the member's own destructor, that
    // would happen after this body, and the C library would go on using UTC in later tests.
    ~UtcClock() {
        format::set_current_locale(locale_);
        tz_.reset();
        ::tzset();
    }

private:
    // Optional so that the destructor can end the guard early, at a moment of its choosing.
    std::optional<testing::ScopedEnv> tz_;
    std::uint8_t locale_;
};

// The 31 seconds are there to be dropped: the texts show 14:07.
std::chrono::sys_time<std::chrono::nanoseconds> march_5_at_14_07() {
    return std::chrono::sys_days{std::chrono::year{2025} / 3 / 5} + 14h + 7min + 31s;
}

// A size is a figure of the regional format (its decimal mark and digit groups) followed by a
// unit in the window's language: an English window under the France format reads "1,5 KB".
TEST(BackupTexts, SizesRoundToTenthsInTheRegionalFormatWithTheLanguagesUnit) {
    // Below 1024 the size is a whole number of bytes; above, the unit is chosen before rounding.
    // So 1048575 bytes, one short of a megabyte, read 1 024,0 Ko and do not move up to 1,0 Mo. The
    // largest value, 2^64 - 1, must not wrap while it is rounded: divided by 2^20 it gives
    // 17,592,186,044,416.0 MB, megabytes being the largest unit. The language -1 is read as
    // French.
    constexpr auto max = std::numeric_limits<std::uint64_t>::max();
    constexpr std::uint8_t fr = 0, en = 1, de = 4;
    // bytes, language, regional format, size
    const std::vector<std::tuple<std::uint64_t, int, std::uint8_t, std::string>> cases{
        {0, 2, fr, "0 bytes"},          {1, 0, fr, "1 octets"},         {1023, 0, fr, "1 023 octets"},
        {1023, 4, de, "1.023 Bytes"},   {1023, 1, en, "1,023 bytes"},   {1024, 0, fr, "1,0 Ko"},
        {1075, 0, fr, "1,0 Ko"},  // 1.0498 KB
        {1076, 0, fr, "1,1 Ko"},  // 1.0508 KB: a half tenth goes up
        {1536, 0, fr, "1,5 Ko"},        {1536, 1, en, "1.5 KB"},        {1536, 1, fr, "1,5 KB"},
        {1536, 0, en, "1.5 Ko"},        {1536, 4, fr, "1,5 KB"},        {1536, 3, fr, "1,5 KB"},
        {1536, 2, fr, "1,5 KB"},        {1536, -1, fr, "1,5 Ko"},       {962560, 1, fr, "940,0 KB"},
        {1048575, 0, fr, "1 024,0 Ko"}, {1048575, 1, en, "1,024.0 KB"}, {1048575, 2, de, "1.024,0 KB"},
        {1048576, 0, fr, "1,0 Mo"},     {1048576, 1, en, "1.0 MB"},     {max, 1, en, "17,592,186,044,416.0 MB"},
    };
    // The regional format is shared by the whole process, so it is put back after the loop. The
    // loop uses EXPECT, which does not return early and therefore cannot skip the restoring line.
    const std::uint8_t before = format::current_locale();
    for (const auto& [bytes, language, locale, expected] : cases) {
        SCOPED_TRACE(std::to_string(bytes) + " in " + std::to_string(language) + ", format " + std::to_string(locale));
        format::set_current_locale(locale);
        EXPECT_EQ(texts::size_text(bytes, data_language(language)), expected);
    }
    format::set_current_locale(before);
}

TEST(BackupTexts, SummaryHasNameCreationSizeAndCounts) {
    // Without the fixed clock the hour and the order of day and month would depend on the machine.
    // The date keeps the regional order in every language, so the English line also reads
    // 05/03/2025.
    const UtcClock utc;
    storage::BackupInspection known;
    known.path = "/tmp/copies/quillmoor-2025.qmbackup";
    known.size_bytes = 1536;
    known.created_at = march_5_at_14_07();
    known.account_count = 1;
    known.transaction_count = 0;
    // The copies vary what can be missing. The second has no creation date and takes the counts 3
    // and 1, so that plural and singular are both seen for accounts.
    storage::BackupInspection unknown = known;
    unknown.created_at.reset();
    unknown.account_count = 3;
    unknown.transaction_count = 1;
    storage::BackupInspection unnamed = unknown;
    // The root path has no file name. The first line is then empty but its line feed remains, so
    // the summary still has three lines.
    unnamed.path = "/";
    const std::vector<std::tuple<storage::BackupInspection, int, std::string>> cases{
        {known, 0, "quillmoor-2025.qmbackup\nCréée le 05/03/2025 à 14:07 · 1,5 Ko\n1 compte · 0 transactions"},
        {known, 1, "quillmoor-2025.qmbackup\nCreated on 05/03/2025 at 14:07 · 1,5 KB\n1 account · 0 transactions"},
        {known, 2, "quillmoor-2025.qmbackup\nCreada el 05/03/2025 a las 14:07 · 1,5 KB\n1 cuenta · 0 movimientos"},
        {known, 3, "quillmoor-2025.qmbackup\nCriada em 05/03/2025 às 14:07 · 1,5 KB\n1 conta · 0 operações"},
        {known, 4, "quillmoor-2025.qmbackup\nErstellt am 05/03/2025 um 14:07 · 1,5 KB\n1 Konto · 0 Buchungen"},
        {unknown, 0, "quillmoor-2025.qmbackup\nDate de création indisponible · 1,5 Ko\n3 comptes · 1 transaction"},
        {unknown, 4, "quillmoor-2025.qmbackup\nErstellungsdatum nicht verfügbar · 1,5 KB\n3 Konten · 1 Buchung"},
        {unknown, -3, "quillmoor-2025.qmbackup\nDate de création indisponible · 1,5 Ko\n3 comptes · 1 transaction"},
        {unnamed, 1, "\nCreation date unavailable · 1,5 KB\n3 accounts · 1 transaction"},
    };
    for (const auto& [backup, language, expected] : cases) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(texts::format_backup_summary(backup, data_language(language)), expected);
    }
}

TEST(BackupTexts, SummaryShowsABadlyEncodedNameWithReplacementCharacters) {
    storage::BackupInspection backup;
    // A file name on Linux is a run of bytes and need not be UTF-8. The single byte 0xFF is shown
    // as U+FFFD, which is EF BF BD in UTF-8; a raw 0xFF would leave the summary invalid as text.
    backup.path = fs::path("/tmp") / std::string("copie-\xff.qmbackup");
    const std::string summary = texts::format_backup_summary(backup, DataLanguage::French);
    EXPECT_EQ(summary.substr(0, summary.find('\n')), "copie-\xEF\xBF\xBD.qmbackup");
}

TEST(BackupTexts, TypedNamesAreTrimmedGivenTheExtensionOrRefused) {
    // In the table an empty refusal means that the name is accepted. The extension is recognised
    // in any letter case and kept as typed, is added only where the name has none, and is judged
    // by the last dot: archive.2025.qmbackup passes, copie.qmbackup.txt does not. Both slashes are
    // refused, so a typed name cannot lead to another folder, and CON is refused because Windows
    // reserves it as a device name.
    const std::string bad_name(texts::bad_file_name_text);
    const std::string bad_extension(texts::bad_extension_text);
    const std::string missing(texts::missing_file_name_text);
    // typed, stored name or refusal
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"  mes données \t", "mes données.qmbackup", ""},
        {"Copie.QMBACKUP", "Copie.QMBACKUP", ""},
        {"copie.QmBackup", "copie.QmBackup", ""},
        {"archive.2025.qmbackup", "archive.2025.qmbackup", ""},
        {"copie.sqlite", "", bad_extension},
        {"copie.qmbackup.txt", "", bad_extension},
        {"copie.", "", bad_name},
        {"dossier/copie", "", bad_name},
        {"dossier\\copie", "", bad_name},
        {"", "", missing},
        {"   ", "", missing},
        {"CON", "", bad_name},
        // The extension alone would make a hidden file, which no chooser lists.
        {".qmbackup", "", std::string{file_browser::file_name_hidden_text}},
        {".copie", "", std::string{file_browser::file_name_hidden_text}},
    };
    for (const auto& [typed, stored, refusal] : cases) {
        SCOPED_TRACE(typed);
        const auto checked = texts::checked_backup_name(typed);
        // The branch is chosen by the table and not by the result, so a wrongly accepted or
        // wrongly refused name fails at the ASSERT instead of being compared with an empty text.
        if (refusal.empty()) {
            ASSERT_TRUE(checked.has_value());
            EXPECT_EQ(*checked, stored);
        } else {
            ASSERT_FALSE(checked.has_value());
            EXPECT_EQ(checked.error(), refusal);
        }
    }
}

TEST(BackupTexts, AutomaticBackupShowsTheLastSuccessBesideTheCurrentFailure) {
    const UtcClock utc;
    using Report = storage::automatic_backup::ScheduleReport;
    // The two halves of a report are independent: the time of the last success fills the detail,
    // the current failure fills the status. A failure must not erase the time, and a schedule that
    // has never succeeded shows an empty detail.
    const std::vector<std::tuple<Report, texts::AutomaticBackupTexts>> cases{
        {Report{}, {"", ""}},
        {Report{march_5_at_14_07(), std::nullopt}, {"05/03/2025 14:07", ""}},
        {Report{march_5_at_14_07(), BackupErrorKind::FileInaccessible},
         {"05/03/2025 14:07", message_of(BackupErrorKind::FileInaccessible)}},
        {Report{std::nullopt, BackupErrorKind::BackupCreationFailed}, {"", "Impossible de créer la sauvegarde."}},
    };
    for (const auto& [report, expected] : cases) {
        SCOPED_TRACE(expected.detail + "|" + expected.status);
        EXPECT_EQ(texts::automatic_backup_texts(report), expected);
    }
}

// Plays the user through the window's properties and calls, with the manual runner in place of
// threads. An action only queues its work, so a test can look at the window in between;
// run_until_idle then carries out the jobs and delivers their answers. The controller is built in
// SetUp, after the base has made the window and the data file.
class BackupControllerTest : public testing::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        ASSERT_TRUE(application::household_service::create_household(database(), "Foyer").has_value());
        // Counts the requests to end the event loop instead of ending one. It is set before
        // restart_ is handed over, so the controller has it from the start.
        restart_.end_event_loop = [this] { ++loop_ends_; };
        controller_.emplace(context(), database(), restart_);
        // Connects the window's actions to the controller; the calls that the tests make on the
        // window have their effect through this.
        controller_->register_callbacks();
    }

    fs::path data_file() const { return root() / "data.sqlite"; }
    // A backup of the data file as it is now, written without the controller.
    fs::path backup_now(const std::string& name) {
        const fs::path path = root() / name;
        // EXPECT is used because ASSERT returns without a value and does not compile in a function
        // that returns a path.
        EXPECT_TRUE(storage::backup_repository::create_backup(database(), path).has_value());
        return path;
    }
    // Mostly used to make the data file differ from a backup taken before or after the call.
    void add_person(const std::string& name) {
        ASSERT_TRUE(application::household_service::add_person(database(), name).has_value());
    }
    std::string status() { return window().get_backup_status_text().toStdString(); }
    std::string progress() { return window().get_backup_progress_text().toStdString(); }
    std::vector<std::string> entry_names() {
        std::vector<std::string> names;
        const RecordListModel* model = window().get_backup_entries();
        // A window without a model gives an empty list, the same answer as a folder with nothing
        // to show.
        for (int i = 0; model != nullptr && i < model->count(); ++i) {
            names.push_back(model->row<FileEntryData>(i).name.toStdString());
        }
        return names;
    }
    // Opens the chooser in restore mode, lists the data folder and checks `backup`.
    void choose_for_restore(const fs::path& backup) {
        window().open_backup_restore();
        // The listing must finish first. While it runs the chooser is busy, and a file chosen then
        // would be ignored.
        runner().run_until_idle();
        window().backup_choose_file(QString::fromStdString(backup.string()), false);
        runner().run_until_idle();
    }
    bool journal_exists() {
        // A journal path that cannot be worked out counts as no journal, so the result is true
        // only when the folder is really on disk.
        auto journal = storage::backup_restore::pending_restore_dir(data_file());
        return journal && fs::exists(*journal);
    }
    bool staging_left() {
        for (const auto& entry : fs::directory_iterator(root())) {
            // Restore files are prepared under a name beginning with ".pending-" directly in the
            // data folder. The search does not enter subfolders.
            if (entry.path().filename().string().starts_with(".pending-")) return true;
        }
        return false;
    }

    // The order of these members matters: the controller is declared last and so destroyed first,
    // while the restart hooks and the counter that they reach through this still exist.
    controllers::RestartAfterRestore restart_;
    int loop_ends_ = 0;
    std::optional<controllers::BackupController> controller_;
};

TEST_F(BackupControllerTest, OpeningTheChooserProposesANameAndListsTheDataFolder) {
    // The old texts and the open confirmation are planted so that the checks below prove that
    // opening clears them, and do not merely find them empty.
    window().set_backup_status_text("ancienne erreur");
    window().set_backup_success_text("ancien succès");
    window().set_restore_confirm_open(true);
    window().open_backup_create();
    EXPECT_TRUE(window().get_backup_dialog_open());
    EXPECT_TRUE(window().get_backup_chooser_mode());
    EXPECT_FALSE(window().get_restore_confirm_open());
    EXPECT_EQ(status(), "");
    EXPECT_EQ(window().get_backup_success_text().toStdString(), "");
    const std::string proposed = window().get_backup_file_name().toStdString();
    EXPECT_TRUE(proposed.starts_with("quillmoor-20") && proposed.ends_with(".qmbackup")) << proposed;
    // The proposed name carries the current date and time, which the test cannot foresee, so only
    // its beginning, its end and its length are compared.
    EXPECT_EQ(proposed.size(), std::string("quillmoor-2025-03-05-140731.qmbackup").size());
    // The listing is queued and has not run yet. The chooser is busy from the moment it opens,
    // without a progress text, since that line belongs to backups, checks and restores.
    EXPECT_TRUE(window().get_backup_busy());
    EXPECT_EQ(progress(), "");

    runner().run_until_idle();
    EXPECT_FALSE(window().get_backup_busy());
    // The folder is shown in its canonical form, so the temporary root is resolved before the
    // comparison.
    EXPECT_EQ(fs::path(window().get_backup_folder_path().toStdString()), fs::canonical(root()));
    EXPECT_EQ(entry_names(), std::vector<std::string>{"data.sqlite"});
    EXPECT_GT(window().get_backup_places()->count(), 0);
    EXPECT_GT(window().get_backup_path_parts()->count(), 0);
}

// Choosing the open data file for a restore could only be refused: the restore chooser
// leaves it out, named however the path reaches it; a new backup's chooser still shows it.
TEST_F(BackupControllerTest, TheRestoreChooserLeavesOutTheOpenDataFile) {
    backup_now("copie.qmbackup");
    fs::create_directory(root() / "inner");
    // Both entries name the same folder. With inner/.. the listed path of the data file is spelled
    // differently from the open one, so a plain comparison of texts would let it through.
    for (const fs::path& folder : {root(), root() / "inner" / ".."}) {
        SCOPED_TRACE(folder.string());
        window().open_backup_restore();
        // Browsing is accepted while the first listing still waits; the later request replaces it.
        window().backup_browse_place(QString::fromStdString(folder.string()));
        runner().run_until_idle();
        EXPECT_EQ(entry_names(), (std::vector<std::string>{"inner", "copie.qmbackup"}));
        window().close_backup_dialog();
    }
    window().open_backup_create();
    runner().run_until_idle();
    // Folders come before files, and files are in order of name, in both choosers.
    EXPECT_EQ(entry_names(), (std::vector<std::string>{"inner", "copie.qmbackup", "data.sqlite"}));
}

TEST_F(BackupControllerTest, ListingsAreShownOnlyForTheLatestRequestWhileTheChooserIsOpen) {
    fs::create_directory(root() / "copies");
    window().open_backup_restore();
    // A second request goes out before the first was answered, which leaves two listings under way
    // at once.
    window().backup_browse_parent(0, QString::fromStdString((root() / "copies").string()));
    // Both listings ran; the older answer arrives last and is dropped.
    while (runner().jobs().run_next()) {}
    // Both jobs have run, but their answers wait in the separate queue of the UI thread, where the
    // test may choose the order of delivery.
    ASSERT_EQ(runner().ui().size(), 2U);
    // The newer answer is delivered first. If the older one were applied after it, the window
    // would show the root folder although copies was asked for last.
    runner().ui().run_last();
    runner().ui().run_next();
    EXPECT_EQ(fs::path(window().get_backup_folder_path().toStdString()), fs::canonical(root() / "copies"));
    EXPECT_TRUE(entry_names().empty());

    // Closing the chooser while a folder loads drops the listing.
    window().backup_browse_parent(3, QString());
    // Busy is checked here to show that a listing is really pending when the chooser closes.
    EXPECT_TRUE(window().get_backup_busy());
    window().close_backup_dialog();
    EXPECT_FALSE(window().get_backup_dialog_open());
    // Closing ends the busy state at once, without waiting for the listing. Otherwise the dropped
    // answer would leave the tab locked.
    EXPECT_FALSE(window().get_backup_busy());
    runner().run_until_idle();
    // The late answer has been delivered by now, and the folder path is still that of the last
    // listing shown.
    EXPECT_EQ(fs::path(window().get_backup_folder_path().toStdString()), fs::canonical(root() / "copies"));
    // A closed chooser lists nothing.
    window().backup_browse_place(QString::fromStdString(root().string()));
    EXPECT_TRUE(runner().jobs().empty());
}

TEST_F(BackupControllerTest, AFolderThatCannotBeListedKeepsThePreviousListing) {
    backup_now("kept.qmbackup");
    window().open_backup_restore();
    runner().run_until_idle();
    // The folder does not exist, so the job runs and fails. The failure arrives like any other
    // answer, and only then does the busy state end.
    window().backup_browse_parent(0, QString::fromStdString((root() / "missing").string()));
    runner().run_until_idle();
    EXPECT_EQ(status(), texts::folder_unreadable_text);
    EXPECT_FALSE(window().get_backup_busy());
    // The entries stay those of the last folder that could be read, so the user can go on from
    // there.
    EXPECT_EQ(entry_names(), std::vector<std::string>{"kept.qmbackup"});
}

TEST_F(BackupControllerTest, FilterAndHiddenFilesReloadTheFolder) {
    backup_now("alpha.qmbackup");
    backup_now(".cachée.qmbackup");
    window().open_backup_restore();
    runner().run_until_idle();
    EXPECT_EQ(entry_names(), (std::vector<std::string>{"alpha.qmbackup"}));
    // The filter ignores letter case: ALPH finds alpha.qmbackup.
    window().backup_browse_path("ALPH");
    runner().run_until_idle();
    EXPECT_EQ(entry_names(), std::vector<std::string>{"alpha.qmbackup"});
    // Two reloads are queued, one for the cleared filter and one for the hidden files. Only the
    // later is shown, so it has to take both settings into account.
    window().backup_browse_path("");
    window().backup_browse_refresh(true);
    runner().run_until_idle();
    EXPECT_EQ(entry_names(), (std::vector<std::string>{".cachée.qmbackup", "alpha.qmbackup"}));
    // A new opening forgets both.
    window().close_backup_dialog();
    window().open_backup_restore();
    runner().run_until_idle();
    EXPECT_EQ(entry_names(), (std::vector<std::string>{"alpha.qmbackup"}));
}

// The chooser's refusal of a typed name belongs to the chooser: closed by the user, it takes
// its refusal with it, so the backups tab does not show it afterwards.
TEST_F(BackupControllerTest, AChooserClosedByTheUserTakesItsRefusalWithIt) {
    window().open_backup_create();
    runner().run_until_idle();
    // The slash makes this a refusal by name, made at once and without a job, with the chooser
    // left open.
    window().create_backup("dossier/copie");
    EXPECT_TRUE(window().get_backup_dialog_open());
    EXPECT_NE(status(), "");
    window().close_backup_dialog();
    EXPECT_FALSE(window().get_backup_dialog_open());
    // The status is empty because it was empty before the chooser opened; a text that stood there
    // earlier would come back.
    EXPECT_EQ(status(), "");
}

TEST_F(BackupControllerTest, AManualBackupIsWrittenIntoTheShownFolderAndSummarised) {
    add_person("Ann");
    window().open_backup_create();
    runner().run_until_idle();
    // The name is trimmed and given its extension, which makes "ma copie.qmbackup" in the folder
    // the chooser is showing.
    window().create_backup("  ma copie ");
    EXPECT_TRUE(window().get_backup_busy());
    // The chooser closes as soon as the name is accepted, before the job has written anything. A
    // failure found by the job therefore has to open it again.
    EXPECT_FALSE(window().get_backup_dialog_open());
    EXPECT_EQ(progress(), texts::creating_text);
    runner().run_until_idle();
    EXPECT_FALSE(window().get_backup_busy());
    EXPECT_FALSE(window().get_backup_dialog_open());
    EXPECT_TRUE(fs::is_regular_file(root() / "ma copie.qmbackup"));
    EXPECT_EQ(window().get_backup_success_text().toStdString(), texts::created_text);
    const std::string summary = window().get_backup_summary_text().toStdString();
    EXPECT_TRUE(summary.starts_with("ma copie.qmbackup\nCréée le ")) << summary;
    // French takes the singular for none as for one.
    EXPECT_TRUE(summary.ends_with("\n0 comptes · 0 transactions")) << summary;
    // A change of language words the summary again, and back.
    window().set_language_index(domain::language_index(DataLanguage::English));
    // No new backup is made between the two languages. The controller has to keep what it learned
    // about the backup and not just the finished text, or it could not word the summary again.
    const std::string english = window().get_backup_summary_text().toStdString();
    EXPECT_TRUE(english.starts_with("ma copie.qmbackup\nCreated on ")) << english;
    EXPECT_TRUE(english.ends_with("\n0 accounts · 0 transactions")) << english;
    window().set_language_index(domain::language_index(DataLanguage::French));
    EXPECT_EQ(window().get_backup_summary_text().toStdString(), summary);
    // The written file is inspected as a backup chosen for a restore would be, so the test does
    // not rely on the success text alone.
    auto inspected = storage::backup_repository::inspect_backup(database(), root() / "ma copie.qmbackup");
    EXPECT_TRUE(inspected.has_value());

    // The same name again: refused, the chooser opens again, the file is untouched.
    const auto written = fs::last_write_time(root() / "ma copie.qmbackup");
    window().open_backup_create();
    runner().run_until_idle();
    // This name is well formed and passes the first check. That the file exists is found by the
    // job, so the refusal is seen only after the runner has worked.
    window().create_backup("ma copie.qmbackup");
    runner().run_until_idle();
    EXPECT_EQ(status(), message_of(BackupErrorKind::DestinationExists));
    // Said of the name typed: the name field hears it as its description.
    EXPECT_EQ(window().get_backup_refused_field(), static_cast<int>(texts::RefusedField::file_name));
    EXPECT_TRUE(window().get_backup_dialog_open());
    EXPECT_FALSE(window().get_backup_busy());
    // The success line goes with the failed attempt, but the summary stays, as it still describes
    // the last backup that was made.
    EXPECT_EQ(window().get_backup_success_text().toStdString(), "");
    EXPECT_TRUE(window().get_backup_summary_text().toStdString().starts_with("ma copie.qmbackup\n"));
    // The unchanged write time shows that the existing file was not replaced, not even by an equal
    // copy.
    EXPECT_EQ(fs::last_write_time(root() / "ma copie.qmbackup"), written);
}

TEST_F(BackupControllerTest, ARefusedNameLeavesTheChooserOpenAndStartsNothing) {
    const std::vector<std::tuple<std::string, std::string_view>> cases{
        {"copie.sqlite", texts::bad_extension_text},
        {"../copie", texts::bad_file_name_text},
        {" ", texts::missing_file_name_text},
    };
    window().open_backup_create();
    runner().run_until_idle();
    for (const auto& [typed, refusal] : cases) {
        SCOPED_TRACE(typed);
        // The field is filled as well as the argument, because the refusal is tied to the text in
        // the field and is judged again when that text changes.
        window().set_backup_file_name(QString::fromStdString(typed));
        window().create_backup(QString::fromStdString(typed));
        EXPECT_EQ(status(), refusal);
        EXPECT_TRUE(window().get_backup_dialog_open());
        EXPECT_FALSE(window().get_backup_busy());
        // The refused text stays in the field exactly as typed, neither trimmed nor completed, so
        // the user can correct it.
        EXPECT_EQ(window().get_backup_file_name().toStdString(), typed);
        EXPECT_TRUE(runner().jobs().empty());
        // The refusal goes once the name typed reads, whichever it was.
        window().set_backup_file_name("copie");
        // The chooser stays open throughout the loop, so the next case starts with the refusal
        // cleared and not with a leftover.
        EXPECT_EQ(status(), "");
    }
}

// Each refusal of the typed name stands under the file name and goes once the name reads,
// a missing name as well as one with a path.
TEST_F(BackupControllerTest, ARefusedNameNamesTheFileNameAndGoesOnceANameReads) {
    const int file_name = static_cast<int>(texts::RefusedField::file_name);
    const int none = static_cast<int>(texts::RefusedField::none);
    window().open_backup_create();
    runner().run_until_idle();
    for (const std::string typed : {"copie.sqlite", "../copie", " "}) {
        SCOPED_TRACE(typed);
        window().set_backup_file_name(QString::fromStdString(typed));
        window().create_backup(QString::fromStdString(typed));
        EXPECT_EQ(window().get_backup_refused_field(), file_name);
        // An edit alone does not clear the refusal: "a/b" is checked in its turn and fails too, so
        // the mark stays on the field. Only a name that passes the check, such as "copie", removes
        // the text and the mark together.
        window().set_backup_file_name(QStringLiteral("a/b"));
        EXPECT_EQ(window().get_backup_refused_field(), file_name) << "a name that does not read yet";
        EXPECT_NE(status(), "");
        window().set_backup_file_name(QStringLiteral("copie"));
        EXPECT_EQ(status(), "");
        EXPECT_EQ(window().get_backup_refused_field(), none);
    }
}

TEST_F(BackupControllerTest, ActionsOutsideTheirStateDoNothing) {
    const fs::path backup = backup_now("b.qmbackup");
    // create_backup needs the chooser open in create mode.
    window().create_backup("copie");
    // The first call came with no chooser open, the second comes with the chooser in restore mode.
    // Neither may queue a job, or a backup would be written to a folder the user did not pick for
    // it.
    window().open_backup_restore();
    runner().run_until_idle();
    window().create_backup("copie");
    EXPECT_TRUE(runner().jobs().empty());
    EXPECT_FALSE(fs::exists(root() / "copie.qmbackup"));
    // A file chosen in create mode only fills the name field.
    window().close_backup_dialog();
    window().open_backup_create();
    runner().run_until_idle();
    window().backup_choose_file(QString::fromStdString(backup.string()), false);
    // The existing file's name becomes the proposal; whether it may be used is decided when the
    // backup is asked for.
    EXPECT_EQ(window().get_backup_file_name().toStdString(), "b.qmbackup");
    EXPECT_TRUE(runner().jobs().empty());
    // The restore needs the confirmation and a checked backup.
    window().close_backup_dialog();
    // The confirmation is forced open without a checked backup. The window's flag alone must not
    // be enough to start a restore.
    window().set_restore_confirm_open(true);
    window().restore_backup();
    EXPECT_TRUE(runner().jobs().empty());
    choose_for_restore(backup);
    // Now the opposite half is missing: the backup has been checked, but choosing it closed the
    // confirmation. Both conditions are needed together.
    window().restore_backup();
    EXPECT_TRUE(runner().jobs().empty());
    EXPECT_FALSE(window().get_restore_in_progress());
    // Nothing starts while an operation runs.
    window().open_backup_create();
    // The listing is thrown away unrun, so its answer never comes and the controller stays busy
    // for the rest of the test.
    runner().jobs().drop_all();
    window().open_backup_restore();
    window().set_restore_confirm_open(true);
    window().restore_backup();
    window().backup_choose_file(QString::fromStdString(backup.string()), false);
    EXPECT_TRUE(runner().jobs().empty());
    // Still true, the create mode: the request to open the restore chooser was ignored as well,
    // and did not switch the mode under the running operation.
    EXPECT_TRUE(window().get_backup_chooser_mode());
}

TEST_F(BackupControllerTest, AChosenBackupIsCheckedAndSummarised) {
    add_person("Ann");
    const fs::path backup = backup_now("b.qmbackup");
    window().open_backup_restore();
    runner().run_until_idle();
    // A confirmation left open from an earlier choice must close when another file is chosen, or
    // it would count as consent for a backup that has not been checked yet.
    window().set_restore_confirm_open(true);
    window().backup_choose_file(QString::fromStdString(backup.string()), false);
    EXPECT_TRUE(window().get_backup_busy());
    EXPECT_FALSE(window().get_backup_dialog_open());
    EXPECT_FALSE(window().get_restore_confirm_open());
    EXPECT_EQ(progress(), texts::checking_text);
    runner().run_until_idle();
    EXPECT_FALSE(window().get_backup_busy());
    EXPECT_EQ(status(), "");
    const std::string summary = window().get_backup_selected_summary().toStdString();
    EXPECT_TRUE(summary.starts_with("b.qmbackup\n")) << summary;
    // The path is kept in canonical form, so the restore later works on the file that was checked
    // even if it was reached through a link.
    EXPECT_EQ(fs::path(window().get_backup_selected_path().toStdString()), fs::canonical(backup));

    // Opening the chooser again keeps the checked backup until another is chosen, and nothing
    // is restored while the chooser shows; leaving it finds the tab as it was.
    window().open_backup_restore();
    runner().run_until_idle();
    window().set_restore_confirm_open(true);
    // The backup is checked and the confirmation is open, so the open chooser is the one thing
    // that holds the restore back here.
    window().restore_backup();
    EXPECT_TRUE(runner().jobs().empty());
    window().close_backup_dialog();
    EXPECT_EQ(window().get_backup_selected_summary().toStdString(), summary);
    EXPECT_EQ(fs::path(window().get_backup_selected_path().toStdString()), fs::canonical(backup));
}

// Each way into the chooser and out of it by Escape (its own way out, as Annuler and ×) leaves
// the tab as it was before it opened: the backup chosen to restore, the refusal of the last
// check and the line of the last backup made.
TEST_F(BackupControllerTest, LeavingTheChooserLeavesTheTabAsItWas) {
    add_person("Ann");
    const fs::path backup = backup_now("b.qmbackup");
    TempAppData::write(root() / "notes.qmbackup", "pas une base de données");
    // A snapshot of the four texts of the tab. Opening the chooser clears the status and the
    // success line, so they can only be equal afterwards if closing brings them back.
    const auto tab = [this] {
        return std::make_tuple(window().get_backup_selected_summary().toStdString(),
                               window().get_backup_selected_path().toStdString(), status(),
                               window().get_backup_success_text().toStdString());
    };
    struct Before {
        std::string_view name;
        std::function<void()> make;
    };
    // The three cases each fill a different part of the snapshot. They run one after another on
    // the same window, and each is compared with the state it left itself, so what remains from
    // the case before does no harm.
    const std::vector<Before> befores{
        {"a backup chosen to restore", [&] { choose_for_restore(backup); }},
        {"a file refused by its check", [&] { choose_for_restore(root() / "notes.qmbackup"); }},
        {"a backup made",
         [&] {
             window().open_backup_create();
             runner().run_until_idle();
             window().create_backup("faite.qmbackup");
             runner().run_until_idle();
         }},
    };
    for (const Before& before : befores) {
        before.make();
        const auto shown = tab();
        for (const bool create : {false, true}) {
            SCOPED_TRACE(std::string(before.name) + (create ? ", the create chooser" : ", the restore chooser"));
            if (create) {
                window().open_backup_create();
            } else {
                window().open_backup_restore();
            }
            runner().run_until_idle();
            // A name refused in the chooser is the chooser's.
            if (create) window().create_backup("");
            window().close_backup_dialog();
            EXPECT_EQ(tab(), shown);
        }
    }
}

TEST_F(BackupControllerTest, ChosenFilesThatAreNoBackupsAreRefused) {
    TempAppData::write(root() / "notes.qmbackup", "pas une base de données");
    const fs::path wal_backup = backup_now("journal.qmbackup");
    // With SQLite a -wal file may hold committed changes that are not yet in the main file, so a
    // backup beside one cannot be taken as complete. The backup itself is valid; the neighbouring
    // file alone causes the refusal.
    TempAppData::write(root() / "journal.qmbackup-wal", "x");
    // The open data file is refused here even though the restore chooser does not list it, and
    // under a second spelling too: the check does not rely on the listing.
    const std::vector<std::tuple<fs::path, BackupErrorKind>> cases{
        {data_file(), BackupErrorKind::SameAsOpenDatabase},
        {root() / "." / "data.sqlite", BackupErrorKind::SameAsOpenDatabase},
        {root() / "notes.qmbackup", BackupErrorKind::BackupDamaged},
        {wal_backup, BackupErrorKind::WalJournalPresent},
        {root() / "absent.qmbackup", BackupErrorKind::FileInaccessible},
    };
    for (const auto& [chosen, kind] : cases) {
        SCOPED_TRACE(chosen.string());
        choose_for_restore(chosen);
        EXPECT_EQ(status(), message_of(kind));
        EXPECT_FALSE(window().get_backup_busy());
        // A refused file leaves nothing selected, so no restore can follow from it.
        EXPECT_EQ(window().get_backup_selected_summary().toStdString(), "");
    }
}

TEST_F(BackupControllerTest, OneBackupOperationAtATimeWithTheAutomaticBackup) {
    const fs::path backup = backup_now("b.qmbackup");
    window().open_backup_restore();
    runner().run_until_idle();
    {
        // The automatic backup holds the permit while its run lasts.
        auto permit = storage::backup_gate::try_enter(database());
        // The permit stands for an automatic backup under way. It is given back when the block
        // ends, which is why the check has to run to its end inside the block.
        ASSERT_TRUE(permit.has_value());
        window().backup_choose_file(QString::fromStdString(backup.string()), false);
        runner().run_until_idle();
    }
    // The second operation is refused at once and does not wait for the permit; the choice has to
    // be made again.
    EXPECT_EQ(status(), message_of(BackupErrorKind::OperationInProgress));
    EXPECT_FALSE(window().get_backup_busy());
    EXPECT_EQ(window().get_backup_selected_summary().toStdString(), "");
    // Once it ended, the same choice is checked.
    choose_for_restore(backup);
    EXPECT_EQ(status(), "");
    EXPECT_FALSE(window().get_backup_selected_summary().isEmpty());
}

TEST_F(BackupControllerTest, APreparedRestoreLeavesAJournalAndEndsTheEventLoop) {
    const fs::path backup = backup_now("b.qmbackup");
    // Ann is added after the backup, so the data file and the backup differ. The query further
    // down finds her only if the data file has not been replaced yet.
    add_person("Ann");
    choose_for_restore(backup);
    window().set_restore_confirm_open(true);
    window().restore_backup();
    EXPECT_TRUE(window().get_restore_in_progress());
    EXPECT_TRUE(window().get_backup_busy());
    EXPECT_FALSE(window().get_restore_confirm_open());
    EXPECT_EQ(progress(), texts::restoring_text);
    // The loop must not end while the restore is still being prepared, or the program could
    // restart without a complete journal.
    EXPECT_EQ(loop_ends_, 0);
    runner().run_until_idle();
    EXPECT_EQ(progress(), texts::restarting_text);
    EXPECT_TRUE(restart_.requested->load());
    EXPECT_EQ(loop_ends_, 1);
    // After success the window stays locked, unlike after a failure. Anything changed between here
    // and the restart would be lost when the backup takes the place of the data file.
    EXPECT_TRUE(window().get_restore_in_progress());
    EXPECT_TRUE(window().get_backup_busy());
    ASSERT_TRUE(journal_exists());
    const fs::path journal = *storage::backup_restore::pending_restore_dir(data_file());
    // The journal holds the chosen backup, a copy of the previous data, the destination and a
    // marker named ready.
    for (const char* name : {"selected.qmbackup", "previous.qmbackup", "destination.json", "ready"}) {
        EXPECT_TRUE(fs::is_regular_file(journal / name)) << name;
    }
    // No staging folder is left beside the finished journal.
    EXPECT_FALSE(staging_left());
    // The data file itself is unchanged until the restart.
    EXPECT_EQ(column("SELECT display_name AS v FROM persons"), std::vector<std::string>{"Ann"});
    // The restore cannot be asked again before the restart.
    window().set_restore_confirm_open(true);
    window().restore_backup();
    EXPECT_TRUE(runner().jobs().empty());
}

TEST_F(BackupControllerTest, ABackupChangedSinceItsCheckIsNotRestored) {
    const fs::path checked = backup_now("b.qmbackup");
    add_person("Ann");
    // Taken after Ann was added, this backup is valid but differs in content from the one that
    // will be checked.
    const fs::path other = backup_now("other.qmbackup");
    choose_for_restore(checked);
    ASSERT_FALSE(window().get_backup_selected_summary().isEmpty());
    // The path stays the same and the new file is a sound backup, so neither the name nor a fresh
    // check for damage would reveal the exchange. The restore has to compare the file with what
    // the check saw.
    fs::copy_file(other, checked, fs::copy_options::overwrite_existing);
    window().set_restore_confirm_open(true);
    window().restore_backup();
    runner().run_until_idle();
    EXPECT_EQ(status(), message_of(BackupErrorKind::FileChangedSinceInspection));
    // A failed preparation unlocks the window, so another backup can be chosen without a restart.
    EXPECT_FALSE(window().get_restore_in_progress());
    EXPECT_FALSE(window().get_backup_busy());
    EXPECT_FALSE(restart_.requested->load());
    EXPECT_EQ(loop_ends_, 0);
    EXPECT_FALSE(journal_exists());
    // With no journal and no staging folder left, the next start finds nothing to restore.
    EXPECT_FALSE(staging_left());
}

TEST_F(BackupControllerTest, ResultsForAClosedWindowAreDropped) {
    const fs::path backup = backup_now("b.qmbackup");
    window().open_backup_restore();
    runner().run_until_idle();
    window().backup_choose_file(QString::fromStdString(backup.string()), false);
    // Only the job runs here. Its answer stays in the queue of the UI thread, where it is still
    // waiting when the window closes.
    runner().jobs().run_all();
    close_window();
    // Delivering the answer now must find that the window is gone and do nothing. A use of the
    // closed window would show as a crash or a failed assertion.
    EXPECT_NO_FATAL_FAILURE(runner().run_until_idle());
}

TEST_F(BackupControllerTest, TheAutomaticBackupsReportReachesTheWindowOnTheUiThread) {
    const UtcClock utc;
    using Report = storage::automatic_backup::ScheduleReport;
    controllers::show_automatic_backup_report(context(), Report{march_5_at_14_07(), std::nullopt});
    // Still empty, because the report is only queued for the UI thread and the window is not
    // touched from the caller's side.
    EXPECT_EQ(window().get_auto_backup_detail_text().toStdString(), "");
    runner().run_until_idle();
    EXPECT_EQ(window().get_auto_backup_detail_text().toStdString(), "05/03/2025 14:07");
    EXPECT_EQ(window().get_auto_backup_status_text().toStdString(), "");
    // A failure keeps the last success beside it; an abnormal end keeps the detail.
    controllers::show_automatic_backup_report(context(), Report{march_5_at_14_07(), BackupErrorKind::FileInaccessible});
    runner().run_until_idle();
    // The time of the last success is part of the same report, so it is shown again beside the
    // failure.
    EXPECT_EQ(window().get_auto_backup_status_text().toStdString(), message_of(BackupErrorKind::FileInaccessible));
    controllers::show_automatic_backup_report(context(), Report{march_5_at_14_07(), std::nullopt});
    // Queued straight after a report without a failure, and the order counts: the report empties
    // the status, then the abnormal end writes its text. The other way round, the status would end
    // empty.
    controllers::show_automatic_backup_ended(context());
    runner().run_until_idle();
    // The abnormal end brings no time of its own, so the detail from the report before it has to
    // stay.
    EXPECT_EQ(window().get_auto_backup_detail_text().toStdString(), "05/03/2025 14:07");
    EXPECT_EQ(window().get_auto_backup_status_text().toStdString(), "Impossible de créer la sauvegarde.");
}

}  // namespace
}  // namespace quillmoor::app
