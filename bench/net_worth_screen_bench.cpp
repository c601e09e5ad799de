// The net-worth page's reads on QUILLMOOR_BENCH_TRANSACTIONS transactions (default
// 1,000,000) of the shared fifteen-year history (2010 to 2024, a mortgage paid every
// month), with a house, a car and a fund that received 500 deposits and withdrawals:
// the screen's one read (figures per currency, twelve-point trend, lists, loans), and
// the fund's detail (history, movements, each one's reversibility).
// Each figure is the median of several runs, beside the floor measured in the same run:
// SQLite itself summing the same entries with a plain statement, and reading the fund's
// rows. The files are made once and kept in the temporary folder. Run by hand:
//   quillmoor-bench-net-worth-screen
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_support.hpp"
#include "ledger_history.hpp"
#include "net_worth_fixture.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/asset_service.hpp"
#include "quillmoor/application/financial_asset_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/application/net_worth_service.hpp"

using namespace quillmoor;
using bench::must;
namespace lh = bench::ledger_history;

namespace {

using bench::net_worth_fixture::eur;
using bench::net_worth_fixture::kFundFloor;
using bench::net_worth_fixture::ok;

constexpr int kRuns = 7;
// One a week from 2015-01-05, so the last falls on 2024-07-29, before kToday; 522 would be the
// most that fit. The kept file's name doesn't include this number, so a file made earlier keeps
// its old movements until it is deleted.
constexpr int kMovements = 500;
const domain::CalendarDate kToday = *domain::CalendarDate::from_ymd(2024, 12, 31);

// Adds up the posted entries one by one up to the date, grouped by account and currency: the cost
// of getting the balances from the ledger itself.
constexpr const char* kLedgerFloor =
    "SELECT e.account_id, e.currency_code, SUM(e.amount_minor) FROM transaction_entries e "
    "JOIN transactions t ON t.id = e.transaction_id WHERE t.status = 'posted' AND t.transaction_date <= ?1 "
    "GROUP BY e.account_id, e.currency_code";
// Reads the kept sums as they stand, without adding them up, which makes it a stricter floor than
// the one above.
constexpr const char* kDaySumsFloor = "SELECT account_id, day, low_sum FROM account_day_sums WHERE day <= ?1";

// SQLite alone, on a connection of its own.
using Floor = bench::SqliteFloor;

// The shared history with the page's assets added, kept beside it.
std::filesystem::path with_assets(int transactions) {
    // Runs only when the file has to be made. Whatever main() needs from it, such as the fund's
    // id, therefore has to be read back from the file.
    const auto add = [](storage::Database& database, const auto& household, const auto& persons) {
        const auto accounts = ok(application::account_service::list_accounts(database), "accounts");
        // The first value is dated 2014-01-01, a year before the first movement, so the fund
        // already has a value when deposits begin. The first person becomes the sole owner, so the
        // household needs at least one.
        const auto asset = [&](const char* name, domain::AssetKind kind, std::int64_t value) {
            return ok(application::asset_service::create_asset(
                          database, {.name = name,
                                     .kind = kind,
                                     .currency = *domain::Currency::parse("EUR"),
                                     .acquisition_date = std::nullopt,
                                     .acquisition_cost = std::nullopt,
                                     .valuation_date = *domain::CalendarDate::from_ymd(2014, 1, 1),
                                     .initial_value = eur(value),
                                     .owners = {persons.front().id()}}),
                      "asset");
        };
        asset("Maison", domain::AssetKind::RealEstate, 30000000);
        asset("Voiture", domain::AssetKind::Vehicle, 1500000);
        const auto fund = asset("Fonds", domain::AssetKind::FinancialAsset, 1000000);
        for (int i = 0; i < kMovements; ++i) {
            const auto date = *domain::CalendarDate::from_ymd(2015, 1, 5)->add_days(std::int64_t{7} * i);
            // Three deposits of 10000, then a withdrawal of 20000: each group of four adds 10000,
            // and the running total of the movements never goes below zero. The 125 groups add
            // 1250000 in all.
            ok(application::financial_asset_service::record_movement(database,
                                                                     {.household_id = household.id(),
                                                                      .asset_id = fund.id(),
                                                                      .account_id = accounts.front().id(),
                                                                      .effective_date = date,
                                                                      .amount = eur(i % 4 == 3 ? -20000 : 10000),
                                                                      .label = "Versement",
                                                                      .operation_key = domain::EntityId::generate(),
                                                                      .correction_of = std::nullopt}),
               "movement");
        }
    };
    return bench::net_worth_fixture::ledger_copy(transactions, "quillmoor-net-worth-bench-", add);
}

// The ratio says how many times the floor a read takes: 12 ms over a floor of 4 ms prints 3.00.
void print(const char* what, double ms, double floor_ms) {
    std::printf("%-36s %9.2f ms   floor %9.2f ms   ratio %6.2f\n", what, ms, floor_ms, ms / floor_ms);
}

}  // namespace

int main() {
    const int count = lh::transaction_count(1'000'000);
    const auto path = with_assets(count);
    // with_assets() closes the database it fills, so the lock can be taken here on the finished
    // file.
    auto opened = storage::Database::lock_and_open(path);
    must(opened.has_value(), "open");
    storage::Database& database = *opened;
    const auto household = ok(application::household_service::current_household(database), "household");
    const auto assets = ok(application::asset_service::list_assets(database), "assets");
    // Found by the name with_assets() gave it, so the two strings have to stay the same. The
    // iterator points into assets, which has to outlive the runs below.
    const auto fund = std::ranges::find_if(assets, [](const auto& a) { return a.name() == "Fonds"; });
    must(fund != assets.end(), "fund");
    // The date of kToday as the text bound to ?1. The two have to change together, or the floors
    // would cover another period than the reads they are compared with.
    const std::string today = "2024-12-31";
    Floor floor(path);

    std::vector<double> screen, screen_floor, screen_sums, detail, detail_floor;
    std::size_t movements = 0;
    // Each round times the reads and their floors one after the other, so a slow spell of the
    // machine weighs on both sides of a ratio instead of one.
    for (int run = 0; run < kRuns; ++run) {
        screen.push_back(
            bench::time_of([&] { ok(application::net_worth_service::screen(database, kToday), "screen"); }));
        screen_floor.push_back(bench::time_of([&] { floor.rows(kLedgerFloor, {today}); }));
        screen_sums.push_back(bench::time_of([&] { floor.rows(kDaySumsFloor, {today}); }));
        detail.push_back(bench::time_of([&] {
            // The count is taken from the detail that was read, so the line printed below reports
            // what the file really holds, not kMovements.
            movements =
                ok(application::financial_asset_service::movement_detail(database, household.id(), fund->id(), kToday),
                   "detail")
                    .movements.size();
        }));
        detail_floor.push_back(bench::time_of([&] { floor.rows(kFundFloor, {fund->id().to_string()}); }));
    }
    std::printf("%d transactions, a mortgage paid monthly, a fund with %zu movements\n", count, movements);
    std::printf("floors: the entries summed by a plain statement, the kept day sums read, the fund's rows read\n");
    print("net-worth screen read", bench::median(screen), bench::median(screen_floor));
    // The same screen times as the line above, set against the cheaper floor.
    print("  against the day sums", bench::median(screen), bench::median(screen_sums));
    print("fund detail with reversibility", bench::median(detail), bench::median(detail_floor));
    std::move(database).close();
    return 0;
}
