// The dashboard's 31 days per currency: which transactions count, the day
// series, and how expenses are grouped, labelled and cut to six slices.

#include "quillmoor/application/dashboard_analysis.hpp"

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
using domain::CalendarDate;
using domain::Category;
using domain::CategoryKind;
using domain::Currency;
using domain::DomainError;
using domain::EntityId;
using domain::Money;
using domain::StandardTransaction;
using domain::Transaction;
using domain::TransactionStatus;
using Kind = ApplicationError::Kind;
namespace da = dashboard_analysis;

// The household of the transactions and categories built below; the last check of the file pairs
// it with an account of household 5.
const EntityId kHome = n(1);
constexpr int kEur = 10;
// An account number, not an amount: tests pass it to both account() and standard() so that entries
// find their account.
constexpr int kChf = 11;

// One share of a transaction, with the entry's sign: an expense's shares are negative, and in
// these tests they add up to the entry's amount.
struct Split {
    int category;
    std::int64_t amount;
};

// Shared by the whole test program and raised before use, so the first transaction is 1001 and no
// two calls build the same id.
int next_transaction = 1000;

// A standard transaction on `account_id`; its splits carry the entry's currency.
StandardTransaction standard(std::string_view date, std::int64_t amount, std::vector<Split> splits = {},
                             TransactionStatus status = TransactionStatus::Posted, int account_id = kEur,
                             std::string_view code = "EUR") {
    const int id = ++next_transaction;
    auto header = *Transaction::new_standard(n(id), kHome, d(date), status, "Shop");
    // The entry and split ids derive from the transaction's: 1001 gives entry 101001 and splits
    // 510010, 510011 and so on. The factor of ten leaves room for ten splits before the ids of the
    // next transaction begin.
    domain::TransactionEntry entry{n(id + 100000), n(id), n(account_id), Money{cur(code), amount}};
    std::vector<domain::TransactionSplit> parts;
    int k = 0;
    for (const auto& split : splits) {
        parts.push_back(domain::TransactionSplit{n(id * 10 + 500000 + k++), entry.id, n(split.category),
                                                 Money{cur(code), split.amount}});
    }
    // The parts go through the domain's own check, so a test cannot feed the analysis a
    // transaction the domain refuses; a refusal is reported here with its reason.
    auto checked = Transaction::check_standard(std::move(header), std::move(entry), std::move(parts));
    EXPECT_TRUE(checked) << checked.error().debug();
    return std::move(*checked);
}

// A preset counts only together with a group; given alone it would be dropped.
Category category(int id, std::string_view name, CategoryKind kind = CategoryKind::Expense,
                  std::optional<std::string> group = std::nullopt, std::optional<std::string> preset = std::nullopt) {
    auto made = *Category::create(n(id), kHome, name, kind);
    if (group && preset) return made.with_preset(*group, *preset);
    if (group) return made.with_group_name(*group);
    return made;
}

// Categories: a user group headed by "Maison" (its two subcategories), the
// built-in group "Abonnement/factures", plain expense categories, an income one.
std::vector<Category> categories() {
    // A user group is named by the id of its head category, as text. Category 30 carries its own
    // id as group name, which makes it the head of 31 and 32, while built-in and plain groups
    // carry a readable name.
    const std::string maison = n(30).to_string();
    return {
        category(30, "Maison", CategoryKind::Expense, maison),
        category(31, "Travaux", CategoryKind::Expense, maison),
        category(32, "Jardin", CategoryKind::Expense, maison),
        category(33, "Internet", CategoryKind::Expense, "Abonnement/factures", "abonnement.internet"),
        category(34, "Téléphone", CategoryKind::Expense, "Abonnement/factures", "abonnement.telephone"),
        category(35, "Loisirs"),
        category(36, "Auto"),
        category(37, "Salaire", CategoryKind::Income),
        category(38, "Cadeaux", CategoryKind::Expense, std::nullopt),
        category(39, "Santé", CategoryKind::Expense, "Bien-être"),
        category(40, "Orphelin", CategoryKind::Expense, n(99).to_string()),  // its group has no head
    };
}

// The window counts today, so for 31 March it opens on 1 March, 30 days earlier. The amounts
// placed on both edges and just outside them would shift the totals if either bound moved by a
// day.
TEST(DashboardAnalysis, WindowOfThirtyOneDaysEndingToday) {
    const std::vector<Account> accounts = {account(kEur, "EUR"), account(kChf, "CHF")};
    const std::vector<StandardTransaction> transactions = {
        standard("2026-03-15", 250000),
        standard("2026-03-15", -4000),
        standard("2026-03-15", -6000),
        standard("2026-03-01", -100),                                     // first day of the window
        standard("2026-02-28", -777),                                     // 31 days ago
        standard("2026-03-31", -50),                                      // today
        standard("2026-04-01", -888),                                     // after today
        standard("2026-03-10", -999, {}, TransactionStatus::Planned),     // planned
        standard("2026-03-10", -555, {}, TransactionStatus::Posted, 12),  // an account not in the list
    };
    auto analyses = da::analyze(d("2026-03-31"), accounts, transactions, categories());
    ASSERT_TRUE(analyses) << analyses.error().debug();
    ASSERT_EQ(analyses->size(), 2u);

    // A CHF account without transactions: 31 zero days, no slice.
    const auto& chf = (*analyses)[0];
    // CHF comes first although its account is listed second, so the analyses do not follow the
    // order of the accounts.
    EXPECT_EQ(chf.currency.code(), "CHF");
    ASSERT_EQ(chf.days.size(), 31u);
    for (const auto& day : chf.days) EXPECT_EQ(day.income.amount_minor + day.expense.amount_minor, 0);
    EXPECT_TRUE(chf.categories.empty());
    EXPECT_EQ(chf.net, (Money{cur("CHF"), 0}));

    const auto& e = (*analyses)[1];
    EXPECT_EQ(e.days.front().date, d("2026-03-01"));
    EXPECT_EQ(e.days.back().date, d("2026-03-31"));
    EXPECT_EQ(e.days.front().expense, eur(100));
    // Index 14 is the fifteenth day, counted from 1 March. The two expenses of that day, 4000 and
    // 6000, add up to a positive 10000 and are not set against the income.
    EXPECT_EQ(e.days[14], (da::DailyFlow{d("2026-03-15"), eur(250000), eur(10000)}));
    EXPECT_EQ(e.days.back().expense, eur(50));
    EXPECT_EQ(e.income, eur(250000));
    // 100 on the first day, 10000 on the 15th and 50 today; the net is then 250000 - 10150 =
    // 239850. The planned entry and the one on the unlisted account 12 would show here if they
    // were counted.
    EXPECT_EQ(e.expense, eur(10150));
    EXPECT_EQ(e.net, eur(239850));
    // Without splits everything is uncategorised.
    ASSERT_EQ(e.categories.size(), 1u);
    EXPECT_EQ(e.categories[0], (da::CategoryTotal{"Non catégorisé", eur(10150), std::nullopt, std::nullopt}));
}

// Splits are summed per group before the slices are ranked. The five largest keep their own row
// and the rest are added into a sixth, so the slices still add up to the window's expenses, here
// 27976.
TEST(DashboardAnalysis, GroupsAndLabelsTheExpenseSlices) {
    const std::vector<Account> accounts = {account(kEur, "EUR")};
    const std::vector<StandardTransaction> transactions = {
        // One expense split over two subcategories of "Maison", another on the head itself.
        standard("2026-03-10", -3000, {{31, -1000}, {32, -2000}}), standard("2026-03-11", -500, {{30, -500}}),
        standard("2026-03-12", -4400, {{33, -4000}, {34, -400}}), standard("2026-03-13", -10000, {{35, -10000}}),
        standard("2026-03-14", -10000, {{36, -10000}}),
        // An expense booked on an income category is uncategorised.
        standard("2026-03-15", -70, {{37, -70}}), standard("2026-03-16", -2, {{38, -2}}),
        standard("2026-03-16", -1, {{39, -1}}), standard("2026-03-17", -3, {{40, -3}}),
        standard("2026-03-18", 9000, {{37, 9000}}),  // income is never sliced
    };
    auto analyses = da::analyze(d("2026-03-31"), accounts, transactions, categories());
    ASSERT_TRUE(analyses) << analyses.error().debug();
    const auto& slices = analyses->front().categories;
    // Auto and Loisirs tie at 10000 and come out in name order, though Loisirs has the lower id
    // and the earlier date. Maison is 1000 + 2000 + 500 and points to its head category, while the
    // built-in group, having no head, is identified by a "group:" key. The 73 uncategorised are 70
    // booked on an income category and 3 from the group without a head.
    const std::vector<da::CategoryTotal> expected = {
        {"Auto", eur(10000), std::nullopt, n(36)},
        {"Loisirs", eur(10000), std::nullopt, n(35)},
        {"Abonnement/factures", eur(4400), "group:Abonnement/factures", std::nullopt},
        {"Maison", eur(3500), std::nullopt, n(30)},
        {"Non catégorisé", eur(73), std::nullopt, std::nullopt},
        // Cadeaux 2, Bien-être 1 (a group name without a preset).
        {"Autres catégories", eur(3), std::nullopt, std::nullopt},
    };
    EXPECT_EQ(slices, expected);
}

// With exactly five slices nothing is left to fold, so the smallest, Maison with 1, keeps its name
// and no "Autres catégories" row is added.
TEST(DashboardAnalysis, FiveSlicesStayWithoutARest) {
    const std::vector<StandardTransaction> transactions = {
        standard("2026-03-10", -5, {{35, -5}}), standard("2026-03-10", -4, {{36, -4}}),
        standard("2026-03-10", -3, {{38, -3}}), standard("2026-03-10", -2, {{39, -2}}),
        standard("2026-03-10", -1, {{30, -1}})};
    auto analyses = da::analyze(d("2026-03-31"), std::vector{account(kEur, "EUR")}, transactions, categories());
    ASSERT_TRUE(analyses);
    ASSERT_EQ(analyses->front().categories.size(), 5u);
    EXPECT_EQ(analyses->front().categories.back().name, "Maison");
}

TEST(DashboardAnalysis, Failures) {
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* name;
        CalendarDate today;
        std::vector<Account> accounts;
        std::vector<StandardTransaction> transactions;
        ApplicationError expected;
    };
    // Each case makes the whole analysis fail, with no partial result. Thirty days before 15
    // January of year 1 falls outside the calendar, even with no transaction to read. In the
    // second case the account is CHF while standard() books in EUR by default. In the last, the
    // two incomes fall on different days, so each day fits in 64 bits and it is their sum over the
    // window that overflows.
    const std::vector<Case> cases = {
        {"window before the calendar",
         d("0001-01-15"),
         {account(kEur, "EUR")},
         {},
         ApplicationError{Kind::DashboardDateRangeOutOfBounds}},
        {"entry in another currency than its account",
         d("2026-03-31"),
         {account(kEur, "CHF")},
         {standard("2026-03-10", -5)},
         ApplicationError{Kind::Repository}},
        {"income beyond 64 bits",
         d("2026-03-31"),
         {account(kEur, "EUR")},
         {standard("2026-03-10", max), standard("2026-03-11", 1)},
         ApplicationError{DomainError{DomainError::Kind::MoneyOverflow}}},
    };
    for (const auto& c : cases) {
        auto analyses = da::analyze(c.today, c.accounts, c.transactions, categories());
        ASSERT_FALSE(analyses) << c.name;
        EXPECT_EQ(analyses.error(), c.expected) << c.name << ": " << analyses.error().debug();
    }
    // Another household's account is not this household's: its transactions are skipped.
    auto skipped = da::analyze(d("2026-03-31"), std::vector{account(kEur, "EUR", n(5))},
                               std::vector{standard("2026-03-10", -5)}, categories());
    // The mismatch is no error, unlike the currency one above: the EUR account still yields an
    // analysis, so front() exists, and the 5 is left out of its expenses.
    ASSERT_TRUE(skipped);
    EXPECT_EQ(skipped->front().expense, eur(0));
}

}  // namespace
}  // namespace quillmoor::application
