// Saves while the program reads much: with the rollback journal a reader holds up every
// commit, and a save fails once it has waited the busy timeout (5 s). On a copy of the
// shared history (QUILLMOOR_BENCH_TRANSACTIONS transactions, default 1,000,000; run it
// at 100,000 too), a small write is made every 200 ms on a connection of its own, with
// the program's settings, while:
// - the program starts: the main window's page controllers installed as the program
//   installs them (the first loads of every page), then the Transactions editor opened,
//   which builds the category suggester from the whole history; for the first minute.
//   The day's automatic backup is left out (it is not started): its reading is measured
//   by the backup benchmark;
// - the whole list is exported to a CSV file from the export dialog.
// Reported: how many writes were made, how many failed, the slowest; and the export's
// time beside SQLite stepping the same rows (every header of the household newest first,
// every entry, every split), each export followed by the floor. Run by hand (argument "start" or "export"
// for one part alone):
//   quillmoor-bench-long-reads [start|export]
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>

#include "bench_support.hpp"
#include "controllers/controller_context.hpp"
#include "ledger_history.hpp"
#include "main_window.hpp"
#include "quillmoor/application/household_service.hpp"
#include "startup/startup_sequence.hpp"
#include "task_runtime/task_runtime.hpp"

using namespace quillmoor;
using quillmoor::bench::must;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Runs the UI thread's events until `done` holds, looking every 5 ms: asleep in between,
// not spinning on a core the export's thread could use.
void wait_until(const std::function<bool()>& done) {
    while (!done()) {
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

// Runs the UI thread's events for `ms` milliseconds.
void run_events_for(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A small write every 200 ms on a connection of its own, from start() to stop().
class Writer {
public:
    explicit Writer(const fs::path& file) {
        auto opened = storage::Connection::open(file);
        must(opened.has_value(), "writer open");
        connection_ = std::move(*opened);
    }

    void start() {
        stopping_ = false;
        durations_.clear();
        failures_.clear();
        thread_ = std::thread([this] {
            auto next = Clock::now();
            while (!stopping_) {
                const auto begun = Clock::now();
                auto written =
                    storage::write_atomically(*connection_, [](storage::Connection& c) -> storage::Result<void> {
                        auto done = c.execute_script("UPDATE households SET name = name");
                        if (!done) return storage::fail(storage::repository_error(done.error()));
                        return {};
                    });
                const double ms = ms_since(begun);
                {
                    const std::lock_guard lock{mutex_};
                    durations_.push_back(ms);
                    if (!written) failures_.push_back(written.error().debug());
                }
                next += std::chrono::milliseconds{200};
                std::this_thread::sleep_until(next);
                if (Clock::now() > next) next = Clock::now();
            }
        });
    }

    void stop() {
        stopping_ = true;
        thread_.join();
    }

    void report(const char* what) {
        const std::lock_guard lock{mutex_};
        double slowest = 0;
        for (const double ms : durations_) slowest = std::max(slowest, ms);
        std::printf("%-40s %4zu writes, %zu failed, slowest %7.1f ms   target: none failed, slowest <= 1500 ms  %s\n",
                    what, durations_.size(), failures_.size(), slowest,
                    failures_.empty() && slowest <= 1500 ? "met" : "MISSED");
        for (const auto& failure : failures_) std::printf("    %s\n", failure.c_str());
    }

private:
    std::unique_ptr<storage::Connection> connection_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::vector<double> durations_;
    std::vector<std::string> failures_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const std::string part = argc > 1 ? argv[1] : "";

    const int transactions = bench::ledger_history::transaction_count(1000000);
    const fs::path generated = bench::ledger_history::generated_file(transactions);
    // The writes go into the file: a copy keeps the generated one as it was.
    const fs::path file = generated.parent_path() / ("quillmoor-long-reads-" + std::to_string(::getpid()) + ".sqlite");
    fs::copy_file(generated, file, fs::copy_options::overwrite_existing);
    std::printf("%d transactions, file %.0f MiB\n", transactions,
                static_cast<double>(fs::file_size(file)) / (1024.0 * 1024.0));
    {
        auto opened = storage::Database::lock_and_open(file);
        must(opened.has_value(), "open");
        const storage::Database& database = *opened;
        auto household = application::household_service::current_household(database);
        must(household.has_value(), "household");
        const std::string home = household->id().to_string();
        Writer writer{file};
        auto runtime = std::make_shared<app::task_runtime::TaskRuntime>();
        {
            app::MainWindow window;
            const auto context = app::controllers::program_context(window, runtime);
            window.set_current_page(app::MainWindow::Page::transactions);

            // The start: every page's first load, then the editor and its suggester.
            if (part != "export") writer.start();
            app::install_page_controllers(context, database);
            run_events_for(500);
            window.new_transaction();
            run_events_for(part == "export" ? 10000 : 60000 - 500);
            if (part != "export") {
                writer.stop();
                writer.report("first minute after the start");
            }
            window.set_editor_mode(0);
            if (part == "start") {
                runtime->shutdown();
                std::move(*opened).close();
                fs::remove(file);
                fs::remove(file.string() + ".lock");
                return 0;
            }

            // The whole list exported, writes going on meanwhile.
            const fs::path out = file.parent_path() / ("quillmoor-long-reads-export-" + std::to_string(::getpid()));
            fs::create_directories(out);
            window.open_transactions_export();
            wait_until([&] { return !window.get_export_busy(); });
            window.export_browse_parent(0, QString::fromStdString(out.string()));
            wait_until([&] { return !window.get_export_busy(); });
            // The first export with the writes going on; then QUILLMOOR_BENCH_RUNS (default 5)
            // exports without, each followed by the floor, and the median of the pairs' ratios:
            // a shared machine's speed drifts from one run to the next, much less within a pair.
            const int runs = qEnvironmentVariableIsEmpty("QUILLMOOR_BENCH_RUNS")
                                 ? 5
                                 : std::max(1, qEnvironmentVariableIntValue("QUILLMOOR_BENCH_RUNS"));
            bench::SqliteFloor floor{file};
            const auto floor_run = [&] {
                return bench::time_of([&] {
                    floor.rows(
                        "SELECT * FROM transactions WHERE household_id = ?1 "
                        "ORDER BY transaction_date DESC, id DESC",
                        {home});
                    floor.rows("SELECT * FROM transaction_entries");
                    floor.rows("SELECT * FROM transaction_splits");
                });
            };
            std::vector<double> exports;
            std::vector<double> floors;
            std::vector<double> ratios;
            double with_writes = 0;
            for (int run = 0; run <= runs; ++run) {
                const std::string name = "all-" + std::to_string(run) + ".csv";
                if (run != 0) {
                    window.open_transactions_export();
                    wait_until([&] { return !window.get_export_busy(); });
                }
                if (run == 0) writer.start();
                const auto export_start = Clock::now();
                window.export_transactions(QString::fromStdString(name));
                wait_until([&] { return !window.get_export_busy(); });
                const double took = ms_since(export_start);
                if (window.get_export_dialog_open() || !fs::exists(out / name)) {
                    std::printf("export %d failed: %s\n", run, window.get_export_status_text().toStdString().c_str());
                    must(false, "export");
                }
                if (run == 0) {
                    writer.stop();
                    writer.report("during the whole list's export");
                    with_writes = took;
                } else {
                    exports.push_back(took);
                    floors.push_back(floor_run());
                    ratios.push_back(took / floors.back());
                }
                if (run != 0) fs::remove(out / name);
            }
            const double size = static_cast<double>(fs::file_size(out / "all-0.csv")) / (1024.0 * 1024.0);
            const double ratio = bench::median(ratios);
            std::printf(
                "whole list exported (%.0f MiB), median of %d: %.0f ms (with the writes: %.0f ms)   floor %.0f ms   "
                "ratio %.2f (pairs %.2f to %.2f)   target <= 3  %s\n",
                size, runs, bench::median(exports), with_writes, bench::median(floors), ratio,
                *std::ranges::min_element(ratios), *std::ranges::max_element(ratios), ratio <= 3.0 ? "met" : "MISSED");
            fs::remove_all(out);
            run_events_for(300);
        }
        runtime->shutdown();
        std::move(*opened).close();
    }
    fs::remove(file);
    fs::remove(file.string() + ".lock");
    return 0;
}
