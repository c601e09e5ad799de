/*
 * Checks and looks up recurring rules for the current household, and sorts the occurrences of a
 * date range by what has become of them. Functions that combine several reads do so inside one
 * read_consistently callback, so the household, the rules and the payments come over the same
 * connection. The schedule and the rules page share overview_in, which expands rule revisions into
 * dates and then takes out those already posted, linked to a transaction or covered by a mortgage
 * payment. The first read that fails ends the whole call with its error.
 */
#include "quillmoor/application/recurring_service.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <utility>

#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/category_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/domain/sort_orders.hpp"
#include "quillmoor/storage/account_repository.hpp"
#include "quillmoor/storage/category_repository.hpp"
#include "quillmoor/storage/financial_calendar_repository.hpp"
#include "quillmoor/storage/household_repository.hpp"
#include "quillmoor/storage/recurring_rule_repository.hpp"

namespace quillmoor::application::recurring_service {

namespace rules = storage::recurring_rule_repository;
using domain::CalendarDate;
using domain::EntityId;
using domain::RecurringOccurrence;
using Kind = ApplicationError::Kind;

// No category is a valid answer: an empty optional comes back as a success, so callers have to
// tell it apart from an error. Only the household's own list is searched, which means an id from
// another household ends as CategoryNotInHousehold, just like an id that does not exist.
Result<std::optional<domain::Category>> check_category(storage::Executor executor, const domain::Household& household,
                                                       const std::optional<EntityId>& category_id) {
    if (!category_id) return std::optional<domain::Category>{};
    auto categories = storage::category_repository::list_categories(executor, household);
    if (!categories) return fail(categories.error());
    for (auto& category : *categories) {
        if (category.id() == *category_id) return std::optional<domain::Category>{std::move(category)};
    }
    return fail(Kind::CategoryNotInHousehold);
}

// The rule is built and returned here but not stored. All checks run on one connection, so both
// accounts are tested against the same household.
Result<domain::RecurringRule> build_transfer_rule(storage::Executor executor, const TransferRuleRequest& request) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<domain::RecurringRule> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(household.error());
        // Both accounts are checked before any value of the rule is looked at.
        auto source = account_service::household_account(connection, *household, request.account_id);
        if (!source) return fail(source.error());
        auto destination = account_service::household_account(connection, *household, request.destination_account_id);
        if (!destination) return fail(destination.error());

        auto rule = domain::RecurringRule::create(request.rule_id, household->id(), *source, request.label,
                                                  request.amount, std::nullopt, request.frequency, request.start_date,
                                                  request.end_date, request.active);
        if (!rule) return fail(rule.error());
        // The rule above was created from the source account alone. The destination comes in only
        // here, and the value handed back is the one check_transfer gives, not `rule`.
        auto transfer = rule->check_transfer(*destination);
        if (!transfer) return fail(transfer.error());
        return std::move(*transfer);
    });
}

// The lookup goes by the current household's id as well as the rule id, so the answer depends on
// which household is current.
Result<domain::RecurringRule> get_rule(storage::Executor executor, const EntityId& rule_id) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<domain::RecurringRule> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(household.error());
        auto rule = rules::get_rule(connection, household->id(), rule_id);
        if (!rule) return fail(rule.error());
        // Two layers are unwrapped in order: the Result says whether the read worked, the optional
        // inside it whether there is such a rule. Only after both tests may `**rule` be taken.
        if (!*rule) return fail(Kind::RecurringRuleNotFound);
        return std::move(**rule);
    });
}

namespace {

// The occurrences still to post and those a linked transaction has paid, from `first` to `last`.
struct Overview {
    // What is left once all the tests in overview_in have run, in date then rule order.
    std::vector<RecurringOccurrence> due;
    // Taken out of `due` by counted_as_planned. No transaction is known for these, so they are
    // kept as bare occurrences.
    std::vector<RecurringOccurrence> counted;
    // Linked to a transaction that is no longer planned.
    std::vector<PaidOccurrence> paid;
    // Linked to a transaction that is still planned; same element type as `paid`, so mixing the
    // two up would compile.
    std::vector<PaidOccurrence> planned;
};

// Puts an occurrence in at most one of the four lists. Those already posted, and those in a month
// with a posted mortgage payment, end up in none. Must be called with a connection from a
// consistent read, since the lists are matched against each other.
Result<Overview> overview_in(storage::Connection& connection, const EntityId& household_id, CalendarDate first,
                             CalendarDate last) {
    auto household = household_service::current_household(connection);
    if (!household) return fail(household.error());
    // The id comes from the caller and may be out of date if another household has become current.
    // rules_page passes the id it has just read, so this matters for schedule_overview.
    if (household->id() != household_id) return fail(Kind::HouseholdNotCurrent);

    auto archived = rules::archived_rule_ids(connection, household_id);
    if (!archived) return fail(archived.error());
    auto effective = rules::effective_rules(connection, household_id);
    if (!effective) return fail(effective.error());

    Overview overview;
    // The revisions of one rule are expanded together in a single call. The dates of all rules are
    // gathered in one list, which is in no overall date order until the sort below.
    for (auto& [rule_id, revisions] : rules::scheduling_revisions(*effective, *archived)) {
        auto dates = domain::recurring_occurrences_between(std::move(revisions), first, last);
        std::move(dates.begin(), dates.end(), std::back_inserter(overview.due));
    }

    // Everything the filter needs is read before it runs, because its predicate can only answer
    // true or false and could not pass on a failed read.
    auto posted = rules::posted_occurrences_between(connection, household_id, first, last);
    if (!posted) return fail(posted.error());
    // A planned transaction linked to the occurrence and then posted has paid it as a
    // posting would: it is not due any more, and is listed as paid by that transaction.
    // Still planned, it stands for the occurrence: posting the occurrence as well would
    // pay it twice, so it is listed with that transaction instead of as due.
    auto linked = rules::linked_payments_between(connection, household_id, first, last);
    if (!linked) return fail(linked.error());
    auto mortgage_months = rules::posted_mortgage_occurrences_between(connection, household_id, first, last);
    if (!mortgage_months) return fail(mortgage_months.error());
    auto latest_payments = rules::latest_mortgage_payments(connection, household_id);
    if (!latest_payments) return fail(latest_payments.error());

    // Sorted first, so that the paid ones are taken out in the same order.
    domain::sort_occurrences_by_date_then_rule(overview.due);
    // The predicate also fills the other lists, and the order of its tests decides where an
    // occurrence goes. One that is both posted and linked leaves through the first test and is
    // listed nowhere; moving the linked test up would show it as paid or planned.
    std::erase_if(overview.due, [&](const RecurringOccurrence& occurrence) {
        const auto& day = occurrence.occurrence_date;
        const rules::PostedOccurrence key{occurrence.recurring_rule_id, day};
        if (posted->contains(key)) return true;
        // The binary search relies on `linked` being sorted by occurrence. It gives the first
        // entry not below the key, which may belong to a later occurrence, hence the equality test
        // that follows. If several entries share an occurrence, the first one is used.
        const auto payment = std::ranges::lower_bound(*linked, key, {}, &rules::LinkedPayment::occurrence);
        if (payment != linked->end() && payment->occurrence == key) {
            (payment->planned ? overview.planned : overview.paid)
                .push_back(
                    PaidOccurrence{occurrence, payment->transaction_id, payment->transaction_date, payment->amount});
            return true;
        }
        // Matched by month, not by day: an occurrence on 15 March 2025 looks for the rule with
        // 2025 and 3, so a payment posted for any day of that March takes it out.
        if (mortgage_months->contains(rules::PostedMortgageMonth{occurrence.recurring_rule_id,
                                                                 static_cast<std::int32_t>(day.year()),
                                                                 static_cast<std::uint8_t>(day.month())})) {
            return true;
        }
        // Reached only when no posting, link or mortgage month has claimed the occurrence.
        if (rules::counted_as_planned(*latest_payments, occurrence.recurring_rule_id, day)) {
            overview.counted.push_back(occurrence);
            return true;
        }
        return false;
    });
    return overview;
}

}  // namespace

// Gives only the occurrences still due; the paid, planned and counted ones are dropped here.
Result<std::vector<RecurringOccurrence>> schedule_overview(storage::Executor executor, const EntityId& household_id,
                                                           CalendarDate first, CalendarDate last) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<std::vector<RecurringOccurrence>> {
        auto overview = overview_in(connection, household_id, first, last);
        if (!overview) return fail(overview.error());
        return std::move(overview->due);
    });
}

Result<RulesPage> rules_page(storage::Executor executor, CalendarDate first, CalendarDate last) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<RulesPage> {
        auto accounts = account_service::list_accounts(connection);
        if (!accounts) return fail(std::move(accounts.error()));
        auto categories = category_service::list_categories(connection);
        if (!categories) return fail(std::move(categories.error()));
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        // The local has the same name as the namespace alias. A name before :: is looked up among
        // namespaces, types and templates only, so the call still finds the alias.
        auto rules = rules::list_rules(connection, household->id());
        if (!rules) return fail(std::move(rules.error()));
        auto mortgage_rules = storage::financial_calendar_repository::mortgage_rule_ids(connection, household->id());
        if (!mortgage_rules) return fail(std::move(mortgage_rules.error()));
        Overview overview;
        // Without accounts the occurrence reads are skipped and the four lists stay empty, while
        // the page itself still succeeds.
        if (!accounts->empty()) {
            auto read = overview_in(connection, household->id(), first, last);
            if (!read) return fail(std::move(read.error()));
            overview = std::move(*read);
        }
        // Filled by position. `due` and `counted` share a type, as do `paid` and `planned`, so a
        // swap would not be caught by the compiler.
        return RulesPage{std::move(*accounts),       std::move(*categories),     std::move(*rules),
                         std::move(overview.due),    std::move(overview.paid),   std::move(overview.planned),
                         std::move(*mortgage_rules), std::move(overview.counted)};
    });
}

}  // namespace quillmoor::application::recurring_service
