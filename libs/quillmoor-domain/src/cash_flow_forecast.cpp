/*
 * Sorts forecast entries and carries a running balance through them, failing as a whole if one
 * addition fails. The as_of and end dates are stored but filter nothing.
 */
#include "quillmoor/domain/cash_flow_forecast.hpp"

#include <utility>

#include "quillmoor/domain/sort_orders.hpp"

namespace quillmoor::domain {

std::expected<CashFlowForecast, DomainError> cash_flow_forecast(Money opening_balance,
                                                                std::vector<ForecastEntry> entries, CalendarDate as_of,
                                                                CalendarDate end) {
    sort_forecast_entries(entries);
    Money balance = opening_balance;
    // Opening at 100 with entries of -30 and 50 gives 70, then 120.
    for (ForecastEntry& entry : entries) {
        auto next = Money::checked_add(balance, entry.amount);
        if (!next) return std::unexpected(std::move(next.error()));
        balance = std::move(*next);
        entry.balance_after = balance;
    }
    return CashFlowForecast{std::move(opening_balance), std::move(entries), std::move(balance), as_of, end};
}

}  // namespace quillmoor::domain
