// Backup and restore of a data file holding 1,000,000 transactions, each beside
// its floor measured in the same run: a plain copy of the file's bytes, SQLite's
// own "VACUUM INTO" and online backup, and SQLite's integrity and foreign-key
// checks. Run by hand; prints each timing and its ratio to the floor.

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "backup_fixture.hpp"
#include "bench_support.hpp"
#include "quillmoor/storage/backup_inspection.hpp"
#include "quillmoor/storage/backup_restore.hpp"
#include "quillmoor/storage/backup_snapshot.hpp"
#include "quillmoor/storage/database.hpp"

using namespace quillmoor;
using namespace quillmoor::storage;
using quillmoor::bench::must;
using quillmoor::bench::new_id;
namespace fs = std::filesystem;

namespace {

#ifndef QUILLMOOR_BENCH_TRANSACTIONS
// Applies only when the build has not set the size itself, so a run of 50000, say, needs no change
// here. The value must fit an int.
#define QUILLMOOR_BENCH_TRANSACTIONS 1000000
#endif
constexpr int kTransactions = QUILLMOOR_BENCH_TRANSACTIONS;
// Each step reads or writes gigabytes: one timing each.
constexpr int kRepeats = 1;

// The best of a few runs, in seconds; `reset` runs before each, untimed.
double best_of(const std::function<void()>& reset, const std::function<void()>& work) {
    // Larger than any real timing, so the first run replaces it.
    double best = 1e300;
    for (int i = 0; i < kRepeats; ++i) {
        // Kept outside the clock: fs::copy_file without options and VACUUM INTO both refuse a copy
        // left by an earlier run, but the time to delete it must not count as copying.
        reset();
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

// A missing file is no error to fs::remove, so this may run before anything was written; the
// error_code overload keeps other failures from throwing.
void remove_backup(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

// The ratio is seconds over floor: 3 s beside a floor of 2 s prints 1.50, and a figure below 1
// beats the floor.
void report(const char* what, double seconds, const char* floor_name, double floor) {
    std::printf("%-44s %8.3f s   %6.2f x %s (%.3f s)\n", what, seconds, seconds / floor, floor_name, floor);
}

}  // namespace

int main() {
    const fs::path dir = fs::temp_directory_path() / ("quillmoor-backup-bench-" + new_id());
    fs::create_directories(dir);
    const fs::path data_file = dir / "data.sqlite";
    {
        Database opened = bench::open_new_data_file(data_file);
        {
            // This inner block gives the connection back before the database is closed below.
            auto connection = opened.acquire();
            must(connection.has_value(), "acquire");
            const auto start = std::chrono::steady_clock::now();
            bench::fill_ledger(connection->get(), kTransactions);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            std::printf("generated %d transactions in %.1f s\n", kTransactions, took.count());
        }
        std::move(opened).close();
    }
    std::printf("data file: %.1f MiB\n\n", static_cast<double>(fs::file_size(data_file)) / (1024.0 * 1024.0));

    const fs::path copy = dir / "copy.bin";
    const fs::path backup = dir / "backup.qmbackup";
    const auto no_reset = [] {};
    // The three copies share one path, each cleared by its own reset; the last one is removed
    // before the snapshot is written.
    const double plain_copy = best_of([&] { remove_backup(copy); }, [&] { fs::copy_file(data_file, copy); });
    const double vacuum = best_of([&] { remove_backup(copy); }, [&] { bench::sqlite_vacuum_into(data_file, copy); });
    const double online = best_of([&] { remove_backup(copy); }, [&] { bench::sqlite_online_backup(data_file, copy); });
    const double checks = best_of(no_reset, [&] { bench::sqlite_checks(data_file); });
    remove_backup(copy);

    double snapshot = 0;
    {
        auto database = Database::lock_and_open(data_file);
        must(database.has_value(), "open");
        // The reset comes before a run and not after it, so the last backup stays on disk for the
        // inspection and the restore below. Opening and closing the database are not timed.
        snapshot = best_of([&] { remove_backup(backup); },
                           [&] { must(backup_repository::write_snapshot(*database, backup).has_value(), "snapshot"); });
        std::move(*database).close();
    }
    const double inspection =
        best_of(no_reset, [&] { must(backup_repository::inspect_backup_file(backup).has_value(), "inspection"); });

    // A full restore: prepared while the program runs, applied at the next start.
    double prepare = 1e300;
    // Minima like those of best_of, which does not fit here: a round has two clocks, with untimed
    // work before and between them.
    double apply = 1e300;
    for (int i = 0; i < kRepeats; ++i) {
        // A round can open the file afresh because the one before it closed the database that its
        // restore handed back.
        auto database = Database::lock_and_open(data_file);
        must(database.has_value(), "open");
        BackupService service{*database};
        // prepare_restore takes this result as an argument. It is obtained before the clock
        // starts, so this inspection is not part of the figure.
        auto confirmed = backup_repository::inspect_backup(*database, backup);
        must(confirmed.has_value(), "inspection");
        auto start = std::chrono::steady_clock::now();
        must(backup_repository::prepare_restore(service, backup, *confirmed).has_value(), "prepare");
        prepare = std::min(prepare, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // Closed between the two clocks, so its time falls in neither figure and
        // apply_pending_restore works on a data file this program has closed, as at a start.
        std::move(*database).close();
        start = std::chrono::steady_clock::now();
        auto applied = backup_restore::apply_pending_restore(data_file);
        apply = std::min(apply, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // A value alone does not show that a restore took place. Any other kind ends the run,
        // since its time would stand for different work.
        must(applied.has_value() && applied->kind == backup_restore::PendingRestoreOutcome::Kind::Restored, "apply");
        std::move(applied->database).close();
    }

    std::printf("floors: plain copy %.3f s, VACUUM INTO %.3f s, online backup %.3f s, integrity+fk checks %.3f s\n\n",
                plain_copy, vacuum, online, checks);
    report("snapshot (write_snapshot, inspected)", snapshot, "VACUUM INTO", vacuum);
    report("snapshot (write_snapshot, inspected)", snapshot, "plain copy", plain_copy);
    report("inspection (inspect_backup_file)", inspection, "integrity+fk checks", checks);
    // The second figure here is no floor but the snapshot measured above, to compare checking a
    // backup with making it.
    report("inspection (inspect_backup_file)", inspection, "snapshot", snapshot);
    report("restore: prepare_restore", prepare, "online backup", online);
    report("restore: apply_pending_restore", apply, "online backup", online);
    // The two minima are added: 4 s to prepare and 1 s to apply, beside a plain copy of 2 s, print
    // 2.50.
    report("restore: prepare + apply", prepare + apply, "plain copy", plain_copy);

    // A failed must aborts before this point and leaves the folder and its files in place. A
    // removal that fails here does not change the exit code.
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    return 0;
}
