#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/sqlite.hpp"

// The dated rows the net-worth figures are folded from: every change of an
// account balance, every observed asset value, every financial asset movement and
// every effective debt valuation. The reads do no arithmetic; callers sort and fold.
namespace quillmoor::storage {

// What a history row is about, in the order of the stored words "accounts",
// "assets", "financial_valuation", "financial_movement", "liabilities".
enum class NetWorthPart : std::uint8_t { Accounts, Assets, FinancialValuation, FinancialMovement, Liabilities };

// The kind of entity a row belongs to; (component, entity) keys per-entity state.
enum class NetWorthComponent : std::uint8_t { Account, Asset, Liability };

struct NetWorthHistoryRow {
    NetWorthPart part;
    NetWorthComponent component;
    domain::EntityId entity;
    domain::CalendarDate date;
    // A balance change for accounts and financial movements, an observed value
    // for valuations, in minor units of `currency`.
    std::int64_t amount;
    domain::Currency currency;
    // Always false for accounts.
    bool archived;
    // The place of an asset row in its asset's history line; 0 for account and
    // liability rows.
    std::uint64_t event_order;

    friend bool operator==(const NetWorthHistoryRow&, const NetWorthHistoryRow&) = default;
};

// The stored word of a part.
[[nodiscard]] std::string_view net_worth_part_word(NetWorthPart part) noexcept;
[[nodiscard]] NetWorthComponent net_worth_component(NetWorthPart part) noexcept;

// Decodes one row with the columns part, entity, date, amount, currency,
// archived, event_order. Repository for an unknown part, an id or date that does
// not parse, a negative event order, a missing or NULL column; Domain
// (InvalidCurrency) for a currency code Currency::parse refuses.
[[nodiscard]] Result<NetWorthHistoryRow> net_worth_history_row_from_row(const Row& row);

namespace net_worth_history {

// Every history row of the household dated on or before `through`, in no
// promised order: one "0001-01-01" row of amount 0 per account, one row per
// account, day and currency holding the sum of that day's posted entries of
// non-cancelled transactions (one row per entry instead when such a sum does not
// fit 64 bits), one per valuation and movement
// of an asset (archived ones included, flagged), one per effective debt
// valuation. One bad row fails the whole read.
[[nodiscard]] Result<std::vector<NetWorthHistoryRow>> load_history_rows(Executor executor,
                                                                        const domain::EntityId& household,
                                                                        domain::CalendarDate through);

// The account's posted entries dated on or before `through` summed per day, as
// the writes keep them (account_day_sums): one row per day and currency,
// ordered by date (then currency code), what a balance series folded per date
// needs; the entries one by one (account_history_rows) when a day's sum does not
// fit 64 bits.
[[nodiscard]] Result<std::vector<NetWorthHistoryRow>> account_day_rows(Executor executor,
                                                                       const domain::EntityId& household,
                                                                       const domain::EntityId& account,
                                                                       domain::CalendarDate through);

// The account's posted entries dated on or before `through`, ordered by date,
// then transaction id, then entry id; empty for an account without entries.
[[nodiscard]] Result<std::vector<NetWorthHistoryRow>> account_history_rows(Executor executor,
                                                                           const domain::EntityId& household,
                                                                           const domain::EntityId& account,
                                                                           domain::CalendarDate through);

// The date of each account's posted (non-cancelled) opening; accounts without
// one are absent.
[[nodiscard]] Result<std::unordered_map<domain::EntityId, domain::CalendarDate>> account_opening_dates(
    Executor executor, const domain::EntityId& household);

// The day of each account's first posted entry of a transaction that no
// cancellation removed (as account_day_sums keeps them); accounts without
// entries are absent.
[[nodiscard]] Result<std::unordered_map<domain::EntityId, domain::CalendarDate>> account_first_entry_dates(
    Executor executor, const domain::EntityId& household);

// The statement of load_history_rows for everything but the entries, with its
// seven parameters (household, household, date, household, date, household,
// date), for query-plan checks.
[[nodiscard]] std::string_view history_rows_sql() noexcept;
// The statement of account_opening_dates.
[[nodiscard]] std::string_view opening_dates_sql() noexcept;

}  // namespace net_worth_history
}  // namespace quillmoor::storage
