#pragma once

#include <expected>
#include <optional>
#include <span>

#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/error.hpp"
#include "quillmoor/domain/money.hpp"

namespace quillmoor::domain {

// A bank statement confirmed for one account: its balance on its date.
struct AccountReconciliation {
    EntityId id;
    EntityId account_id;
    CalendarDate statement_date;
    Money statement_balance;

    friend bool operator==(const AccountReconciliation&, const AccountReconciliation&) = default;
};

// The amount one entry books on the account, on its date.
struct EntryAmount {
    CalendarDate date;
    Money amount;

    friend bool operator==(const EntryAmount&, const EntryAmount&) = default;
};

// The first reconciliation, by statement date, whose balance is not the sum of
// the entries dated on or before it; none when all agree. Both lists are
// ordered stably by date first. An entry counted in another currency than the
// reconciliation's is CurrencyMismatch (the reconciliation's, the entry's); a
// sum leaving 128 bits MoneyOverflow.
[[nodiscard]] std::expected<std::optional<AccountReconciliation>, DomainError> match_sorted_records(
    std::span<const AccountReconciliation> reconciliations, std::span<const EntryAmount> entries);

}  // namespace quillmoor::domain
