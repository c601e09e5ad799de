/*
 * Applies an edit or an archive request to a stored mortgage and keeps its linked recurring
 * payment in step. update_in loads and checks the stored state, builds the new liability and
 * details, then decides whether a valuation is added and whether the rule is inserted, updated or
 * left alone. The helpers above it only compute that rule; the changes reach storage through the
 * single update_mortgage call at the end. The public function wraps the whole sequence in
 * write_atomically.
 */
#include <algorithm>
#include <utility>

#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/application/recurring_service.hpp"
#include "quillmoor/domain/recurring.hpp"
#include "quillmoor/storage/category_repository.hpp"
#include "quillmoor/storage/liability_repository.hpp"
#include "quillmoor/storage/mortgage_repository.hpp"

namespace quillmoor::application::mortgage_service {

using domain::CalendarDate;
using domain::DomainError;
using domain::EntityId;
using domain::Money;
using domain::MortgageDetails;
using domain::RecurringRule;
using storage::mortgage_repository::RulePlan;
using Kind = ApplicationError::Kind;

namespace {

// What the linked payment's values depend on, whatever the plan.
struct RuleValues {
    // The reference members borrow from the caller's locals, so a RuleValues must not outlive the
    // update_in call that builds it.
    const domain::Household& household;
    const domain::Account& account;
    const domain::Liability& liability;
    const MortgageUpdate& update;
    CalendarDate end;
    bool active = false;
    CalendarDate change_date;
};

// The update carries the payment as a positive figure to be paid, while the rule stores it as an
// outflow: 1200 becomes -1200. The checked negation reports a value that can't be negated as an
// error.
Result<Money> negated_payment(const MortgageUpdate& update) {
    auto amount = Money::checked_neg(update.monthly_payment);
    if (!amount) return fail(amount.error());
    return *amount;
}

// Builds the first rule for a mortgage that has none, under a fresh id and with a category chosen
// from the household's list. Nothing is stored here; the caller needs the id to link the details
// to the rule.
Result<RecurringRule> new_rule(storage::Connection& connection, const RuleValues& values) {
    auto categories = storage::category_repository::list_categories(connection, values.household);
    if (!categories) return fail(std::move(categories.error()));
    auto amount = negated_payment(values.update);
    if (!amount) return fail(std::move(amount.error()));
    // The rule starts on the payment day in the month of the loan's start date, which need not be
    // the start date itself.
    auto start = domain::installment_date_in_month(values.update.start_date, values.update.payment_day);
    if (!start) return fail(start.error());
    auto rule = RecurringRule::create(EntityId::generate(), values.household.id(), values.account,
                                      scheduled_payment_label(values.liability.name()), *amount,
                                      repayment_category(*categories), domain::RecurringFrequency::Monthly, *start,
                                      values.end, values.active);
    if (!rule) return fail(rule.error());
    return std::move(*rule);
}

// The linked rule rebuilt with the mortgage's new values and its own category.
Result<RecurringRule> revise_rule(storage::Connection& connection, const RuleValues& values,
                                  const RecurringRule& stored, CalendarDate start) {
    auto account = account_service::household_account(connection, values.household, values.update.payment_account_id);
    if (!account) return fail(std::move(account.error()));
    auto category = recurring_service::check_category(connection, values.household, stored.category_id());
    if (!category) return fail(std::move(category.error()));
    auto amount = negated_payment(values.update);
    if (!amount) return fail(std::move(amount.error()));
    // Keeping the stored id keeps the link from the mortgage details valid, and lets the caller
    // compare the revised rule with the stored one.
    auto rule = RecurringRule::create(stored.id(), values.household.id(), *account,
                                      scheduled_payment_label(values.liability.name()), *amount, *category,
                                      domain::RecurringFrequency::Monthly, start, values.end, values.active);
    if (!rule) return fail(rule.error());
    return std::move(*rule);
}

// Turns a linked rule into either RuleUnchanged or RuleUpdate. A linked rule that can't be loaded
// fails the whole update, whereas editor_view accepts a missing one.
Result<RulePlan> plan_for_linked_rule(storage::Connection& connection, const RuleValues& values,
                                      const MortgageDetails& stored_details) {
    auto stored = recurring_service::get_rule(connection, *stored_details.recurring_rule_id());
    if (!stored) return fail(std::move(stored.error()));
    // The rule's own start date is kept unless the loan's start date or payment day changes, so
    // editing only the name or the amount doesn't move the schedule's anchor.
    CalendarDate start = stored->start_date();
    if (values.update.start_date != stored_details.start_date() ||
        values.update.payment_day != stored_details.payment_day()) {
        auto anchor = domain::installment_date_in_month(values.update.start_date, values.update.payment_day);
        if (!anchor) return fail(anchor.error());
        start = *anchor;
    }
    auto revised = revise_rule(connection, values, *stored, start);
    if (!revised) return fail(std::move(revised.error()));
    // The comparison covers the fully rebuilt rule, so an edit that leaves its values as they were
    // produces no rule write.
    if (*revised == *stored) return RulePlan{storage::mortgage_repository::RuleUnchanged{}};
    return RulePlan{storage::mortgage_repository::RuleUpdate{std::move(*revised), values.change_date}};
}

// Checks run before anything is built: household, liability, mortgage, plan type, archived state,
// then payment account. The first one to fail decides the error the caller sees.
Result<domain::Liability> update_in(storage::Connection& connection, const MortgageUpdate& update, CalendarDate today,
                                    bool archive) {
    auto household = household_service::current_household(connection);
    if (!household) return fail(std::move(household.error()));
    auto found = storage::liability_repository::get_liability(connection, household->id(), update.liability_id);
    if (!found) return fail(std::move(found.error()));
    // The outer result reports a failed lookup, and the inner optional says whether a row exists;
    // both need checking before the double dereference below.
    if (!*found) return fail(Kind::LiabilityNotFound);
    const domain::Liability& stored_liability = **found;
    auto stored_details = storage::mortgage_repository::get_mortgage(connection, update.liability_id);
    if (!stored_details) return fail(std::move(stored_details.error()));
    if (!*stored_details) return fail(Kind::MortgageNotFound);
    auto terms = storage::detailed_mortgage::load_amortization_terms(connection, update.liability_id);
    if (!terms) return fail(std::move(terms.error()));
    // A detailed loan changes through its plan revisions; here it can only be archived.
    if (*terms && !archive) return fail(Kind::DetailedMortgageConflict);
    // An archived mortgage rejects ordinary edits but still accepts another archive request.
    if (stored_liability.archived() && !archive) return fail(Kind::MortgageArchived);
    auto account =
        check_payment_account(connection, *household, update.payment_account_id, stored_liability.currency());
    if (!account) return fail(std::move(account.error()));

    // Only the name and start date come from the update; identity, kind, currency, original
    // amount, owners and linked asset are carried over. The archived flag is combined with or, so
    // this path can set it but not clear it.
    auto liability = domain::Liability::create(
        stored_liability.id(), stored_liability.household_id(), update.name, stored_liability.kind(),
        stored_liability.currency(), stored_liability.original_amount(), update.start_date,
        stored_liability.archived() || archive, stored_liability.owners(), stored_liability.linked_asset_id());
    if (!liability) return fail(liability.error());
    const MortgageDetails& before = **stored_details;
    const auto lender = update.lender ? std::optional<std::string_view>{*update.lender} : std::nullopt;
    // Details may be built twice. A new rule needs the end date computed from the details, and the
    // details need the new rule's id, so the first build goes without a link and the second adds
    // it.
    const auto build_details = [&](std::optional<EntityId> rule_id) {
        return MortgageDetails::create(*liability, before.original_principal(), update.outstanding_principal,
                                       update.start_date, update.duration_months, update.monthly_payment,
                                       update.payment_day, update.payment_account_id, update.annual_interest_rate_bps,
                                       lender, rule_id);
    };
    auto details = build_details(before.recurring_rule_id());
    if (!details) return fail(details.error());
    const auto end = details->last_payment_day();
    if (!end) return fail(DomainError{DomainError::Kind::InvalidMortgageDetails});

    std::optional<domain::LiabilityValuation> valuation;
    // A valuation is recorded only when the outstanding principal changes, so other edits don't
    // need a valuation date in order.
    if (update.outstanding_principal != before.outstanding_principal()) {
        auto valuations = storage::liability_repository::list_valuations(connection, update.liability_id);
        if (!valuations) return fail(std::move(valuations.error()));
        // The new date must be strictly later than each existing valuation: with one on 1 March,
        // another on 1 March is refused and 2 March passes. An empty list passes.
        const bool in_order = std::ranges::all_of(*valuations, [&](const domain::LiabilityValuation& v) {
            return v.valuation_date() < update.valuation_date;
        });
        if (!in_order) return fail(Kind::MortgageValuationDateOutOfOrder);
        auto built = domain::LiabilityValuation::create(EntityId::generate(), *liability, update.valuation_date,
                                                        update.outstanding_principal);
        if (!built) return fail(built.error());
        valuation = std::move(*built);
    }

    // A payment is kept only while it is switched on, something is still owed and the mortgage is
    // not archived. A principal of zero therefore ends it even when the switch is on.
    const bool keep_payment =
        update.scheduled_payment_enabled && update.outstanding_principal.amount_minor > 0 && !liability->archived();
    // The rule is active only if the last payment day has not passed; a last day equal to today
    // still counts. The change date is the later of loan start and today: a start of 1 June seen
    // on 10 May gives 1 June, and a start in the past gives today.
    const RuleValues values{*household,
                            *account,
                            *liability,
                            update,
                            *end,
                            keep_payment && *end >= today,
                            std::max(update.start_date, today)};
    RulePlan plan = storage::mortgage_repository::RuleUnchanged{};
    // An existing link is revised even when keep_payment is false, which turns the rule inactive
    // instead of dropping the link. Without a link, a rule is created only if the payment is kept;
    // otherwise the plan stays RuleUnchanged.
    if (before.recurring_rule_id()) {
        auto linked = plan_for_linked_rule(connection, values, before);
        if (!linked) return fail(std::move(linked.error()));
        plan = std::move(*linked);
    } else if (keep_payment) {
        auto rule = new_rule(connection, values);
        if (!rule) return fail(std::move(rule.error()));
        // Replaces the unlinked details built earlier, so the written details name the rule
        // inserted with them.
        details = build_details(rule->id());
        if (!details) return fail(details.error());
        plan = storage::mortgage_repository::RuleInsert{std::move(*rule), values.change_date};
    }

    // Stored and new values are handed over together, along with the valuation and rule plan, in
    // one call. The liability is passed without a move because it is still returned to the caller
    // below.
    auto written = storage::mortgage_repository::update_mortgage(
        connection, storage::mortgage_repository::MortgageUpdateWrite{.stored_liability = stored_liability,
                                                                      .stored_details = before,
                                                                      .liability = *liability,
                                                                      .details = *details,
                                                                      .valuation = std::move(valuation),
                                                                      .rule_plan = std::move(plan),
                                                                      .change_date = values.change_date});
    if (!written) return fail(std::move(written.error()));
    return std::move(*liability);
}

}  // namespace

// With archive set, the other values in update are still validated and applied, so a caller that
// only wants to archive has to fill them in as well.
Result<domain::Liability> update_mortgage(storage::Executor executor, const MortgageUpdate& update, CalendarDate today,
                                          bool archive) {
    return executor.write_atomically(
        [&](storage::Connection& connection) { return update_in(connection, update, today, archive); });
}

}  // namespace quillmoor::application::mortgage_service
