/*
 * Streams posted entries by merging two sorted passes, transactions by id and entries by
 * transaction id, so neither needs a look-up per row or a list in memory. The merge holds only
 * while both statements sort by that id and `compare` follows the same order. account_sums takes
 * another route and adds up day sums. The statements name their indexes with INDEXED BY, so
 * dropping or renaming one makes preparation fail.
 */
#include "quillmoor/storage/posted_entry_scan.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "quillmoor/storage/account_day_sums.hpp"

namespace quillmoor::storage::posted_entry_scan {
namespace {

using application::ApplicationError;

// The rows of `effective_transactions`, with its two exclusions read once as a
// list (both columns are NOT NULL, so NOT IN excludes exactly what NOT EXISTS
// does) instead of two look-ups per transaction. Only the filter's own
// conditions are written: a condition that is always true still costs its test
// on every row.
std::string transactions_sql(const Filter& filter) {
    // Parameter numbers are fixed, not counted: with only a last date the text holds ?1 and ?3,
    // and for_each binds by the same numbers. Both date bounds are inclusive and compare as text.
    std::string sql =
        "SELECT t.id, t.transaction_date, t.transaction_kind FROM transactions AS t "
        "INDEXED BY transactions_household_status_id_index WHERE t.household_id = ?1 AND t.status = 'posted'";
    if (filter.first_date) sql += " AND t.transaction_date >= ?2";
    if (filter.last_date) sql += " AND t.transaction_date <= ?3";
    if (filter.standard_only) sql += " AND t.transaction_kind = 'standard'";
    sql +=
        " AND t.id NOT IN (SELECT c.transaction_id FROM recurring_standard_cancellations AS c "
        "UNION ALL SELECT m.transaction_id FROM mortgage_payment_cancellations AS m) ORDER BY t.id";
    return sql;
}

// Both entry statements give the same five columns in the same order, so one loop can read either.
// Entries within one transaction come in no promised order.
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

// The order of SQLite's BINARY collation, which sorted both passes.
int compare(std::string_view a, std::string_view b) {
    // Bytes decide first, then length: "ab" sorts before "abc" because their common two bytes are
    // equal.
    const int common = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
    if (common != 0) return common;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace

Result<std::optional<std::vector<AccountSum>>> account_sums(Connection& connection, std::string_view household_id,
                                                            const std::optional<std::string>& last_date,
                                                            const std::optional<std::string>& account_id) {
    using Out = std::optional<std::vector<AccountSum>>;
    std::vector<AccountSum> out;
    account_day_sums::Filter filter;
    filter.account_id = account_id;
    // Every stored date text sorts before this one.
    filter.last_day = last_date.value_or("9999-99-99");
    // The days of one account and currency come one after the other.
    auto read = account_day_sums::for_each(connection, household_id, filter, [&](const auto& day) {
        // Only the last group is compared, so a group that came back later would be listed twice;
        // this relies on the adjacency noted above.
        if (out.empty() || out.back().account_id != day.account_id || out.back().currency_code != day.currency_code) {
            out.push_back(AccountSum{std::string{day.account_id}, std::string{day.currency_code}, 0});
        }
        out.back().sum += day.sum;  // cannot leave 128 bits: fewer than 2^63 entries
    });
    if (!read) return fail(std::move(read.error()));
    // Gives callers an order by account and then currency that does not depend on how the days
    // were read.
    std::sort(out.begin(), out.end(), [](const AccountSum& a, const AccountSum& b) {
        return std::tie(a.account_id, a.currency_code) < std::tie(b.account_id, b.currency_code);
    });
    return Out{std::move(out)};
}

// Also true when there are no transactions at all, since neither look-up then finds a row.
Result<bool> only_household(Connection& connection, std::string_view household_id) {
    return query_scalar<bool>(connection, kOnlyHouseholdSql, household_id);
}

// The view points into SQLite's own memory and ends with the next step, reset or finalize of the
// statement. Numbers, blobs and NULL give nullopt instead of being converted. The text is fetched
// before its byte count, so the length belongs to that form.
std::optional<std::string_view> text_at(sqlite3_stmt* stmt, int column) {
    if (sqlite3_column_type(stmt, column) != SQLITE_TEXT) return std::nullopt;
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return std::string_view{bytes, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))};
}

// Turns on each optional condition to give the longest transaction statement. Only the presence of
// the dates matters here, because transactions_sql never puts their values into the text.
Statements statements() {
    const Filter every{.account_id = std::nullopt, .first_date = "", .last_date = "", .standard_only = true};
    return {transactions_sql(every), kEntriesSql, kAccountEntriesSql};
}

// Calls `visit` once per matching entry, in order of transaction id, reusing one PostedEntry. A
// visitor that returns false ends the scan early, and that still counts as success.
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
        // Keeps the transaction's columns from being read again for each of its entries; it is
        // cleared when the transaction pass moves on.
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
            // With transactions 2 and 5 and entries for 1, 2, 2 and 7, the entry for 1 is skipped,
            // both for 2 are visited, and the one for 7 moves past 2 and 5 and ends the loop.
            const int order = compare(*transaction_id, entry.transaction_id);
            if (order > 0) {
                has_transaction = transactions->step();
                if (!has_transaction) return fail(repository_error(has_transaction.error()));
                transaction_read = false;
                // The entry stays where it is, because it may belong to the next transaction.
                continue;
            }
            if (order == 0) {
                auto account = text_at(e, 1);
                auto currency = text_at(e, 2);
                auto entry_id = text_at(e, 4);
                // The type is tested first because sqlite3_column_int64 would quietly convert text
                // or NULL into a number.
                if (!account || !currency || !entry_id || sqlite3_column_type(e, 3) != SQLITE_INTEGER) {
                    return fail(ApplicationError::Kind::Repository);
                }
                entry.entry_id = *entry_id;
                entry.account_id = *account;
                entry.currency_code = *currency;
                entry.amount_minor = sqlite3_column_int64(e, 3);
                if (!visit(entry)) return {};
            }
            // Reached after a visit and also for an entry whose transaction the filter left out.
            has_entry = entries->step();
            if (!has_entry) return fail(repository_error(has_entry.error()));
        }
        return {};
    });
}

}  // namespace quillmoor::storage::posted_entry_scan
