/*
 * Works out the balance of a household's accounts from their posted entries, in two ways.
 * account_balances takes 128-bit sums per account and currency from grouped_totals, optionally up
 * to a date, and hands back an empty optional when a sum does not fit in 64 bits.
 * posted_entry_balances reads the entries as rows and adds them one by one, so it can report that
 * case as a money overflow. Both refuse an account whose entries carry two currencies, because a
 * balance is a single Money.
 */
#include "quillmoor/storage/transaction_page_balances.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "quillmoor/domain/checked.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/posted_entry_scan.hpp"

namespace quillmoor::storage::transaction_page {
namespace {

using application::ApplicationError;
using domain::Currency;
using domain::DomainError;
using domain::EntityId;
using domain::int128;
using domain::Money;

// Takes no date limit, so posted_entry_balances covers posted entries of any date, where
// account_balances can stop at one.
constexpr std::string_view kPostedEntries =
    "SELECT e.account_id, e.amount_minor, e.currency_code FROM transaction_entries e "
    "JOIN effective_transactions t ON t.id = e.transaction_id WHERE t.household_id = ? AND t.status = 'posted'";

// One account's total in one currency, summed in 128 bits.
struct GroupTotal {
    std::string account_id;
    std::string currency_code;
    int128 sum = 0;
};

// The posted entries summed per account and currency, ordered by account id
// text, then currency code.
Result<std::vector<GroupTotal>> grouped_totals(Connection& connection, std::string_view household,
                                               const posted_entry_scan::Filter& filter) {
    std::vector<GroupTotal> totals;
    auto summed = posted_entry_scan::account_sums(connection, household, filter.last_date, filter.account_id);
    if (!summed) return fail(std::move(summed.error()));
    // A filled optional holds finished sums, taken over in the order given, so the order promised
    // above rests on account_sums here. An empty one means the entries have to be scanned and
    // summed below.
    if (*summed) {
        totals.reserve((*summed)->size());
        for (auto& sum : **summed) totals.push_back({std::move(sum.account_id), std::move(sum.currency_code), sum.sum});
        return totals;
    }
    // Maps a key to a position in totals, not to a pointer, because push_back may move the
    // elements.
    std::unordered_map<std::string, std::size_t> index;
    std::string key;
    auto scanned = posted_entry_scan::for_each(connection, household, filter, [&](const auto& entry) {
        // The line break keeps the two parts apart: without it, "ab" with "c" and "a" with "bc"
        // would share a key.
        key.assign(entry.account_id).push_back('\n');
        key.append(entry.currency_code);
        // totals.size() is taken before the push_back below, so a new key gets the very position
        // that push_back fills.
        auto [found, inserted] = index.try_emplace(key, totals.size());
        if (inserted) totals.push_back({std::string{entry.account_id}, std::string{entry.currency_code}, 0});
        totals[found->second].sum += entry.amount_minor;  // cannot leave 128 bits: fewer than 2^63 entries
        return true;
    });
    if (!scanned) return fail(std::move(scanned.error()));
    std::sort(totals.begin(), totals.end(), [](const GroupTotal& a, const GroupTotal& b) {
        return std::tie(a.account_id, a.currency_code) < std::tie(b.account_id, b.currency_code);
    });
    return totals;
}

struct EntryRow {
    EntityId account_id;
    std::int64_t amount_minor = 0;
    std::string currency_code;
};

Result<EntryRow> decode_entry_row(const Row& row) {
    auto account_id = decode_id_column(row, "account_id");
    if (!account_id) return fail(account_id.error());
    auto amount = row.int64("amount_minor");
    if (!amount) return fail(repository_error(amount.error()));
    auto code = row.text("currency_code");
    if (!code) return fail(repository_error(code.error()));
    return EntryRow{*account_id, *amount, std::move(*code)};
}

}  // namespace

Result<std::optional<AccountBalances>> account_balances(Executor executor, const EntityId& household_id,
                                                        std::optional<domain::CalendarDate> until) {
    const std::string household = household_id.to_string();
    posted_entry_scan::Filter filter;
    if (until) filter.last_date = stored_date_text(*until);
    auto totals = executor.run([&](Connection& connection) { return grouped_totals(connection, household, filter); });
    if (!totals) return fail(std::move(totals.error()));
    // A total beyond 64 bits is left to the entry-by-entry sum, which reports it.
    for (const auto& total : *totals) {
        // Checked for all totals before an id or currency is parsed, so an overflow gives the
        // empty optional even when another row is malformed.
        if (!domain::narrow_to_i64(total.sum)) return std::optional<AccountBalances>{};
    }

    AccountBalances balances;
    std::vector<EntityId> accounts;
    accounts.reserve(totals->size());
    for (const auto& total : *totals) {
        auto account_id = parse_entity_id(total.account_id);
        if (!account_id) return fail(std::move(account_id.error()));
        accounts.push_back(*account_id);
    }
    // Positions in accounts match those in totals. The cast below loses nothing, as the first loop
    // has already returned for any total outside 64 bits.
    for (std::size_t i = 0; i < totals->size(); ++i) {
        auto& total = (*totals)[i];
        auto currency = Currency::parse(total.currency_code);
        if (!currency) return fail(currency.error());
        // Two totals for one account: its entries carry two currencies.
        const auto amount = static_cast<std::int64_t>(total.sum);
        if (!balances.try_emplace(accounts[i], Money{std::move(*currency), amount}).second) {
            return fail(ApplicationError::Kind::Repository);
        }
    }
    return std::optional<AccountBalances>{std::move(balances)};
}

Result<AccountBalances> posted_entry_balances(Executor executor, const EntityId& household_id) {
    const std::string household = household_id.to_string();
    auto rows = executor.run(
        [&](Connection& connection) { return query_all(connection, kPostedEntries, decode_entry_row, household); });
    if (!rows) return fail(std::move(rows.error()));

    struct Running {
        Currency currency;
        int128 sum = 0;
    };
    std::unordered_map<EntityId, Running> running;
    for (auto& row : *rows) {
        auto currency = Currency::parse(row.currency_code);
        if (!currency) return fail(currency.error());
        // The first entry of an account sets its currency; later ones must match it. try_emplace
        // leaves an existing sum alone.
        auto [it, inserted] = running.try_emplace(row.account_id, Running{*currency, 0});
        if (!inserted && it->second.currency != *currency) {
            return fail(ApplicationError::Kind::Repository);
        }
        // Summed in 128 bits so that a total may pass the 64-bit limit on the way:
        // 9223372036854775807, then 1, then -1 ends in range and is accepted by the narrowing
        // below, which looks at the final sum.
        auto sum = domain::checked_add<int128>(it->second.sum, row.amount_minor);
        if (!sum) return fail(DomainError{DomainError::Kind::MoneyOverflow});
        it->second.sum = *sum;
    }

    AccountBalances balances;
    balances.reserve(running.size());
    for (auto& [account_id, total] : running) {
        auto amount = domain::narrow_to_i64(total.sum);
        if (!amount) return fail(DomainError{DomainError::Kind::MoneyOverflow});
        balances.emplace(account_id, Money{std::move(total.currency), *amount});
    }
    return balances;
}

}  // namespace quillmoor::storage::transaction_page
