#pragma once

// Tables of French messages with their translations, for the messages that the program's
// logic writes in French and a window shows in the UI language. Looked up by the exact
// text (no trimming, no case folding: "’" and "'" or "…" and "..." are different texts).

#include <optional>
#include <span>
#include <string_view>

#include "language_table.hpp"

namespace quillmoor::app {

struct MessageTranslation {
    std::string_view fr;
    std::string_view de;
    std::string_view en;
    std::string_view es;
    std::string_view pt;
};

// The entry for a UI translation slot; French for the source and the French slot.
constexpr std::string_view pick_translation(const MessageTranslation& row, UiLanguageSlot slot) {
    switch (slot) {
        case UiLanguageSlot::German:
            return row.de;
        case UiLanguageSlot::English:
            return row.en;
        case UiLanguageSlot::Spanish:
            return row.es;
        case UiLanguageSlot::Portuguese:
            return row.pt;
        case UiLanguageSlot::Source:
        case UiLanguageSlot::French:
            break;
    }
    return row.fr;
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
