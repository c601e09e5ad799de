/*
 * Reads a household's budget for one month from SQL and rebuilds it as domain objects, writing
 * nothing. The per-category path finds the budget row first, then feeds its joined line rows one
 * by one through the domain's own checks. The per-group path gets its rows from one joined query.
 * In both, a row that can't be decoded fails the whole read instead of being skipped.
 */
#include "quillmoor/storage/budget_repository.hpp"

#include <string>

#include "quillmoor/storage/decoding.hpp"

namespace quillmoor::storage::budget_repository {

using application::ApplicationError;
using domain::Budget;
using domain::BudgetMonth;
using domain::Category;
using domain::CategoryKind;
using domain::EntityId;

namespace {

Result<EntityId> decode_budget_id(const Row& row) { return decode_id_column(row, "id"); }

// One stored per-category line added to `budget`; the line's category is
// rebuilt so that Budget::add_line checks it as it would a new line.
Result<void> add_stored_line(Budget& budget, const Row& row) {
    // Columns are looked up by name, so these strings must match the aliases in load_budget's
    // second query. There "id" is the line's id, while the category's id comes as "category_id".
    auto category_id = decode_id_column(row, "category_id");
    if (!category_id) return fail(category_id.error());
    // This is the household stored on the category row, not the budget's, so the rebuilt category
    // carries its own owner into add_line.
    auto household_id = decode_id_column(row, "household_id");
    if (!household_id) return fail(household_id.error());
    auto name = row.text("name");
    if (!name) return fail(repository_error(name.error()));
    auto kind_text = row.text("kind");
    if (!kind_text) return fail(repository_error(kind_text.error()));
    // Kind text that doesn't parse becomes a Repository failure: stored data is at fault here, not
    // caller input.
    const auto kind = CategoryKind::parse(*kind_text);
    if (!kind) return fail(ApplicationError::Kind::Repository);
    auto category = Category::create(*category_id, *household_id, *name, *kind);
    if (!category) return fail(category.error());

    auto line_id = decode_id_column(row, "id");
    if (!line_id) return fail(line_id.error());
    auto planned_minor = row.int64("planned_minor");
    if (!planned_minor) return fail(repository_error(planned_minor.error()));
    auto currency = decode_currency_column(row, "currency_code");
    if (!currency) return fail(currency.error());

    // The stored integer goes into Money unscaled: a planned_minor of 12500 stays 12500 minor
    // units of the row's currency.
    auto added = budget.add_line(*line_id, *category, domain::Money{std::move(*currency), *planned_minor});
    if (!added) return fail(added.error());
    return {};
}

}  // namespace

// An empty optional means the month has no budget row; a budget without lines comes back as a
// Budget with none. Errors travel separately in the Result.
Result<std::optional<Budget>> load_budget(Executor executor, const EntityId& household_id, BudgetMonth month) {
    const std::string household = household_id.to_string();
    // Both statements on one connection; no transaction, as nothing is written.
    return executor.run([&](Connection& connection) -> Result<std::optional<Budget>> {
        // Two layers to test: the Result for a failed query, then the optional inside it for no
        // matching row. Only after both checks is the double dereference below valid.
        auto budget_id = query_optional(
            connection, "SELECT id FROM budgets WHERE household_id = ? AND year = ? AND month = ?", decode_budget_id,
            household, static_cast<std::int64_t>(month.year()), static_cast<std::int64_t>(month.month()));
        if (!budget_id) return fail(budget_id.error());
        if (!*budget_id) return std::optional<Budget>{};

        Budget budget{**budget_id, household_id, month};
        auto statement = connection.prepare(
            "SELECT line.id AS id, line.category_id AS category_id, line.planned_minor AS planned_minor, "
            "line.currency_code AS currency_code, category.household_id AS household_id, "
            "category.name AS name, category.kind AS kind "
            "FROM budget_lines AS line JOIN categories AS category ON category.id = line.category_id "
            "WHERE line.budget_id = ? ORDER BY line.category_id");
        if (!statement) return fail(repository_error(statement.error()));
        statement->bind_all(budget.id().to_string());
        while (true) {
            auto has_row = statement->step();
            if (!has_row) return fail(repository_error(has_row.error()));
            if (!*has_row) break;
            // One bad line ends the load, so a caller never receives a partly filled budget.
            if (auto added = add_stored_line(budget, statement->row()); !added) return fail(added.error());
        }
        return std::optional<Budget>{std::move(budget)};
    });
}

// Works on any row that has id, group_key, planned_minor and currency_code under those names. The
// currency text is parsed last, so an unreadable column is reported before an unknown currency.
Result<BudgetGroupLine> group_line_from_row(const Row& row) {
    auto currency_code = row.text("currency_code");
    if (!currency_code) return fail(repository_error(currency_code.error()));
    auto id = decode_id_column(row, "id");
    if (!id) return fail(id.error());
    auto group_key = row.text("group_key");
    if (!group_key) return fail(repository_error(group_key.error()));
    auto planned_minor = row.int64("planned_minor");
    if (!planned_minor) return fail(repository_error(planned_minor.error()));
    auto currency = domain::Currency::parse(*currency_code);
    if (!currency) return fail(currency.error());
    return BudgetGroupLine{*id, std::move(*group_key), domain::Money{std::move(*currency), *planned_minor}};
}

// Joins through budgets instead of looking up the id first, so a month without a budget and a
// budget without group lines both match no rows. Ordering by id after group_key keeps lines with
// equal keys in a repeatable order.
Result<std::vector<BudgetGroupLine>> list_group_lines(Executor executor, const EntityId& household_id,
                                                      BudgetMonth month) {
    const std::string household = household_id.to_string();
    return executor.run([&](Connection& connection) {
        return query_all(connection,
                         "SELECT g.id AS id, g.group_key AS group_key, g.planned_minor AS planned_minor, "
                         "g.currency_code AS currency_code "
                         "FROM budget_group_lines g JOIN budgets b ON b.id = g.budget_id "
                         "WHERE b.household_id = ? AND b.year = ? AND b.month = ? ORDER BY g.group_key, g.id",
                         group_line_from_row, household, static_cast<std::int64_t>(month.year()),
                         static_cast<std::int64_t>(month.month()));
    });
}

}  // namespace quillmoor::storage::budget_repository
