#include "quillmoor/storage/posted_entry_scan.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace quillmoor::storage::posted_entry_scan {
namespace {

using application::ApplicationError;

constexpr std::string_view kTransactionsSql =
    "SELECT t.id, t.transaction_date, t.transaction_kind FROM effective_transactions AS t "
    "WHERE t.household_id = ?1 AND t.status = 'posted' AND (?2 IS NULL OR t.transaction_date >= ?2) "
    "AND (?3 IS NULL OR t.transaction_date <= ?3) AND (?4 = 0 OR t.transaction_kind = 'standard') ORDER BY t.id";
constexpr std::string_view kEntriesSql =
    "SELECT e.transaction_id, e.account_id, e.currency_code, e.amount_minor FROM transaction_entries AS e "
    "INDEXED BY transaction_entries_transaction_cover_index ORDER BY e.transaction_id";
constexpr std::string_view kAccountEntriesSql =
    "SELECT e.transaction_id, e.account_id, e.currency_code, e.amount_minor FROM transaction_entries AS e "
    "INDEXED BY transaction_entries_account_cover_index WHERE e.account_id = ?1 ORDER BY e.transaction_id";

// A text column by position; none when it holds another type.
std::optional<std::string_view> text_at(sqlite3_stmt* stmt, int column) {
    if (sqlite3_column_type(stmt, column) != SQLITE_TEXT) return std::nullopt;
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return std::string_view{bytes, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))};
}

// The order of SQLite's BINARY collation, which sorted both passes.
int compare(std::string_view a, std::string_view b) {
    const int common = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
    if (common != 0) return common;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace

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
                if (!account || !currency || sqlite3_column_type(e, 3) != SQLITE_INTEGER) {
                    return fail(ApplicationError::Kind::Repository);
                }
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
