#pragma once

#include <atomic>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/checked.hpp"
#include "quillmoor/domain/money.hpp"
#include "ui_bridge/editor_values.hpp"

// Amounts and dates as every screen shows them, and dates as the user types them,
// in one of the five regional formats, by their index in the table of regional_formats.hpp
// (fr-FR, en-US, es-ES, pt-PT, de-DE). Any other index behaves like fr-FR's.
namespace quillmoor::app::format {

// The process-wide regional format. The program's entry writes it once, before any
// controller runs; a format chosen later in the settings applies at the next start.
extern std::atomic<std::uint8_t> CURRENT_LOCALE;

[[nodiscard]] inline std::uint8_t current_locale() noexcept { return CURRENT_LOCALE.load(std::memory_order_relaxed); }
inline void set_current_locale(std::uint8_t index) noexcept { CURRENT_LOCALE.store(index, std::memory_order_relaxed); }

// What is wrong with a typed date that does not read: not written as a date (in the pattern
// of CURRENT_LOCALE or as year-month-day), a day or month that does not exist ("31/02/2026",
// "12/31/2026" in fr-FR), a year outside 1..9999, or a year of one or three digits
// ("1/1/202", "1/1/7"), which no one means as it reads. The refusals say each in its own words.
#define QUILLMOOR_DATE_FAULTS(VALUE) \
    VALUE(not_a_date, 0)             \
    VALUE(no_such_day, 1)            \
    VALUE(year_out_of_range, 2)      \
    VALUE(partial_year, 3)
enum class DateFault : std::uint8_t { QUILLMOOR_DATE_FAULTS(QUILLMOOR_ENUMERATOR) };

struct DateParseError {
    DateFault fault = DateFault::not_a_date;
    friend bool operator==(const DateParseError&, const DateParseError&) = default;
};

// The one reader of every date the user types: trimmed text in the pattern of CURRENT_LOCALE
// (day and month of one or two digits, year of two, or of four or more), else in "%Y-%m-%d";
// the whole text must be a real date. A year of two digits is read as a household means it,
// within the hundred years around today (`two_digit_year`). A text written in one of the two
// patterns is refused for its day, month or year; any other for not being a date.
[[nodiscard]] std::expected<domain::CalendarDate, DateParseError> parse_user_date(std::string_view text);
// The same, with the day the two-digit years are read around.
[[nodiscard]] std::expected<domain::CalendarDate, DateParseError> parse_user_date(std::string_view text,
                                                                                  domain::CalendarDate today);
// The year a two-digit year stands for: the one ending in those digits that is at most 50
// years after `today`'s year and less than 50 before it, as spreadsheets read one ("27" in
// 2027 is 2027, "80" is 1980).
[[nodiscard]] int two_digit_year(int two_digits, domain::CalendarDate today);
// A typed date that reads with its year of two digits, written in full in the regional format
// ("1/1/27" as "01/01/2027"), so that the field shows the year it was read as; nothing for
// any other text.
[[nodiscard]] std::optional<std::string> short_year_in_full(std::string_view text);
[[nodiscard]] std::optional<domain::CalendarDate> parse_user_date_opt(std::string_view text);

// Which typed amounts a field takes: more than zero, zero or more, or any signed amount.
enum class AmountSign : std::uint8_t { positive, zero_or_more, any };

// Whether a field reads the sign typed before its amount: a field whose sign another field
// gives (a transaction's "Type") reads none, so that the two cannot say different things.
enum class TypedSign : std::uint8_t { read, refused };

// What is wrong with a typed amount that does not read: nothing typed, not written as an amount, a third
// decimal (any decimal for a currency without them), digits grouped as another regional
// format groups them, a sign where the field takes none, zero where the field refuses it,
// beyond the largest amount (domain::largest_amount_minor).
#define QUILLMOOR_AMOUNT_FAULTS(VALUE) \
    VALUE(not_a_number, 0)             \
    VALUE(third_decimal, 1)            \
    VALUE(other_grouping, 2)           \
    VALUE(sign, 3)                     \
    VALUE(zero, 4)                     \
    VALUE(too_large, 5)                \
    VALUE(missing, 6)                  \
    VALUE(trailing_minus, 7)           \
    VALUE(currency_mark, 8)            \
    VALUE(spaced_sign, 9)
enum class AmountFault : std::uint8_t { QUILLMOOR_AMOUNT_FAULTS(QUILLMOOR_ENUMERATOR) };

// The one reader of every amount the user types, so that what a screen shows can be typed
// back: trimmed text in the regional format of CURRENT_LOCALE, in minor units of `currency`.
// - digits, plain ("1234") or in groups of three after a first of one to three, every
//   group separated by the same one of: a space, U+00A0, U+202F, or the format's own
//   separator ("," in en-US, "." in es-ES and de-DE);
// - then optionally the format's decimal mark and at most two decimals (none for "JPY");
//   where the point groups nothing (fr-FR, pt-PT) it is a decimal mark too, as typed on a
//   numeric keypad;
// - a leading "+" where the field reads a typed sign; a leading "-" or U+2212 for a negative
//   amount, only where `sign` is `any` and the field reads a typed sign;
// - zero only where `sign` is not `positive` and `zero_refused` is false.
// Anything else is refused with what is wrong with it: a minus after the figures, as a bank
// statement writes it ("12.50-"), where the field takes a negative amount (a sign where it
// does not); a space between the sign and the figures ("- 12,50"), where the figures read with
// the sign against them; a currency typed with the figures ("12,5 €"); figures grouped, or a decimal mark
// placed, as another regional format writes them ("1 234,5" in en-US, "1'250.00").
[[nodiscard]] std::expected<domain::Money, AmountFault> read_user_amount(std::string_view text,
                                                                         const domain::Currency& currency,
                                                                         AmountSign sign, bool zero_refused = false,
                                                                         TypedSign typed_sign = TypedSign::read);
// read_user_amount for the callers that only need to know whether it reads: a refusal is
// InvalidDecimalAmount.
[[nodiscard]] application::Result<domain::Money> parse_user_amount(std::string_view text,
                                                                   const domain::Currency& currency, AmountSign sign);

// Whether `text`, which parse_user_amount refuses, is an amount as another regional format
// groups its digits ("1.234,56" or "12,345" typed in fr-FR): its grouping is what is not read.
[[nodiscard]] bool grouped_as_another_format(std::string_view text, const domain::Currency& currency);

// The last day of 2026 as the regional format writes dates: "31/12/2026", "12/31/2026"
// (en-US), "31.12.2026" (de-DE); the example of every refused date.
[[nodiscard]] std::string date_example();

// "05/03/2025", "03/05/2025" (en-US), "05.03.2025" (de-DE).
[[nodiscard]] std::string format_date(domain::CalendarDate date);
// "05/03", "03/05" (en-US), "05.03" (de-DE).
[[nodiscard]] std::string format_day_month(domain::CalendarDate date);

// The absolute value for an input field, grouped as every screen groups digits, with no sign
// or currency: "1 234,56", "1,234.56" in en-US, "1 234" for JPY. It reads back as typed.
[[nodiscard]] std::string format_amount_for_field(std::int64_t amount_minor, std::string_view currency_code);

// The decimal mark of the given regional format: "." in en-US, "," in the four others.
// Every figure with decimals that is not money (a share, a rate) takes it from here.
[[nodiscard]] char decimal_mark(std::uint8_t locale_index) noexcept;
// Whether the regional format's dates begin with the month ("03/05/2025" in en-US).
[[nodiscard]] bool month_first(std::uint8_t locale_index) noexcept;
// The separator of the given regional format's digit groups: "," in en-US, "." in es-ES and
// de-DE, a space in fr-FR and pt-PT.
[[nodiscard]] char group_mark(std::uint8_t locale_index) noexcept;

// Whether the currency's amounts have two decimals: every one but JPY (exactly that code),
// whose minor unit is the yen itself.
[[nodiscard]] bool has_decimals(std::string_view currency_code) noexcept;

// "−1 234 567,89" (U+2212 minus), with the separators of the given regional format;
// JPY (exactly that code) has no decimals.
[[nodiscard]] std::string format_grouped_amount(domain::int128 amount_minor, std::string_view currency_code,
                                                std::uint8_t locale_index);

// A count in a sentence, grouped as every figure: "50 000", "50,000" in en-US, "50.000" in
// es-ES and de-DE (regional format of CURRENT_LOCALE).
[[nodiscard]] std::string format_count(std::uint64_t count);

// "−1 234,56 €", "−€1,234.56" and "CHF 1,234.56" in en-US, "1.234,56 $" in de-DE.
[[nodiscard]] std::string format_money(domain::int128 amount_minor, std::string_view currency_code,
                                       std::uint8_t locale_index);

// A piece of a sentence that may wrap, kept on one line: its blanks become no-break
// spaces, so a line never ends between an amount's digits, before its currency or between
// an amount and its date.
[[nodiscard]] std::string unbroken(std::string_view text);

// A figure already written in the regional format (a sign "−" or "+" first, if any) with
// its currency placed as `format_money` places it: "1,2k €", "−€1.2k" in en-US. Every
// money text of the program is put together here, so each regional format has one look.
[[nodiscard]] std::string with_currency(std::string_view figure, std::string_view currency_code,
                                        std::uint8_t locale_index);

}  // namespace quillmoor::app::format
