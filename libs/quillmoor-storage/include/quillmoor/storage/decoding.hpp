#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/sqlite.hpp"

// Decoding stored values into domain values. Every failure, whatever its cause,
// is ApplicationError::Repository; the cause never reaches a caller.
namespace quillmoor::storage {

using application::fail;
using application::Result;

// Ids are read with domain::EntityId::parse.
[[nodiscard]] Result<domain::EntityId> decode_id_column(const Row& row, std::string_view column);
// NULL gives none; text is parsed as in decode_id_column.
[[nodiscard]] Result<std::optional<domain::EntityId>> decode_optional_id_column(const Row& row,
                                                                                std::string_view column);
[[nodiscard]] Result<domain::EntityId> parse_entity_id(std::string_view text);

// Strict "%Y-%m-%d": a real calendar day, nothing around it.
[[nodiscard]] Result<domain::CalendarDate> parse_stored_date(std::string_view text);
[[nodiscard]] Result<domain::CalendarDate> decode_date_column(const Row& row, std::string_view column);
[[nodiscard]] Result<std::optional<domain::CalendarDate>> decode_optional_date_column(const Row& row,
                                                                                      std::string_view column);
// The stored text form of a date.
[[nodiscard]] inline std::string stored_date_text(domain::CalendarDate date) { return date.to_iso(); }

// A currency code rebuilt through Currency::parse; its refusal comes back as the
// Domain error unchanged.
[[nodiscard]] Result<domain::Currency> decode_currency_column(const Row& row, std::string_view column);

// An enumeration word matched exactly against its variants; an unknown word is a
// decoding failure.
template <typename E>
[[nodiscard]] Result<E> match_word(std::string_view word, std::span<const std::pair<std::string_view, E>> words) {
    for (const auto& [text, value] : words) {
        if (text == word) return value;
    }
    return fail(application::ApplicationError::Kind::Repository);
}
template <typename E, std::size_t N>
[[nodiscard]] Result<E> decode_word_column(const Row& row, std::string_view column,
                                           const std::pair<std::string_view, E> (&words)[N]) {
    auto text = row.text(column);
    if (!text) return fail(repository_error(text.error()));
    return match_word<E>(*text, std::span<const std::pair<std::string_view, E>>(words, N));
}

// A 0/1 flag; any other value is a decoding failure.
[[nodiscard]] Result<bool> decode_flag_column(const Row& row, std::string_view column);

// Shared conversion and comparison functions.
[[nodiscard]] std::optional<std::string> optional_id_text(const std::optional<domain::EntityId>& id);
[[nodiscard]] std::string id_text_or_new(std::optional<std::string> text);
[[nodiscard]] std::optional<std::string> optional_text_copy(std::optional<std::string_view> text);
[[nodiscard]] std::optional<std::string> optional_utf8_text(const std::optional<std::vector<std::uint8_t>>& bytes);
// True when the text is present and, compared as text, not after the date's form.
[[nodiscard]] bool stored_date_on_or_before(std::optional<std::string> text, domain::CalendarDate date);
// True when the text is absent, or present and, compared as text, not before the date's form.
[[nodiscard]] bool stored_date_none_or_on_or_after(const std::optional<std::string>& text, domain::CalendarDate date);

}  // namespace quillmoor::storage
