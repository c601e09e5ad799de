#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/calendar_events.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/transaction.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/recurring_rule_repository.hpp"

// The financial calendar's reads of one month: every transaction dated in it,
// cancelled postings included, with its account lines and mortgage split, and
// the rules that pay a mortgage.
namespace quillmoor::storage::financial_calendar_repository {

struct MonthTransaction {
    domain::EntityId id;
    domain::CalendarDate date;
    std::string label;
    domain::TransactionKind kind = domain::TransactionKind::Standard;
    domain::TransactionStatus status = domain::TransactionStatus::Posted;
    bool cancelled = false;
    // The occurrence it was posted from.
    std::optional<recurring_rule_repository::PostedOccurrence> posting;
    // A mortgage payment's (a cancelled one keeps its split).
    std::optional<domain::MortgagePaymentSplit> split;
    // In query order (entry id); a transfer's debit first.
    std::vector<domain::CalendarEventEntry> entries;

    friend bool operator==(const MonthTransaction&, const MonthTransaction&) = default;
};

// The household's transactions dated `first` to `last` (both included), by
// date then id, whatever their status. Half a posting link, half a split, an
// unknown kind or status or any undecodable column is Repository; a currency
// Currency::parse refuses is Domain.
[[nodiscard]] Result<std::vector<MonthTransaction>> month_transactions(Executor executor,
                                                                       const domain::EntityId& household_id,
                                                                       domain::CalendarDate first,
                                                                       domain::CalendarDate last);

// The rules of the household's mortgages; a value that is no id is Repository.
[[nodiscard]] Result<std::set<domain::EntityId>> mortgage_rule_ids(Executor executor,
                                                                   const domain::EntityId& household_id);

}  // namespace quillmoor::storage::financial_calendar_repository
