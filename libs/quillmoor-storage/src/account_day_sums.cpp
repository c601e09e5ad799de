/*
 * Streams a household's stored daily sums to a callback, one row at a time in currency, account
 * and day order, after joining the two stored halves of each sum into one 128-bit number.
 */
#include "quillmoor/storage/account_day_sums.hpp"

#include <sqlite3.h>

#include <string>

#include "quillmoor/storage/posted_entry_scan.hpp"

namespace quillmoor::storage::account_day_sums {

Result<void> for_each(Connection& connection, std::string_view household_id, const Filter& filter,
                      const std::function<void(const DaySum&)>& visit) {
    // ?1 household, ?2 last day, ?3 currency, ?4 account; rows whose count is
    // back to zero stand for nothing.
    std::string sql =
        "SELECT account_id, currency_code, day, high_sum, low_sum FROM account_day_sums WHERE household_id = ?1";
    if (filter.currency_code) sql += " AND currency_code = ?3";
    if (filter.account_id) sql += " AND account_id = ?4";
    sql += " AND day <= ?2 AND row_count > 0 ORDER BY currency_code, account_id, day";
    auto statement = connection.prepare(sql);
    if (!statement) return fail(repository_error(statement.error()));
    statement->bind(1, household_id).bind(2, filter.last_day);
    // Bound only when its clause was added: without ?3 and ?4 in the text the statement has two
    // parameters and no slot for these values.
    if (filter.currency_code) statement->bind(3, *filter.currency_code);
    if (filter.account_id) statement->bind(4, *filter.account_id);
    sqlite3_stmt* const stmt = statement->handle();
    DaySum row;
    while (true) {
        auto more = statement->step();
        if (!more) return fail(repository_error(more.error()));
        if (!*more) return {};
        const auto account = posted_entry_scan::text_at(stmt, 0);
        const auto currency = posted_entry_scan::text_at(stmt, 1);
        const auto day = posted_entry_scan::text_at(stmt, 2);
        if (!account || !currency || !day || sqlite3_column_type(stmt, 3) != SQLITE_INTEGER ||
            sqlite3_column_type(stmt, 4) != SQLITE_INTEGER) {
            // A malformed row ends the scan, but the rows before it have already been visited.
            return fail(application::ApplicationError::Kind::Repository);
        }
        row.account_id = *account;
        row.currency_code = *currency;
        row.day = *day;
        // The high half counts units of 2^32: high 1 and low 5 give 4294967301, high -1 and low
        // 4294967295 give -1.
        row.sum = static_cast<domain::int128>(sqlite3_column_int64(stmt, 3)) * (static_cast<domain::int128>(1) << 32) +
                  static_cast<domain::int128>(sqlite3_column_int64(stmt, 4));
        // The same object is refilled for the next row, so the visitor must not keep the
        // reference.
        visit(row);
    }
}

}  // namespace quillmoor::storage::account_day_sums
