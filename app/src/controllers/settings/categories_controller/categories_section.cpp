/*
 * Turns the household's stored categories into what the settings section shows, and fills the
 * editor for one of them. A load reads the service in a spawned job, then posts a closure that
 * writes both the window and the shared state. The state holds lists that run parallel to the
 * window's choices, so a row id or a parent index coming back from the window can be resolved to a
 * category or a group. Once a load is applied, panels still open are brought in line with it.
 * Opening the editor starts from the last applied load and asks the service only whether the
 * category is in use.
 */
#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include "controllers/settings/categories_controller.hpp"
#include "language_table.hpp"
#include "quillmoor/application/category_display.hpp"
#include "quillmoor/application/category_service.hpp"

namespace quillmoor::app::controllers {

namespace categories_controller {
namespace {

namespace display = application::category_display;
using domain::Category;

}  // namespace

std::string section_kind_label(domain::CategoryKind kind, DataLanguage language) {
    // fr, en, es, pt, de.
    constexpr LanguageTable income{.fr = "Revenu", .en = "Income", .es = "Ingreso", .pt = "Receita", .de = "Einnahme"};
    constexpr LanguageTable expense{.fr = "Dépense", .en = "Expense", .es = "Gasto", .pt = "Despesa", .de = "Ausgabe"};
    // A kind other than Income is worded as an expense.
    return std::string{pick_language(kind == domain::CategoryKind::Income ? income : expense, language)};
}

// The rows follow `display` one for one, and a group heading is decided by comparing a row with
// the one before it. The input must therefore already keep a group's categories together: a group
// split in two places would get two headings.
std::vector<CategoryData> category_rows(const std::vector<Category>& display, const std::vector<Category>& loaded,
                                        DataLanguage language) {
    std::vector<CategoryData> rows;
    rows.reserve(display.size());
    std::string previous_group;
    std::string previous_kind;
    for (std::size_t i = 0; i < display.size(); ++i) {
        const Category& c = display[i];
        const std::string group = c.group_name().value_or(std::string{});
        const std::string kind{c.kind().as_str()};
        // A head is alone when no other loaded category carries its group name. With a head Maison
        // and a Loyer under it the flag is false; once Loyer is deleted it is true. A category
        // that is not a head never gets the flag.
        const bool alone = c.is_group_root() && std::ranges::none_of(loaded, [&](const Category& other) {
                               return other.id() != c.id() && other.group_name() == c.group_name();
                           });
        // The values are given by position, so their order must match the fields of CategoryData.
        // The heading flag is true on the first row and wherever group or kind changes: Maison
        // expense, Maison expense, Salaire income gives true, false, true.
        rows.push_back(CategoryData{
            group.empty() ? QString() : text_of(display::category_group_display_name(c, loaded, language)).toUpper(),
            text_of(c.id().to_string()), text_of(section_kind_label(c.kind(), language)),
            text_of(display::category_display_name(c, language)), !c.preset_key().has_value(), alone, c.is_group_root(),
            i == 0 || group != previous_group || kind != previous_kind, c.kind() == domain::CategoryKind::Income});
        previous_group = group;
        previous_kind = kind;
    }
    return rows;
}

ParentChoices parent_choices(std::vector<application::CategoryGroup> groups, const std::vector<Category>& loaded,
                             DataLanguage language) {
    // Each entry holds the sort key of the shown name, the stored group name and the group's
    // position in `groups`. The position comes last: it leads back to the group after sorting, and
    // it settles what the first two leave equal.
    std::vector<std::tuple<std::string, std::string, std::size_t>> keys;
    keys.reserve(groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        keys.emplace_back(display::display_sort_key(
                              display::group_display_name_by_key(groups[i].group_name, loaded, language), language),
                          groups[i].group_name, i);
    }
    std::ranges::sort(keys);
    ParentChoices choices;
    for (const auto& [sort_key, name, index] : keys) {
        const auto& group = groups[index];
        // Name and label are pushed together, so entry i of one list belongs to entry i of the
        // other. save_category relies on this when it turns the chosen index into a group.
        choices.group_names.push_back(group.group_name);
        choices.labels.push_back(text_of(display::group_display_name_by_key(group.group_name, loaded, language) +
                                         " \u00B7 " + section_kind_label(group.kind, language)));
    }
    return choices;
}

}  // namespace categories_controller

using namespace categories_controller;

void CategoriesController::load_categories() const {
    // The number is taken before the job starts, so it reflects the order of the requests and not
    // that of the answers.
    const std::uint64_t number = ++state_->category_loads;
    context_.runner->spawn([self = *this, number] {
        auto loaded = application::category_service::list_categories(self.database_);
        self.context_.post([self, number, loaded = std::move(loaded)](MainWindow& target) {
            // With loads 1 and 2 under way the counter stands at 2, so answer 1 is dropped whether
            // it comes first or last. A dropped load shows neither its rows nor its failure.
            if (number != self.state_->category_loads) return;
            self.apply_categories(target, loaded);
        });
    });
}

void CategoriesController::apply_categories(MainWindow& window,
                                            const application::Result<std::vector<domain::Category>>& loaded) const {
    // A failed load leaves the rows, the counts and the state as they were, so the list on screen
    // still matches what the handlers look up.
    if (!loaded) {
        window.set_categories_status_text(text_of(categories_load_failed_text));
        return;
    }
    const DataLanguage language = window.language();
    // Only this copy is sorted for display. `*loaded` keeps the service's order, which is the one
    // the state stores.
    std::vector<domain::Category> display = *loaded;
    application::category_display::sort_by_shown_names(display, language);
    // The grouping can fail on its own. Its result is looked at only after the rows are set, so
    // the list still appears when a group mixes kinds.
    auto groups = application::category_service::group_categories(*loaded);
    std::vector<CategoryData> rows = category_rows(display, *loaded, language);
    state_->categories = *loaded;
    const auto count = [&](auto&& keep) { return static_cast<int>(std::ranges::count_if(*loaded, keep)); };
    window.set_categories_total_text(QString::number(loaded->size()));
    window.set_categories_default_count(count([](const domain::Category& c) { return c.preset_key().has_value(); }));
    window.set_categories_income_count(
        count([](const domain::Category& c) { return c.kind() == domain::CategoryKind::Income; }));
    window.set_categories_expense_count(
        count([](const domain::Category& c) { return c.kind() == domain::CategoryKind::Expense; }));
    // Every row is a costly item of the list: after one category is added, renamed or
    // deleted only the rows that changed are made again, not the hundred others, and the
    // list stays where it was scrolled.
    window.set_categories_rows(std::move(rows));

    // Keys and choices are emptied together. A parent index the window still holds then finds no
    // group in save_category, which asks for a main category instead of using an old one.
    if (!groups) {
        state_->category_group_keys.clear();
        window.set_category_group_choices(std::vector<QString>{});
        window.set_categories_status_text(text_of(mixed_group_kinds_text));
        return;
    }
    ParentChoices choices = parent_choices(std::move(*groups), *loaded, language);
    // The chosen parent follows its group, wherever the reload puts it.
    std::optional<std::string> chosen;
    // The old index must be read against the old keys, before they are replaced below. With Maison
    // and Santé listed and index 1 chosen, a reload that puts Loisirs in front gives index 2,
    // still Santé.
    const int index = window.get_category_editor_parent_index();
    if (index >= 0 && static_cast<std::size_t>(index) < state_->category_group_keys.size()) {
        chosen = state_->category_group_keys[static_cast<std::size_t>(index)];
    }
    // Stays at -1, no choice, when nothing was chosen or the chosen group is no longer there.
    int parent_index = -1;
    if (chosen) {
        const auto found = std::ranges::find(choices.group_names, *chosen);
        if (found != choices.group_names.end()) {
            parent_index = static_cast<int>(found - choices.group_names.begin());
        }
    }
    // Keys, labels and index change in the same closure, the index last, because it only has
    // meaning against the new lists.
    state_->category_group_keys = std::move(choices.group_names);
    window.set_category_group_choices(std::move(choices.labels));
    window.set_category_editor_parent_index(parent_index);
    // The open editor's refusal of a field, and the rule form's, stay through a reload (a
    // change of language): each goes once its field is mended.
    const common::HeldText* const held = common::held_text(window, categories_status);
    // A refusal tied to no field does not count here, so a reload may clear it even while the
    // editor is open.
    const bool editor_refusal = held != nullptr && held->refusal && window.get_category_editor_open() &&
                                held->field != static_cast<int>(categories_controller::RefusedEditorField::none);
    // The rule form's refusals are held as the section's own line.
    const bool rule_form_refusal = held != nullptr && !held->refusal;
    // A deletion refused stays beside the delete panel's button while the panel is open.
    const bool delete_refusal = held != nullptr && held->refusal && window.get_category_delete_open();
    // When none of the three applies, a successful load empties the line, whatever it said.
    if (!editor_refusal && !rule_form_refusal && !delete_refusal) window.set_categories_status_text(QString());
    follow_open_panels(window, *loaded, language);
}

void CategoriesController::follow_open_panels(MainWindow& window, const std::vector<domain::Category>& loaded,
                                              DataLanguage language) const {
    // A panel left open names its category as the list now does (after a change of
    // language, in the new one); a name the user is typing is left as typed.
    const auto find = [&](const QString& id) {
        // The window holds identifiers as text, so the comparison is made on text and nothing has
        // to be parsed.
        return std::ranges::find_if(loaded,
                                    [&](const domain::Category& c) { return text_of(c.id().to_string()) == id; });
    };
    // An empty id means the editor is creating a category, which has no stored entry to follow.
    if (window.get_category_editor_open() && !window.get_category_editor_id().isEmpty()) {
        if (const auto found = find(window.get_category_editor_id()); found != loaded.end()) {
            window.set_category_editor_group_label(
                text_of(application::category_display::category_group_display_name(*found, loaded, language)));
            // The name is replaced only if it is still the one last shown for this same category.
            // Loyer left untouched is refreshed; Loyer 2 typed over it stays.
            if (window.get_category_editor_id() == state_->editor_shown_id &&
                window.get_category_editor_name() == state_->editor_shown_name) {
                // The remembered name must move with the field. Otherwise save_category would see
                // a difference the user never typed and store the translated name.
                state_->editor_shown_name =
                    text_of(application::category_display::category_display_name(*found, language));
                window.set_category_editor_name(state_->editor_shown_name);
            }
        }
    }
    if (window.get_category_delete_open()) {
        // A category no longer in the list leaves the panel with the name it had.
        if (const auto found = find(window.get_category_delete_id()); found != loaded.end()) {
            window.set_category_delete_name(
                text_of(application::category_display::category_display_name(*found, language)));
        }
    }
}

void CategoriesController::check_category_in_use(const QString& category_id) const {
    const std::string id_text = category_id.toStdString();
    std::optional<domain::Category> category;
    std::vector<domain::Category> listed;
    // The category comes from the last applied load, so an id that load did not contain is
    // answered at once, without a job.
    const auto found = std::ranges::find_if(state_->categories,
                                            [&](const domain::Category& c) { return c.id().to_string() == id_text; });
    if (found != state_->categories.end()) {
        category = *found;
        // The job gets its own copy of the list: a reload may replace the state's list before the
        // answer arrives, and the group label is worked out from this one.
        listed = state_->categories;
    }
    if (!category) {
        if (MainWindow* const window = context_.window_here()) {
            window->set_categories_status_text(text_of(category_missing_text));
        }
        return;
    }
    context_.runner->spawn([self = *this, category = *category, listed = std::move(listed)] {
        auto in_use = application::category_service::category_in_use(self.database_, category.id());
        self.context_.post([self, category, listed, in_use = std::move(in_use)](MainWindow& window) {
            // On failure nothing of the editor has been touched yet, so it does not open half
            // filled.
            if (!in_use) {
                window.set_categories_status_text(text_of(category_open_failed_text));
                return;
            }
            const DataLanguage language = window.language();
            window.set_category_editor_new_subcategory(false);
            window.set_category_editor_is_group_head(category.is_group_root());
            window.set_category_editor_id(text_of(category.id().to_string()));
            // Id and name are remembered as shown, so that save_category and follow_open_panels
            // can tell an untouched name from a typed one.
            self.state_->editor_shown_id = text_of(category.id().to_string());
            self.state_->editor_shown_name =
                text_of(application::category_display::category_display_name(category, language));
            window.set_category_editor_name(self.state_->editor_shown_name);
            window.set_category_editor_group_key(category.group_name() ? text_of(*category.group_name())
                                                                       : text_of(custom_group_text));
            window.set_category_editor_group_label(
                text_of(application::category_display::category_group_display_name(category, listed, language)));
            window.set_category_editor_kind_index(category.kind() == domain::CategoryKind::Income ? 1 : 0);
            window.set_category_editor_in_use(*in_use);
            window.set_categories_status_text(QString());
            // Opened last, once its fields are set and an earlier message is gone.
            window.set_category_editor_open(true);
        });
    });
}

}  // namespace quillmoor::app::controllers
