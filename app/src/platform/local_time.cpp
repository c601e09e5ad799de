#include "platform/local_time.hpp"

#include <cstdlib>

namespace quillmoor::app::platform {

LocalDateTime local_date_time(std::time_t moment) {
    std::tm parts{};
    if (::localtime_r(&moment, &parts) == nullptr) {
        // Only a moment beyond the range of the calendar fails; none of ours is.
        std::abort();
    }
    auto date = domain::CalendarDate::from_ymd(parts.tm_year + 1900, static_cast<unsigned>(parts.tm_mon + 1),
                                               static_cast<unsigned>(parts.tm_mday));
    if (!date) std::abort();
    // A leap second (60) is shown as the last second of its minute.
    return LocalDateTime{*date, parts.tm_hour, parts.tm_min, parts.tm_sec > 59 ? 59 : parts.tm_sec};
}

LocalDateTime local_now() { return local_date_time(std::time(nullptr)); }

domain::CalendarDate local_today() { return local_now().date; }

}  // namespace quillmoor::app::platform
