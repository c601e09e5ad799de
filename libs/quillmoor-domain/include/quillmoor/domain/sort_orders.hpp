#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ranges>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "quillmoor/domain/asset.hpp"
#include "quillmoor/domain/budget.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/recurring.hpp"

// The orderings applied in memory to lists already loaded or computed. Each
// sorts the caller's list in place and is total: the stable ones keep equal
// elements in input order, the cached-key ones end on the element's position.
// Texts compare by their UTF-8 bytes (no locale), identifiers by their bytes,
// amounts as signed minor units whatever their currency.
//
// Where the records belong to the service that orders them, the routine is a
// template over the fields it reads; a list may hold the records or pointers to them.
namespace quillmoor::domain {

namespace sort_detail {

template <typename T>
const auto& deref(const T& element) {
    if constexpr (std::is_pointer_v<T>) {
        return *element;
    } else if constexpr (requires { element.get(); }) {
        return element.get();
    } else {
        return element;
    }
}

template <typename Range, typename Before>
void stable_by(Range& range, Before before) {
    std::ranges::stable_sort(range, [&](const auto& a, const auto& b) { return before(deref(a), deref(b)); });
}

// Largest amount first, then the smaller key.
template <typename Key>
bool larger_then(const Money& a, const Money& b, const Key& key_a, const Key& key_b) {
    if (a.amount_minor != b.amount_minor) return a.amount_minor > b.amount_minor;
    return key_a < key_b;
}

}  // namespace sort_detail

// Rows with `name` and `total`: largest total first, then name.
template <typename Range>
void sort_category_totals(Range& rows) {
    sort_detail::stable_by(
        rows, [](const auto& a, const auto& b) { return sort_detail::larger_then(a.total, b.total, a.name, b.name); });
}

// Net-worth history rows (`date`): by date.
template <typename Range>
void sort_dated_points(Range& rows) {
    sort_detail::stable_by(rows, [](const auto& a, const auto& b) { return a.date < b.date; });
}

// Net-worth history rows: date, then entity id, then event order.
template <typename Range>
void sort_history_by_date_entity_order(Range& rows) {
    sort_detail::stable_by(rows, [](const auto& a, const auto& b) {
        if (a.date != b.date) return a.date < b.date;
        if (a.entity != b.entity) return a.entity < b.entity;
        return a.event_order < b.event_order;
    });
}

// The history rows of one asset: date, then event order.
template <typename Range>
void sort_history_by_date_order(Range& rows) {
    sort_detail::stable_by(rows, [](const auto& a, const auto& b) {
        if (a.date != b.date) return a.date < b.date;
        return a.event_order < b.event_order;
    });
}

// Statistics group rows (`total`, `group_key`): largest total first, then key.
template <typename Range>
void sort_group_totals(Range& rows) {
    sort_detail::stable_by(rows, [](const auto& a, const auto& b) {
        return sort_detail::larger_then(a.total, b.total, a.group_key, b.group_key);
    });
}

// The category lines of one group (`amount`, optional `category_id`): largest
// amount first, then the line without a category, then by category id.
template <typename Range>
void sort_category_lines(Range& lines) {
    // An empty optional compares first.
    sort_detail::stable_by(lines, [](const auto& a, const auto& b) {
        return sort_detail::larger_then(a.amount, b.amount, a.category_id, b.category_id);
    });
}

// Exceeded first; then a spent share of at least 80 %; then the larger share;
// then the smaller category id. The share is spent × 100 / planned in 128
// bits, truncated; with nothing planned it is 0 when nothing was spent and the
// largest value otherwise.
void sort_budget_progress(std::vector<BudgetLineProgress>& rows);

void sort_texts(std::vector<std::string>& texts);

// Statement checkpoints (`statement_date`) of one account, by date.
template <typename Range>
void sort_reconciliations_by_date(Range& checkpoints) {
    sort_detail::stable_by(checkpoints,
                           [](const auto& a, const auto& b) { return a.statement_date < b.statement_date; });
}

// Dated amounts (`date`) of one account, by date.
template <typename Range>
void sort_movements_by_date(Range& movements) {
    sort_detail::stable_by(movements, [](const auto& a, const auto& b) { return a.date < b.date; });
}

// A category rule whose category exists, with that category's kind.
struct RuleWithKind {
    CategoryRule rule;
    CategoryKind kind;

    friend bool operator==(const RuleWithKind&, const RuleWithKind&) = default;
};

// Longest pattern (in bytes) first, then pattern.
void sort_rules_by_pattern_length(std::vector<RuleWithKind>& rules);

// An asset or a liability in the currency it is shown in, with its latest value.
template <typename Entity>
struct NetWorthRow {
    const Entity* entity = nullptr;
    Money value;
};

// Largest value first, then the entity's id.
template <typename Entity>
void sort_by_amount_desc_then_id(std::vector<NetWorthRow<Entity>>& rows) {
    sort_detail::stable_by(rows, [](const NetWorthRow<Entity>& a, const NetWorthRow<Entity>& b) {
        return sort_detail::larger_then(a.value, b.value, a.entity->id(), b.entity->id());
    });
}

// Records with `occurrence_date` and `recurring_rule_id` (occurrences, or
// candidates made from them): by date, then rule id.
template <typename Range>
void sort_occurrences_by_date_then_rule(Range& occurrences) {
    sort_detail::stable_by(occurrences, [](const auto& a, const auto& b) {
        if (a.occurrence_date != b.occurrence_date) return a.occurrence_date < b.occurrence_date;
        return a.recurring_rule_id < b.recurring_rule_id;
    });
}

// Forecast entries (`date`, `source`, `reference_id`): by date, then the rank
// of the source (`forecast_source_rank`), then the reference id's bytes.
template <typename Range>
void sort_forecast_entries(Range& entries) {
    sort_detail::stable_by(entries, [](const auto& a, const auto& b) {
        if (a.date != b.date) return a.date < b.date;
        const auto rank_a = forecast_source_rank(a.source);
        const auto rank_b = forecast_source_rank(b.source);
        if (rank_a != rank_b) return rank_a < rank_b;
        return a.reference_id < b.reference_id;
    });
}

// Calendar events (`date`, `source` with `is_rule()` and `id`): by date, the
// transactions of a day before the rule occurrences, then the source id's bytes.
template <typename Range>
void sort_calendar_events(Range& events) {
    sort_detail::stable_by(events, [](const auto& a, const auto& b) {
        if (a.date != b.date) return a.date < b.date;
        if (a.source.is_rule() != b.source.is_rule()) return b.source.is_rule();
        return a.source.id < b.source.id;
    });
}

// Events of one financial asset: effective date, then event order.
void sort_asset_events_by_date_then_order(std::vector<const AssetEvent*>& events);

// Revisions of one rule (or pointers to them): by `effective_from`.
template <typename Range>
void sort_revisions_by_effective_date(Range& revisions) {
    sort_detail::stable_by(revisions, [](const auto& a, const auto& b) { return a.effective_from < b.effective_from; });
}

// Cached-key orders: each element's key is computed once, by the caller's key
// builder; the pairs are ordered by key, then position.

struct CategoryGroupSortKey {
    std::string slug;
    std::string text;

    friend auto operator<=>(const CategoryGroupSortKey&, const CategoryGroupSortKey&) = default;
};

struct UpcomingSortKey {
    CalendarDate date;
    std::uint8_t rank = 0;  // 0 occurrence, 1 planned transaction, 2 planned transfer
    std::string id_text;

    friend auto operator<=>(const UpcomingSortKey&, const UpcomingSortKey&) = default;
};

struct CategoryDisplaySortKey {
    bool without_group = false;
    std::string group_slug;
    std::string name_slug;
    std::string id_text;

    friend auto operator<=>(const CategoryDisplaySortKey&, const CategoryDisplaySortKey&) = default;
};

template <typename Key>
using Keyed = std::pair<Key, std::size_t>;  // the key and the element's position in the input

void sort_by_name_then_key(std::vector<Keyed<CategoryGroupSortKey>>& keys);
void sort_upcoming_items(std::vector<Keyed<UpcomingSortKey>>& keys);
void sort_by_group_then_name_key(std::vector<Keyed<CategoryDisplaySortKey>>& keys);

// Moves the elements into the order of the sorted keys.
template <typename T, typename Key>
std::vector<T> apply_order(std::vector<T>&& elements, const std::vector<Keyed<Key>>& sorted) {
    std::vector<T> ordered;
    ordered.reserve(sorted.size());
    for (const auto& [key, position] : sorted) ordered.push_back(std::move(elements[position]));
    return ordered;
}

}  // namespace quillmoor::domain
