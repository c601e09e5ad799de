/*
 * Sums per-category month rows into one money total per period, or into one line per category,
 * with expenses and income kept apart. The two entry points check the date range first, then find
 * the household and read its rows on one connection, and hand those rows to fold functions that
 * touch no storage. Sums are held in 128 bits and brought down to 64 bits when the result is
 * built. The first error met is returned in place of the result, so a caller gets no partial
 * totals.
 */
#include "quillmoor/application/historical_statistics.hpp"

#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include "quillmoor/application/household_service.hpp"
#include "quillmoor/domain/checked.hpp"

namespace quillmoor::application {

using domain::CalendarDate;
using domain::EntityId;
using domain::int128;
using storage::statistics_repository::CategoryMonthTotal;

namespace {

const domain::DomainError money_overflow{domain::DomainError::Kind::MoneyOverflow};

// The range is checked on the finished sum only, so a running sum may pass the 64-bit limits on
// its way without failing.
Result<domain::Money> narrowed(int128 sum, const domain::Currency& currency) {
    const auto amount = domain::narrow_to_i64(sum);
    if (!amount) return fail(money_overflow);
    return domain::Money{currency, *amount};
}

// Whether `selection` counts an amount of `category_id` on the side of `kind`.
class Admission {
public:
    // Categories of the other kind are left out of the map, so a lookup treats their ids exactly
    // like unknown ones.
    Admission(std::span<const domain::Category> categories, domain::CategoryKind kind,
              const CategorySelection& selection)
        : selection_(selection) {
        for (const auto& category : categories) {
            if (category.kind() == kind) of_kind_.emplace(category.id(), &category);
        }
    }

    // The answer depends on the category id alone; the caller has to compare the row's own expense
    // flag.
    [[nodiscard]] bool admits(const std::optional<EntityId>& category_id) const {
        return std::visit(
            [&](const auto& wanted) -> bool {
                using Wanted = std::decay_t<decltype(wanted)>;
                if constexpr (std::is_same_v<Wanted, CategorySelection::All>) {
                    // This lets in rows without a category and rows whose id is not in the map.
                    return true;
                } else if constexpr (std::is_same_v<Wanted, CategorySelection::Category>) {
                    // Compared by id without a lookup, so a row can match even when its category
                    // is absent from the list given.
                    return category_id == wanted.category_id;
                } else if constexpr (std::is_same_v<Wanted, CategorySelection::Group>) {
                    const domain::Category* found = lookup(category_id);
                    // The null test comes first: a row without a category, or with one of the
                    // other kind, belongs to no group here.
                    return found != nullptr && found->group_name() == wanted.group_key;
                } else {
                    // The remaining choice takes what the lookup cannot place: no id, an unknown
                    // id, or a category of the other kind. An income row filed under an expense
                    // category therefore counts here on the income side.
                    return lookup(category_id) == nullptr;
                }
            },
            selection_.value);
    }

private:
    [[nodiscard]] const domain::Category* lookup(const std::optional<EntityId>& category_id) const {
        if (!category_id) return nullptr;
        const auto found = of_kind_.find(*category_id);
        return found == of_kind_.end() ? nullptr : found->second;
    }

    // Kept by reference, while the map keeps pointers into the caller's categories, so both must
    // outlive this object.
    const CategorySelection& selection_;
    // The first category of the side's kind with each id.
    std::unordered_map<EntityId, const domain::Category*> of_kind_;
};

Result<void> check_range(CalendarDate start, CalendarDate end, CalendarDate today) {
    // Both bounds are inclusive: a single day (start equal to end) and a range ending today pass.
    if (start > end || end > today) return fail(ApplicationError::Kind::DashboardDateRangeOutOfBounds);
    return {};
}

}  // namespace

// Walks rows and periods together in one pass, so both must come in ascending date order; a row
// out of order would land in a later period than its own. Each period gets a total, zero when no
// row falls in it. With ends of 31 January and 28 February, a row for 1 February moves the index
// from 0 to 1, because 31 January is before it.
Result<std::vector<PeriodTotal>> fold_period_totals(std::span<const CategoryMonthTotal> rows,
                                                    std::span<const CalendarDate> period_ends, CalendarDate start,
                                                    std::span<const domain::Category> categories,
                                                    const domain::Currency& currency,
                                                    const CategorySelection& selection, bool expenses) {
    const Admission admission{categories, expenses ? domain::CategoryKind::Expense : domain::CategoryKind::Income,
                              selection};
    std::vector<int128> sums(period_ends.size(), 0);
    std::size_t period = 0;
    for (const auto& row : rows) {
        if (row.expense != expenses || !admission.admits(row.category_id)) continue;
        // Periods are whole months but for the range's ends, so a month falls in
        // the first period ending on or after its first day.
        while (period < period_ends.size() && period_ends[period] < row.month) ++period;
        // The rows ascend, so once one lies past the last end the following ones do too.
        if (period == period_ends.size()) break;
        // The builtin stores the wrapped sum even when it reports overflow, so the function has to
        // leave at once.
        if (__builtin_add_overflow(sums[period], row.magnitude, &sums[period])) return fail(money_overflow);
    }

    // The loop below reads one start for each end, at the same index.
    auto starts = period_starts(start, period_ends);
    if (!starts) return fail(std::move(starts.error()));
    std::vector<PeriodTotal> totals;
    totals.reserve(period_ends.size());
    for (std::size_t i = 0; i < period_ends.size(); ++i) {
        auto total = narrowed(sums[i], currency);
        if (!total) return fail(std::move(total.error()));
        totals.push_back(PeriodTotal{(*starts)[i], period_ends[i], std::move(*total)});
    }
    return totals;
}

// Needs no order in the rows, since the maps gather them by category. A category with rows on both
// sides gets a line in each list, and one whose rows sum to zero keeps its line.
Result<CategoryLines> fold_category_lines(std::span<const CategoryMonthTotal> rows, const domain::Currency& currency) {
    // Ordered maps: an absent category first, then ids by their bytes.
    std::map<std::optional<EntityId>, int128> expense;
    std::map<std::optional<EntityId>, int128> income;
    for (const auto& row : rows) {
        // Indexing a map creates a missing entry with a zero sum, so the first row of a category
        // needs no special case.
        int128& sum = (row.expense ? expense : income)[row.category_id];
        if (__builtin_add_overflow(sum, row.magnitude, &sum)) return fail(money_overflow);
    }
    const auto lines =
        [&](const std::map<std::optional<EntityId>, int128>& sums) -> Result<std::vector<CategoryAmountLine>> {
        std::vector<CategoryAmountLine> out;
        out.reserve(sums.size());
        for (const auto& [category_id, sum] : sums) {
            auto amount = narrowed(sum, currency);
            if (!amount) return fail(std::move(amount.error()));
            out.push_back(CategoryAmountLine{category_id, std::move(*amount)});
        }
        return out;
    };
    auto expense_lines = lines(expense);
    if (!expense_lines) return fail(std::move(expense_lines.error()));
    auto income_lines = lines(income);
    if (!income_lines) return fail(std::move(income_lines.error()));
    return CategoryLines{std::move(*expense_lines), std::move(*income_lines)};
}

namespace historical_statistics {

Result<std::vector<PeriodTotal>> load(storage::Executor executor, std::span<const domain::Category> categories,
                                      const domain::Currency& currency, const CategorySelection& selection,
                                      CalendarDate start, CalendarDate end, CalendarDate today,
                                      StatisticsGranularity granularity, bool expenses) {
    // Checked before the executor is used, so a bad range costs no read.
    if (auto checked = check_range(start, end, today); !checked) return fail(std::move(checked.error()));
    return executor.read_consistently([&](storage::Connection& connection) -> Result<std::vector<PeriodTotal>> {
        auto home = household_service::current_household(connection);
        if (!home) return fail(std::move(home.error()));
        // The rows hold both sides; the fold drops those that do not match the expense flag.
        auto rows = storage::statistics_repository::category_month_totals(connection, home->id(), currency, start, end);
        if (!rows) return fail(std::move(rows.error()));
        auto ends = statistics_periods(start, end, granularity);
        if (!ends) return fail(std::move(ends.error()));
        return fold_period_totals(*rows, *ends, start, categories, currency, selection, expenses);
    });
}

// Takes neither a granularity nor a selection: the whole range is one span, and both lists come
// from the same set of rows.
Result<CategoryLines> category_lines(storage::Executor executor, const domain::Currency& currency, CalendarDate start,
                                     CalendarDate end, CalendarDate today) {
    if (auto checked = check_range(start, end, today); !checked) return fail(std::move(checked.error()));
    return executor.read_consistently([&](storage::Connection& connection) -> Result<CategoryLines> {
        auto home = household_service::current_household(connection);
        if (!home) return fail(std::move(home.error()));
        auto rows = storage::statistics_repository::category_month_totals(connection, home->id(), currency, start, end);
        if (!rows) return fail(std::move(rows.error()));
        return fold_category_lines(*rows, currency);
    });
}

}  // namespace historical_statistics
}  // namespace quillmoor::application
