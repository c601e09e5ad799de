/*
 * Judges the loan form's fields through the `loan_rechecks` table: each judge reads the facts it
 * is handed and returns either a refusal or nothing. The functions at the end walk that table in
 * order and gather what its judges return. No state is kept between calls, so a refusal already on
 * view is withdrawn by the caller, which compares it with the new list.
 */
#include "controllers/net_worth_controller/loan_rechecks.hpp"

#include <algorithm>
#include <utility>

#include "controllers/net_worth_controller/net_worth_rows.hpp"

namespace quillmoor::app::controllers::net_worth_controller {

std::optional<FieldRefusal> change_date_refused(const RecheckFacts& facts) {
    // A form still showing the plan in force changes nothing, so its date is not held to the
    // limits of a change.
    if (!facts.form.change_of_terms() || facts.in_force || !facts.limits) return std::nullopt;
    const auto change = read_loan_first_installment(facts.form);
    if (!change) return std::nullopt;
    const auto problem = change_date_problem(*facts.limits, *change);
    if (!problem) return std::nullopt;
    return rechecked_refusal(EditorField::first_installment, *problem);
}

std::optional<FieldRefusal> date_order_refused(const RecheckFacts& facts) {
    if (facts.form.change_of_terms()) return std::nullopt;
    const auto reference = read_loan_reference_date(facts.form);
    const auto first = read_loan_first_installment(facts.form);
    // The comparison is strict: 05/07/2024 for both dates is refused, while a reference of
    // 04/07/2024 passes.
    if (!reference || !first || *reference < *first) return std::nullopt;
    return reference_order_refusal(facts.typed_last, facts.form.under_way(), *reference, *first);
}

std::optional<FieldRefusal> outstanding_refused(const RecheckFacts& facts) {
    auto refusal = failed_check(LimitCheck::outstanding_above_known_principal, running_loan_facts(facts.form));
    // `project_loan_form` withdraws by itself only refusals marked `recheck`; without this one
    // would stay after the amounts agree.
    if (refusal) refusal->mending = common::Mending::recheck;
    return refusal;
}

std::optional<FieldRefusal> payment_day_refused(const RecheckFacts& facts) {
    const auto first = read_loan_first_installment(facts.form);
    const auto day = parse_count(facts.form.payment_day, 255);
    if (!first || !day) return std::nullopt;
    const auto problem = payment_day_problem(*first, *day, facts.form.change_of_terms());
    if (!problem) return std::nullopt;
    return rechecked_refusal(EditorField::payment_day, *problem);
}

namespace {

std::optional<FieldRefusal> unreadable_rate(EditorField field, const std::string& text,
                                            std::string (*words)(DataLanguage)) {
    if (parse_percent(text).valid) return std::nullopt;
    return FieldRefusal{.field = field, .wording = words, .mending = common::Mending::recheck};
}

}  // namespace

std::optional<FieldRefusal> rate_refused(const RecheckFacts& facts) {
    return unreadable_rate(EditorField::rate, facts.form.rate, rate_refusal);
}

std::optional<FieldRefusal> insurance_rate_refused(const RecheckFacts& facts) {
    // Under another kind of insurance the same field is not read as a rate, so its text is not
    // judged here.
    if (!facts.form.insurance_is(LoanInsuranceKind::initial_rate) &&
        !facts.form.insurance_is(LoanInsuranceKind::outstanding_rate))
        return std::nullopt;
    return unreadable_rate(EditorField::insurance, facts.form.insurance_value, insurance_rate_refusal);
}

bool refused_for_own_writing(EditorField field) {
    // A check of a field's own writing names that field first, so `weighs[0]` is enough to find
    // it.
    return std::ranges::any_of(
        loan_rechecks, [field](const LoanRecheck& check) { return check.own_writing && check.weighs[0] == field; });
}

std::vector<FieldRefusal> failed_own_writing(const RecheckFacts& facts, std::span<const EditorField> fields) {
    std::vector<FieldRefusal> failed;
    for (const LoanRecheck& check : loan_rechecks) {
        // With `fields` holding only `rate`, the insurance judge is never called.
        if (!check.own_writing || std::ranges::find(fields, check.weighs[0]) == fields.end()) continue;
        if (auto refusal = check.judge(facts)) failed.push_back(std::move(*refusal));
    }
    return failed;
}

std::vector<FieldRefusal> failed_rechecks(const RecheckFacts& facts) {
    std::vector<FieldRefusal> failed;
    for (const LoanRecheck& check : loan_rechecks) {
        // A failure does not end the walk: the caller shows each one under its field, and the
        // table's order decides which the line says.
        if (auto refusal = check.judge(facts)) failed.push_back(std::move(*refusal));
    }
    return failed;
}

}  // namespace quillmoor::app::controllers::net_worth_controller
