#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/domain/category.hpp"
#include "quillmoor/domain/language.hpp"
#include "quillmoor/domain/name_order.hpp"

// Categories as every screen shows them in the UI language, without changing the data file: a
// built-in category is stored under its French name and translated only while
// it still bears that name.
namespace quillmoor::application::category_display {

// What an amount without a category is called in each language: the services give such
// amounts its French word (the import's rows, the dashboard's slices), the screens and the
// export write it in theirs, and the import reads any of the five as no category, so that a
// file the program wrote is read back as it was.
inline constexpr domain::LanguageTable uncategorised_names{.fr = "Non catégorisé",
                                                           .en = "Uncategorized",
                                                           .es = "Sin categoría",
                                                           .pt = "Sem categoria",
                                                           .de = "Nicht kategorisiert"};
inline constexpr std::string_view uncategorised_name = uncategorised_names.fr;

// The French name of a built-in category or group and its name in the language.
struct PresetTranslation {
    std::string_view french;
    std::string_view localized;

    friend bool operator==(const PresetTranslation&, const PresetTranslation&) = default;
};

// The line of the built-in table for a preset key, or "group:" followed by a
// built-in group's key; none for any other key.
[[nodiscard]] std::optional<PresetTranslation> preset_category_translation(std::string_view key,
                                                                           domain::Language language);

// `stored_name`, unless `preset_key` names a built-in category and the name is still its
// preset's French name byte for byte: then that preset's name in the language. A name the
// user changed is theirs, shown as stored. Every list that shows a category's name by its
// stored name and key (the categories, the dashboard's slices, the import's rows) reads it here.
[[nodiscard]] std::string shown_category_name(const std::optional<std::string>& preset_key,
                                              std::string_view stored_name, domain::Language language);

// shown_category_name of the category's key and name.
[[nodiscard]] std::string category_display_name(const domain::Category& category, domain::Language language);

// The name of a group: its main category's display name; else, for a built-in
// group, the group's translation (the key when the table lacks it); else the key.
[[nodiscard]] std::string group_display_name_by_key(std::string_view group_name,
                                                    const std::vector<domain::Category>& categories,
                                                    domain::Language language);

// The name of the category's group, "Personnalisées" (translated) outside any group.
[[nodiscard]] std::string category_group_display_name(const domain::Category& category,
                                                      const std::vector<domain::Category>& categories,
                                                      domain::Language language);

// The category as a choice among every category names it: its display name when it
// heads its group, else its group's name, " › " and its display name ("Maison › Loyer"),
// so that two categories of one name in two groups read apart.
[[nodiscard]] std::string category_path_name(const domain::Category& category,
                                             const std::vector<domain::Category>& categories,
                                             domain::Language language);

// The key of the one order of names, the accounts' too.
using domain::display_sort_key;

// The order of the names shown in `language`: by group name, the main category
// first in its group, then by display name, group key, id text and position
// before sorting. Each key is built once per category.
void sort_by_shown_names(std::vector<domain::Category>& categories, domain::Language language);

}  // namespace quillmoor::application::category_display
