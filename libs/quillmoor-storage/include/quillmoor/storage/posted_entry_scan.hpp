#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/domain/checked.hpp"
#include "quillmoor/domain/text.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/sqlite.hpp"

// Every entry of a household's posted transactions that no cancellation removed
// (the `effective_transactions` view), read as two passes in transaction id order
// (the transactions, the entries) joined as they go: no per-entry look-up, which is
// what a ledger of a million rows spends its time on otherwise.
struct sqlite3_stmt;

namespace quillmoor::storage::posted_entry_scan {

// Views into the current rows: valid only during the visit.
struct PostedEntry {
    std::string_view transaction_id;
    std::string_view transaction_date;
    std::string_view transaction_kind;
    std::string_view account_id;
    std::string_view currency_code;
    std::int64_t amount_minor = 0;
    std::string_view entry_id;  // empty in a walk of one account
};

struct Filter {
    std::optional<std::string> account_id;  // only this account's entries
    std::optional<std::string> first_date;  // stored date texts, both included
    std::optional<std::string> last_date;
    bool standard_only = false;  // only `transaction_kind = 'standard'`
};

// Calls `visit` for each matching entry, in transaction id order; a visit that
// returns false ends the walk. Both passes run in one read of the file. A failed
// statement or a column of another type than the schema's is Repository.
[[nodiscard]] Result<void> for_each(Connection& connection, std::string_view household_id, const Filter& filter,
                                    const std::function<bool(const PostedEntry&)>& visit);

// The posted entries summed per account and currency without a walk, from the
// day sums the writes keep (account_day_sums) dated on or before `last_date`.
// Ordered by account id text, then currency code; an account whose entries all
// fall out has no row. Always a value: the optional is kept for callers that
// walk (for_each) when there is none.
struct AccountSum {
    std::string account_id;
    std::string currency_code;
    domain::int128 sum = 0;
};
[[nodiscard]] Result<std::optional<std::vector<AccountSum>>> account_sums(Connection& connection,
                                                                          std::string_view household_id,
                                                                          const std::optional<std::string>& last_date,
                                                                          const std::optional<std::string>& account_id);

// True when every transaction of the file belongs to the household: two
// look-ups at the ends of the household index, whatever the size of the ledger.
[[nodiscard]] Result<bool> only_household(Connection& connection, std::string_view household_id);

// A text column of the current row by position, as a view valid until the
// statement steps; none when the column holds another type. For hot loops that
// read many rows.
[[nodiscard]] std::optional<std::string_view> text_at(sqlite3_stmt* stmt, int column);

// A walk looks its keys up by each row's text without copying it.
using domain::TextHash;

// The statements of the two passes, for query-plan checks: the transactions
// with every filter (?1 household, ?2 first date, ?3 last date, standard only),
// all entries, and one account's entries (?1 account).
struct Statements {
    std::string transactions;
    std::string_view entries;
    std::string_view account_entries;
};
[[nodiscard]] Statements statements();

}  // namespace quillmoor::storage::posted_entry_scan
