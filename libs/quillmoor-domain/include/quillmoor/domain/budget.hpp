#pragma once

#include <cstdint>
#include <expected>
#include <vector>

#include "quillmoor/domain/category.hpp"
#include "quillmoor/domain/error.hpp"
#include "quillmoor/domain/money.hpp"

namespace quillmoor::domain {

// The month a budget covers: year 1 to 9999, month 1 to 12.
class BudgetMonth {
public:
    [[nodiscard]] static std::expected<BudgetMonth, DomainError> create(std::int32_t year, std::uint8_t month);
    // InvalidBudgetMonth after December 9999.
    [[nodiscard]] std::expected<BudgetMonth, DomainError> next() const;

    [[nodiscard]] std::int32_t year() const noexcept { return year_; }
    [[nodiscard]] std::uint8_t month() const noexcept { return month_; }

    friend bool operator==(const BudgetMonth&, const BudgetMonth&) = default;
    friend auto operator<=>(const BudgetMonth&, const BudgetMonth&) = default;

private:
    BudgetMonth(std::int32_t year, std::uint8_t month) noexcept : year_(year), month_(month) {}

    std::int32_t year_;
    std::uint8_t month_;
};

class BudgetLineProgress;

struct BudgetLine {
    EntityId id;
    EntityId budget_id;
    EntityId category_id;
    Money planned;  // zero or more

    // The line against what was spent on its category (a positive amount).
    [[nodiscard]] std::expected<BudgetLineProgress, DomainError> progress(Money spent) const;

    friend bool operator==(const BudgetLine&, const BudgetLine&) = default;
};

// A household's plan of expense for one month. Its lines are changed only
// through the operations below, which keep them valid: expense categories of the
// budget's household, each at most once, never negative, all in one currency.
// A failed operation leaves the budget unchanged.
class Budget {
public:
    Budget(EntityId id, EntityId household_id, BudgetMonth month)
        : id_(id), household_id_(household_id), month_(month) {}

    // Checks, in order: the category's household, its kind, the amount's sign,
    // the currency of the first line, a line already there for the category.
    [[nodiscard]] std::expected<void, DomainError> add_line(EntityId line_id, const Category& category, Money planned);
    // Checks, in order: the amount's sign, a line for the category, the currency
    // of the other lines (the only line may change currency).
    [[nodiscard]] std::expected<void, DomainError> update_line_amount(const EntityId& category_id, Money planned);

    [[nodiscard]] const EntityId& id() const noexcept { return id_; }
    [[nodiscard]] const EntityId& household_id() const noexcept { return household_id_; }
    [[nodiscard]] BudgetMonth month() const noexcept { return month_; }
    [[nodiscard]] const std::vector<BudgetLine>& lines() const noexcept { return lines_; }

    friend bool operator==(const Budget&, const Budget&) = default;

private:
    EntityId id_;
    EntityId household_id_;
    BudgetMonth month_;
    std::vector<BudgetLine> lines_;
};

class BudgetLineProgress {
public:
    // Checks, in order: planned not negative, spent not negative, one currency.
    [[nodiscard]] static std::expected<BudgetLineProgress, DomainError> create(EntityId category_id, Money planned,
                                                                               Money spent);

    [[nodiscard]] const EntityId& category_id() const noexcept { return category_id_; }
    [[nodiscard]] const Money& planned() const noexcept { return planned_; }
    [[nodiscard]] const Money& spent() const noexcept { return spent_; }
    // Planned minus spent; negative when more was spent than planned.
    [[nodiscard]] const Money& remaining() const noexcept { return remaining_; }
    [[nodiscard]] bool overspent() const noexcept { return overspent_; }

    friend bool operator==(const BudgetLineProgress&, const BudgetLineProgress&) = default;

private:
    BudgetLineProgress(EntityId category_id, Money planned, Money spent, Money remaining, bool overspent)
        : category_id_(category_id), planned_(std::move(planned)), spent_(std::move(spent)),
          remaining_(std::move(remaining)), overspent_(overspent) {}

    EntityId category_id_;
    Money planned_;
    Money spent_;
    Money remaining_;
    bool overspent_;
};

// The month's totals over the lines, all in the currency the caller chose.
class BudgetSummary {
public:
    // Every line must be in `currency`; the totals are summed in 128 bits and
    // must fit in 64 bits at the end (MoneyOverflow otherwise).
    [[nodiscard]] static std::expected<BudgetSummary, DomainError> create(const Currency& currency,
                                                                          std::vector<BudgetLineProgress> lines);

    [[nodiscard]] const std::vector<BudgetLineProgress>& lines() const noexcept { return lines_; }
    [[nodiscard]] const Money& total_planned() const noexcept { return total_planned_; }
    [[nodiscard]] const Money& total_spent() const noexcept { return total_spent_; }
    [[nodiscard]] const Money& remaining() const noexcept { return remaining_; }

    friend bool operator==(const BudgetSummary&, const BudgetSummary&) = default;

private:
    BudgetSummary(std::vector<BudgetLineProgress> lines, Money total_planned, Money total_spent, Money remaining)
        : lines_(std::move(lines)), total_planned_(std::move(total_planned)), total_spent_(std::move(total_spent)),
          remaining_(std::move(remaining)) {}

    std::vector<BudgetLineProgress> lines_;
    Money total_planned_;
    Money total_spent_;
    Money remaining_;
};

}  // namespace quillmoor::domain
