#include "quillmoor/storage/category_repository.hpp"

#include <optional>
#include <string>

#include "quillmoor/storage/decoding.hpp"

namespace quillmoor::storage::category_repository {

using application::ApplicationError;
using domain::Category;
using domain::CategoryKind;

namespace {


}  // namespace

Result<Category> category_from_row(const Row& row) {
    // Every column is read before any is interpreted, so a missing or NULL one
    // is Repository whatever the others hold.
    auto id_text = row.text("id");
    if (!id_text) return fail(repository_error(id_text.error()));
    auto household_text = row.text("household_id");
    if (!household_text) return fail(repository_error(household_text.error()));
    auto name = row.text("name");
    if (!name) return fail(repository_error(name.error()));
    auto kind_text = row.text("kind");
    if (!kind_text) return fail(repository_error(kind_text.error()));
    auto group_name = row.optional_text("group_name");
    if (!group_name) return fail(repository_error(group_name.error()));
    auto preset_key = row.optional_text("preset_key");
    if (!preset_key) return fail(repository_error(preset_key.error()));

    auto id = parse_entity_id(std::move(*id_text));
    if (!id) return fail(id.error());
    auto household_id = parse_entity_id(std::move(*household_text));
    if (!household_id) return fail(household_id.error());
    const auto kind = CategoryKind::parse(*kind_text);
    if (!kind) return fail(ApplicationError::Kind::Repository);

    auto category = Category::create(*id, *household_id, *name, *kind);
    if (!category) return fail(category.error());

    // A preset key only has meaning inside a group; one stored without a group is ignored.
    if (!*group_name) return std::move(*category);
    if (!*preset_key) return category->with_group_name(std::move(**group_name));
    return category->with_preset(std::move(**group_name), std::move(**preset_key));
}

Result<std::vector<Category>> list_categories(Executor executor, const domain::Household& household) {
    const std::string household_id = household.id().to_string();
    return executor.run([&](Connection& connection) {
        return query_all(connection,
                         "SELECT id, household_id, name, kind, group_name, preset_key FROM categories "
                         "WHERE household_id = ? ORDER BY group_name, name, id",
                         category_from_row, household_id);
    });
}

Result<void> insert_category(Executor executor, const Category& category) {
    return executor.run([&](Connection& connection) -> Result<void> {
        auto written = execute(connection,
                               "INSERT INTO categories (id, household_id, name, kind, group_name, preset_key) "
                               "VALUES (?, ?, ?, ?, ?, ?)",
                               category.id().to_string(), category.household_id().to_string(), category.name(),
                               category.kind().as_str(), category.group_name(), category.preset_key());
        if (!written) return fail(written.error());
        return {};
    });
}

Result<void> upsert_preset_category(Executor executor, std::string_view preset_key, const Category& category) {
    const std::string id = category.id().to_string();
    const std::string household_id = category.household_id().to_string();
    const std::optional<std::string>& group_name = category.group_name();

    auto write = [&](Connection& connection) -> Result<void> {
        // Only the preset key and the group change: the user's name and kind of
        // an adopted category are kept.
        auto adopted = execute(connection,
                               "UPDATE categories SET preset_key = ?, group_name = ? "
                               "WHERE id = ? AND household_id = ? AND preset_key IS NULL",
                               preset_key, group_name, id, household_id);
        if (!adopted) return fail(adopted.error());
        if (*adopted > 0) return {};
        auto inserted = execute(connection,
                                "INSERT INTO categories (id, household_id, name, kind, preset_key, group_name) "
                                "VALUES (?, ?, ?, ?, ?, ?)",
                                id, household_id, category.name(), category.kind().as_str(), preset_key,
                                group_name);
        if (!inserted) return fail(inserted.error());
        return {};
    };

    return executor.write_atomically([&](Connection& connection) { return write(connection); });
}

Result<bool> is_category_in_use(Executor executor, const domain::EntityId& category_id) {
    const std::string id = category_id.to_string();
    // Categorisation rules are left out on purpose: they go with their category.
    return executor.run([&](Connection& connection) {
        return query_exists(connection,
                            "SELECT EXISTS (SELECT 1 FROM transaction_splits WHERE category_id = ?) "
                            "OR EXISTS (SELECT 1 FROM budget_lines WHERE category_id = ?) "
                            "OR EXISTS (SELECT 1 FROM recurring_rules WHERE category_id = ?) "
                            "OR EXISTS (SELECT 1 FROM recurring_rule_revisions WHERE category_id = ?) "
                            "OR EXISTS (SELECT 1 FROM mortgage_payment_categories WHERE category_id = ?) "
                            "OR EXISTS (SELECT 1 FROM mortgage_payment_category_changes "
                            "WHERE old_category_id = ? OR new_category_id = ?) "
                            "OR EXISTS (SELECT 1 FROM budget_group_lines WHERE group_key = ?) AS in_use",
                            id, id, id, id, id, id, id, id);
    });
}

Result<std::vector<std::string>> stored_preset_keys(Executor executor, const domain::EntityId& household_id) {
    const std::string household = household_id.to_string();
    return executor.run([&](Connection& connection) {
        return query_all(connection,
                         "SELECT preset_key FROM categories WHERE household_id = ? AND preset_key IS NOT NULL",
                         single_column<std::string>, household);
    });
}

}  // namespace quillmoor::storage::category_repository
