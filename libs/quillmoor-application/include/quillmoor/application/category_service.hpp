#pragma once

#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/storage/executor.hpp"

namespace quillmoor::application {

// One category line of the built-in catalogue.
struct CatalogueEntry {
    std::string group_label;
    std::string label;
    // slug(group_label) + "." + slug(label), e.g. "abonnement_factures.remb_pret_immobilier".
    std::string preset_key;
    domain::CategoryKind kind = domain::CategoryKind::Expense;

    friend bool operator==(const CatalogueEntry&, const CatalogueEntry&) = default;
};

// A distinct group key of the household with the kind of its categories.
struct CategoryGroup {
    std::string group_name;
    domain::CategoryKind kind = domain::CategoryKind::Expense;

    friend bool operator==(const CategoryGroup&, const CategoryGroup&) = default;
};

// Letters and digits only, common French accents folded to their base letter;
// no case change (callers lower-case first). Other letters ("á", "ñ") stay.
[[nodiscard]] std::string fold_alphanumeric(std::string_view text);

namespace category_service {

// Lower-case ASCII words joined by single "_": French accents fold, every other
// character (other accented letters included) separates words.
[[nodiscard]] std::string category_slug(std::string_view text);

// The 118 built-in categories in catalogue order.
[[nodiscard]] const std::vector<CatalogueEntry>& default_catalogue();

// The current household's categories: grouped ones first, then by slug of the
// group, slug of the name and id text; ties keep the stored order.
[[nodiscard]] Result<std::vector<domain::Category>> list_categories(storage::Executor executor);

// The distinct group names with their kind, ordered by slug, then text, then first
// appearance. Two kinds under one group name is CategoryGroupKindConflict.
[[nodiscard]] Result<std::vector<CategoryGroup>> group_categories(const std::vector<domain::Category>& categories);

// Merges the built-in catalogue into the household: keys already present are
// skipped, a lone user category of the same kind and name slug adopts its entry,
// the rest are created, all in one write: a failure leaves the catalogue as it was. Returns the
// categories as read with adopted ones replaced and new ones appended.
[[nodiscard]] Result<std::vector<domain::Category>> ensure_preset_categories(storage::Executor executor);

// The built-in category under which posted mortgage payments without a classification of
// their own are reported: every data file must have it.
inline constexpr std::string_view mortgage_preset_key = "credits_et_emprunts.credit_immobilier";

// Adds the built-in mortgage category when no category of the household has its preset
// key. It never adopts a user category of the same name: the key must name the built-in
// one. HouseholdNotFound without a household.
[[nodiscard]] Result<void> ensure_mortgage_preset(storage::Executor executor);

// Changes of the household's categories and rules. Each runs its checks and its
// write in one write scope; a name is trimmed and holds 1 to 100 characters
// (Domain InvalidCategoryName), and names are compared by category_slug, only
// within one kind.

// A new name for a stored category and, for a category outside any group only,
// a new kind: one with a group key keeps its stored kind whatever is asked.
struct CategoryUpdate {
    domain::EntityId category_id;
    std::string name;
    domain::CategoryKind kind = domain::CategoryKind::Expense;
};

// Renames (and re-types) one category. Failures in order: HouseholdNotFound,
// CategoryNotInHousehold, the name, DuplicateCategoryInGroup (a main category
// against the main categories and built-in groups of its kind, compared as
// add_category compares them, then any grouped one against the others of its
// group), CategoryKindLocked (something names it).
[[nodiscard]] Result<domain::Category> update_category(storage::Executor executor, const CategoryUpdate& update);

// A new subcategory in the group `group_name`, of that group's kind. Failures in
// order: HouseholdNotFound, CategoryGroupKindConflict (any group of the household
// mixes kinds), CategoryGroupNotFound, the name, DuplicateCategoryInGroup.
[[nodiscard]] Result<domain::Category> create_subcategory(storage::Executor executor, std::string_view name,
                                                          std::string_view group_name);

// A new main category heading its own group (its group key is its id text).
// Failures in order: HouseholdNotFound, the name, DuplicateCategoryInGroup (the
// name of a main category or of a built-in group of the same kind, by its slug or as
// it reads (domain::names_read_alike) in any of the languages the group is shown in).
[[nodiscard]] Result<domain::Category> add_category(storage::Executor executor, std::string_view name,
                                                    domain::CategoryKind kind);

// Removes a category the user made. Failures in order: HouseholdNotFound,
// CategoryNotInHousehold, CategoryProtected (built in), CategoryHasChildren (a
// main category with subcategories), CategoryInUse (named by financial records
// or budgets; its rules go with it).
[[nodiscard]] Result<void> delete_category(storage::Executor executor, const domain::EntityId& category_id);

// Whether stored data other than rules names the household's category (so its
// kind may not change): HouseholdNotFound, CategoryNotInHousehold.
[[nodiscard]] Result<bool> category_in_use(storage::Executor executor, const domain::EntityId& category_id);

// True when a category of the list has exactly the group key, the kind, and the
// name slug of `candidate`.
[[nodiscard]] bool subcategory_name_taken(const std::vector<domain::Category>& categories, std::string_view group_name,
                                          domain::CategoryKind kind, const domain::Category& candidate);

// A new categorisation rule, its text normalised. Failures in order:
// HouseholdNotFound, CategoryNotInHousehold, Domain InvalidCategoryRulePattern,
// CategoryRuleConflict (a rule of the same normalised text).
[[nodiscard]] Result<domain::CategoryRule> add_category_rule(storage::Executor executor, std::string_view pattern,
                                                             const domain::EntityId& category_id);

// The current household's rules, by pattern then id: HouseholdNotFound.
[[nodiscard]] Result<std::vector<domain::CategoryRule>> list_category_rules(storage::Executor executor);

// Removes the household's rule: HouseholdNotFound, CategoryRuleNotFound.
[[nodiscard]] Result<void> delete_category_rule(storage::Executor executor, const domain::EntityId& rule_id);

}  // namespace category_service

// The slug under the name the sort keys use.
[[nodiscard]] inline std::string category_slug_into(std::string_view text) {
    return category_service::category_slug(text);
}

}  // namespace quillmoor::application
