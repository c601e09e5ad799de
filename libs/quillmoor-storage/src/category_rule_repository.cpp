/*
 * Keeps the categorisation rules that tie a text pattern to a category of the same household. The
 * database itself enforces uniqueness and household membership, and the insert translates those
 * refusals into errors a caller can act on. Reading builds each rule through the domain type
 * again, so stored text is not taken as it stands.
 */
#include "quillmoor/storage/category_rule_repository.hpp"

#include <sqlite3.h>
#include <string>
#include <string_view>

#include "quillmoor/storage/decoding.hpp"

namespace quillmoor::storage::category_rule_repository {

using application::ApplicationError;
using domain::CategoryRule;

namespace {

// The insert's refusals a caller tells apart, by the schema's wording.
constexpr std::string_view kForeignCategory = "category rule must use a category of its household";

}  // namespace

// Any unusable column fails the row; no partly filled rule is returned.
Result<CategoryRule> category_rule_from_row(const Row& row) {
    auto pattern = row.text("pattern");
    if (!pattern) return fail(repository_error(pattern.error()));
    auto id = decode_id_column(row, "id");
    if (!id) return fail(id.error());
    auto household_id = decode_id_column(row, "household_id");
    if (!household_id) return fail(household_id.error());
    auto category_id = decode_id_column(row, "category_id");
    if (!category_id) return fail(category_id.error());

    // Normalised again, so the rule carries the form matching uses even when the
    // stored text is not normalised; one that normalises to nothing usable is
    // damaged data like any other unreadable column.
    auto rule = CategoryRule::create(*id, *household_id, *pattern, *category_id);
    if (!rule) return fail(ApplicationError::Kind::Repository);
    return std::move(*rule);
}

// Sorted by the pattern as stored, before it is normalised again, so the order can differ from
// that of the patterns in the returned rules.
Result<std::vector<CategoryRule>> list_rules(Executor executor, const domain::EntityId& household_id) {
    const std::string household = household_id.to_string();
    return executor.run([&](Connection& connection) {
        return query_all(connection,
                         "SELECT id, household_id, pattern, category_id FROM category_rules "
                         "WHERE household_id = ? ORDER BY pattern, id",
                         category_rule_from_row, household);
    });
}

// Uses the statement directly because the generic helper's error would no longer show which
// constraint refused the row.
Result<void> insert_rule(Executor executor, const CategoryRule& rule) {
    return executor.run([&](Connection& connection) -> Result<void> {
        auto statement = connection.prepare(
            "INSERT INTO category_rules (id, household_id, pattern, category_id) VALUES (?, ?, ?, ?)");
        if (!statement) return fail(repository_error(statement.error()));
        statement->bind_all(rule.id().to_string(), rule.household_id().to_string(), rule.pattern(),
                            rule.category_id().to_string());
        auto inserted = statement->execute();
        if (inserted) return {};
        const SqlError& error = inserted.error();
        // Only SQLite's UNIQUE code counts as a conflict; a primary key clash has a code of its
        // own and ends as a repository error.
        if (error.code == SQLITE_CONSTRAINT_UNIQUE) return fail(ApplicationError::Kind::CategoryRuleConflict);
        // Recognised by message text alone, so rewording it in the schema without changing the
        // constant would turn this case into a plain repository error.
        if (error.message.find(kForeignCategory) != std::string::npos) {
            return fail(ApplicationError::Kind::CategoryNotInHousehold);
        }
        return fail(repository_error(error));
    });
}

Result<void> delete_rule(Executor executor, const domain::EntityId& household_id, const domain::EntityId& rule_id) {
    const std::string household = household_id.to_string();
    const std::string id = rule_id.to_string();
    return executor.run([&](Connection& connection) -> Result<void> {
        auto removed =
            execute(connection, "DELETE FROM category_rules WHERE id = ? AND household_id = ?", id, household);
        if (!removed) return fail(std::move(removed.error()));
        // Another household's rule is reported just like a missing one, and deleting the same rule
        // twice fails the second time.
        if (*removed == 0) return fail(ApplicationError::Kind::CategoryRuleNotFound);
        return {};
    });
}

}  // namespace quillmoor::storage::category_rule_repository
