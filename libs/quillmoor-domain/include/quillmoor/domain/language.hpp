#pragma once

// The program's five languages, and texts written once in each of them.

#include <array>
#include <cstdint>
#include <string_view>

namespace quillmoor::domain {

// The languages as the data file and the settings number them: 0 fr, 1 en, 2 es, 3 pt,
// 4 de. The numbers are stored, so they never change.
enum class Language : std::uint8_t { French = 0, English = 1, Spanish = 2, Portuguese = 3, German = 4 };

// Every language, in the stored order.
inline constexpr std::array<Language, 5> every_language{Language::French, Language::English, Language::Spanish,
                                                        Language::Portuguese, Language::German};

// A stored or shown language number as the language: an int becomes one where it enters the
// program, and a number out of range is French.
[[nodiscard]] constexpr Language language_from_index(int index) noexcept {
    return index >= 0 && index <= 4 ? static_cast<Language>(index) : Language::French;
}

// The stored number of the language.
[[nodiscard]] constexpr int language_index(Language language) noexcept { return static_cast<int>(language); }

// A value for each language, in a field named after it. A table is written with designated
// initializers, `{.fr = …, .en = …, .es = …, .pt = …, .de = …}`, which must follow this order,
// so a language can only land in its own field. The leading member refuses a table written
// by position (`{"…", "…", …}`): no text converts to it.
template <class Value>
struct PerLanguage {
    struct ByNameOnly {};
    [[no_unique_address]] ByNameOnly by_name_only{};
    Value fr;
    Value en;
    Value es;
    Value pt;
    Value de;
};

// A text the program composes, in the five languages.
using LanguageTable = PerLanguage<std::string_view>;

template <class Value>
[[nodiscard]] constexpr const Value& pick_language(const PerLanguage<Value>& table, Language language) noexcept {
    switch (language) {
    case Language::English: return table.en;
    case Language::Spanish: return table.es;
    case Language::Portuguese: return table.pt;
    case Language::German: return table.de;
    case Language::French: break;
    }
    return table.fr;
}

// The same for a text table, which may also be written in place: `pick_language({.fr = …}, language)`.
[[nodiscard]] constexpr std::string_view pick_language(const LanguageTable& table, Language language) noexcept {
    return pick_language<std::string_view>(table, language);
}

}  // namespace quillmoor::domain
