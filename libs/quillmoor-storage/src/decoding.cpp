/*
 * Turns raw column values into domain ids, dates, currencies and flags, and prepares optional
 * texts for queries. The decoders first read the column, then let the domain type parse it, so
 * nothing malformed gets past them. Where a column may be NULL, an absent value comes back as an
 * empty optional inside a successful result, apart from any error.
 */
#include "quillmoor/storage/decoding.hpp"

#include "quillmoor/storage/executor.hpp"

#include "quillmoor/domain/text.hpp"

namespace quillmoor::storage {

using application::ApplicationError;
using domain::CalendarDate;
using domain::EntityId;

Result<EntityId> parse_entity_id(std::string_view text) {
    if (auto id = EntityId::parse(text)) return *id;
    return fail(ApplicationError::Kind::Repository);
}

// A NULL counts as a failure here, just like a malformed id; use decode_optional_id_column where
// NULL is allowed.
Result<EntityId> decode_id_column(const Row& row, std::string_view column) {
    // Read in place: an id is checked digit by digit, no copy is needed first.
    auto text = row.optional_text_view(column);
    if (!text || !*text) return fail(ApplicationError::Kind::Repository);
    if (auto id = EntityId::parse(**text)) return *id;
    return fail(ApplicationError::Kind::Repository);
}

// The outer Result tells whether the read worked, the inner optional whether there was a value. A
// damaged id is an error and never passes for an absent one.
Result<std::optional<EntityId>> decode_optional_id_column(const Row& row, std::string_view column) {
    auto text = row.optional_text_view(column);
    if (!text) return fail(ApplicationError::Kind::Repository);
    if (!*text) return std::optional<EntityId>{};
    if (auto id = EntityId::parse(**text)) return std::optional<EntityId>{*id};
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
    // The domain's own parse error is handed on here, not replaced by a Repository error.
    if (!currency) return fail(currency.error());
    return *currency;
}

Result<bool> decode_flag_column(const Row& row, std::string_view column) {
    auto value = row.int64(column);
    // Just 0 and 1 are flags, so a stored 2 fails instead of reading as true.
    if (!value || (*value != 0 && *value != 1)) return fail(ApplicationError::Kind::Repository);
    return *value == 1;
}

std::optional<std::string> optional_id_text(const std::optional<EntityId>& id) {
    if (!id) return std::nullopt;
    std::string text;
    id->fmt(text);
    return text;
}

// A given text is returned unchecked; a new id is generated only when there is none.
std::string id_text_or_new(std::optional<std::string> text) {
    if (text) return std::move(*text);
    return EntityId::generate().to_string();
}

std::optional<std::string> optional_text_copy(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    return std::string(*text);
}

// Missing bytes and invalid UTF-8 both give an empty result, so a caller cannot tell them apart.
std::optional<std::string> optional_utf8_text(const std::optional<std::vector<std::uint8_t>>& bytes) {
    if (!bytes) return std::nullopt;
    std::string text(bytes->begin(), bytes->end());
    if (!domain::is_valid_utf8(text)) return std::nullopt;
    return text;
}

// ISO dates order as text the way they do in time: "2024-02-29" sorts before "2024-03-01". No date
// gives false here, but true in stored_date_none_or_on_or_after.
bool stored_date_on_or_before(std::optional<std::string> text, CalendarDate date) {
    const std::optional<std::string> owned = std::move(text);
    return owned && *owned <= date.to_iso();
}

bool stored_date_none_or_on_or_after(const std::optional<std::string>& text, CalendarDate date) {
    return !text || *text >= date.to_iso();
}

}  // namespace quillmoor::storage
