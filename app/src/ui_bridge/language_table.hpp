#pragma once

// The program has two ways of numbering its five languages, and they must never be mixed:
//
// - DataLanguage, the order of the language stored in the data file: fr, en, es, pt, de.
//   The main window's `language_index` and `locale_index`, the regional formats, and the
//   five-entry tables of texts that the program's own logic composes (a name or a number in
//   a sentence, which no catalogue can hold) use it.
// - UiLanguageSlot, the slots of the UI's translations (`UiLanguage.index` in QML): the
//   French source, then de, en, es, fr, pt. The tables of fixed French messages that a
//   window translates (message_translation.hpp) use it.
//
// An int from the window or from QML becomes one of them once, where it enters, and an
// index out of range is French in both.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quillmoor::app {

enum class DataLanguage : std::uint8_t { French, English, Spanish, Portuguese, German };

enum class UiLanguageSlot : std::uint8_t { Source, German, English, Spanish, French, Portuguese };

[[nodiscard]] constexpr DataLanguage data_language(int index) noexcept {
    return index >= 0 && index <= 4 ? static_cast<DataLanguage>(index) : DataLanguage::French;
}

[[nodiscard]] constexpr UiLanguageSlot ui_language_slot(int index) noexcept {
    return index >= 0 && index <= 5 ? static_cast<UiLanguageSlot>(index) : UiLanguageSlot::Source;
}

// A text the program composes, in the five data-file languages: fr, en, es, pt, de.
using LanguageTable = std::array<std::string_view, 5>;

[[nodiscard]] constexpr std::string_view pick_language(const LanguageTable& table, DataLanguage language) noexcept {
    return table[static_cast<std::size_t>(language)];
}

}  // namespace quillmoor::app
