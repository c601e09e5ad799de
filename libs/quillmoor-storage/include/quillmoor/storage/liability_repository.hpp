#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/liability.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/recurring.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/sqlite.hpp"

// The household's debts: liabilities with their ordered owners, and their dated
// outstanding amounts. Valuations are always read through the effective view,
// which applies posted mortgage payments with their corrections and
// cancellations; the stored amount of a payment's valuation is kept for audit.
// Rows are rebuilt through the domain constructors: an undecodable column is
// Repository, a refused record Domain with the constructor's error, and one bad
// row fails a whole list.
namespace quillmoor::storage::liability_repository {

// The payment rule of a mortgage as it must be stored when the mortgage goes
// (inactive), and the day from which that change applies.
struct ClosingRule {
    domain::RecurringRule rule;
    domain::CalendarDate change_date;
};

// The writers run on the caller's open transaction when handed one (never
// beginning or committing it; the caller rolls back on failure), otherwise in
// one immediate transaction of their own. Either way a failure leaves nothing.

// Inserts the liability (`insert`) or rewrites its row within its household
// (LiabilityNotFound when that household has no such liability; the household
// itself never changes), then writes its owners at positions 0, 1, 2 ... in list
// order, replacing the previous ones. A person or linked asset of another
// household, or a currency change once valuations exist, is refused by the
// schema (Repository).
[[nodiscard]] Result<void> save_liability(Executor executor, const domain::Liability& liability, bool insert);

// The liability with its owners in position order; none when the household has
// no such liability.
[[nodiscard]] Result<std::optional<domain::Liability>> get_liability(Executor executor,
                                                                     const domain::EntityId& household,
                                                                     const domain::EntityId& liability);

// Every liability of the household, archived ones included: active first, then
// by name (byte order), then by id.
[[nodiscard]] Result<std::vector<domain::Liability>> list_liabilities(Executor executor,
                                                                      const domain::EntityId& household);

// One liability's valuations with their effective amounts, by date then id.
// LiabilityNotFound when no liability has that id. The household is the
// liability's own: callers confined to the current household check it first.
[[nodiscard]] Result<std::vector<domain::LiabilityValuation>> list_valuations(Executor executor,
                                                                              const domain::EntityId& liability);

// The valuations of every liability of the household, with their effective amounts:
// each liability's together, by date then id. One read works out the debts' chain once
// for all of them, where a read per liability would work it out again each time.
[[nodiscard]] Result<std::vector<domain::LiabilityValuation>> household_valuations(Executor executor,
                                                                                   const domain::EntityId& household);

// For the liabilities of one household (all of them, as list_liabilities gives
// them; the household is the first one's), the valuation with the greatest
// date on or before `as_of` (any date when none) of each, effective amount.
// A liability without one is absent; no order is promised. A valuation of a
// liability missing from the list fails the call (Repository). An empty list
// reads nothing.
[[nodiscard]] Result<std::vector<domain::LiabilityValuation>> latest_valuation(
    Executor executor, std::span<const domain::Liability> liabilities, std::optional<domain::CalendarDate> as_of);

// Deletes the liability with its owners, valuations and mortgage details (rate
// revisions and detailed terms follow by cascade). The closing rule is required
// exactly when the mortgage details link a payment rule, and must be that rule,
// of this household, inactive; it is stored with its change date and the rule
// is kept. Any mismatch is InvalidMortgageDeletion; LiabilityNotFound when the
// household has no such liability. A mortgage with posted payments or plan
// revisions is refused by the schema (Repository). Nothing changes on failure.
[[nodiscard]] Result<void> delete_liability(Executor executor, const domain::EntityId& household,
                                            const domain::EntityId& liability,
                                            const std::optional<ClosingRule>& closing_rule);

// Stores one more valuation of a liability (on the caller's transaction when
// handed one). A second valuation of one date is refused as
// LiabilityValuationDateTaken; a negative amount or another currency than the
// liability's by the schema (Repository).
[[nodiscard]] Result<void> insert_valuation(Executor executor, const domain::LiabilityValuation& valuation);

// Row readers. A liability row holds the columns of `liabilities`; an unknown
// kind or undecodable column is Repository, a stored currency that is not a
// code Domain (InvalidCurrency).
[[nodiscard]] Result<domain::Liability> liability_from_row(const Row& row, std::vector<domain::EntityId> owners);
// A row with `id`, `valuation_date`, `outstanding_minor` and `currency`, checked
// against its liability (sign, then currency).
[[nodiscard]] Result<domain::LiabilityValuation> liability_valuation_from_row(const Row& row,
                                                                              const domain::Liability& liability);
// As liability_valuation_from_row, the liability found by the row's
// `liability_id` among `liabilities`; Repository when it is not there.
[[nodiscard]] Result<domain::LiabilityValuation> latest_valuation_from_row(
    const Row& row, const std::unordered_map<domain::EntityId, const domain::Liability*>& liabilities);

}  // namespace quillmoor::storage::liability_repository
