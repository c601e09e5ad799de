#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/application/forecast_service.hpp"
#include "quillmoor/application/planned_provenance.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/calendar_events.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/financial_calendar_repository.hpp"
#include "quillmoor/storage/loan_table.hpp"
#include "quillmoor/storage/mortgage_schedule.hpp"
#include "quillmoor/storage/recurring_rule_repository.hpp"

// One month of the financial calendar: every transaction dated in it (posted,
// planned or cancelled) and every occurrence of a rule still expected in it,
// each classified by kind and status, in display order. A planned transaction
// whose provenance is missing or no longer holds is shown as a source to
// verify rather than refused: the calendar is where the user finds it. Reads only.
namespace quillmoor::application::financial_calendar {

using domain::CalendarEvent;
using domain::CalendarMonthEvents;
using storage::financial_calendar_repository::MonthTransaction;
using PlannedInstallments = std::unordered_map<forecast_service::CoveredOccurrence, domain::MortgagePaymentSplit,
                                               forecast_service::CoveredOccurrenceHash>;

// The month's first and last days; DashboardDateRangeOutOfBounds when either
// cannot be formed.
[[nodiscard]] Result<std::pair<domain::CalendarDate, domain::CalendarDate>> month_bounds(std::int32_t year,
                                                                                         std::uint32_t month);

// Adds the installments of one detailed mortgage's plan in force (its loan table) due
// from `first` to `last`, keyed by (due date, the mortgage's rule); a key already
// present is Repository.
[[nodiscard]] Result<void> add_planned_installments(PlannedInstallments& installments,
                                                    std::span<const storage::mortgage_schedule::LoanTableRow> table,
                                                    const domain::EntityId& rule_id, domain::CalendarDate first,
                                                    domain::CalendarDate last);

// What the month's events are built from, as read.
inline const storage::recurring_rule_repository::LatestMortgagePayments no_latest_payments{};

struct MonthSources {
    domain::CalendarDate first;
    domain::CalendarDate last;
    domain::CalendarDate today;
    std::span<const MonthTransaction> transactions;
    const planned_provenance::PlannedProvenanceMap& provenance;
    std::span<const planned_provenance::PlannedTransaction> linked;
    std::span<const storage::recurring_rule_repository::EffectiveRule> rules;
    const storage::recurring_rule_repository::PostedOccurrences& posted;
    const storage::recurring_rule_repository::PostedMortgageMonths& mortgage_months;
    const std::set<domain::EntityId>& mortgage_rules;
    const PlannedInstallments& installments;
    const std::set<domain::EntityId>& archived_rules;
    const std::unordered_set<domain::EntityId>& accounts;
    // The loans' installments due before these are counted as paid as planned: not drawn.
    const storage::recurring_rule_repository::LatestMortgagePayments& latest_payments = no_latest_payments;
};

// The events in display order. An entry on an account not in the set, and a
// rule occurrence without an amount on its own account, are Repository; a
// signed amount that overflows is Domain.
[[nodiscard]] Result<std::vector<CalendarEvent>> month_calendar_events(const MonthSources& sources);

// The month's events of the household over `accounts` (its accounts, as the
// caller listed them), read in one read transaction. `today` tells posted
// transactions from future-dated ones. DashboardDateRangeOutOfBounds,
// HouseholdNotCurrent for an account of another household, the mortgage plan's
// errors unchanged, Repository for storage failures.
[[nodiscard]] Result<CalendarMonthEvents> month_events(storage::Executor executor, const domain::EntityId& household_id,
                                                       std::span<const domain::Account> accounts, std::int32_t year,
                                                       std::uint32_t month, domain::CalendarDate today);

// The current household's accounts (by name, then id) and its month's events, read
// in one read transaction: what the calendar screen shows of a month.
struct HouseholdMonth {
    std::vector<domain::Account> accounts;
    CalendarMonthEvents month;
};
[[nodiscard]] Result<HouseholdMonth> household_month(storage::Executor executor, std::int32_t year, std::uint32_t month,
                                                     domain::CalendarDate today);

}  // namespace quillmoor::application::financial_calendar
