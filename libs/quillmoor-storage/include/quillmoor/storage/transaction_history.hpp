#pragma once

#include <cstdint>
#include <optional>
#include <string>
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
// its one entry and its splits by id. Read in chunks of consecutive transaction
// ids, each in a read transaction of its own (or all in the caller's): each
// transaction is read as one state has it, the list as a whole may span several
// states when a save lands between two chunks. A row that does not decode, or a transaction without exactly one
// entry, is Repository; one the domain refuses is Domain; either fails the whole list.
[[nodiscard]] Result<std::vector<domain::StandardTransaction>> standard_transactions_newest_first(
    Executor executor, const domain::Household& household);

// Posted transactions of that list whose splits all carry one category, counted
// together by label, category and sign of the entry amount. The uses of one
// label come one after the other.
struct LabelUse {
    std::string label;  // trimmed, as the rebuilt header holds it
    domain::EntityId category_id;
    bool positive = false;  // the entry amount is above zero
    std::uint64_t count = 0;
    domain::CalendarDate last_date;
};

// What the posted part of standard_transactions_newest_first comes to, without
// rebuilding each transaction: every row is still checked as the rebuild checks
// it, in the same chunks, each its own read. None when any transaction of the list would
// not rebuild, or the check cannot tell cheaply; the caller then reads the list,
// which reports the failure. A query that fails is Repository.
[[nodiscard]] Result<std::optional<std::vector<LabelUse>>> posted_label_uses(Executor executor,
                                                                             const domain::Household& household);

}  // namespace quillmoor::storage::transaction_history
