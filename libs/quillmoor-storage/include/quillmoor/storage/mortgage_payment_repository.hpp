#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/sqlite.hpp"

namespace quillmoor::storage {

// One posted, not cancelled mortgage payment as it currently stands: its split,
// total and debt before and after come from the effective payments view, so they
// already carry every correction. A payment never corrected has version 0.
struct MortgagePaymentRecord {
    domain::EntityId transaction_id;
    domain::EntityId liability_id;
    // The valuation the posting produced.
    domain::EntityId liability_valuation_id;
    domain::EntityId recurring_rule_id;
    // The account of the bank entry.
    domain::EntityId account_id;
    domain::CalendarDate occurrence_date;
    std::string liability_name;
    std::string label;
    domain::Money opening_principal;
    domain::Money principal;
    domain::Money interest;
    domain::Money insurance;
    domain::Money total;
    domain::Money closing_principal;
    std::int64_t version = 0;
    // The stored classification; none counts under the built-in mortgage category.
    std::optional<domain::EntityId> category_id;

    // Reads a row of the payment query by column name. A currency code the domain
    // refuses is Domain(InvalidCurrency); any other decoding failure is Repository.
    [[nodiscard]] static Result<MortgagePaymentRecord> from_row(const Row& row);

    friend bool operator==(const MortgagePaymentRecord&, const MortgagePaymentRecord&) = default;
};

// The posted mortgage payments of one household: reading them, correcting their
// split or category, and the steps a cancellation shares with the correction.
// Corrections and cancellations never rewrite the posted rows; they add audit rows
// that the effective views apply.
namespace mortgage_payment_repository {

// The household's posted, not cancelled mortgage payment of that transaction, or none.
[[nodiscard]] Result<std::optional<MortgagePaymentRecord>> load_payment(Executor executor,
                                                                        const domain::EntityId& household_id,
                                                                        const domain::EntityId& transaction_id);

// The household's posted, not cancelled payments of one liability, as they now stand
// (corrections applied), by occurrence date.
[[nodiscard]] Result<std::vector<MortgagePaymentRecord>> liability_payments(Executor executor,
                                                                            const domain::EntityId& household_id,
                                                                            const domain::EntityId& liability_id);

// The household's posted, not cancelled payments of all its liabilities, as they now
// stand: each liability's together, by occurrence date.
[[nodiscard]] Result<std::vector<MortgagePaymentRecord>> household_payments(Executor executor,
                                                                            const domain::EntityId& household_id);

// True when the household's transaction is a cancelled mortgage payment.
[[nodiscard]] Result<bool> is_cancelled(Executor executor, const domain::EntityId& household_id,
                                        const domain::EntityId& transaction_id);

// The stored category of each given transaction that is a posted, not cancelled
// mortgage payment of the household (none when it has no stored category); the
// other ids are absent. One statement for all the ids.
[[nodiscard]] Result<std::unordered_map<domain::EntityId, std::optional<domain::EntityId>>> payment_categories(
    Executor executor, const domain::EntityId& household_id, std::span<const domain::EntityId> transaction_ids);
// The same for every payment of the household.
[[nodiscard]] Result<std::unordered_map<domain::EntityId, std::optional<domain::EntityId>>> every_payment_category(
    Executor executor, const domain::EntityId& household_id);

// Stores the change from `expected` (the payment as the caller read it) to
// `replacement` (the same payment with its new split, total, closing principal,
// category and version): a category change appends its audit row; an amount change
// appends a correction with the next version, moves the bank debit to minus the
// new total and, when the principal changed, the mortgage's outstanding principal
// to the new latest effective debt. All or nothing: its own BEGIN IMMEDIATE
// transaction on a connection of its own, or a savepoint inside the caller's
// transaction, which the caller commits.
// Failures: MortgagePaymentConflict (inconsistent records, a stale or concurrent
// change, a category removed), MortgagePaymentHistoryConflict,
// RecurringTransactionReconciled, CategoryNotInHousehold, TransactionNotFound,
// Domain for the amount arithmetic, Repository for every storage failure.
[[nodiscard]] Result<void> save_correction(Executor executor, const domain::EntityId& household_id,
                                           const MortgagePaymentRecord& expected,
                                           const MortgagePaymentRecord& replacement);

// Cancels the payment as the caller read it (`expected`): under the write lock
// taken by the no-op update of its rule, it is read again, its debt history is
// checked without its principal, then its cancellation row is written with the
// effective split and the mortgage's outstanding principal moves to the new
// latest effective debt. The transaction stays in the data file; the effective
// views no longer show it. Same transaction handling as save_correction.
// Failures: TransactionNotFound (no rule of the household posted it),
// RecurringTransactionAlreadyCancelled (no longer in the effective view),
// MortgagePaymentConflict (the payment or the stored outstanding principal
// changed), MortgagePaymentHistoryConflict, RecurringTransactionReconciled,
// Repository for every storage failure, a refusal of the schema included.
[[nodiscard]] Result<void> cancel_payment(Executor executor, const domain::EntityId& household_id,
                                          const MortgagePaymentRecord& expected);

// Steps that run on the connection of the caller's open transaction (a connection
// outside any transaction is refused with Repository); they never commit.

// Takes the write lock through a no-op update of the payment's rule; meant as
// the transaction's first statement. TransactionNotFound when the transaction
// is not posted by a rule of the household.
[[nodiscard]] Result<void> lock_recurring_rule(Connection& transaction, const domain::EntityId& household_id,
                                               const domain::EntityId& transaction_id);

// Checks, against the data before the change, that `payment` may change and that
// giving it `new_principal_minor` (0 for a cancellation) leaves a valid debt
// history: RecurringTransactionReconciled when its account has a statement dated
// on or after the payment; MortgagePaymentHistoryConflict when a later effective
// debt would fall below zero, a payment would be left with neither principal nor
// debt, or the payment's own valuation is not found; MortgagePaymentConflict when
// the mortgage's stored outstanding principal no longer matches its effective debt.
[[nodiscard]] Result<void> load_payment_debt_state(Connection& transaction, const MortgagePaymentRecord& payment,
                                                   std::int64_t new_principal_minor);

// After the correction or cancellation row is written: stores the liability's
// latest effective debt as the mortgage's outstanding principal, guarded by the
// value read just before (MortgagePaymentConflict when it changed meanwhile).
[[nodiscard]] Result<void> update_outstanding_principal(Connection& transaction, const MortgagePaymentRecord& payment);

}  // namespace mortgage_payment_repository
}  // namespace quillmoor::storage
