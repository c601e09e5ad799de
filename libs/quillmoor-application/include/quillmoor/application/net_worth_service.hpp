#pragma once

#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/application/history_series.hpp"
#include "quillmoor/application/net_worth_dashboard.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/storage/executor.hpp"

// The net-worth and history figures read from the data file: each service reads
// what its computation needs in one consistent read, then folds it.
namespace quillmoor::application::net_worth_service {

// The current household's twelve-point trend ending today, from the account
// entries added up per trend date in 128 bits: only a published figure beyond
// 64 bits fails.
[[nodiscard]] Result<std::vector<NetWorthPoint>> trend(storage::Executor executor, domain::CalendarDate today);

// One asset of the current household (AssetNotFound otherwise) and its value history up to `as_of`.
[[nodiscard]] Result<AssetHistory> asset_history(storage::Executor executor, const domain::EntityId& asset_id,
                                                 domain::CalendarDate as_of);

// One account of the current household (AccountNotInHousehold otherwise) and
// its balance at the end of each date with entries up to `as_of`.
[[nodiscard]] Result<AccountBalanceHistory> account_history(storage::Executor executor,
                                                            const domain::EntityId& account_id,
                                                            domain::CalendarDate as_of);

}  // namespace quillmoor::application::net_worth_service
