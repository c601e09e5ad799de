#pragma once

// Tables of French messages with their translations, for the messages that the program's
// logic writes in French and a window shows in the UI language. Looked up by the exact
// text (no trimming, no case folding: "’" and "'" or "…" and "..." are different texts).

#include <optional>
#include <span>
#include <string_view>

namespace quillmoor::app {

struct MessageTranslation {
    std::string_view fr;
    std::string_view de;
    std::string_view en;
    std::string_view es;
    std::string_view pt;
};

// The entry for the UI translation index (0 the French source, 1 German, 2 English,
// 3 Spanish, 4 French, 5 Portuguese); the French text for any other index.
constexpr std::string_view pick_translation(const MessageTranslation& row, int ui_language_index) {
    switch (ui_language_index) {
        case 1:
            return row.de;
        case 2:
            return row.en;
        case 3:
            return row.es;
        case 5:
            return row.pt;
        default:
            return row.fr;
    }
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
