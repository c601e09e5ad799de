/*
 * Prepares the short lists and the balance breakdown of a dashboard from data passed in, without
 * reading storage. Both lists are sorted before they are cut, so the rows dropped are the last in
 * sort order, and the upcoming list also reports how many items there were before the cut. The
 * balance breakdown covers a single currency and merely flags that others exist.
 */
#include "quillmoor/application/dashboard_lists.hpp"

#include <utility>

#include "quillmoor/application/checked_sums.hpp"
#include "quillmoor/domain/sort_orders.hpp"

namespace quillmoor::application {

using domain::CalendarDate;
using domain::int128;
using domain::Money;
using Kind = ApplicationError::Kind;

std::vector<domain::BudgetLineProgress> dashboard_budget_highlights(std::vector<domain::BudgetLineProgress> lines) {
    domain::sort_budget_progress(lines);
    if (lines.size() > dashboard_budget_rows) lines.erase(lines.begin() + dashboard_budget_rows, lines.end());
    return lines;
}

Result<UpcomingItems> dashboard_upcoming_items(std::vector<domain::RecurringOccurrence> occurrences,
                                               std::vector<domain::StandardTransaction> transactions,
                                               std::vector<domain::Transfer> transfers, CalendarDate today,
                                               std::size_t planned_not_given) {
    const auto end = today.add_days(dashboard_upcoming_days);
    if (!end) return fail(Kind::DashboardDateRangeOutOfBounds);
    auto items = domain::upcoming_candidates(occurrences, transactions, transfers, today, *end);
    // The keys are sorted in place of the items, and apply_order then arranges the items to match.
    auto keys = domain::upcoming_sort_keys(items);
    domain::sort_upcoming_items(keys);
    // The total is taken before the cut and includes items the caller counted but did not pass: 12
    // candidates and 30 not given make 42, however few rows are kept.
    UpcomingItems result{domain::apply_order(std::move(items), keys), keys.size() + planned_not_given};
    if (result.items.size() > dashboard_upcoming_rows) {
        result.items.erase(result.items.begin() + dashboard_upcoming_rows, result.items.end());
    }
    return result;
}

Result<std::optional<BalanceDistribution>> dashboard_balance_distribution(
    std::span<const domain::Account> accounts, const std::unordered_map<domain::EntityId, domain::Money>& balances,
    std::string_view reference) {
    // Having no accounts is a success with an empty result, not an error.
    if (accounts.empty()) return std::optional<BalanceDistribution>{};
    // The first account's currency is the fallback when no account uses the reference currency.
    const domain::Currency* currency = &accounts.front().currency();
    for (const auto& account : accounts) {
        if (account.currency().code() == reference) {
            currency = &account.currency();
            break;
        }
    }
    BalanceDistribution distribution{Money{*currency, 0}, 0, currency->code(), {}, false, false};
    int128 net = 0;
    for (const auto& account : accounts) {
        if (account.currency().code() != currency->code()) {
            distribution.has_other_currency = true;
            continue;
        }
        const auto found = balances.find(account.id());
        // An account with no recorded balance counts as zero and still gets its own share row.
        const Money balance = found == balances.end() ? Money{*currency, 0} : found->second;
        if (balance.currency.code() != currency->code()) return fail(Kind::Repository);
        const std::int64_t amount = balance.amount_minor;
        // The magnitude of the most negative amount is 2^63, which only the unsigned type holds.
        const std::uint64_t magnitude =
            amount < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
        if (auto added = checked_sums::add(net, amount); !added) return fail(added.error());
        distribution.absolute_total += magnitude;
        distribution.has_negative = distribution.has_negative || amount < 0;
        distribution.shares.push_back(
            BalanceShare{account.name(), currency->code(), amount, account.id(), magnitude, 0});
    }
    auto net_money = checked_sums::published(*currency, net);
    if (!net_money) return fail(std::move(net_money.error()));
    distribution.net = std::move(*net_money);
    const uint128 total = distribution.absolute_total;
    // When all balances are zero the shares keep their initial 0, which avoids a division by zero.
    if (total != 0) {
        for (auto& share : distribution.shares) {
            // Adding half the total rounds to the nearest percent. Each share is rounded alone, so
            // the sum may miss 100: magnitudes 1 and 7 give 104 / 8 = 13 and 704 / 8 = 88,
            // together 101.
            share.share =
                static_cast<std::uint32_t>((static_cast<uint128>(share.absolute_balance) * 100 + total / 2) / total);
        }
    }
    return std::optional<BalanceDistribution>{std::move(distribution)};
}

}  // namespace quillmoor::application
