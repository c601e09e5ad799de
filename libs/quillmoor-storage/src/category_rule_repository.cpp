#include "quillmoor/storage/category_rule_repository.hpp"

#include <string>

#include "quillmoor/storage/decoding.hpp"

namespace quillmoor::storage::category_rule_repository {

using application::ApplicationError;
using domain::CategoryRule;

namespace {


}  // namespace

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

Result<std::vector<CategoryRule>> list_rules(Executor executor, const domain::EntityId& household_id) {
    const std::string household = household_id.to_string();
    return executor.run([&](Connection& connection) {
        return query_all(connection,
                         "SELECT id, household_id, pattern, category_id FROM category_rules "
                         "WHERE household_id = ? ORDER BY pattern, id",
                         category_rule_from_row, household);
    });
}

}  // namespace quillmoor::storage::category_rule_repository
