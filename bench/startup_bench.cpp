// Start and quit of the program on a large data file, each beside what SQLite itself
// takes on the same file, run by hand:
//   quillmoor-bench-startup <build>/app/quillmoor-driven [transactions]
// (default 100,000; QUILLMOOR_BENCH_FILE names a data file to use in place of a generated
// one, kept in the temporary folder for later runs). <program> is the program with the
// test hooks, which reports the first frame and runs the window script; it does nothing
// else without steps. Measured, each the median of a few runs:
// - start to the first page of the Transactions list applied, after a clean close, beside
//   SQLite reading the list's first page;
// - the same start after a close without its mark (as a crash leaves), beside SQLite's
//   integrity and foreign-key checks;
// - the quit (SIGTERM at the first frame, with the list loading and the day's backup
//   running) to the process's end;
// - the day's automatic backup, beside SQLite's VACUUM INTO and integrity check;
// - a restore applied at start, beside two VACUUM INTO copies and two integrity and
//   foreign-key checks (the chosen and the installed file);
// - the peak memory of the process during a start, and while it makes the day's backup
//   (beside a process doing only SQLite's VACUUM INTO of the file).
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "backup_fixture.hpp"
#include "bench_support.hpp"
#include "ledger_history.hpp"
#include "quillmoor/storage/backup_automatic.hpp"
#include "quillmoor/storage/backup_inspection.hpp"
#include "quillmoor/storage/backup_restore.hpp"
#include "quillmoor/storage/backup_snapshot.hpp"
#include "quillmoor/storage/database.hpp"

extern char** environ;

namespace {

using namespace quillmoor;
namespace fs = std::filesystem;
using bench::must;
using Clock = std::chrono::steady_clock;

// QUILLMOOR_BENCH_RUNS starts of each kind (default 3).
int runs_wanted() {
    const char* wanted = std::getenv("QUILLMOOR_BENCH_RUNS");
    return wanted != nullptr && std::atoi(wanted) > 0 ? std::atoi(wanted) : 3;
}

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

template <typename Work>
double median_of(int runs, const std::function<void()>& reset, Work&& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        reset();
        const auto start = Clock::now();
        work();
        times.push_back(seconds_since(start));
    }
    return median(times);
}

void sqlite_run(const fs::path& path, const char* sql, int flags = SQLITE_OPEN_READONLY) {
    sqlite3* handle = nullptr;
    must(sqlite3_open_v2(path.c_str(), &handle, flags, nullptr) == SQLITE_OK, "floor open");
    sqlite3_stmt* statement = nullptr;
    const char* rest = sql;
    while (rest != nullptr && *rest != '\0') {
        must(sqlite3_prepare_v2(handle, rest, -1, &statement, &rest) == SQLITE_OK, sql);
        if (statement == nullptr) break;
        while (sqlite3_step(statement) == SQLITE_ROW) {}
        sqlite3_finalize(statement);
    }
    sqlite3_close(handle);
}

constexpr const char* first_page_sql =
    "SELECT t.id, t.transaction_date, t.label FROM transactions t "
    "ORDER BY t.transaction_date DESC, t.id DESC LIMIT 100";
constexpr const char* full_check_sql = "PRAGMA integrity_check; PRAGMA foreign_key_check;";

// What a crash leaves: a lock file without the clean-close mark.
void forget_clean_close(const fs::path& data_file) { fs::resize_file(storage::DatabaseLock::lock_path(data_file), 0); }

// The automatic backups (and their receipts) of the file, so the next start makes the day's.
void remove_automatic_backups(const fs::path& data_file) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator{data_file.parent_path()}) {
        if (entry.path().filename().string().find(".autobackup.") != std::string::npos)
            fs::remove(entry.path(), ignored);
    }
    const auto identity = storage::Identity::for_data_file(data_file);
    must(identity.has_value(), "identity");
    fs::remove_all(identity->side_folder("autobackup").value(), ignored);
}

bool reported(const fs::path& report, std::string_view what) {
    std::ifstream in(report);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find(what) != std::string::npos) return true;
    }
    return false;
}

struct Launch {
    double to_rows = 0;   // launch to the list's first page applied
    double to_exit = 0;   // SIGTERM to the end of the process
    double peak_mib = 0;  // the process's peak resident memory
};

bool has_automatic_backup(const fs::path& data_file) {
    for (const auto& entry : fs::directory_iterator{data_file.parent_path()}) {
        const std::string name = entry.path().filename().string();
        if (name.find(".autobackup.") != std::string::npos && name.ends_with(".sqlite")) return true;
    }
    return false;
}

// The peak resident memory of a process of its own that only runs `work`.
double child_peak_mib(const std::function<void()>& work) {
    const pid_t pid = ::fork();
    must(pid >= 0, "fork");
    if (pid == 0) {
        work();
        ::_exit(0);
    }
    int status = 0;
    rusage usage{};
    must(::wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0, "floor process");
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Starts the program; once `ready` holds sends SIGTERM and waits for the end.
Launch launch_until(const char* program, const fs::path& app_data, const std::function<bool(const fs::path&)>& ready) {
    const fs::path report = app_data / "report.txt";
    fs::remove(report);
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
    environment.push_back("LOCALAPPDATA=" + app_data.string());
    environment.push_back("QUILLMOOR_E2E_REPORT=" + report.string());
    environment.push_back("QUILLMOOR_E2E_SCRIPT=wait\ttransactions_busy\tfalse\nreport\ttransactions_busy");
    environment.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (auto& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program_text = program;
    char* argv[] = {program_text.data(), nullptr};
    Launch out;
    const auto start = Clock::now();
    pid_t pid = 0;
    must(::posix_spawn(&pid, program, nullptr, nullptr, argv, envp.data()) == 0, "spawn");
    while (!ready(report)) {
        must(seconds_since(start) < 600, "reported within ten minutes");
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    out.to_rows = seconds_since(start);
    const auto quit = Clock::now();
    ::kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    must(::wait4(pid, &status, 0, &usage) == pid, "wait");
    out.to_exit = seconds_since(quit);
    must(WIFEXITED(status) && WEXITSTATUS(status) == 0, "clean exit");
    out.peak_mib = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return out;
}

// Starts the program; once `wait_for` is reported sends SIGTERM and waits for the end.
Launch launch(const char* program, const fs::path& app_data, std::string_view wait_for) {
    return launch_until(program, app_data, [wait_for](const fs::path& report) { return reported(report, wait_for); });
}

void line(const char* what, double seconds, const char* floor_name, double floor) {
    std::printf("%-52s %9.3f s   %6.2f x %s (%.3f s)\n", what, seconds, seconds / floor, floor_name, floor);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s <build>/app/quillmoor-driven [transactions]\n", argv[0]);
        return 2;
    }
    const int transactions = argc == 3 ? std::atoi(argv[2]) : 100000;
    // QUILLMOOR_BENCH_FILE when set (generated there when missing).
    const fs::path data_file = fs::canonical(bench::ledger_history::generated_file(transactions));
    std::string pattern = (fs::temp_directory_path() / "quillmoor-startup-bench-XXXXXX").string();
    must(::mkdtemp(pattern.data()) != nullptr, "temporary folder");
    const fs::path app_data = pattern;
    const fs::path folder = app_data / "Quillmoor";
    fs::create_directories(folder);
    {
        std::ofstream state(folder / "app-state.json");
        state << "{\n  \"last_database_path\": \"" << data_file.string() << "\",\n  \"language\": \"fr\"\n}";
    }
    std::printf("data file %s: %.1f MiB\n\n", data_file.c_str(),
                static_cast<double>(fs::file_size(data_file)) / (1024.0 * 1024.0));
    const auto to_rows = [&] { return launch(argv[1], app_data, "property|transactions_busy"); };
    const auto to_first_frame = [&] { return launch(argv[1], app_data, "|first-frame"); };

    // The first start may migrate and seed the categories, and leaves the clean mark.
    remove_automatic_backups(data_file);
    (void)to_rows();

    const double first_page = median_of(
        5, [] {}, [&] { sqlite_run(data_file, first_page_sql); });
    const double full_check = median_of(
        1, [] {}, [&] { sqlite_run(data_file, full_check_sql); });
    std::printf("floors: first page %.1f ms, integrity+fk %.3f s\n", first_page * 1000, full_check);
    std::fflush(stdout);

    const int runs = runs_wanted();
    std::vector<double> clean, unclean, quits, peaks;
    for (int i = 0; i < runs; ++i) {
        const Launch ordinary = to_rows();
        clean.push_back(ordinary.to_rows);
        peaks.push_back(ordinary.peak_mib);
        forget_clean_close(data_file);
        const Launch after_crash = to_rows();
        unclean.push_back(after_crash.to_rows);
        peaks.push_back(after_crash.peak_mib);
        // The day's backup is running and the list loading when the quit comes.
        remove_automatic_backups(data_file);
        const Launch busy = to_first_frame();
        quits.push_back(busy.to_exit);
        peaks.push_back(busy.peak_mib);
        std::printf("run %d: clean %.3f s, unclean %.3f s, quit %.3f s, peak %.0f MiB\n", i + 1, ordinary.to_rows,
                    after_crash.to_rows, busy.to_exit, *std::ranges::max_element(peaks));
        std::fflush(stdout);
    }
    std::printf("%d runs of each start, medians\n", runs);
    line("start to the list's first page, clean close", median(clean), "SQLite's first page", first_page);
    line("start to the list's first page, no clean mark", median(unclean), "integrity+fk checks", full_check);
    line("quit (SIGTERM at first frame, backup running)", median(quits), "1 s target", 1.0);

    const fs::path floor_copy = data_file.parent_path() / "startup-bench-floor.sqlite";
    const auto no_copy = [&] { fs::remove(floor_copy); };
    const double integrity = median_of(
        1, [] {}, [&] { sqlite_run(data_file, "PRAGMA integrity_check;"); });
    const double vacuum = median_of(1, no_copy, [&] { bench::sqlite_vacuum_into(data_file, floor_copy); });
    no_copy();
    // The program through its day's backup: the copy reads every page of the file.
    remove_automatic_backups(data_file);
    const Launch backing_up =
        launch_until(argv[1], app_data, [&](const fs::path&) { return has_automatic_backup(data_file); });
    const double vacuum_mib = child_peak_mib([&] { bench::sqlite_vacuum_into(data_file, floor_copy); });
    no_copy();

    double daily = 0;
    double apply = 0;
    {
        auto opened = storage::Database::lock_and_open(data_file);
        must(opened.has_value(), "open");
        daily = median_of(
            1, [&] { remove_automatic_backups(data_file); },
            [&] {
                storage::AutomaticBackupService service{*opened};
                must(storage::automatic_backup_service::run_once(
                         service, storage::UtcTime{std::chrono::system_clock::now().time_since_epoch()})
                         .has_value(),
                     "the day's backup");
            });
        line("the day's automatic backup", daily, "VACUUM INTO + integrity", vacuum + integrity);
        // A restore of the backup just made, prepared as the program does.
        const auto identity = storage::Identity::for_data_file(data_file).value();
        const auto receipts =
            storage::automatic_backup::list_receipts(identity.side_folder("autobackup").value(), identity).value();
        must(!receipts.empty(), "the backup");
        const fs::path backup = storage::automatic_backup::file_name(receipts.back()).value();
        storage::BackupService service{*opened};
        auto confirmed = storage::backup_repository::inspect_backup(*opened, backup);
        must(confirmed.has_value(), "inspection");
        must(storage::backup_repository::prepare_restore(service, backup, *confirmed).has_value(), "prepare");
        std::move(*opened).close();
    }
    {
        const auto start = Clock::now();
        auto applied = storage::backup_restore::apply_pending_restore(data_file);
        apply = seconds_since(start);
        must(applied.has_value() && applied->kind == storage::backup_restore::PendingRestoreOutcome::Kind::Restored,
             "apply");
        std::move(applied->database).close();
    }
    remove_automatic_backups(data_file);

    line("restore applied at start", apply, "2 VACUUM INTO + 2 checks", 2 * vacuum + 2 * full_check);
    std::printf("peak memory of a start: %.0f MiB (largest of %zu starts)\n", *std::ranges::max_element(peaks),
                peaks.size());
    // The program's own share is the start's peak (the toolkit and the window); the copy
    // should add about what SQLite's VACUUM INTO takes alone.
    std::printf(
        "peak memory through the day's backup: %.0f MiB, %.0f MiB over the start's (SQLite's own VACUUM INTO "
        "process %.0f MiB)\n",
        backing_up.peak_mib, backing_up.peak_mib - *std::ranges::max_element(peaks), vacuum_mib);
    std::printf("floors: first page %.1f ms, integrity %.3f s, integrity+fk %.3f s, VACUUM INTO %.3f s\n",
                first_page * 1000, integrity, full_check, vacuum);
    std::error_code ignored;
    fs::remove_all(app_data, ignored);
    return 0;
}
