#pragma once

#include <ctime>

#include "quillmoor/domain/calendar_date.hpp"

// The user's local date and time, in the machine's time zone.
namespace quillmoor::app::platform {

struct LocalDateTime {
    domain::CalendarDate date;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The local date and time of a moment (seconds since the epoch).
[[nodiscard]] LocalDateTime local_date_time(std::time_t moment);

// Now, and today's local date: the "today" of budgets, calendars and greetings.
[[nodiscard]] LocalDateTime local_now();
[[nodiscard]] domain::CalendarDate local_today();

}  // namespace quillmoor::app::platform
