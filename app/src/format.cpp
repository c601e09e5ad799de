#include "format.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "platform/local_time.hpp"
#include "quillmoor/application/decimal_amount.hpp"
#include "quillmoor/domain/text.hpp"
#include "regional_formats.hpp"

namespace quillmoor::app::format {

std::atomic<std::uint8_t> CURRENT_LOCALE{0};

namespace {

using domain::CalendarDate;
__extension__ using uint128 = unsigned __int128;

constexpr std::string_view minus_sign = "\xE2\x88\x92";   // U+2212
constexpr std::string_view right_quote = "\xE2\x80\x99";  // U+2019, the typographic apostrophe

using RegionalFormat = regional::Format;
using regional::append_digits;
using regional::append_two_digits;
using regional::formats;

const RegionalFormat& regional_format(std::uint8_t index) noexcept { return regional::format_at(index); }

bool is_yen(std::string_view currency_code) noexcept { return currency_code == "JPY"; }

constexpr std::string_view no_break_space = "\xC2\xA0";             // U+00A0
constexpr std::string_view narrow_no_break_space = "\xE2\x80\xAF";  // U+202F

// The group separator that starts `text` (in its UTF-8 bytes), or an empty view.
std::string_view separator_at(std::string_view text, char own_separator) noexcept {
    if (text.empty()) return {};
    if (text[0] == ' ' || text[0] == own_separator) return text.substr(0, 1);
    for (const std::string_view wide : {no_break_space, narrow_no_break_space})
        if (text.starts_with(wide)) return wide;
    return {};
}

bool is_ascii_digit(char c) noexcept { return c >= '0' && c <= '9'; }

// The integer part's digits without their group separators, none when it holds anything
// else or its groups are malformed: the first of one to three digits, each further one of
// exactly three, all separated by the same separator. Plain digits are returned as they are.
std::optional<std::string> ungrouped_digits(std::string_view integer, char own_separator) {
    std::string digits;
    std::string_view separator;
    std::size_t group = 0;
    bool first = true;
    for (std::size_t at = 0; at < integer.size();) {
        if (is_ascii_digit(integer[at])) {
            digits.push_back(integer[at++]);
            ++group;
            continue;
        }
        const std::string_view found = separator_at(integer.substr(at), own_separator);
        if (found.empty() || (!separator.empty() && found != separator)) return std::nullopt;
        if (group == 0 || group > 3 || (!first && group != 3)) return std::nullopt;
        separator = found;
        first = false;
        group = 0;
        at += found.size();
    }
    if (!separator.empty() && group != 3) return std::nullopt;
    return digits;
}

// Reads up to `max_digits` ASCII digits (at least one), counting them in `digits`; a year of
// many digits only needs to be known as too large.
bool read_number(std::string_view text, std::size_t& pos, std::size_t max_digits, int& value, std::size_t& digits) {
    const std::size_t start = pos;
    long long n = 0;
    while (pos < text.size() && pos - start < max_digits && text[pos] >= '0' && text[pos] <= '9') {
        if (n <= 1'000'000) n = n * 10 + (text[pos] - '0');
        ++pos;
    }
    value = static_cast<int>(n > 1'000'000 ? 1'000'001 : n);
    digits = pos - start;
    return pos > start;
}

// How a pattern takes a year written short: read around today when of two digits (the
// regional pattern, where a household writes "1/1/27"), or not at all (year-month-day, whose
// "05-03-25" a French reader means as a day first).
enum class ShortYear : std::uint8_t { read, not_a_date };

// strftime-style reading: %d and %m take one or two digits, %Y four and more (or two, as
// `short_year` says), any other pattern character must be there as written, and nothing may
// follow. A year of two digits is the one of the hundred years around `today` that ends so
// (`two_digit_year`); one of one or three digits says no year anyone means, and is refused.
// A text in the pattern is refused for its day, month or year; any other is not a date.
std::expected<CalendarDate, DateFault> parse_with(std::string_view text, std::string_view pattern, CalendarDate today,
                                                  ShortYear short_year, bool* year_read_short = nullptr) {
    int day = 0;
    int month = 0;
    int year = 0;
    std::size_t year_digits = 0;
    std::size_t pos = 0;
    for (std::size_t p = 0; p < pattern.size(); ++p) {
        if (pattern[p] == '%' && p + 1 < pattern.size()) {
            const char field = pattern[++p];
            std::size_t digits = 0;
            const bool ok = field == 'd'   ? read_number(text, pos, 2, day, digits)
                            : field == 'm' ? read_number(text, pos, 2, month, digits)
                                           : read_number(text, pos, std::string_view::npos, year, year_digits);
            if (!ok) return std::unexpected(DateFault::not_a_date);
        } else {
            if (pos >= text.size() || text[pos] != pattern[p]) return std::unexpected(DateFault::not_a_date);
            ++pos;
        }
    }
    if (pos != text.size()) return std::unexpected(DateFault::not_a_date);
    if (year_digits < 4 && short_year == ShortYear::not_a_date) return std::unexpected(DateFault::not_a_date);
    if (year_digits == 1 || year_digits == 3) return std::unexpected(DateFault::partial_year);
    if (year_digits == 2) year = two_digit_year(year, today);
    if (year_read_short != nullptr) *year_read_short = year_digits == 2;
    if (year > CalendarDate::max_year || year < CalendarDate::min_year) {
        return std::unexpected(DateFault::year_out_of_range);
    }
    auto date = CalendarDate::from_ymd(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    if (!date) return std::unexpected(DateFault::no_such_day);
    return *date;
}

std::string format_with(CalendarDate date, std::string_view pattern) {
    std::string out;
    for (std::size_t p = 0; p < pattern.size(); ++p) {
        if (pattern[p] != '%' || p + 1 >= pattern.size()) {
            out.push_back(pattern[p]);
            continue;
        }
        const char field = pattern[++p];
        if (field == 'd') {
            append_two_digits(out, date.day());
        } else if (field == 'm') {
            append_two_digits(out, date.month());
        } else {
            // The year as the ISO form writes it: four digits, signed beyond 0..9999.
            const std::string iso = date.to_iso();
            out.append(iso, 0, iso.size() - 6);
        }
    }
    return out;
}

}  // namespace

int two_digit_year(int two_digits, CalendarDate today) {
    const int this_year = today.year();
    int year = this_year - this_year % 100 + two_digits;
    if (year > this_year + 50) year -= 100;
    if (year <= this_year - 50) year += 100;
    return year;
}

std::expected<CalendarDate, DateParseError> parse_user_date(std::string_view text, CalendarDate today) {
    const std::string_view trimmed = domain::trim_whitespace(text);
    const auto regional = parse_with(trimmed, regional_format(current_locale()).date_pattern, today, ShortYear::read);
    if (regional) return *regional;
    const auto iso = parse_with(trimmed, "%Y-%m-%d", today, ShortYear::not_a_date);
    if (iso) return *iso;
    // A text in one of the patterns is refused for what that pattern reads wrong in it.
    return std::unexpected(DateParseError{regional.error() != DateFault::not_a_date ? regional.error() : iso.error()});
}

std::expected<CalendarDate, DateParseError> parse_user_date(std::string_view text) {
    return parse_user_date(text, platform::local_today());
}

std::optional<std::string> short_year_in_full(std::string_view text) {
    bool short_year = false;
    const auto read = parse_with(domain::trim_whitespace(text), regional_format(current_locale()).date_pattern,
                                 platform::local_today(), ShortYear::read, &short_year);
    if (!read || !short_year) return std::nullopt;
    return format_date(*read);
}

std::string date_example() { return format_date(*CalendarDate::from_ymd(2026, 12, 31)); }

std::optional<CalendarDate> parse_user_date_opt(std::string_view text) {
    auto date = parse_user_date(text);
    if (!date) return std::nullopt;
    return *date;
}

namespace {

using AmountRead = std::expected<domain::Money, AmountFault>;

// `text` read in `format`, each refusal with what is wrong with it but the grouping of
// another format, which only the comparison with the other formats tells.
AmountRead read_amount(std::string_view text, const domain::Currency& currency, AmountSign sign, bool zero_refused,
                       TypedSign typed_sign, const RegionalFormat& format) {
    const auto refused = [](AmountFault fault) { return std::unexpected(fault); };
    std::string_view rest = domain::trim_whitespace(text);
    if (rest.empty()) return refused(AmountFault::missing);

    bool negative = false;
    bool signed_text = false;
    for (const std::string_view mark : {std::string_view{"-"}, minus_sign, std::string_view{"+"}}) {
        if (rest.starts_with(mark)) {
            rest.remove_prefix(mark.size());
            negative = mark != "+";
            signed_text = true;
            break;
        }
    }
    // Nothing may stand between the sign and the digits.
    if (rest.empty() || !is_ascii_digit(rest[0])) return refused(AmountFault::not_a_number);

    // The point is a decimal mark wherever it does not group thousands.
    const std::string marks = format.group_separator == '.' ? std::string(1, format.decimal_separator)
                                                            : std::string{format.decimal_separator, '.'};
    const std::size_t mark = rest.find_first_of(marks);
    auto digits = ungrouped_digits(rest.substr(0, mark), format.group_separator);
    if (!digits) return refused(AmountFault::not_a_number);
    // The decimals must be digits only, so a second mark or a group separator there is refused.
    if (mark != std::string_view::npos) {
        const std::string_view decimals = rest.substr(mark + 1);
        if (!std::ranges::all_of(decimals, is_ascii_digit)) return refused(AmountFault::not_a_number);
        if (decimals.size() > (is_yen(currency.code()) ? 0U : 2U)) return refused(AmountFault::third_decimal);
        digits->push_back('.');
        digits->append(decimals);
    }
    // A "+" says what every field that reads a sign takes; a "-" only where `sign` is `any`.
    if (signed_text && (typed_sign == TypedSign::refused || (negative && sign != AmountSign::any))) {
        return refused(AmountFault::sign);
    }

    auto amount = application::parse_decimal_amount(*digits, currency, true);
    if (!amount) return refused(AmountFault::too_large);
    if (amount->amount_minor == 0 && (zero_refused || sign == AmountSign::positive)) {
        return refused(AmountFault::zero);
    }
    // The magnitude is at most the largest amount, so its negation fits.
    if (negative) amount->amount_minor = -amount->amount_minor;
    return *amount;
}

bool grouped_as_another(std::string_view text, const domain::Currency& currency, const RegionalFormat& own) {
    // Spaces group digits in every format: only a mark another format groups with, or one it
    // writes its decimals after, tells it.
    const auto contains = [&](char mark) { return text.find(mark) != std::string_view::npos; };
    if (std::ranges::any_of(formats, [&](const RegionalFormat& other) {
            const bool other_group = other.group_separator != ' ' && other.group_separator != own.group_separator &&
                                     contains(other.group_separator);
            const bool other_decimal =
                other.decimal_separator != own.decimal_separator && contains(other.decimal_separator);
            return (other_group || other_decimal) &&
                   read_amount(text, currency, AmountSign::any, false, TypedSign::read, other).has_value();
        })) {
        return true;
    }
    // An apostrophe groups thousands in a format the program does not offer ("1'250.00"): the
    // figures read once it is this format's own group mark.
    std::string regrouped;
    bool apostrophe = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\'') {
            regrouped.push_back(own.group_separator);
            apostrophe = true;
        } else if (text.substr(at).starts_with(right_quote)) {
            regrouped.push_back(own.group_separator);
            apostrophe = true;
            at += right_quote.size() - 1;
        } else {
            regrouped.push_back(text[at]);
        }
    }
    return apostrophe && read_amount(regrouped, currency, AmountSign::any, false, TypedSign::read, own).has_value();
}

// `text` without a currency written before or after its figures (a symbol or a code, this
// currency's or a common one), or none where it has none.
std::optional<std::string_view> without_currency(std::string_view text, const domain::Currency& currency) {
    const std::string_view trimmed = domain::trim_whitespace(text);
    const std::string_view code = currency.code();
    for (const std::string_view mark :
         {std::string_view{"\xE2\x82\xAC"}, std::string_view{"$"}, std::string_view{"\xC2\xA3"},
          std::string_view{"\xC2\xA5"}, std::string_view{"EUR"}, std::string_view{"USD"}, std::string_view{"CHF"},
          std::string_view{"GBP"}, code}) {
        if (mark.empty()) continue;
        if (trimmed.size() > mark.size() && trimmed.ends_with(mark)) {
            return domain::trim_whitespace(trimmed.substr(0, trimmed.size() - mark.size()));
        }
        if (trimmed.size() > mark.size() && trimmed.starts_with(mark)) {
            return domain::trim_whitespace(trimmed.substr(mark.size()));
        }
    }
    return std::nullopt;
}

// `text` with its minus moved from after its figures to before them, or none where no minus
// follows them.
std::optional<std::string> minus_moved_before(std::string_view text) {
    const std::string_view trimmed = domain::trim_whitespace(text);
    for (const std::string_view mark : {std::string_view{"-"}, minus_sign}) {
        if (trimmed.size() > mark.size() && trimmed.ends_with(mark)) {
            const std::string_view figures = domain::trim_whitespace(trimmed.substr(0, trimmed.size() - mark.size()));
            if (figures.empty() || !is_ascii_digit(figures.back())) return std::nullopt;
            return "-" + std::string{figures};
        }
    }
    return std::nullopt;
}

// `text` with the spaces after its leading sign taken out, or none where no space follows one.
std::optional<std::string> sign_joined(std::string_view text) {
    const std::string_view trimmed = domain::trim_whitespace(text);
    for (const std::string_view mark : {std::string_view{"-"}, minus_sign, std::string_view{"+"}}) {
        if (!trimmed.starts_with(mark)) continue;
        const std::string_view figures = domain::trim_whitespace(trimmed.substr(mark.size()));
        if (figures.size() == trimmed.size() - mark.size() || figures.empty()) return std::nullopt;
        return std::string{mark} + std::string{figures};
    }
    return std::nullopt;
}

}  // namespace

std::expected<domain::Money, AmountFault> read_user_amount(std::string_view text, const domain::Currency& currency,
                                                           AmountSign sign, bool zero_refused, TypedSign typed_sign) {
    const RegionalFormat& own = regional_format(current_locale());
    auto amount = read_amount(text, currency, sign, zero_refused, typed_sign, own);
    if (amount || amount.error() != AmountFault::not_a_number) {
        // "12,345" in fr-FR has a third decimal, or is twelve thousand as en-US groups it: the
        // grouping of a format that reads it is the likelier fault.
        if (!amount && amount.error() == AmountFault::third_decimal && grouped_as_another(text, currency, own)) {
            return std::unexpected(AmountFault::other_grouping);
        }
        return amount;
    }
    // What would make it read names what is wrong: its minus placed before its figures, its
    // currency left out, or its figures written as another format writes them.
    if (const auto moved = minus_moved_before(text)) {
        if (read_amount(*moved, currency, AmountSign::any, false, TypedSign::read, own)) {
            const bool negative_read = sign == AmountSign::any && typed_sign == TypedSign::read;
            return std::unexpected(negative_read ? AmountFault::trailing_minus : AmountFault::sign);
        }
    }
    // A sign set apart from its figures is refused for the space, where the figures read with the
    // sign against them, else for what the field makes of that sign.
    if (const auto joined = sign_joined(text)) {
        auto read = read_amount(*joined, currency, sign, zero_refused, typed_sign, own);
        if (read) return std::unexpected(AmountFault::spaced_sign);
        if (read.error() != AmountFault::not_a_number) return std::unexpected(read.error());
    }
    if (const auto figures = without_currency(text, currency)) {
        if (read_amount(*figures, currency, AmountSign::any, false, TypedSign::read, own) ||
            grouped_as_another(*figures, currency, own)) {
            return std::unexpected(AmountFault::currency_mark);
        }
    }
    if (grouped_as_another(text, currency, own)) return std::unexpected(AmountFault::other_grouping);
    return amount;
}

application::Result<domain::Money> parse_user_amount(std::string_view text, const domain::Currency& currency,
                                                     AmountSign sign) {
    auto amount = read_user_amount(text, currency, sign);
    if (!amount) return application::fail(application::ApplicationError::Kind::InvalidDecimalAmount);
    return *amount;
}

bool grouped_as_another_format(std::string_view text, const domain::Currency& currency) {
    const RegionalFormat& own = regional_format(current_locale());
    if (read_amount(text, currency, AmountSign::any, false, TypedSign::read, own)) return false;
    return grouped_as_another(text, currency, own);
}

std::string format_date(CalendarDate date) { return format_with(date, regional_format(current_locale()).date_pattern); }

std::string format_day_month(CalendarDate date) {
    return format_with(date, regional_format(current_locale()).short_pattern);
}

std::string format_amount_for_field(std::int64_t amount_minor, std::string_view currency_code) {
    // Unsigned negation, so the most negative amount becomes 2^63.
    const std::uint64_t magnitude =
        amount_minor < 0 ? 0 - static_cast<std::uint64_t>(amount_minor) : static_cast<std::uint64_t>(amount_minor);
    return regional::figure(magnitude, !is_yen(currency_code), regional_format(current_locale()));
}

char decimal_mark(std::uint8_t locale_index) noexcept { return regional_format(locale_index).decimal_separator; }

bool month_first(std::uint8_t locale_index) noexcept { return regional::month_first(regional_format(locale_index)); }

char group_mark(std::uint8_t locale_index) noexcept { return regional_format(locale_index).group_separator; }

bool has_decimals(std::string_view currency_code) noexcept { return !is_yen(currency_code); }

std::string format_grouped_amount(domain::int128 amount_minor, std::string_view currency_code,
                                  std::uint8_t locale_index) {
    const uint128 magnitude =
        amount_minor < 0 ? 0 - static_cast<uint128>(amount_minor) : static_cast<uint128>(amount_minor);
    std::string out;
    if (amount_minor < 0) out.append(minus_sign);
    out.append(regional::figure(magnitude, !is_yen(currency_code), regional_format(locale_index)));
    return out;
}

std::string format_count(std::uint64_t count) {
    std::string out;
    append_digits(out, count, regional_format(current_locale()).group_separator);
    return out;
}

std::string format_money(domain::int128 amount_minor, std::string_view currency_code, std::uint8_t locale_index) {
    return with_currency(format_grouped_amount(amount_minor, currency_code, locale_index), currency_code, locale_index);
}

std::string unbroken(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (const char c : text) {
        if (c == ' ') {
            out.append(no_break_space);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string with_currency(std::string_view figure, std::string_view currency_code, std::uint8_t locale_index) {
    const std::string_view symbol = currency_code == "EUR"   ? "\xE2\x82\xAC"  // €
                                    : currency_code == "USD" ? "$"
                                    : currency_code == "GBP" ? "\xC2\xA3"  // £
                                    : currency_code == "JPY" ? "\xC2\xA5"  // ¥
                                                             : currency_code;
    std::string out;
    if (!regional_format(locale_index).symbol_first) {
        out.append(figure).append(" ").append(symbol);
        return out;
    }
    // en-US puts the symbol first, after the sign; a symbol of letters keeps a space.
    const std::string_view gap = domain::count_code_points(symbol) >= 2 ? " " : "";
    std::string_view digits = figure;
    for (const std::string_view sign : {minus_sign, std::string_view{"+"}}) {
        if (digits.starts_with(sign)) {
            out.append(sign);
            digits.remove_prefix(sign.size());
            break;
        }
    }
    out.append(symbol).append(gap).append(digits);
    return out;
}

}  // namespace quillmoor::app::format
