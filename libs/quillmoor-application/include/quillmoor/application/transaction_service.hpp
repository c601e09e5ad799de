#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/household.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/transaction.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/transaction_repository_provenance.hpp"

// The write side of the transaction service: turning the editor's request into a
// checked standard transaction, and rewriting a stored one.
namespace quillmoor::application::transaction_service {

// One category share as the editor sends it, amount already read into Money.
struct SplitRequest {
    domain::Money amount;
    domain::EntityId category_id;

    friend bool operator==(const SplitRequest&, const SplitRequest&) = default;
};

// The transaction editor's content. The amount is signed: positive for money in.
struct StandardTransactionRequest {
    std::string label;
    domain::Money amount;
    std::vector<SplitRequest> splits;
    domain::EntityId transaction_id;  // new when creating, the stored one when updating
    domain::EntityId account_id;
    domain::CalendarDate date;
    domain::TransactionStatus status = domain::TransactionStatus::Posted;
};

// An edit of a stored standard transaction. `expected_version` is the correction
// version the editor loaded for a posted recurring transaction, absent otherwise.
struct UpdateTransactionRequest {
    std::optional<std::uint64_t> expected_version;
    StandardTransactionRequest transaction;
};

// Checks the request against the household's account and categories and builds
// the aggregate; writes nothing (record_transaction stores a new one). Every split gets a new id on every call; the
// entry gets `entry_id`. Rules in order: account, non-zero amount, currency,
// header, each split (category of the household, sign of its kind), then the
// whole aggregate.
[[nodiscard]] Result<domain::StandardTransaction> build_transaction(storage::Executor executor,
                                                                    const domain::Household& household,
                                                                    const domain::EntityId& entry_id,
                                                                    const StandardTransactionRequest& request);

// Stores a new standard transaction of the current household under the request's
// transaction id, with `provenance`: the household, the checks of build_transaction,
// the link to a schedule's occurrence when the provenance names one (as
// planned_provenance::resolve_for_save checks it) and the insert run in one write
// scope, so nothing written between two of them can slip through. A second call with
// the same id fails on the stored key and writes nothing. Returns the transaction as
// stored.
[[nodiscard]] Result<domain::StandardTransaction> record_transaction(
    storage::Executor executor, const StandardTransactionRequest& request,
    const storage::transaction_repository::PlannedProvenance& provenance);

// A correction of a posted recurring transaction changes amounts only: each
// corrected split takes the identity of the stored split of its category (the
// first one), keeping the corrected order and amounts. A category the stored
// transaction had no split in is RecurringTransactionLocked.
[[nodiscard]] Result<std::vector<domain::TransactionSplit>> pair_correction_splits(
    std::span<const domain::TransactionSplit> corrected, std::span<const domain::TransactionSplit> stored);

// Replaces a stored standard transaction of the current household with the
// editor's content. Every check and the write run in one write scope, so a rule
// cannot post the transaction between them. An ordinary transaction is rewritten
// whole (splits get new ids, the entry keeps its id; turning a posted one
// into a planned one without provenance records it "independent"). A posted
// recurring one only takes a new date, amount and split amounts, through the
// audited correction. A change of account, amount, date or status of a posted
// transaction that a confirmed reconciliation covers, before or after the change,
// is RecurringTransactionReconciled. Returns the transaction as stored or as
// corrected.
[[nodiscard]] Result<domain::StandardTransaction> update_transaction(storage::Executor executor,
                                                                     const UpdateTransactionRequest& request);

// Removes a transaction of the current household, whatever its kind, with its
// entries, splits and import link, in one write. Checks in order: a household
// (HouseholdNotFound), not a posted occurrence of a recurring rule or a loan
// (RecurringTransactionLocked: it is cancelled, never deleted), not posted within
// a confirmed reconciliation of one of its accounts (RecurringTransactionReconciled),
// then the transaction of the household (TransactionNotFound).
[[nodiscard]] Result<void> delete_transaction(storage::Executor executor, const domain::EntityId& transaction_id);

}  // namespace quillmoor::application::transaction_service
