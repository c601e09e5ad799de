/*
 * Gathers the orderings for budget lines, texts, pattern rules, asset events and lists of keys.
 * The comparisons go from the most important value to a tie-break, and the sorts by key use the
 * input position as the last one, so that equal keys have a defined order.
 */
#include "quillmoor/domain/sort_orders.hpp"

#include <limits>

#include "quillmoor/domain/checked.hpp"

namespace quillmoor::domain {

namespace {

// Spent × 100 / planned; the product of two 64-bit amounts and 100 fits in 128 bits.
int128 spent_share(const BudgetLineProgress& row) noexcept {
    const int128 planned = row.planned().amount_minor;
    const int128 spent = row.spent().amount_minor;
    // Spending against a plan of zero ranks above any real percentage, and this test also keeps
    // the division below from dividing by zero. The division drops the fraction: 799 of 1000 gives
    // 79.
    if (planned == 0) return spent == 0 ? 0 : std::numeric_limits<int128>::max();
    return spent * 100 / planned;
}

template <typename Key>
void by_key_then_position(std::vector<Keyed<Key>>& keys) {
    // The pair compares the key, then the position: equal keys keep input order.
    std::ranges::sort(keys);
}

}  // namespace

// Overspent lines come first, then the larger share. Shares are whole percentages, so 801 and 805
// of 1000 both count as 80 and the category id decides.
void sort_budget_progress(std::vector<BudgetLineProgress>& rows) {
    sort_detail::stable_by(rows, [](const BudgetLineProgress& a, const BudgetLineProgress& b) {
        if (a.overspent() != b.overspent()) return a.overspent();
        const int128 share_a = spent_share(a);
        const int128 share_b = spent_share(b);
        if ((share_a >= 80) != (share_b >= 80)) return share_a >= 80;
        if (share_a != share_b) return share_a > share_b;
        return a.category_id() < b.category_id();
    });
}

void sort_texts(std::vector<std::string>& texts) { std::ranges::stable_sort(texts); }

void sort_rules_by_pattern_length(std::vector<RuleWithKind>& rules) {
    sort_detail::stable_by(rules, [](const RuleWithKind& a, const RuleWithKind& b) {
        const auto& left = a.rule.pattern();
        const auto& right = b.rule.pattern();
        // Longer patterns go first, so a walk through the list meets "market hall" before
        // "market".
        if (left.size() != right.size()) return left.size() > right.size();
        return left < right;
    });
}

void sort_asset_events_by_date_then_order(std::vector<const AssetEvent*>& events) {
    sort_detail::stable_by(events, [](const AssetEvent& a, const AssetEvent& b) {
        if (a.effective_date() != b.effective_date()) return a.effective_date() < b.effective_date();
        return a.event_order() < b.event_order();
    });
}

void sort_by_name_then_key(std::vector<Keyed<CategoryGroupSortKey>>& keys) { by_key_then_position(keys); }
void sort_upcoming_items(std::vector<Keyed<UpcomingSortKey>>& keys) { by_key_then_position(keys); }
void sort_by_group_then_name_key(std::vector<Keyed<CategoryDisplaySortKey>>& keys) { by_key_then_position(keys); }

}  // namespace quillmoor::domain
