/*
 * Decodes, checks, trims and lower-cases UTF-8 text. The validity check, the trimming and the
 * counting share one decoder, which moves the caller's position forward and turns malformed input
 * into U+FFFD instead of failing. Character classes and case mapping come from ICU.
 */
#include "quillmoor/domain/text.hpp"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace quillmoor::domain {

// The position must lie inside the text, as the first byte is read unchecked. A good sequence
// advances it by its length and a bad one by a single byte, so a loop over the text always ends.
char32_t next_code_point(std::string_view text, std::size_t& pos) noexcept {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b0 = byte(pos);
    std::size_t len = 0;
    char32_t cp = 0;
    // The smallest value that needs this length. It refuses overlong forms: C0 80 decodes to 0,
    // which is below 0x80.
    char32_t min = 0;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        ++pos;
        return 0xFFFD;
    }
    if (pos + len > text.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (std::size_t i = 1; i < len; ++i) {
        const unsigned char b = byte(pos + i);
        // Only the lead byte is consumed, so the byte that broke the sequence is read again: C3 41
        // gives U+FFFD and then "A".
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return 0xFFFD;
    }
    pos += len;
    return cp;
}

bool is_valid_utf8(std::string_view text) noexcept {
    std::size_t pos = 0;
    while (pos < text.size()) {
        // ASCII, most of every stored text (all of an id), is valid byte by byte.
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++pos;
            continue;
        }
        const std::size_t start = pos;
        const char32_t cp = next_code_point(text, pos);
        // A genuine U+FFFD is three bytes; a replacement for a bad byte advances one.
        if (cp == 0xFFFD && pos - start != 3) return false;
    }
    return true;
}

// Does not check the value, so the caller must pass a code point that UTF-8 can hold.
void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

bool is_white_space(char32_t cp) noexcept { return u_hasBinaryProperty(static_cast<UChar32>(cp), UCHAR_WHITE_SPACE); }

bool is_alphabetic(char32_t cp) noexcept { return u_hasBinaryProperty(static_cast<UChar32>(cp), UCHAR_ALPHABETIC); }

// Wider than the decimal digits: a fraction such as "½" has a numeric type too.
bool is_numeric(char32_t cp) noexcept {
    const auto type = u_getIntPropertyValue(static_cast<UChar32>(cp), UCHAR_NUMERIC_TYPE);
    return type != U_NT_NONE;
}

bool is_letter_or_digit(char32_t cp) noexcept { return is_alphabetic(cp) || is_numeric(cp); }

// The result is a view into the given text and lives no longer than it. Blank text gives an empty
// view.
std::string_view trim_whitespace(std::string_view text) noexcept {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t next = begin;
        if (!is_white_space(next_code_point(text, next))) break;
        begin = next;
    }
    std::size_t end = begin;
    std::size_t pos = begin;
    // UTF-8 is decoded forwards, so the end is found by remembering the position after the last
    // character that is not white space. For " a b " begin is 1 and end is 4, which leaves "a b".
    while (pos < text.size()) {
        const char32_t cp = next_code_point(text, pos);
        if (!is_white_space(cp)) end = pos;
    }
    return text.substr(begin, end - begin);
}

// A malformed byte that decodes to U+FFFD counts as one.
std::size_t count_code_points(std::string_view text) noexcept {
    std::size_t pos = 0;
    std::size_t count = 0;
    while (pos < text.size()) {
        (void)next_code_point(text, pos);
        ++count;
    }
    return count;
}

std::string to_lower(std::string_view text) {
    // Lower-case code point by code point through the full case mapping, without a
    // locale: the result must not depend on the user's regional settings.
    icu::UnicodeString u =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // The mapping can change the length in bytes, so positions in the input do not carry over to
    // the result.
    u.toLower(icu::Locale::getRoot());
    std::string out;
    u.toUTF8String(out);
    return out;
}

}  // namespace quillmoor::domain
