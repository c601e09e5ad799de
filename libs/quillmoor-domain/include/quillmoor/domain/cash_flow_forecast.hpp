#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/error.hpp"
#include "quillmoor/domain/money.hpp"

// The movements expected on one account in a window of dates and the balance
// after each: what the forecast service reads is turned into these entries,
// and the order and the running balance are computed here from them alone.
namespace quillmoor::domain {

enum class ForecastEntrySource : std::uint8_t {
    PlannedTransaction,  // planned standard transaction, not linked to a rule
    PlannedLinked,       // planned standard transaction or transfer linked to an occurrence
    PostedLinked,        // posted standard transaction or transfer linked to an occurrence
    PlannedTransfer,     // planned transfer, not linked
    PostedTransaction,   // posted standard transaction (not linked) or asset transfer
    PostedTransfer,      // posted transfer, not linked
    Recurring,           // occurrence of a recurring rule
};

// The place of a source among the entries of one date: a linked planned
// transfer ranks with the planned standard transactions, a linked posted
// transfer with the posted standard ones.
[[nodiscard]] constexpr std::uint8_t forecast_source_rank(ForecastEntrySource source) noexcept {
    switch (source) {
    case ForecastEntrySource::PlannedTransaction:
    case ForecastEntrySource::PlannedLinked: return 0;
    case ForecastEntrySource::PlannedTransfer: return 1;
    case ForecastEntrySource::PostedLinked:
    case ForecastEntrySource::PostedTransaction: return 2;
    case ForecastEntrySource::PostedTransfer: return 3;
    case ForecastEntrySource::Recurring: return 4;
    }
    return 4;
}

struct ForecastEntry {
    std::string label;
    Money amount;  // signed effect on the account; negative leaves it
    CalendarDate date;
    std::optional<EntityId> category_id;
    ForecastEntrySource source = ForecastEntrySource::PlannedTransaction;
    // The transaction's id; for an occurrence the rule's.
    EntityId reference_id;
    // The rule a linked transaction stands for; all zero otherwise.
    EntityId linked_rule_id = EntityId::from_bytes({});
    Money balance_after;
    // A recurring transfer's other account, by name, and whether the money comes from it,
    // so that a screen writes the label ("Virement vers …") in its own language.
    struct Transfer {
        std::string account_name;
        bool arriving = false;

        friend bool operator==(const Transfer&, const Transfer&) = default;
    };
    std::optional<Transfer> transfer = std::nullopt;

    friend bool operator==(const ForecastEntry&, const ForecastEntry&) = default;
};

struct CashFlowForecast {
    Money opening_balance;
    std::vector<ForecastEntry> entries;
    Money projected_balance;
    CalendarDate as_of;
    CalendarDate end;

    friend bool operator==(const CashFlowForecast&, const CashFlowForecast&) = default;
};

// Orders the entries by date, then source rank, then reference id bytes, and
// fills each `balance_after` from `opening_balance` on. An entry in another
// currency than the running balance is CurrencyMismatch, a balance leaving 64
// bits MoneyOverflow: no forecast rather than a wrong figure.
[[nodiscard]] std::expected<CashFlowForecast, DomainError> cash_flow_forecast(Money opening_balance,
                                                                              std::vector<ForecastEntry> entries,
                                                                              CalendarDate as_of, CalendarDate end);

}  // namespace quillmoor::domain
