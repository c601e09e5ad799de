#pragma once

// Texts that the program's own logic composes (not the screens' texts, which go through
// the translation catalogues): five entries in the order fr, en, es, pt, de, indexed by
// the user's language. An index out of range takes the French entry.

#include <array>
#include <cstddef>
#include <string_view>

namespace quillmoor::app {

using LanguageTable = std::array<std::string_view, 5>;

constexpr std::string_view pick_language(const LanguageTable& table, std::size_t language_index) {
    return language_index < table.size() ? table[language_index] : table[0];
}

}  // namespace quillmoor::app
