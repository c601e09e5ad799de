#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "controllers/common/error_fields.hpp"
#include "controllers/common/held_text.hpp"
#include "controllers/controller_context.hpp"
#include "controllers/error_message.hpp"
#include "editor_values.hpp"
#include "quillmoor/application/category_service.hpp"
#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/domain/household.hpp"
#include "quillmoor/storage/database.hpp"

// The categories and automatic-rules sections of the settings. The categories section
// lists, creates, renames and deletes categories and adds the built-in ones; the rules
// section adds and deletes automatic category rules. After a change of categories every
// screen showing categories reloads (the Transactions page reads them again with its list).
namespace quillmoor::app::controllers {

namespace categories_controller {

inline constexpr std::string_view choose_category_text = "Choisissez une catégorie.";
inline constexpr std::string_view categories_load_failed_text = "Impossible de charger les catégories.";
inline constexpr std::string_view rule_too_short_text = "Saisissez un texte d\u2019au moins deux lettres.";
inline constexpr std::string_view rule_not_saved_text = "Impossible d\u2019enregistrer la règle.";
inline constexpr std::string_view category_missing_text = "Catégorie introuvable. Actualisez la liste.";
inline constexpr std::string_view rule_conflict_text = "Une règle existe déjà pour ce texte.";

inline constexpr std::string_view mixed_group_kinds_text = "Types incohérents dans une catégorie principale.";
inline constexpr std::string_view category_open_failed_text = "Impossible d’ouvrir cette catégorie.";
inline constexpr std::string_view custom_group_text = "Personnalisées";

inline constexpr std::string_view category_invalid_text = "Catégorie invalide. Actualisez la liste.";
inline constexpr std::string_view choose_main_category_text = "Choisissez une catégorie principale.";
inline constexpr std::string_view defaults_failed_text = "Impossible d’ajouter les catégories par défaut.";
inline constexpr std::string_view category_name_invalid_text = "Saisissez un nom de catégorie valide.";
inline constexpr std::string_view subcategory_name_invalid_text = "Saisissez un nom de sous-catégorie valide.";
inline constexpr std::string_view category_create_failed_text =
    "Impossible de créer la catégorie. Vérifiez le nom et le foyer.";
inline constexpr std::string_view category_name_length_text = "Saisissez un nom de catégorie de 1 à 100 caractères.";
static_assert(domain::max_name_chars == 100, "the category name's refusal names the longest name");
inline constexpr std::string_view main_category_exists_text = "Cette catégorie principale existe déjà.";
inline constexpr std::string_view subcategory_exists_text =
    "Cette sous-catégorie existe déjà dans la catégorie choisie.";

// The editor's field a refusal names: the window's `category_editor_refused_field`.
enum class RefusedEditorField : std::uint8_t { QUILLMOOR_CATEGORY_REFUSED_FIELDS(QUILLMOOR_ENUMERATOR) };
// The editor's table of a change's refusals: a name the domain refuses, or one the group
// holds already, stands under the name; a group of mixed kinds under the group chosen.
inline constexpr common::ErrorField<RefusedEditorField> category_change_error_fields[] = {
    {common::any_domain_error, RefusedEditorField::name},
    {application::ApplicationError::Kind::DuplicateCategoryInGroup, RefusedEditorField::name},
    {application::ApplicationError::Kind::CategoryGroupKindConflict, RefusedEditorField::parent},
    {application::ApplicationError::Kind::CategoryKindLocked, RefusedEditorField::none},
    {application::ApplicationError::Kind::CategoryProtected, RefusedEditorField::none},
    {application::ApplicationError::Kind::CategoryHasChildren, RefusedEditorField::none},
    {application::ApplicationError::Kind::CategoryInUse, RefusedEditorField::none},
    {application::ApplicationError::Kind::DiskFull, RefusedEditorField::none},
    {application::ApplicationError::Kind::DiskFailure, RefusedEditorField::none},
    {application::ApplicationError::Kind::LedgerSumOutOfRange, RefusedEditorField::none},
    {application::ApplicationError::Kind::Repository, RefusedEditorField::none},
};
// A new subcategory with no main category chosen: the editor refuses it before asking the
// service, under the kind the service would answer for a group it cannot find.
inline constexpr common::ErrorKind no_main_category_kind{application::ApplicationError::Kind::CategoryGroupNotFound};
inline constexpr std::string_view kind_locked_text = "Le type de cette catégorie ne peut plus être modifié.";
inline constexpr std::string_view group_kinds_conflict_text = "Types incohérents dans cette catégorie principale.";
inline constexpr std::string_view category_update_failed_text = "Impossible de modifier la catégorie.";
inline constexpr std::string_view subcategory_create_failed_text = "Impossible de créer la sous-catégorie.";
inline constexpr std::string_view category_protected_text = "Cette catégorie prédéfinie est protégée.";
inline constexpr std::string_view category_has_children_text =
    "Cette catégorie contient des sous-catégories. Supprimez-les d’abord.";
inline constexpr std::string_view category_in_use_text =
    "Suppression impossible : cette catégorie est utilisée par des opérations, budgets ou règles récurrentes.";
inline constexpr std::string_view category_delete_failed_text = "Impossible de supprimer la catégorie.";

// What a category change was, for the wording of its refusal.
enum class CategoryChange : std::uint8_t { RenameMain, RenameOther, CreateSubcategory, CreateMain, Delete };

// The line shown for a refused category change of the kind `change`.
template <CategoryChange change>
[[nodiscard]] std::string category_change_error_text(const application::ApplicationError& error, DataLanguage language);

// The kind as the categories section words it.
[[nodiscard]] std::string section_kind_label(domain::CategoryKind kind, DataLanguage language);

// The rows of the categories section for `display` (the categories in display
// order); group labels and subcategories are looked up in `loaded`.
[[nodiscard]] std::vector<CategoryData> category_rows(const std::vector<domain::Category>& display,
                                                      const std::vector<domain::Category>& loaded,
                                                      DataLanguage language);

// The groups offered as parents, by group display name then key, with their labels
// ("Maison · Dépense").
// The line of the categories and rules sections.
inline constexpr common::StatusLine categories_status{&MainWindow::get_categories_status_text,
                                                      &MainWindow::set_categories_status_text};

struct ParentChoices {
    std::vector<std::string> group_names;
    std::vector<QString> labels;
};
[[nodiscard]] ParentChoices parent_choices(std::vector<application::CategoryGroup> groups,
                                           const std::vector<domain::Category>& loaded, DataLanguage language);

// The line shown for a rule that could not be added or deleted.
[[nodiscard]] std::string rule_error_text(const application::ApplicationError& error, DataLanguage language);

// "Dépense · Maison › Loyer": the kind in the language (the rules' own words), then the
// category named with its group among `categories` (a group's head by its name alone),
// so that two categories of one name in two groups read apart in the rule form.
[[nodiscard]] std::string category_kind_label(const domain::Category& category,
                                              const std::vector<domain::Category>& categories, DataLanguage language);

// One row per rule, in the rules' order, naming each rule's category among
// `categories` (an empty label and no income flag when it is not there).
[[nodiscard]] std::vector<CategoryRuleData> rule_rows(const std::vector<domain::CategoryRule>& rules,
                                                      const std::vector<domain::Category>& categories,
                                                      DataLanguage language);

// The household's rules and its categories in display order.
struct LoadedRules {
    std::vector<domain::CategoryRule> rules;
    std::vector<domain::Category> categories;
};

}  // namespace categories_controller

class CategoriesController {
public:
    CategoriesController(ControllerContext context, storage::Database database);

    // Installs the handlers of both sections. Call on the UI thread while the window
    // exists. Handlers share this controller's state, so it may be dropped after.
    void register_callbacks() const;

    // Loads the categories section: rows, counts and parent choices, keeping the chosen
    // parent by its group. Overlapping loads are shown in the order they arrive.
    void load_categories() const;
    // Opens the category editor on a listed category, its kind locked while stored
    // data names it.
    void check_category_in_use(const QString& category_id) const;
    // Adds the missing built-in categories, then refreshes every screen showing categories.
    void sync_default_categories() const;
    // Renames the category in the editor, or creates a subcategory under the chosen parent.
    void save_category(const QString& name, int kind_index) const;
    // Creates a main category (kind 1 income, any other expense).
    void add_category(const QString& name, int kind_index) const;
    // Deletes a category the user made.
    void delete_category(const QString& category_id) const;

    // Loads the rules and the categories the rule form offers; overlapping loads each
    // replace the list in the order their results arrive.
    void load_category_rules() const;
    // Adds a rule for the category at `category_choice` of the form; the text goes
    // to the service as typed.
    void add_category_rule(const QString& pattern, int category_choice) const;
    // Deletes a rule; an identifier that does not parse is ignored.
    void delete_category_rule(const QString& rule_id) const;

private:
    // What the sections showed last; read and written on the UI thread only (handlers
    // and the closures jobs post back), so it needs no lock.
    struct State {
        // The household's categories as the section last loaded them, in the service's order.
        std::vector<domain::Category> categories;
        // The group of each entry of `category_group_choices`, same order.
        std::vector<std::string> category_group_keys;
        // The category of each entry of `category_rule_choices`, same order.
        std::vector<domain::EntityId> rule_category_ids;
        // The name the editor last showed for the category `editor_shown_id` (its display
        // name): saved as it is, the category keeps its stored name, and so a built-in one
        // its translations.
        QString editor_shown_id;
        QString editor_shown_name;
        // Loads are numbered: an older load answering after a newer one is not shown.
        std::uint64_t category_loads = 0;
        std::uint64_t rule_loads = 0;
        // The editor's name when a change of it was refused: a refusal of that name goes
        // once another is typed.
        QString refused_name;
    };

    // The editor's refusal after an edit of it: it goes once what it refused is mended.
    void withdraw_mended_refusal() const;

    // One categories or rules write at a time: true when this one may start (the window's
    // busy flag is then set until its result).
    [[nodiscard]] bool begin_write(MainWindow& window) const;

    void apply_categories(MainWindow& window, const application::Result<std::vector<domain::Category>>& loaded) const;
    void follow_open_panels(MainWindow& window, const std::vector<domain::Category>& loaded,
                            DataLanguage language) const;
    // Runs a category change on the runtime; on success `done` updates the window before
    // every screen showing categories reloads, on failure `refusal_text` words the refusal.
    // `concerns` tells, when the result arrives, whether the editor or panel still shows the
    // item the change was asked for: only then is it closed, or the refusal shown in it.
    void change_categories(ErrorMessage* refusal_text,
                           std::function<application::Result<void>(const storage::Database&)> work,
                           std::function<void(MainWindow&)> done, bool categories_first,
                           std::function<bool(const MainWindow&)> concerns) const;
    void refresh_after_category_change(MainWindow& window, bool categories_first) const;
    void apply_rules(MainWindow& window, const application::Result<categories_controller::LoadedRules>& loaded) const;
    void apply_rule_changed(MainWindow& window, const application::Result<void>& outcome, bool added) const;

    ControllerContext context_;
    storage::Database database_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace quillmoor::app::controllers
