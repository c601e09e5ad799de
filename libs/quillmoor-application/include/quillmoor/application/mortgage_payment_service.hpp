#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/mortgage_payment_repository.hpp"

// Posted mortgage payments for the transactions screens: one payment with its
// current split, the stored classification of many, and the correction of a
// payment's split and category, and its cancellation.
namespace quillmoor::application::mortgage_payment_service {

// The data file's household's id; HouseholdNotFound without one.
[[nodiscard]] Result<domain::EntityId> household_id(storage::Executor executor);

// The household's posted, not cancelled payment of that transaction;
// RecurringTransactionAlreadyCancelled for a cancelled one, TransactionNotFound
// for anything else.
[[nodiscard]] Result<storage::MortgagePaymentRecord> payment_state(storage::Executor executor,
                                                                   const domain::EntityId& transaction_id);

// The stored category of each id that is a payment (none when it has none); the
// other ids are absent.
[[nodiscard]] Result<std::unordered_map<domain::EntityId, std::optional<domain::EntityId>>> payment_categories(
    storage::Executor executor, std::span<const domain::EntityId> transaction_ids);
// The same for every payment of the current household: fewer rows than a long run of ids.
[[nodiscard]] Result<std::unordered_map<domain::EntityId, std::optional<domain::EntityId>>> every_payment_category(
    storage::Executor executor);

struct PaymentCorrection {
    domain::EntityId transaction_id;
    // The version the editor read; another one is MortgagePaymentConflict.
    std::int64_t expected_version = 0;
    domain::Money principal;
    domain::Money interest;
    domain::Money insurance;
    // None keeps the payment's category.
    std::optional<domain::EntityId> category_id;
};

// The payment with its new split (version + 1 when an amount changed) and
// category, stored with its audit rows; unchanged, and nothing written, when
// neither changed. Checks, in order: the payment (as payment_state), its
// version, the sum of the parts (Domain CurrencyMismatch, MoneyOverflow), the
// split against the debt before the payment (Domain
// InvalidMortgagePaymentBreakdown); then the store's own refusals.
[[nodiscard]] Result<storage::MortgagePaymentRecord> correct_payment(storage::Executor executor,
                                                                     const PaymentCorrection& correction);

// Cancels the payment the editor read at `expected_version`: the transaction stays
// for the audit and leaves the effective views, and its principal no longer lowers
// the debt. Checks, in order: a household (HouseholdNotFound), the payment (as
// payment_state), its version (MortgagePaymentConflict); then the store checks all
// again under its write lock and adds its own refusals (MortgagePaymentConflict,
// MortgagePaymentHistoryConflict, RecurringTransactionReconciled).
[[nodiscard]] Result<void> cancel_payment(storage::Executor executor, const domain::EntityId& transaction_id,
                                          std::int64_t expected_version);

}  // namespace quillmoor::application::mortgage_payment_service
