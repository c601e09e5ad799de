// The start and the quit as a user meets them: a start after the program was killed
// checks the whole file with its line on the start-up window and then opens; a restore
// applied at start says so; the day's automatic backup stopped by a quit is made by the
// next start, and a quit leaves nothing half-written.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app_state.hpp"
#include "e2e/end_to_end_support.hpp"
#include "quillmoor/storage/backup_automatic.hpp"
#include "quillmoor/storage/backup_inspection.hpp"
#include "quillmoor/storage/backup_restore.hpp"
#include "quillmoor/storage/backup_snapshot.hpp"
#include "quillmoor/storage/database.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

class StartupEndToEndTest : public EndToEndTest {
protected:
    fs::path data_file() {
        const fs::path path = make_data_file();
        EXPECT_TRUE(app_state::set_last_database_path(folder_ / "app-state.json", path));
        return path;
    }
    // The names in the data folder that are automatic backups, and any partial file.
    std::vector<std::string> names_with(std::string_view part) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator{folder_}) {
            const std::string name = entry.path().filename().string();
            if (name.find(part) != std::string::npos && !name.ends_with(".lock")) names.push_back(name);
        }
        return names;
    }
    // The start-up window lines the instance `pid` showed.
    std::vector<std::string> startup_lines(int pid) const {
        std::vector<std::string> lines;
        for (const auto& line : report()) {
            if (line.pid == pid && line.fields.size() > 1 && line.fields[0] == "startup-window") {
                lines.push_back(line.fields[1]);
            }
        }
        return lines;
    }
};

TEST_F(StartupEndToEndTest, AStartAfterTheProgramWasKilledShowsTheCheckingLineAndThenOpens) {
    data_file();
    const int ordinary = start_driven();
    wait_for_report("main-window", ordinary);
    EXPECT_EQ(terminate(ordinary), 0);
    EXPECT_EQ(startup_lines(ordinary), std::vector<std::string>{}) << "after a clean close nothing is checked";

    const int killed = start_driven();
    wait_for_report("main-window", killed);
    ::kill(killed, SIGKILL);
    EXPECT_EQ(wait_exit(killed), -1);

    const int after_kill = start_driven();
    wait_for_report("main-window", after_kill);
    EXPECT_EQ(startup_lines(after_kill), std::vector<std::string>{"Vérification du fichier de données…"});
    EXPECT_EQ(terminate(after_kill), 0);
}

// A new data file's name emptied, or left as spaces, is a missing name: the window asks
// for one rather than refuse a path the user never typed, and makes no file.
TEST_F(StartupEndToEndTest, AnEmptiedNameForANewDataFileAsksForOne) {
    for (const std::string typed : {"", "   "}) {
        SCOPED_TRACE("\"" + typed + "\"");
        fs::remove(report_);
        const int pid = start_driven({}, "create\t" + root().string() + "/" + typed);
        wait_for_report("startup-status", pid, "Saisissez un nom de fichier.");
        EXPECT_EQ(terminate(pid), 0);
    }
    EXPECT_TRUE(names_with(".sqlite").empty()) << "no file was made";
}

TEST_F(StartupEndToEndTest, ARestoreAppliedAtStartShowsItsLine) {
    const fs::path path = data_file();
    const fs::path backup = root() / "sauvegarde.qmbackup";
    {
        auto database = storage::Database::lock_and_open(path);
        ASSERT_TRUE(database.has_value());
        ASSERT_TRUE(storage::backup_repository::create_backup(*database, backup).has_value());
        storage::BackupService service(*database);
        auto inspection = storage::backup_repository::inspect_backup_file(backup);
        ASSERT_TRUE(inspection.has_value());
        ASSERT_TRUE(storage::backup_repository::prepare_restore(service, backup, *inspection).has_value());
        storage::backup_gate::close_database(std::move(*database));
    }
    const int pid = start_driven();
    EXPECT_EQ(wait_for_report("main-window", pid).fields.at(2), "7") << "the outcome shows in the settings";
    EXPECT_EQ(startup_lines(pid), std::vector<std::string>{"Restauration de la sauvegarde en cours…"});
    EXPECT_EQ(terminate(pid), 0);
}

TEST_F(StartupEndToEndTest, AQuitRightAfterTheStartLeavesNoPartialFileAndTheNextStartMakesTheDaysBackup) {
    data_file();
    // Quit at once, while the list loads and the day's backup may be under way.
    const int quick = start_driven();
    wait_for_report("main-window", quick);
    EXPECT_EQ(terminate(quick), 0);
    EXPECT_EQ(names_with(".part"), std::vector<std::string>{});
    for (const auto& name : names_with(".autobackup.")) {
        EXPECT_TRUE(storage::backup_repository::inspect_backup_file(folder_ / name)) << "whole or absent: " << name;
    }

    // The next start makes the day's backup (or finds the one just made) and opens normally.
    const int next = start_driven();
    wait_for_report("main-window", next);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (names_with(".autobackup.").empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(names_with(".autobackup.").size(), 1U);
    EXPECT_EQ(terminate(next), 0);
    EXPECT_EQ(startup_lines(next), std::vector<std::string>{}) << "the quit closed the file cleanly";
}

// A household whose data file was damaged since the program last opened it reads which
// file it is and that its automatic backup is kept beside it; "Importer une sauvegarde"
// takes that backup and proposes a name the restore can use, and the program opens the
// restored file.
TEST_F(StartupEndToEndTest, ADamagedDataFileIsNamedAndItsAutomaticBackupRestoresUnderTheProposedName) {
    const fs::path path = data_file();
    open_until_the_automatic_backup();
    const std::vector<std::string> backups = names_with(".autobackup.");
    ASSERT_EQ(backups.size(), 1U);
    write(path, std::string(4096, 'x'));
    const std::string damaged = read_bytes(path);
    fs::remove(report_);

    const int start = start_driven({}, "restore\t" + (folder_ / backups.front()).string() + "\t-");
    const std::string message =
        "Le fichier de données « quillmoor.sqlite » est endommagé : Quillmoor ne peut pas l’ouvrir. Une sauvegarde "
        "automatique est conservée dans son dossier : « Importer une sauvegarde » la restaure dans un nouveau fichier.";
    // On a slow machine the check's progress window comes first, with its own line.
    const ReportLine shown = wait_for_report("startup-window", start, message);
    EXPECT_EQ(shown.fields.at(1), message);
    EXPECT_EQ(shown.fields.at(3), message) << "the status line shows it as it is";
    EXPECT_EQ(wait_for_report("startup-proposed", start).fields.at(1), "quillmoor-2.sqlite");
    EXPECT_EQ(wait_exit(start), 0);

    const ReportLine main_window = wait_for_report("main-window");
    EXPECT_EQ(main_window.fields.at(1), fs::canonical(folder_ / "quillmoor-2.sqlite").string());
    EXPECT_EQ(terminate(main_window.pid), 0);
    EXPECT_EQ(read_bytes(path), damaged) << "the damaged file is left as it was";
}

// An empty data file at the default place is what the creation of one leaves before its
// schema is built: the program builds it and opens as on a new file. The same file emptied
// once its automatic backup was made has lost its data: the start names the damage and that
// backup, and leaves the file as it is, with no lock file beside it that was not there.
TEST_F(StartupEndToEndTest, AnEmptyDataFileOpensAsANewOneUnlessItsBackupShowsItHeldData) {
    ASSERT_TRUE(platform_folder());
    const fs::path path = folder_ / "quillmoor.sqlite";
    const fs::path lock = path.string() + ".lock";
    write(path, "");
    const int first = start_driven();
    wait_for_report("main-window", first);
    EXPECT_EQ(terminate(first), 0);
    EXPECT_EQ(storage::backup_repository::validate_backup_file(path).value_or(0), storage::migrations().back().version);
    EXPECT_NE(read_bytes(lock), "") << "the clean close is marked";

    open_until_the_automatic_backup();
    ASSERT_EQ(names_with(".autobackup.").size(), 1U);
    // Emptied as a copy or a synchronisation may leave it, without its lock file.
    write(path, "");
    fs::remove(lock);
    fs::remove(report_);
    const int second = start_driven();
    const std::string message =
        "Le fichier de données « quillmoor.sqlite » est endommagé : Quillmoor ne peut pas l’ouvrir. Une sauvegarde "
        "automatique est conservée dans son dossier : « Importer une sauvegarde » la restaure dans un nouveau fichier.";
    EXPECT_EQ(wait_for_report("startup-window", second, message).fields.at(1), message);
    EXPECT_EQ(terminate(second), 0);
    EXPECT_EQ(read_bytes(path), "") << "the damaged file is left as it was";
    EXPECT_FALSE(fs::exists(lock)) << "no lock file left beside it";
}

// A termination signal while the start checks the file after an unclean close, or while it
// applies a restore, ends the program at once; the file is neither taken as damaged nor as
// checked, and the next start does the step again. The step's first read is held until the
// stop is asked, so the signal surely meets the step under way.
class StoppedStartEndToEndTest : public StartupEndToEndTest {
protected:
    // Starts with the step held, waits for its line, sends the signal; the process and its
    // exit status.
    std::pair<int, int> start_and_terminate_during_the_step(const std::string& line) {
        const fs::path hold = root() / "hold-reads";
        std::ofstream{hold};
        environment_.push_back("QUILLMOOR_E2E_HOLD_READS=" + hold.string());
        const int pid = start_driven();
        environment_.pop_back();
        wait_for_report("reads-held", pid);
        EXPECT_EQ(wait_for_report("startup-window", pid).fields.at(1), line);
        const int status = terminate(pid);
        fs::remove(hold);
        EXPECT_TRUE(reported(pid, "opening-stopped"));
        EXPECT_FALSE(reported(pid, "main-window")) << "the program ended without opening";
        return {pid, status};
    }
    bool reported(int pid, const std::string& kind) const {
        for (const auto& entry : report()) {
            if (entry.pid == pid && !entry.fields.empty() && entry.fields[0] == kind) return true;
        }
        return false;
    }
};

TEST_F(StoppedStartEndToEndTest, ATerminationDuringTheCheckEndsTheProgramAndTheNextStartChecksAgain) {
    data_file();
    const int killed = start_driven();
    wait_for_report("main-window", killed);
    ::kill(killed, SIGKILL);
    EXPECT_EQ(wait_exit(killed), -1);

    EXPECT_EQ(start_and_terminate_during_the_step("Vérification du fichier de données…").second, 0);

    const int next = start_driven();
    wait_for_report("main-window", next);
    EXPECT_EQ(startup_lines(next), std::vector<std::string>{"Vérification du fichier de données…"})
        << "a stopped check is no clean check";
    EXPECT_EQ(terminate(next), 0);
}

TEST_F(StoppedStartEndToEndTest, ATerminationDuringARestoreAtStartLeavesItForTheNextStart) {
    const fs::path path = data_file();
    const fs::path backup = root() / "sauvegarde.qmbackup";
    {
        auto database = storage::Database::lock_and_open(path);
        ASSERT_TRUE(database.has_value());
        ASSERT_TRUE(storage::backup_repository::create_backup(*database, backup).has_value());
        storage::BackupService service(*database);
        auto inspection = storage::backup_repository::inspect_backup_file(backup);
        ASSERT_TRUE(inspection.has_value());
        ASSERT_TRUE(storage::backup_repository::prepare_restore(service, backup, *inspection).has_value());
        storage::backup_gate::close_database(std::move(*database));
    }
    EXPECT_EQ(start_and_terminate_during_the_step("Restauration de la sauvegarde en cours…").second, 0);
    EXPECT_TRUE(fs::exists(storage::backup_restore::pending_restore_dir(path).value())) << "the journal stays";

    const int next = start_driven();
    EXPECT_EQ(wait_for_report("main-window", next).fields.at(2), "7") << "restored: the outcome shows";
    EXPECT_EQ(startup_lines(next), std::vector<std::string>{"Restauration de la sauvegarde en cours…"});
    EXPECT_FALSE(fs::exists(storage::backup_restore::pending_restore_dir(path).value()));
    EXPECT_EQ(terminate(next), 0);
}

}  // namespace
}  // namespace quillmoor::app
