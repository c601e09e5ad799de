/*
 * Creates, reads and writes 128-bit entity ids in UUID form, reads currency codes, and does
 * arithmetic on amounts of money. Id parsing picks a form by length alone, strips any wrapper and
 * hands the digits to one shared routine, while writing produces a single form, lowercase with
 * hyphens. Money operations compare currencies first, then do overflow-checked integer arithmetic
 * on minor units. Bad input comes back as an empty optional or a DomainError.
 */
#include "quillmoor/domain/money.hpp"

#include <array>
#include <cstdint>
#include <utility>

#include "quillmoor/domain/checked.hpp"
#include "quillmoor/domain/random.hpp"

namespace quillmoor::domain {

namespace {

// Maps a byte to its digit value, or to -1 when it is not a hexadecimal digit. The -1 matters: its
// sign bit is what parse_digits later tests for. All 256 byte values have an entry, so no range
// check is needed before a lookup.
constexpr std::array<std::int8_t, 256> kHexDigits = [] {
    std::array<std::int8_t, 256> out{};
    out.fill(-1);
    for (int c = '0'; c <= '9'; ++c) out[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - '0');
    for (int c = 'a'; c <= 'f'; ++c) out[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'a' + 10);
    for (int c = 'A'; c <= 'F'; ++c) out[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'A' + 10);
    return out;
}();

// Only `text` is lowered, so `prefix` has to be given in lowercase or its letters can never match.
bool starts_with_ignoring_ascii_case(std::string_view text, std::string_view prefix) noexcept {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// 32 hexadecimal digits, with hyphens exactly at 8, 13, 18 and 23 when `Hyphenated`.
// Every stored id is read here, so the digits are looked up in a table and checked once
// at the end rather than branch by branch, at positions known when compiling.
template <bool Hyphenated>
std::optional<EntityId> parse_digits(std::string_view text) noexcept {
    // Offset of the first digit of each byte, stepping over the hyphens: byte 3 starts at 6, and
    // byte 4 at 9 because 8 holds a hyphen.
    static constexpr std::array<std::uint8_t, 16> kHyphenated{0,  2,  4,  6,  9,  11, 14, 16,
                                                              19, 21, 24, 26, 28, 30, 32, 34};
    // Has to come first: the hyphen tests and the lookups below index the text without further
    // bounds checks.
    if (text.size() != (Hyphenated ? 36u : 32u)) return std::nullopt;
    if (Hyphenated && (text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-')) return std::nullopt;
    const char* digits = text.data();
    EntityId::Bytes bytes{};
    int bad = 0;
    // Expands to 16 assignments, one per byte, with K as a compile-time constant. For byte 5, `at`
    // is 10 in the compact form and 11 in the hyphenated one.
    [&]<std::size_t... K>(std::index_sequence<K...>) {
        ((bytes[K] =
              [&] {
                  constexpr std::size_t at = Hyphenated ? kHyphenated[K] : 2 * K;
                  // The cast keeps bytes above 127 from becoming negative indexes where char is
                  // signed.
                  const int high = kHexDigits[static_cast<unsigned char>(digits[at])];
                  const int low = kHexDigits[static_cast<unsigned char>(digits[at + 1])];
                  // A single -1 makes `bad` negative for good, since OR never clears the sign bit.
                  // "f7" gives 15 and 7, hence 0xF7, and leaves `bad` non-negative.
                  bad |= high | low;
                  return static_cast<std::uint8_t>((high << 4) | (low & 0xF));
              }()),
         ...);
    }
    (std::make_index_sequence<16>{});
    // Bytes built from wrong digits are discarded here, so a partly read id never reaches the
    // caller.
    if (bad < 0) return std::nullopt;
    return EntityId::from_bytes(bytes);
}

}  // namespace

// Random bytes with the version 4 and variant bits of a UUID forced in, which leaves 122 random
// bits. For example 0xAB in byte 6 becomes 0x4B, and 0xFF in byte 8 becomes 0xBF.
EntityId EntityId::generate() noexcept {
    auto bytes = random_bytes<16>();
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return EntityId{bytes};
}

void EntityId::fmt(std::string& sink) const {
    static constexpr char hex[] = "0123456789abcdef";
    // Written into a buffer and appended once: ids are written by the thousand.
    char text[36];
    std::size_t at = 0;
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        // Hyphens go in before these bytes, which puts them at text positions 8, 13, 18 and 23,
        // where parse_digits expects them.
        if (i == 4 || i == 6 || i == 8 || i == 10) text[at++] = '-';
        text[at++] = hex[bytes_[i] >> 4];
        text[at++] = hex[bytes_[i] & 0x0F];
    }
    // The buffer has no terminating zero, so the length must be passed: 32 digits and 4 hyphens.
    sink.append(text, sizeof text);
}

// The length selects the form: 32 bare digits, 36 with hyphens, 38 with braces around the
// hyphenated form, 45 with the 9-character URN prefix before it. Surrounding whitespace changes
// the length and makes parsing fail.
std::optional<EntityId> EntityId::parse(std::string_view text) noexcept {
    switch (text.size()) {
    case 32: return parse_digits<false>(text);
    case 36: return parse_digits<true>(text);
    case 38:
        if (text.front() != '{' || text.back() != '}') return std::nullopt;
        return parse_digits<true>(text.substr(1, 36));
    case 45:
        if (!starts_with_ignoring_ascii_case(text, "urn:uuid:")) return std::nullopt;
        return parse_digits<true>(text.substr(9));
    default: return std::nullopt;
    }
}

std::string EntityId::to_string() const {
    std::string out;
    out.reserve(36);
    fmt(out);
    return out;
}

// Checks the shape only, not whether the currency exists: "eur" gives "EUR", and "ZZZ" is accepted
// too. The size is in bytes, so a "€" in UTF-8 passes the length test and is refused by the letter
// test. Errors carry the text as it was given.
std::expected<Currency, DomainError> Currency::parse(std::string_view text) {
    if (text.size() != 3) return std::unexpected(DomainError::invalid_currency(std::string{text}));
    std::string code;
    for (char c : text) {
        if (c >= 'a' && c <= 'z')
            code.push_back(static_cast<char>(c - 'a' + 'A'));
        else if (c >= 'A' && c <= 'Z')
            code.push_back(c);
        else
            return std::unexpected(DomainError::invalid_currency(std::string{text}));
    }
    return Currency{std::move(code)};
}

namespace {

std::expected<void, DomainError> same_currency(const Money& left, const Money& right) {
    if (left.currency != right.currency)
        return std::unexpected(DomainError::currency_mismatch(left.currency.code(), right.currency.code()));
    return {};
}

}  // namespace

std::expected<Money, DomainError> Money::checked_add(const Money& left, const Money& right) {
    if (auto ok = same_currency(left, right); !ok) return std::unexpected(ok.error());
    // The `domain::` prefix is needed: inside this member the plain name would find
    // Money::checked_add itself instead of the integer function.
    const auto sum = domain::checked_add(left.amount_minor, right.amount_minor);
    if (!sum) return std::unexpected(DomainError{DomainError::Kind::MoneyOverflow});
    return Money{left.currency, *sum};
}

std::expected<Money, DomainError> Money::checked_sub(const Money& left, const Money& right) {
    if (auto ok = same_currency(left, right); !ok) return std::unexpected(ok.error());
    const auto diff = domain::checked_sub(left.amount_minor, right.amount_minor);
    if (!diff) return std::unexpected(DomainError{DomainError::Kind::MoneyOverflow});
    return Money{left.currency, *diff};
}

// Negation fails for one value only, the lowest integer, which has no positive counterpart.
std::expected<Money, DomainError> Money::checked_neg(const Money& value) {
    const auto neg = domain::checked_neg(value.amount_minor);
    if (!neg) return std::unexpected(DomainError{DomainError::Kind::MoneyOverflow});
    return Money{value.currency, *neg};
}

}  // namespace quillmoor::domain
