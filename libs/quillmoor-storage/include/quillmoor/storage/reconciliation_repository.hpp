#pragma once

#include <optional>
#include <vector>

#include "quillmoor/domain/reconciliation.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/sqlite.hpp"

// The confirmed bank statements of the household's accounts.
namespace quillmoor::storage::reconciliation_repository {

// Every reconciliation of the household's accounts, by account id text, then
// statement date, then id. One row that does not decode fails the whole list.
[[nodiscard]] Result<std::vector<domain::AccountReconciliation>> list_reconciliations(
    Executor executor, const domain::EntityId& household_id);

// The account's reconciliation with the latest statement date, if any.
[[nodiscard]] Result<std::optional<domain::AccountReconciliation>> latest_reconciliation(
    Executor executor, const domain::EntityId& account_id);

// Writes one row; the schema refuses a second statement of one account on one date.
[[nodiscard]] Result<void> insert_reconciliation(Executor executor,
                                                 const domain::AccountReconciliation& reconciliation);

// Decodes the columns id, account_id, statement_date, statement_balance_minor and
// currency: Repository for an id or date that does not parse, Domain for a
// currency code Currency::parse refuses.
[[nodiscard]] Result<domain::AccountReconciliation> reconciliation_from_row(const Row& row);

}  // namespace quillmoor::storage::reconciliation_repository
