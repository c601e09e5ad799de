#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "quillmoor/domain/asset.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/domain/checked.hpp"
#include "quillmoor/domain/error.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/recurring.hpp"
#include "quillmoor/domain/sort_orders.hpp"
#include "quillmoor/domain/transaction.hpp"

// The small routines that turn the lists and maps a service holds into the
// lists it hands on: filters, record-building maps, sums of amounts, the choice
// of one element by a ranking, and the key lists of the cached-key sorts. Each
// builds its result from its arguments alone; the input keeps its order and is
// left as it was unless it is taken by value.
namespace quillmoor::domain {

// ---- Dashboard: coming payments

struct UpcomingOccurrence {
    RecurringOccurrence occurrence;
};
struct UpcomingPlannedTransaction {
    StandardTransaction transaction;
};
struct UpcomingPlannedTransfer {
    Transfer transfer;
};
// Ranked in this order on one date.
using UpcomingItem = std::variant<UpcomingOccurrence, UpcomingPlannedTransaction, UpcomingPlannedTransfer>;

// Occurrences dated from `first` (included) to `end` (excluded), each (rule,
// date) once, then the planned standard transactions, then the planned
// transfers of the window, each group in list order.
[[nodiscard]] std::vector<UpcomingItem> upcoming_candidates(std::span<const RecurringOccurrence> occurrences,
                                                            std::span<const StandardTransaction> standard,
                                                            std::span<const Transfer> transfers, CalendarDate first,
                                                            CalendarDate end);

// Date, rank, id text, each computed once per item; for `sort_upcoming_items`.
[[nodiscard]] std::vector<Keyed<UpcomingSortKey>> upcoming_sort_keys(std::span<const UpcomingItem> items);

// ---- Net worth

// The entities of `currency_code` that are not archived and have a valuation
// in `latest`, each with a copy of that value.
template <typename Entity>
[[nodiscard]] std::vector<NetWorthRow<Entity>> net_worth_rows(std::span<const Entity> entities,
                                                              std::string_view currency_code,
                                                              const std::unordered_map<EntityId, Money>& latest) {
    std::vector<NetWorthRow<Entity>> rows;
    for (const Entity& entity : entities) {
        if (entity.archived() || entity.currency().code() != currency_code) continue;
        const auto found = latest.find(entity.id());
        if (found == latest.end()) continue;
        rows.push_back(NetWorthRow<Entity>{&entity, found->second});
    }
    return rows;
}

// ---- Sums of amounts

// Adds each row's money (taken by `money_of`) to `total` in 128 bits; a row in
// another currency is CurrencyMismatch (expected, row's), an overflow of the
// 128-bit total MoneyOverflow. Narrowing the total is the caller's.
template <typename Range, typename MoneyOf>
[[nodiscard]] std::expected<int128, DomainError> fold_row_money(const Range& rows, const Currency& expected,
                                                                int128 total, MoneyOf money_of) {
    for (const auto& row : rows) {
        const Money& money = money_of(row);
        if (money.currency != expected) {
            return std::unexpected(DomainError::currency_mismatch(expected.code(), money.currency.code()));
        }
        if (__builtin_add_overflow(total, static_cast<int128>(money.amount_minor), &total)) {
            return std::unexpected(DomainError{DomainError::Kind::MoneyOverflow});
        }
    }
    return total;
}

// `start` plus the amounts, in 128 bits, each in `expected` (else
// CurrencyMismatch); MoneyOverflow when the 128-bit sum overflows.
[[nodiscard]] std::expected<int128, DomainError> sum_money_in_currency(int128 start, std::span<const Money> amounts,
                                                                       const Currency& expected);

// One Money of `expected`, summed in 128 bits and narrowed once at the end
// (MoneyOverflow when the total leaves 64 bits); the first amount in another
// currency is CurrencyMismatch. An empty list gives zero.
[[nodiscard]] std::expected<Money, DomainError> sum_referenced_money(std::span<const Money* const> values,
                                                                     Currency expected);
[[nodiscard]] std::expected<Money, DomainError> sum_money_values(std::span<const Money> values, Currency expected);

// The same sum over rows with a `total`.
template <typename Range>
[[nodiscard]] std::expected<Money, DomainError> sum_category_rows(const Range& rows, const Currency& expected) {
    auto total = fold_row_money(rows, expected, 0, [](const auto& row) -> const Money& { return row.total; });
    if (!total) return std::unexpected(std::move(total.error()));
    const auto narrowed = narrow_to_i64(*total);
    if (!narrowed) return std::unexpected(DomainError{DomainError::Kind::MoneyOverflow});
    return Money{expected, *narrowed};
}

// Drives a one-step producer, which returns an expected of an optional item
// (none at its end), until its end or its first failure; on a failure the
// items gathered are dropped.
template <typename Producer>
[[nodiscard]] auto collect_until_error(Producer&& next)
    -> std::expected<std::vector<typename std::invoke_result_t<Producer&>::value_type::value_type>,
                     typename std::invoke_result_t<Producer&>::error_type> {
    using Item = typename std::invoke_result_t<Producer&>::value_type::value_type;
    std::vector<Item> items;
    while (true) {
        auto step = next();
        if (!step) return std::unexpected(std::move(step.error()));
        if (!*step) return items;
        items.push_back(std::move(**step));
    }
}

// The map's values in its key order; the map is consumed.
template <typename Map>
[[nodiscard]] std::vector<typename Map::mapped_type> map_values(Map&& map) {
    std::vector<typename Map::mapped_type> values;
    values.reserve(map.size());
    for (auto& [key, value] : map) values.push_back(std::move(value));
    return values;
}

// ---- Category suggestion

// Each rule whose category is in the list (the first with its id), with that
// category's kind; the others are dropped.
[[nodiscard]] std::vector<RuleWithKind> rules_with_category_kind(std::span<const CategoryRule> rules,
                                                                 std::span<const Category> categories);

struct CategoryUsage {
    std::uint64_t uses = 0;
    std::optional<CalendarDate> last_used;
};

struct LabelKind {
    std::string label;  // normalised
    CategoryKind kind;

    friend bool operator==(const LabelKind&, const LabelKind&) = default;
};

struct LabelKindHash {
    std::size_t operator()(const LabelKind& key) const noexcept;
};

using CategoryUsageByLabel =
    std::unordered_map<LabelKind, std::unordered_map<EntityId, CategoryUsage>, LabelKindHash>;

// Per (label, kind), the category used most, then last used latest (a date
// before none), then with the smallest id. A key without any category is absent.
[[nodiscard]] std::unordered_map<LabelKind, EntityId, LabelKindHash> best_category_per_label(
    CategoryUsageByLabel usage);

// ---- Scheduled payments

// From `position` on, a copy of the next revision of `rule_id`, the position
// moved past it; none once the list is exhausted.
[[nodiscard]] std::optional<RecurringRuleRevision> next_revision_of_rule(
    std::span<const RecurringRuleRevision> revisions, std::size_t& position, const EntityId& rule_id);

// Copies of the revisions of `rule_id`, in list order.
[[nodiscard]] std::vector<RecurringRuleRevision> rule_revisions(std::span<const RecurringRuleRevision> revisions,
                                                                const EntityId& rule_id);

// One occurrence of `rule` per date, in the order given; the dates are taken.
[[nodiscard]] std::vector<RecurringOccurrence> occurrences_on_dates(const RecurringRule& rule,
                                                                    std::vector<CalendarDate> dates);

// ---- Label matching

// The words of `text` between white space, in order, without those
// `keep_match_word` drops; slices of `text`.
[[nodiscard]] std::vector<std::string_view> meaningful_words(std::string_view text);

// ---- Financial assets

// The events dated on or before `date`, in list order.
[[nodiscard]] std::vector<const AssetEvent*> events_up_to(std::span<const AssetEvent> events, CalendarDate date);

// ---- Dates

// `months` (1 to 1200) calendar months later, the day lowered to the end of a
// shorter month; none for 0 or more than 1200 months or a date out of range.
[[nodiscard]] std::optional<CalendarDate> add_months_bounded(CalendarDate date, std::uint16_t months);

}  // namespace quillmoor::domain
