#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/liability.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"
#include "quillmoor/storage/detailed_mortgage.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/mortgage_payment_repository.hpp"
#include "quillmoor/storage/mortgage_schedule.hpp"

// The plan a detailed loan is in fact following: its installments as the household's
// statement shows them. The loan's schedule, its calendar, its payments to come and its
// postings all read an installment not posted yet from here, so each view of one
// installment states the same split and the loan ends on the same day everywhere.
namespace quillmoor::storage::mortgage_schedule {

// One installment of a stored loan's table.
struct LoanTableRow {
    enum class State : std::uint8_t {
        Expected,          // not posted yet: paid as planned on the debt the row before leaves
        Posted,            // as posted, corrections included
        CountedAsPlanned,  // never posted, due before a posted one: counted as paid as planned
    };
    domain::AmortizationRow row;
    std::uint32_t installment_number = 0;
    State state = State::Expected;

    friend bool operator==(const LoanTableRow&, const LoanTableRow&) = default;
};

// The installments of a detailed plan before `first_changed` (all of them without), as
// the household's statement shows them: each opens on the closing of the row before (a
// valuation the household recorded itself, dated since that row, restarts the debt), a
// posted one as posted, the others paid on that debt as a posting of them would be.
// The table ends once nothing is owed. The payments and the valuations come by date, as
// the loan's reads give them.
[[nodiscard]] Result<std::vector<LoanTableRow>> loan_table(std::span<const ScheduleInstallment> installments,
                                                           std::span<const MortgagePaymentRecord> payments,
                                                           std::span<const domain::LiabilityValuation> valuations,
                                                           std::optional<std::uint32_t> first_changed = std::nullopt);

// The household's loan `liability_id` as stored now: its plan's installments and their
// table from its posted payments and its valuations, read together; `table[i]` is the
// plan's `installments[i]`. Both empty for a loan without a detailed plan.
struct PlanInForce {
    std::vector<ScheduleInstallment> installments;
    std::vector<LoanTableRow> table;
};
[[nodiscard]] Result<PlanInForce> plan_in_force(Executor executor, const domain::EntityId& household_id,
                                                const domain::EntityId& liability_id);

// The household's detailed loans (as detailed_mortgage::liabilities_with_terms lists
// them) with each one's plan in force, `plans[i]` the plan of `loans[i]`: the payments
// and the valuations of all of them are read once, where a read per loan would work
// out every debt's chain again for each.
struct HouseholdPlans {
    std::vector<detailed_mortgage::AmortizationTerms> loans;
    std::vector<PlanInForce> plans;
};
[[nodiscard]] Result<HouseholdPlans> household_plans_in_force(Executor executor, const domain::EntityId& household_id);

// Ends the loan's payment rule on the last installment of its plan in force, inside the
// caller's write: the rule and each of its revisions take that end date (the plan's
// installments stand for the revisions in every read of the schedule, so only the end
// that the lists and the payment status read changes). Nothing changes for a loan
// without a detailed plan or whose rule already ends there.
[[nodiscard]] Result<void> end_rule_with_plan(Executor executor, const domain::EntityId& household_id,
                                              const domain::EntityId& liability_id);

}  // namespace quillmoor::storage::mortgage_schedule
