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
using quillmoor::bench::new_id;
using quillmoor::bench::run;
using domain::CalendarDate;

namespace {

constexpr int kYears = 15;
constexpr int kAccounts = 5;
constexpr int kExpenseCategories = 30;  // six groups of five; the last is the mortgage preset
constexpr int kIncomeCategories = 5;

int transaction_count() {
    const char* text = std::getenv("QUILLMOOR_BENCH_TRANSACTIONS");
    return text ? std::atoi(text) : 100000;
}

CalendarDate day(std::string_view text) { return *CalendarDate::parse_iso(text); }

void fill(Database& database, int transactions) {
    auto borrowed = database.acquire();
    must(borrowed.has_value(), "acquire");
    Connection& c = borrowed->get();
    auto transaction = TransactionGuard::immediate(c);
    must(transaction.has_value(), "begin");
    const std::string home = new_id();
    const std::string person = new_id();
    run(c, "INSERT INTO households (id, name) VALUES (?, 'Home')", home);
    run(c, "INSERT INTO persons VALUES (?, ?, 'Ann')", person, home);
    std::vector<std::string> accounts;
    for (int i = 0; i < kAccounts; ++i) {
        accounts.push_back(new_id());
        run(c, "INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES (?, ?, ?, "
               "'checking', 'EUR')",
            accounts.back(), home, "Account " + std::to_string(i));
        run(c, "INSERT INTO account_owners VALUES (?, ?, 0)", accounts.back(), person);
        const std::string opening = new_id();
        run(c, "INSERT INTO transactions VALUES (?, ?, '2010-01-01', 'posted', 'Opening', 'account_opening')",
            opening, home);
        run(c, "INSERT INTO transaction_entries VALUES (?, ?, ?, 100000, 'EUR')", new_id(), opening, accounts.back());
    }
    std::vector<std::string> expense;
    for (int i = 0; i < kExpenseCategories; ++i) {
        expense.push_back(new_id());
        const bool mortgage = i == kExpenseCategories - 1;
        run(c, "INSERT INTO categories (id, household_id, name, kind, group_name, preset_key) VALUES (?, ?, ?, "
               "'expense', ?, ?)",
            expense.back(), home, "Category " + std::to_string(i), "Group " + std::to_string(i / 5),
            mortgage ? std::optional<std::string>{"credits_et_emprunts.credit_immobilier"} : std::nullopt);
    }
    std::vector<std::string> income;
    for (int i = 0; i < kIncomeCategories; ++i) {
        income.push_back(new_id());
        run(c, "INSERT INTO categories (id, household_id, name, kind, group_name) VALUES (?, ?, ?, 'income', 'Income')",
            income.back(), home, "Income " + std::to_string(i));
    }

    std::mt19937 random{20100101};
    const CalendarDate first = day("2010-01-01");
    const std::int64_t days = CalendarDate::days_between(first, day("2024-12-31")) + 1;
    const int mortgage_payments = kYears * 12;
    const int ordinary = transactions - mortgage_payments - kAccounts;
    for (int n = 0; n < ordinary; ++n) {
        const std::string id = new_id();
        const std::string date = first.add_days(static_cast<std::int64_t>(n) * days / ordinary)->to_iso();
        const std::size_t account_index = random() % kAccounts;
        const std::string& account = accounts[account_index];
        const char* status = n % 200 == 7 ? "planned" : "posted";
        if (n % 10 == 9) {
            const std::string& destination = accounts[(account_index + 1 + random() % (kAccounts - 1)) % kAccounts];
            const std::int64_t amount = 1000 + random() % 50000;
            run(c, "INSERT INTO transactions VALUES (?, ?, ?, ?, 'Transfer', 'transfer')", id, home, date, status);
            run(c, "INSERT INTO transaction_entries VALUES (?, ?, ?, ?, 'EUR')", new_id(), id, account, -amount);
            run(c, "INSERT INTO transaction_entries VALUES (?, ?, ?, ?, 'EUR')", new_id(), id, destination, amount);
            continue;
        }
        const bool is_income = n % 10 == 0;
        const bool unsplit = n % 10 == 3;
        const int split_count = unsplit ? 0 : is_income ? 1 : 1 + static_cast<int>(random() % 3);
        std::vector<std::int64_t> parts;
        std::int64_t total = 0;
        for (int k = 0; k < std::max(split_count, 1); ++k) {
            parts.push_back(100 + random() % 20000);
            total += parts.back();
        }
        const std::string entry = new_id();
        run(c, "INSERT INTO transactions VALUES (?, ?, ?, ?, ?, 'standard')", id, home, date, status,
            "Shop " + std::to_string(random() % 500));
        run(c, "INSERT INTO transaction_entries VALUES (?, ?, ?, ?, 'EUR')", entry, id, account,
            is_income ? total : -total);
        const std::size_t base = random() % (kExpenseCategories - 3);
        for (int k = 0; k < split_count; ++k) {
            const std::string& category =
                is_income ? income[random() % kIncomeCategories] : expense[base + static_cast<std::size_t>(k)];
            run(c, "INSERT INTO transaction_splits VALUES (?, ?, ?, ?, 'EUR')", new_id(), entry, category,
                is_income ? parts[k] : -parts[k]);
        }
    }

    // A mortgage paid on the 5th of every month, with its breakdown and the debt valuation it produced.
    const std::string rule = new_id();
    const std::string loan = new_id();
    run(c, "INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, "
           "category_id, frequency, start_date, end_date, active) VALUES (?, ?, ?, 'Loan', -100000, 'EUR', NULL, "
           "'monthly', '2010-01-05', NULL, 1)",
        rule, home, accounts[0]);
    run(c, "INSERT INTO liabilities VALUES (?, ?, 'House', 'mortgage', 'EUR', 20000000, '2010-01-01', NULL, 0)", loan,
        home);
    run(c, "INSERT INTO mortgage_details (liability_id, original_principal_minor, outstanding_principal_minor, "
           "currency, start_date, duration_months, monthly_payment_minor, payment_day, payment_account_id, "
           "annual_interest_rate_bps, lender, recurring_rule_id) VALUES (?, 20000000, 20000000, 'EUR', "
           "'2010-01-01', 240, 100000, 5, ?, 300, NULL, ?)",
        loan, accounts[0], rule);
    run(c, "INSERT INTO liability_valuations VALUES (?, ?, '2010-01-01', 20000000, 'EUR')", new_id(), loan);
    std::int64_t outstanding = 20000000;
    for (int m = 0; m < mortgage_payments; ++m) {
        const std::string date =
            CalendarDate::from_ymd(2010 + m / 12, static_cast<unsigned>(m % 12 + 1), 5)->to_iso();
        const std::int64_t interest = outstanding * 3 / 1200;
        const std::int64_t insurance = 2000;
        const std::int64_t principal = 100000 - interest - insurance;
        const std::string id = new_id();
        const std::string valuation = new_id();
        run(c, "INSERT INTO liability_valuations VALUES (?, ?, ?, ?, 'EUR')", valuation, loan, date,
            outstanding - principal);
        run(c, "INSERT INTO transactions VALUES (?, ?, ?, 'posted', 'Loan', 'standard')", id, home, date);
        run(c, "INSERT INTO transaction_entries VALUES (?, ?, ?, -100000, 'EUR')", new_id(), id, accounts[0]);
        run(c, "INSERT INTO recurring_postings VALUES (?, ?, ?, ?)", rule, date, id, valuation);
        run(c, "INSERT INTO mortgage_payment_details VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'EUR')", id, loan, rule, date,
            outstanding, principal, interest, insurance, outstanding - principal);
        outstanding -= principal;
    }
    must(transaction->commit().has_value(), "commit");
    must(c.execute_script("ANALYZE").has_value(), "analyze");
}

struct Fixture {
    std::optional<Database> database;
    domain::EntityId household = domain::EntityId::generate();
    std::vector<domain::Category> categories;

    Fixture() {
        const int count = transaction_count();
        const auto path =
            std::filesystem::temp_directory_path() / ("quillmoor-bench-statistics-" + std::to_string(count) + ".sqlite");
        if (!std::filesystem::exists(path)) {
            const auto partial = std::filesystem::path{path.string() + ".partial"};
            std::filesystem::remove(partial);
            std::FILE* f = std::fopen(partial.c_str(), "wb");
            must(f != nullptr, "create");
            std::fclose(f);
            std::fprintf(stderr, "writing %d transactions to %s\n", count, path.c_str());
            {
                auto opened = Database::lock_and_open(partial);
                must(opened.has_value(), "open");
                fill(*opened, count);
                std::move(*opened).close();
            }
            std::filesystem::remove(partial.string() + ".lock");
            std::filesystem::rename(partial, path);
        }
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
