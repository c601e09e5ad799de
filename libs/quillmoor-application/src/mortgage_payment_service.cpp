/*
 * Reads, corrects and cancels the payments posted for mortgages. A caller changes a payment by
 * giving the version it last saw, and a different stored version ends in MortgagePaymentConflict.
 * A correction reads, checks and writes in one write callback, while a cancellation reads first
 * and then writes in a second callback. Both finish by letting end_rule_with_plan set the linked
 * rule's end again, because the debt left after the payment has changed.
 */
#include "quillmoor/application/mortgage_payment_service.hpp"

#include <limits>
#include <utility>

#include "quillmoor/application/asset_service.hpp"
#include "quillmoor/domain/mortgage.hpp"
#include "quillmoor/storage/loan_table.hpp"

namespace quillmoor::application::mortgage_payment_service {

using domain::EntityId;
using domain::Money;
using storage::MortgagePaymentRecord;
namespace repo = storage::mortgage_payment_repository;
using Kind = ApplicationError::Kind;

namespace {

// Returns the stored payment or explains its absence. Reads, corrections and cancellations share
// it, so they report the same error for the same transaction.
Result<MortgagePaymentRecord> state_in(storage::Connection& connection, const EntityId& household,
                                       const EntityId& transaction_id) {
    auto payment = repo::load_payment(connection, household, transaction_id);
    if (!payment) return fail(std::move(payment.error()));
    if (*payment) return std::move(**payment);
    // Asked once no payment was found, to tell a transaction that was cancelled earlier from an id
    // that is not known as a payment.
    auto cancelled = repo::is_cancelled(connection, household, transaction_id);
    if (!cancelled) return fail(std::move(cancelled.error()));
    return fail(*cancelled ? Kind::RecurringTransactionAlreadyCancelled : Kind::TransactionNotFound);
}

}  // namespace

Result<EntityId> household_id(storage::Executor executor) { return asset_service::household_id(executor); }

Result<MortgagePaymentRecord> payment_state(storage::Executor executor, const EntityId& transaction_id) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<MortgagePaymentRecord> {
        auto household = household_id(connection);
        if (!household) return fail(std::move(household.error()));
        return state_in(connection, *household, transaction_id);
    });
}

Result<std::unordered_map<EntityId, std::optional<EntityId>>> payment_categories(
    storage::Executor executor, std::span<const EntityId> transaction_ids) {
    using Map = std::unordered_map<EntityId, std::optional<EntityId>>;
    return executor.read_consistently([&](storage::Connection& connection) -> Result<Map> {
        auto household = household_id(connection);
        if (!household) return fail(std::move(household.error()));
        return repo::payment_categories(connection, *household, transaction_ids);
    });
}

Result<std::unordered_map<EntityId, std::optional<EntityId>>> every_payment_category(storage::Executor executor) {
    using Map = std::unordered_map<EntityId, std::optional<EntityId>>;
    return executor.read_consistently([&](storage::Connection& connection) -> Result<Map> {
        auto household = household_id(connection);
        if (!household) return fail(std::move(household.error()));
        return repo::every_payment_category(connection, *household);
    });
}

Result<MortgagePaymentRecord> correct_payment(storage::Executor executor, const PaymentCorrection& correction) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<MortgagePaymentRecord> {
        auto household = household_id(connection);
        if (!household) return fail(std::move(household.error()));
        auto current = state_in(connection, *household, correction.transaction_id);
        if (!current) return current;
        // The version is compared inside the write, so the record checked is the one replaced
        // below.
        if (current->version != correction.expected_version) return fail(Kind::MortgagePaymentConflict);

        // The total is derived from the three parts and not taken from the request, for example
        // 60000 + 35000 + 2500 = 97500 minor units. Each sum is checked, and the second is skipped
        // when the first has failed so that the first error survives.
        auto total = Money::checked_add(correction.principal, correction.interest);
        if (total) total = Money::checked_add(*total, correction.insurance);
        if (!total) return fail(total.error());
        // The opening principal stays as stored; the corrected parts are checked against it, and
        // the new closing principal is taken from this result.
        auto breakdown = domain::MortgagePaymentBreakdown::create(
            *total, current->opening_principal, correction.interest, correction.principal, correction.insurance);
        if (!breakdown) return fail(breakdown.error());

        const bool amounts_changed = correction.principal != current->principal ||
                                     correction.interest != current->interest ||
                                     correction.insurance != current->insurance;
        // A correction without a category keeps the stored one, so this call can replace a
        // category but cannot clear it.
        const std::optional<EntityId> category = correction.category_id ? correction.category_id : current->category_id;
        // Nothing differs, so the stored record is returned without a write and with its version
        // unchanged.
        if (!amounts_changed && category == current->category_id) return current;

        MortgagePaymentRecord replacement = *current;
        replacement.principal = correction.principal;
        replacement.interest = correction.interest;
        replacement.insurance = correction.insurance;
        replacement.total = *total;
        replacement.closing_principal = breakdown->closing_principal();
        replacement.category_id = category;
        // The version counts changes of amount. A correction of the category alone keeps it, so
        // another caller holding that version can still make its own correction.
        if (amounts_changed) {
            // Adding one to the largest 64-bit value would be signed overflow, which is undefined,
            // so a correction of amounts is refused at that point.
            if (current->version == std::numeric_limits<std::int64_t>::max()) {
                return fail(Kind::MortgagePaymentConflict);
            }
            replacement.version = current->version + 1;
        }
        // The record as read goes along with its replacement, which gives the store both the old
        // and the new state.
        if (auto saved = repo::save_correction(connection, *household, *current, replacement); !saved) {
            return fail(std::move(saved.error()));
        }
        // Principal repaid ahead of the plan (or less than it) moves the loan's last installment.
        if (auto ended = storage::mortgage_schedule::end_rule_with_plan(connection, *household, current->liability_id);
            !ended) {
            return fail(std::move(ended.error()));
        }
        return replacement;
    });
}

Result<void> cancel_payment(storage::Executor executor, const EntityId& transaction_id, std::int64_t expected_version) {
    // Carries the household and the payment by value out of the read callback, for use in the
    // later write.
    struct Read {
        EntityId household;
        MortgagePaymentRecord payment;
    };
    auto read = executor.read_consistently([&](storage::Connection& connection) -> Result<Read> {
        auto household = household_id(connection);
        if (!household) return fail(std::move(household.error()));
        auto current = state_in(connection, *household, transaction_id);
        if (!current) return fail(std::move(current.error()));
        return Read{*household, std::move(*current)};
    });
    if (!read) return fail(std::move(read.error()));
    // An outdated version is refused here, before a write is started.
    if (read->payment.version != expected_version) return fail(Kind::MortgagePaymentConflict);
    // The store reads the payment again under its write lock and refuses if it moved; the
    // loan's last installment moves with the principal the payment no longer repays.
    return executor.write_atomically([&](storage::Connection& connection) -> Result<void> {
        // The rule's end is recalculated after the cancellation has succeeded, because the
        // calculation has to find the payment gone. A refused cancellation returns at once and
        // leaves the rule alone.
        if (auto cancelled = repo::cancel_payment(connection, read->household, read->payment); !cancelled) {
            return cancelled;
        }
        return storage::mortgage_schedule::end_rule_with_plan(connection, read->household, read->payment.liability_id);
    });
}

}  // namespace quillmoor::application::mortgage_payment_service
