#pragma once

#include <optional>
#include <unordered_map>

#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/executor.hpp"

// The posted balance of every account of a household, as the ledger view counts
// it: planned transactions and cancelled recurring occurrences or mortgage
// payments do not count.
namespace quillmoor::storage::transaction_page {

// One balance per account that has at least one posted entry; an account without
// any has no key.
using AccountBalances = std::unordered_map<domain::EntityId, domain::Money>;

// The balances, up to and including `until` when given, from one pass over the
// posted transactions and one over the entries (posted_entry_scan), summed in 128
// bits. No value when a balance does not fit 64 bits (the caller's entry-by-entry
// sum then reports it). An account whose entries carry two currencies is
// Repository; a stored code Currency::parse refuses is that Domain error.
[[nodiscard]] Result<std::optional<AccountBalances>> account_balances(
    Executor executor, const domain::EntityId& household_id, std::optional<domain::CalendarDate> until = std::nullopt);

// The same balances summed entry by entry in 128 bits, so an intermediate total
// beyond 64 bits does no harm; a final balance that does not fit 64 bits is
// MoneyOverflow.
[[nodiscard]] Result<AccountBalances> posted_entry_balances(Executor executor, const domain::EntityId& household_id);

}  // namespace quillmoor::storage::transaction_page
