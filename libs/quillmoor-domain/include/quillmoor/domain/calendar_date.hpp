#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillmoor::domain {

// A proleptic Gregorian date without time. Every value is a real calendar day
// from 0001-01-01 to 9999-12-31: the dates whose four-digit "%Y-%m-%d" text is how
// the data file stores them, so that text order is calendar order. Arithmetic
// that would leave that range fails.
class CalendarDate {
public:
    static constexpr int min_year = 1;
    static constexpr int max_year = 9999;

    // The day must exist: 30 February or month 13 give no value.
    [[nodiscard]] static std::optional<CalendarDate> from_ymd(int year, unsigned month, unsigned day) noexcept;
    [[nodiscard]] static std::optional<CalendarDate> from_sys_days(std::chrono::sys_days d) noexcept;

    // Strict "%Y-%m-%d": four-digit year, two-digit month and day, nothing around them.
    [[nodiscard]] static std::optional<CalendarDate> parse_iso(std::string_view text) noexcept;
    // The "%Y-%m-%d" form, always ten characters.
    [[nodiscard]] std::string to_iso() const;

    [[nodiscard]] int year() const noexcept { return static_cast<int>(ymd_.year()); }
    [[nodiscard]] unsigned month() const noexcept { return static_cast<unsigned>(ymd_.month()); }
    [[nodiscard]] unsigned day() const noexcept { return static_cast<unsigned>(ymd_.day()); }
    // 1 for 1 January.
    [[nodiscard]] unsigned day_of_year() const noexcept;
    // ISO weekday: 1 Monday ... 7 Sunday.
    [[nodiscard]] unsigned iso_weekday() const noexcept;
    [[nodiscard]] unsigned days_in_month() const noexcept;
    [[nodiscard]] static unsigned days_in_month(int year, unsigned month) noexcept;

    [[nodiscard]] std::optional<CalendarDate> add_days(std::int64_t days) const noexcept;
    // Keeps the day of month, lowered to the last day of a shorter target month.
    [[nodiscard]] std::optional<CalendarDate> add_months(std::int64_t months) const noexcept;
    // Whole days from `from` to `to` (negative when `to` is earlier).
    [[nodiscard]] static std::int64_t days_between(CalendarDate from, CalendarDate to) noexcept;

    [[nodiscard]] std::chrono::sys_days sys_days() const noexcept { return std::chrono::sys_days{ymd_}; }
    [[nodiscard]] std::chrono::year_month_day ymd() const noexcept { return ymd_; }

    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
    friend std::strong_ordering operator<=>(const CalendarDate& a, const CalendarDate& b) noexcept {
        return a.sys_days() <=> b.sys_days();
    }

private:
    explicit CalendarDate(std::chrono::year_month_day ymd) noexcept : ymd_(ymd) {}
    std::chrono::year_month_day ymd_;
};

}  // namespace quillmoor::domain
