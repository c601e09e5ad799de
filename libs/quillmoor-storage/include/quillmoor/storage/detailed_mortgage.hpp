#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"
#include "quillmoor/storage/executor.hpp"

// The explicit amortization terms of a detailed mortgage and the later revisions
// of its plan. Revision 1 is written with the mortgage and corrected only while
// nothing has happened on the loan; later revisions are only ever appended, and the
// schema refuses to change or delete any of them.
namespace quillmoor::storage::detailed_mortgage {

using FirstPeriod = domain::FirstPeriod;
using MortgageInsurance = domain::InsuranceTerms;

// One complete set of loan terms. Every amount (anchor principal, explicit first
// interest, insurance amounts) is in the anchor principal's currency, the only
// currency stored.
struct AmortizationTerms {
    domain::EntityId liability_id;
    // The mortgage's monthly scheduled payment; a detailed mortgage always has one.
    domain::EntityId recurring_rule_id;
    domain::Money anchor_principal;
    std::int64_t annual_rate_bps = 0;
    std::uint16_t duration_months = 0;
    domain::CalendarDate first_payment_date;
    std::uint8_t payment_day = 0;
    FirstPeriod first_period = domain::OrdinaryFirstPeriod{};
    MortgageInsurance insurance = domain::NoInsurance{};
    // A prepared revision's: the anchor principal of the plan's first terms, which an
    // initial-rate insurance is charged on. Not stored: the schedule of a stored plan
    // takes it from the plan's first terms.
    std::optional<domain::Money> initial_principal{};

    // The same terms as the schedule computation takes them.
    [[nodiscard]] domain::AmortizationTerms schedule_terms() const;

    friend bool operator==(const AmortizationTerms&, const AmortizationTerms&) = default;
};

// One revision of a mortgage's plan. Revision 1 is the stored terms: its id is the
// liability's id, it starts at installment 1 and has no reference valuation.
struct MortgagePlanRevision {
    domain::EntityId id;
    domain::EntityId liability_id;
    domain::EntityId recurring_rule_id;
    domain::EntityId payment_account_id;
    // Always the terms' first payment date.
    domain::CalendarDate effective_from;
    std::uint32_t revision_number = 0;
    // Number, in the whole schedule, of this revision's first installment.
    std::uint32_t first_installment_number = 0;
    // The liability valuation the revision was checked against.
    std::optional<domain::EntityId> reference_valuation_id;
    // Carries the revision's liability and rule.
    AmortizationTerms terms;

    friend bool operator==(const MortgagePlanRevision&, const MortgagePlanRevision&) = default;
};

// Writes revision 1 (the terms row, then for a schedule insurance one row per
// amount, numbered from 1). The terms must give a schedule first: otherwise
// Amortization with its error, and nothing is written. On a connection inside the
// caller's transaction (normally the mortgage's creation) it writes there under a
// savepoint and never commits; otherwise it runs in its own BEGIN IMMEDIATE
// transaction. Any storage failure is Repository.
[[nodiscard]] Result<void> insert_amortization_terms(Executor executor, const AmortizationTerms& terms);

// Revision 1 of the liability, or none for a simplified mortgage. A stored row
// that cannot be decoded is Repository; one whose terms give no schedule is
// Amortization.
[[nodiscard]] Result<std::optional<AmortizationTerms>> load_amortization_terms(Executor executor,
                                                                               const domain::EntityId& liability_id);

// Revision 1 of every mortgage of the household that has detailed terms, in no
// particular order. The first mortgage whose terms cannot be read fails the whole
// list.
[[nodiscard]] Result<std::vector<AmortizationTerms>> liabilities_with_terms(Executor executor,
                                                                            const domain::EntityId& household_id);

// The whole plan in revision order (revision 1 first); empty for a simplified
// mortgage. The revisions must chain into one schedule: a revision whose terms
// give no schedule is Amortization, a chain that does not fit together (numbers
// out of sequence, a revision that does not take over right after the
// installments kept from the earlier ones, another liability, rule or currency)
// is DetailedMortgageConflict.
[[nodiscard]] Result<std::vector<MortgagePlanRevision>> load_plan(Executor executor,
                                                                  const domain::EntityId& liability_id);

// Appends a later revision (number 2 or more) with its insurance schedule, all or
// nothing (its own immediate transaction, or a savepoint inside the caller's).
// Checked again against the data the write sees: the revision must follow the
// last stored one, name the liability's latest valuation and chain onto the plan
// (DetailedMortgageConflict, or Amortization for terms that give no schedule).
// Schema refusals are Repository.
[[nodiscard]] Result<void> insert_plan_revision(Executor executor, const MortgagePlanRevision& revision);

// Replaces revision 1's terms (and the loan's own rate, duration, payment, day and
// account beside them) by `corrected`, all or nothing, while nothing has happened on
// the loan: no later revision, no installment posted or cancelled, and the latest
// valuation still the one `corrected` names. The principal it starts from stays.
// Otherwise DetailedMortgageConflict; terms that give no schedule are Amortization.
[[nodiscard]] Result<void> correct_starting_terms(Executor executor, const MortgagePlanRevision& corrected);

}  // namespace quillmoor::storage::detailed_mortgage
