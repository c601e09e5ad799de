/*
 * Times the loading of transaction list pages, and of mortgage payment rows, against one generated
 * ten-year history. The history is built once, on the first call of the shared fixture, which also
 * finds two cursors deep in the list. Each page benchmark starts from a common query for the
 * household, adds a cursor, account, category, group or period, and passes it to one timing loop.
 * The walk over all pages and the two mortgage payment benchmarks have loops of their own.
 * Counters report how many rows a load gave, so that times can be read against sizes.
 */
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
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/transaction_page.hpp"

using namespace quillmoor;
using namespace quillmoor::storage;
using domain::CalendarDate;
using domain::EntityId;
using quillmoor::bench::must;
using transaction_page::TransactionCategoryFilter;
using transaction_page::TransactionPageCursor;
using transaction_page::TransactionPageQuery;
using transaction_page::TransactionPeriodFilter;

namespace {

// Ten times 365 days is three days short of 2015 to 2024, which has three leap days, so the spread
// of ordinary transactions is slightly shorter than the calendar period.
constexpr int kYears = 10;
constexpr int kTransactions = 40000;
constexpr int kAccounts = 5;
constexpr int kCategories = 20;  // four groups of five

// A migrated data file with ten years of one household: 40,000 transactions over
// five accounts, most of them standard with one to three splits, a transfer in
// ten, a few planned ones, and a mortgage with a posted payment every month.
struct Fixture : bench::TemporaryDataFile {
    // A starting value only: fill() replaces it with the id of the household it adds, and every
    // query here depends on that one.
    EntityId household = EntityId::generate();
    std::vector<std::string> accounts;
    std::vector<std::string> categories;  // expense categories; the last is the mortgage preset
    // The cursor of the row 20,000 places down the list (about five years back).
    std::optional<TransactionPageCursor> deep_cursor;
    // The same depth within the first account's rows.
    std::optional<TransactionPageCursor> deep_account_cursor;

    // The order matters: cursor_at() reads the household id and the rows that fill() writes, and
    // accounts is empty until then.
    Fixture() {
        fill();
        deep_cursor = cursor_at(std::nullopt, 20000);
        // An even fifth of 40,000 transactions is 8,000 per account, so 4,000 is about the middle
        // of such a share, as 20,000 is of the whole list.
        deep_account_cursor = cursor_at(accounts[0], 4000);
    }

    void fill() {
        namespace lh = bench::ledger_history;
        auto borrowed = database->acquire();
        must(borrowed.has_value(), "acquire");
        Connection& c = borrowed->get();
        bench::in_one_transaction(c, [&] {
            // The mortgage's owner is the household's person.
            const lh::Household h = lh::add_household(c, {.accounts = kAccounts,
                                                          .owners = false,
                                                          .expense_categories = kCategories,
                                                          .group_size = 5,
                                                          .income_names = {"Salary"}});
            // The household description lives only inside this lambda, so the ids the benchmarks
            // filter by are kept in the fixture's members.
            household = *domain::EntityId::parse(h.home);
            accounts = h.accounts;
            categories = h.expense;
            const int mortgage_payments = kYears * 12;
            // 40,000 less 120 payments leaves 39,880. The planned test below can then hold only
            // for n above 39,580, and for about one in three of those, so around 100 rows. Its
            // random number is drawn only for these last rows, because the comparison comes first.
            const int ordinary = kTransactions - mortgage_payments;
            // The planned ones are among the last 300.
            lh::add_spread_transactions(
                c, h,
                {.seed = 20240301,
                 .first = *CalendarDate::from_ymd(2015, 1, 1),
                 .days = kYears * 365,
                 .count = ordinary,
                 .planned = [&](int n, std::mt19937& random) { return n > ordinary - 300 && random() % 3 == 0; }});
            // 120 payments of a 240-month loan: the mortgage is still running when the history
            // ends.
            lh::add_mortgage_history(c, h,
                                     {.first_year = 2015,
                                      .principal = 20000000,
                                      .duration_months = 240,
                                      .rate_percent = 3,
                                      .payments = mortgage_payments});
        });
    }

    // Finds the row that has offset rows before it, newest first, with the id deciding between
    // rows of one date. Without an account, ?2 is null and every transaction of the household
    // counts. With one, EXISTS counts a transaction once even if several of its entries touch the
    // account, so the offset stays a number of transactions.
    TransactionPageCursor cursor_at(std::optional<std::string> account, int offset) {
        auto borrowed = database->acquire();
        must(borrowed.has_value(), "acquire");
        auto found = query_optional(
            borrowed->get(),
            "SELECT t.transaction_date, t.id FROM transactions t WHERE t.household_id = ?1 AND (?2 IS NULL OR "
            "EXISTS (SELECT 1 FROM transaction_entries e WHERE e.transaction_id = t.id AND e.account_id = ?2)) "
            "ORDER BY t.transaction_date DESC, t.id DESC LIMIT 1 OFFSET ?3",
            [](const Row& row) -> Result<TransactionPageCursor> {
                auto day = decode_date_column(row, "transaction_date");
                if (!day) return std::unexpected(day.error());
                auto id = decode_id_column(row, "id");
                if (!id) return std::unexpected(id.error());
                return TransactionPageCursor{*day, *id};
            },
            household.to_string(), account, std::int64_t{offset});
        // Two checks: the query succeeded, and it found a row. An offset past the end of the list
        // gives no row and fails the second.
        must(found.has_value() && found->has_value(), "cursor");
        return **found;
    }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

// Getting the fixture before the loop keeps the filling of the data file out of the measured time.
void load(benchmark::State& state, const TransactionPageQuery& query) {
    Fixture& f = fixture();
    std::size_t items = 0;
    for (auto _ : state) {
        auto page = transaction_page::load_page(*f.database, query);
        must(page.has_value(), "load_page");
        items = page->items.size();
        benchmark::DoNotOptimize(page);
    }
    // The size of the last page loaded, not a sum over iterations. A value below the page size
    // shows that the filter ran out of rows.
    state.counters["items"] = static_cast<double>(items);
}

TransactionPageQuery base() { return TransactionPageQuery{.household_id = fixture().household, .page_size = 200}; }

void BM_FirstPage(benchmark::State& state) { load(state, base()); }

void BM_DeepPage(benchmark::State& state) {
    auto query = base();
    query.cursor = fixture().deep_cursor;
    load(state, query);
}

void BM_AccountFirstPage(benchmark::State& state) {
    auto query = base();
    query.account_id = *domain::EntityId::parse(fixture().accounts[0]);
    load(state, query);
}

void BM_AccountDeepPage(benchmark::State& state) {
    auto query = base();
    query.account_id = *domain::EntityId::parse(fixture().accounts[0]);
    // This cursor was found among the rows of accounts[0], so the filter above must name the same
    // account.
    query.cursor = fixture().deep_account_cursor;
    load(state, query);
}

void BM_CategoryFirstPage(benchmark::State& state) {
    auto query = base();
    query.category = TransactionCategoryFilter::category(*domain::EntityId::parse(fixture().categories[3]));
    load(state, query);
}

void BM_GroupDeepPage(benchmark::State& state) {
    auto query = base();
    query.category = TransactionCategoryFilter::group("Group 1");
    // The cursor comes from the unfiltered list, so its row need not belong to the group: it only
    // marks a date and id to continue from.
    query.cursor = fixture().deep_cursor;
    load(state, query);
}

void BM_MortgageCategoryPage(benchmark::State& state) {
    // Only the 120 mortgage payments match: the whole list is read.
    auto query = base();
    // 120 matches cannot fill a page of 200, so the search has no full page to stop at.
    query.category = TransactionCategoryFilter::category(*domain::EntityId::parse(fixture().categories.back()));
    load(state, query);
}

void BM_PostedYearPage(benchmark::State& state) {
    auto query = base();
    // A year holds about 4,000 of the 40,000 transactions, enough to fill this larger page.
    query.page_size = 500;
    query.period = TransactionPeriodFilter{domain::TransactionStatus::Posted, *CalendarDate::from_ymd(2019, 1, 1),
                                           *CalendarDate::from_ymd(2019, 12, 31)};
    load(state, query);
}

void BM_WalkAllPages(benchmark::State& state) {
    Fixture& f = fixture();
    std::size_t items = 0;
    for (auto _ : state) {
        // A new query in each iteration drops the last cursor, so every walk starts at the top;
        // items is reset with it and counts one walk. At 200 rows a page, 40,000 transactions take
        // about 200 loads.
        auto query = base();
        items = 0;
        while (true) {
            auto page = transaction_page::load_page(*f.database, query);
            must(page.has_value(), "load_page");
            items += page->items.size();
            if (!page->has_more) break;
            query.cursor = page->next_cursor;
        }
    }
    state.counters["items"] = static_cast<double>(items);
}

// With one payment a month, 2019 holds 12 of them; the ten-year variant below covers all 120.
void BM_PostedRowsOneYear(benchmark::State& state) {
    Fixture& f = fixture();
    std::size_t rows = 0;
    for (auto _ : state) {
        auto list = transaction_page::mortgage_payment_rows(
            *f.database, f.household, *CalendarDate::from_ymd(2019, 1, 1), *CalendarDate::from_ymd(2019, 12, 31));
        must(list.has_value(), "mortgage_payment_rows");
        rows = list->size();
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_PostedRowsTenYears(benchmark::State& state) {
    Fixture& f = fixture();
    std::size_t rows = 0;
    for (auto _ : state) {
        auto list = transaction_page::mortgage_payment_rows(
            *f.database, f.household, *CalendarDate::from_ymd(2015, 1, 1), *CalendarDate::from_ymd(2024, 12, 31));
        must(list.has_value(), "mortgage_payment_rows");
        rows = list->size();
    }
    state.counters["rows"] = static_cast<double>(rows);
}

}  // namespace

// Whichever benchmark runs first builds the fixture, so even a run filtered to a single one waits
// for the whole history to be written.
BENCHMARK(BM_FirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeepPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccountFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccountDeepPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CategoryFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupDeepPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MortgageCategoryPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostedYearPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkAllPages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostedRowsOneYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostedRowsTenYears)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
