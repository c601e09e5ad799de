/*
 * Feeds short, deliberately unordered lists to the in-place sort functions and compares the order
 * that comes out. Small row types carry just the members a sort reads, and field() pulls one
 * column out of the sorted rows for the comparison. The lists contain ties on purpose, so that the
 * second and third sort criteria, or the input order, decide the result.
 */
#include "quillmoor/domain/sort_orders.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace quillmoor::domain;

namespace {

Money eur(std::int64_t minor) { return Money{*Currency::parse("EUR"), minor}; }
CalendarDate d(std::string_view iso) { return *CalendarDate::parse_iso(iso); }

// An id whose bytes are all `byte`: ids compare as their bytes.
EntityId id_of(std::uint8_t byte) {
    EntityId::Bytes bytes{};
    bytes.fill(byte);
    return EntityId::from_bytes(bytes);
}

// The sorts accept these test-only row types, so they are templates that find their keys by member
// name. Renaming a member here would stop the test from compiling.
struct TotalRow {
    std::string name;
    Money total;
};

struct HistoryRow {
    CalendarDate date;
    EntityId entity;
    // Compared as a number: 2 comes before 10.
    std::uint64_t event_order = 0;
    int tag = 0;  // the input position, to see stability
};

struct Line {
    std::optional<EntityId> category_id;
    Money amount;
};

// Both types are deduced from the pointer to member, so one helper reads names, tags or category
// ids, copied in row order.
template <typename T, typename Field>
std::vector<Field> field(const std::vector<T>& rows, Field T::*member) {
    std::vector<Field> out;
    for (const auto& row : rows) out.push_back(row.*member);
    return out;
}

// Zoo leads with 500. The three totals of 300 are ordered by the bytes of the name, where capitals
// come before small letters: "Loyer" therefore precedes "alimentation".
TEST(SortOrders, CategoryTotalsByLargestTotalThenNameBytes) {
    std::vector<TotalRow> rows{
        {"Loyer", eur(300)}, {"alimentation", eur(300)}, {"Alimentation", eur(300)}, {"Zoo", eur(500)}};
    sort_category_totals(rows);
    EXPECT_EQ(field(rows, &TotalRow::name), (std::vector<std::string>{"Zoo", "Alimentation", "Loyer", "alimentation"}));
}

TEST(SortOrders, HistoryRowsByDateEntityAndOrder) {
    std::vector<HistoryRow> rows{{d("2024-01-02"), id_of(2), 10, 0},
                                 {d("2024-01-02"), id_of(2), 2, 1},
                                 {d("2024-01-02"), id_of(1), 5, 2},
                                 {d("2024-01-01"), id_of(9), 0, 3}};
    // The three sorts work in place, so each gets its own copy of the same input.
    auto by_entity = rows;
    // The single row of 1 January comes first (tag 3), then entity 1 (tag 2), then entity 2 with
    // orders 2 and 10 (tags 1 and 0).
    sort_history_by_date_entity_order(by_entity);
    EXPECT_EQ(field(by_entity, &HistoryRow::tag), (std::vector<int>{3, 2, 1, 0}));

    auto by_date = rows;
    sort_dated_points(by_date);  // same date keeps the input order
    EXPECT_EQ(field(by_date, &HistoryRow::tag), (std::vector<int>{3, 0, 1, 2}));

    auto by_order = rows;
    // The entity is ignored here: on 2 January the orders 2, 5 and 10 give tags 1, 2 and 0.
    sort_history_by_date_order(by_order);
    EXPECT_EQ(field(by_order, &HistoryRow::tag), (std::vector<int>{3, 1, 2, 0}));
}

// Amounts run from largest to smallest, so 200 leads although its id is the lowest. At 100 the
// empty category wins, in line with std::optional, which orders an empty value before a filled
// one.
TEST(SortOrders, CategoryLinesPutTheLineWithoutCategoryFirstOnEqualAmounts) {
    std::vector<Line> lines{{id_of(1), eur(100)}, {std::nullopt, eur(100)}, {id_of(0), eur(200)}};
    sort_category_lines(lines);
    EXPECT_EQ(field(lines, &Line::category_id),
              (std::vector<std::optional<EntityId>>{id_of(0), std::nullopt, id_of(1)}));
}

TEST(SortOrders, BudgetProgressByExceededThenEightyPercentThenShare) {
    // The arguments are the planned and then the spent amount, so row(2, 1000, 800) stands at
    // exactly 80 %.
    const auto row = [](std::uint8_t category, std::int64_t planned, std::int64_t spent) {
        return *BudgetLineProgress::create(id_of(category), eur(planned), eur(spent));
    };
    // 79 % stays below 80 even though 80 % comes first; nothing planned but
    // something spent is the largest share; an exceeded line beats them all.
    std::vector<BudgetLineProgress> rows{row(1, 1000, 799), row(2, 1000, 800),  row(3, 0, 0),
                                         row(4, 0, 1),      row(5, 1000, 1001), row(6, 1000, 799)};
    // Rows 4 and 5 exceed their plan, and row 4 leads because 1 spent against 0 has no finite
    // share. Row 2 reaches 80 %; rows 1 and 6 stay at 79.9 %, which is not rounded up, and keep
    // their input order. Row 3, with nothing planned or spent, comes last.
    sort_budget_progress(rows);
    std::vector<EntityId> order;
    for (const auto& r : rows) order.push_back(r.category_id());
    EXPECT_EQ(order, (std::vector<EntityId>{id_of(4), id_of(5), id_of(2), id_of(1), id_of(6), id_of(3)}));
}

TEST(SortOrders, TextsAndPatternsByBytes) {
    std::vector<std::string> codes{"USD", "CHF", "EUR", "CHF"};
    // Duplicates survive: this sorts and does not make the list unique.
    sort_texts(codes);
    EXPECT_EQ(codes, (std::vector<std::string>{"CHF", "CHF", "EUR", "USD"}));

    const auto rule = [](std::string_view pattern) {
        return RuleWithKind{*CategoryRule::create(EntityId::generate(), id_of(1), pattern, id_of(2)),
                            CategoryKind::Expense};
    };
    std::vector<RuleWithKind> rules{rule("EDF"), rule("LOYERS"), rule("CARREFOUR MARKET"), rule("AMAZON")};
    // Longest pattern first, 16 characters against 6 and 3. AMAZON and LOYERS both have 6, so
    // their bytes decide.
    sort_rules_by_pattern_length(rules);
    std::vector<std::string> patterns;
    for (const auto& r : rules) patterns.push_back(r.rule.pattern());
    EXPECT_EQ(patterns, (std::vector<std::string>{"CARREFOUR MARKET", "AMAZON", "LOYERS", "EDF"}));
}

TEST(SortOrders, OccurrencesByDateThenRuleKeepingTies) {
    const auto occurrence = [](std::string_view day, std::uint8_t rule, std::string label) {
        return RecurringOccurrence{
            id_of(rule), d(day), id_of(9), std::move(label), eur(-1), RecurringRuleKind::standard(), std::nullopt};
    };
    std::vector<RecurringOccurrence> list{occurrence("2024-02-01", 2, "a"), occurrence("2024-02-01", 1, "b"),
                                          occurrence("2024-02-01", 2, "c"), occurrence("2024-01-31", 3, "d")};
    // Both "a" and "c" have the same date and rule, so just the input order separates them; an
    // unstable sort could swap them.
    sort_occurrences_by_date_then_rule(list);
    std::vector<std::string> labels;
    for (const auto& o : list) labels.push_back(o.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"d", "b", "a", "c"}));
}

// A key is paired with the row's position in the original list. The position settles equal keys,
// so the order is fully determined, and it leads back to the row afterwards.
TEST(SortOrders, CachedKeysEndOnThePosition) {
    // A grouped category precedes one without a group even when its name sorts later.
    std::vector<Keyed<CategoryDisplaySortKey>> display{{{true, "", "aaa", "1"}, 0},
                                                       {{false, "maison", "epargne", "2"}, 1},
                                                       {{false, "maison", "electricite", "3"}, 2},
                                                       {{false, "maison", "electricite", "3"}, 3}};
    // Positions 2 and 3 have identical keys and are split by position; both precede 1 because
    // "electricite" sorts before "epargne". The leading flag puts position 0 last, as false sorts
    // before true.
    sort_by_group_then_name_key(display);
    std::vector<std::size_t> positions;
    for (const auto& [key, position] : display) positions.push_back(position);
    EXPECT_EQ(positions, (std::vector<std::size_t>{2, 3, 1, 0}));

    // On one date: occurrence, planned transaction, planned transfer, whatever the ids.
    std::vector<Keyed<UpcomingSortKey>> upcoming{{{d("2024-02-01"), 2, "0"}, 0},
                                                 {{d("2024-02-01"), 1, "f"}, 1},
                                                 {{d("2024-02-01"), 0, "z"}, 2},
                                                 {{d("2024-01-31"), 2, "z"}, 3}};
    // The ids "z", "f" and "0" run against the ranks 0, 1 and 2, so a sort that looked at the id
    // first would give another order.
    sort_upcoming_items(upcoming);
    positions.clear();
    for (const auto& [key, position] : upcoming) positions.push_back(position);
    EXPECT_EQ(positions, (std::vector<std::size_t>{3, 2, 1, 0}));

    // German folding writes "ä" as "ae": "aer..." sorts before "ap...".
    std::vector<Keyed<CategoryGroupSortKey>> groups{{{"ap", "b"}, 0}, {{"aer", "a"}, 1}};
    sort_by_name_then_key(groups);
    EXPECT_EQ(groups.front().second, 1u);
}

// With fewer than two elements there is nothing to compare, and the list must come back unchanged.
TEST(SortOrders, EmptyAndSingleListsStayAsTheyAre) {
    std::vector<TotalRow> none;
    sort_category_totals(none);
    EXPECT_TRUE(none.empty());
    std::vector<std::string> one{"EUR"};
    sort_texts(one);
    EXPECT_EQ(one, std::vector<std::string>{"EUR"});
}

}  // namespace
