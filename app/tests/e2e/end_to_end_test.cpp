// The program started as a user starts it, with a temporary LOCALAPPDATA under the
// offscreen platform. QUILLMOOR_PROGRAM is the program itself; QUILLMOOR_DRIVEN_PROGRAM
// is the same entry with window hooks that act as the user and report what each window
// shows (driven_program.cpp).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app_state.hpp"
#include "e2e/end_to_end_support.hpp"
#include "quillmoor/storage/backup_inspection.hpp"
#include "quillmoor/storage/backup_restore.hpp"
#include "quillmoor/storage/backup_snapshot.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/migrations.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

// Starts the program itself, no hooks, with `environment`, its error output going to `errors`.
int start_plain(std::vector<std::string> environment, const fs::path& errors) {
    // The redirection is carried out in the child as it is spawned, so the test process keeps its
    // own error output. Descriptor 2 is opened with O_TRUNC, which means a file left at the same
    // path holds just this run's text.
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // posix_spawn takes raw char pointers, so `environment` and `program` are locals that live
    // until the call has returned.
    auto envp = pointers(environment);
    std::string program = QUILLMOOR_PROGRAM;
    char* argv[] = {program.data(), nullptr};
    pid_t pid = 0;
    // A gtest ASSERT returns without a value and cannot stand in a function returning int. A
    // failed spawn is therefore recorded as a failure and the file actions are still destroyed.
    EXPECT_EQ(::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data()), 0);
    ::posix_spawn_file_actions_destroy(&actions);
    // The child is still running here. The caller owns the pid and has to wait for it, as the
    // tests below do with wait_exit, before reading the error file.
    return pid;
}

TEST_F(EndToEndTest, FirstStartShowsTheStartUpWindowAndCreatingAFileOpensTheMainWindowOnIt) {
    const fs::path created = root() / "Mes comptes.sqlite";
    // The second argument is what the hooks do as the user: a verb and its arguments, separated by
    // tabs.
    const int first = start_driven({}, "create\t" + created.string());
    const ReportLine window = wait_for_report("startup-window", first);
    // The size is asserted first because operator[] below does no bounds check; a shorter report
    // would otherwise be read past its end.
    ASSERT_EQ(window.fields.size(), 4u);
    EXPECT_EQ(window.fields[1], "") << "a first start shows no message";
    EXPECT_EQ(window.fields[2], "false") << "nothing to return to";
    EXPECT_EQ(window.fields[3], "") << "and its status line is empty";

    // The window ends and the program starts again, this time on the new file.
    EXPECT_EQ(wait_exit(first), 0);
    // No pid is given: the program has started again as a process whose number the test learns
    // from this report, and needs for terminate below.
    const ReportLine main_window = wait_for_report("main-window");
    EXPECT_NE(main_window.pid, first);
    EXPECT_EQ(main_window.fields.at(1), fs::canonical(created).string());
    EXPECT_EQ(main_window.fields.at(4), "1.26.12");

    // Read while the main window is still up, so the path must have been remembered by then and
    // not just on closing.
    auto state = app_state::read(folder_ / "app-state.json");
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->last_database_path, fs::canonical(created));
    EXPECT_EQ(terminate(main_window.pid), 0);

    // Migrated and seeded, and closed again (its lock is free).
    auto database = storage::Database::lock_and_open(created);
    // Taking the lock succeeds only once the ended program has let go of it, so this has to come
    // after terminate.
    ASSERT_TRUE(database.has_value());
    // close consumes the database, hence the move. The lock is given back before the queries below
    // look at the file.
    std::move(*database).close();
    EXPECT_EQ(column(created, "SELECT name FROM households"), std::vector<std::string>{"Foyer par défaut"});
    // A lower bound, so that the seeded categories can change a little without breaking the test.
    EXPECT_GT(column(created, "SELECT id FROM categories").size(), 100u);
    // One row is expected for each known migration. The count comes from the list itself, so a new
    // migration needs no change here.
    EXPECT_EQ(column(created, "SELECT version FROM _quillmoor_migrations").size(), storage::migrations().size());
}

TEST_F(EndToEndTest, AKnownFileOpensDirectlyASecondInstanceIsRefusedAndTheChooserCanBeAskedFor) {
    make_data_file();
    ASSERT_TRUE(app_state::set_last_database_path(folder_ / "app-state.json", folder_ / "quillmoor.sqlite"));

    // This instance stays up through the whole loop below; the lock it holds is what makes each
    // second start fail.
    const int first = start_driven();
    const ReportLine main_window = wait_for_report("main-window", first);
    EXPECT_EQ(main_window.fields.at(3), "true") << "a seeded file has no person yet";

    // A second instance says the file is in use (not that it cannot be opened), in the
    // language chosen for the windows.
    const std::pair<const char*, const char*> languages[] = {
        {"fr", "Ce fichier de données est déjà utilisé par une autre instance de Quillmoor."},
        {"en", "This data file is already in use by another instance of Quillmoor."},
        {"es", "Otra instancia de Quillmoor ya está utilizando este archivo de datos."},
        {"pt", "Este ficheiro de dados já está a ser utilizado por outra instância do Quillmoor."},
        {"de", "Diese Datendatei wird bereits von einer anderen Quillmoor-Instanz verwendet."},
    };
    for (const auto& [code, shown] : languages) {
        SCOPED_TRACE(code);
        // Stored before the second instance starts, which takes its language from this file.
        ASSERT_TRUE(app_state::set_language(folder_ / "app-state.json", code));
        const int second = start_driven();
        const ReportLine refused = wait_for_report("startup-window", second);
        // Field 1 carries the French sentence in every round, while field 3 carries the one in the
        // chosen language. For "en", field 1 is still French and field 3 is English.
        EXPECT_EQ(refused.fields.at(1), "Ce fichier de données est déjà utilisé par une autre instance de Quillmoor.");
        EXPECT_EQ(refused.fields.at(3), shown);
        EXPECT_EQ(terminate(second), 0);
    }
    EXPECT_EQ(terminate(first), 0);
    ASSERT_TRUE(app_state::set_language(folder_ / "app-state.json", "fr"));

    // The first instance has ended by now. Were it still running, the remembered file would be
    // locked and the empty message expected below could not be relied on.
    const int chooser = start_driven({"--choose-database"});
    const ReportLine shown = wait_for_report("startup-window", chooser);
    EXPECT_EQ(shown.fields.at(1), "") << "a valid remembered file gives no message";
    EXPECT_EQ(shown.fields.at(2), "true") << "the window offers to return to the application";
    EXPECT_EQ(terminate(chooser), 0);
}

TEST_F(EndToEndTest, AProtectedFileAsksForThePasswordAndOpensOnceItMatches) {
    make_data_file("un mot de passe solide");
    ASSERT_TRUE(app_state::set_last_database_path(folder_ / "app-state.json", folder_ / "quillmoor.sqlite"));

    // Two actions, one per line, in the order they are to be tried: the wrong password has to come
    // first for the error to appear before the main window.
    const int pid = start_driven({}, "password\tfaux\npassword\tun mot de passe solide");
    EXPECT_EQ(wait_for_report("unlock-window", pid).fields.at(1), "quillmoor.sqlite");
    wait_for_report("unlock-error", pid, "1");
    // Same pid as the refused attempt: the process that showed the error goes on to open the file,
    // with no restart in between.
    wait_for_report("main-window", pid);
    EXPECT_EQ(terminate(pid), 0);
}

TEST_F(EndToEndTest, AFileThatIsNotADataFileOfTheProgramIsRefusedAndLeftUnchanged) {
    const fs::path text_file = root() / "notes.sqlite";
    write(text_file, "ceci n'est pas une base de données\n");
    const fs::path foreign = root() / "autre.db";
    // A plain SQLite database that is not one of ours.
    {
        // The handle is closed before the loop reads the file, so the bytes kept for comparison
        // are those of a finished database.
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open(foreign.c_str(), &handle), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(handle, "CREATE TABLE t(x); INSERT INTO t VALUES (1);", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(handle);
    }
    // The two files fail for different reasons and must get different sentences: the first is not
    // SQLite at all, the second is sound SQLite with a foreign table.
    const std::pair<fs::path, std::string> cases[] = {
        {text_file, "Le fichier sélectionné est endommagé."},
        {foreign, "Ce fichier n’est pas une base Quillmoor valide."},
    };
    for (const auto& [chosen, message] : cases) {
        const std::string before = read_bytes(chosen);
        // Each round starts with no report file, so a line from the previous round cannot satisfy
        // the waits below.
        fs::remove(report_);
        const int pid = start_driven({}, "open\t" + chosen.string());
        wait_for_report("startup-window", pid);
        wait_for_report("startup-status", pid, message);
        EXPECT_EQ(terminate(pid), 0);
        // Compared after the program has ended, so a write made while closing would show up too.
        EXPECT_EQ(read_bytes(chosen), before) << chosen;
        // The lock file sits beside the data file under its name plus ".lock". Its absence shows
        // that the refusal came before any locking.
        EXPECT_FALSE(fs::exists(chosen.string() + ".lock")) << "nothing was opened for writing";
    }
}

// A file SQLite would open for reading only is refused at once with its reason, rather
// than opened for saves that would all fail.
TEST_F(EndToEndTest, ADataFileThatCanOnlyBeReadIsRefusedWithItsReason) {
    const fs::path data_file = make_data_file();
    std::string bytes = read_bytes(data_file);
    // The SQLite header takes the first 100 bytes, so this makes sure the byte changed below
    // exists and belongs to a real database.
    ASSERT_GT(bytes.size(), 100U);
    // Byte 18 is the header's write version and byte 19 its read version. Only the first is
    // changed, so SQLite can still read the file but treats it as read-only.
    bytes[18] = 3;  // a write version SQLite does not know
    write(data_file, bytes);
    const int pid = start_driven({}, "open\t" + data_file.string());
    wait_for_report("startup-window", pid);
    wait_for_report("startup-status", pid,
                    "Ce fichier de données est en lecture seule : Quillmoor ne peut pas y écrire.");
    EXPECT_EQ(terminate(pid), 0);
    // The comparison is with the altered bytes, not the original ones: the program must neither
    // write to the file nor repair its header.
    EXPECT_EQ(read_bytes(data_file), bytes);
}

TEST_F(EndToEndTest, ARestorePreparedForTheDataFileIsAppliedAtTheNextStart) {
    const fs::path data_file = make_known_data_file();
    const fs::path backup = root() / "sauvegarde.qmbackup";
    {
        auto database = storage::Database::lock_and_open(data_file);
        ASSERT_TRUE(database.has_value());
        // The backup is taken from the open database, then inspected, and the result of the
        // inspection is what prepare_restore works from. Each step is asserted because the next
        // one dereferences its result or relies on its file.
        ASSERT_TRUE(storage::backup_repository::create_backup(*database, backup).has_value());
        storage::BackupService service(*database);
        auto inspection = storage::backup_repository::inspect_backup_file(backup);
        ASSERT_TRUE(inspection.has_value());
        ASSERT_TRUE(storage::backup_repository::prepare_restore(service, backup, *inspection).has_value());
        // Closed before the program starts, since a lock still held here would have the start
        // refused as a second instance.
        storage::backup_gate::close_database(std::move(*database));
    }
    // The folder is derived from the data file's path, so the same value serves to check that the
    // journal is there before the start and gone after it.
    auto journal = storage::backup_restore::pending_restore_dir(data_file);
    ASSERT_TRUE(journal.has_value());
    ASSERT_TRUE(fs::exists(*journal));

    const int pid = start_driven();
    const ReportLine main_window = wait_for_report("main-window", pid);
    EXPECT_EQ(main_window.fields.at(2), "7") << "the restore outcome is shown in the settings";
    EXPECT_FALSE(fs::exists(*journal)) << "the journal is done with";
    EXPECT_EQ(terminate(pid), 0);
}

TEST_F(EndToEndTest, ABackupChosenAtTheFirstStartIsRestoredIntoANewDataFile) {
    // The path is not stored with set_last_database_path, so the program has no file to reopen and
    // shows its start-up window.
    const fs::path source = make_data_file();
    const fs::path backup = root() / "sauvegarde.qmbackup";
    {
        auto database = storage::Database::lock_and_open(source);
        ASSERT_TRUE(database.has_value());
        ASSERT_TRUE(storage::backup_repository::create_backup(*database, backup).has_value());
        std::move(*database).close();
    }
    // With the source gone, the household found at the end can only have come from the backup.
    fs::remove(source);
    const std::string backup_bytes = read_bytes(backup);
    const fs::path restored = root() / "restaurée.sqlite";

    // The verb takes two paths here: the backup to read, then the new file to restore it into.
    const int first = start_driven({}, "restore\t" + backup.string() + "\t" + restored.string());
    wait_for_report("startup-status", first, "Choisissez où enregistrer la base restaurée.");
    // As with a created file, the first process ends with 0 and the main window belongs to another
    // one, so the next wait names no pid.
    EXPECT_EQ(wait_exit(first), 0);
    const ReportLine main_window = wait_for_report("main-window");
    EXPECT_EQ(main_window.fields.at(1), fs::canonical(restored).string());
    EXPECT_EQ(terminate(main_window.pid), 0);
    EXPECT_EQ(read_bytes(backup), backup_bytes) << "the backup is never changed";
    EXPECT_EQ(column(restored, "SELECT name FROM households"), std::vector<std::string>{"Foyer par défaut"});
}

// The program itself, no hooks.
TEST_F(EndToEndTest, AFatalToolkitMessageEndsTheProgramWithAnErrorLine) {
    const fs::path errors = root() / "stderr.txt";
    // Qt raises a fatal message when it cannot load the named platform plugin, and by default that
    // aborts the process. An exit status of 1 shows that the program ended in an orderly way
    // instead.
    EXPECT_EQ(wait_exit(start_plain(environment_with({"QT_QPA_PLATFORM=no-such-platform"}), errors)), 1);
    const std::string text = read_bytes(errors);
    EXPECT_NE(text.find("Error: "), std::string::npos) << text;
    EXPECT_FALSE(fs::exists(folder_ / "app-state.json")) << "nothing happened before the toolkit stood";
}

// No variable names a folder for the program's own files: the program ends with a sentence in
// the system's language that names the folder and what to do, never its inner form of the error.
TEST_F(EndToEndTest, WithoutAnyDataFolderTheStartSaysSoInTheUsersLanguage) {
    // LANG, the start of the sentence
    const std::vector<std::pair<std::string, std::string>> cases{
        {"fr_FR.UTF-8", "Error: Aucun dossier pour les données de Quillmoor : ni LOCALAPPDATA"},
        {"en_GB.UTF-8", "Error: No folder for Quillmoor’s data: none of LOCALAPPDATA"},
        {"es_ES.UTF-8", "Error: No hay carpeta para los datos de Quillmoor"},
        {"pt_PT.UTF-8", "Error: Não há pasta para os dados do Quillmoor"},
        {"de_DE.UTF-8", "Error: Kein Ordner für die Daten von Quillmoor"},
    };
    for (const auto& [language, sentence] : cases) {
        SCOPED_TRACE(language);
        std::vector<std::string> environment;
        // LANG is set here, and the loop then drops what would get in its way: the three folder
        // variables, and LC_ALL and LC_MESSAGES, which take precedence over LANG.
        for (const std::string& entry : environment_with({"QT_QPA_PLATFORM=offscreen", "LANG=" + language})) {
            // The name is compared whole, up to the first '='. "HOME=/x" gives "HOME", so a
            // variable whose name merely begins the same way is kept.
            const std::string name = entry.substr(0, entry.find('='));
            if (name == "LOCALAPPDATA" || name == "XDG_DATA_HOME" || name == "HOME" || name == "LC_ALL" ||
                name == "LC_MESSAGES") {
                continue;
            }
            environment.push_back(entry);
        }
        // One file per language, so each round's text stays apart.
        const fs::path errors = root() / ("stderr-" + language + ".txt");
        EXPECT_EQ(wait_exit(start_plain(std::move(environment), errors)), 1);
        const std::string text = read_bytes(errors);
        EXPECT_NE(text.find(sentence), std::string::npos) << text;
        EXPECT_NE(text.find("HOME"), std::string::npos) << text;
        EXPECT_EQ(text.find("Io {"), std::string::npos) << text;
    }
}

TEST_F(EndToEndTest, TerminationSignalClosesTheStartUpWindowQuietly) {
    // This is the program without hooks, so no report is written and the test has to watch the
    // files it leaves instead.
    const int pid = start(QUILLMOOR_PROGRAM);
    // The start-up window stores the language it guessed once it is up.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!fs::exists(folder_ / "app-state.json") && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // The loop ends either when the file appears or when the time is up, so this tells the two
    // apart.
    ASSERT_TRUE(fs::exists(folder_ / "app-state.json"));
    // A status of 0 means the signal was handled and led to a normal exit; the default action of
    // SIGTERM would have killed the process.
    EXPECT_EQ(terminate(pid), 0);
    EXPECT_FALSE(fs::exists(folder_ / "quillmoor.sqlite")) << "nothing is created without the user";
    auto state = app_state::read(folder_ / "app-state.json");
    ASSERT_TRUE(state.has_value());
    // The state file exists because of the language alone, so it must name no data file.
    EXPECT_EQ(state->last_database_path, std::nullopt);
}

// SIGTERM ends the program as closing the main window does.
TEST_F(EndToEndTest, TerminationSignalClosesTheMainWindowStoresItsGeometryAndReleasesTheFile) {
    // A monitor on which the first start's size, three quarters of it, is the default
    // 1920 by 1080, so the size stored does not depend on whether the placement has run.
    use_screen(2560, 1440);
    const fs::path data_file = make_known_data_file();
    const int pid = start(QUILLMOOR_PROGRAM);

    // The data file is open once its lock is held.
    const fs::path lock_file = data_file.string() + ".lock";
    const auto deadline = std::chrono::steady_clock::now() + patience;
    bool held = false;
    while (!held && std::chrono::steady_clock::now() < deadline) {
        // Opened without O_CREAT: the probe must not make the lock file itself. Until the program
        // has created it, open fails and the loop tries again.
        const int fd = ::open(lock_file.c_str(), O_RDWR | O_CLOEXEC);
        if (fd >= 0) {
            // With LOCK_NB, flock fails at once if another process holds the lock, which is the
            // sign awaited. If it succeeds, nobody holds it yet, and closing the descriptor gives
            // it back.
            held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
            ::close(fd);
        }
        if (!held) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(held);
    EXPECT_EQ(terminate(pid), 0);

    // Read after the program has ended, since the geometry is stored on closing. Three quarters of
    // 2560 by 1440 is 1920 by 1080, the size looked for.
    const std::string appearance = read_bytes(folder_ / "appearance.theme");
    // The newline is part of the search, so a longer number such as 10800 would not match.
    EXPECT_NE(appearance.find("window-size=1920x1080\n"), std::string::npos) << appearance;
    EXPECT_NE(appearance.find("window-maximized=false\n"), std::string::npos) << appearance;
    auto reopened = storage::Database::lock_and_open(data_file);
    EXPECT_TRUE(reopened.has_value()) << "the lock was released";
    // The check above does not stop the test, so the result is tested again before it is
    // dereferenced.
    if (reopened) std::move(*reopened).close();
}

}  // namespace
}  // namespace quillmoor::app
