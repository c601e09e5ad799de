#include "quillmoor/application/balance_chart.hpp"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "quillmoor/application/household_service.hpp"
#include "quillmoor/application/statistics_periods.hpp"
#include "quillmoor/storage/account_repository.hpp"
#include "quillmoor/storage/net_worth_history.hpp"
#include "quillmoor/storage/statistics_repository.hpp"

namespace quillmoor::application::balance_chart {

using domain::CalendarDate;
using domain::EntityId;

std::vector<std::string> currency_choices(std::span<const domain::Account> accounts, std::string_view main_currency) {
    std::vector<std::string> codes;
    codes.reserve(accounts.size());
    for (const auto& account : accounts) codes.push_back(account.currency().code());
    std::ranges::sort(codes);
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    if (const auto main = std::ranges::find(codes, main_currency); main != codes.end()) {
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
        if (chart.currencies.empty()) return chart;
        const bool still_offered =
            requested && std::ranges::find(chart.currencies, *requested) != chart.currencies.end();
        chart.currency = still_offered ? *requested : chart.currencies.front();
        auto currency = domain::Currency::parse(*chart.currency);
        if (!currency) return fail(std::move(currency.error()));

        std::vector<EntityId> selected;
        for (const auto& account : *accounts) {
            if (account.currency() == *currency) selected.push_back(account.id());
        }
        // The household's balance in the currency is known from the first day one of its
        // accounts is: an account that did not exist yet holds nothing. An account opens
        // on its opening's day; one without an opening started from zero, so once it has
        // entries it is known all along; one with neither tells nothing of when the
        // household's history starts. With no start at all every point is known.
        auto opened = storage::net_worth_history::account_opening_dates(connection, home->id());
        if (!opened) return fail(std::move(opened.error()));
        auto used = storage::net_worth_history::account_first_entry_dates(connection, home->id());
        if (!used) return fail(std::move(used.error()));
        std::optional<CalendarDate> start;
        for (const auto& id : selected) {
            const auto opening = opened->find(id);
            chart.opening_missing = chart.opening_missing || opening == opened->end();
            std::optional<CalendarDate> known_from;
            if (opening != opened->end()) {
                known_from = opening->second;
            } else if (used->contains(id)) {
                known_from = ends->front();
            }
            if (known_from) start = start ? std::min(*start, *known_from) : *known_from;
        }
        std::unordered_map<EntityId, CalendarDate> openings;
        for (const auto& id : selected) openings.emplace(id, start.value_or(ends->front()));
        auto rows =
            storage::statistics_repository::account_month_changes(connection, home->id(), *currency, range->end);
        if (!rows) return fail(std::move(rows.error()));
        auto series = balance_points_by_period(*ends, selected, openings, *rows, *currency);
        if (!series) return fail(std::move(series.error()));
        chart.series = std::move(*series);
        return chart;
    });
}

}  // namespace quillmoor::application::balance_chart
