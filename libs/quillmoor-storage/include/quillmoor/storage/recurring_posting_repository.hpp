#pragma once

#include <cstddef>
#include <optional>
#include <variant>

#include "quillmoor/domain/calendar_date.hpp"

#include "quillmoor/domain/liability.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"
#include "quillmoor/domain/recurring.hpp"
#include "quillmoor/domain/transaction.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/sqlite.hpp"

// Posting one due occurrence of a recurring rule: the posted transaction, for a
// mortgage payment the new debt (outstanding principal, dated valuation, the
// installment's breakdown, the rule closed after the last payment), and the
// `recurring_postings` row that links the occurrence to the transaction for
// good. Once the link exists the schema locks the transaction, its entries, its
// splits and its valuation against ordinary edits.
namespace quillmoor::storage::recurring_posting_repository {

// The installments of a detailed plan, due between the latest recorded debt and a
// payment, that the payment counts as paid as planned.
struct CountedInstallments {
    std::size_t count = 0;
    domain::CalendarDate first_date;
    domain::CalendarDate last_date;
    // The latest effective valuation, from which they were carried.
    domain::Money recorded_principal;

    friend bool operator==(const CountedInstallments&, const CountedInstallments&) = default;
};

// The payment of an installment counted as paid as planned (a later one is posted): it
// takes its place in the debt history where the count put it and leaves today's debt
// as it is.
struct LatePayment {
    // The debt today, which the payment does not move.
    domain::Money current_principal;
    // The installment's opening principal is recorded on this day (the due date of the
    // installment before it) when no valuation says it yet.
    std::optional<domain::CalendarDate> opening_date{};
    // The valuation the count recorded on the installment's due date, which the payment
    // now produces; none when the count recorded none that day.
    std::optional<domain::EntityId> counted_valuation_id{};

    friend bool operator==(const LatePayment&, const LatePayment&) = default;
};

// The mortgage part of a posting preview.
struct MortgagePaymentPreview {
    // The debt before the payment: the latest effective valuation of the liability,
    // carried through the installments `counted` names.
    domain::Money opening_principal;
    domain::Money closing_principal;
    domain::Liability liability;
    // For a detailed plan the installment due on the occurrence date, paid on the
    // opening principal; none for a simplified mortgage (the whole payment is principal).
    std::optional<domain::AmortizationRow> installment;
    std::optional<CountedInstallments> counted{};
    std::optional<LatePayment> late{};

    friend bool operator==(const MortgagePaymentPreview&, const MortgagePaymentPreview&) = default;
};

// What the posting dialog shows and the user confirms.
struct RecurringPostingPreview {
    // With the values of the revision in force on its date.
    domain::RecurringOccurrence occurrence;
    // Present only when the rule pays a mortgage.
    std::optional<MortgagePaymentPreview> mortgage;

    friend bool operator==(const RecurringPostingPreview&, const RecurringPostingPreview&) = default;
};

// The transaction that realises the occurrence.
using RecurringPostingTransaction = std::variant<domain::StandardTransaction, domain::Transfer>;

// The mortgage side of a confirmed payment.
struct MortgagePosting {
    // New id, the mortgage's liability, the occurrence date, the debt after the
    // payment (the preview's closing principal).
    domain::LiabilityValuation valuation;
    // The debt before the payment (the preview's opening principal).
    domain::Money opening_principal;
    // The plan's installment on the occurrence date (detailed mortgage only).
    std::optional<domain::AmortizationRow> installment;
    // The payment clears the debt: the installment's closing principal
    // (detailed) or the valuation's outstanding amount (simplified) is 0.
    bool paid_off = false;
    // With installments counted as paid as planned: the debt they leave, recorded as
    // an observed valuation on the last one's due date (new id, the opening
    // principal), and the latest effective valuation they were carried from.
    struct Counted {
        domain::LiabilityValuation valuation;
        domain::Money recorded_principal;
        friend bool operator==(const Counted&, const Counted&) = default;
    };
    std::optional<Counted> counted{};
    // For an installment counted as paid as planned: as the preview says, with the
    // opening valuation (new id) when the preview gives its day. `valuation` then
    // carries the id of the counted valuation it takes over, if any.
    std::optional<LatePayment> late{};
    std::optional<domain::LiabilityValuation> late_opening{};

    // What the data file holds as the debt before this posting.
    [[nodiscard]] const domain::Money& recorded_principal() const noexcept {
        if (late) return late->current_principal;
        return counted ? counted->recorded_principal : opening_principal;
    }

    friend bool operator==(const MortgagePosting&, const MortgagePosting&) = default;
};

// Posts the occurrence in one BEGIN IMMEDIATE transaction (on a connection
// inside the caller's transaction, under a savepoint of it), re-reading under
// the write lock everything the preview rests on.
// `mortgage` is given exactly when the preview has a mortgage part. Nothing is
// left behind on failure. Failures, first one wins:
// - Repository: the transaction (date, status, label, entries, accounts,
//   amounts) or the mortgage posting does not realise the preview; any storage
//   failure or schema refusal (a planned transaction linked to the same
//   occurrence, an entry account of another household ...);
// - RecurringRuleNotFound: no such rule in the transaction's household;
// - RecurringOccurrenceAlreadyPosted: the occurrence is linked already;
// - RecurringPostingChanged: the revision in force, the detailed plan, the
//   mortgage row, the payment account, the installment or the latest valuation
//   no longer agree with the preview;
// - MortgagePaymentConflict: the rule's mortgage link disagrees with the
//   presence of `mortgage`, the outstanding principal changed, or a paid-off
//   rule has no day after the payment to close from;
// - MortgageMonthAlreadyPosted: a payment of the rule is posted in that month;
// - MortgageValuationHistoryConflict: no effective valuation, or one dated on
//   or after the occurrence;
// - Domain: the mortgage arithmetic overflows or mixes currencies.
[[nodiscard]] Result<void> post_occurrence(Executor executor, const RecurringPostingPreview& preview,
                                           const RecurringPostingTransaction& transaction,
                                           const std::optional<MortgagePosting>& mortgage);

// Writes one entry row on the caller's open transaction, which it never commits.
// A connection outside any transaction, and every storage failure, is Repository.
[[nodiscard]] Result<void> insert_entry(Connection& transaction, const domain::TransactionEntry& entry);
[[nodiscard]] inline Result<void> insert_entry(const TransactionGuard& transaction,
                                               const domain::TransactionEntry& entry) {
    return insert_entry(transaction.connection(), entry);
}

}  // namespace quillmoor::storage::recurring_posting_repository
