// The Accounts page's reads on QUILLMOOR_BENCH_TRANSACTIONS transactions (default
// 1,000,000) over five accounts and fifteen years (2010 to 2024), each account
// reconciled at its last month-end: the page's read (accounts, balances, persons and the
// gap check of every reconciled account), one statement check, one account's
// balance history and the balance chart of the accounts' currency over five years
// (20 quarter ends, the chart's longest period) and over 24 months.
// Each figure is the median of several runs, beside the floor measured in the same run:
// SQLite itself summing the same entries with a plain statement. The file is made once
// and kept in the temporary folder. Run by hand:
//   quillmoor-bench-accounts
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_support.hpp"
#include "ledger_history.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/accounts_overview.hpp"
#include "quillmoor/application/balance_chart.hpp"
#include "quillmoor/application/balance_query.hpp"
#include "quillmoor/application/reconciliation_service.hpp"
#include "quillmoor/storage/decoding.hpp"

using namespace quillmoor;
using bench::must;
namespace lh = bench::ledger_history;

namespace {

constexpr int kAccounts = 5;
constexpr int kRuns = 9;
constexpr const char* kStatementDay = "2024-11-30";

void fill(storage::Database& database, int transactions) {
    auto borrowed = database.acquire();
    must(borrowed.has_value(), "acquire");
    storage::Connection& c = borrowed->get();
    must(c.execute_script("PRAGMA cache_size = -1000000").has_value(), "cache size");
    bench::in_one_transaction(c, [&] {
        const lh::Household h = lh::add_household(c, {.accounts = kAccounts,
                                                      .opening_day = "2010-01-01",
                                                      .expense_categories = 30,
                                                      .group_size = 5,
                                                      .income_names = {"Salary"}});
        lh::add_spread_transactions(c, h,
                                    {.seed = 20240601,
                                     .first = lh::kFirstDay,
                                     .days = domain::CalendarDate::days_between(lh::kFirstDay, lh::kLastDay) + 1,
                                     .count = transactions - kAccounts,
                                     .planned = [](int n, std::mt19937&) { return n % 200 == 7; }});
        // Each account confirmed at its last month-end by a statement that matches.
        bench::run(c,
                   "INSERT INTO account_reconciliations (id, account_id, statement_date, statement_balance_minor, "
                   "currency) SELECT lower(hex(randomblob(4))) || '-' || lower(hex(randomblob(2))) || '-4' || "
                   "substr(lower(hex(randomblob(2))), 2) || '-8' || substr(lower(hex(randomblob(2))), 2) || '-' || "
                   "lower(hex(randomblob(6))), a.id, ?1, (SELECT COALESCE(SUM(e.amount_minor), 0) FROM "
                   "transaction_entries e JOIN transactions t ON t.id = e.transaction_id WHERE e.account_id = a.id "
                   "AND t.status = 'posted' AND t.transaction_date <= ?1), 'EUR' FROM accounts a",
                   std::string(kStatementDay));
    });
}

// SQLite alone, on a connection of its own.
using Floor = bench::SqliteFloor;

// Every posted entry summed per account, and the same sums up to the statements:
// the plain statements the page's figures stand for.
constexpr const char* kPageFloor =
    "SELECT e.account_id, SUM(e.amount_minor), SUM(CASE WHEN t.transaction_date <= ?1 THEN e.amount_minor END) "
    "FROM transaction_entries e JOIN transactions t ON t.id = e.transaction_id WHERE t.status = 'posted' "
    "GROUP BY e.account_id";
// The same figures from the day sums the writes keep, read by their key: every day
// of every account, and one account's days up to the statement (the page, the check
// and the history read these rows).
constexpr const char* kPageDaySumsFloor =
    "SELECT account_id, SUM(high_sum), SUM(low_sum) FROM account_day_sums WHERE household_id = ?1 "
    "AND row_count > 0 GROUP BY currency_code, account_id";
constexpr const char* kAccountDaySumsFloor =
    "SELECT day, high_sum, low_sum FROM account_day_sums WHERE household_id = ?1 AND currency_code = 'EUR' "
    "AND account_id = ?2 AND day <= ?3 AND row_count > 0";
constexpr const char* kCheckFloor =
    "SELECT SUM(e.amount_minor) FROM transaction_entries e JOIN transactions t ON t.id = e.transaction_id "
    "WHERE e.account_id = ?1 AND t.status = 'posted' AND t.transaction_date <= ?2";

// The chart's balances by a plain statement: every posted entry of the currency up to
// the period's end summed per month; then the same from the kept day sums.
constexpr const char* kChartFloor =
    "SELECT substr(t.transaction_date, 1, 7), SUM(e.amount_minor) FROM transaction_entries e JOIN transactions t "
    "ON t.id = e.transaction_id WHERE t.status = 'posted' AND e.currency_code = 'EUR' AND t.transaction_date <= ?1 "
    "GROUP BY 1";
constexpr const char* kChartDaySumsFloor =
    "SELECT account_id, day, high_sum, low_sum FROM account_day_sums WHERE household_id = ?1 "
    "AND currency_code = 'EUR' AND day <= ?2 AND row_count > 0";

void print(const char* what, double ms, double floor_ms) {
    std::printf("%-34s %9.2f ms   floor %9.2f ms   ratio %6.2f\n", what, ms, floor_ms, ms / floor_ms);
}

}  // namespace

int main() {
    const int count = lh::transaction_count(1000000);
    const auto path = bench::generate_once(
        std::filesystem::temp_directory_path() / ("quillmoor-bench-accounts-" + std::to_string(count) + ".sqlite"),
        [&](storage::Database& database) { fill(database, count); });
    auto opened = storage::Database::lock_and_open(path);
    must(opened.has_value(), "open");
    storage::Database database = std::move(*opened);
    Floor floor(path);

    auto overview = application::accounts_overview::load(database);
    must(overview.has_value(), "overview");
    for (const auto& line : overview->accounts) {
        must(!line.gap.first_mismatch && !line.gap.failed, "statements match");
    }
    // The accounts share the entries evenly: the first stands for the largest.
    const auto& checked_line = overview->accounts.front();
    const domain::EntityId account = checked_line.account.id();
    const std::string account_text = account.to_string();
    const domain::CalendarDate statement_day = *domain::CalendarDate::parse_iso(kStatementDay);

    const std::string household = checked_line.account.household_id().to_string();
    const domain::CalendarDate today = *domain::CalendarDate::parse_iso("2024-12-31");
    std::vector<double> page, page_floor, page_sums, check, check_floor, check_sums, history, history_sums;
    std::vector<double> five_years, two_years, chart_floor, chart_sums;
    for (int run = 0; run < kRuns; ++run) {
        page.push_back(
            bench::time_of([&] { must(application::accounts_overview::load(database).has_value(), "load"); }));
        page_floor.push_back(bench::time_of([&] { floor.rows(kPageFloor, {kStatementDay}); }));
        check.push_back(bench::time_of([&] {
            auto checked = application::reconciliation_service::reconciliation_check(
                application::BalanceQuery{database}, account, statement_day, checked_line.balance, today);
            must(checked.has_value(), "check");
        }));
        check_floor.push_back(bench::time_of([&] { floor.rows(kCheckFloor, {account_text, kStatementDay}); }));
        page_sums.push_back(bench::time_of([&] { floor.rows(kPageDaySumsFloor, {household}); }));
        check_sums.push_back(bench::time_of([&] {
            floor.rows(kAccountDaySumsFloor, {household, account_text, kStatementDay});
        }));
        history.push_back(bench::time_of([&] {
            must(application::account_service::balance_history(database, account, today).has_value(), "history");
        }));
        history_sums.push_back(bench::time_of([&] {
            floor.rows(kAccountDaySumsFloor, {household, account_text, "2024-12-31"});
        }));
        five_years.push_back(bench::time_of([&] {
            auto chart = application::balance_chart::load(database, "EUR", std::nullopt, 4, today);
            must(chart.has_value() && chart->series && chart->series->points.size() == 20, "chart");
        }));
        two_years.push_back(bench::time_of([&] {
            must(application::balance_chart::load(database, "EUR", std::nullopt, 3, today).has_value(), "chart");
        }));
        chart_floor.push_back(bench::time_of([&] { floor.rows(kChartFloor, {"2024-12-31"}); }));
        chart_sums.push_back(bench::time_of([&] { floor.rows(kChartDaySumsFloor, {household, "2024-12-31"}); }));
    }
    std::printf("%d transactions over %d accounts, each reconciled on %s\n", count, kAccounts, kStatementDay);
    std::printf("floors: the entries summed by a plain statement, then the kept day sums read by their key\n");
    print("accounts page (list, balances, gaps)", bench::median(page), bench::median(page_floor));
    print("  against the day sums", bench::median(page), bench::median(page_sums));
    print("statement check of one account", bench::median(check), bench::median(check_floor));
    print("  against the day sums", bench::median(check), bench::median(check_sums));
    print("history of one account", bench::median(history), bench::median(history_sums));
    print("balance chart, five years", bench::median(five_years), bench::median(chart_floor));
    print("  against the day sums", bench::median(five_years), bench::median(chart_sums));
    print("balance chart, 24 months", bench::median(two_years), bench::median(chart_floor));
    std::move(database).close();
    return 0;
}
