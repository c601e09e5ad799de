#include "quillmoor/application/budget_service.hpp"

#include <algorithm>
#include <optional>
#include <string_view>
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

// What a line spent: the net of its splits in the line's currency, spending
// negative and refunds positive. Refunds beyond the spending leave nothing spent.
Result<Money> spent_on_line(const std::vector<storage::SpendingTotal>& totals, std::string_view key,
                            const domain::Currency& currency) {
    const auto found = std::lower_bound(totals.begin(), totals.end(), std::pair{key, std::string_view{currency.code()}},
                                        [](const storage::SpendingTotal& total, const auto& wanted) {
                                            return std::pair{std::string_view{total.key},
                                                             std::string_view{total.currency.code()}} < wanted;
                                        });
    const bool has = found != totals.end() && found->key == key && found->currency == currency;
    const domain::int128 net = has ? found->amount_minor : 0;
    if (net >= 0) return Money{currency, 0};
    auto amount = domain::narrow_to_i64(-net);
    if (!amount) return fail(DomainError{DomainError::Kind::MoneyOverflow});
    return Money{currency, *amount};
}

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
            auto totals =
                storage::budget_repository::category_spending(connection, home->id(), range->first, range->last);
            if (!totals) return fail(std::move(totals.error()));

            std::vector<domain::BudgetLineProgress> progress;
            if (!budget) return progress;
            progress.reserve(budget->lines().size());
            for (const auto& line : budget->lines()) {
                auto spent = spent_on_line(*totals, line.category_id.to_string(), line.planned.currency);
                if (!spent) return fail(std::move(spent.error()));
                auto one = domain::BudgetLineProgress::create(line.category_id, line.planned, std::move(*spent));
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
        auto totals = storage::budget_repository::group_spending(connection, home->id(), range->first, range->last);
        if (!totals) return fail(std::move(totals.error()));

        std::vector<BudgetGroupProgress> progress;
        progress.reserve(lines.size());
        for (auto& line : lines) {
            auto used = spent_on_line(*totals, line.group_key, line.planned.currency);
            if (!used) return fail(std::move(used.error()));
            auto remaining = Money::checked_sub(line.planned, *used);
            if (!remaining) return fail(remaining.error());
            const bool overspent = line.planned.amount_minor < used->amount_minor;
            progress.push_back(BudgetGroupProgress{std::move(line.group_key), line.planned, std::move(*used),
                                                   std::move(*remaining), line.id, overspent});
        }
        return progress;
    });
}

}  // namespace budget_service
}  // namespace quillmoor::application
