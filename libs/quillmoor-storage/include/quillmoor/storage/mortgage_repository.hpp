#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "quillmoor/domain/calendar_date.hpp"

#include "quillmoor/domain/liability.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/mortgage.hpp"
#include "quillmoor/domain/recurring.hpp"
#include "quillmoor/storage/detailed_mortgage.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/sqlite.hpp"

// The mortgage part of a mortgage liability: its `mortgage_details` row and the
// dated history of its annual rate. A mortgage is only ever created whole,
// together with its liability, first valuation and first rate revision.
namespace quillmoor::storage::mortgage_repository {

// Writes, in this order: the payment rule (kind standard) with its first
// revision effective on the rule's start date, when a rule is given; the
// liability and its owners at positions 0, 1, 2 ...; the first valuation; the
// details; the first rate revision (dated the details' start, the rate possibly
// absent); the detailed terms, when given, which must yield an amortization
// schedule (else Amortization, before any of the terms is written). The records
// arrive validated; the schema refuses the rest (Repository), for instance a
// payment account of another household or currency. On the caller's open
// transaction it writes there and never commits; otherwise in one immediate
// transaction of its own. A failure leaves nothing written.
[[nodiscard]] Result<void> create_mortgage(Executor executor, const std::optional<domain::RecurringRule>& rule,
                                           const std::optional<detailed_mortgage::AmortizationTerms>& terms,
                                           const domain::Liability& liability, const domain::MortgageDetails& details,
                                           const domain::LiabilityValuation& valuation);

// The details of those given liabilities (all of one household, else
// HouseholdNotCurrent before any read) that have them, in the order the rows
// come; a car loan contributes nothing. An empty list reads nothing. One row
// that cannot be rebuilt fails the whole list.
[[nodiscard]] Result<std::vector<domain::MortgageDetails>> list_mortgages(
    Executor executor, std::span<const domain::Liability> liabilities);

// The details of the liability, in whatever household it is (callers confined
// to the current household check the liability first); none when it has none.
// LiabilityNotFound when its liability cannot be read back.
[[nodiscard]] Result<std::optional<domain::MortgageDetails>> get_mortgage(Executor executor,
                                                                          const domain::EntityId& liability_id);

// What an update does to the mortgage's payment rule.
struct RuleUnchanged {
    friend bool operator==(const RuleUnchanged&, const RuleUnchanged&) = default;
};
// A new rule, its first revision taking effect on `effective_from`.
struct RuleInsert {
    domain::RecurringRule rule;
    domain::CalendarDate effective_from;
    friend bool operator==(const RuleInsert&, const RuleInsert&) = default;
};
// New values of the linked rule from `change_date` on.
struct RuleUpdate {
    domain::RecurringRule rule;
    domain::CalendarDate change_date;
    friend bool operator==(const RuleUpdate&, const RuleUpdate&) = default;
};
using RulePlan = std::variant<RuleUnchanged, RuleInsert, RuleUpdate>;

// The stored values and the new ones of one mortgage update.
struct MortgageUpdateWrite {
    domain::Liability stored_liability;
    domain::MortgageDetails stored_details;
    domain::Liability liability;
    domain::MortgageDetails details;
    std::optional<domain::LiabilityValuation> valuation;
    RulePlan rule_plan = RuleUnchanged{};
    // From when a changed rate applies: the later of the new start and today.
    domain::CalendarDate change_date;
};

// Saves an update in one all-or-nothing write (its own immediate transaction, or
// a savepoint inside the caller's). The new records must keep the stored
// liability's id, household and currency and the original principal
// (Repository otherwise, before any write). The liability's and the details'
// rows are rewritten only where they still hold the stored values, and the rule
// plan must still match the stored link: MortgageChanged otherwise. Then the
// valuation, the rule (inserted with its first revision, or revised from its
// change date) and, when the rate changed, the rate revision of the change date
// (replacing one of the same day). Schema refusals are Repository.
[[nodiscard]] Result<void> update_mortgage(Executor executor, const MortgageUpdateWrite& update);

// Whether the valuation was produced by a posted payment of the liability and,
// since the last observed valuation before it, some posted payment of the
// liability up to it was corrected or cancelled: a debt that differs from the
// plan for a reason the user recorded.
[[nodiscard]] Result<bool> valuation_follows_adjusted_payment(Executor executor, const domain::EntityId& liability_id,
                                                              const domain::EntityId& valuation_id);

// Whether a payment of the liability was ever posted (and kept, even cancelled since): the
// records that tie such payments to the loan keep it from being deleted.
[[nodiscard]] Result<bool> has_posted_payments(Executor executor, const domain::EntityId& liability_id);

// A row with the columns of `mortgage_details` (its `liability_id` is not read:
// the liability gives it). A missing, NULL, mistyped, unparsable or
// out-of-range column is Repository (the duration must fit 16 bits, the payment
// day 8 and the rate 32, unsigned); a stored currency that is not a code is
// Domain (InvalidCurrency); details their constructor refuses are Domain with
// its error.
[[nodiscard]] Result<domain::MortgageDetails> mortgage_details_from_row(const Row& row,
                                                                        const domain::Liability& liability);

}  // namespace quillmoor::storage::mortgage_repository
