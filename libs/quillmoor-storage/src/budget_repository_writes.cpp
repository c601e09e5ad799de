/*
 * Stores a household's planned amounts for a month, per category or per group, removes them, and
 * copies one month's amounts into another. Lines hang off a budgets row found by household, year
 * and month, and that row is created only when a line is about to be written. Each public function
 * does its work inside one write_atomically callback, and the checks that can refuse come before
 * the first write. Expected refusals come back as enum values, storage failures as errors.
 */
#include <string>

#include "quillmoor/storage/budget_repository.hpp"
#include "quillmoor/storage/decoding.hpp"

namespace quillmoor::storage::budget_repository {

using domain::BudgetMonth;
using domain::EntityId;
using domain::Money;

namespace {

std::int64_t year_of(BudgetMonth month) { return month.year(); }
std::int64_t month_of(BudgetMonth month) { return month.month(); }

// The id of the household's budget row of `month`, none when the month has none.
Result<std::optional<std::string>> budget_row(Connection& connection, const std::string& household, BudgetMonth month) {
    // Two levels to test: a failed Result means the query failed, while a successful one holding
    // an empty optional means the month has no budget row.
    return query_optional(connection, "SELECT id FROM budgets WHERE household_id = ? AND year = ? AND month = ?",
                          single_column<std::string>, household, year_of(month), month_of(month));
}

// The id of the month's budget row, made first when the month has none. Another writer's
// row made in the meantime is the one used.
Result<std::string> ensure_budget_row(Connection& connection, const std::string& household, BudgetMonth month) {
    // The generated id survives only if the row is new. When the household already has this month,
    // the conflict clause skips the insert without an error and the id is dropped.
    auto inserted = execute(connection,
                            "INSERT INTO budgets (id, household_id, year, month) VALUES (?, ?, ?, ?) "
                            "ON CONFLICT (household_id, year, month) DO NOTHING",
                            EntityId::generate().to_string(), household, year_of(month), month_of(month));
    if (!inserted) return fail(std::move(inserted.error()));
    // Read back instead of returning the generated id: if the month already had row A and the
    // insert offered B, the lines must point at A.
    auto stored = budget_row(connection, household, month);
    if (!stored) return fail(std::move(stored.error()));
    // After an insert that either wrote a row or met an existing one, finding none is treated as a
    // storage failure, so callers always get a usable id on success.
    if (!*stored) return fail(application::ApplicationError::Kind::Repository);
    return std::move(**stored);
}

// One budget line held in memory between reading the source month and writing the target. Line ids
// and the budget id are left out because the copy gets new ones.
struct CopiedLine {
    std::string key;  // category id or group key
    std::int64_t planned_minor = 0;
    std::string currency_code;
};

// Serves both line tables, which differ only in the key column's name; each caller's SELECT must
// return that column along with planned_minor and currency_code.
Result<CopiedLine> copied_line(const Row& row, const char* key_column) {
    auto key = row.text(key_column);
    if (!key) return fail(repository_error(key.error()));
    auto planned = row.int64("planned_minor");
    if (!planned) return fail(repository_error(planned.error()));
    auto code = row.text("currency_code");
    if (!code) return fail(repository_error(code.error()));
    return CopiedLine{std::move(*key), *planned, std::move(*code)};
}

}  // namespace

Result<GroupLineSave> upsert_group_line(Executor executor, const EntityId& household_id, BudgetMonth month,
                                        std::string_view group_key, const Money& planned) {
    const std::string household = household_id.to_string();
    const std::string key{group_key};
    return executor.write_atomically([&](Connection& connection) -> Result<GroupLineSave> {
        // Counts this month's category lines whose category belongs to the group. A group amount
        // and amounts on its categories would budget the same group twice, so one such line is
        // enough to refuse.
        auto legacy = query_scalar<std::int64_t>(
            connection,
            "SELECT COUNT(*) FROM budget_lines AS line JOIN budgets AS b ON b.id = line.budget_id "
            "JOIN categories AS c ON c.id = line.category_id "
            "WHERE b.household_id = ? AND b.year = ? AND b.month = ? AND c.group_name = ?",
            household, year_of(month), month_of(month), key);
        if (!legacy) return fail(std::move(legacy.error()));
        if (*legacy > 0) return GroupLineSave::legacy_lines_in_group;
        // Comes after the refusal above, so a refused call does not leave a new, empty budget row
        // behind.
        auto budget_id = ensure_budget_row(connection, household, month);
        if (!budget_id) return fail(std::move(budget_id.error()));
        // Saving the same group twice in a month updates the first line: its id stays, the amount
        // and currency are replaced, and the id generated here is dropped.
        auto written =
            execute(connection,
                    "INSERT INTO budget_group_lines (id, budget_id, group_key, planned_minor, currency_code) "
                    "VALUES (?, ?, ?, ?, ?) ON CONFLICT (budget_id, group_key) DO UPDATE SET "
                    "planned_minor = excluded.planned_minor, currency_code = excluded.currency_code",
                    EntityId::generate().to_string(), *budget_id, key, planned.amount_minor, planned.currency.code());
        if (!written) return fail(std::move(written.error()));
        return GroupLineSave::saved;
    });
}

// The given line_id is used only if the category has no line in this month yet. If line A exists
// and the call passes B, A keeps its id and takes the new amount and currency, so a caller can't
// assume B is now stored.
Result<void> upsert_category_line(Executor executor, const EntityId& household_id, BudgetMonth month,
                                  const EntityId& line_id, const EntityId& category_id, const Money& planned) {
    const std::string household = household_id.to_string();
    return executor.write_atomically([&](Connection& connection) -> Result<void> {
        auto budget_id = ensure_budget_row(connection, household, month);
        if (!budget_id) return fail(std::move(budget_id.error()));
        auto written = execute(connection,
                               "INSERT INTO budget_lines (id, budget_id, category_id, planned_minor, currency_code) "
                               "VALUES (?, ?, ?, ?, ?) ON CONFLICT (budget_id, category_id) DO UPDATE SET "
                               "planned_minor = excluded.planned_minor, currency_code = excluded.currency_code",
                               line_id.to_string(), *budget_id, category_id.to_string(), planned.amount_minor,
                               planned.currency.code());
        if (!written) return fail(std::move(written.error()));
        return {};
    });
}

// Returns the number of rows removed. The subquery ties the line to the household and month, so an
// id belonging to another household or another month gives 0 and deletes nothing. The budgets row
// stays even when its last line goes.
Result<std::int64_t> delete_line(Executor executor, const EntityId& line_id, const EntityId& household_id,
                                 BudgetMonth month) {
    return executor.write_atomically([&](Connection& connection) {
        return execute(connection,
                       "DELETE FROM budget_lines WHERE id = ? AND budget_id IN "
                       "(SELECT id FROM budgets WHERE household_id = ? AND year = ? AND month = ?)",
                       line_id.to_string(), household_id.to_string(), year_of(month), month_of(month));
    });
}

// Same contract as delete_line, but for the group table; an id of a category line finds nothing
// here.
Result<std::int64_t> delete_group_line(Executor executor, const EntityId& line_id, const EntityId& household_id,
                                       BudgetMonth month) {
    return executor.write_atomically([&](Connection& connection) {
        return execute(connection,
                       "DELETE FROM budget_group_lines WHERE id = ? AND budget_id IN "
                       "(SELECT id FROM budgets WHERE household_id = ? AND year = ? AND month = ?)",
                       line_id.to_string(), household_id.to_string(), year_of(month), month_of(month));
    });
}

// Copies into a month without lines only, never merging. The source is judged first, so an empty
// source gives source_empty even if the target has lines. With source and target the same month, a
// month with lines gives target_has_lines and stays as it was.
Result<BudgetCopy> duplicate_budget(Executor executor, const EntityId& household_id, BudgetMonth source,
                                    BudgetMonth target) {
    const std::string household = household_id.to_string();
    return executor.write_atomically([&](Connection& connection) -> Result<BudgetCopy> {
        auto source_id = budget_row(connection, household, source);
        if (!source_id) return fail(std::move(source_id.error()));
        if (!*source_id) return BudgetCopy::source_empty;
        // Both line sets are read into memory before anything is written, so the inserts further
        // down work from a finished list.
        auto category_lines = query_all(
            connection,
            "SELECT category_id, planned_minor, currency_code FROM budget_lines WHERE budget_id = ? "
            "ORDER BY category_id",
            [](const Row& row) { return copied_line(row, "category_id"); }, **source_id);
        if (!category_lines) return fail(std::move(category_lines.error()));
        auto group_lines = query_all(
            connection,
            "SELECT group_key, planned_minor, currency_code FROM budget_group_lines WHERE budget_id = ? "
            "ORDER BY group_key",
            [](const Row& row) { return copied_line(row, "group_key"); }, **source_id);
        if (!group_lines) return fail(std::move(group_lines.error()));
        // A budget row can outlive its lines, so a row without lines of either kind counts as
        // empty, just like a missing row.
        if (category_lines->empty() && group_lines->empty()) return BudgetCopy::source_empty;

        auto target_id = budget_row(connection, household, target);
        if (!target_id) return fail(std::move(target_id.error()));
        // An existing target row is no obstacle by itself; only its lines are. One category line
        // and two group lines add up to 3 and refuse the copy, while 0 lets the existing row be
        // reused.
        if (*target_id) {
            // The numbered parameter ?1 appears twice but takes a single bound value, so the id is
            // passed once for both counts.
            auto lines = query_scalar<std::int64_t>(connection,
                                                    "SELECT (SELECT COUNT(*) FROM budget_lines WHERE budget_id = ?1) + "
                                                    "(SELECT COUNT(*) FROM budget_group_lines WHERE budget_id = ?1)",
                                                    **target_id);
            if (!lines) return fail(std::move(lines.error()));
            if (*lines > 0) return BudgetCopy::target_has_lines;
        }
        // Creates the target row only now that the copy is certain to go ahead, or returns the id
        // of the empty one found above.
        auto budget_id = ensure_budget_row(connection, household, target);
        if (!budget_id) return fail(std::move(budget_id.error()));
        // Plain inserts without a conflict clause: the target was just found to have no lines, so
        // a clash here is an error rather than something to overwrite. Amount and currency are
        // carried over unchanged.
        for (const auto& line : *category_lines) {
            auto written =
                execute(connection,
                        "INSERT INTO budget_lines (id, budget_id, category_id, planned_minor, currency_code) "
                        "VALUES (?, ?, ?, ?, ?)",
                        EntityId::generate().to_string(), *budget_id, line.key, line.planned_minor, line.currency_code);
            if (!written) return fail(std::move(written.error()));
        }
        for (const auto& line : *group_lines) {
            auto written =
                execute(connection,
                        "INSERT INTO budget_group_lines (id, budget_id, group_key, planned_minor, currency_code) "
                        "VALUES (?, ?, ?, ?, ?)",
                        EntityId::generate().to_string(), *budget_id, line.key, line.planned_minor, line.currency_code);
            if (!written) return fail(std::move(written.error()));
        }
        return BudgetCopy::copied;
    });
}

}  // namespace quillmoor::storage::budget_repository
