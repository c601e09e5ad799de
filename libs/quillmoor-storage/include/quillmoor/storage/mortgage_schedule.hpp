#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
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
    // Of the revision that produced the row: its level payment of principal and
    // interest, its annual rate, and whether the row is its last installment.
    std::int64_t level_payment_minor = 0;
    std::int64_t annual_rate_bps = 0;
    bool last_of_revision = false;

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

// The installment paid on what is really owed before it, `opening_minor`: the
// interest on that debt at the revision's rate, the revision's level payment less
// it repaid (the whole debt at the revision's last installment or when the level
// payment covers it), the insurance of the plan. The plan's own row when the debt
// is the plan's. Amortization (InsufficientPayment) when nothing is owed or the
// interest takes the whole payment.
[[nodiscard]] Result<domain::AmortizationRow> installment_on_debt(const ScheduleInstallment& installment,
                                                                  std::int64_t opening_minor);

// What is owed after carrying `opening_minor`, the debt recorded on `recorded_on`,
// through every installment due after that day and before `before`, each paid as
// `installment_on_debt` says: the installments a posting or a revision on `before`
// counts as paid as planned. `count` is how many it carried, `last_date` the due date
// of the last of them.
struct CarriedDebt {
    std::int64_t owed_minor = 0;
    std::size_t count = 0;
    std::optional<domain::CalendarDate> first_date{};
    std::optional<domain::CalendarDate> last_date{};
};
[[nodiscard]] Result<CarriedDebt> carry_debt(std::span<const ScheduleInstallment> installments,
                                             std::int64_t opening_minor, domain::CalendarDate recorded_on,
                                             domain::CalendarDate before);

// An installment not posted counts as paid as planned once a later installment of its
// loan is posted (`latest_posted`, the due date of the latest): the bank took it with the
// plan's split, the debt recorded since already holds it, and it is no longer money to
// come. Posting it afterwards records the payment without moving that debt.
[[nodiscard]] inline bool counted_as_planned(domain::CalendarDate due,
                                             std::optional<domain::CalendarDate> latest_posted) {
    return latest_posted && due < *latest_posted;
}

}  // namespace quillmoor::storage::mortgage_schedule
