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
                                                    const std::unordered_map<EntityId, CalendarDate>& history_starts,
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

    // The household's cash is known from the day its first selected account started:
    // before that none of them existed. With no start at all, every day is known.
    std::optional<CalendarDate> first_start;
    for (const auto& account : selected_accounts) {
        const auto found = history_starts.find(account);
        if (found == history_starts.end()) continue;
        first_start = first_start ? std::min(*first_start, found->second) : found->second;
    }
    const auto start_of = [&](const EntityId& account) -> std::optional<CalendarDate> {
        const auto found = history_starts.find(account);
        return found == history_starts.end() ? std::nullopt : std::optional{found->second};
    };

    StatisticsAnalysis analysis;
    analysis.points.reserve(period_ends.size());
    domain::int128 running = 0;
    // What accounts that have not started yet hold so far: they join the sum on their start.
    std::vector<std::pair<EntityId, domain::int128>> waiting;
    const auto add = [](domain::int128& sum, domain::int128 amount) {
        return !__builtin_add_overflow(sum, amount, &sum);
    };
    std::size_t next = 0;
    for (const CalendarDate& end : period_ends) {
        for (; next < kept.size() && kept[next]->date <= end; ++next) {
            const auto& row = *kept[next];
            const auto start = start_of(row.entity);
            domain::int128* sum = &running;
            if (start && end < *start) {
                auto slot = std::ranges::find(waiting, row.entity, &std::pair<EntityId, domain::int128>::first);
                if (slot == waiting.end()) slot = waiting.insert(waiting.end(), {row.entity, 0});
                sum = &slot->second;
            }
            if (!add(*sum, row.amount)) return fail(domain::DomainError{domain::DomainError::Kind::MoneyOverflow});
        }
        for (auto slot = waiting.begin(); slot != waiting.end();) {
            if (end < *start_of(slot->first)) {
                ++slot;
                continue;
            }
            if (!add(running, slot->second)) {
                return fail(domain::DomainError{domain::DomainError::Kind::MoneyOverflow});
            }
            slot = waiting.erase(slot);
        }
        BalancePoint point{end, std::nullopt};
        if (!selected_accounts.empty() && (!first_start || end >= *first_start)) {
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
    // An opening, when there is one, is where the account's history starts. A zero opening
    // stores none: such an account starts from zero with its first entry, and held nothing
    // before it, as an account with an opening held nothing before its opening.
    for (const auto& [account, first] : *first_entries) starts->try_emplace(account, first);
    return std::move(*starts);
}

}  // namespace

Result<StatisticsAnalysis> cash_balances(storage::Connection& connection, const EntityId& household,
                                         const domain::Currency& currency, std::span<const EntityId> selected,
                                         std::span<const CalendarDate> ends, CalendarDate start,
                                         const std::optional<EntityId>& account) {
    if (ends.empty()) return StatisticsAnalysis{};
    auto starts = history_starts(connection, household);
    if (!starts) return fail(std::move(starts.error()));
    // Per account and month rather than per entry: the points fall on month ends or on
    // the range's end, and each month's row is dated on its last entry, so every point
    // adds exactly the entries it would add one by one.
    auto rows =
        storage::statistics_repository::account_month_changes(connection, household, currency, ends.back(), account);
    if (!rows) return fail(std::move(rows.error()));
    auto analysis = balance_points_by_period(ends, selected, *starts, *rows, currency);
    if (!analysis) return analysis;
    for (const auto& id : selected) {
        const auto found = starts->find(id);
        if (found != starts->end() && start <= found->second && found->second <= ends.back()) {
            analysis->opened.push_back(AccountStart{id, found->second});
        }
    }
    // An account that starts within the period brings in what it holds as if it were a
    // change, whether or not an older account makes every point known: the history is
    // partial over any period that holds such a start, short or long alike.
    analysis->partial_history = analysis->partial_history || !analysis->opened.empty();
    return analysis;
}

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
        return cash_balances(connection, home->id(), currency, selected, *ends, start, account);
    });
}

}  // namespace statistics_analysis
}  // namespace quillmoor::application
