#pragma once

#include <QtCore/QString>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "controllers/controller_context.hpp"
#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/storage/database.hpp"

// The Transactions page, its editor, and the categories and automatic-rules
// sections of the settings. Built here so far: the automatic category rules.
namespace quillmoor::app::controllers {

namespace transactions_controller {

inline constexpr std::string_view choose_category_text = "Choisissez une catégorie.";
inline constexpr std::string_view categories_load_failed_text = "Impossible de charger les catégories.";
inline constexpr std::string_view rule_too_short_text = "Saisissez un texte d\u2019au moins deux lettres.";
inline constexpr std::string_view rule_not_saved_text = "Impossible d\u2019enregistrer la règle.";
inline constexpr std::string_view category_missing_text = "Catégorie introuvable. Actualisez la liste.";
inline constexpr std::string_view rule_conflict_text = "Une règle existe déjà pour ce texte.";

// The line shown for a rule that could not be added or deleted.
[[nodiscard]] std::string_view rule_error_text(const application::ApplicationError& error);

// "Dépense · Loyer": the kind in the language (the rules' own words), then the
// category's display name.
[[nodiscard]] std::string category_kind_label(const domain::Category& category, int language);

// One row per rule, in the rules' order, naming each rule's category among
// `categories` (an empty label and no income flag when it is not there).
[[nodiscard]] std::vector<CategoryRuleData> rule_rows(const std::vector<domain::CategoryRule>& rules,
                                                      const std::vector<domain::Category>& categories, int language);

// The household's rules and its categories in display order.
struct LoadedRules {
    std::vector<domain::CategoryRule> rules;
    std::vector<domain::Category> categories;
};

}  // namespace transactions_controller

class TransactionsController {
public:
    TransactionsController(ControllerContext context, storage::Database database);

    // Installs the handlers built so far. Call on the UI thread while the window exists.
    // Handlers share this controller's state, so it may be dropped after.
    void register_callbacks() const;

    // Loads the rules and the categories the rule form offers; overlapping loads each
    // replace the list in the order their results arrive.
    void load_category_rules() const;
    // Adds a rule for the category at `category_choice` of the form; the text goes
    // to the service as typed.
    void add_category_rule(const QString& pattern, int category_choice) const;
    // Deletes a rule; an identifier that does not parse is ignored.
    void delete_category_rule(const QString& rule_id) const;

private:
    struct Shared {
        // The category of each entry of `category_rule_choices`, same order.
        std::mutex rule_category_ids_mutex;
        std::vector<domain::EntityId> rule_category_ids;
    };

    void apply_rules(MainWindow& window, const application::Result<transactions_controller::LoadedRules>& loaded) const;
    void apply_rule_changed(MainWindow& window, const application::Result<void>& outcome, bool added) const;

    ControllerContext context_;
    storage::Database database_;
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace quillmoor::app::controllers
