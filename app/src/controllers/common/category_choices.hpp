#pragma once

#include <string>
#include <vector>

#include "language_table.hpp"
#include "main_window_records.hpp"
#include "quillmoor/domain/category.hpp"

// The category choices that the transaction editor, the mortgage payment's correction and
// the scheduled-payment editor offer, from the same category list.
namespace quillmoor::app::controllers::common {

// The categories of one kind that the editor offers, in display order: their ids,
// and labels that name the group before a category that does not head it
// ("Maison › Loyer").
struct CategoryChoiceItems {
    std::vector<domain::EntityId> ids;
    std::vector<std::string> labels;
};
[[nodiscard]] CategoryChoiceItems category_choice_items(const std::vector<domain::Category>& categories, bool expense,
                                                        DataLanguage language);
// The same categories under their group headings (in capitals, value -1); each
// category carries its choice number, and a group's head that has other
// categories is chosen through none but keeps its number.
[[nodiscard]] std::vector<ChoiceData> category_choice_labels(const std::vector<domain::Category>& categories,
                                                             bool expense, DataLanguage language);
// "Aucune catégorie" in the language.
[[nodiscard]] std::string no_category_label(DataLanguage language);

}  // namespace quillmoor::app::controllers::common
