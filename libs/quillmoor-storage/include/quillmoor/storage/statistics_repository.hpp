#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/checked.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/net_worth_history.hpp"

// The sums the statistics views are drawn from, per month, so that a range of
// fifteen years comes back as a few thousand rows: whole months from the totals
// the writes keep, the days of a month a range covers only in part totalled by
// SQLite from the transactions. Each amount
// is summed as its high and low 32-bit halves, whose sums cannot overflow
// SQLite's 64-bit integers; the halves are joined here in 128 bits, so a total
// beyond 64 bits is an answer and never a failed statement.
namespace quillmoor::storage::statistics_repository {

// One month's magnitude of one side and one category.
struct CategoryMonthTotal {
    domain::CalendarDate month;                   // its first day
    bool expense = false;                         // true: spending, false: income
    std::optional<domain::EntityId> category_id;  // none: transactions without splits
    domain::int128 magnitude = 0;                 // never negative

    friend bool operator==(const CategoryMonthTotal&, const CategoryMonthTotal&) = default;
};

// For the household, the inclusive range and the currency: the posted standard
// transactions that are not cancelled and not mortgage payments, each split
// under its category and a transaction without splits under none, on the side
// of the transaction's sign (zero amounts on neither); then each posted
// mortgage payment's interest and insurance, when not both zero, as spending
// of its category (its own, else the household's mortgage preset category,
// else none). Several rows
// may share a (month, side, category); transfers, openings and asset transfers
// never appear. Ordered by month, then side, then category (none first).
[[nodiscard]] Result<std::vector<CategoryMonthTotal>> category_month_totals(Executor executor,
                                                                            const domain::EntityId& household,
                                                                            const domain::Currency& currency,
                                                                            domain::CalendarDate from,
                                                                            domain::CalendarDate to);

// The change of each account's balance in `currency` per month, from every
// posted entry of a non-cancelled transaction dated on or before `through`, as
// history rows of the accounts part dated on the month's last entry; only
// `account`'s when one is given. A month's change beyond 64 bits is Domain
// MoneyOverflow.
[[nodiscard]] Result<std::vector<NetWorthHistoryRow>> account_month_changes(
    Executor executor, const domain::EntityId& household, const domain::Currency& currency,
    domain::CalendarDate through, const std::optional<domain::EntityId>& account = std::nullopt);

// The statements, for query-plan checks and the benchmarks' floors: the plain
// form of the category totals (what the kept monthly sums must agree with, and
// what the days of a partly covered month are read with); the account changes
// are read from the day sums the writes keep, which give the same rows as
// these plain forms.
[[nodiscard]] std::string_view category_month_totals_sql() noexcept;
[[nodiscard]] std::string_view account_month_changes_sql(bool one_account) noexcept;

}  // namespace quillmoor::storage::statistics_repository
