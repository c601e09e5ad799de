#include "quillmoor/application/budget_service.hpp"

#include <optional>
#include <unordered_map>
#include <utility>

#include "quillmoor/application/household_service.hpp"
#include "quillmoor/domain/checked.hpp"
#include "quillmoor/storage/budget_repository.hpp"

namespace quillmoor::application {
namespace {

using domain::DomainError;
using domain::Money;

// The budget month, none when the year is one budgets never cover (a month
// outside 1..12 is left to month_date_range to refuse).
std::optional<domain::BudgetMonth> budget_month(std::int32_t year, std::uint32_t month) {
    if (month < 1 || month > 12) return std::nullopt;
    auto created = domain::BudgetMonth::create(year, static_cast<std::uint8_t>(month));
    if (!created) return std::nullopt;
    return *created;
}

// A category line's spending, summed in 128 bits and narrowed once.
struct Spent {
    domain::Currency currency;
    domain::int128 sum = 0;
};

}  // namespace

Result<MonthDateRange> month_date_range(std::int32_t year, std::uint32_t month) {
    if (month < 1 || month > 12) return fail(ApplicationError::Kind::Repository);
    auto first = domain::CalendarDate::from_ymd(year, month, 1);
    if (!first) return fail(ApplicationError::Kind::Repository);
    auto last = domain::CalendarDate::from_ymd(year, month, domain::CalendarDate::days_in_month(year, month));
    if (!last) return fail(ApplicationError::Kind::Repository);
    return MonthDateRange{*first, *last};
}

namespace budget_service {

Result<std::vector<domain::BudgetLineProgress>> spending_by_category(storage::Executor executor, std::int32_t year,
                                                                     std::uint32_t month) {
    return executor.read_consistently(
        [&](storage::Connection& connection) -> Result<std::vector<domain::BudgetLineProgress>> {
            auto home = household_service::current_household(connection);
            if (!home) return fail(std::move(home.error()));

            std::optional<domain::Budget> budget;
            if (const auto wanted = budget_month(year, month)) {
                auto loaded = storage::budget_repository::load_budget(connection, home->id(), *wanted);
                if (!loaded) return fail(std::move(loaded.error()));
                budget = std::move(*loaded);
            }

            auto range = month_date_range(year, month);
            if (!range) return fail(std::move(range.error()));
            auto rows =
                storage::budget_repository::category_spending(connection, home->id(), range->first, range->last);
            if (!rows) return fail(std::move(rows.error()));

            std::unordered_map<domain::EntityId, Spent> spent;
            if (budget) {
                spent.reserve(budget->lines().size());
                for (const auto& line : budget->lines())
                    spent.emplace(line.category_id, Spent{line.planned.currency, 0});
            }
            for (const auto& row : *rows) {
                const auto entry = spent.find(row.category_id);
                if (entry == spent.end()) continue;
                if (row.amount.amount_minor > 0) {
                    return fail(ApplicationError::Kind::InvalidBudgetSplitSign);
                }
                auto negated = Money::checked_neg(row.amount);
                if (!negated) return fail(negated.error());
                if (negated->currency != entry->second.currency)
                    return fail(DomainError{DomainError::Kind::CurrencyMismatch});
                entry->second.sum += negated->amount_minor;  // many 64-bit terms stay far inside 128 bits
            }

            std::vector<domain::BudgetLineProgress> progress;
            if (!budget) return progress;
            progress.reserve(budget->lines().size());
            for (const auto& line : budget->lines()) {
                const Spent& total = spent.at(line.category_id);
                auto amount = domain::narrow_to_i64(total.sum);
                if (!amount) return fail(DomainError{DomainError::Kind::MoneyOverflow});
                auto one =
                    domain::BudgetLineProgress::create(line.category_id, line.planned, Money{total.currency, *amount});
                if (!one) return fail(one.error());
                progress.push_back(std::move(*one));
            }
            return progress;
        });
}

Result<std::vector<BudgetGroupProgress>> spending_by_group(storage::Executor executor, std::int32_t year,
                                                           std::uint32_t month) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<std::vector<BudgetGroupProgress>> {
        auto home = household_service::current_household(connection);
        if (!home) return fail(std::move(home.error()));

        std::vector<storage::BudgetGroupLine> lines;
        if (const auto wanted = budget_month(year, month)) {
            auto listed = storage::budget_repository::list_group_lines(connection, home->id(), *wanted);
            if (!listed) return fail(std::move(listed.error()));
            lines = std::move(*listed);
        }

        auto range = month_date_range(year, month);
        if (!range) return fail(std::move(range.error()));
        auto rows = storage::budget_repository::group_spending(connection, home->id(), range->first, range->last);
        if (!rows) return fail(std::move(rows.error()));

        std::unordered_map<std::string, Money> spent;
        for (auto& row : *rows) {
            if (row.amount.amount_minor > 0) {
                return fail(ApplicationError::Kind::InvalidBudgetSplitSign);
            }
            auto negated = Money::checked_neg(row.amount);
            if (!negated) return fail(negated.error());
            auto [entry, inserted] = spent.try_emplace(std::move(row.group_name), *negated);
            if (inserted) continue;
            auto sum = Money::checked_add(entry->second, *negated);
            if (!sum) return fail(sum.error());
            entry->second = std::move(*sum);
        }

        std::vector<BudgetGroupProgress> progress;
        progress.reserve(lines.size());
        for (auto& line : lines) {
            const auto entry = spent.find(line.group_key);
            Money used = entry == spent.end() ? Money{line.planned.currency, 0} : entry->second;
            auto remaining = Money::checked_sub(line.planned, used);
            if (!remaining) return fail(remaining.error());
            const bool overspent = line.planned.amount_minor < used.amount_minor;
            progress.push_back(BudgetGroupProgress{std::move(line.group_key), line.planned, std::move(used),
                                                   std::move(*remaining), line.id, overspent});
        }
        return progress;
    });
}

}  // namespace budget_service
}  // namespace quillmoor::application
