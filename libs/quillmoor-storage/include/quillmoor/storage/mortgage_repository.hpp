#pragma once

#include <optional>
#include <span>
#include <vector>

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

// A row with the columns of `mortgage_details` (its `liability_id` is not read:
// the liability gives it). A missing, NULL, mistyped, unparsable or
// out-of-range column is Repository (the duration must fit 16 bits, the payment
// day 8 and the rate 32, unsigned); a stored currency that is not a code is
// Domain (InvalidCurrency); details their constructor refuses are Domain with
// its error.
[[nodiscard]] Result<domain::MortgageDetails> mortgage_details_from_row(const Row& row,
                                                                        const domain::Liability& liability);

}  // namespace quillmoor::storage::mortgage_repository
