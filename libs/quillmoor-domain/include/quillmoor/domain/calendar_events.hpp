#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/collection_routines.hpp"
#include "quillmoor/domain/money.hpp"

// What the financial calendar shows for one month: the transactions dated in
// it and the rule occurrences still expected, each with its account lines and
// classification. Filters and totals over these are the calendar routines of
// collection_routines.hpp.
namespace quillmoor::domain {

// A transaction (its id), or a rule (its id) on one occurrence date.
struct CalendarEventSource {
    EntityId id;
    std::optional<CalendarDate> occurrence_date;  // present exactly for a rule

    [[nodiscard]] static CalendarEventSource transaction(EntityId id) { return {id, std::nullopt}; }
    [[nodiscard]] static CalendarEventSource rule(EntityId id, CalendarDate date) { return {id, date}; }
    [[nodiscard]] bool is_rule() const noexcept { return occurrence_date.has_value(); }

    friend bool operator==(const CalendarEventSource&, const CalendarEventSource&) = default;
};

// The principal, interest and insurance of a mortgage payment, in its currency.
struct MortgagePaymentSplit {
    Money principal;
    Money interest;
    Money insurance;

    friend bool operator==(const MortgagePaymentSplit&, const MortgagePaymentSplit&) = default;
};

struct CalendarEvent {
    std::string label;
    std::vector<CalendarEventEntry> entries;  // at least one
    std::optional<MortgagePaymentSplit> split;
    CalendarDate date;
    // A transaction's: the occurrence it was posted from, else the one it is linked to.
    std::optional<CalendarDate> occurrence_date;
    CalendarEventSource source;
    CalendarEventKind kind = CalendarEventKind::Expense;
    CalendarEventStatus status = CalendarEventStatus::Posted;

    friend bool operator==(const CalendarEvent&, const CalendarEvent&) = default;
};

struct CalendarMonthEvents {
    std::vector<CalendarEvent> events;  // in display order
    std::int32_t year = 0;
    std::uint32_t month = 1;

    friend bool operator==(const CalendarMonthEvents&, const CalendarMonthEvents&) = default;
};

}  // namespace quillmoor::domain
