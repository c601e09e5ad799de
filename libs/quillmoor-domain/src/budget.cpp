/*
 * Validates budget months and lines, and turns planned and spent amounts into progress and summary
 * figures. A Budget holds at most one line per category, and add_line and update_line_amount keep
 * its lines in one currency by finishing their checks before they touch lines_.
 * BudgetLine::progress hands its planned amount and a spent amount to BudgetLineProgress::create,
 * which derives the remainder and the overspent flag. BudgetSummary::create then totals such
 * progress lines in one requested currency. Failures come back as DomainError values, and the
 * first failing check decides which one.
 */
#include "quillmoor/domain/budget.hpp"

#include <algorithm>

#include "quillmoor/domain/checked.hpp"

namespace quillmoor::domain {

namespace {

std::unexpected<DomainError> fail(DomainError::Kind kind) { return std::unexpected(DomainError{kind}); }

// Sums one amount of every line in 128 bits, refusing a line of another currency.
template <typename Amount>
std::expected<Money, DomainError> total_of(const Currency& currency, const std::vector<BudgetLineProgress>& lines,
                                           Amount amount) {
    // Only the final total has to fit 64 bits, which the narrowing after the loop checks. An empty
    // list gives zero in the requested currency.
    int128 total = 0;
    for (const auto& line : lines) {
        const Money& value = amount(line);
        if (value.currency != currency)
            return std::unexpected(DomainError::currency_mismatch(currency.code(), value.currency.code()));
        const auto sum = checked_add<int128>(total, value.amount_minor);
        if (!sum) return fail(DomainError::Kind::MoneyOverflow);
        total = *sum;
    }
    const auto narrowed = narrow_to_i64(total);
    if (!narrowed) return fail(DomainError::Kind::MoneyOverflow);
    return Money{currency, *narrowed};
}

}  // namespace

std::expected<BudgetMonth, DomainError> BudgetMonth::create(std::int32_t year, std::uint8_t month) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return fail(DomainError::Kind::InvalidBudgetMonth);
    return BudgetMonth{year, month};
}

std::expected<BudgetMonth, DomainError> BudgetMonth::next() const {
    // December goes through create so that the month after 9999-12 fails with InvalidBudgetMonth.
    // Other months need no check, because the year stays the same and month_ + 1 is at most 12.
    if (month_ == 12) return create(year_ + 1, 1);
    return BudgetMonth{year_, static_cast<std::uint8_t>(month_ + 1)};
}

std::expected<BudgetLineProgress, DomainError> BudgetLine::progress(Money spent) const {
    return BudgetLineProgress::create(category_id, planned, std::move(spent));
}

std::expected<void, DomainError> Budget::add_line(EntityId line_id, const Category& category, Money planned) {
    if (category.household_id() != household_id_) return fail(DomainError::Kind::BudgetCategoryHouseholdMismatch);
    if (category.kind() == CategoryKind::Income) return fail(DomainError::Kind::BudgetCategoryNotExpense);
    if (planned.amount_minor < 0) return fail(DomainError::Kind::NegativeBudgetAmount);
    // The first line fixes the currency for later ones; an empty budget accepts any currency.
    if (!lines_.empty() && planned.currency != lines_.front().planned.currency)
        return std::unexpected(
            DomainError::currency_mismatch(lines_.front().planned.currency.code(), planned.currency.code()));
    const bool present =
        std::ranges::any_of(lines_, [&](const BudgetLine& l) { return l.category_id == category.id(); });
    if (present) return fail(DomainError::Kind::DuplicateBudgetCategory);
    lines_.push_back(BudgetLine{line_id, id_, category.id(), std::move(planned)});
    return {};
}

std::expected<void, DomainError> Budget::update_line_amount(const EntityId& category_id, Money planned) {
    if (planned.amount_minor < 0) return fail(DomainError::Kind::NegativeBudgetAmount);
    const auto line = std::ranges::find(lines_, category_id, &BudgetLine::category_id);
    if (line == lines_.end()) return fail(DomainError::Kind::BudgetLineMismatch);
    // The line being changed is left out of the comparison. A budget with a single line can
    // therefore move to another currency, while with more lines the new amount has to match the
    // others.
    const auto other = std::ranges::find_if(lines_, [&](const BudgetLine& l) {
        return l.category_id != category_id && l.planned.currency != planned.currency;
    });
    if (other != lines_.end())
        return std::unexpected(DomainError::currency_mismatch(other->planned.currency.code(), planned.currency.code()));
    line->planned = std::move(planned);
    return {};
}

std::expected<BudgetLineProgress, DomainError> BudgetLineProgress::create(EntityId category_id, Money planned,
                                                                          Money spent) {
    if (planned.amount_minor < 0) return fail(DomainError::Kind::NegativeBudgetAmount);
    if (spent.amount_minor < 0) return fail(DomainError::Kind::NegativeBudgetSpent);
    // The remainder may be negative: planned 100 and spent 130 give -30 and overspent true, while
    // 100 and 100 give 0 and false.
    auto remaining = Money::checked_sub(planned, spent);
    if (!remaining) return std::unexpected(std::move(remaining.error()));
    const bool overspent = planned.amount_minor < spent.amount_minor;
    return BudgetLineProgress{category_id, std::move(planned), std::move(spent), std::move(*remaining), overspent};
}

std::expected<BudgetSummary, DomainError> BudgetSummary::create(const Currency& currency,
                                                                std::vector<BudgetLineProgress> lines) {
    // The explicit reference return type matters, since a lambda with a deduced return type would
    // copy a Money for each line.
    auto planned = total_of(currency, lines, [](const BudgetLineProgress& l) -> const Money& { return l.planned(); });
    if (!planned) return std::unexpected(std::move(planned.error()));
    auto spent = total_of(currency, lines, [](const BudgetLineProgress& l) -> const Money& { return l.spent(); });
    if (!spent) return std::unexpected(std::move(spent.error()));
    auto remaining = Money::checked_sub(*planned, *spent);
    if (!remaining) return std::unexpected(std::move(remaining.error()));
    return BudgetSummary{std::move(lines), std::move(*planned), std::move(*spent), std::move(*remaining)};
}

}  // namespace quillmoor::domain
