#include "quillmoor/application/statistics_analysis.hpp"

#include <algorithm>
#include <utility>

#include "quillmoor/application/household_service.hpp"
#include "quillmoor/application/statistics_periods.hpp"
#include "quillmoor/domain/checked.hpp"
#include "quillmoor/domain/sort_orders.hpp"
#include "quillmoor/storage/account_repository.hpp"
#include "quillmoor/storage/statistics_repository.hpp"

namespace quillmoor::application {

using domain::CalendarDate;
using domain::EntityId;

Result<StatisticsAnalysis> balance_points_by_period(std::span<const CalendarDate> period_ends,
                                                    std::span<const EntityId> selected_accounts,
                                                    const std::unordered_map<EntityId, CalendarDate>& opening_dates,
                                                    std::span<const storage::NetWorthHistoryRow> rows,
                                                    const domain::Currency& currency) {
    std::vector<const storage::NetWorthHistoryRow*> kept;
    for (const auto& row : rows) {
        if (row.part != storage::NetWorthPart::Accounts || row.currency != currency) continue;
        if (std::find(selected_accounts.begin(), selected_accounts.end(), row.entity) == selected_accounts.end())
            continue;
        kept.push_back(&row);
    }
    domain::sort_dated_points(kept);

    // The latest opening of the selected accounts; none when one has no opening.
    std::optional<CalendarDate> opened;
    bool all_opened = !selected_accounts.empty();
    for (const auto& account : selected_accounts) {
        const auto found = opening_dates.find(account);
        if (found == opening_dates.end()) {
            all_opened = false;
            break;
        }
        opened = opened ? std::max(*opened, found->second) : found->second;
    }

    StatisticsAnalysis analysis;
    analysis.points.reserve(period_ends.size());
    domain::int128 running = 0;
    std::size_t next = 0;
    for (const CalendarDate& end : period_ends) {
        for (; next < kept.size() && kept[next]->date <= end; ++next) {
            if (__builtin_add_overflow(running, static_cast<domain::int128>(kept[next]->amount), &running)) {
                return fail(domain::DomainError{domain::DomainError::Kind::MoneyOverflow});
            }
        }
        BalancePoint point{end, std::nullopt};
        if (all_opened && end >= *opened) {
            const auto amount = domain::narrow_to_i64(running);
            if (!amount) return fail(domain::DomainError{domain::DomainError::Kind::MoneyOverflow});
            point.balance = domain::Money{currency, *amount};
        }
        analysis.partial_history = analysis.partial_history || !point.balance;
        analysis.points.push_back(std::move(point));
    }
    return analysis;
}

namespace statistics_analysis {

namespace {

Result<std::unordered_map<EntityId, CalendarDate>> history_starts(storage::Connection& connection,
                                                                  const EntityId& household) {
    auto starts = storage::net_worth_history::account_opening_dates(connection, household);
    if (!starts) return fail(std::move(starts.error()));
    auto first_entries = storage::net_worth_history::account_first_entry_dates(connection, household);
    if (!first_entries) return fail(std::move(first_entries.error()));
    // An opening, when there is one, is where the account's history starts.
    for (const auto& [account, date] : *first_entries) starts->try_emplace(account, date);
    return std::move(*starts);
}

}  // namespace

Result<std::unordered_map<EntityId, CalendarDate>> account_history_starts(storage::Executor executor) {
    return executor.read_consistently(
        [&](storage::Connection& connection) -> Result<std::unordered_map<EntityId, CalendarDate>> {
            auto home = household_service::current_household(connection);
            if (!home) return fail(std::move(home.error()));
            return history_starts(connection, home->id());
        });
}

Result<StatisticsAnalysis> analyze(storage::Executor executor, const domain::Currency& currency, CalendarDate start,
                                   CalendarDate end, CalendarDate today, bool quarterly,
                                   const std::optional<EntityId>& account) {
    if (start > end || end > today) return fail(ApplicationError::Kind::DashboardDateRangeOutOfBounds);
    return executor.read_consistently([&](storage::Connection& connection) -> Result<StatisticsAnalysis> {
        auto home = household_service::current_household(connection);
        if (!home) return fail(std::move(home.error()));
        auto accounts = storage::account_repository::list_accounts(connection, home->id());
        if (!accounts) return fail(std::move(accounts.error()));
        std::vector<EntityId> selected;
        for (const auto& candidate : *accounts) {
            if (candidate.currency() != currency) continue;
            if (account && candidate.id() != *account) continue;
            selected.push_back(candidate.id());
        }
        if (account && selected.empty()) return fail(ApplicationError::Kind::Repository);

        auto ends = statistics_periods(start, end, quarterly ? granularity_quarter : granularity_month);
        if (!ends) return fail(std::move(ends.error()));
        // Each account is known from its opening, else from its first entry; one without
        // either has held nothing since ever.
        auto openings = history_starts(connection, home->id());
        if (!openings) return fail(std::move(openings.error()));
        for (const auto& id : selected) openings->try_emplace(id, *CalendarDate::from_ymd(1, 1, 1));
        // Per account and month rather than per entry: the points fall on month
        // ends or on `end`, and each month's row is dated on its last entry, so
        // every point adds exactly the entries it would add one by one.
        auto rows =
            storage::statistics_repository::account_month_changes(connection, home->id(), currency, end, account);
        if (!rows) return fail(std::move(rows.error()));
        return balance_points_by_period(*ends, selected, *openings, *rows, currency);
    });
}

}  // namespace statistics_analysis
}  // namespace quillmoor::application
