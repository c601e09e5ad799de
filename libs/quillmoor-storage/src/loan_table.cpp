/*
 * Works out how a loan really runs by merging its planned installments with the payments posted
 * and the debts the household recorded itself. `loan_table` walks the installments in date order
 * and carries the debt from row to row. `plan_in_force` feeds it for one loan, and
 * `household_plans_in_force` for all loans of a household, reading payments and valuations once
 * and splitting them by liability. `end_rule_with_plan` takes the last date of the resulting table
 * and stores it as the end of the loan's recurring rule.
 */
#include "quillmoor/storage/loan_table.hpp"

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/detailed_mortgage.hpp"
#include "quillmoor/storage/liability_repository.hpp"

namespace quillmoor::storage::mortgage_schedule {

// Needs all three spans in ascending date order, since payments and valuations are each passed
// through once. `first_changed` is an exclusive limit: with 5, the table stops after installment
// 4.
Result<std::vector<LoanTableRow>> loan_table(std::span<const ScheduleInstallment> installments,
                                             std::span<const MortgagePaymentRecord> payments,
                                             std::span<const domain::LiabilityValuation> valuations,
                                             std::optional<std::uint32_t> first_changed) {
    using State = LoanTableRow::State;
    std::vector<LoanTableRow> table;
    if (installments.empty()) return table;
    // Valuations that belong to a payment are remembered by id and skipped below, because the
    // payment's own row already brings the debt to its closing principal.
    std::unordered_set<domain::EntityId> produced;
    for (const auto& payment : payments) produced.insert(payment.liability_valuation_id);
    // The payments come by date as the installments do: one walk pairs them, the first
    // payment of a date standing for it.
    std::size_t next_payment = 0;
    // The position only moves forward, so dates must be asked for in ascending order. Payments
    // dated between two installments are passed over and get no row.
    const auto posted_on = [&](domain::CalendarDate date) -> const MortgagePaymentRecord* {
        while (next_payment < payments.size() && payments[next_payment].occurrence_date < date) ++next_payment;
        if (next_payment == payments.size() || !(payments[next_payment].occurrence_date == date)) return nullptr;
        return &payments[next_payment];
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
            // The planned row keeps its date and number, while the amounts are replaced by those
            // of the payment, so the debt carried on is the one actually left after it.
            domain::AmortizationRow row = installment.row;
            row.opening_principal = payment->opening_principal;
            row.principal = payment->principal;
            row.interest = payment->interest;
            row.insurance = payment->insurance;
            row.payment = payment->total;
            row.remaining_principal = payment->closing_principal;
            table.push_back({std::move(row), installment.installment_number, State::Posted});
        } else {
            // A recorded debt of zero ends the table here, at the first installment without a
            // payment. A posted payment is still shown, as it is handled before this test.
            if (owed <= 0) break;
            auto row = installment_on_debt(installment, owed);
            if (!row) return fail(std::move(row.error()));
            const bool counted = counted_as_planned(date, latest_posted);
            table.push_back(
                {std::move(*row), installment.installment_number, counted ? State::CountedAsPlanned : State::Expected});
        }
        // The next row starts from what this one leaves, not from the schedule's own figure. Once
        // nothing is left the walk stops, so the table can be shorter than the plan.
        owed = table.back().row.remaining_principal.amount_minor;
        previous = date;
        if (owed <= 0) break;
    }
    return table;
}

namespace {

// The installments of the loan's plan (none without a detailed plan).
Result<std::vector<ScheduleInstallment>> installments_of(Connection& connection, const domain::EntityId& liability_id) {
    auto plan = detailed_mortgage::load_plan(connection, liability_id);
    if (!plan) return fail(std::move(plan.error()));
    return build_schedule_from_revisions(*plan);
}

// The plan with its table from the loan's own payments and valuations.
Result<PlanInForce> plan_with_table(std::vector<ScheduleInstallment> installments,
                                    std::span<const MortgagePaymentRecord> payments,
                                    std::span<const domain::LiabilityValuation> valuations) {
    if (installments.empty()) return PlanInForce{};
    auto table = loan_table(installments, payments, valuations);
    if (!table) return fail(std::move(table.error()));
    return PlanInForce{std::move(installments), std::move(*table)};
}

// Where each liability's rows run in `rows`, read together by liability.
template <typename Row, typename Key>
std::unordered_map<domain::EntityId, std::span<const Row>> runs_by_liability(const std::vector<Row>& rows, Key key) {
    std::unordered_map<domain::EntityId, std::span<const Row>> runs;
    for (std::size_t begin = 0; begin < rows.size();) {
        const domain::EntityId& liability = std::invoke(key, rows[begin]);
        std::size_t end = begin + 1;
        while (end < rows.size() && std::invoke(key, rows[end]) == liability) ++end;
        runs.insert_or_assign(liability, std::span<const Row>{rows}.subspan(begin, end - begin));
        begin = end;
    }
    return runs;
}

}  // namespace

Result<PlanInForce> plan_in_force(Executor executor, const domain::EntityId& household_id,
                                  const domain::EntityId& liability_id) {
    return executor.read_consistently([&](Connection& connection) -> Result<PlanInForce> {
        auto installments = installments_of(connection, liability_id);
        if (!installments) return fail(std::move(installments.error()));
        // Without a detailed plan there is nothing to merge, so the payments and valuations are
        // not read and an empty plan is returned as a success.
        if (installments->empty()) return PlanInForce{};
        auto payments = mortgage_payment_repository::liability_payments(connection, household_id, liability_id);
        if (!payments) return fail(std::move(payments.error()));
        auto valuations = liability_repository::list_valuations(connection, liability_id);
        if (!valuations) return fail(std::move(valuations.error()));
        return plan_with_table(std::move(*installments), *payments, *valuations);
    });
}

Result<HouseholdPlans> household_plans_in_force(Executor executor, const domain::EntityId& household_id) {
    return executor.read_consistently([&](Connection& connection) -> Result<HouseholdPlans> {
        auto loans = detailed_mortgage::liabilities_with_terms(connection, household_id);
        if (!loans) return fail(std::move(loans.error()));
        std::vector<std::vector<ScheduleInstallment>> schedules;
        schedules.reserve(loans->size());
        for (const auto& loan : *loans) {
            auto installments = installments_of(connection, loan.liability_id);
            if (!installments) return fail(std::move(installments.error()));
            schedules.push_back(std::move(*installments));
        }
        HouseholdPlans out;
        out.plans.reserve(loans->size());
        if (std::ranges::all_of(schedules, &std::vector<ScheduleInstallment>::empty)) {
            // When no loan has installments, the two household-wide reads are skipped. The plans
            // are still filled up with empty ones, so that `plans[i]` belongs to `loans[i]` here
            // as in the full path.
            out.plans.resize(loans->size());
            out.loans = std::move(*loans);
            return out;
        }
        auto payments = mortgage_payment_repository::household_payments(connection, household_id);
        if (!payments) return fail(std::move(payments.error()));
        auto valuations = liability_repository::household_valuations(connection, household_id);
        if (!valuations) return fail(std::move(valuations.error()));
        const auto payments_of = runs_by_liability(*payments, &MortgagePaymentRecord::liability_id);
        const auto valuations_of = runs_by_liability(*valuations, &domain::LiabilityValuation::liability_id);
        // A loan without payments or valuations has no entry in the map and gets an empty span,
        // which `loan_table` accepts.
        const auto run_of = [](const auto& runs, const domain::EntityId& liability) {
            const auto found = runs.find(liability);
            return found == runs.end() ? typename std::decay_t<decltype(runs)>::mapped_type{} : found->second;
        };
        for (std::size_t index = 0; index < loans->size(); ++index) {
            const domain::EntityId& liability = (*loans)[index].liability_id;
            auto plan = plan_with_table(std::move(schedules[index]), run_of(payments_of, liability),
                                        run_of(valuations_of, liability));
            if (!plan) return fail(std::move(plan.error()));
            out.plans.push_back(std::move(*plan));
        }
        // The loans are moved out only now because the loop above still reads their ids.
        out.loans = std::move(*loans);
        return out;
    });
}

// Sets the rule's end date to the date of the last table row, which comes earlier than the planned
// end when the debt runs out sooner. A loan without terms, or with an empty table, leaves the rule
// as it is and counts as success.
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
        // `IS NOT` also matches a null end date, which `<>` would leave out, and rows that already
        // hold this date are not written again. No changed row is therefore a normal result, and
        // the counts are not checked.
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
