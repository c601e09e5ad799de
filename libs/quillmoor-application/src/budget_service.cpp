/*
 * Compares what a month's budget planned with what was spent, by category, by group and for the
 * month as a whole. The service functions load the budget lines and the spending totals of the
 * month's date range, then the progress helpers match each line to a total by key and currency.
 * month_view reads the category totals once and derives the group totals from them, while
 * spending_by_group asks the repository for its own. Each runs in one consistent read.
 */
#include "quillmoor/application/budget_service.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "quillmoor/application/category_service.hpp"
#include "quillmoor/application/checked_sums.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/domain/checked.hpp"
#include "quillmoor/storage/budget_repository.hpp"

namespace quillmoor::application {
namespace {

using domain::BudgetMonth;
using domain::DomainError;
using domain::Money;

// The budget month, none when the year is one budgets never cover (a month
// outside 1..12 is left to month_date_range to refuse).
std::optional<domain::BudgetMonth> budget_month(std::int32_t year, std::uint32_t month) {
    // The range is checked before the narrowing cast, which would otherwise turn month 257 into 1.
    if (month < 1 || month > 12) return std::nullopt;
    auto created = domain::BudgetMonth::create(year, static_cast<std::uint8_t>(month));
    if (!created) return std::nullopt;
    return *created;
}

// What a line spent: the net of its splits in the line's currency, spending
// negative and refunds positive. Refunds beyond the spending leave nothing spent.
Result<Money> spent_on_line(const std::vector<storage::SpendingTotal>& totals, std::string_view key,
                            const domain::Currency& currency) {
    // The binary search needs totals sorted by key and then by currency code. With (food, CHF),
    // (food, EUR) and (rent, CHF), a search for food in EUR lands on the second entry.
    const auto found = std::lower_bound(
        totals.begin(), totals.end(), std::pair{key, std::string_view{currency.code()}},
        [](const storage::SpendingTotal& total, const auto& wanted) {
            return std::pair{std::string_view{total.key}, std::string_view{total.currency.code()}} < wanted;
        });
    // The search returns the first entry not below the wanted pair, which may be another key or
    // the end, so the match is confirmed. No match means nothing was spent.
    const bool has = found != totals.end() && found->key == key && found->currency == currency;
    const domain::int128 net = has ? found->amount_minor : 0;
    // A net of -4500 becomes 4500 spent, and a net of 1200 becomes zero, not negative spending.
    if (net >= 0) return Money{currency, 0};
    // The sign is flipped in 128 bits, so even the lowest 64-bit value negates correctly; its
    // positive counterpart doesn't fit and is reported as MoneyOverflow.
    auto amount = domain::narrow_to_i64(-net);
    if (!amount) return fail(DomainError{DomainError::Kind::MoneyOverflow});
    return Money{currency, *amount};
}

Result<std::vector<domain::BudgetLineProgress>> category_progress(const std::optional<domain::Budget>& budget,
                                                                  const std::vector<storage::SpendingTotal>& totals) {
    std::vector<domain::BudgetLineProgress> progress;
    // No budget gives an empty list, not an error. Spending in a category without a line doesn't
    // appear in the result either.
    if (!budget) return progress;
    progress.reserve(budget->lines().size());
    for (const auto& line : budget->lines()) {
        auto spent = spent_on_line(totals, line.category_id.to_string(), line.planned.currency);
        if (!spent) return fail(std::move(spent.error()));
        auto one = domain::BudgetLineProgress::create(line.category_id, line.planned, std::move(*spent));
        if (!one) return fail(one.error());
        progress.push_back(std::move(*one));
    }
    return progress;
}

// Takes the lines by value because it moves the group keys out of them.
Result<std::vector<BudgetGroupProgress>> group_progress(std::vector<storage::BudgetGroupLine> lines,
                                                        const std::vector<storage::SpendingTotal>& totals) {
    std::vector<BudgetGroupProgress> progress;
    progress.reserve(lines.size());
    for (auto& line : lines) {
        auto used = spent_on_line(totals, line.group_key, line.planned.currency);
        if (!used) return fail(std::move(used.error()));
        // Remaining goes below zero on overspending: 300 planned and 350 used leave -50. Using
        // exactly the planned amount isn't overspent.
        auto remaining = Money::checked_sub(line.planned, *used);
        if (!remaining) return fail(remaining.error());
        const bool overspent = line.planned.amount_minor < used->amount_minor;
        progress.push_back(BudgetGroupProgress{std::move(line.group_key), line.planned, std::move(*used),
                                               std::move(*remaining), line.id, overspent});
    }
    return progress;
}

// The groups' totals from the categories' own: what group_spending reads, without a
// second pass over the month's splits.
std::vector<storage::SpendingTotal> group_totals(const std::vector<storage::SpendingTotal>& category_totals,
                                                 const std::vector<domain::Category>& categories) {
    // Points into the caller's categories, which outlive this call.
    std::map<std::string, const domain::Category*, std::less<>> by_id;
    for (const auto& category : categories) by_id.emplace(category.id().to_string(), &category);
    // The ordered map is what makes the result fit spent_on_line: walking it yields totals sorted
    // by group and then currency code. An unordered map would break the binary search.
    std::map<std::pair<std::string, std::string>, domain::int128> sums;
    std::map<std::string, domain::Currency> currencies;
    for (const auto& total : category_totals) {
        const auto found = by_id.find(total.key);
        // Spending of an unknown category, or of one without a group, belongs to no group total.
        if (found == by_id.end() || !found->second->group_name()) continue;
        // Two categories of one group with -3000 and -1500 in EUR add up to a single -4500.
        // Another currency gets its own sum.
        sums[{*found->second->group_name(), total.currency.code()}] += total.amount_minor;
        // Filled in the same step as the sums, so the lookup by code below finds an entry for
        // every sum.
        currencies.emplace(total.currency.code(), total.currency);
    }
    std::vector<storage::SpendingTotal> out;
    out.reserve(sums.size());
    for (const auto& [key, amount] : sums)
        out.push_back(storage::SpendingTotal{key.first, currencies.at(key.second), amount});
    return out;
}

// Sums of one currency, refusing a line of another.
struct MonthSums {
    domain::Currency currency;
    domain::int128 planned = 0;
    domain::int128 spent = 0;

    Result<void> add(const Money& line_planned, const Money& line_spent) {
        // Both currencies are checked before anything is added, so a line in the wrong currency
        // leaves the sums untouched.
        for (const Money* money : {&line_planned, &line_spent}) {
            if (money->currency != currency) {
                return fail(DomainError::currency_mismatch(currency.code(), money->currency.code()));
            }
        }
        if (auto added = checked_sums::add(planned, line_planned.amount_minor); !added) return added;
        return checked_sums::add(spent, line_spent.amount_minor);
    }
};

// The first category line decides, then the first group line, and the fallback counts only when
// the month has neither. Lines in a different currency are refused later by MonthSums.
domain::Currency month_currency(const std::optional<domain::Budget>& budget,
                                const std::vector<storage::BudgetGroupLine>& group_lines,
                                const domain::Currency& fallback) {
    if (budget && !budget->lines().empty()) return budget->lines().front().planned.currency;
    if (!group_lines.empty()) return group_lines.front().planned.currency;
    return fallback;
}

}  // namespace

// Both ends are inclusive: February 2024 gives the 1st to the 29th. The month is checked before
// days_in_month is asked about it.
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
            // A year that budgets don't cover leaves the budget empty and the call goes on, ending
            // in an empty list if the dates are valid.
            if (const auto wanted = budget_month(year, month)) {
                auto loaded = storage::budget_repository::load_budget(connection, home->id(), *wanted);
                if (!loaded) return fail(std::move(loaded.error()));
                budget = std::move(*loaded);
            }

            // A month such as 13 has skipped the budget lookup above and is refused here.
            auto range = month_date_range(year, month);
            if (!range) return fail(std::move(range.error()));
            auto totals =
                storage::budget_repository::category_spending(connection, home->id(), range->first, range->last);
            if (!totals) return fail(std::move(totals.error()));

            return category_progress(budget, *totals);
        });
}

Result<std::vector<BudgetGroupProgress>> spending_by_group(storage::Executor executor, std::int32_t year,
                                                           std::uint32_t month) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<std::vector<BudgetGroupProgress>> {
        auto home = household_service::current_household(connection);
        if (!home) return fail(std::move(home.error()));

        std::vector<storage::BudgetGroupLine> lines;
        // As with categories, an uncovered year simply means no lines.
        if (const auto wanted = budget_month(year, month)) {
            auto listed = storage::budget_repository::list_group_lines(connection, home->id(), *wanted);
            if (!listed) return fail(std::move(listed.error()));
            lines = std::move(*listed);
        }

        auto range = month_date_range(year, month);
        if (!range) return fail(std::move(range.error()));
        // These totals go straight into the binary search of spent_on_line, so the query has to
        // return them ordered by group and currency code.
        auto totals = storage::budget_repository::group_spending(connection, home->id(), range->first, range->last);
        if (!totals) return fail(std::move(totals.error()));

        return group_progress(std::move(lines), *totals);
    });
}

// Takes a BudgetMonth that is already built, so it needs no fallback for uncovered years. The view
// is complete or an error: one failing line or sum fails it all.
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
        auto range = month_date_range(month.year(), month.month());
        if (!range) return fail(std::move(range.error()));
        // One pass over the month's splits answers both kinds of line.
        auto totals = storage::budget_repository::category_spending(connection, home->id(), range->first, range->last);
        if (!totals) return fail(std::move(totals.error()));
        auto by_category = category_progress(*budget, *totals);
        if (!by_category) return fail(std::move(by_category.error()));
        // Passes a copy of the group lines, because the originals are still needed for the month's
        // currency and for the view itself.
        auto by_group = group_progress(*group_lines, group_totals(*totals, *categories));
        if (!by_group) return fail(std::move(by_group.error()));

        // Holds its own currency, so the budget and lines it was taken from can be moved away at
        // the end.
        MonthSums sums{month_currency(*budget, *group_lines, currency_of_empty_month)};
        for (const auto& line : *by_category) {
            if (auto added = sums.add(line.planned(), line.spent()); !added) return fail(std::move(added.error()));
        }
        for (const auto& line : *by_group) {
            if (auto added = sums.add(line.planned, line.spent); !added) return fail(std::move(added.error()));
        }
        // The wide sums become Money only after the last line is added, and a sum that can't be
        // published fails the view.
        auto planned = checked_sums::published(sums.currency, sums.planned);
        if (!planned) return fail(std::move(planned.error()));
        auto spent = checked_sums::published(sums.currency, sums.spent);
        if (!spent) return fail(std::move(spent.error()));
        // Negative when the month's lines together spent more than they planned.
        auto remaining = Money::checked_sub(*planned, *spent);
        if (!remaining) return fail(remaining.error());
        return BudgetMonthView{std::move(*categories),  std::move(*budget),   std::move(*group_lines),
                               std::move(*by_category), std::move(*by_group), sums.currency,
                               std::move(*planned),     std::move(*spent),    std::move(*remaining)};
    });
}

}  // namespace budget_service
}  // namespace quillmoor::application
