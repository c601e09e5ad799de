/*
 * Reads what a household's net worth at a list of dates is worked out from. Asset and debt rows
 * keep their own dates, while account entries are folded onto the requested dates, each taking the
 * entries since the date before it. The folding adds in 128 bits and splits a large sum into
 * several 64-bit rows. Both reads share one connection and one read_consistently call. Other
 * lookups give one asset's rows and the start and archive dates of assets and debts.
 */
#include "quillmoor/storage/net_worth_trend.hpp"

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>

#include "quillmoor/domain/checked.hpp"
#include "quillmoor/storage/account_day_sums.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/posted_entry_scan.hpp"

namespace quillmoor::storage::net_worth_trend {

using application::ApplicationError;
using domain::CalendarDate;
using domain::EntityId;
using domain::int128;

namespace {

// ?1 is the household, ?2 the last date, ?3 one asset or '' for all. Financial
// rows carry their event order so that one day's events replay in order.
constexpr std::string_view kValuationRowsSql = R"sql(
SELECT CASE WHEN a.kind = 'financial_asset' THEN 'financial_valuation' ELSE 'assets' END AS part,
       v.asset_id AS entity, v.valuation_date AS date, v.value_minor AS amount, v.currency AS currency,
       a.archived AS archived, ev.event_order AS event_order
FROM asset_valuations AS v
JOIN assets AS a ON a.id = v.asset_id
JOIN asset_events AS ev ON ev.valuation_id = v.id
WHERE a.household_id = ?1 AND v.valuation_date <= ?2 AND (?3 = '' OR a.id = ?3)
UNION ALL
SELECT 'financial_movement', m.asset_id, m.effective_date, m.amount_minor, m.currency, a.archived, ev.event_order
FROM financial_asset_movements AS m
JOIN assets AS a ON a.id = m.asset_id
JOIN asset_events AS ev ON ev.movement_id = m.id
WHERE a.household_id = ?1 AND m.effective_date <= ?2 AND (?3 = '' OR a.id = ?3)
)sql";

// Comes first in the joined statement, so its aliases name the columns of all the branches. The
// zero row dated '0001-01-01' makes an account appear even when it has no entries by the last
// date.
constexpr std::string_view kAccountZeroRowsSql = R"sql(
SELECT 'accounts' AS part, a.id AS entity, '0001-01-01' AS date, 0 AS amount,
       a.currency_code AS currency, 0 AS archived, 0 AS event_order
FROM accounts AS a
WHERE a.household_id = ?1
UNION ALL)sql";

// A debt typed with its initial amount owes it from its start (from always without
// one) until a valuation says otherwise: one row of that amount on that day, unless a
// valuation already gives the debt on or before it.
constexpr std::string_view kDebtRowsSql = R"sql(
UNION ALL
SELECT 'liabilities', lv.liability_id, lv.valuation_date, lv.outstanding_minor, lv.currency, l.archived, 0
FROM effective_liability_valuations AS lv
JOIN liabilities AS l ON l.id = lv.liability_id
WHERE l.household_id = ?1 AND lv.valuation_date <= ?2
UNION ALL
SELECT 'liabilities', l.id, coalesce(l.start_date, '0001-01-01'), l.original_amount_minor, l.currency, l.archived, 0
FROM liabilities AS l
WHERE l.household_id = ?1 AND l.original_amount_minor > 0 AND coalesce(l.start_date, '0001-01-01') <= ?2
    AND NOT EXISTS (SELECT 1 FROM effective_liability_valuations AS lv
                    WHERE lv.liability_id = l.id AND lv.valuation_date <= coalesce(l.start_date, '0001-01-01'))
)sql";

// Every row but the entries': the accounts' zero rows, the assets', the debts'.
const std::string& other_rows_sql() {
    // The order of the pieces matters: the first ends with UNION ALL and the last begins with it,
    // so the valuation query in the middle stays a complete statement that asset_rows can run
    // alone. The text is built once, on the first call.
    static const std::string sql =
        std::string{kAccountZeroRowsSql} + std::string{kValuationRowsSql} + std::string{kDebtRowsSql};
    return sql;
}

// One account and entry currency ("<id> <code>"): the 128-bit sum of each date's entries.
struct AccountSums {
    // Split again at its first space when the rows are made, so the id part must not contain one.
    std::string key;
    // One slot per requested date, starting at zero. A slot holds what was entered after the
    // previous date and up to its own, not a balance.
    std::vector<int128> per_date;
};

// A sum handed out as rows of 64-bit amounts that add up to it.
void append_sum(std::vector<NetWorthHistoryRow>& rows, const NetWorthHistoryRow& model, int128 sum) {
    // Declared as int128 because std::clamp needs its three arguments to have one type.
    constexpr int128 most = std::numeric_limits<std::int64_t>::max();
    constexpr int128 least = std::numeric_limits<std::int64_t>::min();
    // Each pass takes as much as fits and moves the rest towards zero without changing its sign. A
    // sum of 2^63 + 4 gives two rows, 2^63 - 1 and 5. A zero sum gives no row at all.
    while (sum != 0) {
        const int128 part = std::clamp(sum, least, most);
        NetWorthHistoryRow row = model;
        row.amount = static_cast<std::int64_t>(part);
        rows.push_back(std::move(row));
        sum -= part;
    }
}

// The dates must be non-empty and strictly increasing, as rows_at_dates checks before calling. An
// error can come after some rows were appended, so the caller has to drop the list then.
Result<void> append_entry_sums(Connection& connection, const std::string& household,
                               std::span<const CalendarDate> dates, std::vector<NetWorthHistoryRow>& rows) {
    std::vector<std::string> date_texts;
    date_texts.reserve(dates.size());
    for (const CalendarDate date : dates) date_texts.push_back(stored_date_text(date));
    // The day sums the writes keep are added up here rather than by a GROUP BY:
    // SQLite's 64-bit SUM fails where the 128-bit one does not.
    std::unordered_map<std::string, std::size_t, posted_entry_scan::TextHash, std::equal_to<>> index;
    // The map stores positions in this vector rather than references, which growth would
    // invalidate.
    std::vector<AccountSums> sums;
    std::string key;
    account_day_sums::Filter filter;
    filter.last_day = date_texts.back();
    // The callback returns nothing, so it reports trouble through these two flags. Once one is
    // set, the remaining rows are skipped and the flags are turned into errors after the walk.
    bool misplaced = false;
    bool overflowed = false;
    auto walked = account_day_sums::for_each(connection, household, filter, [&](const auto& day) {
        if (misplaced || overflowed) return;
        // Stored dates are "%Y-%m-%d" texts, whose order is calendar order.
        const auto slot = std::lower_bound(date_texts.begin(), date_texts.end(), day.day);
        // lower_bound finds the first requested date on or after the day. With 31 January and 29
        // February requested, 10 February goes to slot 1, and 31 January itself to slot 0. Only a
        // day after the last date finds no slot; the filter asks for none, so one that appears is
        // treated as a storage error.
        if (slot == date_texts.end()) {
            misplaced = true;
            return;
        }
        key.assign(day.account_id).append(" ").append(day.currency_code);
        auto found = index.find(key);
        if (found == index.end()) {
            found = index.emplace(key, sums.size()).first;
            sums.push_back(AccountSums{key, std::vector<int128>(dates.size())});
        }
        int128& sum = sums[found->second].per_date[static_cast<std::size_t>(slot - date_texts.begin())];
        // On overflow the slot holds a wrapped value, but it is not used: the flag makes the call
        // fail below.
        overflowed = __builtin_add_overflow(sum, day.sum, &sum);
    });
    if (!walked) return fail(std::move(walked.error()));
    if (misplaced) return fail(ApplicationError::Kind::Repository);
    if (overflowed) return fail(domain::DomainError{domain::DomainError::Kind::MoneyOverflow});
    for (const auto& account : sums) {
        const auto space = account.key.find(' ');
        if (space == std::string::npos) return fail(ApplicationError::Kind::Repository);
        auto entity = parse_entity_id(account.key.substr(0, space));
        if (!entity) return fail(std::move(entity.error()));
        auto currency = domain::Currency::parse(std::string_view{account.key}.substr(space + 1));
        if (!currency) return fail(std::move(currency.error()));
        // A balance at a date is the sum of an account's rows up to that date. Entries of 100 by
        // the first date and 30 by the second give rows of 100 and 30, not 100 and 130.
        for (std::size_t i = 0; i < dates.size(); ++i) {
            const NetWorthHistoryRow model{
                NetWorthPart::Accounts, NetWorthComponent::Account, *entity, dates[i], 0, *currency, false, 0};
            append_sum(rows, model, account.per_date[i]);
        }
    }
    return {};
}

// A stored archive day counts only while the item itself is marked archived, so a day left behind
// by an item now active is ignored.
constexpr std::string_view kArchiveDatesSql = R"sql(
SELECT a.id AS id, d.archived_on AS archived_on
FROM asset_archive_days AS d JOIN assets AS a ON a.id = d.asset_id
WHERE a.household_id = ?1 AND a.archived = 1
UNION ALL
SELECT l.id, d.archived_on
FROM liability_archive_days AS d JOIN liabilities AS l ON l.id = d.liability_id
WHERE l.household_id = ?1 AND l.archived = 1
)sql";

// Items without a start date are left out, so a missing key means that no start is known.
constexpr std::string_view kStartDatesSql = R"sql(
SELECT id, acquisition_date AS starts_on FROM assets
WHERE household_id = ?1 AND acquisition_date IS NOT NULL
UNION ALL
SELECT id, start_date FROM liabilities
WHERE household_id = ?1 AND start_date IS NOT NULL
)sql";

struct DatedItem {
    EntityId id;
    CalendarDate on;
};

// The statement must take the household as its one parameter and name its columns "id" and
// date_column. Assets and debts share the resulting map, so their ids must not coincide, or the
// row read last would win.
Result<std::unordered_map<EntityId, CalendarDate>> dates_by_item(Executor executor, std::string_view sql,
                                                                 const char* date_column, const EntityId& household) {
    auto rows = executor.run([&](Connection& connection) {
        return query_all(
            connection, sql,
            [date_column](const Row& row) -> Result<DatedItem> {
                auto id = decode_id_column(row, "id");
                if (!id) return fail(std::move(id.error()));
                auto on = decode_date_column(row, date_column);
                if (!on) return fail(std::move(on.error()));
                return DatedItem{*id, *on};
            },
            household.to_string());
    });
    if (!rows) return fail(std::move(rows.error()));
    std::unordered_map<EntityId, CalendarDate> dates;
    for (const auto& row : *rows) dates.insert_or_assign(row.id, row.on);
    return dates;
}

}  // namespace

Result<std::unordered_map<EntityId, CalendarDate>> start_dates(Executor executor, const EntityId& household) {
    return dates_by_item(executor, kStartDatesSql, "starts_on", household);
}

Result<std::unordered_map<EntityId, CalendarDate>> archive_dates(Executor executor, const EntityId& household) {
    return dates_by_item(executor, kArchiveDatesSql, "archived_on", household);
}

Result<std::vector<NetWorthHistoryRow>> rows_at_dates(Executor executor, const EntityId& household,
                                                      std::span<const CalendarDate> dates) {
    if (dates.empty()) return fail(ApplicationError::Kind::Repository);
    // Equal neighbours are refused as well as falling ones: the slot search needs sorted dates,
    // and of two equal dates it would find only the first.
    for (std::size_t i = 1; i < dates.size(); ++i) {
        if (dates[i] <= dates[i - 1]) return fail(ApplicationError::Kind::Repository);
    }
    const std::string id = household.to_string();
    const std::string last = stored_date_text(dates.back());
    return executor.read_consistently([&](Connection& connection) -> Result<std::vector<NetWorthHistoryRow>> {
        const std::string every_asset;
        // The parameters are numbered and reused in all the joined pieces, so these three values
        // serve every branch.
        auto rows = query_all(connection, other_rows_sql(), net_worth_history_row_from_row, id, last, every_asset);
        if (!rows) return fail(std::move(rows.error()));
        if (auto added = append_entry_sums(connection, id, dates, *rows); !added) return fail(std::move(added.error()));
        return std::move(*rows);
    });
}

// The household is checked along with the asset, so an asset of another household gives an empty
// list. The query does not sort; event_order lets the caller replay the events of one day.
Result<std::vector<NetWorthHistoryRow>> asset_rows(Executor executor, const EntityId& household, const EntityId& asset,
                                                   CalendarDate through) {
    const std::string household_id = household.to_string();
    const std::string asset_id = asset.to_string();
    const std::string date = stored_date_text(through);
    return executor.run([&](Connection& connection) {
        return query_all(connection, kValuationRowsSql, net_worth_history_row_from_row, household_id, date, asset_id);
    });
}

}  // namespace quillmoor::storage::net_worth_trend
