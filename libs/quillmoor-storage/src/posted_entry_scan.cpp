#include "quillmoor/storage/posted_entry_scan.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

namespace quillmoor::storage::posted_entry_scan {
namespace {

using application::ApplicationError;

// The rows of `effective_transactions`, with its two exclusions read once as a
// list (both columns are NOT NULL, so NOT IN excludes exactly what NOT EXISTS
// does) instead of two look-ups per transaction.
constexpr std::string_view kTransactionsSql =
    "SELECT t.id, t.transaction_date, t.transaction_kind FROM transactions AS t "
    "INDEXED BY transactions_household_status_id_index "
    "WHERE t.household_id = ?1 AND t.status = 'posted' AND (?2 IS NULL OR t.transaction_date >= ?2) "
    "AND (?3 IS NULL OR t.transaction_date <= ?3) AND (?4 = 0 OR t.transaction_kind = 'standard') "
    "AND t.id NOT IN (SELECT c.transaction_id FROM recurring_standard_cancellations AS c "
    "UNION ALL SELECT m.transaction_id FROM mortgage_payment_cancellations AS m) ORDER BY t.id";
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
constexpr std::string_view kAllEntriesSumSql = QUILLMOOR_ACCOUNT_SUM_COLUMNS
    "FROM transaction_entries AS e INDEXED BY transaction_entries_account_cover_index "
    "WHERE (?1 IS NULL OR e.account_id = ?1) GROUP BY e.account_id, e.currency_code";
// status = 'planned' is status <> 'posted': the schema allows no third status.
constexpr std::string_view kUncountedSumSql = QUILLMOOR_ACCOUNT_SUM_COLUMNS
    "FROM transaction_entries AS e INDEXED BY transaction_entries_transaction_cover_index "
    "WHERE e.transaction_id IN ("
    "SELECT t.id FROM transactions AS t WHERE t.household_id = ?2 AND t.status = 'planned' "
    "UNION SELECT t.id FROM transactions AS t WHERE t.household_id = ?2 AND ?3 IS NOT NULL AND "
    "t.transaction_date > ?3 "
    "UNION SELECT c.transaction_id FROM recurring_standard_cancellations AS c "
    "UNION SELECT m.transaction_id FROM mortgage_payment_cancellations AS m) "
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

// Adds `sign` times each row of `statement` to `sums`; false when SUM overflowed.
Result<bool> add_sums(Statement& statement, int sign, KeyedSums& sums) {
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
        sum.sum += sign * static_cast<domain::int128>(*total);
        sum.count += sign * *count;
    }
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
        auto only = query_scalar<bool>(reading, kOnlyHouseholdSql, household_id);
        if (!only) return fail(std::move(only.error()));
        if (!*only) return Out{};
        KeyedSums sums;
        auto all = reading.prepare(kAllEntriesSumSql);
        if (!all) return fail(repository_error(all.error()));
        all->bind(1, account_id);
        auto added = add_sums(*all, 1, sums);
        if (!added) return fail(std::move(added.error()));
        if (!*added) return Out{};
        auto uncounted = reading.prepare(kUncountedSumSql);
        if (!uncounted) return fail(repository_error(uncounted.error()));
        uncounted->bind(1, account_id).bind(2, household_id).bind(3, last_date);
        auto removed = add_sums(*uncounted, -1, sums);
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

std::optional<std::string_view> text_at(sqlite3_stmt* stmt, int column) {
    if (sqlite3_column_type(stmt, column) != SQLITE_TEXT) return std::nullopt;
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return std::string_view{bytes, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))};
}

Statements statements() noexcept { return {kTransactionsSql, kEntriesSql, kAccountEntriesSql}; }

Result<void> for_each(Connection& connection, std::string_view household_id, const Filter& filter,
                      const std::function<bool(const PostedEntry&)>& visit) {
    return read_consistently(connection, [&](Connection& reading) -> Result<void> {
        auto transactions = reading.prepare(kTransactionsSql);
        if (!transactions) return fail(repository_error(transactions.error()));
        transactions->bind(1, household_id)
            .bind(2, filter.first_date)
            .bind(3, filter.last_date)
            .bind(4, filter.standard_only);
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
