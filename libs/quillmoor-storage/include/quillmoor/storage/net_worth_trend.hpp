#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/net_worth_history.hpp"

// The net-worth history rows folded for chosen dates: the figures at those dates
// (and any series that adds up rows dated on or before each of them) come out
// the same as from every row, but the account entries are added up while they
// are read, so a fifteen-year ledger gives one row per account and date.
namespace quillmoor::storage::net_worth_trend {

// For ascending `dates`: one "0001-01-01" row of amount 0 per account; per
// account, entry currency and date D, the posted entries of non-cancelled
// transactions dated after the previous date and up to D, added up in 128 bits
// and handed out as one row (or, for a sum beyond 64 bits, as several rows that
// add up to it); then every asset and effective debt row dated up to the last
// date, as load_history_rows reads them. Repository for no dates or dates not
// strictly ascending; the row decoder's failures otherwise.
[[nodiscard]] Result<std::vector<NetWorthHistoryRow>> rows_at_dates(Executor executor,
                                                                    const domain::EntityId& household,
                                                                    std::span<const domain::CalendarDate> dates);

// One asset's valuation and movement rows dated on or before `through`, in no
// promised order; empty for an asset of another household.
[[nodiscard]] Result<std::vector<NetWorthHistoryRow>> asset_rows(Executor executor, const domain::EntityId& household,
                                                                 const domain::EntityId& asset,
                                                                 domain::CalendarDate through);

// The day each archived asset and debt of the household was archived, for those
// that have one (items archived before days were kept have none).
[[nodiscard]] Result<std::unordered_map<domain::EntityId, domain::CalendarDate>> archive_dates(
    Executor executor, const domain::EntityId& household);

// The acquisition date of each asset and the start date of each debt of the household
// that has one: the day from which the item counts in the figures.
[[nodiscard]] Result<std::unordered_map<domain::EntityId, domain::CalendarDate>> start_dates(
    Executor executor, const domain::EntityId& household);

}  // namespace quillmoor::storage::net_worth_trend
