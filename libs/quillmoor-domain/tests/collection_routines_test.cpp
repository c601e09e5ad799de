/*
 * Checks the free functions that filter, sort, total and match lists of domain objects. The tests
 * build small lists with the helpers below, where a single number stands for an id and amounts are
 * in minor units, then compare positions, ids or totals with the expected ones. Several routines
 * return pointers or views into their input, so the lists are named locals that outlive the
 * results. Those that can fail return an expected value, and the tests check both the error and
 * what was done before it.
 */
#include "quillmoor/domain/collection_routines.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "quillmoor/domain/liability.hpp"
#include "quillmoor/domain/reconciliation.hpp"

using namespace quillmoor::domain;

namespace {

using K = DomainError::Kind;

// The result of `parse` is dereferenced unchecked here and in `d`, so pass only valid codes and
// dates.
Currency cur(std::string_view code) { return *Currency::parse(code); }
Money eur(std::int64_t minor) { return Money{cur("EUR"), minor}; }
Money usd(std::int64_t minor) { return Money{cur("USD"), minor}; }
CalendarDate d(std::string_view iso) { return *CalendarDate::parse_iso(iso); }

// Filling every byte with the same number makes ids compare in the order of their numbers, which
// the tie-break checks below rely on.
EntityId id_of(std::uint8_t byte) {
    EntityId::Bytes bytes{};
    bytes.fill(byte);
    return EntityId::from_bytes(bytes);
}

constexpr std::int64_t max64 = std::numeric_limits<std::int64_t>::max();

// Label, amount, account and kind are fixed, so two occurrences differ only by rule and day; the
// same pair given twice is a true duplicate.
RecurringOccurrence occurrence(std::uint8_t rule, std::string_view day) {
    return RecurringOccurrence{id_of(rule), d(day), id_of(100), "Rent", eur(-1), RecurringRuleKind::standard(),
                               std::nullopt};
}

// The entry has to carry the same transaction id as the header, hence `id_of(id)` in both places.
// Both steps are dereferenced unchecked, so the arguments must form a valid transaction.
StandardTransaction planned(std::uint8_t id, std::string_view day,
                            TransactionStatus status = TransactionStatus::Planned) {
    auto header = *Transaction::new_standard(id_of(id), id_of(200), d(day), status, "Paid");
    return *Transaction::check_standard(std::move(header),
                                        TransactionEntry{EntityId::generate(), id_of(id), id_of(100), eur(-5)}, {});
}

TEST(CollectionRoutines, UpcomingCandidatesKeepTheWindowAndOneItemPerOccurrence) {
    const std::vector<RecurringOccurrence> occurrences{occurrence(1, "2024-03-01"), occurrence(1, "2024-03-01"),
                                                       occurrence(2, "2024-03-01"), occurrence(3, "2024-03-31"),
                                                       occurrence(4, "2024-02-29")};
    const std::vector<StandardTransaction> standard{planned(10, "2024-03-01"), planned(11, "2024-03-30"),
                                                    planned(12, "2024-03-05", TransactionStatus::Posted)};
    // The window takes in its first day and leaves out its last, so 30 March is the latest day
    // that counts. Transaction 12 lies inside it but is already posted, and only planned ones are
    // upcoming.
    const auto items = upcoming_candidates(occurrences, standard, {}, d("2024-03-01"), d("2024-03-31"));
    // Rule 1 once, rule 2, nothing on the end day or before the first; then the two planned rows.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(std::get<UpcomingOccurrence>(items[0]).occurrence.recurring_rule_id, id_of(1));
    EXPECT_EQ(std::get<UpcomingOccurrence>(items[1]).occurrence.recurring_rule_id, id_of(2));
    EXPECT_EQ(std::get<UpcomingPlannedTransaction>(items[2]).transaction.header().id(), id_of(10));
    EXPECT_EQ(std::get<UpcomingPlannedTransaction>(items[3]).transaction.header().id(), id_of(11));

    // Each key is paired with its item's position, so sorting moves the keys while `items` stays
    // as it was; the order is read back through the positions.
    auto keys = upcoming_sort_keys(items);
    sort_upcoming_items(keys);
    // 1 March: the two occurrences (by rule id), then the planned transaction; 30 March last.
    std::vector<std::size_t> order;
    for (const auto& [key, position] : keys) order.push_back(position);
    EXPECT_EQ(order, (std::vector<std::size_t>{0, 1, 2, 3}));
    // Rank settles the order within a day: the planned transaction of 1 March has rank 1 and
    // follows that day's occurrences, even though sorting by id alone could place it elsewhere.
    EXPECT_EQ(keys[2].first.rank, 1);
    EXPECT_EQ(keys[2].first.id_text, id_of(10).to_string());
}

TEST(CollectionRoutines, NetWorthRowsSkipArchivedOtherCurrencyAndUnvalued) {
    const auto liability = [](std::uint8_t id, std::string_view currency, bool archived) {
        return *Liability::create(id_of(id), id_of(200), "Loan", LiabilityKind::Mortgage, cur(currency), std::nullopt,
                                  std::nullopt, archived, {id_of(201)}, std::nullopt);
    };
    const std::vector<Liability> liabilities{liability(1, "EUR", true),  liability(2, "USD", false),
                                             liability(3, "EUR", false), liability(4, "EUR", false),
                                             liability(5, "EUR", false), liability(6, "EUR", false)};
    // Liability 3 has no entry here, so it has no value to show and gets no row, rather than a row
    // of zero.
    const std::unordered_map<EntityId, Money> latest{
        {id_of(1), eur(900)}, {id_of(2), usd(900)}, {id_of(4), eur(100)}, {id_of(5), eur(300)}, {id_of(6), eur(300)}};
    // Liability 1 is archived, 2 is in dollars and 3 is unvalued, which leaves 4, 5 and 6. The
    // last two tie at 300, so the smaller id, 5, comes first, and 4 with 100 ends the list.
    auto rows = net_worth_rows<Liability>(liabilities, "EUR", latest);
    sort_by_amount_desc_then_id(rows);
    std::vector<EntityId> order;
    for (const auto& row : rows) order.push_back(row.entity->id());
    EXPECT_EQ(order, (std::vector<EntityId>{id_of(5), id_of(6), id_of(4)}));
}

struct TotalRow {
    std::string name;
    Money total;
};

TEST(CollectionRoutines, SumsRefuseOtherCurrenciesAndNarrowOnce) {
    const std::vector<TotalRow> mixed{{"a", eur(1)}, {"b", usd(2)}};
    // The explicit return type hands over the row's own Money by reference; without it the lambda
    // would return a copy.
    auto folded = fold_row_money(mixed, cur("EUR"), 0, [](const TotalRow& row) -> const Money& { return row.total; });
    ASSERT_FALSE(folded);
    EXPECT_EQ(folded.error(), DomainError::currency_mismatch("EUR", "USD"));

    const std::vector<TotalRow> large{{"a", eur(max64)}, {"b", eur(max64)}};
    folded = fold_row_money(large, cur("EUR"), 0, [](const TotalRow& row) -> const Money& { return row.total; });
    ASSERT_TRUE(folded);
    // The fold keeps a 128-bit total, so twice the 64-bit maximum is still a valid result.
    // `sum_category_rows` has to return a Money and narrows at the end, which is where the same
    // rows overflow.
    EXPECT_EQ(*folded, static_cast<int128>(max64) * 2);
    EXPECT_EQ(sum_category_rows(large, cur("EUR")).error().kind(), K::MoneyOverflow);
    // With no rows there is no currency to read, so the zero takes the currency passed in.
    EXPECT_EQ(sum_category_rows(std::vector<TotalRow>{}, cur("EUR")), eur(0));

    // The running total may leave 64 bits as long as the final one fits.
    const std::vector<Money> swing{eur(max64), eur(max64), eur(-max64)};
    EXPECT_EQ(sum_money_values(swing, cur("EUR")), eur(max64));
    const Money* refs[] = {&swing[0], &swing[2]};
    EXPECT_EQ(sum_referenced_money(refs, cur("EUR")), eur(0));
    EXPECT_EQ(sum_money_values(std::vector<Money>{eur(1), usd(1)}, cur("EUR")).error(),
              DomainError::currency_mismatch("EUR", "USD"));
    // The first argument is the starting total: 5 plus 2 gives 7, still in 128 bits.
    EXPECT_EQ(sum_money_in_currency(5, std::vector<Money>{eur(2)}, cur("EUR")), int128{7});
}

TEST(CollectionRoutines, CollectUntilErrorDropsTheItemsOnFailure) {
    int calls = 0;
    auto producer = [&](int fail_at) {
        // `fail_at` is captured by value because the returned lambda outlives the parameter;
        // `calls` stays a reference so that the test can count the requests.
        return [&, fail_at]() -> std::expected<std::optional<int>, DomainError> {
            ++calls;
            if (calls == fail_at) return std::unexpected(DomainError{K::MoneyOverflow});
            if (calls > 3) return std::optional<int>{};
            return std::optional<int>{calls};
        };
    };
    // Counting starts at 1, so a `fail_at` of 0 never matches. Calls 1 to 3 give items and the
    // fourth returns an empty optional, which ends the list.
    EXPECT_EQ(collect_until_error(producer(0)), (std::vector<int>{1, 2, 3}));
    // The first run leaves the counter at 4, so without this reset the second would never reach
    // its failing call.
    calls = 0;
    EXPECT_EQ(collect_until_error(producer(2)).error().kind(), K::MoneyOverflow);
    EXPECT_EQ(calls, 2);  // nothing asked after the failure

    std::map<std::string, int> by_key{{"b", 2}, {"a", 1}};
    // Values come out in the order of their keys: a holds 1 and b holds 2, whatever the order of
    // insertion.
    EXPECT_EQ(map_values(std::move(by_key)), (std::vector<int>{1, 2}));
}

TEST(CollectionRoutines, BestCategoryRanksUsesThenDateThenId) {
    const LabelKind label{"EDF", CategoryKind::Expense};
    const auto best_of = [&](std::unordered_map<EntityId, CategoryUsage> usage) {
        CategoryUsageByLabel input{{label, std::move(usage)}};
        return best_category_per_label(std::move(input)).at(label);
    };
    // Uses are equal, so the later date wins; in the next case a known date beats none. With uses
    // and date both equal, the smaller id wins, which keeps the choice independent of the hash
    // map's order.
    EXPECT_EQ(best_of({{id_of(1), {3, d("2024-01-02")}}, {id_of(2), {3, d("2024-01-05")}}}), id_of(2));
    EXPECT_EQ(best_of({{id_of(1), {3, std::nullopt}}, {id_of(2), {3, d("2024-01-05")}}}), id_of(2));
    EXPECT_EQ(best_of({{id_of(2), {3, d("2024-01-05")}}, {id_of(1), {3, d("2024-01-05")}}}), id_of(1));
    // The count goes before the date: four uses without a date beat three with one.
    EXPECT_EQ(best_of({{id_of(1), {4, std::nullopt}}, {id_of(2), {3, d("2024-01-05")}}}), id_of(1));
    // A label without usage is left out of the result, so a caller must look it up with `find`
    // rather than `at`, which would throw.
    CategoryUsageByLabel empty{{label, {}}};
    EXPECT_TRUE(best_category_per_label(std::move(empty)).empty());
}

TEST(CollectionRoutines, RulesKeepOnlyThoseWhoseCategoryExists) {
    const Category food = *Category::create(id_of(10), id_of(200), "Food", CategoryKind::Expense);
    const std::vector<CategoryRule> rules{*CategoryRule::create(id_of(1), id_of(200), "CARREFOUR", id_of(10)),
                                          *CategoryRule::create(id_of(2), id_of(200), "SALAIRE", id_of(11))};
    // The second rule points at category 11, which is not in the list, so it is dropped without an
    // error. The kind attached to a kept rule comes from its category, since the rule is created
    // without one.
    const auto kept = rules_with_category_kind(rules, std::vector<Category>{food});
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].rule.id(), id_of(1));
    EXPECT_EQ(kept[0].kind, CategoryKind::Expense);
}

TEST(CollectionRoutines, RevisionsOfOneRuleInListOrder) {
    const auto revision = [](std::uint8_t rule, std::string_view from) {
        auto r = *RecurringRule::from_row(id_of(rule), id_of(200), id_of(100), "Rent", eur(-1), std::nullopt,
                                          RecurringFrequency::Monthly, d("2024-01-01"), std::nullopt, true);
        return RecurringRuleRevision{std::move(r), d(from)};
    };
    const std::vector<RecurringRuleRevision> all{revision(1, "2024-03-01"), revision(2, "2024-01-01"),
                                                 revision(1, "2024-01-01")};
    // The input order is kept, not the order of dates: March stays ahead of January. A caller that
    // needs the latest revision must not assume that it comes last.
    const auto mine = rule_revisions(all, id_of(1));
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_EQ(mine[0].effective_from, d("2024-03-01"));
    EXPECT_EQ(mine[1].effective_from, d("2024-01-01"));
    EXPECT_TRUE(rule_revisions(all, id_of(3)).empty());
}

TEST(CollectionRoutines, MeaningfulWordsAreSlicesWithoutFillers) {
    // VIR and SEPA are fillers and X is a lone letter, so EDF alone is left. It starts at offset
    // 10, after two words and three spaces. The words point into this string, which must outlive
    // them.
    const std::string text = "VIR SEPA  EDF\tX";
    const auto words = meaningful_words(text);
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0], "EDF");
    EXPECT_EQ(words[0].data(), text.data() + 10);  // a slice, not a copy
    EXPECT_TRUE(meaningful_words("   ").empty());
}

TEST(CollectionRoutines, EventsUpToIncludeTheDayItself) {
    const Asset fund = *Asset::create(id_of(1), id_of(200), "Fund", AssetKind::FinancialAsset, cur("EUR"), std::nullopt,
                                      std::nullopt, false, {id_of(201)});
    const std::vector<AssetEvent> events{
        *AssetEvent::create(fund, d("2024-01-02"), 1, AssetEventKind::Valuation, id_of(2), eur(100)),
        *AssetEvent::create(fund, d("2024-01-01"), 2, AssetEventKind::Valuation, id_of(3), eur(100))};
    // The result holds pointers into `events`, so the vector must not be destroyed or reallocated
    // while they are in use.
    const auto kept = events_up_to(events, d("2024-01-01"));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0], &events[1]);
}

TEST(CollectionRoutines, AddMonthsBoundedClampsAndRefusesOutOfRange) {
    // Zero months is refused like too many, so a caller cannot use this to get the same day back.
    EXPECT_EQ(add_months_bounded(d("2024-01-31"), 0), std::nullopt);
    EXPECT_EQ(add_months_bounded(d("2024-01-31"), 1201), std::nullopt);
    // 31 January has no counterpart in February and falls back to its last day, the 29th in 2024
    // and the 28th in 2025. Twelve months after June 9999 would need a five-digit year, so nothing
    // is returned.
    EXPECT_EQ(add_months_bounded(d("2024-01-31"), 1), d("2024-02-29"));
    EXPECT_EQ(add_months_bounded(d("2025-01-31"), 1), d("2025-02-28"));
    EXPECT_EQ(add_months_bounded(d("9999-06-01"), 12), std::nullopt);
}

TEST(CollectionRoutines, FirstReconciliationTheEntriesNoLongerSatisfy) {
    const auto statement = [](std::uint8_t id, std::string_view day, Money balance) {
        return AccountReconciliation{id_of(id), id_of(100), d(day), std::move(balance)};
    };
    // The statements are listed newest first. The outer result carries a currency error; the inner
    // optional names the statement that does not match, or is empty when all of them do.
    const std::vector<AccountReconciliation> statements{statement(2, "2025-02-28", eur(150)),
                                                        statement(1, "2025-01-31", eur(100))};
    // An entry on the statement date counts for it.
    EXPECT_EQ(*match_sorted_records(statements,
                                    std::vector<EntryAmount>{{d("2025-01-31"), eur(100)}, {d("2025-02-05"), eur(50)}}),
              std::nullopt);
    // The entries are out of date order here. January adds up to 100 and matches; February reaches
    // 100 + 60 = 160 against a stated 150, so the February statement is returned.
    EXPECT_EQ(*match_sorted_records(statements,
                                    std::vector<EntryAmount>{{d("2025-02-05"), eur(60)}, {d("2025-01-10"), eur(100)}}),
              statements[0]);
    EXPECT_EQ(*match_sorted_records({}, std::vector<EntryAmount>{{d("2025-01-10"), eur(1)}}), std::nullopt);
    EXPECT_EQ(match_sorted_records(statements, std::vector<EntryAmount>{{d("2025-01-10"), usd(100)}}).error(),
              DomainError::currency_mismatch("EUR", "USD"));
}

// The calendar routines are templates over the event type, so a local type with these three fields
// is enough to drive them.
struct Event {
    std::vector<CalendarEventEntry> entries;
    CalendarEventKind kind;
    CalendarEventStatus status;
};

TEST(CollectionRoutines, CalendarFilterByAccountKindAndStatusGroup) {
    using S = CalendarEventStatus;
    using Kd = CalendarEventKind;
    const std::vector<Event> events{
        {{{eur(-10), id_of(1)}, {eur(10), id_of(2)}}, Kd::Transfer, S::Posted},
        {{}, Kd::Expense, S::Posted},
        {{{eur(-5), id_of(3)}}, Kd::Expense, S::SourceToVerify},
        {{{eur(7), id_of(3)}}, Kd::Income, S::Cancelled},
    };
    const auto kept = [&](const CalendarFilter& filter) {
        std::vector<std::size_t> out;
        // The filter returns pointers into `events`; subtracting the start of the vector turns
        // them into positions.
        for (const Event* e : calendar_filtered_events<Event>(events, filter)) out.push_back(e - events.data());
        return out;
    };
    // A default filter hides nothing, not even the cancelled event or the one without entries.
    EXPECT_EQ(kept({}), (std::vector<std::size_t>{0, 1, 2, 3}));
    // One entry on the chosen account is enough: account 2 appears only on the receiving side of
    // the transfer.
    EXPECT_EQ(kept({id_of(2), {true, true, true, true, true}, {true, true, true}}), (std::vector<std::size_t>{0}));
    // The second kind flag governs expenses, so clearing it removes events 1 and 2.
    EXPECT_EQ(kept({std::nullopt, {true, false, true, true, true}, {true, true, true}}),
              (std::vector<std::size_t>{0, 3}));
    // Source to verify is pending, not posted.
    EXPECT_EQ(kept({std::nullopt, {true, true, true, true, true}, {true, false, true}}),
              (std::vector<std::size_t>{0, 1, 3}));

    // Without a chosen account the transfer has no single amount to show, as its two sides cancel
    // out. Choosing account 2 shows that account's own side.
    EXPECT_EQ(calendar_event_shown_amount(events[0], std::nullopt), std::nullopt);
    EXPECT_EQ(calendar_event_shown_amount(events[0], id_of(2)), eur(10));
    EXPECT_EQ(calendar_event_shown_amount(events[1], std::nullopt), std::nullopt);
    EXPECT_EQ(calendar_event_shown_amount(events[2], id_of(1)), std::nullopt);
}

TEST(CollectionRoutines, CalendarTotalsPerCurrency) {
    using S = CalendarEventStatus;
    using Kd = CalendarEventKind;
    const std::vector<Event> events{
        {{{eur(100), id_of(1)}}, Kd::Income, S::Posted},
        {{{eur(-30), id_of(1)}}, Kd::Expense, S::Planned},
        {{{eur(0), id_of(1)}}, Kd::Expense, S::Posted},
        {{{eur(500), id_of(1)}}, Kd::OtherBankMovement, S::Posted},
        {{{eur(-9), id_of(1)}}, Kd::Expense, S::SourceToVerify},
        {{{eur(-8), id_of(1)}}, Kd::Expense, S::Cancelled},
        {{{usd(-1), id_of(4)}}, Kd::Expense, S::Posted},
    };
    const auto totals = calendar_currency_totals<Event>(events, {}, cur("EUR"));
    ASSERT_TRUE(totals);
    // Income is the single 100 and expenses are -30 from the planned event plus the posted zero.
    // The other bank movement, the unverified expense and the cancelled one stay out of both sums,
    // yet they count among the six events. The dollar event is in neither the sums nor the count.
    EXPECT_EQ(*totals, (CalendarCurrencyTotals{cur("EUR"), eur(100), eur(-30), 6, true}));

    // A later entry in another currency breaks the sum.
    const std::vector<Event> mixed{{{{eur(-1), id_of(1)}, {usd(1), id_of(4)}}, Kd::Expense, S::Posted}};
    EXPECT_EQ(calendar_currency_totals<Event>(mixed, {id_of(4), {true, true, true, true, true}, {true, true, true}},
                                              cur("EUR"))
                  .error(),
              DomainError::currency_mismatch("EUR", "USD"));
}

TEST(CollectionRoutines, SplitRowsStopAtTheFirstRefusal) {
    // Both 5 and 0 are refused, with different messages, so the error text shows which row stopped
    // the work: the invalid 5, before the 0 is looked at.
    const std::vector<int> rows{1, 5, 0};
    const auto map_row = [](int index) -> std::expected<std::pair<EntityId, Money>, std::string> {
        if (index == 0) return std::unexpected(std::string{"Une catégorie est requise pour chaque ligne ventilée."});
        if (index > 2) return std::unexpected(std::string{"Catégorie invalide."});
        return std::pair{id_of(static_cast<std::uint8_t>(index)), eur(-index)};
    };
    EXPECT_EQ(collect_split_rows<int>(rows, map_row).error(), "Catégorie invalide.");
    const std::vector<int> good{2, 1};
    // Rows keep their input order, 2 before 1, and are not sorted by id.
    EXPECT_EQ(*collect_split_rows<int>(good, map_row),
              (std::vector<std::pair<EntityId, Money>>{{id_of(2), eur(-2)}, {id_of(1), eur(-1)}}));
}

}  // namespace
