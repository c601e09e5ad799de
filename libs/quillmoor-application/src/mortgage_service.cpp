/*
 * Creates mortgages, revises their repayment plans and summarises them, keeping the liability, its
 * mortgage details, its plan and the recurring rule that pays it in step. Creation checks the
 * request, builds the domain objects in memory and hands them to storage in one call. A revision
 * is worked out by prepare_in, which serves as a preview on its own and is run again inside the
 * write that saves it and then adjusts the rule. The summary combines each stored plan with its
 * payments and recorded debts to find the installment due and the loan's end. Plan revisions are
 * kept in ascending order of effective date.
 */
#include "quillmoor/application/mortgage_service.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/application/recurring_service.hpp"
#include "quillmoor/domain/recurring.hpp"
#include "quillmoor/storage/asset_repository.hpp"
#include "quillmoor/storage/category_repository.hpp"
#include "quillmoor/storage/liability_repository.hpp"
#include "quillmoor/storage/mortgage_payment_repository.hpp"
#include "quillmoor/storage/mortgage_repository.hpp"
#include "quillmoor/storage/person_repository.hpp"
#include "quillmoor/storage/recurring_rule_repository.hpp"

namespace quillmoor::application::mortgage_service {

using domain::CalendarDate;
using domain::DomainError;
using domain::EntityId;
using domain::Money;
using storage::detailed_mortgage::MortgagePlanRevision;
using storage::mortgage_schedule::ScheduleInstallment;
using Kind = ApplicationError::Kind;

// The linked rule gets this label at creation. Later plan revisions keep the label already stored
// on the rule.
std::string scheduled_payment_label(std::string_view mortgage_name) {
    std::string label{scheduled_payment_prefix};
    label += mortgage_name;
    return label;
}

Result<domain::Account> check_payment_account(storage::Executor executor, const domain::Household& household,
                                              const EntityId& account_id, const domain::Currency& currency) {
    auto account = account_service::household_account(executor, household, account_id);
    if (!account) return fail(std::move(account.error()));
    // Payments are booked in the account's currency and repay a debt in the loan's, so the two
    // have to be equal; no conversion takes place here. Creation and plan revision both rely on
    // this check.
    if (account->currency() != currency) return fail(DomainError{DomainError::Kind::MortgageCurrencyMismatch});
    return std::move(*account);
}

std::optional<domain::Category> repayment_category(std::span<const domain::Category> categories) {
    const auto found = std::ranges::find_if(categories, [](const domain::Category& category) {
        // The preset key identifies the category rather than its displayed name. The kind must be
        // Expense as well, because the linked payment takes money out of the account.
        return category.preset_key() == repayment_preset_key && category.kind() == domain::CategoryKind::Expense;
    });
    // Having no such category is not an error: the linked rule is then created without one.
    if (found == categories.end()) return std::nullopt;
    return *found;
}

namespace {

// The terms as a mortgage's plan stores them, starting from `anchor`.
storage::detailed_mortgage::AmortizationTerms stored_terms(const domain::AmortizationTerms& given,
                                                           const EntityId& liability_id, const EntityId& rule_id,
                                                           const Money& anchor) {
    // The anchor is passed separately from the given terms because a revision may ask for a
    // principal of zero and have it replaced by the calculated debt. Creation passes the requested
    // principal itself.
    return storage::detailed_mortgage::AmortizationTerms{.liability_id = liability_id,
                                                         .recurring_rule_id = rule_id,
                                                         .anchor_principal = anchor,
                                                         .annual_rate_bps = given.annual_rate_bps,
                                                         .duration_months = given.duration_months,
                                                         .first_payment_date = given.first_payment_date,
                                                         .payment_day = given.payment_day,
                                                         .first_period = given.first_period,
                                                         .insurance = given.insurance};
}

Result<void> check_owners(storage::Executor executor, const domain::Household& household,
                          const std::vector<EntityId>& owners) {
    auto persons = storage::person_repository::list_persons(executor, household.id());
    if (!persons) return fail(std::move(persons.error()));
    // An empty list would pass the loop below without a single comparison, so it is refused
    // explicitly.
    if (owners.empty()) return fail(Kind::LiabilityOwnerNotInHousehold);
    for (const EntityId& owner : owners) {
        const bool known = std::ranges::any_of(*persons, [&](const domain::Person& p) { return p.id() == owner; });
        if (!known) return fail(Kind::LiabilityOwnerNotInHousehold);
    }
    return {};
}

// What the linked payment debits each month for a detailed plan: the level payment
// with the insurance of its first installment, negated.
Result<Money> linked_payment_amount(const domain::AmortizationSchedule& schedule) {
    // A schedule always has at least one installment.
    auto total = Money::checked_add(schedule.monthly_payment, schedule.rows.front().insurance);
    if (!total) return fail(total.error());
    // Money leaving the account is negative in a recurring rule: a level payment of 100000 with
    // 2500 of insurance gives 102500, stored as -102500.
    auto negated = Money::checked_neg(*total);
    if (!negated) return fail(negated.error());
    return *negated;
}

// The dates and category of the linked payment at creation, and for a detailed
// plan its amount.
struct RuleWindow {
    CalendarDate start;
    CalendarDate end;
    std::optional<domain::Category> category;
    // Empty for a loan without detailed terms, where create_in falls back on the monthly payment
    // given in the request.
    std::optional<Money> amount{};
};

Result<RuleWindow> creation_window(storage::Executor executor, const domain::Household& household,
                                   const NewMortgage& request) {
    auto categories = storage::category_repository::list_categories(executor, household);
    if (!categories) return fail(std::move(categories.error()));
    if (request.terms) {
        // A detailed loan's payments follow its own schedule, never a category.
        auto schedule = domain::amortization_schedule(*request.terms);
        if (!schedule) return fail(schedule.error());
        // The rule's amount comes from the calculated schedule, so for a detailed loan the
        // requested monthly payment does not decide what is debited.
        auto amount = linked_payment_amount(*schedule);
        if (!amount) return fail(std::move(amount.error()));
        return RuleWindow{request.terms->first_payment_date, schedule->last_payment_date, std::nullopt, *amount};
    }
    // Without detailed terms the window is derived from the loan's start date: the first payment
    // from the start and the payment day, the last from the start and the duration.
    auto start = domain::next_installment_date(request.start_date, request.payment_day);
    if (!start) return fail(start.error());
    auto end = domain::mortgage_last_payment_day(request.start_date, request.duration_months);
    // The cause is replaced by InvalidMortgageDetails, so a duration that yields no last day is
    // reported like the other invalid terms.
    if (!end) return fail(DomainError{DomainError::Kind::InvalidMortgageDetails});
    return RuleWindow{*start, *end, repayment_category(*categories)};
}

// Everything up to the storage call at the end works in memory or reads, so a refusal at any step
// before it leaves nothing half stored.
Result<domain::Liability> create_in(storage::Connection& connection, const NewMortgage& request) {
    auto household = household_service::current_household(connection);
    if (!household) return fail(std::move(household.error()));

    const Money& original = request.original_principal;
    const Money& outstanding = request.outstanding_principal;
    // Amounts are in minor units. With an original principal of 200000, an outstanding principal
    // of 0 (a loan already repaid) or of 200000 is accepted, while 200001 or -1 is refused.
    // Original principal and monthly payment must be at least 1.
    if (original.amount_minor < 1 || outstanding.amount_minor < 0 || outstanding.amount_minor > original.amount_minor ||
        request.monthly_payment.amount_minor < 1) {
        return fail(DomainError{DomainError::Kind::InvalidMortgageDetails});
    }
    // The comparison of amounts above has a meaning only within one currency, so a mixed request
    // is refused here before anything is built from it.
    if (outstanding.currency != original.currency || request.monthly_payment.currency != original.currency) {
        return fail(DomainError{DomainError::Kind::MortgageCurrencyMismatch});
    }
    auto account = check_payment_account(connection, *household, request.payment_account_id, original.currency);
    if (!account) return fail(std::move(account.error()));
    if (auto owners = check_owners(connection, *household, request.owners); !owners) return fail(owners.error());
    if (request.linked_asset_id) {
        auto asset = storage::asset_repository::get_asset(connection, household->id(), *request.linked_asset_id);
        if (!asset) return fail(std::move(asset.error()));
        if (!*asset) return fail(Kind::LinkedAssetNotInHousehold);
    }

    auto liability = domain::Liability::create(EntityId::generate(), household->id(), request.name,
                                               domain::LiabilityKind::Mortgage, original.currency, original,
                                               request.start_date, false, request.owners, request.linked_asset_id);
    if (!liability) return fail(liability.error());

    // Stays empty when no scheduled payment is requested; the mortgage details then carry no rule
    // id, and no detailed terms can be stored.
    std::optional<domain::RecurringRule> rule;
    if (request.create_scheduled_payment) {
        // The request gives a positive payment and the rule needs a debit, so 95000 becomes
        // -95000.
        auto amount = Money::checked_neg(request.monthly_payment);
        if (!amount) return fail(amount.error());
        auto window = creation_window(connection, *household, request);
        if (!window) return fail(std::move(window.error()));
        // The amount from the detailed schedule takes precedence over the requested one. The rule
        // starts inactive when nothing is outstanding, so a loan entered as repaid still has its
        // link but no running payment.
        auto built = domain::RecurringRule::create(
            EntityId::generate(), household->id(), *account, scheduled_payment_label(liability->name()),
            window->amount.value_or(*amount), window->category, domain::RecurringFrequency::Monthly, window->start,
            window->end, outstanding.amount_minor > 0);
        if (!built) return fail(built.error());
        rule = std::move(*built);
    }

    // The id exists as soon as the rule is built, so the details can refer to the rule before
    // either is stored.
    const auto rule_id = rule ? std::optional<EntityId>{rule->id()} : std::nullopt;
    const auto lender = request.lender ? std::optional<std::string_view>{*request.lender} : std::nullopt;
    auto details = domain::MortgageDetails::create(
        *liability, original, outstanding, request.start_date, request.duration_months, request.monthly_payment,
        request.payment_day, request.payment_account_id, request.annual_interest_rate_bps, lender, rule_id);
    if (!details) return fail(details.error());
    // The outstanding principal is also recorded as a first valuation. A plan revision needs at
    // least one valuation to start from and is refused without it.
    auto valuation =
        domain::LiabilityValuation::create(EntityId::generate(), *liability, request.valuation_date, outstanding);
    if (!valuation) return fail(valuation.error());

    std::optional<storage::detailed_mortgage::AmortizationTerms> terms;
    if (request.terms) {
        // Stored terms have to name the rule that pays them, so detailed terms without a scheduled
        // payment are a conflict.
        if (!rule) return fail(Kind::DetailedMortgageConflict);
        terms = stored_terms(*request.terms, liability->id(), rule->id(), request.terms->principal);
    }
    // Rule, terms, liability, details and valuation refer to each other by id, which is why they
    // go to storage together.
    auto stored =
        storage::mortgage_repository::create_mortgage(connection, rule, terms, *liability, *details, *valuation);
    if (!stored) return fail(std::move(stored.error()));
    return std::move(*liability);
}

Result<domain::Liability> household_liability(storage::Executor executor, const domain::Household& household,
                                              const EntityId& liability_id) {
    auto liability = storage::liability_repository::get_liability(executor, household.id(), liability_id);
    if (!liability) return fail(std::move(liability.error()));
    if (!*liability) return fail(Kind::LiabilityNotFound);
    return std::move(**liability);
}

// What is owed just before `reference`: the latest recorded debt (left by a posted
// payment as it now stands, corrections included, or observed by the household),
// carried through the installments the plan still expects between that day and the
// reference, each paid on the debt as it is (as a posting of it would be), so
// principal repaid ahead of the plan lowers what a revision starts from instead of
// being repaid a second time. Installments before the recorded debt, posted or not,
// are already in it.
Result<Money> owed_before(const std::vector<ScheduleInstallment>& schedule, const domain::LiabilityValuation& latest,
                          const ScheduleInstallment& reference) {
    auto carried = storage::mortgage_schedule::carry_debt(schedule, latest.outstanding().amount_minor,
                                                          latest.valuation_date(), reference.row.date);
    if (!carried) return fail(std::move(carried.error()));
    // Puts the carried amount back into the currency of the recorded debt, as carry_debt works on
    // bare minor units.
    return Money{latest.outstanding().currency, carried->owed_minor};
}

// Works out the revision without storing anything, so it can serve both as a preview and as the
// first step of a save. Requests that do not fit the plan's present state end in
// DetailedMortgageConflict.
Result<MortgagePlanRevision> prepare_in(storage::Connection& connection, const PlanRevisionRequest& request) {
    const auto conflict = [] { return fail(Kind::DetailedMortgageConflict); };
    auto household = household_service::current_household(connection);
    if (!household) return fail(std::move(household.error()));
    auto liability = household_liability(connection, *household, request.liability_id);
    if (!liability) return fail(std::move(liability.error()));
    if (liability->archived()) return fail(Kind::MortgageArchived);
    auto account = check_payment_account(connection, *household, request.payment_account_id, liability->currency());
    if (!account) return fail(std::move(account.error()));

    auto plan = storage::detailed_mortgage::load_plan(connection, liability->id());
    if (!plan) return fail(std::move(plan.error()));
    // A mortgage created without detailed terms has no plan, so there is nothing to revise.
    if (plan->empty()) return conflict();
    const CalendarDate effective = request.terms.first_payment_date;
    if (request.terms.principal.currency != liability->currency()) return conflict();
    // A revision may start today or later; an earlier start would change months that have passed.
    if (effective < request.today) return conflict();
    const CalendarDate first = plan->front().effective_from;
    // A request in the month of the only revision corrects the starting terms instead of adding a
    // revision. With a single revision of 5 March, a request for 20 March is a correction and one
    // for 5 April is a new revision.
    const bool at_first = plan->size() == 1 && effective.year() == first.year() && effective.month() == first.month();
    // New revisions must start strictly after the last one. This keeps the plan in date order, on
    // which the backward search in loan_schedule_info depends.
    if (!at_first && effective <= plan->back().effective_from) return conflict();

    auto schedule = storage::mortgage_schedule::build_schedule_from_revisions(*plan);
    if (!schedule) return fail(std::move(schedule.error()));
    // Matched by month, so a revision may move the payment day: a request for 20 June still finds
    // the installment of 5 June. A month outside the schedule has none to replace and is refused.
    const auto reference = find_installment_in_month(*schedule, effective);
    if (!reference) return conflict();

    // Listed by date, one a day: the last is the latest, the one the stored revision names.
    auto valuations = storage::liability_repository::list_valuations(connection, liability->id());
    if (!valuations) return fail(std::move(valuations.error()));
    // Without a recorded debt there is no amount to carry forward, and back() below must not be
    // called on an empty list.
    if (valuations->empty()) return conflict();
    const domain::LiabilityValuation& latest = valuations->back();
    // A debt recorded on or after the month's installment already counts that
    // installment's principal: the revision would repay it a second time, in a
    // month whose payment can no longer be posted.
    if (latest.valuation_date() >= effective || latest.valuation_date() >= reference->row.date) return conflict();
    auto owed = owed_before(*schedule, latest, *reference);
    if (!owed) return fail(std::move(owed.error()));
    Money anchor = request.terms.principal;
    // A principal of zero asks for the calculated debt. Any other figure has to equal it: if
    // 15000000 is owed, both 0 and 15000000 give an anchor of 15000000, while 14999999 is a
    // conflict, so a revision cannot quietly change the debt.
    if (anchor.amount_minor == 0) {
        anchor = *owed;
    } else if (anchor != *owed) {
        return conflict();
    }

    const MortgagePlanRevision& last = plan->back();
    if (at_first) {
        auto posted = storage::mortgage_repository::has_posted_payments(connection, liability->id());
        if (!posted) return fail(std::move(posted.error()));
        // Starting terms can be replaced as long as nothing has been built on them. Once a payment
        // is posted or another debt is recorded, this month can no longer be corrected.
        if (!starting_terms_open(*plan, *valuations, *posted)) return conflict();
        // Starts from a copy so that the revision keeps its id, its number and its first
        // installment number; the fields set below are the ones a correction may change.
        MortgagePlanRevision corrected = last;
        corrected.payment_account_id = request.payment_account_id;
        corrected.effective_from = effective;
        corrected.reference_valuation_id = latest.id();
        corrected.terms = stored_terms(request.terms, liability->id(), last.recurring_rule_id, anchor);
        // A trial run whose schedule is discarded: terms that cannot produce one fail here, before
        // a save writes them.
        if (auto rebuilt = storage::mortgage_schedule::build_schedule_from_revisions({corrected}); !rebuilt) {
            return fail(std::move(rebuilt.error()));
        }
        return corrected;
    }
    // Numbering goes on from the last revision, and the first installment number is that of the
    // installment being replaced. If the fifth installment falls in the revision's month, the new
    // terms begin at number 5.
    MortgagePlanRevision revision{
        .id = EntityId::generate(),
        .liability_id = liability->id(),
        .recurring_rule_id = last.recurring_rule_id,
        .payment_account_id = request.payment_account_id,
        .effective_from = effective,
        .revision_number = last.revision_number + 1,
        .first_installment_number = reference->installment_number,
        .reference_valuation_id = latest.id(),
        .terms = stored_terms(request.terms, liability->id(), last.recurring_rule_id, anchor)};
    // The plan's first principal is carried along for the schedule built below. It is set after
    // the terms are converted because stored_terms does not fill it.
    revision.terms.initial_principal = plan->front().terms.anchor_principal;
    plan->push_back(revision);
    // The whole plan is tried with the new revision added, since the terms may be valid alone and
    // still not join on to the months before. The extended plan is local to this call.
    if (auto rebuilt = storage::mortgage_schedule::build_schedule_from_revisions(*plan); !rebuilt) {
        return fail(std::move(rebuilt.error()));
    }
    return revision;
}

// The linked payment takes the revision's installment, account and end from the
// revision's first installment on; the months before keep what they debited.
Result<void> follow_revision(storage::Connection& connection, const MortgagePlanRevision& revision) {
    auto schedule = domain::amortization_schedule(revision.terms.schedule_terms());
    if (!schedule) return fail(schedule.error());
    // The same calculation as at creation, so a revised rule debits level payment plus first
    // insurance in the same way.
    auto amount = linked_payment_amount(*schedule);
    if (!amount) return fail(std::move(amount.error()));
    auto stored = recurring_service::get_rule(connection, revision.recurring_rule_id);
    if (!stored) return fail(std::move(stored.error()));
    const domain::RecurringRule& rule = *stored;
    // Corrected starting terms start the payment at their own first installment.
    const bool corrected = revision.revision_number == 1;
    // A later revision keeps the rule's original start, because the rule also covers the months
    // before it.
    const CalendarDate start = corrected ? revision.effective_from : rule.start_date();
    // The rule keeps its identity, label, frequency and active state, so revising the plan does
    // not restart a payment that was stopped. It has no category, as for any detailed loan.
    auto revised = domain::RecurringRule::from_row(rule.id(), rule.household_id(), revision.payment_account_id,
                                                   rule.label(), *amount, std::nullopt, rule.frequency(), start,
                                                   schedule->last_payment_date, rule.active());
    if (!revised) return fail(revised.error());
    // For a correction the update applies from the earlier of the old and new start. Moving the
    // first payment from 5 to 20 March passes 5 March, and moving it from 20 to 5 March passes 5
    // March too, so both starts are covered.
    return storage::recurring_rule_repository::update_rule(
        connection, revised->with_stored_kind(rule.rule_kind()),
        corrected ? std::min(rule.start_date(), start) : revision.effective_from);
}

}  // namespace

// The checks and the store call share one write, so the household, account and owners that were
// checked are those the mortgage is stored with.
Result<domain::Liability> create_mortgage(storage::Executor executor, const NewMortgage& request) {
    return executor.write_atomically([&](storage::Connection& connection) { return create_in(connection, request); });
}

// An unknown liability is an error, whereas a liability without mortgage details succeeds with an
// empty optional. Callers have to test both levels.
Result<std::optional<domain::MortgageDetails>> load_mortgage(storage::Executor executor, const EntityId& liability_id) {
    return executor.read_consistently(
        [&](storage::Connection& connection) -> Result<std::optional<domain::MortgageDetails>> {
            auto household = household_service::current_household(connection);
            if (!household) return fail(std::move(household.error()));
            auto liability = household_liability(connection, *household, liability_id);
            if (!liability) return fail(std::move(liability.error()));
            return storage::mortgage_repository::get_mortgage(connection, liability_id);
        });
}

Result<MortgagePlanRevision> prepare_plan_revision(storage::Executor executor, const PlanRevisionRequest& request) {
    // A preview that writes nothing. It returns the revision with its first principal and
    // reference valuation still filled in, fields that save_plan_revision clears where they are
    // not stored.
    return executor.read_consistently([&](storage::Connection& connection) { return prepare_in(connection, request); });
}

Result<MortgagePlanRevision> save_plan_revision(storage::Executor executor, const PlanRevisionRequest& request) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<MortgagePlanRevision> {
        // Prepared again inside the write instead of taking over an earlier preview: a payment or
        // a debt recorded in between changes what is owed, and may turn the request into a
        // conflict.
        auto revision = prepare_in(connection, request);
        if (!revision) return revision;
        // Tells a correction from an addition by the number alone. This rests on the plan's first
        // revision being number 1, since prepare_in gives an added one the last number plus one.
        const bool correction = revision->revision_number == 1;
        auto stored = correction ? storage::detailed_mortgage::correct_starting_terms(connection, *revision)
                                 : storage::detailed_mortgage::insert_plan_revision(connection, *revision);
        if (!stored) return fail(std::move(stored.error()));
        // The rule follows after the plan is stored, within the same write. If this step fails the
        // save fails as a whole, so plan and payment do not end up with different terms.
        if (auto followed = follow_revision(connection, *revision); !followed) return fail(std::move(followed.error()));
        // As it reads back: the plan's first principal is not stored with it, nor the
        // valuation the loan's own terms were checked against.
        revision->terms.initial_principal.reset();
        if (correction) revision->reference_valuation_id.reset();
        return revision;
    });
}

bool starting_terms_open(std::span<const MortgagePlanRevision> plan,
                         std::span<const domain::LiabilityValuation> valuations, bool posted) {
    // Tested first because front() and back() below need a plan and a valuation to exist.
    if (plan.size() != 1 || posted || valuations.empty()) return false;
    const domain::LiabilityValuation& latest = valuations.back();
    // The latest debt must still be the one the plan started from: dated before the first
    // installment and equal to the anchor. With an anchor of 20000000, a later record of 19900000
    // closes the terms even if no payment was posted.
    return latest.valuation_date() < plan.front().effective_from &&
           latest.outstanding() == plan.front().terms.anchor_principal;
}

// Takes the first installment in the same year and month and ignores the day. An empty result
// means that the month lies outside the schedule.
std::optional<ScheduleInstallment> find_installment_in_month(std::span<const ScheduleInstallment> installments,
                                                             CalendarDate date) {
    const auto found = std::ranges::find_if(installments, [&](const ScheduleInstallment& installment) {
        return installment.row.date.year() == date.year() && installment.row.date.month() == date.month();
    });
    if (found == installments.end()) return std::nullopt;
    return *found;
}

// Describes the installment due on or after today, or the last one if the loan is over.
// Installments and revisions must be in date order, because the searches stop at the first match.
std::optional<LoanScheduleInfo> loan_schedule_info(
    std::span<const storage::detailed_mortgage::MortgagePlanRevision> revisions,
    std::span<const storage::mortgage_schedule::ScheduleInstallment> installments, std::span<const LoanTableRow> table,
    domain::CalendarDate today) {
    if (installments.empty() || revisions.empty()) return std::nullopt;
    // The table reflects actual payments and debts, so it can end before the plan does. The plan's
    // own last date is used when the table has no rows.
    const domain::CalendarDate end = table.empty() ? installments.back().row.date : table.back().row.date;
    // The installments after the table's last row are never due: nothing is owed by then.
    const auto past_end = std::ranges::find_if(installments, [&](const auto& item) { return end < item.row.date; });
    // A view of the leading part, without copying. With installments on the 5th of January to June
    // and a table ending on 5 April, it holds the first four.
    const auto due = installments.first(static_cast<std::size_t>(past_end - installments.begin()));
    // An installment dated today still counts as due. In that example, 10 February gives 5 March,
    // while 6 April finds none and the payment of 5 April is shown without a next due date.
    const auto next = std::ranges::find_if(due, [&](const auto& item) { return item.row.date >= today; });
    // A table that ended before the first installment (repaid at once) leaves no installment
    // due: its payment is still the first one's.
    const auto& chosen = next != due.end() ? *next : due.empty() ? installments.front() : due.back();
    // Searched from the newest revision backwards, so the first one that has started by the chosen
    // date is the one in force. With revisions from January and June, an installment in May takes
    // January's rate.
    const auto in_force = std::find_if(revisions.rbegin(), revisions.rend(), [&](const auto& revision) {
        return revision.effective_from <= chosen.row.date;
    });
    // If no revision has started by then, the first one supplies the rate.
    const auto& revision = in_force == revisions.rend() ? revisions.front() : *in_force;
    return LoanScheduleInfo{
        .payment = chosen.total_payment(),
        .next_due_date = next == due.end() ? std::nullopt : std::optional<domain::CalendarDate>{chosen.row.date},
        .last_due_date = end,
        .annual_rate_bps = revision.terms.annual_rate_bps};
}

Result<MortgageOverview> list_mortgages_with_schedule_state(storage::Executor executor,
                                                            std::span<const domain::Liability> liabilities,
                                                            domain::CalendarDate today) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<MortgageOverview> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        // One liability of another household refuses the whole request, before any mortgage data
        // is read.
        for (const auto& liability : liabilities) {
            if (liability.household_id() != household->id()) return fail(Kind::HouseholdNotCurrent);
        }
        MortgageOverview overview;
        if (liabilities.empty()) return overview;
        auto rules = storage::recurring_rule_repository::list_all_rules(connection, household->id());
        if (!rules) return fail(std::move(rules.error()));
        // Holds pointers into the list of rules, which therefore must stay alive and unchanged
        // until the loop over the mortgages is done.
        std::unordered_map<domain::EntityId, const domain::RecurringRule*> by_id;
        for (const auto& rule : *rules) by_id.emplace(rule.id(), &rule);
        auto details = storage::mortgage_repository::list_mortgages(connection, liabilities);
        if (!details) return fail(std::move(details.error()));
        for (auto& mortgage : *details) {
            PaymentStatus status = PaymentStatus::None;
            if (const auto& rule_id = mortgage.recurring_rule_id()) {
                const auto found = by_id.find(*rule_id);
                // A rule that ends today is still running. One that is inactive, has ended or is
                // not in the list counts as Finished, while None is kept for a mortgage with no
                // linked rule.
                const bool running = found != by_id.end() && found->second->active() &&
                                     (!found->second->end_date() || *found->second->end_date() >= today);
                status = running ? PaymentStatus::Active : PaymentStatus::Finished;
            }
            auto plan = storage::detailed_mortgage::load_plan(connection, mortgage.liability_id());
            if (!plan) return fail(std::move(plan.error()));
            // A mortgage without a plan gets no entry in schedules but is still listed below with
            // its payment status, so callers cannot expect an entry for each mortgage.
            if (!plan->empty()) {
                auto installments = storage::mortgage_schedule::build_schedule_from_revisions(*plan);
                if (!installments) return fail(std::move(installments.error()));
                // The loan ends where its table does, the one its schedule shows.
                auto payments = storage::mortgage_payment_repository::liability_payments(connection, household->id(),
                                                                                         mortgage.liability_id());
                if (!payments) return fail(std::move(payments.error()));
                auto valuations = storage::liability_repository::list_valuations(connection, mortgage.liability_id());
                if (!valuations) return fail(std::move(valuations.error()));
                // The planned installments are combined with the posted payments and recorded
                // debts, so an early repayment or a new debt shows in the loan's end.
                auto table = loan_table(*installments, *payments, *valuations);
                if (!table) return fail(std::move(table.error()));
                if (auto info = loan_schedule_info(*plan, *installments, *table, today)) {
                    // Added here because it depends on the date of the latest recorded debt, which
                    // loan_schedule_info does not receive. The last valuation is the latest one,
                    // and no date is passed when none exists.
                    info->first_unposted = first_unposted_installment(
                        *table,
                        valuations->empty() ? std::nullopt : std::optional{valuations->back().valuation_date()});
                    overview.schedules.emplace(mortgage.liability_id(), std::move(*info));
                }
            }
            // The mortgage is moved from as the last step of the round, because its ids are still
            // needed for the lookups and the map key above.
            overview.mortgages.push_back(MortgageSummary{std::move(mortgage), status});
        }
        return overview;
    });
}

}  // namespace quillmoor::application::mortgage_service
