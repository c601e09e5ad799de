/*
 * Changes the current household's budget for a month: sets group or category amounts, deletes
 * lines and copies a month to the next. Each public function passes a lambda to write_atomically,
 * so its reads, its checks and its write run on the connection of that one call. The lambda looks
 * up the household first, because the repository calls that touch budget lines need its id. Checks
 * come before the write, and the first failure returns at once as a Result error.
 */
#include <algorithm>
#include <utility>

#include "quillmoor/application/budget_service.hpp"
#include "quillmoor/application/category_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/storage/budget_repository.hpp"
#include "quillmoor/storage/category_repository.hpp"

namespace quillmoor::application::budget_service {

using domain::BudgetMonth;
using domain::DomainError;
using domain::EntityId;
using domain::Money;

namespace {

// Turns the row count of a delete into a result shared by both delete functions. A storage error
// passes through unchanged, a count of 1 is success, and a count of 0 becomes BudgetLineNotFound,
// so deleting the same line twice reports an error the second time.
Result<void> one_row_deleted(Result<std::int64_t> deleted) {
    if (!deleted) return fail(std::move(deleted.error()));
    if (*deleted != 1) return fail(ApplicationError::Kind::BudgetLineNotFound);
    return {};
}

}  // namespace

// Checks run in a fixed order: group, amount, edited line. An unknown group with an amount of -5
// is therefore reported as BudgetCategoryNotInHousehold, not as a negative amount. Zero is
// accepted.
Result<void> set_group_budget(storage::Executor executor, BudgetMonth month, std::string_view group_key,
                              const Money& planned, const std::optional<EntityId>& edited_line) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<void> {
        auto home = household_service::current_household(connection);
        if (!home) return fail(std::move(home.error()));
        auto categories = storage::category_repository::list_categories(connection, *home);
        if (!categories) return fail(std::move(categories.error()));
        auto groups = category_service::group_categories(*categories);
        if (!groups) return fail(std::move(groups.error()));
        // Name and kind must match on the same group. A group that exists but is not an expense
        // group gets the same error as one that does not exist.
        const bool expense_group = std::ranges::any_of(*groups, [&](const CategoryGroup& group) {
            return group.group_name == group_key && group.kind == domain::CategoryKind::Expense;
        });
        if (!expense_group) return fail(ApplicationError::Kind::BudgetCategoryNotInHousehold);
        if (planned.amount_minor < 0) return fail(DomainError{DomainError::Kind::NegativeBudgetAmount});
        // A given edited_line means the caller is changing a line it has already seen. That line
        // must still be in this month under the same group key; without the check the upsert below
        // would run even if the line had gone.
        if (edited_line) {
            auto lines = storage::budget_repository::list_group_lines(connection, home->id(), month);
            if (!lines) return fail(std::move(lines.error()));
            const bool still_there = std::ranges::any_of(*lines, [&](const storage::BudgetGroupLine& line) {
                return line.id == *edited_line && line.group_key == group_key;
            });
            if (!still_there) return fail(ApplicationError::Kind::BudgetLineNotFound);
        }
        auto saved = storage::budget_repository::upsert_group_line(connection, home->id(), month, group_key, planned);
        if (!saved) return fail(std::move(saved.error()));
        // This refusal arrives as a value, not as an error, so the test of saved above does not
        // catch it.
        if (*saved == storage::budget_repository::GroupLineSave::legacy_lines_in_group) {
            return fail(ApplicationError::Kind::ConflictingHistoricalBudget);
        }
        return {};
    });
}

Result<void> set_category_budget(storage::Executor executor, BudgetMonth month, const EntityId& category_id,
                                 const Money& planned, const std::optional<EntityId>& edited_line) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<void> {
        auto home = household_service::current_household(connection);
        if (!home) return fail(std::move(home.error()));
        auto categories = storage::category_repository::list_categories(connection, *home);
        if (!categories) return fail(std::move(categories.error()));
        // The result is an iterator into categories, which has to stay alive and unchanged until
        // the last use of category below.
        const auto category = std::ranges::find_if(
            *categories, [&](const domain::Category& candidate) { return candidate.id() == category_id; });
        if (category == categories->end()) return fail(ApplicationError::Kind::BudgetCategoryNotInHousehold);
        if (category->kind() != domain::CategoryKind::Expense) {
            return fail(DomainError{DomainError::Kind::BudgetCategoryNotExpense});
        }
        // A month without a budget loads as an empty optional, not as an error. A fresh Budget
        // then stands in for the checks, and its generated id is not passed to the write.
        auto loaded = storage::budget_repository::load_budget(connection, home->id(), month);
        if (!loaded) return fail(std::move(loaded.error()));
        // The domain checks the change against the month's other lines; only the one line is written.
        domain::Budget budget =
            loaded->has_value() ? std::move(**loaded) : domain::Budget{EntityId::generate(), home->id(), month};
        const auto existing = std::ranges::find_if(
            budget.lines(), [&](const domain::BudgetLine& line) { return line.category_id == category_id; });
        // The category must still hold the very line being edited. If the caller edits line A and
        // the category now has line B, or no line, the request fails instead of overwriting.
        if (edited_line && (existing == budget.lines().end() || existing->id != *edited_line)) {
            return fail(ApplicationError::Kind::BudgetLineNotFound);
        }
        // An existing line keeps its id; a new one gets its id here, so the checked line and the
        // written line share it. The id is copied before the budget changes, since existing points
        // into its lines.
        EntityId line_id = existing != budget.lines().end() ? existing->id : EntityId::generate();
        auto checked = existing != budget.lines().end() ? budget.update_line_amount(category_id, planned)
                                                        : budget.add_line(line_id, *category, planned);
        if (!checked) return fail(checked.error());
        return storage::budget_repository::upsert_category_line(connection, home->id(), month, line_id, category_id,
                                                                planned);
    });
}

Result<void> delete_line(storage::Executor executor, BudgetMonth month, const EntityId& line_id) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<void> {
        auto home = household_service::current_household(connection);
        if (!home) return fail(std::move(home.error()));
        return one_row_deleted(storage::budget_repository::delete_line(connection, line_id, home->id(), month));
    });
}

Result<void> delete_group_line(storage::Executor executor, BudgetMonth month, const EntityId& line_id) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<void> {
        auto home = household_service::current_household(connection);
        if (!home) return fail(std::move(home.error()));
        return one_row_deleted(storage::budget_repository::delete_group_line(connection, line_id, home->id(), month));
    });
}

Result<BudgetMonth> duplicate_to_next_month(storage::Executor executor, BudgetMonth month) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<BudgetMonth> {
        auto home = household_service::current_household(connection);
        if (!home) return fail(std::move(home.error()));
        auto target = month.next();
        if (!target) return fail(target.error());
        auto copied = storage::budget_repository::duplicate_budget(connection, home->id(), month, *target);
        if (!copied) return fail(std::move(copied.error()));
        // A copy that did not take place also comes back as a value, so these two cases have to be
        // turned into errors here. Only copied goes on to return the target month.
        switch (*copied) {
        case storage::budget_repository::BudgetCopy::source_empty:
            return fail(ApplicationError::Kind::EmptySourceBudget);
        case storage::budget_repository::BudgetCopy::target_has_lines:
            return fail(ApplicationError::Kind::TargetBudgetExists);
        case storage::budget_repository::BudgetCopy::copied: break;
        }
        return *target;
    });
}

}  // namespace quillmoor::application::budget_service
