/*
 * Builds the data of a month calendar and the localised wording of months and days. month_view is
 * the centre: it normalises a year and month count, then fills the title and grid, and
 * month_in_phrase and month_view_for_text both go through it. day_in_phrase takes its month as
 * given and shares only the word helpers. No state is kept between calls.
 */
#include "calendar.hpp"

#include <array>

#include "format.hpp"

namespace quillmoor::app::calendar {

namespace {

using domain::CalendarDate;

// Accented letters are written as UTF-8 bytes. The French December is split into two literals
// because a hex escape takes in every hex digit that follows, and the "c" of "cembre" would be
// read as part of it.
constexpr domain::PerLanguage<std::array<std::string_view, 12>> month_names{
    .fr = {"Janvier", "F\xC3\xA9vrier", "Mars", "Avril", "Mai", "Juin", "Juillet", "Ao\xC3\xBBt", "Septembre",
           "Octobre", "Novembre",
           "D\xC3\xA9"
           "cembre"},
    .en = {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
           "December"},
    .es = {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto", "Septiembre", "Octubre",
           "Noviembre", "Diciembre"},
    .pt = {"Janeiro", "Fevereiro", "Mar\xC3\xA7o", "Abril", "Maio", "Junho", "Julho", "Agosto", "Setembro", "Outubro",
           "Novembro", "Dezembro"},
    .de = {"Januar", "Februar", "M\xC3\xA4rz", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
           "November", "Dezember"},
};

}  // namespace

MonthViewData month_view(std::int32_t year, std::int32_t month, DataLanguage language) {
    std::int32_t months = 0;
    std::int32_t month_offset = 0;
    // The month is turned into a count of months from year 0, with each step checked, since signed
    // overflow is undefined. Year 2025 with month 0 gives 24299, which divides into year 2024 and
    // remainder 11: December 2024.
    if (__builtin_sub_overflow(month, 1, &month_offset) || __builtin_mul_overflow(year, 12, &months) ||
        __builtin_add_overflow(months, month_offset, &months)) {
        return {};
    }
    // Floor division, so negative counts step back into earlier years.
    std::int32_t y = months / 12;
    // C++ division truncates towards zero, so a negative count leaves a negative remainder; the
    // correction brings it into 0 to 11, the range the name table needs.
    std::int32_t m0 = months % 12;
    if (m0 < 0) {
        m0 += 12;
        --y;
    }
    if (y < 1 || y > 9999) return {};
    const auto first = CalendarDate::from_ymd(y, static_cast<unsigned>(m0 + 1), 1);
    if (!first) return {};

    MonthViewData view;
    view.days.assign(42, 0);
    const unsigned weekday = first->iso_weekday() - 1;  // Monday 0
    // The latest start is Sunday, offset 6, so day 31 lands at index 36 at most and fits the 42
    // cells. January 2025 starts on a Wednesday: offset 2 puts day 1 at index 2 and day 31 at
    // index 32.
    for (unsigned d = 1; d <= first->days_in_month(); ++d) view.days[weekday + d - 1] = static_cast<int>(d);
    const auto& names = pick_language(month_names, language);
    view.title = std::string{names[static_cast<std::size_t>(m0)]} + " " + std::to_string(y);
    view.month = m0 + 1;
    view.year = y;
    return view;
}

namespace {

// The month's name as a sentence writes it: every French, Spanish and Portuguese month name
// begins with an ASCII capital, which goes to lower case there.
std::string month_word(std::size_t index, DataLanguage language) {
    std::string name{pick_language(month_names, language)[index]};
    const bool lower =
        language == DataLanguage::French || language == DataLanguage::Spanish || language == DataLanguage::Portuguese;
    if (lower && !name.empty() && name.front() >= 'A' && name.front() <= 'Z') {
        name.front() = static_cast<char>(name.front() - 'A' + 'a');
    }
    return name;
}

// What joins a month to its year, and a day to its month, in a sentence.
std::string_view joiner(DataLanguage language) {
    return language == DataLanguage::Spanish || language == DataLanguage::Portuguese ? " de " : " ";
}

}  // namespace

std::string month_in_phrase(std::int32_t year, std::int32_t month, DataLanguage language) {
    const MonthViewData view = month_view(year, month, language);
    // A filled view has a month from 1 to 12, so 0 marks the empty view of an out-of-range date.
    // Year 2026 with month 13 in Spanish gives "enero de 2027".
    if (view.month == 0) return {};
    return month_word(static_cast<std::size_t>(view.month - 1), language) + std::string{joiner(language)} +
           std::to_string(view.year);
}

std::string day_in_phrase(std::int32_t year, std::int32_t month, std::int32_t day, DataLanguage language) {
    // The month is not wrapped into another year as in month_view; this test also keeps the table
    // index in range. Day and year are written as passed.
    if (month < 1 || month > 12) return {};
    const std::string day_text = std::to_string(day) + (language == DataLanguage::German ? "." : "");
    return day_text + std::string{joiner(language)} + month_word(static_cast<std::size_t>(month - 1), language) +
           std::string{joiner(language)} + std::to_string(year);
}

CalendarDate date_of_text(std::string_view text, CalendarDate today) {
    return format::parse_user_date_opt(text).value_or(today);
}

MonthViewData month_view_for_text(std::string_view text, DataLanguage language, CalendarDate today) {
    const CalendarDate date = date_of_text(text, today);
    return month_view(date.year(), static_cast<std::int32_t>(date.month()), language);
}

}  // namespace quillmoor::app::calendar
