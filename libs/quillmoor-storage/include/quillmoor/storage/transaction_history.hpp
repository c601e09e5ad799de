#pragma once

#include <vector>

#include "quillmoor/domain/household.hpp"
#include "quillmoor/domain/transaction.hpp"
#include "quillmoor/storage/executor.hpp"

// The household's whole history of standard transactions, read in a few
// set-wise queries rather than one look-up per transaction.
namespace quillmoor::storage::transaction_history {

// Every standard transaction of the household still in `effective_transactions`
// (posted and planned; cancelled ones left out), newest first by date, then id
// descending, each rebuilt and checked as transaction_repository's readers do:
// its one entry and its splits by id. Read in one read transaction (or the
// caller's). A row that does not decode, or a transaction without exactly one
// entry, is Repository; one the domain refuses is Domain; either fails the whole list.
[[nodiscard]] Result<std::vector<domain::StandardTransaction>> standard_transactions_newest_first(
    Executor executor, const domain::Household& household);

}  // namespace quillmoor::storage::transaction_history
