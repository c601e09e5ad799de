#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The five regional formats, in the order of their index: fr-FR, en-US, es-ES, pt-PT, de-DE (any
// other index is taken as the first). The program's formatting (format.hpp) and the windows'
// RegionalFormat global both read them here, so that the order, the marks and the examples a
// screen shows are those the program writes and reads back.
namespace quillmoor::app::regional {

struct Format {
    std::string_view date_pattern;
    std::string_view short_pattern;
    char decimal_separator;
    char group_separator;
    // Whether an amount's currency symbol comes before its figure ("$1,234.56") rather than
    // after it ("1 234,56 €").
    bool symbol_first;
};

inline constexpr std::array<Format, 5> formats{{
    {"%d/%m/%Y", "%d/%m", ',', ' ', false},
    {"%m/%d/%Y", "%m/%d", '.', ',', true},
    {"%d/%m/%Y", "%d/%m", ',', '.', false},
    {"%d/%m/%Y", "%d/%m", ',', ' ', false},
    {"%d.%m.%Y", "%d.%m", ',', '.', false},
}};

[[nodiscard]] constexpr const Format& format_at(std::uint8_t index) noexcept {
    return formats[index < formats.size() ? index : 0];
}

// Whether the format's dates begin with the month ("03/05/2025" in en-US).
[[nodiscard]] constexpr bool month_first(const Format& format) noexcept {
    return format.date_pattern.starts_with("%m");
}
// The character between a date's day, month and year: "/", "." in de-DE.
[[nodiscard]] constexpr char date_separator(const Format& format) noexcept { return format.date_pattern[2]; }

__extension__ using uint128 = unsigned __int128;

inline void append_two_digits(std::string& out, unsigned value) {
    out.push_back(static_cast<char>('0' + value / 10 % 10));
    out.push_back(static_cast<char>('0' + value % 10));
}

// `value`'s decimal digits, in groups of three separated by `group_separator` ('\0' for none).
inline void append_digits(std::string& out, uint128 value, char group_separator) {
    char digits[40];
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    } while (value != 0);
    for (std::size_t i = count; i-- > 0;) {
        out.push_back(digits[i]);
        if (group_separator != '\0' && i != 0 && i % 3 == 0) out.push_back(group_separator);
    }
}

// The figure of `magnitude` minor units as every screen writes it, without sign or currency:
// its digits grouped, then the decimal mark and two decimals where the currency has them
// (123456 is "1 234,56", "1,234.56" in en-US, "123 456" without decimals).
[[nodiscard]] inline std::string figure(uint128 magnitude, bool decimals, const Format& format) {
    std::string out;
    if (!decimals) {
        append_digits(out, magnitude, format.group_separator);
        return out;
    }
    append_digits(out, magnitude / 100, format.group_separator);
    out.push_back(format.decimal_separator);
    append_two_digits(out, static_cast<unsigned>(magnitude % 100));
    return out;
}

}  // namespace quillmoor::app::regional
