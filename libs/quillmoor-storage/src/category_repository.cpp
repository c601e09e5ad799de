/*
 * Reads and writes categories, and answers whether other records still name one. A single SQL
 * fragment defines what counts as a reference, and the usage checks and the kind guard in the
 * update are all built from it, so they can't drift apart. Writes that return a count use 0 to say
 * that no row met the conditions, without saying which condition failed. Rows become domain
 * objects through one decoder, which turns unreadable columns into repository errors.
 */
#include "quillmoor/storage/category_repository.hpp"

#include <sqlite3.h>
#include <optional>
#include <string>
#include <string_view>

#include "quillmoor/storage/decoding.hpp"

namespace quillmoor::storage::category_repository {

using application::ApplicationError;
using domain::Category;
using domain::CategoryKind;

namespace {

// Every row outside the categories table that names a category; each "?" takes
// the category's id text. Categorisation rules are left out on purpose: they go
// with their category.
constexpr std::string_view kNamedByRecords =
    "EXISTS (SELECT 1 FROM transaction_splits WHERE category_id = ?) "
    "OR EXISTS (SELECT 1 FROM budget_lines WHERE category_id = ?) "
    "OR EXISTS (SELECT 1 FROM recurring_rules WHERE category_id = ?) "
    "OR EXISTS (SELECT 1 FROM recurring_rule_revisions WHERE category_id = ?) "
    "OR EXISTS (SELECT 1 FROM mortgage_payment_categories WHERE category_id = ?) "
    "OR EXISTS (SELECT 1 FROM mortgage_payment_category_changes WHERE old_category_id = ? OR new_category_id = ?) "
    "OR EXISTS (SELECT 1 FROM budget_group_lines WHERE group_key = ?";

// The first seven references, the group budget lines with a condition of the caller's.
std::string named_by_records(std::string_view group_condition) {
    // Closes the parenthesis that the constant leaves open in its last EXISTS, so the constant is
    // not valid SQL by itself. A condition passed in applies to the group budget lines alone and
    // must start with a space and AND. Callers bind the id eight times, as the mortgage change
    // clause takes it twice, and then the condition's own values. A table added to the constant
    // needs another id at each caller.
    return std::string{kNamedByRecords} + std::string{group_condition} + ")";
}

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
    // A kind the domain does not know is treated as damaged data, not as a default kind.
    const auto kind = CategoryKind::parse(*kind_text);
    if (!kind) return fail(ApplicationError::Kind::Repository);

    // Unlike a bad kind, a refusal from Category::create is passed on with its own error.
    auto category = Category::create(*id, *household_id, *name, *kind);
    if (!category) return fail(category.error());

    // A preset key only has meaning inside a group; one stored without a group is ignored.
    if (!*group_name) return std::move(*category);
    // A group without a preset key gives a category that is in a group but does not come from a
    // preset.
    if (!*preset_key) return category->with_group_name(std::move(**group_name));
    return category->with_preset(std::move(**group_name), std::move(**preset_key));
}

// SQLite sorts NULL first, so categories without a group lead the list. The id settles ties
// between equal names, which keeps the order stable from call to call.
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

// Adopts the household's existing category with this id if it has no preset key yet, and otherwise
// inserts a new one. The key stored is the preset_key argument; the one inside category is not
// consulted.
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
        // A changed row means the category was adopted, and inserting as well would try to store
        // the same id twice.
        if (*adopted > 0) return {};
        // The column list has preset_key before group_name, the reverse of insert_category, and
        // the values must follow that order.
        auto inserted = execute(connection,
                                "INSERT INTO categories (id, household_id, name, kind, preset_key, group_name) "
                                "VALUES (?, ?, ?, ?, ?, ?)",
                                id, household_id, category.name(), category.kind().as_str(), preset_key, group_name);
        if (!inserted) return fail(inserted.error());
        return {};
    };

    return executor.write_atomically([&](Connection& connection) { return write(connection); });
}

// Counts a group budget line keyed by this id whatever group the category is in;
// is_category_referenced is stricter about that clause.
Result<bool> is_category_in_use(Executor executor, const domain::EntityId& category_id) {
    const std::string id = category_id.to_string();
    static const std::string sql = "SELECT " + named_by_records("") + " AS in_use";
    return executor.run(
        [&](Connection& connection) { return query_exists(connection, sql, id, id, id, id, id, id, id, id); });
}

// Renaming is always possible, but the kind can change only while nothing names the category. The
// guard sits in the UPDATE itself, so check and write are one statement. A used category sent with
// a new name and a new kind gives 0 and keeps both old values; with its old kind, the new name is
// stored.
Result<std::int64_t> update_category(Executor executor, const Category& updated) {
    static const std::string sql =
        "UPDATE categories SET name = ?, kind = ? WHERE id = ? AND household_id = ? "
        "AND (kind = ? OR NOT (" +
        named_by_records("") + "))";
    const std::string id = updated.id().to_string();
    const std::string kind{updated.kind().as_str()};
    return executor.run([&](Connection& connection) {
        // Thirteen values in placeholder order: name, new kind, id and household, then the kind
        // again to compare with the stored one, then the id eight times for the reference checks.
        return execute(connection, sql, updated.name(), kind, id, updated.household_id().to_string(), kind, id, id, id,
                       id, id, id, id, id);
    });
}

// An empty optional means the household has no such category. A present value with both fields
// empty means it exists but has neither preset key nor group, so callers must not treat the two
// alike.
Result<std::optional<CategoryProtection>> find_category_protection(Executor executor,
                                                                   const domain::EntityId& category_id,
                                                                   const domain::EntityId& household_id) {
    const auto decode = [](const Row& row) -> Result<CategoryProtection> {
        auto preset_key = row.optional_text("preset_key");
        if (!preset_key) return fail(repository_error(preset_key.error()));
        auto group_name = row.optional_text("group_name");
        if (!group_name) return fail(repository_error(group_name.error()));
        return CategoryProtection{std::move(*preset_key), std::move(*group_name)};
    };
    const std::string id = category_id.to_string();
    const std::string household = household_id.to_string();
    return executor.run([&](Connection& connection) {
        return query_optional(connection,
                              "SELECT preset_key, group_name FROM categories WHERE id = ? AND household_id = ?", decode,
                              id, household);
    });
}

// The category itself is left out of the search, since it can carry the same group name. A group
// holding only this category gives false; one more member gives true.
Result<bool> has_subcategories(Executor executor, const domain::EntityId& household_id, std::string_view group_name,
                               const domain::EntityId& category_id) {
    const std::string household = household_id.to_string();
    const std::string id = category_id.to_string();
    return executor.run([&](Connection& connection) {
        return query_exists(connection,
                            "SELECT EXISTS(SELECT 1 FROM categories WHERE household_id = ? AND group_name = ? "
                            "AND id <> ?)",
                            household, group_name, id);
    });
}

// The last clause asks for group_key to equal both the id and group_name, so a group budget line
// counts only if the two are the same text. For category X in group G, a line keyed G does not
// count; for category G in group G it does.
Result<bool> is_category_referenced(Executor executor, const domain::EntityId& category_id,
                                    std::string_view group_name) {
    // A group budget line is keyed by the main category's id text and budgets the whole group.
    static const std::string sql = "SELECT " + named_by_records(" AND group_key = ?") + " AS in_use";
    const std::string id = category_id.to_string();
    return executor.run([&](Connection& connection) {
        return query_exists(connection, sql, id, id, id, id, id, id, id, id, group_name);
    });
}

// Preset categories are never deleted here: like an unknown id or another household's category,
// they give 0. A category still referenced gives CategoryInUse instead.
Result<std::int64_t> delete_custom_category(Executor executor, const domain::EntityId& category_id,
                                            const domain::EntityId& household_id) {
    const std::string id = category_id.to_string();
    const std::string household = household_id.to_string();
    return executor.run([&](Connection& connection) -> Result<std::int64_t> {
        // Prepared by hand so that the SQLite error code and message can be examined before they
        // are folded into a repository error.
        auto statement =
            connection.prepare("DELETE FROM categories WHERE id = ? AND household_id = ? AND preset_key IS NULL");
        if (!statement) return fail(repository_error(statement.error()));
        statement->bind_all(id, household);
        auto removed = statement->execute();
        if (!removed) {
            // An ON DELETE RESTRICT reference is reported through SQLite's trigger code.
            const SqlError& error = removed.error();
            // The trigger code is 1811, whose low byte is 19, SQLITE_CONSTRAINT. Other constraint
            // failures share that primary code, so the message must match too.
            if (error.code == SQLITE_CONSTRAINT_FOREIGNKEY ||
                (error.primary_code() == SQLITE_CONSTRAINT &&
                 error.message.find("FOREIGN KEY constraint failed") != std::string::npos)) {
                return fail(ApplicationError::Kind::CategoryInUse);
            }
            return fail(repository_error(removed.error()));
        }
        return *removed;
    });
}

// The NULL filter is required because each row is decoded as a plain string, not an optional one.
// No order is promised.
Result<std::vector<std::string>> stored_preset_keys(Executor executor, const domain::EntityId& household_id) {
    const std::string household = household_id.to_string();
    return executor.run([&](Connection& connection) {
        return query_all(connection,
                         "SELECT preset_key FROM categories WHERE household_id = ? AND preset_key IS NOT NULL",
                         single_column<std::string>, household);
    });
}

}  // namespace quillmoor::storage::category_repository
