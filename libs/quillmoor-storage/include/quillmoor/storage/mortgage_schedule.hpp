#pragma once

#include <cstdint>
#include <vector>

#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"
#include "quillmoor/storage/detailed_mortgage.hpp"
#include "quillmoor/storage/executor.hpp"

// The installments a detailed mortgage really follows: each plan revision's own
// schedule, cut where the next revision takes over. Pure computation; every
// reader of a whole plan goes through it, so a plan that does not fit together
// is refused everywhere with the same error.
namespace quillmoor::storage::mortgage_schedule {

struct ScheduleInstallment {
    // The row of its revision's schedule; `row.number` counts within that revision.
    domain::AmortizationRow row;
    // The account debited, the one of the revision that produced the row.
    domain::EntityId payment_account_id;
    // Number over the whole loan, from 1 without gaps.
    std::uint32_t installment_number = 0;

    // Principal, interest and insurance together.
    [[nodiscard]] const domain::Money& total_payment() const noexcept { return row.payment; }

    friend bool operator==(const ScheduleInstallment&, const ScheduleInstallment&) = default;
};

// `revisions` in revision order, revision 1 first (as `detailed_mortgage::load_plan`
// gives them); empty gives an empty schedule. A revision keeps its rows due in
// months before the next revision's effective month; the last keeps them all.
// Revision by revision, terms that give no schedule are Amortization (checked
// before that revision's place in the chain); otherwise any break of the chain is
// DetailedMortgageConflict: an effective date other than its first payment date,
// another liability, rule or currency than revision 1, a number other than its
// position, revision 1 not starting at installment 1, or a later revision that
// does not follow the last kept installment (nothing kept, numbering, or starting
// in or before its month). A later revision's anchor principal is what was owed
// when it was made, which need not be the kept rows' closing principal. Never a
// partial schedule.
[[nodiscard]] Result<std::vector<ScheduleInstallment>> build_schedule_from_revisions(
    const std::vector<detailed_mortgage::MortgagePlanRevision>& revisions);

}  // namespace quillmoor::storage::mortgage_schedule
