/*
 * Builds, records and updates transfers, which are one transaction with two entries: the source
 * account gives an amount and the destination receives the same amount. build_transfer does the
 * checking and stores nothing; record_transfer and update_transfer call it on their own write
 * connection, add the ledger checks and write last. A failure at any check returns before the
 * repository's write is reached.
 */
#include "quillmoor/application/transfer_service.hpp"

#include <utility>

#include "ledger_bounds.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/application/planned_provenance.hpp"
#include "quillmoor/storage/transaction_repository.hpp"
#include "quillmoor/storage/transaction_repository_recurring.hpp"
#include "reconciliation_guard.hpp"

namespace quillmoor::application::transfer_service {
namespace {

using domain::DomainError;
using Kind = ApplicationError::Kind;

}  // namespace

// All three ids come from the caller, which lets one function serve both new transfers, with new
// ids, and updates, with the stored ones.
Result<domain::Transfer> build_transfer(storage::Executor executor, const TransferRequest& request,
                                        const TransferIds& ids) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<domain::Transfer> {
        // These two tests need no stored data and so run before any read. The amount must be above
        // zero because the direction lies in the from and to accounts, not in the sign.
        if (request.from_account_id == request.to_account_id)
            return fail(DomainError{DomainError::Kind::SameTransferAccount});
        if (request.amount.amount_minor <= 0) return fail(Kind::InvalidDecimalAmount);

        auto household = household_service::require_current_household(connection, request.household_id);
        if (!household) return fail(std::move(household.error()));

        auto from = account_service::household_account(connection, *household, request.from_account_id);
        if (!from) return fail(std::move(from.error()));
        auto to = account_service::household_account(connection, *household, request.to_account_id);
        if (!to) return fail(std::move(to.error()));

        // Both accounts must share one currency, and the amount must be in it. Once the accounts
        // agree, comparing the amount with the source account covers the destination too.
        if (from->currency() != to->currency()) {
            return fail(DomainError::currency_mismatch(from->currency().code(), to->currency().code()));
        }
        if (from->currency() != request.amount.currency) {
            return fail(DomainError::currency_mismatch(from->currency().code(), request.amount.currency.code()));
        }

        auto header = domain::Transaction::new_transfer(ids.transaction_id, household->id(), request.date,
                                                        request.status, request.label);
        if (!header) return fail(header.error());
        // A transfer of 5000 becomes an entry of -5000 on the source account and one of 5000 on
        // the destination.
        auto negated = domain::Money::checked_neg(request.amount);
        if (!negated) return fail(negated.error());

        domain::TransactionEntry giving{ids.from_entry_id, ids.transaction_id, request.from_account_id,
                                        std::move(*negated)};
        domain::TransactionEntry receiving{ids.to_entry_id, ids.transaction_id, request.to_account_id, request.amount};
        // The giving entry goes first: source_entry and destination_entry are told apart by this
        // order.
        auto transfer = domain::Transfer::check(std::move(*header), std::move(giving), std::move(receiving));
        if (!transfer) return fail(transfer.error());
        return std::move(*transfer);
    });
}

// Returns the transfer as built, once the insert has succeeded.
Result<domain::Transfer> record_transfer(storage::Executor executor, const TransferRequest& request,
                                         const TransferIds& ids,
                                         const storage::transaction_repository::PlannedProvenance& provenance) {
    namespace repo = storage::transaction_repository;
    return executor.write_atomically([&](storage::Connection& connection) -> Result<domain::Transfer> {
        auto transfer = build_transfer(connection, request, ids);
        if (!transfer) return transfer;
        // A planned transfer must say where it comes from, so unknown provenance is refused. If it
        // is linked to a rule's occurrence, that link is resolved before the insert. Other
        // statuses skip both tests, yet their provenance still reaches the insert.
        if (request.status == domain::TransactionStatus::Planned) {
            if (provenance.is_unknown()) return fail(Kind::InvalidPlannedProvenance);
            if (const auto* link = provenance.linked_occurrence()) {
                auto free = planned_provenance::resolve_for_save(connection, repo::PlannedTransaction{*transfer},
                                                                 link->recurring_rule_id, link->occurrence_date);
                if (!free) return fail(std::move(free.error()));
            }
        }
        // Both entries are passed together, so the booking is admitted or refused as a whole.
        auto admitted = ledger_bounds::admit_new_booking(
            connection, reconciliation_guard::position_of(transfer->header(),
                                                          {transfer->source_entry(), transfer->destination_entry()}));
        if (!admitted) return fail(std::move(admitted.error()));
        auto inserted = repo::insert_transaction_without_splits(connection, provenance, *transfer);
        if (!inserted) return fail(std::move(inserted.error()));
        return transfer;
    });
}

// Recurring postings are refused before the transfer is looked up. What is left is rebuilt from
// the request under its stored ids and then compared with its former state.
Result<domain::Transfer> update_transfer(storage::Executor executor, const domain::EntityId& transaction_id,
                                         const TransferRequest& request) {
    namespace repo = storage::transaction_repository;
    return executor.write_atomically([&](storage::Connection& connection) -> Result<domain::Transfer> {
        auto recurring = repo::is_recurring_posting(connection, transaction_id);
        if (!recurring) return fail(std::move(recurring.error()));
        if (*recurring) return fail(Kind::RecurringTransactionLocked);

        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        auto stored = repo::get_transfer(connection, *household, transaction_id);
        if (!stored) return fail(std::move(stored.error()));
        if (!*stored) return fail(Kind::TransferNotFound);
        const domain::Transfer& before = **stored;

        // Each entry id keeps its side: a linked plan's entries may not change account.
        TransferRequest current = request;
        // The household id in the request is overwritten with the current one, so on an update it
        // has no effect on the household check in build_transfer.
        current.household_id = household->id();
        // The source id stays with the giving entry and the destination id with the receiving one,
        // even if the request names other accounts.
        auto updated = build_transfer(
            connection, current, TransferIds{transaction_id, before.source_entry().id, before.destination_entry().id});
        if (!updated) return updated;

        // Takes the entries of both sides before and after the change, so an account that the
        // transfer leaves is judged along with the one it moves to.
        auto unreconciled = reconciliation_guard::refuse_reconciled_change(
            connection,
            reconciliation_guard::position_of(before.header(), {before.source_entry(), before.destination_entry()}),
            reconciliation_guard::position_of(updated->header(),
                                              {updated->source_entry(), updated->destination_entry()}));
        if (!unreconciled) return fail(std::move(unreconciled.error()));
        // Only the new position matters here, as the old one is about to be replaced.
        auto first = ledger_bounds::keep_openings_first(
            connection, reconciliation_guard::position_of(updated->header(),
                                                          {updated->source_entry(), updated->destination_entry()}));
        if (!first) return fail(std::move(first.error()));

        if (auto written = repo::update_transfer(connection, *household, *updated); !written) {
            return fail(std::move(written.error()));
        }
        return updated;
    });
}

}  // namespace quillmoor::application::transfer_service
