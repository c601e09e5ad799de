#include "quillmoor/storage/decoding.hpp"

#include <array>
#include <cstdint>
#include <utility>
#include "quillmoor/storage/executor.hpp"

#include "quillmoor/domain/text.hpp"

namespace quillmoor::storage {

using application::ApplicationError;
using domain::CalendarDate;
using domain::EntityId;

namespace {

constexpr std::array<std::int8_t, 256> kHexDigits = [] {
    std::array<std::int8_t, 256> out{};
    out.fill(-1);
    for (int c = '0'; c <= '9'; ++c) out[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - '0');
    for (int c = 'a'; c <= 'f'; ++c) out[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'a' + 10);
    for (int c = 'A'; c <= 'F'; ++c) out[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'A' + 10);
    return out;
}();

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
    static constexpr std::array<std::uint8_t, 16> kHyphenated{0,  2,  4,  6,  9,  11, 14, 16,
                                                              19, 21, 24, 26, 28, 30, 32, 34};
    if (text.size() != (Hyphenated ? 36u : 32u)) return std::nullopt;
    if (Hyphenated && (text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-')) return std::nullopt;
    const char* digits = text.data();
    EntityId::Bytes bytes{};
    int bad = 0;
    [&]<std::size_t... K>(std::index_sequence<K...>) {
        ((bytes[K] =
              [&] {
                  constexpr std::size_t at = Hyphenated ? kHyphenated[K] : 2 * K;
                  const int high = kHexDigits[static_cast<unsigned char>(digits[at])];
                  const int low = kHexDigits[static_cast<unsigned char>(digits[at + 1])];
                  bad |= high | low;
                  return static_cast<std::uint8_t>((high << 4) | (low & 0xF));
              }()),
         ...);
    }
    (std::make_index_sequence<16>{});
    if (bad < 0) return std::nullopt;
    return EntityId::from_bytes(bytes);
}

}  // namespace

std::optional<EntityId> parse_uuid_text(std::string_view text) noexcept {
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

Result<EntityId> parse_entity_id(std::string_view text) {
    if (auto id = parse_uuid_text(text)) return *id;
    return fail(ApplicationError::Kind::Repository);
}

Result<EntityId> decode_id_column(const Row& row, std::string_view column) {
    // Read in place: an id is checked digit by digit, no copy is needed first.
    auto text = row.optional_text_view(column);
    if (!text || !*text) return fail(ApplicationError::Kind::Repository);
    if (auto id = parse_uuid_text(**text)) return *id;
    return fail(ApplicationError::Kind::Repository);
}

Result<std::optional<EntityId>> decode_optional_id_column(const Row& row, std::string_view column) {
    auto text = row.optional_text_view(column);
    if (!text) return fail(ApplicationError::Kind::Repository);
    if (!*text) return std::optional<EntityId>{};
    if (auto id = parse_uuid_text(**text)) return std::optional<EntityId>{*id};
    return fail(ApplicationError::Kind::Repository);
}

Result<CalendarDate> parse_stored_date(std::string_view text) {
    if (auto date = CalendarDate::parse_iso(text)) return *date;
    return fail(ApplicationError::Kind::Repository);
}

Result<CalendarDate> decode_date_column(const Row& row, std::string_view column) {
    auto text = row.text(column);
    if (!text) return fail(ApplicationError::Kind::Repository);
    return parse_stored_date(*text);
}

Result<std::optional<CalendarDate>> decode_optional_date_column(const Row& row, std::string_view column) {
    auto text = row.optional_text(column);
    if (!text) return fail(ApplicationError::Kind::Repository);
    if (!*text) return std::optional<CalendarDate>{};
    auto date = parse_stored_date(std::move(**text));
    if (!date) return fail(date.error());
    return std::optional<CalendarDate>{*date};
}

Result<domain::Currency> decode_currency_column(const Row& row, std::string_view column) {
    // Read in place, a few bytes, checked as a text read would check them.
    auto text = row.optional_text_view(column);
    if (!text || !*text || !domain::is_valid_utf8(**text)) return fail(ApplicationError::Kind::Repository);
    auto currency = domain::Currency::parse(**text);
    if (!currency) return fail(currency.error());
    return *currency;
}

Result<bool> decode_flag_column(const Row& row, std::string_view column) {
    auto value = row.int64(column);
    if (!value || (*value != 0 && *value != 1)) return fail(ApplicationError::Kind::Repository);
    return *value == 1;
}

std::optional<std::string> optional_id_text(const std::optional<EntityId>& id) {
    if (!id) return std::nullopt;
    std::string text;
    id->fmt(text);
    return text;
}

std::string id_text_or_new(std::optional<std::string> text) {
    if (text) return std::move(*text);
    return EntityId::generate().to_string();
}

std::optional<std::string> optional_text_copy(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    return std::string(*text);
}

std::optional<std::string> optional_utf8_text(const std::optional<std::vector<std::uint8_t>>& bytes) {
    if (!bytes) return std::nullopt;
    std::string text(bytes->begin(), bytes->end());
    if (!domain::is_valid_utf8(text)) return std::nullopt;
    return text;
}

bool stored_date_on_or_before(std::optional<std::string> text, CalendarDate date) {
    const std::optional<std::string> owned = std::move(text);
    return owned && *owned <= date.to_iso();
}

bool stored_date_none_or_on_or_after(const std::optional<std::string>& text, CalendarDate date) {
    return !text || *text >= date.to_iso();
}

}  // namespace quillmoor::storage
