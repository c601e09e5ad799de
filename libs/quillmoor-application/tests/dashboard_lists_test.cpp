// The dashboard's short lists: budget lines nearest their limit (usage
// truncated), what falls due in the next 30 days, and the balance shares
// (rounded half up).

#include "quillmoor/application/dashboard_lists.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "figures_fixture.hpp"

namespace quillmoor::application {
namespace {

using figures_testing::account;
using figures_testing::cur;
using figures_testing::d;
using figures_testing::eur;
using figures_testing::n;

using domain::Account;
using domain::AccountType;
using domain::BudgetLineProgress;
using domain::CalendarDate;
using domain::Currency;
using domain::EntityId;
using domain::Money;
using domain::RecurringOccurrence;
using domain::StandardTransaction;
using domain::Transaction;
using domain::TransactionStatus;
using domain::Transfer;
using Kind = ApplicationError::Kind;

// Both amounts are minor units, so line(2, 100, 85) is 0.85 spent out of 1.00, a usage of 85 %.
// The result of create is dereferenced unchecked: pass only figures it accepts.
BudgetLineProgress line(int category, std::int64_t planned, std::int64_t spent) {
    return *BudgetLineProgress::create(n(category), eur(planned), eur(spent));
}

// Each case mixes up its input order so that the sort has to do the work. Overspent lines come
// first, then those at 80 % or more, then the higher usage, and the lower category id settles a
// tie.
TEST(DashboardBudgetHighlights, OverspentThenEightyPercentThenUsageThenId) {
    struct Case {
        const char* name;
        std::vector<BudgetLineProgress> lines;
        std::vector<int> expected;  // categories, in order
    };
    const std::vector<Case> cases = {
        {"overspent, full, past 80 % and under it",
         {line(1, 100, 120), line(2, 100, 85), line(3, 100, 95), line(4, 100, 40), line(5, 100, 100)},
         {1, 5, 3, 2}},
        // Usage truncates: 79.99 % is below the 80 % mark, 80.00 % is on it.
        {"truncated usage", {line(6, 10000, 7999), line(7, 10000, 8000), line(8, 10000, 7000)}, {7, 6, 8}},
        // Nothing planned but something spent is overspent beyond every finite usage;
        // nothing planned and nothing spent sorts with the lowest.
        {"nothing planned", {line(9, 100, 500), line(10, 0, 1), line(11, 0, 0), line(12, 100, 1)}, {10, 9, 12, 11}},
        {"ties by category id", {line(14, 100, 50), line(13, 100, 50)}, {13, 14}},
        {"none", {}, {}},
    };
    for (const auto& c : cases) {
        const auto kept = dashboard_budget_highlights(c.lines);
        // The table names categories by small numbers. They go through the same n() as the lines,
        // so the ids compare equal, and comparing whole vectors checks the order and the length
        // together.
        std::vector<EntityId> expected;
        for (int category : c.expected) expected.push_back(n(category));
        std::vector<EntityId> got;
        for (const auto& kept_line : kept) got.push_back(kept_line.category_id());
        EXPECT_EQ(got, expected) << c.name;
    }
}

// Only the rule and the date vary, because the list is ordered and rid of duplicates by these; the
// other values are the same for every occurrence.
RecurringOccurrence occurrence(int rule, std::string_view date) {
    return RecurringOccurrence{n(rule),     d(date), n(90), "Rent", eur(-50000), domain::RecurringRuleKind::standard(),
                               std::nullopt};
}

// The status can be overridden so that a test can slip in a posted transaction, which the list has
// to leave out. The entry id is the transaction id plus 1000, so ids chosen less than 1000 apart
// keep transactions and entries distinct.
StandardTransaction planned(int id, std::string_view date, TransactionStatus status = TransactionStatus::Planned) {
    auto header = *Transaction::new_standard(n(id), n(1), d(date), status, "Planned");
    return *Transaction::check_standard(std::move(header),
                                        domain::TransactionEntry{n(id + 1000), n(id), n(90), eur(-10)}, {});
}

// The two entries carry opposite amounts in different accounts, 90 and 91. Their ids are offset by
// 1000 and 2000 so that they differ from each other and from the transfer's own id.
Transfer planned_transfer(int id, std::string_view date) {
    auto header = *Transaction::new_transfer(n(id), n(1), d(date), TransactionStatus::Planned, "Move");
    return *Transfer::check(std::move(header), domain::TransactionEntry{n(id + 1000), n(id), n(90), eur(-10)},
                            domain::TransactionEntry{n(id + 2000), n(id), n(91), eur(10)});
}

// Gives an item as its kind, the end of its id and its date, so that a failed comparison reads
// plainly. The id's text has 36 characters, and substr(24) keeps the last twelve, as in
// "000000000004".
std::string describe(const UpcomingItem& item) {
    if (const auto* o = std::get_if<domain::UpcomingOccurrence>(&item)) {
        return "rule " + o->occurrence.recurring_rule_id.to_string().substr(24) + " " +
               o->occurrence.occurrence_date.to_iso();
    }
    if (const auto* t = std::get_if<domain::UpcomingPlannedTransaction>(&item)) {
        return "planned " + t->transaction.header().id().to_string().substr(24) + " " +
               t->transaction.header().transaction_date().to_iso();
    }
    // The last kind is taken without a test: std::get throws if the variant ever gains a kind that
    // is not handled above.
    const auto& transfer = std::get<domain::UpcomingPlannedTransfer>(item).transfer;
    return "transfer " + transfer.header().id().to_string().substr(24) + " " +
           transfer.header().transaction_date().to_iso();
}

// The window is today and the 29 days after it. From 10 February 2026, 18 days lead to the 28th
// and 11 more to 11 March, the last day included.
TEST(DashboardUpcomingItems, NextThirtyDaysByDateKindAndId) {
    const CalendarDate today = d("2026-02-10");
    auto upcoming = dashboard_upcoming_items(
        {occurrence(5, "2026-03-12"),  // today + 30 days: left out
         occurrence(5, "2026-03-11"),  // today + 29 days
         occurrence(4, "2026-02-10"),  // today
         occurrence(4, "2026-02-10"),  // the same rule and date again
         occurrence(3, "2026-02-09")},
        {planned(20, "2026-02-10"), planned(21, "2026-02-11", TransactionStatus::Posted), planned(22, "2026-02-12")},
        {planned_transfer(30, "2026-02-10"), planned_transfer(31, "2026-02-15")}, today);
    ASSERT_TRUE(upcoming);
    // Two occurrences count, as the repeated one counts once and those of 9 February and 12 March
    // lie outside. With two planned transactions, the posted one being left out, and two
    // transfers, that makes six.
    EXPECT_EQ(upcoming->found, 6u);
    std::vector<std::string> got;
    for (const auto& item : upcoming->items) got.push_back(describe(item));
    // Five of the six are listed: the occurrence of 11 March is counted in found but comes too
    // late to be shown. On 10 February all three kinds meet, which fixes their order: rule,
    // transaction, transfer.
    const std::vector<std::string> expected = {"rule 000000000004 2026-02-10", "planned 000000000020 2026-02-10",
                                               "transfer 000000000030 2026-02-10", "planned 000000000022 2026-02-12",
                                               "transfer 000000000031 2026-02-15"};
    EXPECT_EQ(got, expected);

    // The window would run past the year 9999. This is an error even with nothing to list, so a
    // caller can't mistake it for an empty list.
    auto beyond = dashboard_upcoming_items({}, {}, {}, d("9999-12-15"));
    ASSERT_FALSE(beyond);
    EXPECT_EQ(beyond.error().kind(), Kind::DashboardDateRangeOutOfBounds);
}

// A share is the balance's magnitude over the sum of magnitudes, while the net keeps the signs.
// With 300 and -100 the shares are 300/400 and 100/400, so 75 and 25, and the net is 200.
TEST(DashboardBalanceDistribution, SharesOfTheAbsoluteTotalRoundedHalfUp) {
    struct Case {
        const char* name;
        std::vector<Account> accounts;
        // An account with no pair here counts as a zero balance. The zero case relies on it: its
        // total is zero too, and the share must come out as 0 without a division by zero.
        std::vector<std::pair<int, Money>> balances;
        std::string reference;
        // In the order of the accounts, with those in another currency skipped: the CHF case has
        // three accounts but two shares, 50/200 and 150/200.
        std::vector<std::uint32_t> shares;
        std::int64_t net;
        bool has_negative;
        bool has_other_currency;
    };
    const std::vector<Case> cases = {
        {"one overdrawn",
         {account(1, "EUR"), account(2, "EUR")},
         {{1, eur(300)}, {2, eur(-100)}},
         "EUR",
         {75, 25},
         200,
         true,
         false},
        {"thirds",
         {account(1, "EUR"), account(2, "EUR"), account(3, "EUR")},
         {{1, eur(1)}, {2, eur(1)}, {3, eur(1)}},
         "EUR",
         {33, 33, 33},
         3,
         false,
         false},
        // 1/8 = 12.5 % rounds up, 7/8 = 87.5 % too: shares need not add up to 100.
        {"halves round up",
         {account(1, "EUR"), account(2, "EUR")},
         {{1, eur(1)}, {2, eur(7)}},
         "EUR",
         {13, 88},
         8,
         false,
         false},
        {"only a zero balance", {account(1, "EUR")}, {}, "EUR", {0}, 0, false, false},
        // No EUR account: the first account's currency, the others left out.
        {"reference missing",
         {account(1, "CHF"), account(2, "USD"), account(3, "CHF")},
         {{1, Money{cur("CHF"), 50}}, {2, Money{cur("USD"), 1000}}, {3, Money{cur("CHF"), 150}}},
         "EUR",
         {25, 75},
         200,
         false,
         true},
    };
    for (const auto& c : cases) {
        // This map has no order of its own, so the order of the shares can't be taken from it.
        std::unordered_map<EntityId, Money> balances;
        for (const auto& [account_id, balance] : c.balances) balances.insert_or_assign(n(account_id), balance);
        auto distribution = dashboard_balance_distribution(c.accounts, balances, c.reference);
        // There are two layers to check: the call succeeded, and it gave a distribution at all. A
        // failure here ends the test, so the cases after it are not run.
        ASSERT_TRUE(distribution) << c.name;
        ASSERT_TRUE(*distribution) << c.name;
        std::vector<std::uint32_t> shares;
        for (const auto& share : (*distribution)->shares) shares.push_back(share.share);
        EXPECT_EQ(shares, c.shares) << c.name;
        EXPECT_EQ((*distribution)->net.amount_minor, c.net) << c.name;
        EXPECT_EQ((*distribution)->has_negative, c.has_negative) << c.name;
        EXPECT_EQ((*distribution)->has_other_currency, c.has_other_currency) << c.name;
    }
}

TEST(DashboardBalanceDistribution, EdgesAndFailures) {
    auto none = dashboard_balance_distribution({}, {}, "EUR");
    ASSERT_TRUE(none);
    // Having no account is a success without a distribution, not an error.
    EXPECT_FALSE(*none);

    // The most negative balance has a magnitude of 2^63, which still fits.
    constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
    const std::vector<Account> one = {account(1, "EUR")};
    auto deepest = dashboard_balance_distribution(one, {{n(1), eur(min)}}, "EUR");
    ASSERT_TRUE(deepest);
    // The magnitude is unsigned because 2^63 is one more than a signed 64-bit integer holds. The
    // share is delicate as well: 2^63 times 100 would not fit in 64 bits.
    EXPECT_EQ((*deepest)->shares.front().absolute_balance, std::uint64_t{1} << 63);
    EXPECT_EQ((*deepest)->shares.front().share, 100u);

    const std::vector<Account> two = {account(1, "EUR"), account(2, "EUR")};
    // The magnitudes add up to 2^63 + 1, which fits unsigned, but the net would be one below the
    // smallest signed 64-bit value. The whole call fails instead of giving a wrapped net.
    auto overflow = dashboard_balance_distribution(two, {{n(1), eur(min)}, {n(2), eur(-1)}}, "EUR");
    ASSERT_FALSE(overflow);
    EXPECT_EQ(overflow.error(), ApplicationError{domain::DomainError{domain::DomainError::Kind::MoneyOverflow}});

    // A balance whose currency differs from its own account's is inconsistent data and is reported
    // as such. An account that is itself in another currency is merely left out.
    auto mismatch = dashboard_balance_distribution(one, {{n(1), Money{cur("USD"), 5}}}, "EUR");
    ASSERT_FALSE(mismatch);
    EXPECT_EQ(mismatch.error().kind(), Kind::Repository);
}

}  // namespace
}  // namespace quillmoor::application
