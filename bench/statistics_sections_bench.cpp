#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench_support.hpp"
#include "controllers/statistics_controller/statistics_breakdown.hpp"
#include "controllers/statistics_controller/statistics_charts.hpp"
#include "controllers/statistics_controller/statistics_trends.hpp"
#include "ledger_history.hpp"
#include "quillmoor/application/historical_statistics.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/application/statistics_periods.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/storage/category_repository.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/executor.hpp"
#include "statistics_history.hpp"

// The analysis page's category breakdown and category trend cards on fifteen years of one
// household (2010 to 2024): each card's dataset as its request makes it, beside SQLite
// stepping the kept monthly sums of the same period (what every one of them reads), for the
// page's "12 derniers mois" (argument 2) and "5 dernières années" (argument 4) on 1 January
// 2025; then what the window thread does with a trend card's result. The data file is the
// statistics benchmark's (the same history, made once and kept in the temporary folder;
// QUILLMOOR_BENCH_TRANSACTIONS sets its size, 100,000 by default).
using namespace quillmoor;
using namespace quillmoor::storage;
using domain::CalendarDate;
using quillmoor::bench::must;
using namespace quillmoor::bench::statistics_history;

namespace {

// The page's period of the benchmark's first argument (a period choice).
application::StatisticsRange period_of(const benchmark::State& state) {
    auto range = application::statistics_range(kToday, static_cast<int>(state.range(0)));
    must(range.has_value(), "period");
    return *range;
}

// The floor: SQLite stepping the kept monthly sums of the period.
void BM_FloorKeptMonthSums(benchmark::State& state) {
    Fixture& f = fixture();
    const auto range = period_of(state);
    for (auto _ : state) {
        auto rows = f.database->acquire();
        must(rows.has_value(), "acquire");
        auto statement = rows->get().prepare(
            "SELECT month, expense, category_key, high_sum, low_sum FROM category_month_sums WHERE household_id = ?1 "
            "AND month BETWEEN substr(?2, 1, 7) AND substr(?3, 1, 7)");
        must(statement.has_value(), "prepare");
        statement->bind_all(f.household.to_string(), range.start.to_iso(), range.end.to_iso());
        benchmark::DoNotOptimize(bench::count_rows(*statement));
    }
}

// The category breakdown cards' dataset as their request makes it: both sides' lines of the
// period, grouped into at most eight rows each; then what the window thread does with it.
void BM_BreakdownDataset(benchmark::State& state) {
    namespace charts = app::controllers::statistics_charts;
    Fixture& f = fixture();
    const auto range = period_of(state);
    for (auto _ : state) {
        auto lines =
            application::historical_statistics::category_lines(*f.database, EUR, range.start, range.end, kToday);
        must(lines.has_value(), "lines");
        application::StatisticsPeriodSummary summary{
            EUR, {EUR, 0}, {EUR, 0}, {EUR, 0}, {EUR, 0}, {EUR, 0}, {EUR, 0}, lines->expense_lines, lines->income_lines};
        for (const auto& line : summary.expense_lines)
            summary.expense = *domain::Money::checked_add(summary.expense, line.amount);
        for (const auto& line : summary.income_lines)
            summary.income = *domain::Money::checked_add(summary.income, line.amount);
        auto expenses = charts::breakdown_rows(summary, f.categories, true, app::DataLanguage::French, 0);
        auto income = charts::breakdown_rows(summary, f.categories, false, app::DataLanguage::French, 0);
        must(expenses.has_value() && income.has_value(), "rows");
        auto view = app::controllers::statistics_breakdown::breakdown_view(
            {std::move(*expenses), std::move(*income), summary.income, range, day("2010-01-01")},
            app::DataLanguage::French, 0);
        benchmark::DoNotOptimize(view.expense_rows.size() + view.income_rows.size());
    }
}

// One trend card's dataset: its filter's totals per period, then its chart as the window
// thread builds it. Argument 0: the period; argument 1: 0 every expense, 1 one expense
// group, 2 every income.
void BM_TrendDataset(benchmark::State& state) {
    namespace charts = app::controllers::statistics_charts;
    Fixture& f = fixture();
    const auto range = period_of(state);
    const bool expenses = state.range(1) != 2;
    application::CategorySelection filter{application::CategorySelection::All{}};
    if (state.range(1) == 1) {
        const auto grouped = std::find_if(f.categories.begin(), f.categories.end(), [](const domain::Category& c) {
            return c.kind() == domain::CategoryKind::Expense && c.group_name().has_value();
        });
        must(grouped != f.categories.end(), "group");
        filter = {application::CategorySelection::Group{*grouped->group_name()}};
    }
    for (auto _ : state) {
        auto totals =
            application::historical_statistics::load(*f.database, f.categories, EUR, filter, range.start, range.end,
                                                     kToday, application::granularity_of(range), expenses);
        must(totals.has_value(), "trend");
        std::vector<charts::ChartPoint> points;
        for (const auto& total : *totals) points.push_back({total.total.amount_minor, total.start, total.end});
        auto view = app::controllers::statistics_trends::trend_view(
            charts::chart_series(points, day("2010-01-01"), kToday, EUR, 0), {expenses, true, std::nullopt},
            app::DataLanguage::French);
        benchmark::DoNotOptimize(view.bars.size());
    }
}

// What the window thread does with a trend card's result: its chart from the periods' totals.
void BM_TrendChartOnTheWindowThread(benchmark::State& state) {
    namespace charts = app::controllers::statistics_charts;
    Fixture& f = fixture();
    const auto range = period_of(state);
    const application::CategorySelection all{application::CategorySelection::All{}};
    auto totals = application::historical_statistics::load(*f.database, f.categories, EUR, all, range.start, range.end,
                                                           kToday, application::granularity_of(range), true);
    must(totals.has_value(), "trend");
    std::vector<charts::ChartPoint> points;
    for (const auto& total : *totals) points.push_back({total.total.amount_minor, total.start, total.end});
    for (auto _ : state) {
        auto view = app::controllers::statistics_trends::trend_view(
            charts::chart_series(points, day("2010-01-01"), kToday, EUR, 0), {true, true, std::nullopt},
            app::DataLanguage::French);
        benchmark::DoNotOptimize(view.bars.size());
    }
}

BENCHMARK(BM_FloorKeptMonthSums)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BreakdownDataset)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrendDataset)
    ->Args({2, 0})
    ->Args({4, 0})
    ->Args({2, 1})
    ->Args({4, 1})
    ->Args({2, 2})
    ->Args({4, 2})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrendChartOnTheWindowThread)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
