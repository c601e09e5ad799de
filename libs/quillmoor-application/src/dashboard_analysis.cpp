/*
 * Adds up posted transactions per currency over a window of days ending today, then derives daily
 * flows, totals and a ranked list of expense categories. The window start is computed first, one
 * pass fills maps keyed by currency code, and a second stage reads those maps once for each
 * currency. Sums stay in 128-bit integers and become money amounts only when a result is built.
 * The first error abandons the whole analysis, so a caller gets all currencies or none.
 */
#include "quillmoor/application/dashboard_analysis.hpp"

#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "quillmoor/application/category_display.hpp"
#include "quillmoor/application/checked_sums.hpp"

#include "quillmoor/domain/checked.hpp"
#include "quillmoor/domain/collection_routines.hpp"
#include "quillmoor/domain/sort_orders.hpp"
#include "quillmoor/storage/decoding.hpp"

namespace quillmoor::application::dashboard_analysis {

using domain::CalendarDate;
using domain::Category;
using domain::CategoryKind;
using domain::Currency;
using domain::EntityId;
using domain::int128;
using domain::Money;
using Kind = ApplicationError::Kind;

using checked_sums::add;
using checked_sums::published;

namespace {

// Rows shown under their own name. A longer list gets one extra row that sums the rest, so a
// currency has at most six.
constexpr std::size_t shown_slices = 5;

// Both sums are magnitudes: the sign of an outgoing amount is flipped before it is added to the
// expense.
struct DayFlow {
    int128 income = 0;
    int128 expense = 0;
};

// Where an expense is added up: a group name, a single category, or nowhere.
struct ExpenseGroupKey {
    // The type is compared first, so the declaration order decides how a map of these keys is
    // walked: groups, then single categories, then the uncategorised entry.
    enum class Type : std::uint8_t { Group, Single, Uncategorised };
    Type type = Type::Uncategorised;
    std::string group;
    // A key that does not use this field gives it one fixed value, so that two keys for the same
    // group compare equal and share one sum.
    EntityId category = EntityId::from_bytes({});

    friend auto operator<=>(const ExpenseGroupKey& a, const ExpenseGroupKey& b) {
        return std::tie(a.type, a.group, a.category) <=> std::tie(b.type, b.group, b.category);
    }
    friend bool operator==(const ExpenseGroupKey&, const ExpenseGroupKey&) = default;
};

// What one pass over the transactions collects.
struct Collected {
    std::set<std::string> currencies;
    // Days without a counted transaction have no entry here; the daily series fills them with
    // zeros.
    std::map<std::pair<std::string, CalendarDate>, DayFlow> days;
    // An expense transaction without splits is added under the empty category id.
    std::map<std::pair<std::string, std::optional<EntityId>>, int128> expenses;
};

using CategoryIndex = std::unordered_map<EntityId, const Category*>;

CategoryIndex index_categories_by_id(std::span<const Category> categories) {
    CategoryIndex index;
    index.reserve(categories.size());
    // The index points into the caller's categories, which must outlive it. If an id occurs twice,
    // the later category replaces the earlier one.
    for (const auto& category : categories) index.insert_or_assign(category.id(), &category);
    return index;
}

// The expense head of the group whose name is `group`, when the name is an id text.
const Category* group_head(const CategoryIndex& index, const std::string& group) {
    const auto id = domain::EntityId::parse(group);
    if (!id) return nullptr;
    const auto found = index.find(*id);
    if (found == index.end()) return nullptr;
    const Category* head = found->second;
    // Finding the id is not enough: the category must be a group root, carry this same text as its
    // group name and be of the expense kind. The root test comes first because the group name is
    // dereferenced right after it.
    if (!head->is_group_root() || *head->group_name() != group || head->kind() != CategoryKind::Expense) return nullptr;
    return head;
}

// Maps a split's category to the row its amount belongs to. A missing id, an unknown id and a
// category that is not an expense all end in the uncategorised row, so their amounts still count
// in the list.
ExpenseGroupKey group_key(const CategoryIndex& index, const std::optional<EntityId>& category_id) {
    const ExpenseGroupKey uncategorised{};
    if (!category_id) return uncategorised;
    const auto found = index.find(*category_id);
    if (found == index.end()) return uncategorised;
    const Category& category = *found->second;
    if (category.kind() != CategoryKind::Expense) return uncategorised;
    if (!category.group_name()) return ExpenseGroupKey{ExpenseGroupKey::Type::Single, {}, category.id()};
    const std::string& group = *category.group_name();
    // A group name that is not an id text stands for itself and needs no head category.
    if (!domain::EntityId::parse(group))
        return ExpenseGroupKey{ExpenseGroupKey::Type::Group, group, EntityId::from_bytes({})};
    const Category* head = group_head(index, group);
    // A group named by an id needs a valid head in the same household; otherwise the amount goes
    // to the uncategorised row instead of showing a raw id as a name.
    if (head == nullptr || head->household_id() != category.household_id()) return uncategorised;
    return ExpenseGroupKey{ExpenseGroupKey::Type::Group, group, EntityId::from_bytes({})};
}

CategoryTotal category_totals(const ExpenseGroupKey& key, Money amount, std::span<const Category> categories,
                              const CategoryIndex& index) {
    switch (key.type) {
    case ExpenseGroupKey::Type::Group: {
        // Here the group name is an id text, so the head supplies the readable name and its own id
        // identifies the row.
        if (const Category* head = group_head(index, key.group)) {
            return CategoryTotal{head->name(), std::move(amount), std::nullopt, head->id()};
        }
        // One expense category with a preset key is enough to give the whole group a preset key: a
        // group "Loisirs" then gets "group:Loisirs". Without one, the row carries just its name.
        for (const auto& category : categories) {
            if (category.kind() == CategoryKind::Expense && category.group_name() == key.group &&
                category.preset_key()) {
                return CategoryTotal{key.group, std::move(amount), "group:" + key.group, std::nullopt};
            }
        }
        return CategoryTotal{key.group, std::move(amount), std::nullopt, std::nullopt};
    }
    case ExpenseGroupKey::Type::Single: {
        // The lookup cannot miss as long as the key was made by group_key from this same index,
        // since that function found the category there.
        const Category& category = *index.at(key.category);
        return CategoryTotal{category.name(), std::move(amount), category.preset_key(), category.id()};
    }
    case ExpenseGroupKey::Type::Uncategorised: break;
    }
    return CategoryTotal{std::string{category_display::uncategorised_name}, std::move(amount), std::nullopt,
                         std::nullopt};
}

Result<Collected> collect(CalendarDate start, CalendarDate today, std::span<const domain::Account> accounts,
                          std::span<const domain::StandardTransaction> transactions) {
    Collected collected;
    std::unordered_map<EntityId, const domain::Account*> by_id;
    for (const auto& account : accounts) {
        by_id.insert_or_assign(account.id(), &account);
        // Currencies come from the accounts as well as the transactions, so a currency with no
        // movement in the window still gets an analysis, filled with zeros.
        collected.currencies.insert(account.currency().code());
    }
    for (const auto& transaction : transactions) {
        const domain::Transaction& header = transaction.header();
        if (header.status() != domain::TransactionStatus::Posted ||
            header.kind() != domain::TransactionKind::Standard) {
            continue;
        }
        // Both ends of the window are included.
        if (header.transaction_date() < start || header.transaction_date() > today) continue;
        const domain::TransactionEntry& entry = transaction.entry();
        const auto account = by_id.find(entry.account_id);
        // An entry whose account is not in the list, or belongs to another household, is skipped
        // silently, whereas a currency that differs from its account's is treated as inconsistent
        // data and fails the analysis.
        if (account == by_id.end() || account->second->household_id() != header.household_id()) continue;
        const std::string& code = entry.amount.currency.code();
        if (code != account->second->currency().code()) return fail(Kind::Repository);
        collected.currencies.insert(code);
        const std::int64_t amount = entry.amount.amount_minor;
        DayFlow& day = collected.days[{code, header.transaction_date()}];
        // Incoming amounts go to the day's income and their splits are not read, so a refund
        // booked on an expense category does not lower that category's total.
        if (amount > 0) {
            if (auto added = add(day.income, amount); !added) return fail(added.error());
        } else if (amount < 0) {
            // The amount is widened before the sign is flipped, because the negation of the
            // smallest 64-bit value does not fit in 64 bits.
            if (auto added = add(day.expense, -static_cast<int128>(amount)); !added) return fail(added.error());
            if (transaction.splits().empty()) {
                auto added = add(collected.expenses[{code, std::nullopt}], -static_cast<int128>(amount));
                if (!added) return fail(added.error());
            }
            // The day takes the entry's amount while the categories take the splits: an entry of
            // -5000 split into -3000 and -2000 adds 5000 to the day and 3000 and 2000 to the two
            // categories.
            for (const auto& split : transaction.splits()) {
                auto added =
                    add(collected.expenses[{code, split.category_id}], -static_cast<int128>(split.amount.amount_minor));
                if (!added) return fail(added.error());
            }
        }
    }
    return collected;
}

Result<DashboardAnalysis> daily_series_and_top_categories(const std::string& code, CalendarDate start,
                                                          const Collected& collected,
                                                          std::span<const Category> categories) {
    auto currency = Currency::parse(code);
    if (!currency) return fail(std::move(currency.error()));
    const Money zero{*currency, 0};
    // The three zeros are placeholders, replaced at the end once the totals have been published
    // without error.
    DashboardAnalysis analysis{*currency, zero, zero, zero, {}, {}};
    int128 income = 0;
    int128 expense = 0;
    analysis.days.reserve(window_days);
    for (int i = 0; i < window_days; ++i) {
        const auto day = start.add_days(i);
        if (!day) return fail(Kind::DashboardDateRangeOutOfBounds);
        // One row is produced per day of the window, with zeros where nothing was collected, so
        // the series has no gaps.
        const auto found = collected.days.find({code, *day});
        const DayFlow flow = found == collected.days.end() ? DayFlow{} : found->second;
        if (auto added = add(income, flow.income); !added) return fail(added.error());
        if (auto added = add(expense, flow.expense); !added) return fail(added.error());
        auto day_income = published(*currency, flow.income);
        if (!day_income) return fail(std::move(day_income.error()));
        auto day_expense = published(*currency, flow.expense);
        if (!day_expense) return fail(std::move(day_expense.error()));
        analysis.days.push_back(DailyFlow{*day, std::move(*day_income), std::move(*day_expense)});
    }

    const CategoryIndex index = index_categories_by_id(categories);
    std::map<ExpenseGroupKey, int128> groups;
    for (const auto& [key, sum] : collected.expenses) {
        if (key.first != code) continue;
        // Several categories can share a key, so their sums meet here: two categories of one group
        // with 3000 and 1500 become a single row of 4500.
        if (auto added = add(groups[group_key(index, key.second)], sum); !added) return fail(added.error());
    }
    for (const auto& [key, sum] : groups) {
        auto amount = published(*currency, sum);
        if (!amount) return fail(std::move(amount.error()));
        analysis.categories.push_back(category_totals(key, std::move(*amount), categories, index));
    }
    // The sort has to come before the split, which cuts by position alone.
    domain::sort_category_totals(analysis.categories);
    if (analysis.categories.size() > shown_slices) {
        // With eight rows, five stay in the list and the other three are summed into one row added
        // at the end, after the sort, so it stays last whatever its amount.
        const std::vector<CategoryTotal> rest = split_top_five(analysis.categories);
        auto others = domain::sum_category_rows(rest, *currency);
        if (!others) return fail(std::move(others.error()));
        analysis.categories.push_back(
            CategoryTotal{"Autres catégories", std::move(*others), std::nullopt, std::nullopt});
    }

    auto income_money = published(*currency, income);
    if (!income_money) return fail(std::move(income_money.error()));
    auto expense_money = published(*currency, expense);
    if (!expense_money) return fail(std::move(expense_money.error()));
    auto net = Money::checked_sub(*income_money, *expense_money);
    if (!net) return fail(std::move(net.error()));
    analysis.income = std::move(*income_money);
    analysis.expense = std::move(*expense_money);
    analysis.net = std::move(*net);
    return analysis;
}

}  // namespace

Result<CalendarDate> window_start(CalendarDate today) {
    // Today is itself a day of the window, hence the minus one: a window of 7 days would start 6
    // days back. The daily loop, which adds 0 to window_days - 1, then ends exactly on today.
    const auto start = today.add_days(-(window_days - 1));
    if (!start) return fail(Kind::DashboardDateRangeOutOfBounds);
    return *start;
}

// Expects a list that is already sorted. It leaves the first five rows in place and returns the
// others; with five or fewer it returns nothing and changes nothing.
std::vector<CategoryTotal> split_top_five(std::vector<CategoryTotal>& sorted) {
    std::vector<CategoryTotal> rest;
    if (sorted.size() <= shown_slices) return rest;
    rest.assign(std::make_move_iterator(sorted.begin() + shown_slices), std::make_move_iterator(sorted.end()));
    // The tail was moved from just above, so its emptied rows must be removed from the caller's
    // list.
    sorted.erase(sorted.begin() + shown_slices, sorted.end());
    return rest;
}

Result<std::vector<DashboardAnalysis>> analyze(CalendarDate today, std::span<const domain::Account> accounts,
                                               std::span<const domain::StandardTransaction> transactions,
                                               std::span<const Category> categories) {
    auto start = window_start(today);
    if (!start) return fail(std::move(start.error()));
    auto collected = collect(*start, today, accounts, transactions);
    if (!collected) return fail(std::move(collected.error()));
    std::vector<DashboardAnalysis> analyses;
    analyses.reserve(collected->currencies.size());
    // The set is ordered, so the analyses come out by currency code, with CHF before EUR for
    // example, whatever the order of the accounts.
    for (const auto& code : collected->currencies) {
        auto analysis = daily_series_and_top_categories(code, *start, *collected, categories);
        if (!analysis) return fail(std::move(analysis.error()));
        analyses.push_back(std::move(*analysis));
    }
    return analyses;
}

}  // namespace quillmoor::application::dashboard_analysis
