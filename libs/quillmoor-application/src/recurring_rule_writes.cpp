/*
 * Creates, edits, switches and deletes recurring rules, running each action's reads and writes
 * inside one atomic write. The public create and update functions first settle whether the input
 * describes a transfer, by clearing or requiring the destination account, and then share one path
 * each. A change to a stored rule is written with the day it takes effect, normally the rule's
 * next occurrence, so what came before keeps its old values. Switching and deleting use the same
 * change day and a copy of the rule that differs only in its active flag.
 */
#include <algorithm>
#include <optional>
#include <utility>

#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/application/recurring_service.hpp"
#include "quillmoor/storage/recurring_rule_repository.hpp"

// The rule editor's writes and the page's switch and delete actions.
namespace quillmoor::application::recurring_service {

namespace rules = storage::recurring_rule_repository;
using domain::CalendarDate;
using domain::DomainError;
using domain::EntityId;
using domain::RecurringRule;
using Kind = ApplicationError::Kind;

namespace {

// The rule with another active flag, every other value as stored.
RecurringRule with_active(const RecurringRule& rule, bool active) {
    // `from_row` is given no kind, so the stored one is put back on the copy afterwards. Leaving
    // that out could cost a transfer its destination when it is switched on or off.
    auto copy =
        RecurringRule::from_row(rule.id(), rule.household_id(), rule.account_id(), rule.label(), rule.amount(),
                                rule.category_id(), rule.frequency(), rule.start_date(), rule.end_date(), active);
    // Built from a rule that passed the same checks: it cannot fail.
    return copy->with_stored_kind(rule.rule_kind());
}

// Tells two failures apart: the lookup itself failing, and a lookup that worked but found no such
// rule in this household.
Result<RecurringRule> stored_rule(storage::Connection& connection, const domain::Household& household,
                                  const EntityId& rule_id) {
    auto rule = rules::get_rule(connection, household.id(), rule_id);
    if (!rule) return fail(std::move(rule.error()));
    if (!*rule) return fail(Kind::RecurringRuleNotFound);
    return std::move(**rule);
}

// The new values of a rule, as `RecurringRule::create` and, for a transfer,
// `check_transfer` check them, anchored on `anchor`.
Result<RecurringRule> checked_rule(storage::Connection& connection, const domain::Household& household,
                                   const EntityId& rule_id, const RuleEditorInput& input, CalendarDate anchor) {
    // Both accounts are looked up through the household, so an id that the household lookup
    // refuses never reaches the rule.
    auto account = account_service::household_account(connection, household, input.account_id);
    if (!account) return fail(std::move(account.error()));
    if (input.destination_account_id) {
        auto destination = account_service::household_account(connection, household, *input.destination_account_id);
        if (!destination) return fail(std::move(destination.error()));
        // A transfer is created without a category, whatever the input holds. The rule returned is
        // the one from `check_transfer`, not this intermediate one.
        auto rule = RecurringRule::create(rule_id, household.id(), *account, input.label, input.amount, std::nullopt,
                                          input.frequency, anchor, input.end_date, input.active);
        if (!rule) return fail(rule.error());
        auto transfer = rule->check_transfer(*destination);
        if (!transfer) return fail(transfer.error());
        return std::move(*transfer);
    }
    auto category = check_category(connection, household, input.category_id);
    if (!category) return fail(std::move(category.error()));
    auto rule = RecurringRule::create(rule_id, household.id(), *account, input.label, input.amount, *category,
                                      input.frequency, anchor, input.end_date, input.active);
    if (!rule) return fail(rule.error());
    return std::move(*rule);
}

Result<RecurringRule> create_any(storage::Executor executor, const RuleEditorInput& input) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<RecurringRule> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        // The new rule gets a generated id, so an id in the input is not used. Its start date
        // serves both as the anchor of the schedule and as the day its first values take effect.
        auto rule = checked_rule(connection, *household, EntityId::generate(), input, input.start_date);
        if (!rule) return rule;
        if (auto written = rules::insert_rule(connection, *rule, rule->start_date()); !written) {
            return fail(std::move(written.error()));
        }
        return rule;
    });
}

// Works out the day the new values start to apply, then checks and writes them. The order matters:
// the change day comes from the stored rule, before the new values replace it.
Result<RecurringRule> update_any(storage::Executor executor, const RuleEditorInput& input, CalendarDate today) {
    if (!input.rule_id) return fail(Kind::RecurringRuleNotFound);
    return executor.write_atomically([&](storage::Connection& connection) -> Result<RecurringRule> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        auto stored = stored_rule(connection, *household, *input.rule_id);
        if (!stored) return stored;
        auto mortgage = rules::rule_pays_mortgage(connection, stored->id());
        if (!mortgage) return fail(std::move(mortgage.error()));
        // A rule that pays a mortgage is refused before any new value is looked at, because its
        // amount and account have to keep matching the mortgage.
        if (*mortgage) return fail(Kind::RecurringRuleManagedByMortgage);

        const bool moved = input.start_date != stored->start_date();
        // Only a start that was actually moved is held against today. An old rule keeps its past
        // start date and can still be edited.
        if (moved && input.start_date < today) return fail(Kind::RecurringChangeInPast);
        // When the stored schedule has no occurrence left, the change applies from today.
        const CalendarDate next = next_change_day(*stored, today).value_or(today);
        // A moved start anchors the schedule there; the occurrences the old
        // values would still give between the change day and it are dropped.
        const CalendarDate anchor = moved ? input.start_date : stored->start_date();
        // Take a monthly rule on the 5th, with today 12 March, so the next occurrence is 5 April.
        // A start moved to 20 March gives a change day of 20 March. A start moved to 20 April
        // keeps 5 April, and the old occurrence on that day is dropped.
        const CalendarDate change_day = moved ? std::min(next, input.start_date) : next;

        auto rule = checked_rule(connection, *household, stored->id(), input, anchor);
        if (!rule) return rule;
        // Saved with nothing changed: a second revision of the same values would be a change
        // the user never made.
        if (*rule == *stored) return stored;
        // An end on the change day itself is accepted. With a change day of 5 April, an end on 31
        // March is refused, as the new values would never apply. The test follows the equality
        // check so that a rule already ended can be saved unchanged.
        if (rule->end_date() && *rule->end_date() < change_day) {
            return fail(DomainError{DomainError::Kind::InvalidRecurringDateRange});
        }
        if (auto written = rules::update_rule(connection, *rule, change_day); !written) {
            return fail(std::move(written.error()));
        }
        return rule;
    });
}

}  // namespace

std::optional<CalendarDate> next_change_day(const RecurringRule& stored, CalendarDate today) {
    // Asks an active copy, so the answer does not depend on whether the rule is switched off now.
    // The search starts at the later of today and the start date, which keeps the day from falling
    // before the rule begins.
    return with_active(stored, true).first_occurrence_from(std::max(today, stored.start_date()));
}

Result<RecurringRule> set_rule_active(storage::Executor executor, const EntityId& rule_id, bool active,
                                      CalendarDate today) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<RecurringRule> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        auto stored = stored_rule(connection, *household, rule_id);
        if (!stored) return stored;
        // A second click of a badge already switched must not write a revision.
        if (stored->active() == active) return stored;
        auto updated = with_active(*stored, active);
        // Taken from the stored rule, as in an edit; with no occurrence left the switch applies
        // from today.
        const CalendarDate change_day = next_change_day(*stored, today).value_or(today);
        if (auto written = rules::update_rule(connection, updated, change_day); !written) {
            return fail(std::move(written.error()));
        }
        return updated;
    });
}

Result<RuleRemovalOutcome> delete_rule(storage::Executor executor, const EntityId& rule_id, CalendarDate today) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<RuleRemovalOutcome> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        auto stored = stored_rule(connection, *household, rule_id);
        if (!stored) return fail(std::move(stored.error()));
        // The change day is passed on as it is, without falling back to today, so an empty one
        // tells the repository that no occurrence remains. The inactive copy is what it can keep
        // if it archives the rule.
        return rules::delete_or_archive_rule(connection, with_active(*stored, false), next_change_day(*stored, today));
    });
}

Result<RecurringRule> create_rule(storage::Executor executor, const RuleEditorInput& input) {
    RuleEditorInput standard = input;
    // Clearing the destination on a copy sends the input down the standard branch of checked_rule,
    // even if the form still held one.
    standard.destination_account_id.reset();
    return create_any(executor, standard);
}

Result<RecurringRule> create_transfer_rule(storage::Executor executor, const RuleEditorInput& input) {
    // Without this check the input would quietly be saved as a standard rule.
    if (!input.destination_account_id) return fail(Kind::AccountNotInHousehold);
    return create_any(executor, input);
}

Result<RecurringRule> update_rule(storage::Executor executor, const RuleEditorInput& input, CalendarDate today) {
    RuleEditorInput standard = input;
    // The kind follows the input and not the stored rule, so a transfer saved through here does
    // not keep its destination.
    standard.destination_account_id.reset();
    return update_any(executor, standard, today);
}

Result<RecurringRule> update_transfer_rule(storage::Executor executor, const RuleEditorInput& input,
                                           CalendarDate today) {
    // Checked before the write begins, as in the create function, so an incomplete transfer costs
    // no database work.
    if (!input.destination_account_id) return fail(Kind::AccountNotInHousehold);
    return update_any(executor, input, today);
}

}  // namespace quillmoor::application::recurring_service
