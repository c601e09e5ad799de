#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "language_table.hpp"
#include "quillmoor/domain/calendar_date.hpp"

// The month that the date fields' calendar popup shows: its title and its grid.
namespace quillmoor::app::calendar {

struct MonthViewData {
    // Month name in the UI language, a space and the year: "Janvier 2025".
    std::string title;
    // 42 cells, six weeks Monday first; a cell holds its day of the month, 0 outside it.
    std::vector<int> days;
    int month = 0;
    int year = 0;

    friend bool operator==(const MonthViewData&, const MonthViewData&) = default;
};

// The month counted from January of `year` (month 0 is December of the year before,
// 13 January of the next). Years outside 1..9999 give the empty view. The month is named
// in `language`.
[[nodiscard]] MonthViewData month_view(std::int32_t year, std::int32_t month, DataLanguage language);

// The month and year inside a sentence ("Duplicar en enero 2027"): Spanish and Portuguese
// write a month name in lower case there, the other languages as in a heading.
[[nodiscard]] std::string month_in_phrase(std::int32_t year, std::int32_t month, DataLanguage language);

// The month of a typed date (read as format::parse_user_date reads it), or of
// `today` (the caller's local date) when the text is not a date.
[[nodiscard]] MonthViewData month_view_for_text(std::string_view text, DataLanguage language,
                                                domain::CalendarDate today);

}  // namespace quillmoor::app::calendar
