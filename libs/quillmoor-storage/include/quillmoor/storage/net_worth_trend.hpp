#pragma once

#include <optional>
#include <span>
#include <vector>

#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/net_worth_history.hpp"

// The net-worth history rows folded for a few chosen dates: the figures at
// those dates come out the same as from every row, but the database adds up the
// account entries, so a fifteen-year ledger gives a few rows per account.
namespace quillmoor::storage::net_worth_trend {

// At most this many dates: each is one branch of the bucketing expression.
inline constexpr std::size_t max_dates = 64;

// For ascending `dates` (1 to max_dates): one "0001-01-01" row of amount 0 per
// account; per account, currency and date D, one row dated D summing the posted
// entries of non-cancelled transactions dated after the previous date and up to
// D; then every asset and effective debt row dated up to the last date, as
// load_history_rows reads them. No value when SQLite's 64-bit SUM overflowed
// (the caller then folds every row in 128 bits). Repository for no dates, too
// many, or dates not strictly ascending.
[[nodiscard]] Result<std::optional<std::vector<NetWorthHistoryRow>>> rows_at_dates(
    Executor executor, const domain::EntityId& household, std::span<const domain::CalendarDate> dates);

// One asset's valuation and movement rows dated on or before `through`, in no
// promised order; empty for an asset of another household.
[[nodiscard]] Result<std::vector<NetWorthHistoryRow>> asset_rows(Executor executor, const domain::EntityId& household,
                                                                 const domain::EntityId& asset,
                                                                 domain::CalendarDate through);

}  // namespace quillmoor::storage::net_worth_trend
