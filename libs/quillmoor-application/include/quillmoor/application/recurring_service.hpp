#pragma once

#include <expected>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/domain/household.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/recurring.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/recurring_rule_repository.hpp"

// The layer between the scheduled-payment screens and the recurring rule
// storage: household checks, the validated transfer rule before it is saved,
// one rule, and the occurrences still to be posted in a date window. Nothing
// here writes to the data file.
namespace quillmoor::application::recurring_service {

// A recurring transfer as the editor hands it over; the caller picks the id.
struct TransferRuleRequest {
    domain::EntityId rule_id;
    std::string label;
    domain::Money amount;
    domain::EntityId account_id;              // the source
    domain::EntityId destination_account_id;  // where the money goes
    domain::CalendarDate start_date;
    std::optional<domain::CalendarDate> end_date;
    bool active = true;
    domain::RecurringFrequency frequency = domain::RecurringFrequency::Monthly;
};

// No category (without reading anything) when none is given; otherwise the
// household's category with that id, or CategoryNotInHousehold.
[[nodiscard]] Result<std::optional<domain::Category>> check_category(
    storage::Executor executor, const domain::Household& household, const std::optional<domain::EntityId>& category_id);

// The household, both accounts, then the rule's own checks and the transfer's,
// in that order; the rule is returned unsaved.
[[nodiscard]] Result<domain::RecurringRule> build_transfer_rule(storage::Executor executor,
                                                                const TransferRuleRequest& request);

// The current household's rule, archived or not; RecurringRuleNotFound otherwise.
[[nodiscard]] Result<domain::RecurringRule> get_rule(storage::Executor executor, const domain::EntityId& rule_id);

// The occurrences from `first` to `last` (both included) of the household's
// rules that are not archived, not yet posted (for a mortgage rule: no payment of
// that rule in the occurrence's calendar month, and not an installment counted as
// paid as planned) and not stood for by a linked planned transaction, by date then rule id. HouseholdNotCurrent when
// `household_id` is not the data file's household.
[[nodiscard]] Result<std::vector<domain::RecurringOccurrence>> schedule_overview(storage::Executor executor,
                                                                                 const domain::EntityId& household_id,
                                                                                 domain::CalendarDate first,
                                                                                 domain::CalendarDate last);

// An occurrence that a posted transaction linked to it has paid, with that transaction.
struct PaidOccurrence {
    domain::RecurringOccurrence occurrence;
    domain::EntityId transaction_id;
    domain::CalendarDate transaction_date;
    // What the transaction pays, written as the occurrence's amount is: it may differ from
    // the rule's (a bill corrected on the transaction).
    domain::Money transaction_amount;

    friend bool operator==(const PaidOccurrence&, const PaidOccurrence&) = default;
};

// What the scheduled-payments page lists, read in one read transaction: the
// household's accounts (by name, then id) and categories, its rules that are not
// archived (by start date, then id) and, when it has an account, the unposted
// occurrences from `first` to `last` (as schedule_overview) and, apart, the occurrences
// of that window a linked posted transaction has paid and those a linked planned
// transaction stands for (each by date, then rule).
struct RulesPage {
    std::vector<domain::Account> accounts;
    std::vector<domain::Category> categories;
    std::vector<domain::RecurringRule> rules;
    std::vector<domain::RecurringOccurrence> occurrences;
    std::vector<PaidOccurrence> paid;
    // With the planned transaction's id and date.
    std::vector<PaidOccurrence> planned;
    // The rules that pay a mortgage: the loan's form changes them, and removing one only
    // deactivates it.
    std::set<domain::EntityId> mortgage_rules{};
    // The loans' installments of the window counted as paid as planned, not posted
    // (apart from `occurrences`): no money to come, yet each can be posted.
    std::vector<domain::RecurringOccurrence> counted{};
};
[[nodiscard]] Result<RulesPage> rules_page(storage::Executor executor, domain::CalendarDate first,
                                           domain::CalendarDate last);

// The rule editor's values once checked by the screen. A destination makes the
// rule a transfer (which never carries a category); a rule id makes it an edit.
struct RuleEditorInput {
    std::optional<domain::EntityId> rule_id;
    std::string label;
    domain::Money amount{domain::Currency::default_currency(), 0};  // signed: negative leaves the account
    domain::EntityId account_id = domain::EntityId::from_bytes({});
    std::optional<domain::EntityId> destination_account_id;
    std::optional<domain::EntityId> category_id;
    domain::RecurringFrequency frequency = domain::RecurringFrequency::Monthly;
    domain::CalendarDate start_date = *domain::CalendarDate::from_ymd(2000, 1, 1);
    std::optional<domain::CalendarDate> end_date;
    bool active = true;
};

using storage::recurring_rule_repository::RuleRemovalOutcome;

// The day from which a change of a stored rule takes effect: its next
// occurrence on or after today (counted as if active), its own start when it
// has not started yet; none when no occurrence is left (it has ended).
[[nodiscard]] std::optional<domain::CalendarDate> next_change_day(const domain::RecurringRule& stored,
                                                                  domain::CalendarDate today);

// Each writer below checks and writes in one transaction and returns the rule as
// stored; on any failure nothing is written. A change never rewrites the past:
// it is a new revision from the change day, and the rule keeps its payment day
// (its start date anchors the schedule) unless the edit moves the start date.

// Switches the rule on or off from next_change_day (today when none). Asking
// for the stored state writes nothing. RecurringRuleNotFound.
[[nodiscard]] Result<domain::RecurringRule> set_rule_active(storage::Executor executor, const domain::EntityId& rule_id,
                                                            bool active, domain::CalendarDate today);

// Deleted when nothing depends on the rule; otherwise made inactive from
// next_change_day (at once when none) and archived, or only deactivated when it
// pays a mortgage. RecurringRuleNotFound.
[[nodiscard]] Result<RuleRemovalOutcome> delete_rule(storage::Executor executor, const domain::EntityId& rule_id,
                                                     domain::CalendarDate today);

// A new rule with a new id and its first revision from its start date: the
// household, the account, the category, then the rule's own checks (Domain).
[[nodiscard]] Result<domain::RecurringRule> create_rule(storage::Executor executor, const RuleEditorInput& input);
// As create_rule for a transfer: build_transfer_rule's checks, in its order.
[[nodiscard]] Result<domain::RecurringRule> create_transfer_rule(storage::Executor executor,
                                                                 const RuleEditorInput& input);

// New values of the rule `input.rule_id` (standard, or a transfer) from the
// change day. An unchanged start date keeps the anchor and changes from
// next_change_day (today for an ended rule); a start date moved to today or
// later anchors the schedule on it and takes effect no later than that day; a
// moved start date before today is RecurringChangeInPast. Refused, in this
// order: RecurringRuleNotFound, RecurringRuleManagedByMortgage (the loan's own
// form changes its rule), RecurringChangeInPast, the account and category (or
// destination) checks, the rule's checks, then an end date before the change
// day (Domain InvalidRecurringDateRange).
[[nodiscard]] Result<domain::RecurringRule> update_rule(storage::Executor executor, const RuleEditorInput& input,
                                                        domain::CalendarDate today);
[[nodiscard]] Result<domain::RecurringRule> update_transfer_rule(storage::Executor executor,
                                                                 const RuleEditorInput& input,
                                                                 domain::CalendarDate today);

}  // namespace quillmoor::application::recurring_service
