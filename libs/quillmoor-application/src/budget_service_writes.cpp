#include <algorithm>
#include <utility>

#include "quillmoor/application/budget_service.hpp"
#include "quillmoor/application/category_service.hpp"
#include "quillmoor/application/checked_sums.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/storage/budget_repository.hpp"
#include "quillmoor/storage/category_repository.hpp"

namespace quillmoor::application::budget_service {

using domain::BudgetMonth;
using domain::DomainError;
using domain::EntityId;
using domain::Money;

namespace {

// Sums of one currency, refusing a line of another.
struct MonthSums {
    domain::Currency currency;
    domain::int128 planned = 0;
    domain::int128 spent = 0;

    Result<void> add(const Money& line_planned, const Money& line_spent) {
        for (const Money* money : {&line_planned, &line_spent}) {
            if (money->currency != currency) {
                return fail(DomainError::currency_mismatch(currency.code(), money->currency.code()));
            }
        }
        if (auto added = checked_sums::add(planned, line_planned.amount_minor); !added) return added;
        return checked_sums::add(spent, line_spent.amount_minor);
    }
};

domain::Currency month_currency(const std::optional<domain::Budget>& budget,
                                const std::vector<storage::BudgetGroupLine>& group_lines,
                                const domain::Currency& fallback) {
    if (budget && !budget->lines().empty()) return budget->lines().front().planned.currency;
    if (!group_lines.empty()) return group_lines.front().planned.currency;
    return fallback;
}

Result<void> one_row_deleted(Result<std::int64_t> deleted) {
    if (!deleted) return fail(std::move(deleted.error()));
    if (*deleted != 1) return fail(ApplicationError::Kind::BudgetLineNotFound);
    return {};
}

}  // namespace

Result<BudgetMonthView> month_view(storage::Executor executor, BudgetMonth month,
                                   const domain::Currency& currency_of_empty_month) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<BudgetMonthView> {
        auto home = household_service::current_household(connection);
        if (!home) return fail(std::move(home.error()));
        auto categories = category_service::list_categories(connection);
        if (!categories) return fail(std::move(categories.error()));
        auto budget = storage::budget_repository::load_budget(connection, home->id(), month);
        if (!budget) return fail(std::move(budget.error()));
        auto group_lines = storage::budget_repository::list_group_lines(connection, home->id(), month);
        if (!group_lines) return fail(std::move(group_lines.error()));
        auto category_progress = spending_by_category(connection, month.year(), month.month());
        if (!category_progress) return fail(std::move(category_progress.error()));
        auto group_progress = spending_by_group(connection, month.year(), month.month());
        if (!group_progress) return fail(std::move(group_progress.error()));

        MonthSums sums{month_currency(*budget, *group_lines, currency_of_empty_month)};
        for (const auto& line : *category_progress) {
            if (auto added = sums.add(line.planned(), line.spent()); !added) return fail(std::move(added.error()));
        }
        for (const auto& line : *group_progress) {
            if (auto added = sums.add(line.planned, line.spent); !added) return fail(std::move(added.error()));
        }
        auto planned = checked_sums::published(sums.currency, sums.planned);
        if (!planned) return fail(std::move(planned.error()));
        auto spent = checked_sums::published(sums.currency, sums.spent);
        if (!spent) return fail(std::move(spent.error()));
        auto remaining = Money::checked_sub(*planned, *spent);
        if (!remaining) return fail(remaining.error());
        return BudgetMonthView{std::move(*categories),       std::move(*budget),         std::move(*group_lines),
                               std::move(*category_progress), std::move(*group_progress), sums.currency,
                               std::move(*planned),          std::move(*spent),          std::move(*remaining)};
    });
}

Result<void> set_group_budget(storage::Executor executor, BudgetMonth month, std::string_view group_key,
                              const Money& planned) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<void> {
        auto home = household_service::current_household(connection);
        if (!home) return fail(std::move(home.error()));
        auto categories = storage::category_repository::list_categories(connection, *home);
        if (!categories) return fail(std::move(categories.error()));
        auto groups = category_service::group_categories(*categories);
        if (!groups) return fail(std::move(groups.error()));
        const bool expense_group = std::ranges::any_of(*groups, [&](const CategoryGroup& group) {
            return group.group_name == group_key && group.kind == domain::CategoryKind::Expense;
        });
        if (!expense_group) return fail(ApplicationError::Kind::BudgetCategoryNotInHousehold);
        if (planned.amount_minor < 0) return fail(DomainError{DomainError::Kind::NegativeBudgetAmount});
        auto saved = storage::budget_repository::upsert_group_line(connection, home->id(), month, group_key, planned);
        if (!saved) return fail(std::move(saved.error()));
        if (*saved == storage::budget_repository::GroupLineSave::legacy_lines_in_group) {
            return fail(ApplicationError::Kind::ConflictingHistoricalBudget);
        }
        return {};
    });
}

Result<void> set_category_budget(storage::Executor executor, BudgetMonth month, const EntityId& category_id,
                                 const Money& planned) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<void> {
        auto home = household_service::current_household(connection);
        if (!home) return fail(std::move(home.error()));
        auto categories = storage::category_repository::list_categories(connection, *home);
        if (!categories) return fail(std::move(categories.error()));
        const auto category = std::ranges::find_if(
            *categories, [&](const domain::Category& candidate) { return candidate.id() == category_id; });
        if (category == categories->end()) return fail(ApplicationError::Kind::BudgetCategoryNotInHousehold);
        if (category->kind() != domain::CategoryKind::Expense) {
            return fail(DomainError{DomainError::Kind::BudgetCategoryNotExpense});
        }
        auto loaded = storage::budget_repository::load_budget(connection, home->id(), month);
        if (!loaded) return fail(std::move(loaded.error()));
        // The domain checks the change against the month's other lines; only the one line is written.
        domain::Budget budget = loaded->has_value() ? std::move(**loaded) : domain::Budget{EntityId::generate(), home->id(), month};
        const auto existing = std::ranges::find_if(
            budget.lines(), [&](const domain::BudgetLine& line) { return line.category_id == category_id; });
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
        switch (*copied) {
        case storage::budget_repository::BudgetCopy::source_empty: return fail(ApplicationError::Kind::EmptySourceBudget);
        case storage::budget_repository::BudgetCopy::target_has_lines:
            return fail(ApplicationError::Kind::TargetBudgetExists);
        case storage::budget_repository::BudgetCopy::copied: break;
        }
        return *target;
    });
}

}  // namespace quillmoor::application::budget_service
