#include "quillmoor/storage/posted_entry_scan.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>
#include <utility>

namespace quillmoor::storage::posted_entry_scan {
namespace {

using application::ApplicationError;

// The rows of `effective_transactions`, with its two exclusions read once as a
// list (both columns are NOT NULL, so NOT IN excludes exactly what NOT EXISTS
// does) instead of two look-ups per transaction. Only the filter's own
// conditions are written: a condition that is always true still costs its test
// on every row.
std::string transactions_sql(const Filter& filter) {
    std::string sql =
        "SELECT t.id, t.transaction_date, t.transaction_kind FROM transactions AS t "
        "INDEXED BY transactions_household_status_id_index WHERE t.household_id = ?1 AND t.status = 'posted'";
    if (filter.first_date) sql += " AND t.transaction_date >= ?2";
    if (filter.last_date) sql += " AND t.transaction_date <= ?3";
    if (filter.standard_only) sql += " AND t.transaction_kind = 'standard'";
    sql += " AND t.id NOT IN (SELECT c.transaction_id FROM recurring_standard_cancellations AS c "
           "UNION ALL SELECT m.transaction_id FROM mortgage_payment_cancellations AS m) ORDER BY t.id";
    return sql;
}

constexpr std::string_view kEntriesSql =
    "SELECT e.transaction_id, e.account_id, e.currency_code, e.amount_minor, e.id FROM transaction_entries AS e "
    "INDEXED BY transaction_entries_transaction_cover_index ORDER BY e.transaction_id";
// One account's walk never needs the entry ids, which its index does not hold.
constexpr std::string_view kAccountEntriesSql =
    "SELECT e.transaction_id, e.account_id, e.currency_code, e.amount_minor, '' FROM transaction_entries AS e "
    "INDEXED BY transaction_entries_account_cover_index WHERE e.account_id = ?1 ORDER BY e.transaction_id";

// True when no transaction of the file belongs to another household: the two
// ends of the household index, so two look-ups whatever the size of the ledger.
constexpr std::string_view kOnlyHouseholdSql =
    "SELECT NOT EXISTS (SELECT 1 FROM transactions INDEXED BY transactions_household_date_index "
    "WHERE household_id < ?1) AND NOT EXISTS (SELECT 1 FROM transactions INDEXED BY "
    "transactions_household_date_index WHERE household_id > ?1) AS only_household";

#define QUILLMOOR_ACCOUNT_SUM_COLUMNS \
    "SELECT e.account_id, e.currency_code, SUM(e.amount_minor) AS total_minor, count(*) AS entry_count "
// Every entry, read in the table's own order and summed here: SQLite's GROUP
// BY would compare the account id text of every row with the last one's.
constexpr std::string_view kAllEntriesSql =
    "SELECT e.account_id, e.currency_code, e.amount_minor FROM transaction_entries AS e NOT INDEXED";
constexpr std::string_view kAccountEntriesOnlySql =
    "SELECT e.account_id, e.currency_code, e.amount_minor FROM transaction_entries AS e "
    "INDEXED BY transaction_entries_account_cover_index WHERE e.account_id = ?1";
// status = 'planned' is status <> 'posted': the schema allows no third status.
// An IN list counts a row once however often it is listed: UNION ALL spares
// the de-duplication.
constexpr std::string_view kUncountedSumSql = QUILLMOOR_ACCOUNT_SUM_COLUMNS
    "FROM transaction_entries AS e INDEXED BY transaction_entries_transaction_cover_index "
    "WHERE e.transaction_id IN ("
    "SELECT t.id FROM transactions AS t WHERE t.household_id = ?2 AND t.status = 'planned' "
    "UNION ALL SELECT t.id FROM transactions AS t WHERE t.household_id = ?2 AND ?3 IS NOT NULL AND "
    "t.transaction_date > ?3 "
    "UNION ALL SELECT c.transaction_id FROM recurring_standard_cancellations AS c "
    "UNION ALL SELECT m.transaction_id FROM mortgage_payment_cancellations AS m) "
    "AND (?1 IS NULL OR e.account_id = ?1) GROUP BY e.account_id, e.currency_code";
#undef QUILLMOOR_ACCOUNT_SUM_COLUMNS

struct KeyedSum {
    domain::int128 sum = 0;
    std::int64_t count = 0;
};
using KeyedSums = std::map<std::pair<std::string, std::string>, KeyedSum>;

// SQLite's SUM raises "integer overflow" rather than widening.
bool is_sum_overflow(const SqlError& error) {
    return error.kind == SqlError::Kind::Sqlite && error.message.find("integer overflow") != std::string::npos;
}

// Subtracts each row of `statement` from `sums`; false when SUM overflowed.
Result<bool> subtract_sums(Statement& statement, KeyedSums& sums) {
    while (true) {
        auto has_row = statement.step();
        if (!has_row) {
            if (is_sum_overflow(has_row.error())) return false;
            return fail(repository_error(has_row.error()));
        }
        if (!*has_row) return true;
        const Row row = statement.row();
        auto account = row.text("account_id");
        auto currency = row.text("currency_code");
        auto total = row.int64("total_minor");
        auto count = row.int64("entry_count");
        if (!account || !currency || !total || !count) return fail(ApplicationError::Kind::Repository);
        auto& sum = sums[{std::move(*account), std::move(*currency)}];
        sum.sum -= *total;
        sum.count -= *count;
    }
}

// Adds every entry `statement` reads (account, currency, amount) to `sums`.
Result<void> add_entries(Statement& statement, KeyedSums& sums) {
    struct Running {
        std::string currency_code;
        KeyedSum sum;
    };
    std::unordered_map<std::string, std::vector<Running>, TextHash, std::equal_to<>> accounts;
    sqlite3_stmt* const stmt = statement.handle();
    while (true) {
        auto has_row = statement.step();
        if (!has_row) return fail(repository_error(has_row.error()));
        if (!*has_row) break;
        auto account = text_at(stmt, 0);
        auto currency = text_at(stmt, 1);
        if (!account || !currency || sqlite3_column_type(stmt, 2) != SQLITE_INTEGER) {
            return fail(ApplicationError::Kind::Repository);
        }
        auto found = accounts.find(*account);
        if (found == accounts.end()) found = accounts.emplace(std::string{*account}, std::vector<Running>{}).first;
        auto& running = found->second;
        auto same = std::find_if(running.begin(), running.end(),
                                 [&](const Running& r) { return r.currency_code == *currency; });
        if (same == running.end()) same = running.insert(running.end(), Running{std::string{*currency}, {}});
        same->sum.sum += sqlite3_column_int64(stmt, 2);  // cannot leave 128 bits: fewer than 2^63 entries
        ++same->sum.count;
    }
    for (auto& [account, running] : accounts) {
        for (auto& one : running) {
            auto& sum = sums[{account, std::move(one.currency_code)}];
            sum.sum += one.sum.sum;
            sum.count += one.sum.count;
        }
    }
    return {};
}

// The order of SQLite's BINARY collation, which sorted both passes.
int compare(std::string_view a, std::string_view b) {
    const int common = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
    if (common != 0) return common;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace

Result<std::optional<std::vector<AccountSum>>> account_sums(Connection& connection, std::string_view household_id,
                                                           const std::optional<std::string>& last_date,
                                                           const std::optional<std::string>& account_id) {
    using Out = std::optional<std::vector<AccountSum>>;
    return read_consistently(connection, [&](Connection& reading) -> Result<Out> {
        auto only = only_household(reading, household_id);
        if (!only) return fail(std::move(only.error()));
        if (!*only) return Out{};
        KeyedSums sums;
        auto all = reading.prepare(account_id ? kAccountEntriesOnlySql : kAllEntriesSql);
        if (!all) return fail(repository_error(all.error()));
        if (account_id) all->bind(1, *account_id);
        auto added = add_entries(*all, sums);
        if (!added) return fail(std::move(added.error()));
        auto uncounted = reading.prepare(kUncountedSumSql);
        if (!uncounted) return fail(repository_error(uncounted.error()));
        uncounted->bind(1, account_id).bind(2, household_id).bind(3, last_date);
        auto removed = subtract_sums(*uncounted, sums);
        if (!removed) return fail(std::move(removed.error()));
        if (!*removed) return Out{};
        std::vector<AccountSum> out;
        out.reserve(sums.size());
        for (auto& [key, sum] : sums) {
            if (sum.count != 0) out.push_back(AccountSum{key.first, key.second, sum.sum});
        }
        return Out{std::move(out)};
    });
}

Result<bool> only_household(Connection& connection, std::string_view household_id) {
    return query_scalar<bool>(connection, kOnlyHouseholdSql, household_id);
}

std::optional<std::string_view> text_at(sqlite3_stmt* stmt, int column) {
    if (sqlite3_column_type(stmt, column) != SQLITE_TEXT) return std::nullopt;
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return std::string_view{bytes, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))};
}

Statements statements() {
    const Filter every{.account_id = std::nullopt, .first_date = "", .last_date = "", .standard_only = true};
    return {transactions_sql(every), kEntriesSql, kAccountEntriesSql};
}

Result<void> for_each(Connection& connection, std::string_view household_id, const Filter& filter,
                      const std::function<bool(const PostedEntry&)>& visit) {
    return read_consistently(connection, [&](Connection& reading) -> Result<void> {
        auto transactions = reading.prepare(transactions_sql(filter));
        if (!transactions) return fail(repository_error(transactions.error()));
        transactions->bind(1, household_id);
        if (filter.first_date) transactions->bind(2, *filter.first_date);
        if (filter.last_date) transactions->bind(3, *filter.last_date);
        auto entries = reading.prepare(filter.account_id ? kAccountEntriesSql : kEntriesSql);
        if (!entries) return fail(repository_error(entries.error()));
        if (filter.account_id) entries->bind(1, *filter.account_id);
        sqlite3_stmt* const t = transactions->handle();
        sqlite3_stmt* const e = entries->handle();

        auto has_transaction = transactions->step();
        if (!has_transaction) return fail(repository_error(has_transaction.error()));
        auto has_entry = *has_transaction ? entries->step() : SqlResult<bool>{false};
        if (!has_entry) return fail(repository_error(has_entry.error()));
        PostedEntry entry;
        bool transaction_read = false;
        while (*has_transaction && *has_entry) {
            if (!transaction_read) {
                auto id = text_at(t, 0);
                auto date = text_at(t, 1);
                auto kind = text_at(t, 2);
                if (!id || !date || !kind) return fail(ApplicationError::Kind::Repository);
                entry.transaction_id = *id;
                entry.transaction_date = *date;
                entry.transaction_kind = *kind;
                transaction_read = true;
            }
            auto transaction_id = text_at(e, 0);
            if (!transaction_id) return fail(ApplicationError::Kind::Repository);
            const int order = compare(*transaction_id, entry.transaction_id);
            if (order > 0) {
                has_transaction = transactions->step();
                if (!has_transaction) return fail(repository_error(has_transaction.error()));
                transaction_read = false;
                continue;
            }
            if (order == 0) {
                auto account = text_at(e, 1);
                auto currency = text_at(e, 2);
                auto entry_id = text_at(e, 4);
                if (!account || !currency || !entry_id || sqlite3_column_type(e, 3) != SQLITE_INTEGER) {
                    return fail(ApplicationError::Kind::Repository);
                }
                entry.entry_id = *entry_id;
                entry.account_id = *account;
                entry.currency_code = *currency;
                entry.amount_minor = sqlite3_column_int64(e, 3);
                if (!visit(entry)) return {};
            }
            has_entry = entries->step();
            if (!has_entry) return fail(repository_error(has_entry.error()));
        }
        return {};
    });
}

}  // namespace quillmoor::storage::posted_entry_scan
