/*
 * Tests the cash flow forecast, which sorts entries and carries a running balance from the opening
 * amount to the projected one, and the separate sort for calendar events. Inputs are given out of
 * order with chosen id bytes, so each tie-break has a visible effect. Results are flattened to
 * short labels or pairs, so that one comparison covers both order and content.
 */
#include "quillmoor/domain/cash_flow_forecast.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "quillmoor/domain/calendar_events.hpp"
#include "quillmoor/domain/sort_orders.hpp"

using namespace quillmoor::domain;

namespace {

Money eur(std::int64_t minor) { return Money{*Currency::parse("EUR"), minor}; }
Money chf(std::int64_t minor) { return Money{*Currency::parse("CHF"), minor}; }
// The result is dereferenced without a check, as in the helpers above, so callers must pass a
// valid ISO date.
CalendarDate d(std::string_view iso) { return *CalendarDate::parse_iso(iso); }

EntityId id_of(std::uint8_t byte) {
    EntityId::Bytes bytes{};
    bytes.fill(byte);
    return EntityId::from_bytes(bytes);
}

// balance_after is just a starting zero that the forecast overwrites. The amount is in EUR; a test
// that needs another currency replaces it afterwards.
ForecastEntry entry(std::string label, std::string_view on, std::int64_t amount, ForecastEntrySource source,
                    std::uint8_t reference) {
    return ForecastEntry{.label = std::move(label),
                         .amount = eur(amount),
                         .date = d(on),
                         .category_id = std::nullopt,
                         .source = source,
                         .reference_id = id_of(reference),
                         .linked_rule_id = EntityId::from_bytes({}),
                         .balance_after = eur(0)};
}

// Joins label and running balance, for example "planned=1499", so a wrong position and a wrong sum
// both show in one comparison.
std::vector<std::string> labels(const CashFlowForecast& forecast) {
    std::vector<std::string> out;
    for (const auto& e : forecast.entries) out.push_back(e.label + "=" + std::to_string(e.balance_after.amount_minor));
    return out;
}

TEST(CashFlowForecastTest, EntriesOfOneDateGoBySourceRankThenReferenceAndCarryTheRunningBalance) {
    using S = ForecastEntrySource;
    // Every source on one day, given in the reverse of the order expected; a
    // linked planned transfer ranks with planned standard transactions, a linked
    // posted transfer with posted standard ones.
    std::vector<ForecastEntry> entries{
        entry("rule", "2024-03-10", -100, S::Recurring, 1),
        entry("posted transfer", "2024-03-10", -10, S::PostedTransfer, 1),
        entry("posted", "2024-03-10", 5, S::PostedTransaction, 9),
        entry("posted linked", "2024-03-10", 7, S::PostedLinked, 2),
        entry("planned transfer", "2024-03-10", -3, S::PlannedTransfer, 1),
        entry("planned linked", "2024-03-10", 20, S::PlannedLinked, 8),
        entry("planned", "2024-03-10", -1, S::PlannedTransaction, 3),
        entry("earlier", "2024-03-09", 1000, S::Recurring, 0),
    };
    // From 500 the balance runs +1000, -1, +20, -3, +7, +5, -10, -100 to reach 1418. The planned
    // transfer has reference 1 yet follows references 3 and 8, so source rank outweighs the
    // reference. The reference decides within a rank, which puts the linked posting 2 before
    // posting 9.
    auto forecast = cash_flow_forecast(eur(500), std::move(entries), d("2024-03-01"), d("2024-03-31"));
    ASSERT_TRUE(forecast);
    EXPECT_EQ(labels(*forecast),
              (std::vector<std::string>{"earlier=1500", "planned=1499", "planned linked=1519", "planned transfer=1516",
                                        "posted linked=1523", "posted=1528", "posted transfer=1518", "rule=1418"}));
    EXPECT_EQ(forecast->projected_balance, eur(1418));
    EXPECT_EQ(forecast->opening_balance, eur(500));
    EXPECT_EQ(forecast->as_of, d("2024-03-01"));
    EXPECT_EQ(forecast->end, d("2024-03-31"));
}

TEST(CashFlowForecastTest, NoEntryKeepsTheOpeningAndAFaultyBalanceIsNoForecast) {
    // With nothing to add, the projected balance is the opening one, which may be negative.
    auto empty = cash_flow_forecast(eur(-42), {}, d("2024-02-29"), d("2024-05-29"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->entries.empty());
    EXPECT_EQ(empty->projected_balance, eur(-42));

    struct Case {
        const char* name;
        Money opening;
        Money amount;
        DomainError::Kind error;
    };
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    const std::int64_t min = std::numeric_limits<std::int64_t>::min();
    // One entry is enough to break each balance: a step past either 64-bit limit, or an amount in
    // a currency other than the opening's. The whole forecast is then refused.
    for (const Case& c : {Case{"overflow up", eur(max), eur(1), DomainError::Kind::MoneyOverflow},
                          Case{"overflow down", eur(min), eur(-1), DomainError::Kind::MoneyOverflow},
                          Case{"another currency", eur(0), chf(1), DomainError::Kind::CurrencyMismatch}}) {
        auto one = entry("x", "2024-03-01", 0, ForecastEntrySource::Recurring, 1);
        one.amount = c.amount;
        auto forecast = cash_flow_forecast(c.opening, {one}, d("2024-03-01"), d("2024-03-31"));
        ASSERT_FALSE(forecast) << c.name;
        EXPECT_EQ(forecast.error().kind(), c.error) << c.name;
    }
}

TEST(CashFlowForecastTest, CalendarEventsGoByDateThenTransactionsBeforeRulesThenSourceId) {
    // A local type with just a date and a source is enough for sort_calendar_events, which is not
    // tied to one event type.
    struct Event {
        CalendarDate date;
        CalendarEventSource source;
    };
    // The rules on 5 March have ids 0 and 1, lower than the transactions' 4 and 9. They must still
    // come last, so the id counts only between events of the same source kind.
    std::vector<Event> events{
        {d("2024-03-05"), CalendarEventSource::rule(id_of(1), d("2024-03-05"))},
        {d("2024-03-05"), CalendarEventSource::transaction(id_of(9))},
        {d("2024-03-05"), CalendarEventSource::transaction(id_of(4))},
        {d("2024-03-04"), CalendarEventSource::rule(id_of(7), d("2024-03-04"))},
        {d("2024-03-05"), CalendarEventSource::rule(id_of(0), d("2024-03-05"))},
    };
    sort_calendar_events(events);
    std::vector<std::pair<std::string, int>> order;
    // Each event becomes its date and first id byte, plus 100 for a rule. Test ids stay below 100,
    // so the number shows both kind and id: 107 is rule 7.
    for (const auto& e : events)
        order.emplace_back(e.date.to_iso(), e.source.id.bytes()[0] + (e.source.is_rule() ? 100 : 0));
    EXPECT_EQ(
        order,
        (std::vector<std::pair<std::string, int>>{
            {"2024-03-04", 107}, {"2024-03-05", 4}, {"2024-03-05", 9}, {"2024-03-05", 100}, {"2024-03-05", 101}}));
}

}  // namespace
