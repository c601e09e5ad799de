/*
 * Times the storage reads behind the net-worth history on a temporary data file that holds ten
 * years of one household. A benchmark asks fixture() for the file matching its per_day argument.
 * The first request fills that file in one SQLite transaction and later requests get the same one,
 * so the filling stays outside the timed loops. The reads that take a date are given kToday, the
 * last day that fill() writes, so a change to the period has to be made in both places.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench_support.hpp"
#include "ledger_history.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/asset_repository.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/net_worth_history.hpp"

using namespace quillmoor;
using namespace quillmoor::storage;
using domain::CalendarDate;
using domain::EntityId;
using quillmoor::bench::must;
using quillmoor::bench::new_id;
using quillmoor::bench::run;

namespace {

constexpr int kYears = 10;
// Also the modulus that spreads the daily entries, so it has to equal the number of accounts
// add_household() returns.
constexpr int kAccounts = 6;

// A migrated data file holding ten years of one household: `per_day` standard
// transactions a day spread over six accounts, a transfer and a planned payment
// every week, four assets valued monthly, a financial asset with a monthly
// movement and observation, and a mortgage with 120 posted payments.
struct Fixture : bench::TemporaryDataFile {
    // Both ids are replaced by fill() with those of the rows it creates, before the constructor
    // returns.
    EntityId household = EntityId::generate();
    EntityId first_account = EntityId::generate();
    // Counts what the transaction lambda inserts, planned rows included. With per_day 5 that is
    // 18265 daily, 6 opening, 522 transfer, 522 planned, 120 loan and 120 fund transactions:
    // 19555. With per_day 20 it is 74350.
    std::int64_t transactions = 0;

    // The base class is constructed first, so its database is ready when fill() borrows a
    // connection.
    explicit Fixture(int per_day) { fill(per_day); }

    void fill(int per_day) {
        auto borrowed = database->acquire();
        must(borrowed.has_value(), "acquire");
        Connection& c = borrowed->get();
        // One transaction around the whole fill: left to itself, SQLite would commit after each of
        // the many thousand inserts.
        auto tx = TransactionGuard::immediate(c);
        must(tx.has_value(), "begin");
        const bench::ledger_history::Household h =
            bench::ledger_history::add_household(c, {.accounts = kAccounts, .owners = false});
        household = *domain::EntityId::parse(h.home);
        first_account = *domain::EntityId::parse(h.accounts[0]);
        const std::string& home = h.home;
        const std::string& ann = h.person;
        const std::vector<std::string>& accounts = h.accounts;
        const CalendarDate start = *CalendarDate::from_ymd(2015, 1, 1);
        // Inserts the parent row and returns its id, which entry() needs; a transaction has no
        // amount until an entry is attached to it.
        auto transaction = [&](const std::string& date, const char* status, const char* kind) {
            const std::string id = new_id();
            run(c, "INSERT INTO transactions VALUES (?1, ?2, ?3, ?4, 'Label', ?5)", id, home, date, status, kind);
            ++transactions;
            return id;
        };
        auto entry = [&](const std::string& transaction_id, const std::string& account, std::int64_t amount) {
            const std::string id = new_id();
            run(c, "INSERT INTO transaction_entries VALUES (?1, ?2, ?3, ?4, 'EUR')", id, transaction_id, account,
                amount);
            return id;
        };
        for (const auto& account : accounts) {
            entry(transaction(start.to_iso(), "posted", "account_opening"), account, 100000);
        }

        std::vector<std::string> assets;
        // The order matters further down: assets[0], the real estate, is linked to the loan, and
        // the financial asset has to stay last because it is taken with back() and left out of the
        // monthly valuation loop.
        for (const char* kind : {"real_estate", "vehicle", "valuable", "other", "financial_asset"}) {
            assets.push_back(new_id());
            run(c,
                "INSERT INTO assets (id, household_id, name, currency, archived, kind) VALUES (?1, ?2, ?3, 'EUR', 0, "
                "?4)",
                assets.back(), home, std::string("Asset ") + kind, kind);
            run(c, "INSERT INTO asset_owners VALUES (?1, ?2, 0)", assets.back(), ann);
        }
        const std::string fund = assets.back();

        // Both ids are made up front because the mortgage details name the loan and the rule
        // together, and each posting names the rule again.
        const std::string rule = new_id();
        const std::string loan = new_id();
        run(c,
            "INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, "
            "category_id, frequency, start_date, end_date, active, rule_kind, destination_account_id) "
            "VALUES (?1, ?2, ?3, 'Loan', -100000, 'EUR', NULL, 'monthly', '2015-01-05', NULL, 1, 'standard', NULL)",
            rule, home, accounts[0]);
        run(c,
            "INSERT INTO liabilities (id, household_id, name, kind, currency, original_amount_minor, start_date, "
            "linked_asset_id, archived) VALUES (?1, ?2, 'Loan', 'mortgage', 'EUR', 20000000, '2015-01-05', ?3, 0)",
            loan, home, assets[0]);
        run(c, "INSERT INTO liability_owners VALUES (?1, ?2, 0)", loan, ann);
        run(c,
            "INSERT INTO mortgage_details (liability_id, original_principal_minor, outstanding_principal_minor, "
            "currency, start_date, duration_months, monthly_payment_minor, payment_day, payment_account_id, "
            "annual_interest_rate_bps, lender, recurring_rule_id) VALUES (?1, 20000000, 8000000, 'EUR', "
            "'2015-01-05', 240, 100000, 5, ?2, NULL, NULL, ?3)",
            loan, accounts[0], rule);
        // Dated the day before the first payment, so the full 20000000 stands as a balance of its
        // own before the payment of 5 January lowers it.
        run(c, "INSERT INTO liability_valuations VALUES (?1, ?2, '2015-01-04', 20000000, 'EUR')", new_id(), loan);

        // From 2015-01-01 up to but not including 2025-01-01: 3653 days, with the leap days of
        // 2016, 2020 and 2024.
        const int days = static_cast<int>(CalendarDate::days_between(start, *start.add_months(12 * kYears)));
        // Falls by 100000 on the 5th of each month. After 120 payments it reaches 8000000, the
        // outstanding principal already written in mortgage_details, so a change to the years or
        // the payment has to be carried over there.
        std::int64_t outstanding = 20000000;
        std::int64_t fund_value = 100000;
        for (int d = 0; d < days; ++d) {
            const CalendarDate day = *start.add_days(d);
            const std::string date = day.to_iso();
            for (int k = 0; k < per_day; ++k) {
                // The account moves on by one with each day and each transaction: on day 4, k = 3
                // goes to account (4 + 3) % 6 = 1. Every third k is an income of 250000, the
                // others are expenses that differ by k, such as -4201 for k = 1.
                const auto t = transaction(date, "posted", "standard");
                entry(t, accounts[static_cast<std::size_t>((d + k) % kAccounts)], (k % 3 == 0) ? 250000 : -4200 - k);
            }
            if (d % 7 == 0) {
                const auto t = transaction(date, "posted", "transfer");
                // The two entries of a transfer cancel out, so it moves money between accounts
                // without changing their total.
                entry(t, accounts[0], -20000);
                entry(t, accounts[1], 20000);
                entry(transaction(date, "planned", "standard"), accounts[2], -9900);
            }
            if (day.day() == 5) {
                outstanding -= 100000;
                const auto t = transaction(date, "posted", "standard");
                entry(t, accounts[0], -100000);
                // The valuation's id is kept because the posting ties together the rule, the date,
                // the transaction and the balance that resulted from it.
                const std::string valuation = new_id();
                run(c, "INSERT INTO liability_valuations VALUES (?1, ?2, ?3, ?4, 'EUR')", valuation, loan, date,
                    outstanding);
                run(c, "INSERT INTO recurring_postings VALUES (?1, ?2, ?3, ?4)", rule, date, t, valuation);
            }
            if (day.day() == 15) {
                // Stops before the last asset, the fund, which is valued separately below. The day
                // number makes each value differ: the first asset starts at 1000014 on day 14.
                for (std::size_t a = 0; a + 1 < assets.size(); ++a) {
                    run(c, "INSERT INTO asset_valuations VALUES (?1, ?2, ?3, ?4, 'EUR')", new_id(), assets[a], date,
                        static_cast<std::int64_t>(1000000 * (a + 1) + d));
                }
                run(c, "INSERT INTO asset_valuations VALUES (?1, ?2, ?3, ?4, 'EUR')", new_id(), fund, date, fund_value);
                const auto t = transaction(date, "posted", "asset_transfer");
                // The account loses 10000 and the movement records the same sum as positive, since
                // it enters the fund. The movement also needs this entry's id.
                const auto e = entry(t, accounts[0], -10000);
                run(c,
                    "INSERT INTO financial_asset_movements (id, asset_id, transaction_id, entry_id, account_id, "
                    "effective_date, amount_minor, currency, correction_of, operation_key) "
                    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, 10000, 'EUR', NULL, ?7)",
                    new_id(), fund, t, e, accounts[0], date, new_id());
                // Raised after the day's observation is written: 10000 paid in and 500 of growth.
                // The first observation is therefore 100000 and the second 110500.
                fund_value += 10500;
            }
        }
        must(tx->commit().has_value(), "commit");
        // Run once the rows are committed, so that SQLite's planner has statistics on the filled
        // tables when the reads are timed.
        must(execute(c, "ANALYZE").has_value(), "analyze");
    }
};

// Google Benchmark may call a benchmark function several times while it settles the iteration
// count; the static map keeps those calls, and the other benchmarks, from filling the file again.
Fixture& fixture(int per_day) {
    static std::map<int, std::unique_ptr<Fixture>> fixtures;
    auto& slot = fixtures[per_day];
    if (!slot) slot = std::make_unique<Fixture>(per_day);
    return *slot;
}

const CalendarDate kToday = *CalendarDate::from_ymd(2024, 12, 31);

void bm_load_history_rows(benchmark::State& state) {
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    std::size_t rows = 0;
    for (auto _ : state) {
        auto result = net_worth_history::load_history_rows(*f.database, f.household, kToday);
        must(result.has_value(), "load_history_rows");
        rows = result->size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["transactions"] = static_cast<double>(f.transactions);
    // The library multiplies the value by the iterations and divides by the measured time: 1000
    // rows read 50 times in 2 seconds give 25000 rows/s.
    state.counters["rows/s"] =
        benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(bm_load_history_rows)->ArgName("per_day")->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

// Reads accounts[0], which carries the weekly transfer, the loan payments and the fund deposits
// besides its share of the daily entries.
void bm_account_history_rows(benchmark::State& state) {
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    std::size_t rows = 0;
    for (auto _ : state) {
        auto result = net_worth_history::account_history_rows(*f.database, f.household, f.first_account, kToday);
        must(result.has_value(), "account_history_rows");
        rows = result->size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(bm_account_history_rows)->ArgName("per_day")->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

// The fixture holds six account openings whatever per_day is, so the two sizes differ only in the
// rows around them.
void bm_account_opening_dates(benchmark::State& state) {
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto result = net_worth_history::account_opening_dates(*f.database, f.household);
        must(result.has_value(), "account_opening_dates");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(bm_account_opening_dates)->ArgName("per_day")->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

void bm_latest_valuations(benchmark::State& state) {
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    // Listed before the loop, so only the valuation read is timed. The five assets have 120
    // valuations each at both sizes.
    const auto assets = asset_repository::list_assets(*f.database, f.household);
    must(assets.has_value(), "list_assets");
    for (auto _ : state) {
        auto result = asset_repository::list_valuations(*f.database, *assets, kToday);
        must(result.has_value(), "list_valuations");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(bm_latest_valuations)->ArgName("per_day")->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
