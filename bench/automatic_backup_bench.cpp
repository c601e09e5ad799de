// The day's automatic backup of a data file of 100,000 and 1,000,000 transactions while
// the user saves: its total time, the longest time it holds the data file (a read lock
// every commit waits for), and a save issued every 200 ms during the whole backup, each
// timed and none allowed to fail. Beside them, SQLite's floors of the same run on the same
// file: a plain "VACUUM INTO", the online backup of the whole file in one step, and
// PRAGMA integrity_check. Run by hand: quillmoor-bench-automatic-backup [transactions...]
// The data files are written once into the temporary folder and kept (a cached file).

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backup_fixture.hpp"
#include "bench_support.hpp"
#include "quillmoor/storage/backup_automatic.hpp"
#include "quillmoor/storage/backup_inspection.hpp"
#include "quillmoor/storage/backup_records.hpp"

using namespace quillmoor;
using namespace quillmoor::storage;
using quillmoor::bench::must;
using quillmoor::bench::new_id;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double seconds_between(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// The backup's steps, timed through the tests' hook: when it took and gave back the lock.
struct Holds {
    std::mutex mutex;
    Clock::time_point held;
    double longest = 0;
    int count = 0;
};
Holds holds;

// Where the slowest save waited: the backup's steps, timed from its start, and each save's
// phases (the pool, the write lock, the statements, the commit and its sync).
struct Timeline {
    std::mutex mutex;
    Clock::time_point start;
    std::vector<std::pair<std::string, double>> steps;
    double first_page = -1;
    double last_page = -1;
};
Timeline timeline;

void time_holds(std::string_view step) {
    {
        std::lock_guard lock{timeline.mutex};
        const double at = seconds_between(timeline.start, Clock::now());
        if (step == "snapshot.pages_read") {
            if (timeline.first_page < 0) timeline.first_page = at;
            timeline.last_page = at;
        } else {
            timeline.steps.emplace_back(std::string{step}, at);
        }
    }
    std::lock_guard lock{holds.mutex};
    if (step == "snapshot.held") holds.held = Clock::now();
    if (step == "snapshot.released") {
        holds.longest = std::max(holds.longest, seconds_between(holds.held, Clock::now()));
        ++holds.count;
    }
}

// A save as the program makes one: a write transaction of one transaction, its entry
// and its split, on a connection of the pool. Gives its time in seconds, or a negative
// number when it failed.
struct Ledger {
    std::string household;
    std::string account;
    std::string category;
};

Ledger ledger_of(const Database& database) {
    auto connection = database.acquire();
    must(connection.has_value(), "acquire");
    const auto first = [&](const char* sql) {
        auto statement = connection->get().prepare(sql);
        must(statement.has_value() && statement->step().value_or(false), sql);
        return statement->row().text("id").value();
    };
    return {first("SELECT id FROM households LIMIT 1"), first("SELECT id FROM accounts LIMIT 1"),
            first("SELECT id FROM categories LIMIT 1")};
}

struct SavePhases {
    double began = 0;
    double acquire = 0;
    double lock = 0;
    double statements = 0;
    double commit = 0;
};

double save_one(const Database& database, const Ledger& ledger, SavePhases* phases = nullptr) {
    const auto start = Clock::now();
    auto connection = database.acquire();
    if (!connection) return -1;
    const auto acquired = Clock::now();
    Connection& c = connection->get();
    auto transaction = TransactionGuard::immediate(c);
    if (!transaction) return -1;
    const auto locked = Clock::now();
    const std::string id = new_id();
    const std::string entry = new_id();
    const auto insert = [&](const char* sql, const auto&... values) {
        auto statement = c.prepare(sql);
        return statement && statement->bind_all(values...).execute().has_value();
    };
    if (!insert("INSERT INTO transactions VALUES (?, ?, '2025-03-04', 'posted', 'Saved', 'standard')", id,
                ledger.household) ||
        !insert("INSERT INTO transaction_entries VALUES (?, ?, ?, -1234, 'EUR')", entry, id, ledger.account) ||
        !insert("INSERT INTO transaction_splits VALUES (?, ?, ?, -1234, 'EUR')", new_id(), entry, ledger.category)) {
        return -1;
    }
    const auto written = Clock::now();
    if (!transaction->commit()) return -1;
    const auto end = Clock::now();
    if (phases != nullptr) {
        *phases = {seconds_between(timeline.start, start), seconds_between(start, acquired),
                   seconds_between(acquired, locked), seconds_between(locked, written), seconds_between(written, end)};
    }
    return seconds_between(start, end);
}

// Removes the automatic backups and receipts a run made beside the data file.
void remove_automatic_backups(const fs::path& data_file) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator{data_file.parent_path()}) {
        if (entry.path().filename().string().find(".autobackup.") != std::string::npos)
            fs::remove(entry.path(), ignored);
    }
    if (auto identity = Identity::for_data_file(data_file)) {
        if (auto folder = identity->side_folder("autobackup")) fs::remove_all(*folder, ignored);
    }
}

// Reads the whole file once, so every figure of the run starts from a cached file.
void read_through(const fs::path& path) { must(backup_repository::file_fingerprint(path).has_value(), "read"); }

void report(const char* what, double seconds, const char* floor_name, double floor) {
    std::printf("  %-46s %8.3f s   %6.2f x %s (%.3f s)\n", what, seconds, seconds / floor, floor_name, floor);
}

void measure(int transactions) {
    const fs::path folder = fs::temp_directory_path() / "quillmoor-automatic-backup-bench";
    fs::create_directories(folder);
    const fs::path data_file =
        bench::generate_once(folder / (std::to_string(transactions) + ".sqlite"), [&](Database& database) {
            auto connection = database.acquire();
            must(connection.has_value(), "acquire");
            bench::fill_ledger(connection->get(), transactions);
        });
    remove_automatic_backups(data_file);
    std::printf("%d transactions: data file %.1f MiB\n", transactions,
                static_cast<double>(fs::file_size(data_file)) / (1024.0 * 1024.0));

    // SQLite's floors, each on the cached file.
    const fs::path copy = folder / "floor-copy.sqlite";
    const auto floor = [&](const auto& work) {
        std::error_code ignored;
        fs::remove(copy, ignored);
        read_through(data_file);
        const auto start = Clock::now();
        work();
        const double took = seconds_between(start, Clock::now());
        fs::remove(copy, ignored);
        return took;
    };
    const double vacuum = floor([&] { bench::sqlite_vacuum_into(data_file, copy); });
    const double online = floor([&] { bench::sqlite_online_backup(data_file, copy); });
    const double integrity = floor([&] { bench::sqlite_integrity_check(data_file); });

    auto opened = Database::lock_and_open(data_file);
    must(opened.has_value(), "open");
    Database database = std::move(*opened);
    const Ledger ledger = ledger_of(database);
    // A save's own time with nothing else running: the floor of the saves' figures.
    std::vector<double> quiet;
    for (int i = 0; i < 20; ++i) {
        const double took = save_one(database, ledger);
        must(took >= 0, "save");
        quiet.push_back(took);
    }
    const double quiet_save = bench::median(quiet);

    read_through(data_file);
    {
        std::lock_guard lock{holds.mutex};
        holds.longest = 0;
        holds.count = 0;
    }
    std::atomic<bool> backing_up{true};
    std::vector<double> saves;
    SavePhases slowest_phases;
    int failed = 0;
    {
        std::lock_guard lock{timeline.mutex};
        timeline.start = Clock::now();
        timeline.steps.clear();
        timeline.first_page = timeline.last_page = -1;
    }
    std::thread saver{[&] {
        // One save issued every 200 ms, from the backup's start to its end.
        auto next = Clock::now();
        while (backing_up.load()) {
            SavePhases phases;
            const double took = save_one(database, ledger, &phases);
            if (took < 0) {
                ++failed;
            } else {
                if (saves.empty() || took > *std::ranges::max_element(saves)) slowest_phases = phases;
                saves.push_back(took);
            }
            next += std::chrono::milliseconds{200};
            std::this_thread::sleep_until(next);
        }
    }};
    backup_fault::set_hook(time_holds);
    AutomaticBackupService service{database};
    const auto start = Clock::now();
    auto made =
        automatic_backup_service::run_once(service, UtcTime{std::chrono::system_clock::now().time_since_epoch()});
    const double total = seconds_between(start, Clock::now());
    backup_fault::set_hook(nullptr);
    backing_up = false;
    saver.join();
    if (!made) std::printf("  the backup failed: %s\n", std::string{debug_name(made.error())}.c_str());
    must(made.has_value(), "automatic backup");

    const double slowest = saves.empty() ? 0 : *std::ranges::max_element(saves);
    std::printf(
        "  floors: VACUUM INTO %.3f s, online backup in one step %.3f s, integrity_check %.3f s, "
        "a save alone %.1f ms\n",
        vacuum, online, integrity, quiet_save * 1e3);
    report("the day's backup, total (copy + full check)", total, "VACUUM INTO", vacuum);
    report("the day's backup, total (copy + full check)", total, "online backup + integrity_check", online + integrity);
    report("its longest hold of the data file", holds.longest, "online backup in one step", online);
    std::printf(
        "  holds: %d; saves during the backup: %zu succeeded, %d failed; slowest %.1f ms (%.1f x a save "
        "alone), median %.1f ms\n\n",
        holds.count, saves.size(), failed, slowest * 1e3, slowest / quiet_save,
        saves.empty() ? 0.0 : bench::median(saves) * 1e3);
    std::printf(
        "  the slowest save began at %.3f s: pool %.1f ms, write lock %.1f ms, statements %.1f ms, "
        "commit %.1f ms\n  the backup's steps: pages read %.3f..%.3f s",
        slowest_phases.began, slowest_phases.acquire * 1e3, slowest_phases.lock * 1e3, slowest_phases.statements * 1e3,
        slowest_phases.commit * 1e3, timeline.first_page, timeline.last_page);
    for (const auto& [step, at] : timeline.steps) std::printf(", %s %.3f s", step.c_str(), at);
    std::printf("\n\n");
    std::move(database).close();
    remove_automatic_backups(data_file);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {100000, 1000000};
    for (const int transactions : sizes) measure(transactions);
    return 0;
}
