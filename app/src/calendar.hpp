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

// The month and year inside a sentence, as each language writes them there: French,
// Spanish and Portuguese name the month in lower case, and the last two join the year with
// "de" ("Dupliquer vers janvier 2027", "Duplicar en enero de 2027"); English and German
// as in a heading. A month outside 1..12 is counted as month_view counts it.
[[nodiscard]] std::string month_in_phrase(std::int32_t year, std::int32_t month, DataLanguage language);

// A day of `month` (1..12) of `year` written out as the language writes a date after its
// weekday: "29 décembre 2026", "29 December 2026", "29 de diciembre de 2026",
// "29 de dezembro de 2026", "29. Dezember 2026".
[[nodiscard]] std::string day_in_phrase(std::int32_t year, std::int32_t month, std::int32_t day, DataLanguage language);

// A typed date (read as format::parse_user_date reads it), or `today` (the caller's local
// date) when the text is not a date.
[[nodiscard]] domain::CalendarDate date_of_text(std::string_view text, domain::CalendarDate today);

// The month of date_of_text.
[[nodiscard]] MonthViewData month_view_for_text(std::string_view text, DataLanguage language,
                                                domain::CalendarDate today);

}  // namespace quillmoor::app::calendar
