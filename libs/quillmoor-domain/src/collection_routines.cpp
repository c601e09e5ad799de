/*
 * Holds stateless passes over domain collections: gathering upcoming items and their sort keys,
 * summing money, choosing a category per label, walking rule revisions and splitting text into
 * words. Upcoming items are collected by upcoming_candidates, and upcoming_sort_keys then derives
 * one key per item together with its position, so that sorting can work on keys alone. The money
 * functions share a 128-bit fold and differ in how they take their input and whether they narrow
 * the result. Some results only point into the caller's data, which has to outlive them.
 */
#include "quillmoor/domain/collection_routines.hpp"

#include <functional>
#include <set>

#include "quillmoor/domain/matching.hpp"
#include "quillmoor/domain/text.hpp"

namespace quillmoor::domain {

namespace {

constexpr std::uint16_t max_months = 1200;

// Lets an earlier error through unchanged and adds MoneyOverflow only when the finished total does
// not fit 64 bits.
std::expected<Money, DomainError> narrowed(std::expected<int128, DomainError> total, Currency currency) {
    if (!total) return std::unexpected(std::move(total.error()));
    const auto amount = narrow_to_i64(*total);
    if (!amount) return std::unexpected(DomainError{DomainError::Kind::MoneyOverflow});
    return Money{std::move(currency), *amount};
}

// The window is half-open: a date equal to first is inside and one equal to end is outside, so
// adjoining windows never share a day.
bool in_window(CalendarDate date, CalendarDate first, CalendarDate end) noexcept { return first <= date && date < end; }

bool planned_in_window(const Transaction& header, CalendarDate first, CalendarDate end) noexcept {
    return header.status() == TransactionStatus::Planned && in_window(header.transaction_date(), first, end);
}

// Higher is better: more uses, then a later date (a date above none), then the smaller id.
bool ranks_above(const std::pair<const EntityId, CategoryUsage>& a, const std::pair<const EntityId, CategoryUsage>& b) {
    if (a.second.uses != b.second.uses) return a.second.uses > b.second.uses;
    if (a.second.last_used != b.second.last_used) return a.second.last_used > b.second.last_used;
    return a.first < b.first;
}

}  // namespace

std::vector<UpcomingItem> upcoming_candidates(std::span<const RecurringOccurrence> occurrences,
                                              std::span<const StandardTransaction> standard,
                                              std::span<const Transfer> transfers, CalendarDate first,
                                              CalendarDate end) {
    std::vector<UpcomingItem> items;
    std::set<std::pair<EntityId, CalendarDate>> seen;
    for (const RecurringOccurrence& occurrence : occurrences) {
        if (!in_window(occurrence.occurrence_date, first, end)) continue;
        // A rule counts once per date, and the first occurrence in the input wins. Planned
        // transactions and transfers are not deduplicated.
        if (!seen.emplace(occurrence.recurring_rule_id, occurrence.occurrence_date).second) continue;
        items.emplace_back(UpcomingOccurrence{occurrence});
    }
    for (const StandardTransaction& transaction : standard) {
        if (planned_in_window(transaction.header(), first, end)) {
            items.emplace_back(UpcomingPlannedTransaction{transaction});
        }
    }
    for (const Transfer& transfer : transfers) {
        if (planned_in_window(transfer.header(), first, end)) items.emplace_back(UpcomingPlannedTransfer{transfer});
    }
    return items;
}

std::vector<Keyed<UpcomingSortKey>> upcoming_sort_keys(std::span<const UpcomingItem> items) {
    std::vector<Keyed<UpcomingSortKey>> keys;
    keys.reserve(items.size());
    for (std::size_t position = 0; position < items.size(); ++position) {
        const UpcomingItem& item = items[position];
        // The rank is the index of the variant alternative, so reordering the alternatives of
        // UpcomingItem changes the keys.
        const auto rank = static_cast<std::uint8_t>(item.index());
        if (const auto* occurrence = std::get_if<UpcomingOccurrence>(&item)) {
            keys.emplace_back(UpcomingSortKey{occurrence->occurrence.occurrence_date, rank,
                                              occurrence->occurrence.recurring_rule_id.to_string()},
                              position);
            continue;
        }
        const Transaction& header = std::holds_alternative<UpcomingPlannedTransaction>(item)
                                        ? std::get<UpcomingPlannedTransaction>(item).transaction.header()
                                        : std::get<UpcomingPlannedTransfer>(item).transfer.header();
        keys.emplace_back(UpcomingSortKey{header.transaction_date(), rank, header.id().to_string()}, position);
    }
    return keys;
}

// Returns the 128-bit total without narrowing it, so a sum can be carried on by passing one result
// as the next start.
std::expected<int128, DomainError> sum_money_in_currency(int128 start, std::span<const Money> amounts,
                                                         const Currency& expected) {
    return fold_row_money(amounts, expected, start, [](const Money& value) -> const Money& { return value; });
}

// The pointers are dereferenced unchecked, so none may be null.
std::expected<Money, DomainError> sum_referenced_money(std::span<const Money* const> values, Currency expected) {
    auto total = fold_row_money(values, expected, 0, [](const Money* value) -> const Money& { return *value; });
    return narrowed(std::move(total), std::move(expected));
}

std::expected<Money, DomainError> sum_money_values(std::span<const Money> values, Currency expected) {
    auto total = sum_money_in_currency(0, values, expected);
    return narrowed(std::move(total), std::move(expected));
}

std::vector<RuleWithKind> rules_with_category_kind(std::span<const CategoryRule> rules,
                                                   std::span<const Category> categories) {
    std::vector<RuleWithKind> out;
    for (const CategoryRule& rule : rules) {
        // The result follows the order of the rules. A rule whose category is not in the list is
        // dropped, and the break keeps it to one entry per rule.
        for (const Category& category : categories) {
            if (category.id() != rule.category_id()) continue;
            out.push_back(RuleWithKind{rule, category.kind()});
            break;
        }
    }
    return out;
}

// Mixes the kind into the label's hash, so that one label used with different kinds tends to land
// in different buckets.
std::size_t LabelKindHash::operator()(const LabelKind& key) const noexcept {
    return std::hash<std::string>{}(key.label) * 31 + static_cast<std::size_t>(key.kind);
}

std::unordered_map<LabelKind, EntityId, LabelKindHash> best_category_per_label(CategoryUsageByLabel usage) {
    std::unordered_map<LabelKind, EntityId, LabelKindHash> best;
    best.reserve(usage.size());
    for (auto& [key, categories] : usage) {
        // Points at the best entry so far inside the map, which avoids copying candidates. It
        // stays null for a label without categories, and that label then gets no entry in the
        // result.
        const std::pair<const EntityId, CategoryUsage>* chosen = nullptr;
        for (const auto& candidate : categories) {
            if (!chosen || ranks_above(candidate, *chosen)) chosen = &candidate;
        }
        if (chosen) best.insert_or_assign(key, chosen->first);
    }
    return best;
}

// Position is the caller's cursor: it starts at 0 and moves past each revision looked at,
// including the one returned. With revisions of rules A, B, A, a search for A returns index 0 and
// leaves 1, then returns index 2 and leaves 3, then gives nullopt.
std::optional<RecurringRuleRevision> next_revision_of_rule(std::span<const RecurringRuleRevision> revisions,
                                                           std::size_t& position, const EntityId& rule_id) {
    while (position < revisions.size()) {
        const RecurringRuleRevision& revision = revisions[position++];
        if (revision.rule.id() == rule_id) return revision;
    }
    return std::nullopt;
}

std::vector<RecurringRuleRevision> rule_revisions(std::span<const RecurringRuleRevision> revisions,
                                                  const EntityId& rule_id) {
    std::vector<RecurringRuleRevision> out;
    std::size_t position = 0;
    while (auto revision = next_revision_of_rule(revisions, position, rule_id)) out.push_back(std::move(*revision));
    return out;
}

// Makes one occurrence per date in the given order, repeated dates included, with the other fields
// taken from the rule as it is now.
std::vector<RecurringOccurrence> occurrences_on_dates(const RecurringRule& rule, std::vector<CalendarDate> dates) {
    std::vector<RecurringOccurrence> occurrences;
    occurrences.reserve(dates.size());
    for (const CalendarDate date : dates) {
        occurrences.push_back(RecurringOccurrence{rule.id(), date, rule.account_id(), rule.label(), rule.amount(),
                                                  rule.rule_kind(), rule.category_id()});
    }
    return occurrences;
}

// The words are views into text, so the text has to outlive them.
std::vector<std::string_view> meaningful_words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    std::size_t start = 0;
    const auto close_word = [&](std::size_t end) {
        const std::string_view word = text.substr(start, end - start);
        if (!word.empty() && keep_match_word(word)) words.push_back(word);
    };
    while (pos < text.size()) {
        // Decoding moves pos past the character, so its starting offset is kept to end the word
        // before the white space.
        const std::size_t here = pos;
        if (is_white_space(next_code_point(text, pos))) {
            // In "ab  cd" the first space closes bytes 0 to 2, and the second closes an empty word
            // that is dropped.
            close_word(here);
            start = pos;
        }
    }
    // The last word has no white space after it and would be lost without this call.
    close_word(text.size());
    return words;
}

// Includes events on the date itself and keeps the input order. The pointers refer to the caller's
// events, which must stay in place while they are used.
std::vector<const AssetEvent*> events_up_to(std::span<const AssetEvent> events, CalendarDate date) {
    std::vector<const AssetEvent*> out;
    for (const AssetEvent& event : events) {
        if (event.effective_date() <= date) out.push_back(&event);
    }
    return out;
}

std::optional<CalendarDate> add_months_bounded(CalendarDate date, std::uint16_t months) {
    // Zero is refused as well, so a result is never the unchanged date. The upper limit equals 100
    // years.
    if (months == 0 || months > max_months) return std::nullopt;
    return date.add_months(months);
}

}  // namespace quillmoor::domain
