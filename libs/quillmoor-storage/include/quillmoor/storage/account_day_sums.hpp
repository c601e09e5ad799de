#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "quillmoor/domain/checked.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/sqlite.hpp"

// Each account's posted entries of transactions that no cancellation removed,
// added up per day and currency by the writes themselves (migration 0046): a
// balance series reads a few rows per account and day instead of every entry of
// the ledger.
namespace quillmoor::storage::account_day_sums {

// One account's sum of one day in one currency. Views into the current row:
// valid only during the visit.
struct DaySum {
    std::string_view account_id;
    std::string_view currency_code;
    std::string_view day;  // the stored date text
    domain::int128 sum = 0;
};

struct Filter {
    std::optional<std::string> currency_code;  // only this currency's
    std::optional<std::string> account_id;     // only this account's
    std::string last_day;                      // stored date text, included
};

// Calls `visit` for each day with entries, ordered by currency code, then
// account id text, then day. A column of another type than the schema's is
// Repository.
[[nodiscard]] Result<void> for_each(Connection& connection, std::string_view household_id, const Filter& filter,
                                    const std::function<void(const DaySum&)>& visit);

}  // namespace quillmoor::storage::account_day_sums
