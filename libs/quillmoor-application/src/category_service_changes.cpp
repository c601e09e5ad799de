/*
 * Creates, renames and deletes a household's own categories, and manages the rules that tie a text
 * pattern to a category. Each operation runs in one executor scope: it reads the current
 * household, checks the request against what is stored, and writes last on the same connection, so
 * a refused request has written nothing. A main category is marked by carrying its own id as its
 * group name, and its subcategories carry that same text; built-in groups are known by their label
 * instead. Name checks compare slugs, so names differing only in case or French accents count as
 * equal.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "quillmoor/application/category_display.hpp"
#include "quillmoor/application/category_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/domain/household.hpp"
#include "quillmoor/domain/language.hpp"
#include "quillmoor/storage/category_repository.hpp"
#include "quillmoor/storage/category_rule_repository.hpp"

namespace quillmoor::application::category_service {
namespace {

namespace repo = storage::category_repository;
using domain::Category;
using domain::CategoryKind;
using domain::EntityId;
using Kind = ApplicationError::Kind;

// Every name under which the window shows the group `head` heads, in any language: a main
// category's own, a built-in group's stored key and its translations.
std::vector<std::string> head_names(const Category& head) {
    std::vector<std::string> names;
    // A main category's group name is its id, which the user does not read, so the names come from
    // its display name instead.
    if (head.is_group_root()) {
        for (const domain::Language language : domain::every_language) {
            names.push_back(category_display::category_display_name(head, language));
        }
        return names;
    }
    // From here on the category stands for a built-in group, whose stored key is its French label,
    // for instance "Santé", looked up as "group:Santé". A language without a translation adds no
    // name, but the stored key is always in the list.
    const std::string key = head.group_name().value_or(std::string{});
    names.push_back(key);
    for (const domain::Language language : domain::every_language) {
        if (const auto shown = category_display::preset_category_translation("group:" + key, language)) {
            names.emplace_back(shown->localized);
        }
    }
    return names;
}

// What a main category's name must not repeat: the names of the main categories and of the
// built-in groups of its kind, by the slug the stored names are compared with and as the user
// reads them. A group is shown translated, and the window's language changes at any time:
// a name it shows in any language would, in that language, stand beside it under one name,
// and the subcategory editor's choices could not tell the two groups apart.
bool heads_taken(const std::vector<Category>& categories, const Category& candidate) {
    const std::string slug = category_slug(candidate.name());
    return std::ranges::any_of(categories, [&](const Category& other) {
        // Skipping the candidate's own id lets a main category be saved under the name it already
        // has. The other kind is skipped as well, so an expense and an income group may share a
        // name.
        if (other.id() == candidate.id() || other.kind() != candidate.kind()) return false;
        // What remains is main categories and preset categories, the latter standing in for the
        // built-in group they belong to. A user's subcategory heads nothing and does not block the
        // name.
        if (!other.is_group_root() && !other.preset_key()) return false;
        return std::ranges::any_of(head_names(other), [&](const std::string& name) {
            // Either test is enough to refuse. The slug treats "Épargne" and "epargne" as one;
            // names_read_alike adds its own comparison of the names as read.
            return category_slug(name) == slug || domain::names_read_alike(name, candidate.name());
        });
    });
}

// Category::create returns a category without group or preset key, so an update built from it
// alone would take the category out of its group. This puts back what the stored one had. The case
// with both keys comes first, because restoring the group name alone would lose the preset key.
Result<Category> with_keys_of(const Category& stored, Result<Category> renamed) {
    if (!renamed) return renamed;
    if (stored.group_name() && stored.preset_key())
        return renamed->with_preset(*stored.group_name(), *stored.preset_key());
    if (stored.group_name()) return renamed->with_group_name(*stored.group_name());
    return renamed;
}

// The current household and its categories, read on the scope's connection.
struct HouseholdCategories {
    domain::Household household;
    std::vector<Category> categories;
};
// Called inside an operation's scope, so the checks that follow and the final write use the same
// connection as this read.
Result<HouseholdCategories> household_categories(storage::Connection& connection) {
    auto household = household_service::current_household(connection);
    if (!household) return fail(std::move(household.error()));
    auto categories = repo::list_categories(connection, *household);
    if (!categories) return fail(std::move(categories.error()));
    return HouseholdCategories{std::move(*household), std::move(*categories)};
}

// Turns a domain error into the application's error type, so a bad name travels the same path as
// other failures.
Result<Category> created(std::expected<Category, domain::DomainError> category) {
    if (!category) return fail(category.error());
    return std::move(*category);
}

}  // namespace

// The candidate is not excluded, so a caller changing a stored category must leave it out of the
// list first, as update_category does. A main category counts as a member of its own group: a
// subcategory cannot take its main category's name. The same name in two different groups is
// allowed.
bool subcategory_name_taken(const std::vector<Category>& categories, std::string_view group_name, CategoryKind kind,
                            const Category& candidate) {
    const std::string slug = category_slug(candidate.name());
    return std::ranges::any_of(categories, [&](const Category& other) {
        return other.group_name() && *other.group_name() == group_name && other.kind() == kind &&
               category_slug(other.name()) == slug;
    });
}

// Saves a new name, and for a category outside every group possibly a new kind, under the same id.
// For a category in a group the requested kind is ignored without an error.
Result<Category> update_category(storage::Executor executor, const CategoryUpdate& update) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<Category> {
        auto read = household_categories(connection);
        if (!read) return fail(std::move(read.error()));
        const domain::Household& household = read->household;
        std::vector<Category>& categories = read->categories;
        // Searching the household's own list makes an id from another household look the same as
        // an unknown one.
        const auto stored = std::ranges::find(categories, update.category_id, &Category::id);
        if (stored == categories.end()) return fail(Kind::CategoryNotInHousehold);

        // A group holds one kind, so only a category outside every group may change it.
        const CategoryKind kind = stored->group_name() ? stored->kind() : update.kind;
        auto updated =
            with_keys_of(*stored, created(Category::create(stored->id(), household.id(), update.name, kind)));
        if (!updated) return updated;

        // A main category is checked twice: here against the other main categories and built-in
        // groups, and below, because it has a group name too, against its own subcategories.
        if (updated->is_group_root() && heads_taken(categories, *updated)) {
            return fail(Kind::DuplicateCategoryInGroup);
        }
        if (updated->group_name()) {
            // Without this copy the category would meet its own stored name, and a change that
            // leaves the slug alone, such as "Epicerie" to "Épicerie", would be refused as a
            // duplicate.
            std::vector<Category> others;
            std::ranges::copy_if(categories, std::back_inserter(others),
                                 [&](const Category& c) { return c.id() != updated->id(); });
            if (subcategory_name_taken(others, *updated->group_name(), kind, *updated)) {
                return fail(Kind::DuplicateCategoryInGroup);
            }
        }
        // Use matters only when the kind changes; a category in use can still be renamed.
        if (kind != stored->kind()) {
            auto in_use = repo::is_category_in_use(connection, stored->id());
            if (!in_use) return fail(std::move(in_use.error()));
            if (*in_use) return fail(Kind::CategoryKindLocked);
        }
        auto changed = repo::update_category(connection, *updated);
        if (!changed) return fail(std::move(changed.error()));
        if (*changed != 1) return fail(Kind::CategoryKindLocked);
        return updated;
    });
}

// Adds a category to an existing group and takes the kind from that group, so the caller cannot
// mix kinds. Because the groups are derived from all categories, a kind conflict in any one of
// them makes this fail.
Result<Category> create_subcategory(storage::Executor executor, std::string_view name, std::string_view group_name) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<Category> {
        auto read = household_categories(connection);
        if (!read) return fail(std::move(read.error()));
        const domain::Household& household = read->household;
        std::vector<Category>& categories = read->categories;
        auto groups = group_categories(categories);
        if (!groups) return fail(std::move(groups.error()));
        // group_name is the stored key, compared exactly: the label of a built-in group or the id
        // text of a main category, not a translated name.
        const auto group = std::ranges::find(*groups, group_name, &CategoryGroup::group_name);
        if (group == groups->end()) return fail(Kind::CategoryGroupNotFound);

        auto candidate = created(Category::create(EntityId::generate(), household.id(), name, group->kind));
        if (!candidate) return candidate;
        Category subcategory = candidate->with_group_name(std::string{group_name});
        // The full list can be passed here, since the new id is not in it yet.
        if (subcategory_name_taken(categories, group_name, group->kind, subcategory)) {
            return fail(Kind::DuplicateCategoryInGroup);
        }
        if (auto stored = repo::insert_category(connection, subcategory); !stored)
            return fail(std::move(stored.error()));
        return subcategory;
    });
}

// Creates a main category, which heads a group from the start, even before it has any subcategory.
Result<Category> add_category(storage::Executor executor, std::string_view name, CategoryKind kind) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<Category> {
        auto read = household_categories(connection);
        if (!read) return fail(std::move(read.error()));
        const domain::Household& household = read->household;
        std::vector<Category>& categories = read->categories;
        auto candidate = created(Category::create(EntityId::generate(), household.id(), name, kind));
        if (!candidate) return candidate;
        if (heads_taken(categories, *candidate)) return fail(Kind::DuplicateCategoryInGroup);

        // The category's own id as group name is what marks it as a main category. Subcategories
        // store this id text, not the name, so renaming the main category leaves them untouched.
        Category main = candidate->with_group_name(candidate->id().to_string());
        if (auto stored = repo::insert_category(connection, main); !stored) return fail(std::move(stored.error()));
        return main;
    });
}

Result<bool> category_in_use(storage::Executor executor, const EntityId& category_id) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<bool> {
        auto read = household_categories(connection);
        if (!read) return fail(std::move(read.error()));
        // Membership is checked first, so an id outside the household gives an error instead of a
        // plain "not in use".
        if (std::ranges::find(read->categories, category_id, &Category::id) == read->categories.end()) {
            return fail(Kind::CategoryNotInHousehold);
        }
        return repo::is_category_in_use(connection, category_id);
    });
}

// Deletes a user's category after ruling out, in this order, an unknown id, a preset, a main
// category with subcategories, and one that is still referenced. The order decides which reason
// the caller gets when several apply.
Result<void> delete_category(storage::Executor executor, const EntityId& category_id) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<void> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        auto protection = repo::find_category_protection(connection, category_id, household->id());
        if (!protection) return fail(std::move(protection.error()));
        // Two layers are unpacked here: the outer result tells whether the read worked, the inner
        // optional whether the household has such a category.
        if (!*protection) return fail(Kind::CategoryNotInHousehold);
        if ((*protection)->preset_key) return fail(Kind::CategoryProtected);

        const std::string id_text = category_id.to_string();
        const std::string group = (*protection)->group_name.value_or(std::string{});
        // True only for a main category. A subcategory's group is another category's id or a
        // built-in label, so it has no children to look for. Deleting a main category that has
        // some would leave them pointing at an id that no longer exists.
        if (group == id_text) {
            auto children = repo::has_subcategories(connection, household->id(), id_text, category_id);
            if (!children) return fail(std::move(children.error()));
            if (*children) return fail(Kind::CategoryHasChildren);
        }
        auto referenced = repo::is_category_referenced(connection, category_id, group);
        if (!referenced) return fail(std::move(referenced.error()));
        if (*referenced) return fail(Kind::CategoryInUse);

        auto removed = repo::delete_custom_category(connection, category_id, household->id());
        if (!removed) return fail(std::move(removed.error()));
        // The category was found above, so any count but one is reported as a storage failure and
        // not as success.
        if (*removed != 1) return fail(Kind::Repository);
        return {};
    });
}

// A pattern may occur once per household, whichever category it leads to; a second rule with the
// same pattern is refused even for a category of the other kind.
Result<domain::CategoryRule> add_category_rule(storage::Executor executor, std::string_view pattern,
                                               const EntityId& category_id) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<domain::CategoryRule> {
        auto read = household_categories(connection);
        if (!read) return fail(std::move(read.error()));
        const domain::Household& household = read->household;
        std::vector<Category>& categories = read->categories;
        if (std::ranges::find(categories, category_id, &Category::id) == categories.end()) {
            return fail(Kind::CategoryNotInHousehold);
        }
        auto rule = domain::CategoryRule::create(EntityId::generate(), household.id(), pattern, category_id);
        if (!rule) return fail(rule.error());

        auto rules = storage::category_rule_repository::list_rules(connection, household.id());
        if (!rules) return fail(std::move(rules.error()));
        // Compares the pattern held by the created rule, not the raw argument, so both sides have
        // passed through the same creation step.
        if (std::ranges::find(*rules, rule->pattern(), &domain::CategoryRule::pattern) != rules->end()) {
            return fail(Kind::CategoryRuleConflict);
        }
        if (auto stored = storage::category_rule_repository::insert_rule(connection, *rule); !stored) {
            return fail(std::move(stored.error()));
        }
        return std::move(*rule);
    });
}

Result<std::vector<domain::CategoryRule>> list_category_rules(storage::Executor executor) {
    return executor.read_consistently(
        [&](storage::Connection& connection) -> Result<std::vector<domain::CategoryRule>> {
            auto household = household_service::current_household(connection);
            if (!household) return fail(std::move(household.error()));
            return storage::category_rule_repository::list_rules(connection, household->id());
        });
}

// The household id goes along with the rule id, and there is no lookup beforehand: the outcome for
// an unknown rule is whatever delete_rule reports.
Result<void> delete_category_rule(storage::Executor executor, const EntityId& rule_id) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<void> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        return storage::category_rule_repository::delete_rule(connection, household->id(), rule_id);
    });
}

}  // namespace quillmoor::application::category_service
