#pragma once

#include <expected>
#include <optional>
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
// rules that are not archived and not yet posted (for a mortgage rule: no
// payment of that rule in the occurrence's calendar month), by date then rule
// id. HouseholdNotCurrent when `household_id` is not the data file's household.
[[nodiscard]] Result<std::vector<domain::RecurringOccurrence>> schedule_overview(storage::Executor executor,
                                                                                 const domain::EntityId& household_id,
                                                                                 domain::CalendarDate first,
                                                                                 domain::CalendarDate last);

}  // namespace quillmoor::application::recurring_service
