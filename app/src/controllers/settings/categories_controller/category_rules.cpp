/*
 * Lists the category rules in the settings and carries out their addition and deletion. Each
 * operation starts on the controller, makes its service calls in a task spawned on the runner,
 * then posts a result that updates the window. A successful write ends by loading the rules again,
 * so the rows come from a fresh read and not from a local edit. The shared state holds the load
 * counter and the category ids behind the choice list, whose order must match the labels shown.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "controllers/error_message.hpp"
#include "controllers/settings/categories_controller.hpp"
#include "language_table.hpp"
#include "quillmoor/application/category_display.hpp"
#include "quillmoor/application/category_service.hpp"
#include "quillmoor/domain/money.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers {

namespace categories_controller {

// Failures known to shared_save_failure_text are answered first, so the switch sees only the rest.
// Kinds without a case get the general sentence.
std::string rule_error_text(const application::ApplicationError& error, DataLanguage /*language*/) {
    if (const auto shared = shared_save_failure_text(error)) return std::string{*shared};
    using Kind = application::ApplicationError::Kind;
    switch (error.kind()) {
    case Kind::Domain:
        // The detail is tested before it is read: a Domain error without one, or with another kind
        // of detail, gets the general sentence.
        return std::string{error.domain_error() &&
                                   error.domain_error()->kind() == domain::DomainError::Kind::InvalidCategoryRulePattern
                               ? rule_too_short_text
                               : rule_not_saved_text};
    case Kind::CategoryNotInHousehold: return std::string{category_missing_text};
    case Kind::CategoryRuleConflict: return std::string{rule_conflict_text};
    default: return std::string{rule_not_saved_text};
    }
}

// Joins the kind word, a middle dot and the category's path: an income category in German gives
// "Einnahme · " and then its path. The whole list is needed to build that path.
std::string category_kind_label(const domain::Category& category, const std::vector<domain::Category>& categories,
                                DataLanguage language) {
    // fr, en, es, pt, de.
    constexpr LanguageTable income{.fr = "Revenu", .en = "Income", .es = "Ingreso", .pt = "Receita", .de = "Einnahme"};
    constexpr LanguageTable expense{.fr = "Dépense", .en = "Expense", .es = "Gasto", .pt = "Despesa", .de = "Ausgabe"};
    const bool is_income = category.kind() == domain::CategoryKind::Income;
    return std::string{pick_language(is_income ? income : expense, language)} + " \u00B7 " +
           application::category_display::category_path_name(category, categories, language);
}

// Makes one row per rule, in the order of the rules. A rule whose category is not in the list
// keeps its row, with an empty label and is_income false.
std::vector<CategoryRuleData> rule_rows(const std::vector<domain::CategoryRule>& rules,
                                        const std::vector<domain::Category>& categories, DataLanguage language) {
    std::vector<CategoryRuleData> rows;
    rows.reserve(rules.size());
    for (const auto& rule : rules) {
        CategoryRuleData row{QString(), text_of(rule.id().to_string()), text_of(rule.pattern()), false};
        for (const auto& category : categories) {
            if (category.id() != rule.category_id()) continue;
            row.category_label = text_of(category_kind_label(category, categories, language));
            row.is_income = category.kind() == domain::CategoryKind::Income;
            break;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace categories_controller

using namespace categories_controller;

void CategoriesController::load_category_rules() const {
    const MainWindow* const window = context_.window_here();
    const DataLanguage language = window != nullptr ? window->language() : DataLanguage::French;
    // Only the latest load may fill the window. With loads 4 and 5 both running, the result of 4
    // is dropped even if it arrives last, since the counter then reads 5.
    const std::uint64_t number = ++state_->rule_loads;
    context_.runner->spawn([self = *this, language, number] {
        // Called on the spot, this lambda folds both reads into one Result: the first failure
        // returns early, and a success carries both lists.
        application::Result<LoadedRules> loaded = [&]() -> application::Result<LoadedRules> {
            auto rules = application::category_service::list_category_rules(self.database_);
            if (!rules) return application::fail(std::move(rules.error()));
            auto categories = application::category_service::list_categories(self.database_);
            if (!categories) return application::fail(std::move(categories.error()));
            // This order becomes the order of the choice list, as apply_rules builds ids and
            // labels by walking the same vector.
            application::category_display::sort_by_shown_names(*categories, language);
            return LoadedRules{std::move(*rules), std::move(*categories)};
        }();
        self.context_.post([self, number, loaded = std::move(loaded)](MainWindow& target) {
            if (number != self.state_->rule_loads) return;
            self.apply_rules(target, loaded);
        });
    });
}

// On failure only the status text changes: the rows, the choices and the ids behind them stay as
// they were, still matching each other.
void CategoriesController::apply_rules(MainWindow& window, const application::Result<LoadedRules>& loaded) const {
    if (!loaded) {
        window.set_categories_status_text(text_of(categories_load_failed_text));
        return;
    }
    const DataLanguage language = window.language();
    std::vector<CategoryRuleData> rows = rule_rows(loaded->rules, loaded->categories, language);
    std::vector<domain::EntityId> ids;
    std::vector<QString> labels;
    ids.reserve(loaded->categories.size());
    labels.reserve(loaded->categories.size());
    // Both vectors are filled in one pass, so position i names the same category in each.
    // add_category_rule relies on this to turn an index into an id.
    for (const auto& category : loaded->categories) {
        ids.push_back(category.id());
        labels.push_back(text_of(category_kind_label(category, loaded->categories, language)));
    }
    // The picked category follows its id: a reload must not move the choice onto another.
    const int chosen = window.get_category_rule_choice_index();
    int remapped = chosen;
    // An index outside the old ids, such as -1 for no choice, is kept as it is. Otherwise the old
    // id is looked up: with ids A, B, C and choice 2, a new order C, A, B gives 0, and a list
    // without C gives -1.
    if (chosen >= 0 && static_cast<std::size_t>(chosen) < state_->rule_category_ids.size()) {
        const auto found = std::ranges::find(ids, state_->rule_category_ids[static_cast<std::size_t>(chosen)]);
        remapped = found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
    }
    // The old ids are replaced only after the lookup above, which still needs them.
    state_->rule_category_ids = std::move(ids);
    window.set_category_rule_choices(std::move(labels));
    window.set_category_rule_choice_index(remapped);
    window.set_category_rules(std::move(rows));
}

// The category arrives as a position in the choices last shown, and is turned into an id before
// the task starts, so a later reload cannot change which category the rule gets.
void CategoriesController::add_category_rule(const QString& pattern, int category_choice) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    std::optional<domain::EntityId> category_id;
    if (category_choice >= 0 && static_cast<std::size_t>(category_choice) < state_->rule_category_ids.size()) {
        category_id = state_->rule_category_ids[static_cast<std::size_t>(category_choice)];
    }
    // Checked before begin_write, so a missing choice leaves no write begun.
    if (!category_id) {
        common::show_held_text(*window, categories_status,
                               [](DataLanguage) { return std::string{choose_category_text}; });
        return;
    }
    if (!begin_write(*window)) return;
    window->set_categories_status_text(QString());
    context_.runner->spawn([self = *this, pattern = pattern.toStdString(), category_id = *category_id] {
        auto added = application::category_service::add_category_rule(self.database_, pattern, category_id);
        application::Result<void> outcome =
            added ? application::Result<void>{} : application::fail(std::move(added.error()));
        self.context_.post([self, outcome = std::move(outcome)](MainWindow& target) {
            self.apply_rule_changed(target, outcome, true);
        });
    });
}

void CategoriesController::delete_category_rule(const QString& rule_id) const {
    const auto id = domain::EntityId::parse(rule_id.toStdString());
    MainWindow* const window = context_.window_here();
    // begin_write comes last in the test: a malformed id or an absent window returns before a
    // write is begun that no result would end.
    if (!id || window == nullptr || !begin_write(*window)) return;
    context_.runner->spawn([self = *this, id = *id] {
        application::Result<void> outcome = application::category_service::delete_category_rule(self.database_, id);
        self.context_.post([self, outcome = std::move(outcome)](MainWindow& target) {
            self.apply_rule_changed(target, outcome, false);
        });
    });
}

// Ends both kinds of write. A failure keeps the typed pattern and does not reload; a success, or a
// deletion of a rule already gone, loads the list again.
void CategoriesController::apply_rule_changed(MainWindow& window, const application::Result<void>& outcome,
                                              bool added) const {
    window.set_categories_busy(false);
    // A rule already gone is what the deletion wanted.
    const bool gone =
        !added && !outcome && outcome.error().kind() == application::ApplicationError::Kind::CategoryRuleNotFound;
    if (!outcome && !gone) {
        common::show_held_text(window, categories_status, [error = outcome.error()](DataLanguage language) {
            return rule_error_text(error, language);
        });
        return;
    }
    if (added) {
        window.set_category_rule_pattern(QString());
    } else {
        window.set_categories_status_text(QString());
    }
    load_category_rules();
}

}  // namespace quillmoor::app::controllers
