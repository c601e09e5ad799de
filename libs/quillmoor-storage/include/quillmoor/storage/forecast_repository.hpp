#pragma once

#include <string>
#include <vector>

#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/transaction_page.hpp"

// The reads of one account's cash-flow forecast that no other repository
// serves: its planned transactions without a provenance, and its posted
// transactions of a date window rebuilt into ledger aggregates.
namespace quillmoor::storage::forecast_repository {

struct UnresolvedPlanned {
    domain::EntityId transaction_id;
    domain::CalendarDate date;
    std::string label;

    friend bool operator==(const UnresolvedPlanned&, const UnresolvedPlanned&) = default;
};

// The account's planned transactions (not cancelled) that have no provenance
// row, whatever their date, with their labels; earliest first, then by id.
[[nodiscard]] Result<std::vector<UnresolvedPlanned>> planned_without_provenance(Executor executor,
                                                                                const domain::EntityId& account_id);

// The account's posted standard transactions, transfers and asset transfers
// (not cancelled) dated `first` to `last` (both included), by date then id: a
// standard transaction or transfer loaded whole, an asset transfer with its
// movement's entry on the account. A row that does not decode or load, or an
// asset transfer without exactly one movement entry on the account, is
// Repository; a value the domain refuses is Domain.
[[nodiscard]] Result<std::vector<transaction_page::PagedTransaction>> posted_transactions_between(
    Executor executor, const domain::EntityId& account_id, domain::CalendarDate first, domain::CalendarDate last);

}  // namespace quillmoor::storage::forecast_repository
