/*
 * Builds the lists of categories a form offers, for expenses or for income, in two shapes: ids
 * with path labels, and numbered choices under group headings. Both start from the same filtered
 * and sorted list, so for the same arguments choice number n is the category at index n - 1 of the
 * ids.
 */
#include "controllers/common/category_choices.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "language_table.hpp"
#include "quillmoor/application/category_display.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers::common {

namespace {

namespace display = application::category_display;

// Both lists take their order from here: a change to the filter or the sort made in one caller
// alone would make a choice number point at another category's id.
std::vector<domain::Category> kept_in_order(const std::vector<domain::Category>& categories, bool expense,
                                            DataLanguage language) {
    const auto kind = expense ? domain::CategoryKind::Expense : domain::CategoryKind::Income;
    std::vector<domain::Category> kept;
    std::ranges::copy_if(categories, std::back_inserter(kept),
                         [&](const domain::Category& category) { return category.kind() == kind; });
    display::sort_by_shown_names(kept, language);
    return kept;
}

}  // namespace

std::string no_category_label(DataLanguage language) {
    static constexpr LanguageTable words{.fr = "Aucune catégorie",
                                         .en = "No category",
                                         .es = "Ninguna categoría",
                                         .pt = "Nenhuma categoria",
                                         .de = "Keine Kategorie"};
    return std::string{pick_language(words, language)};
}

// Ids and labels are filled in step, one of each per category, so an index means the same in both.
// Names are looked up in the full list, not the filtered one.
CategoryChoiceItems category_choice_items(const std::vector<domain::Category>& categories, bool expense,
                                          DataLanguage language) {
    CategoryChoiceItems items;
    for (const auto& category : kept_in_order(categories, expense, language)) {
        items.ids.push_back(category.id());
        items.labels.push_back(display::category_path_name(category, categories, language));
    }
    return items;
}

std::vector<ChoiceData> category_choice_labels(const std::vector<domain::Category>& categories, bool expense,
                                               DataLanguage language) {
    const auto kept = kept_in_order(categories, expense, language);
    std::vector<ChoiceData> out;
    std::optional<std::optional<std::string>> group;  // outer empty: no heading yet
    int number = 0;
    for (const auto& category : kept) {
        // Counted before a category can be skipped, so numbers follow the sorted list and not the
        // rows. If Maison heads a group and sorts before Loyer, the rows are MAISON with -1, then
        // Loyer with 2; number 1 has no row.
        ++number;
        // A heading is written at each change of group, so a group's categories must be neighbours
        // in the sorted list or its heading would appear twice.
        if (!group || *group != category.group_name()) {
            const QString heading =
                text_of(display::category_group_display_name(category, categories, language)).toUpper();
            out.push_back(ChoiceData{heading, -1, true});
            group = category.group_name();
        }
        // The heading stands for a head that has other categories under it.
        const bool shadowed = category.is_group_root() && std::ranges::any_of(kept, [&](const domain::Category& other) {
                                  return other.id() != category.id() && other.group_name() == category.group_name();
                              });
        if (shadowed) continue;
        out.push_back(ChoiceData{text_of(display::category_display_name(category, language)), number, false});
    }
    return out;
}

}  // namespace quillmoor::app::controllers::common
