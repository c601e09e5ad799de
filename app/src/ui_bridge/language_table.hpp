#pragma once

// The program has two ways of numbering its five languages, and they must never be mixed:
//
// - DataLanguage (the domain's Language), the order of the language stored in the data file:
//   fr, en, es, pt, de. The main window's `language_index` and `locale_index` and the
//   regional formats use it.
// - UiLanguageSlot, the slots of the UI's translations (`UiLanguage.index` in QML): the
//   French source, then de, en, es, fr, pt.
//
// An int from the window or from QML becomes one of them once, where it enters, and an
// index out of range is French in both. Past that point only the types travel, and a slot
// names its language through `slot_language`, never by its number.
//
// Every five-language text, composed by the program's logic or translated from a fixed
// French message, is a LanguageTable: one named field per language.

#include <cstdint>

#include "quillmoor/domain/language.hpp"

namespace quillmoor::app {

using DataLanguage = domain::Language;
using domain::LanguageTable;
using domain::pick_language;

enum class UiLanguageSlot : std::uint8_t { Source, German, English, Spanish, French, Portuguese };

[[nodiscard]] constexpr DataLanguage data_language(int index) noexcept { return domain::language_from_index(index); }

[[nodiscard]] constexpr UiLanguageSlot ui_language_slot(int index) noexcept {
    return index >= 0 && index <= 5 ? static_cast<UiLanguageSlot>(index) : UiLanguageSlot::Source;
}

// The language a UI translation slot shows; the French source is French.
[[nodiscard]] constexpr DataLanguage slot_language(UiLanguageSlot slot) noexcept {
    switch (slot) {
    case UiLanguageSlot::German: return DataLanguage::German;
    case UiLanguageSlot::English: return DataLanguage::English;
    case UiLanguageSlot::Spanish: return DataLanguage::Spanish;
    case UiLanguageSlot::Portuguese: return DataLanguage::Portuguese;
    case UiLanguageSlot::Source:
    case UiLanguageSlot::French: break;
    }
    return DataLanguage::French;
}

// Whether a count takes the singular word beside it: one alone, in every language the
// program speaks ("1 compte · 0 transactions", "1 account · 0 transactions").
[[nodiscard]] constexpr bool takes_singular(std::uint64_t count) noexcept { return count == 1; }

// The UI translation slot of a language; French is the French source.
[[nodiscard]] constexpr UiLanguageSlot language_slot(DataLanguage language) noexcept {
    switch (language) {
    case DataLanguage::German: return UiLanguageSlot::German;
    case DataLanguage::English: return UiLanguageSlot::English;
    case DataLanguage::Spanish: return UiLanguageSlot::Spanish;
    case DataLanguage::Portuguese: return UiLanguageSlot::Portuguese;
    case DataLanguage::French: break;
    }
    return UiLanguageSlot::Source;
}

}  // namespace quillmoor::app
