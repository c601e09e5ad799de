#pragma once

// One household's fifteen years (2010 to 2024) shared by the statistics benchmarks: the
// data file is made once and kept in the temporary folder, since a million transactions
// take minutes to write. QUILLMOOR_BENCH_TRANSACTIONS sets its size (100,000 by default);
// QUILLMOOR_BENCH_FILE names an existing data file to read instead.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bench_support.hpp"
#include "ledger_history.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/storage/category_repository.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/executor.hpp"

namespace quillmoor::bench::statistics_history {

using domain::CalendarDate;
using storage::Connection;
using storage::Database;

constexpr int kYears = 15;
constexpr int kAccounts = 5;
constexpr int kExpenseCategories = 30;  // six groups of five; the last is the mortgage preset

inline CalendarDate day(std::string_view text) { return *CalendarDate::parse_iso(text); }

// An opening on each account, ordinary transactions (income one in ten, on five
// income categories, an entry without splits one in ten) and a mortgage paid on
// the 5th of every month.
inline void fill(Database& database, int transactions) {
    namespace lh = bench::ledger_history;
    auto borrowed = database.acquire();
    must(borrowed.has_value(), "acquire");
    Connection& c = borrowed->get();
    bench::in_one_transaction(c, [&] {
        const lh::Household h =
            lh::add_household(c, {.accounts = kAccounts,
                                  .opening_day = "2010-01-01",
                                  .expense_categories = kExpenseCategories,
                                  .group_size = 5,
                                  .income_names = {"Income 0", "Income 1", "Income 2", "Income 3", "Income 4"}});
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
        const char* chosen = std::getenv("QUILLMOOR_BENCH_FILE");
        const auto path = chosen != nullptr ? std::filesystem::path{chosen}
                                            : bench::generate_once(
                                                  std::filesystem::temp_directory_path() /
                                                      ("quillmoor-bench-statistics-" + std::to_string(count) + "-" +
                                                       std::string{bench::ledger_history::kShapeVersion} + ".sqlite"),
                                                  [&](Database& database) { fill(database, count); });
        auto opened = Database::lock_and_open(path);
        must(opened.has_value(), "open");
        database.emplace(std::move(*opened));
        auto home = application::household_service::current_household(*database);
        must(home.has_value(), "household");
        household = home->id();
        auto listed = storage::category_repository::list_categories(*database, *home);
        must(listed.has_value(), "categories");
        categories = std::move(*listed);
    }
};

inline Fixture& fixture() {
    static Fixture shared;
    return shared;
}

const domain::Currency EUR = *domain::Currency::parse("EUR");
const CalendarDate kToday = day("2025-01-01");

}  // namespace quillmoor::bench::statistics_history
