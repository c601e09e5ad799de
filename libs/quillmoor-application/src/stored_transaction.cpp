/*
 * Reads a stored transaction by its id and works out how a posting or a reconciliation protects
 * it. Each public function finds the current household first and then does its reads in the same
 * read_consistently callback. read_protection is the main path: the posting state it finds decides
 * whether read_correction or the mortgage payment service supplies the details.
 */
#include "quillmoor/application/stored_transaction.hpp"

#include <utility>

#include "quillmoor/application/household_service.hpp"
#include "quillmoor/application/mortgage_payment_service.hpp"
#include "quillmoor/storage/transaction_repository.hpp"

namespace quillmoor::application::stored_transaction {
namespace {

namespace repo = storage::transaction_repository;
using Kind = ApplicationError::Kind;

// Takes the connection of read_protection, so the version and the stored transaction belong to the
// same read. `listed` is the caller's earlier copy; its id is used for the lookup and its whole
// value for the comparison.
Result<Correction> read_correction(storage::Connection& connection, const domain::Household& household,
                                   const domain::StandardTransaction& listed) {
    const domain::EntityId& id = listed.header().id();
    auto version = repo::correction_version(connection, household.id(), id);
    if (!version) return fail(std::move(version.error()));
    auto stored = repo::get_standard_transaction(connection, household, id);
    if (!stored) return fail(std::move(stored.error()));
    if (!*stored) return fail(Kind::TransactionNotFound);
    // Any change since the list was read would correct something other than what the
    // user sees.
    if (**stored != listed) return fail(Kind::RecurringTransactionConflict);
    return Correction{.version = static_cast<std::uint64_t>(version->version),
                      .recurring_rule_id = version->recurring_rule_id,
                      .occurrence_date = version->occurrence_date};
}

}  // namespace

// Tries a standard transaction first and a transfer second, so at most one of the two fields is
// filled. An id that matches neither is no error here: the item comes back with both empty, and
// the caller has to check for that.
Result<StoredItem> read_by_id(storage::Executor executor, const domain::EntityId& transaction_id) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<StoredItem> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        StoredItem item;
        auto standard = repo::get_standard_transaction(connection, *household, transaction_id);
        if (!standard) return fail(std::move(standard.error()));
        item.standard = std::move(*standard);
        if (item.standard) return item;
        auto transfer = repo::get_transfer(connection, *household, transaction_id);
        if (!transfer) return fail(std::move(transfer.error()));
        item.transfer = std::move(*transfer);
        return item;
    });
}

Result<Protection> read_protection(storage::Executor executor, const domain::StandardTransaction& listed) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<Protection> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        const domain::EntityId& id = listed.header().id();
        auto posting = repo::posted_occurrence_context(connection, household->id(), id);
        if (!posting) return fail(std::move(posting.error()));
        // Both details start empty and are filled only for the state they belong to. As there is
        // just one state, they are never both set.
        Protection protection{.posting = *posting, .correction = std::nullopt, .payment = std::nullopt};
        // A transaction of no schedule is still protected by a reconciliation of its account.
        if (protection.posting == PostingState::NotPosted) {
            // Asked only when no posting was found; any other state is kept as it is. Once set to
            // Reconciled, the state matches neither branch below, so no details are read.
            auto reconciled = repo::has_reconciled_entry(connection, household->id(), id);
            if (!reconciled) return fail(std::move(reconciled.error()));
            if (*reconciled) protection.posting = PostingState::Reconciled;
        }
        if (protection.posting == PostingState::Standard) {
            // Stored without the error check used for the other reads. A failure such as
            // RecurringTransactionConflict does not end read_protection; it stays in the field,
            // next to a valid posting state, for the caller to look at.
            protection.correction = read_correction(connection, *household, listed);
        }
        if (protection.posting == PostingState::Mortgage) {
            protection.payment = mortgage_payment_service::payment_state(connection, id);
        }
        return protection;
    });
}

// Uses the same query as read_protection, so both agree on what counts as reconciled.
Result<bool> transfer_reconciled(storage::Executor executor, const domain::EntityId& transfer_id) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<bool> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        return repo::has_reconciled_entry(connection, household->id(), transfer_id);
    });
}

}  // namespace quillmoor::application::stored_transaction
