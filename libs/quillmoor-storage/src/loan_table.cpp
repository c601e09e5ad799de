#include "quillmoor/storage/loan_table.hpp"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>

#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/detailed_mortgage.hpp"
#include "quillmoor/storage/liability_repository.hpp"

namespace quillmoor::storage::mortgage_schedule {

Result<std::vector<LoanTableRow>> loan_table(std::span<const ScheduleInstallment> installments,
                                             std::span<const MortgagePaymentRecord> payments,
                                             std::span<const domain::LiabilityValuation> valuations,
                                             std::optional<std::uint32_t> first_changed) {
    using State = LoanTableRow::State;
    std::vector<LoanTableRow> table;
    if (installments.empty()) return table;
    std::unordered_set<domain::EntityId> produced;
    for (const auto& payment : payments) produced.insert(payment.liability_valuation_id);
    const auto posted_on = [&](domain::CalendarDate date) -> const MortgagePaymentRecord* {
        const auto found = std::ranges::find(payments, date, &MortgagePaymentRecord::occurrence_date);
        return found == payments.end() ? nullptr : &*found;
    };
    const std::optional<domain::CalendarDate> latest_posted =
        payments.empty() ? std::nullopt : std::optional{payments.back().occurrence_date};

    std::int64_t owed = installments.front().row.opening_principal.amount_minor;
    std::optional<domain::CalendarDate> previous;
    std::size_t next_valuation = 0;
    for (const auto& installment : installments) {
        if (first_changed && installment.installment_number >= *first_changed) break;
        const domain::CalendarDate date = installment.row.date;
        // What the household recorded itself since the row before is the debt from there.
        for (; next_valuation < valuations.size() && valuations[next_valuation].valuation_date() < date;
             ++next_valuation) {
            const auto& valuation = valuations[next_valuation];
            if (produced.contains(valuation.id())) continue;
            if (!previous || !(valuation.valuation_date() < *previous)) owed = valuation.outstanding().amount_minor;
        }
        if (const auto* payment = posted_on(date)) {
            domain::AmortizationRow row = installment.row;
            row.opening_principal = payment->opening_principal;
            row.principal = payment->principal;
            row.interest = payment->interest;
            row.insurance = payment->insurance;
            row.payment = payment->total;
            row.remaining_principal = payment->closing_principal;
            table.push_back({std::move(row), installment.installment_number, State::Posted});
        } else {
            if (owed <= 0) break;
            auto row = installment_on_debt(installment, owed);
            if (!row) return fail(std::move(row.error()));
            const bool counted = counted_as_planned(date, latest_posted);
            table.push_back(
                {std::move(*row), installment.installment_number, counted ? State::CountedAsPlanned : State::Expected});
        }
        owed = table.back().row.remaining_principal.amount_minor;
        previous = date;
        if (owed <= 0) break;
    }
    return table;
}

Result<PlanInForce> plan_in_force(Executor executor, const domain::EntityId& household_id,
                                  const domain::EntityId& liability_id) {
    return executor.read_consistently([&](Connection& connection) -> Result<PlanInForce> {
        auto plan = detailed_mortgage::load_plan(connection, liability_id);
        if (!plan) return fail(std::move(plan.error()));
        auto installments = build_schedule_from_revisions(*plan);
        if (!installments) return fail(std::move(installments.error()));
        if (installments->empty()) return PlanInForce{};
        auto payments = mortgage_payment_repository::liability_payments(connection, household_id, liability_id);
        if (!payments) return fail(std::move(payments.error()));
        auto valuations = liability_repository::list_valuations(connection, liability_id);
        if (!valuations) return fail(std::move(valuations.error()));
        auto table = loan_table(*installments, *payments, *valuations);
        if (!table) return fail(std::move(table.error()));
        return PlanInForce{std::move(*installments), std::move(*table)};
    });
}

Result<void> end_rule_with_plan(Executor executor, const domain::EntityId& household_id,
                                const domain::EntityId& liability_id) {
    auto terms = detailed_mortgage::load_amortization_terms(executor, liability_id);
    if (!terms) return fail(std::move(terms.error()));
    if (!*terms) return {};
    auto plan = plan_in_force(executor, household_id, liability_id);
    if (!plan) return fail(std::move(plan.error()));
    if (plan->table.empty()) return {};
    const std::string end = stored_date_text(plan->table.back().row.date);
    const std::string rule = (*terms)->recurring_rule_id.to_string();
    return executor.run([&](Connection& connection) -> Result<void> {
        auto revisions = execute(connection,
                                 "UPDATE recurring_rule_revisions SET end_date = ?1 "
                                 "WHERE recurring_rule_id = ?2 AND end_date IS NOT ?1",
                                 end, rule);
        if (!revisions) return fail(revisions.error());
        auto updated = execute(connection,
                               "UPDATE recurring_rules SET end_date = ?1 "
                               "WHERE id = ?2 AND household_id = ?3 AND end_date IS NOT ?1",
                               end, rule, household_id.to_string());
        if (!updated) return fail(updated.error());
        return {};
    });
}

}  // namespace quillmoor::storage::mortgage_schedule
