#pragma once

// Tables of French messages with their translations, for the messages that the program's
// logic writes in French and a window shows in the UI language. Looked up by the exact
// text (no trimming, no case folding: "’" and "'" or "…" and "..." are different texts).

#include <optional>
#include <span>
#include <string_view>

#include "language_table.hpp"

namespace quillmoor::app {

// A message row: the French text it is looked up by, and its translations.
using MessageTranslation = LanguageTable;

// The entry for a UI translation slot; French for the source and the French slot.
constexpr std::string_view pick_translation(const MessageTranslation& row, UiLanguageSlot slot) {
    return pick_language(row, slot_language(slot));
}

// The first row whose French text is `message`, byte for byte.
constexpr std::optional<MessageTranslation> find_translation(std::span<const MessageTranslation> table,
                                                             std::string_view message) {
    for (const MessageTranslation& row : table) {
        if (row.fr == message) {
            return row;
        }
    }
    return std::nullopt;
}

}  // namespace quillmoor::app
