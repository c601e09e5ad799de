#include "quillmoor/storage/mortgage_schedule.hpp"

#include <cstddef>
#include <utility>

namespace quillmoor::storage::mortgage_schedule {

using application::ApplicationError;
using detailed_mortgage::MortgagePlanRevision;
using domain::CalendarDate;

namespace {

// Months compare as (year, month): a revision effective late in a month still
// replaces the installment due earlier in that month, so a month never holds two.
bool month_before(CalendarDate left, CalendarDate right) noexcept {
    if (left.year() != right.year()) return left.year() < right.year();
    return left.month() < right.month();
}

// Where `revision` must stand in the chain, given revision 1 and what has been kept so far.
// Its principal is not the earlier rows' closing one: a revision starts from what was owed
// when it was made, and a payment corrected since (a repayment ahead of the plan) moves that
// away from what the earlier terms alone would leave.
bool fits_chain(const MortgagePlanRevision& revision, std::size_t position, const MortgagePlanRevision& first,
                const std::vector<ScheduleInstallment>& kept) {
    const auto& terms = revision.terms;
    if (revision.effective_from != terms.first_payment_date) return false;
    const bool same_loan = revision.liability_id == first.liability_id && terms.liability_id == first.liability_id &&
                           revision.recurring_rule_id == first.recurring_rule_id &&
                           terms.recurring_rule_id == first.recurring_rule_id &&
                           terms.anchor_principal.currency == first.terms.anchor_principal.currency;
    if (!same_loan) return false;
    if (static_cast<std::size_t>(revision.revision_number) != position + 1) return false;
    if (position == 0) return revision.first_installment_number == 1;
    if (kept.empty()) return false;
    const ScheduleInstallment& last = kept.back();
    return static_cast<std::uint64_t>(revision.first_installment_number) ==
               static_cast<std::uint64_t>(last.installment_number) + 1 &&
           month_before(last.row.date, revision.effective_from);
}

}  // namespace

Result<std::vector<ScheduleInstallment>> build_schedule_from_revisions(
    const std::vector<MortgagePlanRevision>& revisions) {
    std::vector<ScheduleInstallment> installments;
    for (std::size_t position = 0; position < revisions.size(); ++position) {
        const MortgagePlanRevision& revision = revisions[position];
        domain::AmortizationTerms terms = revision.terms.schedule_terms();
        // Every revision charges an initial-rate insurance on the loan's first principal
        // (a revision in another currency is refused below).
        const domain::Money& first_principal = revisions.front().terms.anchor_principal;
        if (position > 0 && terms.principal.currency == first_principal.currency) {
            terms.initial_principal = first_principal;
        }
        auto schedule = domain::amortization_schedule(terms);
        if (!schedule) return fail(schedule.error());
        if (!fits_chain(revision, position, revisions.front(), installments))
            return fail(ApplicationError::Kind::DetailedMortgageConflict);

        const CalendarDate* cut_off =
            position + 1 < revisions.size() ? &revisions[position + 1].effective_from : nullptr;
        for (auto& row : schedule->rows) {
            if (cut_off != nullptr && !month_before(row.date, *cut_off)) break;
            const auto number = static_cast<std::uint32_t>(row.number + revision.first_installment_number - 1);
            const bool last = row.number == terms.duration_months;
            installments.push_back(ScheduleInstallment{std::move(row), revision.payment_account_id, number,
                                                       schedule->monthly_payment.amount_minor, terms.annual_rate_bps,
                                                       last});
        }
    }
    return installments;
}

Result<domain::AmortizationRow> installment_on_debt(const ScheduleInstallment& installment,
                                                    std::int64_t opening_minor) {
    auto row = domain::amortization::installment_on_debt(installment.row, installment.level_payment_minor,
                                                         installment.annual_rate_bps, installment.last_of_revision,
                                                         opening_minor);
    if (!row) return fail(row.error());
    return std::move(*row);
}

Result<CarriedDebt> carry_debt(std::span<const ScheduleInstallment> installments, std::int64_t opening_minor,
                               CalendarDate recorded_on, CalendarDate before) {
    CarriedDebt carried{.owed_minor = opening_minor};
    for (const ScheduleInstallment& installment : installments) {
        if (!(installment.row.date < before)) break;
        if (installment.row.date <= recorded_on) continue;
        // Paid off before its plan ends: nothing is left to carry.
        if (carried.owed_minor == 0) break;
        auto row = installment_on_debt(installment, carried.owed_minor);
        if (!row) return fail(std::move(row.error()));
        carried.owed_minor = row->remaining_principal.amount_minor;
        ++carried.count;
        if (!carried.first_date) carried.first_date = installment.row.date;
        carried.last_date = installment.row.date;
    }
    return carried;
}

}  // namespace quillmoor::storage::mortgage_schedule
