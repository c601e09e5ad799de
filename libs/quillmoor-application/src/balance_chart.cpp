/*
 * Prepares the data of a balance chart that shows one currency at a time. The period index is
 * first turned into a date range and its period ends, so a bad period fails before the database is
 * read. Then one consistent read finds the currencies on offer, settles on one, and computes the
 * series for the accounts held in it.
 */
#include "quillmoor/application/balance_chart.hpp"

#include <algorithm>
#include <utility>

#include "quillmoor/application/household_service.hpp"
#include "quillmoor/application/statistics_periods.hpp"
#include "quillmoor/storage/account_repository.hpp"

namespace quillmoor::application::balance_chart {

using domain::CalendarDate;
using domain::EntityId;

std::vector<std::string> currency_choices(std::span<const domain::Account> accounts, std::string_view main_currency) {
    std::vector<std::string> codes;
    codes.reserve(accounts.size());
    for (const auto& account : accounts) codes.push_back(account.currency().code());
    // Sorting comes first because unique only drops neighbouring duplicates.
    std::ranges::sort(codes);
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    if (const auto main = std::ranges::find(codes, main_currency); main != codes.end()) {
        // Rotating moves the main currency to the front and keeps the others sorted. Accounts in
        // USD, CHF, USD and EUR with main EUR give EUR, CHF, USD. A main currency that no account
        // uses isn't added.
        std::rotate(codes.begin(), main, main + 1);
    }
    return codes;
}

Result<BalanceChart> load(storage::Executor executor, std::string_view main_currency,
                          const std::optional<std::string>& requested, int period_index, CalendarDate today) {
    auto range = statistics_range(today, period_index);
    if (!range) return fail(std::move(range.error()));
    auto ends = statistics_periods(range->start, range->end, granularity_of(*range));
    if (!ends) return fail(std::move(ends.error()));
    return executor.read_consistently([&](storage::Connection& connection) -> Result<BalanceChart> {
        auto home = household_service::current_household(connection);
        if (!home) return fail(std::move(home.error()));
        auto accounts = storage::account_repository::list_accounts(connection, home->id());
        if (!accounts) return fail(std::move(accounts.error()));

        BalanceChart chart;
        chart.currencies = currency_choices(*accounts, main_currency);
        // Without accounts there is no currency to choose, and front() below needs a non-empty
        // list.
        if (chart.currencies.empty()) return chart;
        // A requested currency that no account holds any more falls back to the first choice.
        const bool still_offered =
            requested && std::ranges::find(chart.currencies, *requested) != chart.currencies.end();
        chart.currency = still_offered ? *requested : chart.currencies.front();
        auto currency = domain::Currency::parse(*chart.currency);
        if (!currency) return fail(std::move(currency.error()));

        for (const auto& account : *accounts) {
            if (account.currency() != *currency) continue;
            // Ids and names are filled together, so the same index means the same account in both.
            chart.account_ids.push_back(account.id());
            chart.account_names.push_back(account.name());
        }
        auto series = statistics_analysis::cash_balances(connection, home->id(), *currency, chart.account_ids, *ends,
                                                         range->start, std::nullopt);
        if (!series) return fail(std::move(series.error()));
        chart.series = std::move(*series);
        return chart;
    });
}

}  // namespace quillmoor::application::balance_chart
