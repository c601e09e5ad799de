// The budgets page as a user waits for it: a month loaded and applied on the main
// window's interface object, with the page controllers installed as the program installs
// them, the real task runtime and the UI thread's event loop (offscreen, no view). The
// household holds QUILLMOOR_BENCH_TRANSACTIONS transactions (default 1,000,000) over
// fifteen years; its December 2024 has a group line for fourteen of its fifteen expense
// groups and a per-category line for each category of the last. The generated file is
// kept and each run works on a copy of it. Each figure is the median of several runs,
// beside the floor measured in the same run: SQLite itself summing the month's expense
// splits per category with a plain statement. Run by hand:
//   quillmoor-bench-budgets
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>

#include "controllers/accounts_controller/accounts_view.hpp"
#include "controllers/budgets_controller/budgets_view.hpp"
#include "controllers/controller_context.hpp"
#include "ledger_history.hpp"
#include "main_window.hpp"
#include "quillmoor/application/budget_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "startup/startup_sequence.hpp"
#include "task_runtime/task_runtime.hpp"

using namespace quillmoor;
using quillmoor::bench::must;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRuns = 15;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void wait_until(const std::function<bool()>& done) {
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// The month's expense splits summed per category: what the month's spending stands for.
constexpr const char* kFloor =
    "SELECT s.category_id, s.currency_code, SUM(s.amount_minor) FROM transactions t "
    "JOIN transaction_entries e ON e.transaction_id = t.id JOIN transaction_splits s ON s.transaction_entry_id = e.id "
    "WHERE t.household_id = ?1 AND t.transaction_date BETWEEN '2024-12-01' AND '2024-12-31' "
    "AND t.status = 'posted' AND t.transaction_kind = 'standard' GROUP BY s.category_id, s.currency_code";

double floor_ms(const fs::path& file, const std::string& home) {
    const bench::SqliteFloor floor{file};
    const auto start = Clock::now();
    floor.rows(kFloor, {home});
    return ms_since(start);
}

void add_budget(storage::Database& database, const std::string& home) {
    auto borrowed = database.acquire();
    must(borrowed.has_value(), "acquire");
    storage::Connection& c = borrowed->get();
    bench::in_one_transaction(c, [&] {
        const std::string budget = bench::new_id();
        bench::run(c, "INSERT INTO budgets (id, household_id, year, month) VALUES (?, ?, 2024, 12)", budget, home);
        for (int group = 0; group < 14; ++group) {
            bench::run(c,
                       "INSERT INTO budget_group_lines (id, budget_id, group_key, planned_minor, currency_code) "
                       "VALUES (?, ?, ?, ?, 'EUR')",
                       bench::new_id(), budget, "Group " + std::to_string(group),
                       static_cast<std::int64_t>(50000 + 10000 * group));
        }
        bench::run(c,
                   "INSERT INTO budget_lines (id, budget_id, category_id, planned_minor, currency_code) "
                   "SELECT lower(hex(randomblob(4))) || '-' || lower(hex(randomblob(2))) || '-4' || "
                   "substr(lower(hex(randomblob(2))), 2) || '-8' || substr(lower(hex(randomblob(2))), 2) || '-' || "
                   "lower(hex(randomblob(6))), ?, id, 20000, 'EUR' FROM categories "
                   "WHERE household_id = ? AND kind = 'expense' AND group_name = 'Group 14'",
                   budget, home);
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    const int transactions = bench::ledger_history::transaction_count(1000000);
    const fs::path generated = bench::ledger_history::generated_file(transactions);
    const fs::path file =
        generated.parent_path() / ("quillmoor-budgets-bench-" + std::to_string(::getpid()) + ".sqlite");
    fs::copy_file(generated, file, fs::copy_options::overwrite_existing);
    std::printf("%d transactions over %d years\n", transactions, bench::ledger_history::kYears);
    {
        auto opened = storage::Database::lock_and_open(file);
        must(opened.has_value(), "open");
        storage::Database& database = *opened;
        auto household = application::household_service::current_household(database);
        must(household.has_value(), "household");
        const std::string home = household->id().to_string();
        add_budget(database, home);
        const auto december = *domain::BudgetMonth::create(2024, 12);

        std::vector<double> service;
        std::vector<double> applied;
        std::vector<double> floors;
        for (int run = 0; run < kRuns; ++run) {
            const auto start = Clock::now();
            auto view = application::budget_service::month_view(database, december, *domain::Currency::parse("EUR"));
            must(view.has_value() && view->group_progress.size() == 14, "month view");
            service.push_back(ms_since(start));
            floors.push_back(floor_ms(file, home));
        }

        auto runtime = std::make_shared<app::task_runtime::TaskRuntime>();
        {
            app::MainWindow window;
            window.set_current_page(app::MainWindow::Page::budgets);
            const auto context = app::controllers::program_context(window, runtime);
            app::install_page_controllers(context, database);
            // The page starts on the clock's month: step to December 2024 and let everything settle.
            wait_until([&] {
                return !window.get_transactions_busy() && !app::controllers::accounts_controller::view(window).busy();
            });
            for (int guard = 0; guard < 240 && window.get_budget_month_label() != QStringLiteral("Décembre 2024");
                 ++guard) {
                window.previous_budget_month();
            }
            wait_until([&] { return !app::controllers::budgets_controller::view(window).busy(); });
            for (int run = 0; run < kRuns; ++run) {
                const auto start = Clock::now();
                window.load_budget_month();
                wait_until([&] { return !app::controllers::budgets_controller::view(window).busy(); });
                applied.push_back(ms_since(start));
                must(window.get_budget_lines() && window.get_budget_lines()->count() == 22, "rows shown");
            }
        }
        runtime->shutdown();
        const double floor = median(floors);
        std::printf("floor: the month's expense splits summed per category by SQLite, %.2f ms\n", floor);
        std::printf("%-40s %9.2f ms   ratio %6.2f\n", "month view (service)", median(service), median(service) / floor);
        std::printf("%-40s %9.2f ms   ratio %6.2f   target 100 ms: %s\n", "month loaded and applied", median(applied),
                    median(applied) / floor, median(applied) < 100 ? "met" : "MISSED");
        std::move(*opened).close();
    }
    fs::remove(file);
    return 0;
}
