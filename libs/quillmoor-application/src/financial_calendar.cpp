/*
 * Builds the events of one calendar month from two sources: the transactions recorded in it and
 * the occurrences that recurring rules still schedule in it. household_month finds the household
 * and its accounts and hands them to month_events, which loads the rest in one consistent read and
 * passes it as MonthSources to month_calendar_events. That function works on the loaded data
 * alone: it settles the planned links, turns the transactions into events, adds the rule
 * occurrences nothing else stands for, then sorts. The links are settled first because both passes
 * read them, one to choose a status, the other to leave occurrences out. A failure at any step
 * gives up the month instead of returning part of it.
 */
#include "quillmoor/application/financial_calendar.hpp"

#include <map>
#include <utility>

#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/domain/sort_orders.hpp"
#include "quillmoor/storage/detailed_mortgage.hpp"
#include "quillmoor/storage/loan_table.hpp"
#include "quillmoor/storage/transaction_repository.hpp"

namespace quillmoor::application::financial_calendar {

namespace {

namespace rules = storage::recurring_rule_repository;
namespace tx = storage::transaction_repository;
using domain::CalendarDate;
using domain::CalendarEventKind;
using domain::CalendarEventSource;
using domain::CalendarEventStatus;
using domain::EntityId;
using forecast_service::CoveredOccurrence;
using Kind = ApplicationError::Kind;

// The links as the forecast settles them: the planned transactions whose link does not
// hold are the ones to verify, and the occurrences the others stand for are not drawn.
forecast_service::SettledLinks check_links(const MonthSources& sources) {
    return forecast_service::settle_links(sources.rules, sources.archived_rules, sources.provenance, sources.linked);
}

// Status and kind are chosen separately, each by the first test that matches, so the order of the
// tests is part of the rule.
Result<CalendarEvent> transaction_event(const MonthTransaction& transaction, const MonthSources& sources,
                                        const forecast_service::SettledLinks& check) {
    // An entry on an account outside sources.accounts fails the month, so a returned transaction
    // event refers to known accounts only.
    for (const auto& entry : transaction.entries) {
        if (!sources.accounts.contains(entry.account_id)) return fail(Kind::Repository);
    }
    const auto provenance = check.provenance.find(transaction.id);
    const bool has_provenance = provenance != check.provenance.end();
    // Null in two cases: no provenance at all, or a provenance that names no occurrence. The
    // status below tells them apart through has_provenance, so the pointer alone is not enough.
    const auto* link = has_provenance ? provenance->second.linked_occurrence() : nullptr;

    CalendarEventStatus status = CalendarEventStatus::Posted;
    // Cancellation outranks the rest: a cancelled transaction whose link is also unsettled shows
    // as Cancelled, not as one to verify.
    if (transaction.cancelled) {
        status = CalendarEventStatus::Cancelled;
    } else if (check.unsettled.contains(transaction.id)) {
        status = CalendarEventStatus::SourceToVerify;
    } else if (transaction.status == domain::TransactionStatus::Planned) {
        // A planned transaction needs a provenance entry to count as Planned. One that
        // settle_links made independent still has its entry and passes; one absent from the map is
        // to be verified.
        status = has_provenance ? CalendarEventStatus::Planned : CalendarEventStatus::SourceToVerify;
    } else if (sources.today < transaction.date) {
        // The comparison is strict: a posting dated today stays Posted, one dated tomorrow becomes
        // FutureDatedPosting.
        status = CalendarEventStatus::FutureDatedPosting;
    }

    CalendarEventKind kind = CalendarEventKind::Transfer;
    // A split, or a posting on a mortgage rule, wins over the transaction's own kind: a standard
    // payment carrying a split is Mortgage, not Expense. What matches none of these tests keeps
    // the initial Transfer.
    if (transaction.split ||
        (transaction.posting && sources.mortgage_rules.contains(transaction.posting->recurring_rule_id))) {
        kind = CalendarEventKind::Mortgage;
    } else if (transaction.kind == domain::TransactionKind::Standard) {
        // The sign of the first entry decides, so a standard transaction must have at least one.
        // With +5000 it is Income, with -5000 Expense; zero falls on the Expense side.
        kind = transaction.entries.front().amount.amount_minor > 0 ? CalendarEventKind::Income
                                                                   : CalendarEventKind::Expense;
    } else if (transaction.kind == domain::TransactionKind::AccountOpening) {
        kind = CalendarEventKind::OtherBankMovement;
    }

    std::optional<CalendarDate> occurrence_date;
    // A posting's own occurrence comes before the one named by a link. The event's date is the
    // transaction's, so a payment made on the 3rd for the occurrence of the 1st has date 3 and
    // occurrence date 1.
    if (transaction.posting) {
        occurrence_date = transaction.posting->occurrence_date;
    } else if (link) {
        occurrence_date = link->occurrence_date;
    }
    return CalendarEvent{.label = transaction.label,
                         .entries = transaction.entries,
                         .split = transaction.split,
                         .date = transaction.date,
                         .occurrence_date = occurrence_date,
                         .source = CalendarEventSource::transaction(transaction.id),
                         .kind = kind,
                         .status = status};
}

// The account line of `occurrence` on `account`; none is a rule without an
// amount on its own account.
Result<domain::CalendarEventEntry> rule_entry(const domain::RecurringOccurrence& occurrence, const EntityId& account) {
    auto amount = occurrence.signed_amount_for_account(account);
    if (!amount) return fail(amount.error());
    // The outer Result reports a failed computation, the inner optional an account the occurrence
    // does not move. The accounts asked for here are the rule's own and its destination, so an
    // empty amount is inconsistent data and fails; recurring_entries in the forecast asks about
    // any account and skips it instead.
    if (!*amount) return fail(Kind::Repository);
    return domain::CalendarEventEntry{std::move(**amount), account};
}

// Appends to `events` as it goes, so after an error the vector may already hold some rule events;
// the caller then drops it. An occurrence is drawn only if it passes the four tests below, which
// are the ones recurring_entries applies in the forecast. Changing them in one place alone would
// make the calendar and the forecast disagree on what is still due.
Result<void> add_rule_events(const MonthSources& sources, const forecast_service::SettledLinks& check,
                             std::vector<CalendarEvent>& events) {
    for (auto& [rule_id, revisions] : rules::scheduling_revisions(sources.rules, sources.archived_rules)) {
        const bool mortgage = sources.mortgage_rules.contains(rule_id);
        for (auto& occurrence :
             domain::recurring_occurrences_between(std::move(revisions), sources.first, sources.last)) {
            const CalendarDate day = occurrence.occurrence_date;
            // Matches the exact day: a payment recorded for the occurrence of the 5th does not
            // hide one of the 20th.
            if (sources.posted.contains(rules::PostedOccurrence{rule_id, day})) continue;
            // Matches by month, whatever the day: a mortgage payment recorded for March 2025 hides
            // this rule's occurrence on 5 March as well as one on 28 March.
            if (sources.mortgage_months.contains(rules::PostedMortgageMonth{
                    rule_id, static_cast<std::int32_t>(day.year()), static_cast<std::uint8_t>(day.month())})) {
                continue;
            }
            if (rules::counted_as_planned(sources.latest_payments, rule_id, day)) continue;
            // The same key serves twice: here against the occurrences claimed by linked
            // transactions, and further down to find the installment.
            const CoveredOccurrence key{day, rule_id};
            if (check.covered.contains(key)) continue;

            std::vector<domain::CalendarEventEntry> entries;
            auto first = rule_entry(occurrence, occurrence.account_id);
            if (!first) return fail(first.error());
            // The rule's own account comes first and the destination second. The kind below relies
            // on this: a single entry is a movement on the rule's own account.
            entries.push_back(std::move(*first));
            if (const auto& destination = occurrence.rule_kind.destination_account_id()) {
                auto second = rule_entry(occurrence, *destination);
                if (!second) return fail(second.error());
                entries.push_back(std::move(*second));
            }
            // Two entries leave the initial Transfer, one entry is read by its sign, and a
            // mortgage rule is Mortgage with either count. This must run before the entries are
            // moved into the event.
            CalendarEventKind kind = CalendarEventKind::Transfer;
            if (mortgage) {
                kind = CalendarEventKind::Mortgage;
            } else if (entries.size() == 1) {
                kind = entries.front().amount.amount_minor > 0 ? CalendarEventKind::Income : CalendarEventKind::Expense;
            }
            std::optional<domain::MortgagePaymentSplit> split;
            // The split is found only when a loan table row bears the same rule and exactly the
            // same day. Otherwise it stays empty, even for a mortgage rule, and the event is still
            // drawn.
            if (const auto found = sources.installments.find(key); found != sources.installments.end()) {
                split = found->second;
            }
            events.push_back(CalendarEvent{.label = std::move(occurrence.label),
                                           .entries = std::move(entries),
                                           .split = std::move(split),
                                           .date = day,
                                           .occurrence_date = std::nullopt,
                                           .source = CalendarEventSource::rule(rule_id, day),
                                           .kind = kind,
                                           .status = CalendarEventStatus::ScheduledByRule});
        }
    }
    return {};
}

}  // namespace

// Both bounds belong to the month: 2024 and 2 give 1 February and 29 February. The first day is
// built before days_in_month is called, so an invalid year or month is refused before its length
// is asked for.
Result<std::pair<CalendarDate, CalendarDate>> month_bounds(std::int32_t year, std::uint32_t month) {
    const auto first = CalendarDate::from_ymd(year, month, 1);
    if (!first) return fail(Kind::DashboardDateRangeOutOfBounds);
    const auto last = CalendarDate::from_ymd(year, month, CalendarDate::days_in_month(year, month));
    if (!last) return fail(Kind::DashboardDateRangeOutOfBounds);
    return std::pair{*first, *last};
}

// Called once per loan, adding to the same map. On error the map may keep the rows already added,
// so it should not be used afterwards.
Result<void> add_planned_installments(PlannedInstallments& installments,
                                      std::span<const storage::mortgage_schedule::LoanTableRow> table,
                                      const EntityId& rule_id, CalendarDate first, CalendarDate last) {
    for (const auto& entry : table) {
        const auto& row = entry.row;
        // Both ends are included; a table may run far beyond the month, and rows outside it are
        // passed over.
        if (row.date < first || last < row.date) continue;
        // try_emplace leaves an existing value untouched and reports it. Two rows for one rule on
        // one day, in the same table or in two loans sharing the rule, therefore fail instead of
        // one silently replacing the other.
        const bool added = installments
                               .try_emplace(CoveredOccurrence{row.date, rule_id},
                                            domain::MortgagePaymentSplit{row.principal, row.interest, row.insurance})
                               .second;
        if (!added) return fail(Kind::Repository);
    }
    return {};
}

Result<std::vector<CalendarEvent>> month_calendar_events(const MonthSources& sources) {
    const forecast_service::SettledLinks check = check_links(sources);
    std::vector<CalendarEvent> events;
    events.reserve(sources.transactions.size());
    for (const MonthTransaction& transaction : sources.transactions) {
        auto event = transaction_event(transaction, sources, check);
        if (!event) return fail(event.error());
        events.push_back(std::move(*event));
    }
    if (auto added = add_rule_events(sources, check, events); !added) return fail(added.error());
    // Needed because the transactions were appended first and the rule occurrences after them,
    // rule by rule, not in calendar order.
    domain::sort_calendar_events(events);
    return events;
}

Result<CalendarMonthEvents> month_events(storage::Executor executor, const EntityId& household_id,
                                         std::span<const domain::Account> accounts, std::int32_t year,
                                         std::uint32_t month, CalendarDate today) {
    // Checked before the read starts, so a bad month is refused without loading anything.
    auto bounds = month_bounds(year, month);
    if (!bounds) return fail(bounds.error());
    const auto [first, last] = *bounds;
    std::unordered_set<EntityId> account_set;
    for (const auto& account : accounts) {
        // A single account of another household refuses the request; the set built here is what
        // transaction_event checks entries against.
        if (account.household_id() != household_id) return fail(Kind::HouseholdNotCurrent);
        account_set.insert(account.id());
    }
    // The lists below are compared with one another, so they must show the same state. If a
    // payment were recorded between two loads, its occurrence could be drawn both as a transaction
    // and as still due.
    return executor.read_consistently([&](storage::Connection& connection) -> Result<CalendarMonthEvents> {
        auto transactions =
            storage::financial_calendar_repository::month_transactions(connection, household_id, first, last);
        if (!transactions) return fail(transactions.error());
        auto provenance = tx::list_planned_provenance(connection, household_id);
        if (!provenance) return fail(provenance.error());
        auto linked = tx::list_linked_planned(connection, household_id);
        if (!linked) return fail(linked.error());
        // Loaded before the rules because effective_rules takes these plans, and used again below
        // for the installments.
        auto plans = storage::mortgage_schedule::household_plans_in_force(connection, household_id);
        if (!plans) return fail(plans.error());
        auto effective = rules::effective_rules(connection, household_id, *plans);
        if (!effective) return fail(effective.error());
        auto posted = rules::posted_occurrences_between(connection, household_id, first, last);
        if (!posted) return fail(posted.error());
        auto months = rules::posted_mortgage_occurrences_between(connection, household_id, first, last);
        if (!months) return fail(months.error());
        auto mortgage_rules = storage::financial_calendar_repository::mortgage_rule_ids(connection, household_id);
        if (!mortgage_rules) return fail(mortgage_rules.error());

        PlannedInstallments installments;
        // `loans` and `plans` are parallel: the table at an index belongs to the loan at that same
        // index, whose rule id keys its installments.
        for (std::size_t index = 0; index < plans->loans.size(); ++index) {
            auto added = add_planned_installments(installments, plans->plans[index].table,
                                                  plans->loans[index].recurring_rule_id, first, last);
            if (!added) return fail(added.error());
        }
        auto archived = rules::archived_rule_ids(connection, household_id);
        if (!archived) return fail(archived.error());
        auto latest_payments = rules::latest_mortgage_payments(connection, household_id);
        if (!latest_payments) return fail(latest_payments.error());

        auto events = month_calendar_events(MonthSources{.first = first,
                                                         .last = last,
                                                         .today = today,
                                                         .transactions = *transactions,
                                                         .provenance = *provenance,
                                                         .linked = *linked,
                                                         .rules = *effective,
                                                         .posted = *posted,
                                                         .mortgage_months = *months,
                                                         .mortgage_rules = *mortgage_rules,
                                                         .installments = installments,
                                                         .archived_rules = *archived,
                                                         .accounts = account_set,
                                                         .latest_payments = *latest_payments});
        if (!events) return fail(events.error());
        return CalendarMonthEvents{std::move(*events), year, month};
    });
}

Result<HouseholdMonth> household_month(storage::Executor executor, std::int32_t year, std::uint32_t month,
                                       CalendarDate today) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<HouseholdMonth> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        auto accounts = account_service::list_accounts(connection);
        if (!accounts) return fail(std::move(accounts.error()));
        // The connection is passed on as the executor, so the month is read through the same
        // connection as the household and the accounts.
        auto events = month_events(connection, household->id(), *accounts, year, month, today);
        if (!events) return fail(std::move(events.error()));
        // month_events reads this vector through a span, so it is moved out only after that call
        // has returned.
        return HouseholdMonth{std::move(*accounts), std::move(*events)};
    });
}

}  // namespace quillmoor::application::financial_calendar
