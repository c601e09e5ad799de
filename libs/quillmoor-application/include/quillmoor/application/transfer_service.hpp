#pragma once

#include <expected>
#include <string>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/transaction.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/transaction_repository_provenance.hpp"

// Building, storing and correcting a transfer between two accounts of the current household.
namespace quillmoor::application::transfer_service {

struct TransferRequest {
    domain::Money amount;  // greater than 0: the accounts give the direction
    std::string label;
    domain::EntityId household_id;  // the household the editor worked on
    domain::EntityId from_account_id;
    domain::EntityId to_account_id;
    domain::CalendarDate date;
    domain::TransactionStatus status = domain::TransactionStatus::Posted;
};

// The new ids the caller made for the transfer and its two entries.
struct TransferIds {
    domain::EntityId transaction_id;
    domain::EntityId from_entry_id;
    domain::EntityId to_entry_id;
};

// Checks the request against the current household and its accounts and builds
// the transfer (the giving entry carries the negated amount); writes nothing
// (record_transfer stores a new one).
// Rules in order: two different accounts and a positive amount (before any
// query), the household, both accounts of it, one currency, then the aggregate.
[[nodiscard]] Result<domain::Transfer> build_transfer(storage::Executor executor, const TransferRequest& request,
                                                      const TransferIds& ids);

// Stores a new transfer of the current household under `ids`, with `provenance`:
// the checks of build_transfer, then for a planned transfer a known provenance
// (Unknown is InvalidPlannedProvenance) and the link to a schedule's occurrence when
// it names one (as planned_provenance::resolve_for_save checks it), then the insert,
// all in one write scope. A second call with the same ids fails on the stored key
// and writes nothing. Returns the transfer as stored.
[[nodiscard]] Result<domain::Transfer> record_transfer(
    storage::Executor executor, const TransferRequest& request, const TransferIds& ids,
    const storage::transaction_repository::PlannedProvenance& provenance);

// Corrects a stored transfer of the current household with the editor's
// content, checks and write in one write scope. Checks in order: not a posted
// occurrence of a recurring rule (RecurringTransactionLocked), a household
// (HouseholdNotFound), the stored transfer (TransferNotFound), every rule of
// build_transfer with the current household (the request's household is not
// consulted), then RecurringTransactionReconciled when the change moves a posted
// booking that a confirmed reconciliation covers before or after it. Each entry
// keeps its id and its side. Returns the transfer as stored.
[[nodiscard]] Result<domain::Transfer> update_transfer(storage::Executor executor,
                                                       const domain::EntityId& transaction_id,
                                                       const TransferRequest& request);

}  // namespace quillmoor::application::transfer_service
