#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/budget.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/checked.hpp"
#include "quillmoor/domain/collection_routines.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/recurring.hpp"
#include "quillmoor/domain/transaction.hpp"

// The dashboard's three short lists, from records the caller has read: the
// month's budget lines nearest their limit, what falls due in the next 30 days,
// and how the balances of one currency split among the accounts.
namespace quillmoor::application {

using domain::UpcomingItem;
__extension__ using uint128 = unsigned __int128;

inline constexpr std::size_t dashboard_budget_rows = 4;
inline constexpr std::size_t dashboard_upcoming_rows = 5;
inline constexpr int dashboard_upcoming_days = 30;

struct UpcomingItems {
    std::vector<UpcomingItem> items;  // at most five
    std::size_t found = 0;            // before the cut

    friend bool operator==(const UpcomingItems&, const UpcomingItems&) = default;
};

struct BalanceShare {
    std::string name;
    std::string currency;
    std::int64_t balance = 0;
    domain::EntityId account_id;
    std::uint64_t absolute_balance = 0;
    // Percent of the absolute total, rounded half up.
    std::uint32_t share = 0;

    friend bool operator==(const BalanceShare&, const BalanceShare&) = default;
};

struct BalanceDistribution {
    domain::Money net;
    uint128 absolute_total = 0;
    std::string currency;
    std::vector<BalanceShare> shares;  // in the order of the accounts
    bool has_negative = false;
    bool has_other_currency = false;

    friend bool operator==(const BalanceDistribution&, const BalanceDistribution&) = default;
};

// Overspent first, then a usage of 80 % or more, then the higher usage, then the
// smaller category id (usage truncates); the first four.
[[nodiscard]] std::vector<domain::BudgetLineProgress> dashboard_budget_highlights(
    std::vector<domain::BudgetLineProgress> lines);

// From today to today + 29 days: the occurrences (each rule and date once), the
// planned transactions, then the planned transfers, by date, kind, id text; the
// first five. `planned_not_given` counts the window's planned operations that were
// counted but not read (beyond the earliest of each kind): they add to `found`
// only. DashboardDateRangeOutOfBounds when today + 30 days cannot be formed.
[[nodiscard]] Result<UpcomingItems> dashboard_upcoming_items(std::vector<domain::RecurringOccurrence> occurrences,
                                                             std::vector<domain::StandardTransaction> transactions,
                                                             std::vector<domain::Transfer> transfers,
                                                             domain::CalendarDate today,
                                                             std::size_t planned_not_given = 0);

// None without accounts. The currency is `reference` when an account has it,
// else the first account's; an account without a balance counts 0; a balance in
// another currency than its account's distribution currency is Repository.
[[nodiscard]] Result<std::optional<BalanceDistribution>> dashboard_balance_distribution(
    std::span<const domain::Account> accounts, const std::unordered_map<domain::EntityId, domain::Money>& balances,
    std::string_view reference);

}  // namespace quillmoor::application
