/*
 * Reads dated amounts from the database as NetWorthHistoryRow values. A whole household comes from
 * one query for the zero-amount account rows, assets and debts, plus account totals that are added
 * up here in 128 bits and handed out in 64. One account can also be read alone, entry by entry or
 * day by day. Where a day's total does not fit 64 bits, the single posted entries are read
 * instead, giving more rows of the same shape. Those queries share one decoder, so they must name
 * the same seven columns. Two further lookups give one date per account.
 */
#include "quillmoor/storage/net_worth_history.hpp"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "quillmoor/domain/checked.hpp"
#include "quillmoor/storage/account_day_sums.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/executor.hpp"

namespace quillmoor::storage {

using application::ApplicationError;
using domain::CalendarDate;
using domain::EntityId;

namespace {

// Read in both directions: decoding searches it by word, while net_worth_part_word uses the
// enumerator's value as the position. The entries must therefore stand in the order of the
// enumerators' values, and the words must match the literals in the SQL.
constexpr std::pair<std::string_view, NetWorthPart> kPartWords[] = {
    {"accounts", NetWorthPart::Accounts},
    {"assets", NetWorthPart::Assets},
    {"financial_valuation", NetWorthPart::FinancialValuation},
    {"financial_movement", NetWorthPart::FinancialMovement},
    {"liabilities", NetWorthPart::Liabilities},
};

// The accounts' opening rows and the asset and debt parts, each filtered by
// household and bounded by date so that the household/date indexes drive every
// branch; corrected debt valuations come through the effective view. The entries
// are summed apart (see load_history_rows).
constexpr std::string_view kHistoryRowsSql = R"sql(
SELECT 'accounts' AS part, a.id AS entity, '0001-01-01' AS date, 0 AS amount,
       a.currency_code AS currency, 0 AS archived, 0 AS event_order
FROM accounts AS a
WHERE a.household_id = ?1
UNION ALL
SELECT CASE WHEN a.kind = 'financial_asset' THEN 'financial_valuation' ELSE 'assets' END,
       v.asset_id, v.valuation_date, v.value_minor, v.currency, a.archived, ev.event_order
FROM asset_valuations AS v
JOIN assets AS a ON a.id = v.asset_id
JOIN asset_events AS ev ON ev.valuation_id = v.id
WHERE a.household_id = ?2 AND v.valuation_date <= ?3
UNION ALL
SELECT 'financial_movement', m.asset_id, m.effective_date, m.amount_minor, m.currency, a.archived, ev.event_order
FROM financial_asset_movements AS m
JOIN assets AS a ON a.id = m.asset_id
JOIN asset_events AS ev ON ev.movement_id = m.id
WHERE a.household_id = ?4 AND m.effective_date <= ?5
UNION ALL
SELECT 'liabilities', lv.liability_id, lv.valuation_date, lv.outstanding_minor, lv.currency, l.archived, 0
FROM effective_liability_valuations AS lv
JOIN liabilities AS l ON l.id = lv.liability_id
WHERE l.household_id = ?6 AND lv.valuation_date <= ?7
)sql";

// CROSS JOIN keeps the account's entries as the outer loop: left to itself the
// planner walks every transaction of the household on its date index, several
// times the work when the household has more than one account.
constexpr std::string_view kAccountHistorySql = R"sql(
SELECT 'accounts' AS part, e.account_id AS entity, t.transaction_date AS date, e.amount_minor AS amount,
       e.currency_code AS currency, 0 AS archived, 0 AS event_order
FROM transaction_entries AS e
CROSS JOIN effective_transactions AS t ON t.id = e.transaction_id
WHERE t.household_id = ?1 AND e.account_id = ?2 AND t.status = 'posted' AND t.transaction_date <= ?3
ORDER BY t.transaction_date, t.id, e.id
)sql";

// Every posted entry of a non-cancelled transaction, one row each: what the
// history reads when a day's total of an account does not fit 64 bits.
constexpr std::string_view kEntryRowsSql = R"sql(
SELECT 'accounts' AS part, e.account_id AS entity, t.transaction_date AS date, e.amount_minor AS amount,
       e.currency_code AS currency, 0 AS archived, 0 AS event_order
FROM transaction_entries AS e
JOIN effective_transactions AS t ON t.id = e.transaction_id
WHERE t.household_id = ?1 AND t.status = 'posted' AND t.transaction_date <= ?2
)sql";

// Through the openings' own index: without statistics the planner would walk every
// posted transaction of the household for its few openings.
constexpr std::string_view kOpeningDatesSql = R"sql(
SELECT e.account_id, t.transaction_date
FROM transactions AS t INDEXED BY transactions_opening_index
CROSS JOIN transaction_entries AS e ON e.transaction_id = t.id
WHERE t.household_id = ?1 AND t.transaction_kind = 'account_opening' AND t.status = 'posted'
  AND NOT EXISTS (SELECT 1 FROM recurring_standard_cancellations AS c WHERE c.transaction_id = t.id)
  AND NOT EXISTS (SELECT 1 FROM mortgage_payment_cancellations AS m WHERE m.transaction_id = t.id)
)sql";

// Numbers the distinct texts a walk meets, so that a total is keyed by three
// small numbers rather than by a text built for every entry.
class Interned {
public:
    // Numbers start at 0 and follow the order of first appearance, so a number is also the text's
    // position in texts(). Meeting "x", "y", "x" gives 0, 1, 0. The caller relies on this to turn
    // a number back into a parsed value.
    std::uint32_t index(std::string_view text) {
        // A repeat of the previous text is answered by one comparison, without hashing.
        if (last_ && text == texts_[*last_]) return *last_;
        if (const auto found = numbers_.find(text); found != numbers_.end()) {
            last_ = found->second;
            return found->second;
        }
        // Taken before texts_ grows, so that it equals the position the new text is about to get.
        const auto number = static_cast<std::uint32_t>(texts_.size());
        numbers_.emplace(std::string{text}, number);
        texts_.emplace_back(text);
        last_ = number;
        return number;
    }
    [[nodiscard]] const std::vector<std::string>& texts() const noexcept { return texts_; }
    [[nodiscard]] std::size_t size() const noexcept { return texts_.size(); }

private:
    // The transparent hash, together with std::equal_to<>, lets find take a string_view directly.
    // A std::string is built only when a text is new.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, std::uint32_t, Hash, std::equal_to<>> numbers_;
    std::vector<std::string> texts_;
    // An index rather than a pointer or iterator, so it stays valid when texts_ reallocates.
    std::optional<std::uint32_t> last_;
};

struct OpeningDate {
    EntityId account;
    CalendarDate date;
};

// Read through the table's key (household first); a count back to zero stands for nothing.
constexpr std::string_view kFirstEntryDatesSql = R"sql(
SELECT account_id, MIN(day) AS transaction_date
FROM account_day_sums
WHERE household_id = ?1 AND row_count > 0
GROUP BY account_id
)sql";

// Serves both the opening and the first-entry query, which is why the latter names its MIN(day)
// column transaction_date.
Result<OpeningDate> opening_date_from_row(const Row& row) {
    auto account = decode_id_column(row, "account_id");
    if (!account) return fail(std::move(account.error()));
    auto date = decode_date_column(row, "transaction_date");
    if (!date) return fail(std::move(date.error()));
    return OpeningDate{*account, *date};
}

}  // namespace

// The value is used directly as an index into kPartWords, so the part must be one of the
// enumerators listed there.
std::string_view net_worth_part_word(NetWorthPart part) noexcept {
    return kPartWords[static_cast<std::size_t>(part)].first;
}

// Valuations and movements of financial assets count as assets, just like plain ones. The switch
// has no default, so a compiler that checks enum switches can point out a new part that is not
// handled.
NetWorthComponent net_worth_component(NetWorthPart part) noexcept {
    switch (part) {
    case NetWorthPart::Accounts: return NetWorthComponent::Account;
    case NetWorthPart::Assets:
    case NetWorthPart::FinancialValuation:
    case NetWorthPart::FinancialMovement: return NetWorthComponent::Asset;
    case NetWorthPart::Liabilities: return NetWorthComponent::Liability;
    }
    // Reached only by a value outside the cases above; it gives the function a defined result
    // there.
    return NetWorthComponent::Account;
}

// Columns are looked up by name. In a UNION ALL the names come from the first SELECT, so the
// aliases there serve the later branches too, which must keep the same column order. The first
// column that fails to decode ends the row with its error.
Result<NetWorthHistoryRow> net_worth_history_row_from_row(const Row& row) {
    auto part = decode_word_column(row, "part", kPartWords);
    if (!part) return fail(std::move(part.error()));
    auto entity = decode_id_column(row, "entity");
    if (!entity) return fail(std::move(entity.error()));
    auto date = decode_date_column(row, "date");
    if (!date) return fail(std::move(date.error()));
    auto amount = row.int64("amount");
    if (!amount) return fail(ApplicationError::Kind::Repository);
    auto currency = decode_currency_column(row, "currency");
    if (!currency) return fail(std::move(currency.error()));
    auto archived = decode_flag_column(row, "archived");
    if (!archived) return fail(std::move(archived.error()));
    auto event_order = row.int64("event_order");
    // The column is signed but the field is not: -1 would turn into 2^64 - 1 in the cast below and
    // sort after every real event, so negative values are refused first.
    if (!event_order || *event_order < 0) return fail(ApplicationError::Kind::Repository);
    return NetWorthHistoryRow{
        .part = *part,
        .component = net_worth_component(*part),
        .entity = *entity,
        .date = *date,
        .amount = *amount,
        .currency = std::move(*currency),
        .archived = *archived,
        .event_order = static_cast<std::uint64_t>(*event_order),
    };
}

namespace net_worth_history {

std::string_view opening_dates_sql() noexcept { return kOpeningDatesSql; }

std::string_view history_rows_sql() noexcept { return kHistoryRowsSql; }

// Neither the query nor the walk over the totals sets an order, so callers must not expect the
// rows sorted by date. The account rows added to the query's rows are changes on their day, not
// running balances.
Result<std::vector<NetWorthHistoryRow>> load_history_rows(Executor executor, const EntityId& household,
                                                          CalendarDate through) {
    const std::string id = household.to_string();
    const std::string date = stored_date_text(through);
    // The query, the day sums and the fallback entries all end up in one history, so they are read
    // inside a single read_consistently call; a write falling between them would mix two states.
    return executor.read_consistently([&](Connection& connection) -> Result<std::vector<NetWorthHistoryRow>> {
        // The SQL numbers its parameters ?1 to ?7: the household fills 1, 2, 4 and 6, the last
        // date 3, 5 and 7. The argument list must keep that pattern when a branch is added.
        auto rows =
            query_all(connection, kHistoryRowsSql, net_worth_history_row_from_row, id, id, date, id, date, id, date);
        if (!rows) return fail(std::move(rows.error()));

        // The entries summed per account, day and currency, as the writes keep
        // them (account_day_sums); a folded history only ever adds them up.
        Interned accounts;
        Interned days;
        Interned currencies;
        std::unordered_map<std::uint64_t, domain::int128> totals;
        account_day_sums::Filter filter;
        filter.last_day = date;
        auto scanned = account_day_sums::for_each(connection, id, filter, [&](const auto& day) {
            // Packs three numbers into one key: the currency in bits 0 to 7, the day in bits 8 to
            // 39, the account from bit 40 up. Account 2, day 5, currency 1 gives 2 * 2^40 + 5 *
            // 256 + 1 = 2199023256833. The three tables are independent, so the order in which the
            // operands are evaluated does not matter.
            const std::uint64_t key = (static_cast<std::uint64_t>(accounts.index(day.account_id)) << 40) |
                                      (static_cast<std::uint64_t>(days.index(day.day)) << 8) |
                                      currencies.index(day.currency_code);
            totals[key] += day.sum;  // cannot leave 128 bits: fewer than 2^63 entries
        });
        if (!scanned) return fail(std::move(scanned.error()));
        // Tested on the finished totals, not while adding: a partial sum may leave the 64-bit
        // range and come back into it.
        const bool all_fit = std::all_of(totals.begin(), totals.end(), [](const auto& total) {
            return domain::narrow_to_i64(total.second).has_value();
        });
        // Besides a total that is too large, too many distinct texts make the keys useless.
        // Currency number 256 would set bit 8, which belongs to the day, and mix two totals. The
        // limit is checked after the walk because the totals are simply dropped in that case.
        if (!all_fit || currencies.size() > 0xff || days.size() > 0xffffffff) {
            auto entries = query_all(connection, kEntryRowsSql, net_worth_history_row_from_row, id, date);
            if (!entries) return fail(std::move(entries.error()));
            // The entries take the place of all the totals, including those that did fit, so no
            // amount is counted twice. The rows already read from the first query stay.
            rows->insert(rows->end(), std::make_move_iterator(entries->begin()),
                         std::make_move_iterator(entries->end()));
            return rows;
        }
        rows->reserve(rows->size() + totals.size());
        // These three lists run parallel to the interned texts, so a number from the key indexes
        // them directly. Each distinct text is parsed once, however many totals use it, and one
        // that cannot be parsed fails the whole load.
        std::vector<EntityId> account_ids;
        std::vector<CalendarDate> dates;
        std::vector<domain::Currency> codes;
        for (const auto& text : accounts.texts()) {
            auto entity = parse_entity_id(text);
            if (!entity) return fail(std::move(entity.error()));
            account_ids.push_back(*entity);
        }
        for (const auto& text : days.texts()) {
            auto day = parse_stored_date(text);
            if (!day) return fail(std::move(day.error()));
            dates.push_back(*day);
        }
        for (const auto& text : currencies.texts()) {
            auto currency = domain::Currency::parse(text);
            if (!currency) return fail(currency.error());
            codes.push_back(std::move(*currency));
        }
        // Undoes the packing: 2199023256833 shifted right by 40 is account 2, shifted by 8 and
        // masked is day 5, and its low byte is currency 1. The cast of the sum is exact, because
        // all_fit was true to get here.
        for (const auto& [key, sum] : totals) {
            rows->push_back(NetWorthHistoryRow{
                .part = NetWorthPart::Accounts,
                .component = NetWorthComponent::Account,
                .entity = account_ids[key >> 40],
                .date = dates[(key >> 8) & 0xffffffff],
                .amount = static_cast<std::int64_t>(sum),
                .currency = codes[key & 0xff],
                .archived = false,
                .event_order = 0,
            });
        }
        return rows;
    });
}

// Gives one row per posted entry, ordered by date, then transaction, then entry. There is no
// zero-amount row, so an account without entries yields an empty list.
Result<std::vector<NetWorthHistoryRow>> account_history_rows(Executor executor, const EntityId& household,
                                                             const EntityId& account, CalendarDate through) {
    const std::string household_id = household.to_string();
    const std::string account_id = account.to_string();
    const std::string date = stored_date_text(through);
    // A single statement sees one state by itself, so plain run is enough here.
    return executor.run([&](Connection& connection) {
        return query_all(connection, kAccountHistorySql, net_worth_history_row_from_row, household_id, account_id,
                         date);
    });
}

// Gives an account's amounts by day, sorted by date and then currency. If one day does not fit 64
// bits, the whole answer becomes the entry rows of account_history_rows: still in date order, but
// possibly several for a day. Callers must add rows up rather than count on one per day.
Result<std::vector<NetWorthHistoryRow>> account_day_rows(Executor executor, const EntityId& household,
                                                         const EntityId& account, CalendarDate through) {
    const std::string household_id = household.to_string();
    const std::string date = stored_date_text(through);
    return executor.read_consistently([&](Connection& connection) -> Result<std::vector<NetWorthHistoryRow>> {
        // Keeps its own copies of the texts, so that nothing depends on how long the value handed
        // to the callback lives.
        struct Day {
            std::string day;
            std::string currency;
            std::int64_t sum = 0;
        };
        std::vector<Day> days;
        bool all_fit = true;
        account_day_sums::Filter filter;
        filter.account_id = account.to_string();
        filter.last_day = date;
        auto read = account_day_sums::for_each(connection, household_id, filter, [&](const auto& day) {
            const auto sum = domain::narrow_to_i64(day.sum);
            if (!sum) all_fit = false;
            // Reading *sum is valid here: all_fit can still be true only if this sum was narrowed
            // too. After the first misfit the walk goes on but collects nothing more.
            if (all_fit) days.push_back(Day{std::string{day.day}, std::string{day.currency_code}, *sum});
        });
        if (!read) return fail(std::move(read.error()));
        // Days already collected are discarded, since the query returns the account's entries from
        // the start.
        if (!all_fit) {
            return query_all(connection, kAccountHistorySql, net_worth_history_row_from_row, household_id,
                             account.to_string(), date);
        }
        // Sorted as text before parsing: stored dates have fixed width with the year first, so
        // "2024-02-01" stands before "2024-10-01" just as in the calendar.
        std::sort(days.begin(), days.end(),
                  [](const Day& a, const Day& b) { return std::tie(a.day, a.currency) < std::tie(b.day, b.currency); });
        std::vector<NetWorthHistoryRow> rows;
        rows.reserve(days.size());
        for (const auto& day : days) {
            auto when = parse_stored_date(day.day);
            if (!when) return fail(std::move(when.error()));
            auto currency = domain::Currency::parse(day.currency);
            if (!currency) return fail(currency.error());
            rows.push_back(NetWorthHistoryRow{NetWorthPart::Accounts, NetWorthComponent::Account, account, *when,
                                              day.sum, std::move(*currency), false, 0});
        }
        return rows;
    });
}

// An account without a posted, uncancelled opening is absent from the map, so callers must treat a
// missing key as "no opening" rather than as an error.
Result<std::unordered_map<EntityId, CalendarDate>> account_opening_dates(Executor executor, const EntityId& household) {
    const std::string id = household.to_string();
    auto rows = executor.run(
        [&](Connection& connection) { return query_all(connection, kOpeningDatesSql, opening_date_from_row, id); });
    if (!rows) return fail(std::move(rows.error()));
    std::unordered_map<EntityId, CalendarDate> dates;
    dates.reserve(rows->size());
    for (const auto& [account, date] : *rows) dates.insert_or_assign(account, date);
    return dates;
}

// Takes the earliest day that still has entries, whatever their kind, where account_opening_dates
// looks at openings alone. MIN works on the text because of the date format. Accounts with no such
// day are absent.
Result<std::unordered_map<EntityId, CalendarDate>> account_first_entry_dates(Executor executor,
                                                                             const EntityId& household) {
    const std::string id = household.to_string();
    auto rows = executor.run(
        [&](Connection& connection) { return query_all(connection, kFirstEntryDatesSql, opening_date_from_row, id); });
    if (!rows) return fail(std::move(rows.error()));
    std::unordered_map<EntityId, CalendarDate> dates;
    dates.reserve(rows->size());
    // The query groups by account, so an account comes at most once and nothing is overwritten.
    for (const auto& [account, date] : *rows) dates.insert_or_assign(account, date);
    return dates;
}

}  // namespace net_worth_history
}  // namespace quillmoor::storage
