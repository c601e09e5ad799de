/*
 * Builds the category choices of the transaction editor and swaps them in when the direction
 * changes. The choices exist in two forms, a flat list of ids with path labels and a grouped list
 * with headings, and both come from the same filtered and sorted categories. That shared order
 * lets a number in the grouped list point into the flat one, with 0 left for no category. The swap
 * also carries the chosen category and the split lines over from the old ids to the new.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "controllers/transactions_controller.hpp"
#include "quillmoor/application/category_display.hpp"
#include "language_table.hpp"

namespace quillmoor::app::controllers {

namespace transactions_controller {

namespace {

namespace display = application::category_display;

// Both list builders must go through this function. If one of them filtered or sorted differently,
// the numbers of the grouped rows would select the wrong ids.
std::vector<domain::Category> kept_in_order(const std::vector<domain::Category>& categories, bool expense,
                                            DataLanguage language) {
    const auto kind = expense ? domain::CategoryKind::Expense : domain::CategoryKind::Income;
    std::vector<domain::Category> kept;
    std::ranges::copy_if(categories, std::back_inserter(kept),
                         [&](const domain::Category& category) { return category.kind() == kind; });
    display::sort_categories_for_display(kept, language);
    return kept;
}

}  // namespace

std::string no_category_label(DataLanguage language) {
    static constexpr LanguageTable words{.fr = "Aucune catégorie", .en = "No category", .es = "Ninguna categoría",
                                                           .pt = "Nenhuma categoria", .de = "Keine Kategorie"};
    return std::string{pick_language(words, language)};
}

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
        // Counted before any row is skipped, so the number is always the position in the flat id
        // list plus one. With Food, Groceries under Food, and Transport alone, Food is 1 but shows
        // only as a heading, Groceries gets 2 and Transport 3.
        ++number;
        // The nested optional tells "no heading yet" from "a category without a group", so a first
        // category without a group still gets its heading.
        if (!group || *group != category.group_name()) {
            const QString heading =
                QString::fromStdString(display::category_group_display_name(category, categories, language)).toUpper();
            out.push_back(ChoiceData{heading, -1, true});
            group = category.group_name();
        }
        // The heading stands for a head that has other categories under it.
        const bool shadowed = category.is_group_root() && std::ranges::any_of(kept, [&](const domain::Category& other) {
                                  return other.id() != category.id() && other.group_name() == category.group_name();
                              });
        if (shadowed) continue;
        out.push_back(
            ChoiceData{QString::fromStdString(display::category_display_name(category, language)), number, false});
    }
    return out;
}


void TransactionEditor::rebuild_editor_categories(int direction) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    // Copied before the page's list is replaced, because both the chosen category and the split
    // lines are still expressed as positions in the old list.
    const std::vector<domain::EntityId> old_ids = page_->editor_category_ids;
    const std::optional<domain::EntityId> chosen = entry_at(old_ids, window->get_editor_category_index() - 1);
    const std::vector<domain::Category> categories = page_->categories;
    const DataLanguage language = window->language();
    const bool expense = direction != 1;
    CategoryChoiceItems items = category_choice_items(categories, expense, language);
    int index = 0;
    if (chosen) {
        const auto found = std::ranges::find(items.ids, *chosen);
        if (found != items.ids.end()) index = 1 + static_cast<int>(found - items.ids.begin());
    }
    // Must run before the next line moves the new ids away, as it needs the old and the new list
    // side by side.
    part<SplitLines>().remap_split_lines(old_ids, items.ids);
    page_->editor_category_ids = std::move(items.ids);
    std::vector<QString> labels{QString::fromStdString(no_category_label(language))};
    for (const auto& label : items.labels) labels.push_back(QString::fromStdString(label));
    window->set_editor_category_labels(std::move(labels));
    window->set_editor_category_items(category_choice_labels(categories, expense, language));
    // Set after the labels and items, so that the index refers to the new list. A category found
    // at position 2 gives index 3; one that is gone gives 0.
    window->set_editor_category_index(index);
    part<SplitLines>().refresh_split_summary();
}

}  // namespace transactions_controller

}  // namespace quillmoor::app::controllers
