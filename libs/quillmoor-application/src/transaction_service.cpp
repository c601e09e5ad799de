/*
 * Builds, records, corrects and deletes standard transactions: one account entry plus its category
 * splits. The public writes run inside write_atomically with their checks first and the
 * repository's write last, so a failed check returns before anything is stored. They hand their
 * own connection to build_transaction, which then reads the same state the write will change.
 * Updates part ways by origin: a recurring posting goes to update_recurring, which allows few
 * changes and keeps the stored split ids, while other transactions are rebuilt with fresh split
 * ids and rewritten.
 */
#include "quillmoor/application/transaction_service.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

#include "ledger_bounds.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/application/planned_provenance.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/storage/account_repository.hpp"
#include "quillmoor/storage/category_repository.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/transaction_repository.hpp"
#include "quillmoor/storage/transaction_repository_provenance.hpp"
#include "quillmoor/storage/transaction_repository_recurring.hpp"
#include "reconciliation_guard.hpp"

namespace quillmoor::application::transaction_service {
namespace {

namespace repo = storage::transaction_repository;
using domain::EntityId;
using domain::StandardTransaction;
using domain::TransactionSplit;
using domain::TransactionStatus;
using Kind = ApplicationError::Kind;

// Income takes amounts above zero and every other kind takes amounts below zero, so a zero split
// fits no category. For example, 1250 fits Income only, and -1250 fits the other kinds only.
bool sign_fits(domain::CategoryKind kind, std::int64_t amount_minor) {
    return kind == domain::CategoryKind::Income ? amount_minor > 0 : amount_minor < 0;
}

// Relies on update_transaction having ruled out a cancelled occurrence and compared any expected
// version, all within the same write. The request is taken by value because missing splits are
// filled into it before it is built.
Result<StandardTransaction> update_recurring(storage::Connection& connection, const domain::Household& household,
                                             std::int64_t version, const StandardTransaction& stored,
                                             StandardTransactionRequest request) {
    // Runs ahead of the lock test, so a year outside 1 to 9999 is reported as a date error even
    // when a locked field changed as well.
    if (request.date.year() < 1 || request.date.year() > 9999) {
        return fail(Kind::InvalidTransactionDate);
    }
    const auto& stored_entry = stored.entry();
    // What a correction may change is the date, the size of the amount and how it is split. Status
    // must be Posted on both sides, and account, currency, label and the sign of the amount must
    // match the stored ones: -4500 may become -4700 but not 4500.
    const bool locked = stored.header().status() != TransactionStatus::Posted ||
                        request.status != TransactionStatus::Posted || request.account_id != stored_entry.account_id ||
                        (request.amount.amount_minor > 0) != (stored_entry.amount.amount_minor > 0) ||
                        request.amount.currency != stored_entry.amount.currency ||
                        request.label != stored.header().label();
    if (locked) return fail(Kind::RecurringTransactionLocked);

    // A request without splits means the stored categories stay. A single split takes the whole
    // new amount, so -1000 corrected to -1200 gives one split of -1200. Several splits are copied
    // only when the total is unchanged, since a new total does not tell how to divide it; the
    // request then goes on without splits.
    if (request.splits.empty()) {
        if (stored.splits().size() == 1) {
            request.splits.push_back(SplitRequest{request.amount, stored.splits().front().category_id});
        } else if (request.amount == stored_entry.amount) {
            for (const auto& split : stored.splits())
                request.splits.push_back(SplitRequest{split.amount, split.category_id});
        }
    }

    // Reusing the stored entry id keeps the correction on the same entry. The split ids made here
    // are temporary and are replaced by the pairing below.
    auto built = build_transaction(connection, household, stored_entry.id, request);
    if (!built) return built;

    // The splits have changed since build_transaction checked them, so header, entry and paired
    // splits go through check_standard once more before they are written.
    auto mapped = pair_correction_splits(built->splits(), stored.splits());
    if (!mapped) return fail(std::move(mapped.error()));
    auto corrected = domain::Transaction::check_standard(built->header(), built->entry(), std::move(*mapped));
    if (!corrected) return fail(corrected.error());
    auto first = ledger_bounds::keep_openings_first(
        connection, reconciliation_guard::position_of(corrected->header(), {corrected->entry()}));
    if (!first) return fail(std::move(first.error()));

    // The version read earlier in this write goes along with both the stored and the corrected
    // state.
    auto written = repo::correct_recurring_standard(connection, version, stored, *corrected);
    if (!written) return fail(std::move(written.error()));
    return std::move(*corrected);
}

}  // namespace

// Matches splits by category and takes the ids from the stored split and the amount from the
// corrected one, in the corrected order. With stored splits A -700 and B -300, a correction to A
// -800 and B -200 keeps both ids. A category the stored transaction lacks is refused as locked, so
// a correction cannot introduce one.
Result<std::vector<TransactionSplit>> pair_correction_splits(std::span<const TransactionSplit> corrected,
                                                             std::span<const TransactionSplit> stored) {
    std::vector<TransactionSplit> paired;
    paired.reserve(corrected.size());
    for (const auto& split : corrected) {
        const auto match = std::ranges::find(stored, split.category_id, &TransactionSplit::category_id);
        if (match == stored.end()) return fail(Kind::RecurringTransactionLocked);
        paired.push_back(TransactionSplit{match->id, match->transaction_entry_id, match->category_id, split.amount});
    }
    return paired;
}

// Only reads and checks; storing the result is up to the caller. The caller picks the entry id: a
// new one when recording, the stored one when updating. The transaction id comes from the request.
Result<StandardTransaction> build_transaction(storage::Executor executor, const domain::Household& household,
                                              const EntityId& entry_id, const StandardTransactionRequest& request) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<StandardTransaction> {
        // Looking the account up through the household comes first, because the currency test
        // below needs the account.
        auto account = account_service::household_account(connection, household, request.account_id);
        if (!account) return fail(std::move(account.error()));
        if (request.amount.amount_minor == 0) return fail(Kind::InvalidDecimalAmount);
        if (account->currency() != request.amount.currency) {
            return fail(
                domain::DomainError::currency_mismatch(account->currency().code(), request.amount.currency.code()));
        }

        auto header = domain::Transaction::new_standard(request.transaction_id, household.id(), request.date,
                                                        request.status, request.label);
        if (!header) return fail(header.error());
        domain::TransactionEntry entry{entry_id, request.transaction_id, request.account_id, request.amount};

        std::vector<TransactionSplit> splits;
        splits.reserve(request.splits.size());
        // Without splits the categories are not read at all, and whether such a transaction is
        // valid is left to check_standard.
        if (!request.splits.empty()) {
            // Read once, inside the caller's one read or write: every split meets the same
            // stored categories.
            auto categories = storage::category_repository::list_categories(connection, household);
            if (!categories) return fail(std::move(categories.error()));
            for (const auto& split : request.splits) {
                // The search covers this household's categories only, so an id from elsewhere ends
                // as CategoryNotInHousehold. The sign is tested per split against its own
                // category, not against the entry's total.
                const auto category = std::ranges::find(*categories, split.category_id, &domain::Category::id);
                if (category == categories->end()) return fail(Kind::CategoryNotInHousehold);
                if (!sign_fits(category->kind(), split.amount.amount_minor)) {
                    return fail(Kind::CategoryAmountMismatch);
                }
                splits.push_back(TransactionSplit{EntityId::generate(), entry_id, split.category_id, split.amount});
            }
        }

        // Rules that span header, entry and splits are judged here, once all three exist.
        auto checked = domain::Transaction::check_standard(std::move(*header), std::move(entry), std::move(splits));
        if (!checked) return fail(checked.error());
        return std::move(*checked);
    });
}

// An occurrence link in the provenance is resolved against the built transaction before the
// insert, whatever its status; without a link that step is skipped. Building, checking and
// inserting share one write, so the state the checks saw is the one the insert meets.
Result<StandardTransaction> record_transaction(storage::Executor executor, const StandardTransactionRequest& request,
                                               const repo::PlannedProvenance& provenance) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<StandardTransaction> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        auto built = build_transaction(connection, *household, EntityId::generate(), request);
        if (!built) return built;
        if (const auto* link = provenance.linked_occurrence()) {
            auto free = planned_provenance::resolve_for_save(connection, repo::PlannedTransaction{*built},
                                                             link->recurring_rule_id, link->occurrence_date);
            if (!free) return fail(std::move(free.error()));
        }
        // Uses the check for new bookings, while the update paths call keep_openings_first
        // instead.
        auto admitted = ledger_bounds::admit_new_booking(
            connection, reconciliation_guard::position_of(built->header(), {built->entry()}));
        if (!admitted) return fail(std::move(admitted.error()));
        auto inserted = repo::insert_transaction(connection, provenance, *built);
        if (!inserted) return fail(std::move(inserted.error()));
        return built;
    });
}

// Whether the stored transaction is a recurring posting is settled first, because it decides what
// expected_version means and which path writes the change.
Result<StandardTransaction> update_transaction(storage::Executor executor, const UpdateTransactionRequest& request) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<StandardTransaction> {
        const auto& content = request.transaction;
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));

        auto recurring = repo::is_recurring_posting(connection, content.transaction_id);
        if (!recurring) return fail(std::move(recurring.error()));

        std::int64_t version = 0;
        if (*recurring) {
            // Tested before the version, so a cancelled occurrence reports its cancellation rather
            // than a version conflict.
            auto cancelled = repo::is_cancelled_occurrence(connection, household->id(), content.transaction_id);
            if (!cancelled) return fail(std::move(cancelled.error()));
            if (*cancelled) return fail(Kind::RecurringTransactionAlreadyCancelled);
            auto current = repo::correction_version(connection, household->id(), content.transaction_id);
            if (!current) return fail(std::move(current.error()));
            version = current->version;
            // The negative test must stand before the cast: -1 would turn into
            // 18446744073709551615 and could equal the number the caller sent. Without an expected
            // version the comparison is skipped and the version read is used as it is.
            if (request.expected_version &&
                (version < 0 || *request.expected_version != static_cast<std::uint64_t>(version))) {
                return fail(Kind::RecurringTransactionConflict);
            }
        } else if (request.expected_version) {
            // Only recurring postings have their version compared here, so a caller who sends one
            // for another transaction is refused instead of having it ignored.
            return fail(Kind::RecurringTransactionLocked);
        }

        // Two layers: the outer result carries a failed read, the inner one is empty when no
        // standard transaction has this id.
        auto stored = repo::get_standard_transaction(connection, *household, content.transaction_id);
        if (!stored) return fail(std::move(stored.error()));
        if (!*stored) return fail(Kind::TransactionNotFound);

        if (*recurring) return update_recurring(connection, *household, version, **stored, content);

        auto updated = build_transaction(connection, *household, (*stored)->entry().id, content);
        if (!updated) return updated;

        // The old and the new position are both handed over, so the guard can judge the place the
        // entry leaves as well as the one it moves to.
        const auto& before = **stored;
        auto unreconciled = reconciliation_guard::refuse_reconciled_change(
            connection, reconciliation_guard::position_of(before.header(), {before.entry()}),
            reconciliation_guard::position_of(updated->header(), {updated->entry()}));
        if (!unreconciled) return fail(std::move(unreconciled.error()));
        auto first = ledger_bounds::keep_openings_first(
            connection, reconciliation_guard::position_of(updated->header(), {updated->entry()}));
        if (!first) return fail(std::move(first.error()));

        auto written = repo::rewrite_standard(connection, *household, *updated);
        if (!written) return fail(std::move(written.error()));
        return updated;
    });
}

// Recurring postings are refused here and have their own way out in cancel_recurring_occurrence. A
// transaction with a reconciled entry is refused too, and although only non-recurring ones get
// that far, the error is the RecurringTransactionReconciled kind that cancellation also uses.
Result<void> delete_transaction(storage::Executor executor, const EntityId& transaction_id) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<void> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        auto recurring = repo::is_recurring_posting(connection, transaction_id);
        if (!recurring) return fail(std::move(recurring.error()));
        if (*recurring) return fail(Kind::RecurringTransactionLocked);
        auto reconciled = repo::has_reconciled_entry(connection, household->id(), transaction_id);
        if (!reconciled) return fail(std::move(reconciled.error()));
        if (*reconciled) return fail(Kind::RecurringTransactionReconciled);
        return repo::delete_transaction(connection, household->id(), transaction_id);
    });
}

}  // namespace quillmoor::application::transaction_service
