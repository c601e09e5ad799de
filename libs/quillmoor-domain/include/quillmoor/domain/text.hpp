#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace quillmoor::domain {

// A hash of texts that finds a std::string key from a view (with std::equal_to<>),
// so a look-up by a row's text or a slice needs no copy.
struct TextHash {
    using is_transparent = void;
    [[nodiscard]] std::size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
};

// All texts are UTF-8. Functions that take a text assume it is valid UTF-8 unless
// they say otherwise; invalid sequences are treated as one code point per byte.

[[nodiscard]] bool is_valid_utf8(std::string_view text) noexcept;

// Removes leading and trailing characters with the Unicode White_Space property.
[[nodiscard]] std::string_view trim_whitespace(std::string_view text) noexcept;

// Number of Unicode code points (what the program calls "characters").
[[nodiscard]] std::size_t count_code_points(std::string_view text) noexcept;

// Full Unicode lower-casing, independent of the process locale.
[[nodiscard]] std::string to_lower(std::string_view text);

// Decodes the code point starting at `pos` and advances `pos` past it; an invalid
// byte decodes as U+FFFD and advances by one.
[[nodiscard]] char32_t next_code_point(std::string_view text, std::size_t& pos) noexcept;

void append_utf8(std::string& out, char32_t cp);

[[nodiscard]] bool is_white_space(char32_t cp) noexcept;
// Letter or decimal digit in the Unicode sense (alphabetic or numeric).
[[nodiscard]] bool is_letter_or_digit(char32_t cp) noexcept;
[[nodiscard]] bool is_alphabetic(char32_t cp) noexcept;
[[nodiscard]] bool is_numeric(char32_t cp) noexcept;

}  // namespace quillmoor::domain
