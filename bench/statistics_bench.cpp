#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench_support.hpp"
#include "ledger_history.hpp"
#include "quillmoor/application/historical_statistics.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/application/statistics_analysis.hpp"
#include "quillmoor/application/statistics_periods.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/storage/account_repository.hpp"
#include "quillmoor/storage/category_repository.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/statistics_repository.hpp"
#include "statistics_history.hpp"

#if QUILLMOOR_BENCH_STATISTICS_PAGE
#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>

#include <memory>

#include "controllers/controller_context.hpp"
#include "controllers/statistics_controller.hpp"
#include "controllers/statistics_controller/statistics_analysis_controller.hpp"
#include "controllers/statistics_controller/statistics_view.hpp"
#include "main_window.hpp"
#include "main_window_view.hpp"
#include "task_runtime/task_runtime.hpp"
#endif

// The statistics views on fifteen years of one household (2010 to 2024), with
// SQLite's own plain SUM ... GROUP BY over the same rows as the floor. The
// number of transactions comes from QUILLMOOR_BENCH_TRANSACTIONS (100,000 by
// default); the data file is made once and kept in the temporary folder, since
// a million transactions take minutes to write. QUILLMOOR_BENCH_FILE names an
// existing data file to read instead (the shared ledger history, for one).
//
// The analysis page's datasets are measured for its periods as the page asks for
// them on 1 January 2025: "12 derniers mois" (argument 2) and "5 dernières années"
// (argument 4).
using namespace quillmoor;
using namespace quillmoor::storage;
using domain::CalendarDate;
using quillmoor::bench::must;
using namespace quillmoor::bench::statistics_history;

namespace {

struct Range {
    CalendarDate from;
    CalendarDate to;
};
Range range_of(const benchmark::State& state) {
    return state.range(0) == 0 ? Range{day("2024-01-01"), day("2024-12-31")}
                               : Range{day("2010-01-01"), day("2024-12-31")};
}

// Steps every row of a statement: what SQLite itself takes.
void floor_of(benchmark::State& state, std::string_view sql, bool bounded) {
    Fixture& f = fixture();
    const Range range = range_of(state);
    for (auto _ : state) {
        auto rows = f.database->acquire();
        must(rows.has_value(), "acquire");
        auto statement = rows->get().prepare(sql);
        must(statement.has_value(), "prepare");
        if (bounded) {
            statement->bind_all(f.household.to_string(), range.from.to_iso(), range.to.to_iso());
        } else {
            statement->bind_all(f.household.to_string(), range.to.to_iso());
        }
        benchmark::DoNotOptimize(bench::count_rows(*statement));
    }
}

constexpr std::string_view kFloorPerCategory =
    "SELECT s.category_id, SUM(s.amount_minor) FROM transactions t JOIN transaction_entries e ON e.transaction_id = "
    "t.id JOIN transaction_splits s ON s.transaction_entry_id = e.id WHERE t.household_id = ?1 AND "
    "t.transaction_date BETWEEN ?2 AND ?3 GROUP BY s.category_id";
constexpr std::string_view kFloorPerMonthAndCategory =
    "SELECT substr(t.transaction_date, 1, 7), s.category_id, SUM(s.amount_minor) FROM transactions t JOIN "
    "transaction_entries e ON e.transaction_id = t.id JOIN transaction_splits s ON s.transaction_entry_id = e.id "
    "WHERE t.household_id = ?1 AND t.transaction_date BETWEEN ?2 AND ?3 GROUP BY 1, 2";
// The kept monthly sums of the range, stepped as they are stored.
constexpr std::string_view kFloorKeptMonthSums =
    "SELECT month, expense, category_key, high_sum, low_sum FROM category_month_sums WHERE household_id = ?1 AND "
    "month BETWEEN substr(?2, 1, 7) AND substr(?3, 1, 7)";
constexpr std::string_view kFloorPerAccount =
    "SELECT e.account_id, SUM(e.amount_minor) FROM transactions t JOIN transaction_entries e ON e.transaction_id = "
    "t.id WHERE t.household_id = ?1 AND t.transaction_date <= ?2 GROUP BY e.account_id";

void BM_FloorPerCategory(benchmark::State& state) { floor_of(state, kFloorPerCategory, true); }
void BM_FloorPerMonthAndCategory(benchmark::State& state) { floor_of(state, kFloorPerMonthAndCategory, true); }
void BM_FloorPerAccount(benchmark::State& state) { floor_of(state, kFloorPerAccount, false); }
void BM_FloorKeptMonthSums(benchmark::State& state) { floor_of(state, kFloorKeptMonthSums, true); }

// Both sides' lines, then their groups, as the breakdown cards show them.
void BM_CategoryBreakdown(benchmark::State& state) {
    Fixture& f = fixture();
    const Range range = range_of(state);
    for (auto _ : state) {
        auto lines = application::historical_statistics::category_lines(*f.database, EUR, range.from, range.to, kToday);
        must(lines.has_value(), "lines");
        application::StatisticsPeriodSummary summary{
            EUR, {EUR, 0}, {EUR, 0}, {EUR, 0}, {EUR, 0}, {EUR, 0}, {EUR, 0}, lines->expense_lines, lines->income_lines};
        auto expenses = application::aggregate_statistics(summary, f.categories, true);
        auto incomes = application::aggregate_statistics(summary, f.categories, false);
        must(expenses.has_value() && incomes.has_value(), "groups");
        benchmark::DoNotOptimize(expenses->size() + incomes->size());
    }
}

// The expense trend, month by month, of every category.
void BM_ExpenseTrend(benchmark::State& state) {
    Fixture& f = fixture();
    const Range range = range_of(state);
    const application::CategorySelection all{application::CategorySelection::All{}};
    for (auto _ : state) {
        auto totals = application::historical_statistics::load(*f.database, f.categories, EUR, all, range.from,
                                                               range.to, kToday, application::granularity_month, true);
        must(totals.has_value(), "trend");
        benchmark::DoNotOptimize(totals->size());
    }
}

// Every category's expense month by month over the whole period.
void BM_MonthlyReportPerCategory(benchmark::State& state) {
    Fixture& f = fixture();
    const Range range = range_of(state);
    for (auto _ : state) {
        auto rows = statistics_repository::category_month_totals(*f.database, f.household, EUR, range.from, range.to);
        must(rows.has_value(), "report");
        benchmark::DoNotOptimize(rows->size());
    }
}

// The cash balance of all accounts, monthly for a year, quarterly for the whole period.
void BM_BalanceAnalysis(benchmark::State& state) {
    Fixture& f = fixture();
    const Range range = range_of(state);
    for (auto _ : state) {
        auto analysis = application::statistics_analysis::analyze(*f.database, EUR, range.from, range.to, kToday,
                                                                  state.range(0) != 0, std::nullopt);
        must(analysis.has_value(), "analysis");
        benchmark::DoNotOptimize(analysis->points.size());
    }
}

// The balance chart of one account of the five.
void BM_BalanceAnalysisOneAccount(benchmark::State& state) {
    Fixture& f = fixture();
    const Range range = range_of(state);
    auto accounts = account_repository::list_accounts(*f.database, f.household);
    must(accounts.has_value() && !accounts->empty(), "accounts");
    const domain::EntityId account = accounts->front().id();
    for (auto _ : state) {
        auto analysis = application::statistics_analysis::analyze(*f.database, EUR, range.from, range.to, kToday,
                                                                  state.range(0) != 0, account);
        must(analysis.has_value(), "analysis");
        benchmark::DoNotOptimize(analysis->points.size());
    }
}

// The page's period of the benchmark's argument (a period choice).
application::StatisticsRange period_of(const benchmark::State& state) {
    auto range = application::statistics_range(kToday, static_cast<int>(state.range(0)));
    must(range.has_value(), "period");
    return *range;
}

// The balance history card: both sides' monthly (or quarterly) totals of every category.
void BM_HistoryDataset(benchmark::State& state) {
    Fixture& f = fixture();
    const auto range = period_of(state);
    const application::CategorySelection all{application::CategorySelection::All{}};
    for (auto _ : state) {
        for (const bool expenses : {true, false}) {
            auto totals =
                application::historical_statistics::load(*f.database, f.categories, EUR, all, range.start, range.end,
                                                         kToday, application::granularity_of(range), expenses);
            must(totals.has_value(), "history");
            benchmark::DoNotOptimize(totals->size());
        }
    }
}

// Its floor: SQLite stepping the kept monthly sums of the period.
void BM_FloorHistoryDataset(benchmark::State& state) {
    Fixture& f = fixture();
    const auto range = period_of(state);
    for (auto _ : state) {
        auto rows = f.database->acquire();
        must(rows.has_value(), "acquire");
        auto statement = rows->get().prepare(kFloorKeptMonthSums);
        must(statement.has_value(), "prepare");
        statement->bind_all(f.household.to_string(), range.start.to_iso(), range.end.to_iso());
        benchmark::DoNotOptimize(bench::count_rows(*statement));
    }
}

// The cash balance card for all accounts, with the accounts' history starts its load reads.
void BM_CashDataset(benchmark::State& state) {
    Fixture& f = fixture();
    const auto range = period_of(state);
    for (auto _ : state) {
        auto starts = application::statistics_analysis::account_history_starts(*f.database);
        must(starts.has_value(), "starts");
        auto analysis = application::statistics_analysis::analyze(*f.database, EUR, range.start, range.end, kToday,
                                                                  range.quarterly, std::nullopt);
        must(analysis.has_value(), "analysis");
        benchmark::DoNotOptimize(analysis->points.size() + starts->size());
    }
}

// Its floor: SQLite stepping the kept day sums of every account up to the period's end.
void BM_FloorCashDataset(benchmark::State& state) {
    Fixture& f = fixture();
    const auto range = period_of(state);
    for (auto _ : state) {
        auto rows = f.database->acquire();
        must(rows.has_value(), "acquire");
        auto statement = rows->get().prepare(
            "SELECT account_id, day, high_sum, low_sum FROM account_day_sums WHERE household_id = ?1 AND "
            "currency_code = 'EUR' AND day <= ?2 AND row_count > 0");
        must(statement.has_value(), "prepare");
        statement->bind_all(f.household.to_string(), range.end.to_iso());
        benchmark::DoNotOptimize(bench::count_rows(*statement));
    }
}

#if QUILLMOOR_BENCH_STATISTICS_PAGE
// The page entered, as the program's root asks for it (a forced load), on the main
// window's interface object with the page's controllers and the real task runtime: until
// the history, both breakdowns, both trends and the cash card hold their results.
// Argument 0: no view (what the controllers alone cost the UI thread); 1: the program's
// window shown on the page, which then lays out and draws every result as it lands.
void BM_PageEnteredToResults(benchmark::State& state) {
    Fixture& f = fixture();
    auto runtime = std::make_shared<app::task_runtime::TaskRuntime>();
    {
        app::MainWindow window;
        window.set_main_currency("EUR");
        window.set_current_page(app::MainWindow::Page::analysis);
        std::unique_ptr<app::MainWindowView> view;
        if (state.range(0) == 1) {
            auto made = app::MainWindowView::create(window);
            must(made.has_value(), "view");
            view = std::move(*made);
            must(view->show().has_value(), "shown");
        }
        const auto context = app::controllers::program_context(window, runtime);
        // The page's two controllers as the program installs them, on the benchmark's day.
        const auto today = [] { return kToday; };
        app::controllers::StatisticsController(context, *f.database, today).register_callbacks();
        app::controllers::StatisticsAnalysisController(context, *f.database,
                                                       app::controllers::statistics_analysis::service_analysis(), today)
            .register_callbacks();
        const auto page = app::controllers::statistics_controller::view(window);
        const auto busy = [&] {
            return window.get_statistics_history_busy() || page.trend_busy(false) || page.trend_busy(true) ||
                   page.breakdowns_busy() || page.cash_busy();
        };
        // The longest the UI thread spent on one turn of its loop (the results applied).
        double longest_turn_ms = 0;
        for (auto _ : state) {
            page.set_cash_busy(true);
            window.load_statistics(true);
            while (busy()) {
                const auto start = std::chrono::steady_clock::now();
                QCoreApplication::processEvents(QEventLoop::AllEvents);
                longest_turn_ms = std::max(
                    longest_turn_ms,
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            }
        }
        state.counters["ui_longest_turn_ms"] = longest_turn_ms;
        state.counters["bars"] = page.history_bars()->count();
        state.counters["cash_points"] = page.cash_markers()->count();
    }
    runtime->shutdown();
}
#endif

// The page's periods: 2 "12 derniers mois", 4 "5 dernières années".
BENCHMARK(BM_FloorHistoryDataset)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryDataset)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorCashDataset)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CashDataset)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
#if QUILLMOOR_BENCH_STATISTICS_PAGE
BENCHMARK(BM_PageEnteredToResults)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

// Argument 0: the year 2024; 1: 2010 to 2024.
BENCHMARK(BM_FloorPerCategory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CategoryBreakdown)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorPerMonthAndCategory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpenseTrend)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorKeptMonthSums)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthlyReportPerCategory)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorPerAccount)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BalanceAnalysis)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BalanceAnalysisOneAccount)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
#if QUILLMOOR_BENCH_STATISTICS_PAGE
    // The controllers post their results to the UI thread's event loop.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
