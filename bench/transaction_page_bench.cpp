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
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/transaction_page.hpp"

using namespace quillmoor;
using namespace quillmoor::storage;
using quillmoor::bench::must;
using quillmoor::bench::new_id;
using quillmoor::bench::run;
using domain::CalendarDate;
using domain::EntityId;
using transaction_page::TransactionCategoryFilter;
using transaction_page::TransactionPageCursor;
using transaction_page::TransactionPageQuery;
using transaction_page::TransactionPeriodFilter;

namespace {

constexpr int kYears = 10;
constexpr int kTransactions = 40000;
constexpr int kAccounts = 5;
constexpr int kCategories = 20;  // four groups of five

// A migrated data file with ten years of one household: 40,000 transactions over
// five accounts, most of them standard with one to three splits, a transfer in
// ten, a few planned ones, and a mortgage with a posted payment every month.
struct Fixture {
    std::filesystem::path dir;
    std::optional<Database> database;
    EntityId household = EntityId::generate();
    std::vector<std::string> accounts;
    std::vector<std::string> categories;  // expense categories; the last is the mortgage preset
    std::string salary = new_id();
    // The cursor of the row 20,000 places down the list (about five years back).
    std::optional<TransactionPageCursor> deep_cursor;
    // The same depth within the first account's rows.
    std::optional<TransactionPageCursor> deep_account_cursor;

    Fixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillmoor-bench-XXXXXX").string();
        must(::mkdtemp(pattern.data()) != nullptr, "mkdtemp");
        dir = pattern;
        const auto path = dir / "bench.sqlite";
        {
            std::FILE* f = std::fopen(path.c_str(), "wb");
            must(f != nullptr, "create");
            std::fclose(f);
        }
        auto opened = Database::lock_and_open(path);
        must(opened.has_value(), "open");
        database.emplace(std::move(*opened));
        fill();
        deep_cursor = cursor_at(std::nullopt, 20000);
        deep_account_cursor = cursor_at(accounts[0], 4000);
    }
    ~Fixture() {
        if (database) std::move(*database).close();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    void fill() {
        auto borrowed = database->acquire();
        must(borrowed.has_value(), "acquire");
        Connection& c = borrowed->get();
        auto transaction = TransactionGuard::immediate(c);
        must(transaction.has_value(), "begin");
        const std::string home = household.to_string();
        run(c, "INSERT INTO households (id, name) VALUES (?, 'Home')", home);
        for (int i = 0; i < kAccounts; ++i) {
            accounts.push_back(new_id());
            run(c, "INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES (?, ?, ?, "
                   "'checking', 'EUR')",
                accounts.back(), home, "Account " + std::to_string(i));
        }
        for (int i = 0; i < kCategories; ++i) {
            categories.push_back(new_id());
            const bool mortgage = i == kCategories - 1;
            run(c, "INSERT INTO categories (id, household_id, name, kind, group_name, preset_key) VALUES (?, ?, ?, "
                   "'expense', ?, ?)",
                categories.back(), home, "Category " + std::to_string(i), "Group " + std::to_string(i / 5),
                mortgage ? std::optional<std::string>{"credits_et_emprunts.credit_immobilier"} : std::nullopt);
        }
        run(c, "INSERT INTO categories (id, household_id, name, kind, group_name) VALUES (?, ?, 'Salary', 'income', "
               "'Income')",
            salary, home);

        std::mt19937 random{20240301};
        const CalendarDate first = *CalendarDate::from_ymd(2015, 1, 1);
        const int days = kYears * 365;
        const int mortgage_payments = kYears * 12;
        const int ordinary = kTransactions - mortgage_payments;
        for (int n = 0; n < ordinary; ++n) {
            const std::string id = new_id();
            const std::string day = first.add_days(static_cast<std::int64_t>(n) * days / ordinary)->to_iso();
            const std::size_t account_index = random() % kAccounts;
            const std::string& account = accounts[account_index];
            const bool planned = n > ordinary - 300 && random() % 3 == 0;
            const char* status = planned ? "planned" : "posted";
            if (n % 10 == 9) {
                const std::string& destination = accounts[(account_index + 1 + random() % (kAccounts - 1)) % kAccounts];
                const std::int64_t amount = 1000 + random() % 50000;
                run(c, "INSERT INTO transactions VALUES (?, ?, ?, ?, 'Transfer', 'transfer')", id, home, day, status);
                run(c, "INSERT INTO transaction_entries VALUES (?, ?, ?, ?, 'EUR')", new_id(), id, account, -amount);
                run(c, "INSERT INTO transaction_entries VALUES (?, ?, ?, ?, 'EUR')", new_id(), id, destination, amount);
                continue;
            }
            const bool income = n % 25 == 0;
            const int split_count = income ? 1 : 1 + static_cast<int>(random() % 3);
            std::vector<std::int64_t> parts;
            std::int64_t total = 0;
            for (int k = 0; k < split_count; ++k) {
                parts.push_back(100 + random() % 20000);
                total += parts.back();
            }
            const std::string entry = new_id();
            run(c, "INSERT INTO transactions VALUES (?, ?, ?, ?, ?, 'standard')", id, home, day, status,
                "Shop " + std::to_string(random() % 500));
            run(c, "INSERT INTO transaction_entries VALUES (?, ?, ?, ?, 'EUR')", entry, id, account,
                income ? total : -total);
            const std::size_t base = random() % (kCategories - 3);
            for (int k = 0; k < split_count; ++k) {
                run(c, "INSERT INTO transaction_splits VALUES (?, ?, ?, ?, 'EUR')", new_id(), entry,
                    income ? salary : categories[base + static_cast<std::size_t>(k)], income ? parts[k] : -parts[k]);
            }
        }

        // The mortgage: one posted payment a month with its breakdown and the
        // debt valuation it produced.
        const std::string rule = new_id();
        const std::string loan = new_id();
        run(c, "INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, "
               "category_id, frequency, start_date, end_date, active) VALUES (?, ?, ?, 'Loan', -100000, 'EUR', NULL, "
               "'monthly', '2015-01-05', NULL, 1)",
            rule, home, accounts[0]);
        run(c, "INSERT INTO liabilities VALUES (?, ?, 'House', 'mortgage', 'EUR', 20000000, '2015-01-01', NULL, 0)",
            loan, home);
        run(c, "INSERT INTO mortgage_details (liability_id, original_principal_minor, outstanding_principal_minor, "
               "currency, start_date, duration_months, monthly_payment_minor, payment_day, payment_account_id, "
               "annual_interest_rate_bps, lender, recurring_rule_id) VALUES (?, 20000000, 20000000, 'EUR', "
               "'2015-01-01', 240, 100000, 5, ?, 300, NULL, ?)",
            loan, accounts[0], rule);
        run(c, "INSERT INTO liability_valuations VALUES (?, ?, '2015-01-01', 20000000, 'EUR')", new_id(), loan);
        std::int64_t outstanding = 20000000;
        for (int m = 0; m < mortgage_payments; ++m) {
            const std::string day = CalendarDate::from_ymd(2015 + m / 12, static_cast<unsigned>(m % 12 + 1), 5)
                                        ->to_iso();
            const std::int64_t interest = outstanding * 3 / 1200;
            const std::int64_t insurance = 2000;
            const std::int64_t principal = 100000 - interest - insurance;
            const std::string id = new_id();
            const std::string valuation = new_id();
            run(c, "INSERT INTO liability_valuations VALUES (?, ?, ?, ?, 'EUR')", valuation, loan, day,
                outstanding - principal);
            run(c, "INSERT INTO transactions VALUES (?, ?, ?, 'posted', 'Loan', 'standard')", id, home, day);
            run(c, "INSERT INTO transaction_entries VALUES (?, ?, ?, -100000, 'EUR')", new_id(), id, accounts[0]);
            run(c, "INSERT INTO recurring_postings VALUES (?, ?, ?, ?)", rule, day, id, valuation);
            run(c, "INSERT INTO mortgage_payment_details VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'EUR')", id, loan, rule, day,
                outstanding, principal, interest, insurance, outstanding - principal);
            outstanding -= principal;
        }
        must(transaction->commit().has_value(), "commit");
    }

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
        must(found.has_value() && found->has_value(), "cursor");
        return **found;
    }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void load(benchmark::State& state, const TransactionPageQuery& query) {
    Fixture& f = fixture();
    std::size_t items = 0;
    for (auto _ : state) {
        auto page = transaction_page::load_page(*f.database, query);
        must(page.has_value(), "load_page");
        items = page->items.size();
        benchmark::DoNotOptimize(page);
    }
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
    query.account_id = *parse_uuid_text(fixture().accounts[0]);
    load(state, query);
}

void BM_AccountDeepPage(benchmark::State& state) {
    auto query = base();
    query.account_id = *parse_uuid_text(fixture().accounts[0]);
    query.cursor = fixture().deep_account_cursor;
    load(state, query);
}

void BM_CategoryFirstPage(benchmark::State& state) {
    auto query = base();
    query.category = TransactionCategoryFilter::category(*parse_uuid_text(fixture().categories[3]));
    load(state, query);
}

void BM_GroupDeepPage(benchmark::State& state) {
    auto query = base();
    query.category = TransactionCategoryFilter::group("Group 1");
    query.cursor = fixture().deep_cursor;
    load(state, query);
}

void BM_MortgageCategoryPage(benchmark::State& state) {
    // Only the 120 mortgage payments match: the whole list is read.
    auto query = base();
    query.category = TransactionCategoryFilter::category(*parse_uuid_text(fixture().categories.back()));
    load(state, query);
}

void BM_PostedYearPage(benchmark::State& state) {
    auto query = base();
    query.page_size = 500;
    query.period = TransactionPeriodFilter{domain::TransactionStatus::Posted, *CalendarDate::from_ymd(2019, 1, 1),
                                           *CalendarDate::from_ymd(2019, 12, 31)};
    load(state, query);
}

void BM_WalkAllPages(benchmark::State& state) {
    Fixture& f = fixture();
    std::size_t items = 0;
    for (auto _ : state) {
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

void BM_PostedRowsOneYear(benchmark::State& state) {
    Fixture& f = fixture();
    std::size_t rows = 0;
    for (auto _ : state) {
        auto list = transaction_page::mortgage_payment_rows(*f.database, f.household,
                                                            *CalendarDate::from_ymd(2019, 1, 1),
                                                            *CalendarDate::from_ymd(2019, 12, 31));
        must(list.has_value(), "mortgage_payment_rows");
        rows = list->size();
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_PostedRowsTenYears(benchmark::State& state) {
    Fixture& f = fixture();
    std::size_t rows = 0;
    for (auto _ : state) {
        auto list = transaction_page::mortgage_payment_rows(*f.database, f.household,
                                                            *CalendarDate::from_ymd(2015, 1, 1),
                                                            *CalendarDate::from_ymd(2024, 12, 31));
        must(list.has_value(), "mortgage_payment_rows");
        rows = list->size();
    }
    state.counters["rows"] = static_cast<double>(rows);
}

}  // namespace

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
