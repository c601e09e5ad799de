#include <benchmark/benchmark.h>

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

// The statistics views on fifteen years of one household (2010 to 2024), with
// SQLite's own plain SUM ... GROUP BY over the same rows as the floor. The
// number of transactions comes from QUILLMOOR_BENCH_TRANSACTIONS (100,000 by
// default); the data file is made once and kept in the temporary folder, since
// a million transactions take minutes to write.
using namespace quillmoor;
using namespace quillmoor::storage;
using quillmoor::bench::must;
using domain::CalendarDate;

namespace {

constexpr int kYears = 15;
constexpr int kAccounts = 5;
constexpr int kExpenseCategories = 30;  // six groups of five; the last is the mortgage preset

CalendarDate day(std::string_view text) { return *CalendarDate::parse_iso(text); }

// An opening on each account, ordinary transactions (income one in ten, on five
// income categories, an entry without splits one in ten) and a mortgage paid on
// the 5th of every month.
void fill(Database& database, int transactions) {
    namespace lh = bench::ledger_history;
    auto borrowed = database.acquire();
    must(borrowed.has_value(), "acquire");
    Connection& c = borrowed->get();
    bench::in_one_transaction(c, [&] {
        const lh::Household h = lh::add_household(c, {.accounts = kAccounts,
                                                      .opening_day = "2010-01-01",
                                                      .expense_categories = kExpenseCategories,
                                                      .group_size = 5,
                                                      .income_names = {"Income 0", "Income 1", "Income 2", "Income 3",
                                                                       "Income 4"}});
        const CalendarDate first = day("2010-01-01");
        const int mortgage_payments = kYears * 12;
        lh::add_spread_transactions(c, h,
                                    {.seed = 20100101,
                                     .first = first,
                                     .days = CalendarDate::days_between(first, day("2024-12-31")) + 1,
                                     .count = transactions - mortgage_payments - kAccounts,
                                     .planned = [](int n, std::mt19937&) { return n % 200 == 7; },
                                     .income_every = 10,
                                     .unsplit = true});
        lh::add_mortgage_history(c, h,
                                 {.first_year = 2010,
                                  .principal = 20000000,
                                  .duration_months = 240,
                                  .rate_percent = 3,
                                  .payments = mortgage_payments});
    });
    must(c.execute_script("ANALYZE").has_value(), "analyze");
}

struct Fixture {
    std::optional<Database> database;
    domain::EntityId household = domain::EntityId::generate();
    std::vector<domain::Category> categories;

    Fixture() {
        const int count = bench::ledger_history::transaction_count(100000);
        const auto path = bench::generate_once(
            std::filesystem::temp_directory_path() / ("quillmoor-bench-statistics-" + std::to_string(count) + ".sqlite"),
            [&](Database& database) { fill(database, count); });
        auto opened = Database::lock_and_open(path);
        must(opened.has_value(), "open");
        database.emplace(std::move(*opened));
        auto home = application::household_service::current_household(*database);
        must(home.has_value(), "household");
        household = home->id();
        auto listed = category_repository::list_categories(*database, *home);
        must(listed.has_value(), "categories");
        categories = std::move(*listed);
    }
};

Fixture& fixture() {
    static Fixture shared;
    return shared;
}

const domain::Currency EUR = *domain::Currency::parse("EUR");
const CalendarDate kToday = day("2025-01-01");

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
        std::int64_t count = 0;
        while (true) {
            auto step = statement->step();
            must(step.has_value(), "step");
            if (!*step) break;
            ++count;
        }
        benchmark::DoNotOptimize(count);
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
        application::StatisticsPeriodSummary summary{EUR, {EUR, 0}, {EUR, 0}, {EUR, 0}, {EUR, 0}, {EUR, 0},
                                                     {EUR, 0}, lines->expense_lines, lines->income_lines};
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

BENCHMARK_MAIN();
