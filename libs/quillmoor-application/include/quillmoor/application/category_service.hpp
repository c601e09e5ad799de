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

}  // namespace category_service

// The slug under the name the sort keys use.
[[nodiscard]] inline std::string category_slug_into(std::string_view text) {
    return category_service::category_slug(text);
}

}  // namespace quillmoor::application
