/*
 * Builds, parses, formats and shifts calendar dates limited to min_year through max_year. Outside
 * input enters through from_ymd, from_sys_days or parse_iso, which return nullopt for a date that
 * does not exist or lies out of range. The arithmetic methods go back through those same
 * factories, so a shifted date meets the same checks as a new one.
 */
#include "quillmoor/domain/calendar_date.hpp"

#include <cstdio>
#include <cstdlib>

namespace quillmoor::domain {

namespace {

bool in_range(int year) noexcept { return year >= CalendarDate::min_year && year <= CalendarDate::max_year; }

// Accepts only ASCII digits, so signs and spaces fail. An empty view passes, which is why
// parse_iso fixes the length first.
bool digits(std::string_view s) noexcept {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

int to_int(std::string_view s) noexcept {
    int v = 0;
    for (char c : s) v = v * 10 + (c - '0');
    return v;
}

}  // namespace

std::optional<CalendarDate> CalendarDate::from_ymd(int year, unsigned month, unsigned day) noexcept {
    if (!in_range(year)) return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    // Rejects days the month lacks, such as 30 February.
    if (!ymd.ok()) return std::nullopt;
    return CalendarDate{ymd};
}

std::optional<CalendarDate> CalendarDate::from_sys_days(std::chrono::sys_days d) noexcept {
    const std::chrono::year_month_day ymd{d};
    if (!ymd.ok() || !in_range(static_cast<int>(ymd.year()))) return std::nullopt;
    return CalendarDate{ymd};
}

std::optional<CalendarDate> CalendarDate::parse_iso(std::string_view text) noexcept {
    // The length test has to come first, as it keeps the fixed positions read after it inside the
    // text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto y = text.substr(0, 4);
    const auto m = text.substr(5, 2);
    const auto d = text.substr(8, 2);
    if (!digits(y) || !digits(m) || !digits(d)) return std::nullopt;
    return from_ymd(to_int(y), static_cast<unsigned>(to_int(m)), static_cast<unsigned>(to_int(d)));
}

std::string CalendarDate::to_iso() const {
    const int y = year();
    // The digit-by-digit path writes exactly four year digits and cannot show a sign, so other
    // years are left to snprintf.
    if (y < 0 || y > 9999) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", y, month(), day());
        return buf;
    }
    // Written digit by digit: every exported row and every stored date passes here.
    const auto digit = [](unsigned value) { return static_cast<char>('0' + value % 10); };
    const auto year_digits = static_cast<unsigned>(y);
    const unsigned m = month();
    const unsigned d = day();
    return std::string{digit(year_digits / 1000),
                       digit(year_digits / 100),
                       digit(year_digits / 10),
                       digit(year_digits),
                       '-',
                       digit(m / 10),
                       digit(m),
                       '-',
                       digit(d / 10),
                       digit(d)};
}

unsigned CalendarDate::day_of_year() const noexcept {
    // Counting starts at 1: 1 February lies 31 days after 1 January and gives 32.
    const auto jan1 = std::chrono::sys_days{ymd_.year() / std::chrono::January / 1};
    return static_cast<unsigned>((sys_days() - jan1).count() + 1);
}

unsigned CalendarDate::iso_weekday() const noexcept { return std::chrono::weekday{sys_days()}.iso_encoding(); }

unsigned CalendarDate::days_in_month(int year, unsigned month) noexcept {
    const std::chrono::year_month_day_last last{std::chrono::year{year},
                                                std::chrono::month_day_last{std::chrono::month{month}}};
    return static_cast<unsigned>(last.day());
}

unsigned CalendarDate::days_in_month() const noexcept { return days_in_month(year(), month()); }

std::optional<CalendarDate> CalendarDate::add_days(std::int64_t days) const noexcept {
    // The supported range spans about 3.65 million days; anything larger leaves it.
    constexpr std::int64_t span = 4'000'000;
    // Refusing large values before the addition keeps the day arithmetic from overflowing.
    if (days > span || days < -span) return std::nullopt;
    return from_sys_days(sys_days() + std::chrono::days{days});
}

std::optional<CalendarDate> CalendarDate::add_months(std::int64_t months) const noexcept {
    constexpr std::int64_t span = 12LL * (max_year - min_year + 1);
    if (months > span || months < -span) return std::nullopt;
    // Counts months from January of year 0. For 2024-01-31 plus one month the index is 24289,
    // which gives year 2024 and month 2, and the day is then cut from 31 to 29.
    const std::int64_t index = static_cast<std::int64_t>(year()) * 12 + (month() - 1) + months;
    // Rounds towards negative infinity, where plain division would round towards zero. Index -1
    // gives year -1 and month 12, so the month stays within 1 to 12.
    const std::int64_t y = index >= 0 ? index / 12 : -((-index + 11) / 12);
    const unsigned m = static_cast<unsigned>(index - y * 12) + 1;
    if (y < min_year || y > max_year) return std::nullopt;
    const unsigned last = days_in_month(static_cast<int>(y), m);
    return from_ymd(static_cast<int>(y), m, day() < last ? day() : last);
}

// Negative when to lies before from, and zero for equal dates.
std::int64_t CalendarDate::days_between(CalendarDate from, CalendarDate to) noexcept {
    return (to.sys_days() - from.sys_days()).count();
}

}  // namespace quillmoor::domain
