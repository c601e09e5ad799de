// Cold start of the program to the main window's first frame, on a data file of 100,000
// transactions, run by hand: quillmoor-bench-startup <program>, where <program> is the
// build's app/quillmoor-driven (the program with the test hooks, which reports the first
// frame; the hooks do nothing else without steps). The floor is what SQLite itself takes
// to open the same file and read every transaction row. Two starts are measured: after a
// clean close (the ordinary start), and after a close that left no mark in the lock file,
// as a crash does, where the whole file is checked.
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench_support.hpp"
#include "ledger_history.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/pool.hpp"

extern char** environ;

namespace {

using namespace quillmoor;
using bench::must;
using bench::new_id;
using bench::run;
using Clock = std::chrono::steady_clock;

constexpr int kTransactions = 100000;
constexpr int kAccounts = 5;
constexpr int kRuns = 5;

void fill(const std::filesystem::path& path) {
    storage::Database database = bench::open_new_data_file(path);
    {
        auto borrowed = database.acquire();
        must(borrowed.has_value(), "acquire");
        storage::Connection& c = borrowed->get();
        auto transaction = storage::TransactionGuard::immediate(c);
        must(transaction.has_value(), "begin");
        auto shape = bench::ledger_history::french({.accounts = kAccounts, .owners = false, .expense_categories = 40,
                                                    .group_size = 5});
        shape.expense_prefix = "Catégorie ";
        const bench::ledger_history::Household h = bench::ledger_history::add_household(c, shape);
        const std::string& home = h.home;
        const std::vector<std::string>& accounts = h.accounts;
        const std::vector<std::string>& categories = h.expense;
        std::mt19937 random{20261226};
        const auto first = *domain::CalendarDate::from_ymd(2016, 1, 1);
        for (int n = 0; n < kTransactions; ++n) {
            const std::string id = new_id();
            const std::string entry = new_id();
            const std::string day = first.add_days(static_cast<std::int64_t>(n) * 3650 / kTransactions)->to_iso();
            const std::int64_t amount = 100 + random() % 20000;
            run(c, "INSERT INTO transactions VALUES (?, ?, ?, 'posted', ?, 'standard')", id, home, day,
                "Magasin " + std::to_string(random() % 500));
            run(c, "INSERT INTO transaction_entries VALUES (?, ?, ?, ?, 'EUR')", entry, id,
                accounts[random() % kAccounts], -amount);
            run(c, "INSERT INTO transaction_splits VALUES (?, ?, ?, ?, 'EUR')", new_id(), entry,
                categories[random() % categories.size()], -amount);
        }
        must(transaction->commit().has_value(), "commit");
    }
    std::move(database).close();
}

double floor_seconds(const std::filesystem::path& path) {
    const auto start = Clock::now();
    sqlite3* handle = nullptr;
    must(sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK, "floor open");
    sqlite3_stmt* statement = nullptr;
    must(sqlite3_prepare_v2(handle, "SELECT id, transaction_date, label FROM transactions", -1, &statement,
                            nullptr) == SQLITE_OK,
         "floor prepare");
    std::size_t bytes = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) bytes += static_cast<std::size_t>(sqlite3_column_bytes(statement, 2));
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    must(bytes > 0, "floor rows");
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// What a check of the data file costs SQLite alone.
double check_seconds(const std::filesystem::path& path, const char* checks) {
    const auto start = Clock::now();
    sqlite3* handle = nullptr;
    must(sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK, "check open");
    must(sqlite3_exec(handle, checks, nullptr, nullptr, nullptr) == SQLITE_OK, "checks");
    sqlite3_close(handle);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// What a crash leaves: a lock file without the clean-close mark.
void forget_clean_close(const std::filesystem::path& data_file) {
    std::filesystem::resize_file(storage::DatabaseLock::lock_path(data_file), 0);
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

bool reported_first_frame(const std::filesystem::path& report) {
    std::ifstream in(report);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find("|first-frame") != std::string::npos) return true;
    }
    return false;
}

double cold_start_seconds(const char* program, const std::filesystem::path& app_data) {
    const std::filesystem::path report = app_data / "report.txt";
    std::filesystem::remove(report);
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
    environment.push_back("LOCALAPPDATA=" + app_data.string());
    environment.push_back("QUILLMOOR_E2E_REPORT=" + report.string());
    environment.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (auto& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program_text = program;
    char* argv[] = {program_text.data(), nullptr};
    const auto start = Clock::now();
    pid_t pid = 0;
    must(::posix_spawn(&pid, program, nullptr, nullptr, argv, envp.data()) == 0, "spawn");
    while (!reported_first_frame(report)) {
        must(Clock::now() - start < std::chrono::seconds(120), "first frame within two minutes");
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    must(WIFEXITED(status) && WEXITSTATUS(status) == 0, "clean exit");
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <build>/app/quillmoor-driven\n", argv[0]);
        return 2;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "quillmoor-startup-bench-XXXXXX").string();
    must(::mkdtemp(pattern.data()) != nullptr, "temporary folder");
    const std::filesystem::path app_data = pattern;
    const std::filesystem::path folder = app_data / "Quillmoor";
    std::filesystem::create_directories(folder);
    const std::filesystem::path data_file = folder / "quillmoor.sqlite";
    fill(data_file);
    {
        std::ofstream state(folder / "app-state.json");
        state << "{\n  \"last_database_path\": \"" << data_file.string() << "\",\n  \"language\": \"fr\"\n}";
    }
    // The first start seeds the categories and writes the appearance file: not cold.
    cold_start_seconds(argv[1], app_data);

    std::vector<double> starts, unclean_starts, floors, full_checks, quick_checks;
    for (int i = 0; i < kRuns; ++i) {
        starts.push_back(cold_start_seconds(argv[1], app_data));
        forget_clean_close(data_file);
        unclean_starts.push_back(cold_start_seconds(argv[1], app_data));
        floors.push_back(floor_seconds(data_file));
        full_checks.push_back(check_seconds(data_file, "PRAGMA integrity_check; PRAGMA foreign_key_check;"));
        quick_checks.push_back(check_seconds(data_file, "PRAGMA quick_check;"));
    }
    const double floor = median(floors);
    for (const auto& [name, runs] : {std::pair{"after a clean close", starts},
                                     std::pair{"after a close without its mark", unclean_starts}}) {
        const auto [low, high] = std::ranges::minmax(runs);
        std::printf("cold start to first frame %s, %d transactions: median %.0f ms (min %.0f, max %.0f), "
                    "ratio %.1f\n",
                    name, kTransactions, median(runs) * 1000, low * 1000, high * 1000, median(runs) / floor);
    }
    std::printf("floor (SQLite opens the file and reads every transaction): median %.1f ms\n", floor * 1000);
    std::printf("SQLite alone: quick check median %.0f ms (ratio %.1f); integrity and foreign-key checks median "
                "%.0f ms (ratio %.1f)\n",
                median(quick_checks) * 1000, median(quick_checks) / floor, median(full_checks) * 1000,
                median(full_checks) / floor);
    std::error_code ignored;
    std::filesystem::remove_all(app_data, ignored);
    return 0;
}
