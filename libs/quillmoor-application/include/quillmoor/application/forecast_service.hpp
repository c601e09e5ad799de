#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/application/planned_provenance.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/cash_flow_forecast.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/recurring_rule_repository.hpp"
#include "quillmoor/storage/transaction_page.hpp"

// The cash-flow forecast of one account: its posted balance at a reference
// date, then every movement expected on it in a window (its planned
// transactions, its posted ones dated after the reference date, and the rule
// occurrences neither posted nor stood for by a linked planned transaction),
// with the balance after each. Rather than count a movement twice or not at
// all, the forecast refuses with AmbiguousForecast whenever its sources do not
// say plainly which of them holds. Nothing here writes.
namespace quillmoor::application::forecast_service {

using domain::CashFlowForecast;
using domain::ForecastEntry;
using domain::ForecastEntrySource;
using storage::recurring_rule_repository::EffectiveRule;

// An occurrence a linked planned transaction stands for.
struct CoveredOccurrence {
    domain::CalendarDate occurrence_date;
    domain::EntityId recurring_rule_id;

    friend bool operator==(const CoveredOccurrence&, const CoveredOccurrence&) = default;
};
struct CoveredOccurrenceHash {
    std::size_t operator()(const CoveredOccurrence& key) const noexcept;
};
using CoveredOccurrences = std::unordered_set<CoveredOccurrence, CoveredOccurrenceHash>;

// How the household's linked transactions stand against their rules: the links the
// forecast, the payments list and the calendar all read, settled by one rule.
struct SettledLinks {
    // The provenance of every transaction that has one, a link to an archived (or gone)
    // rule read as independent: that rule schedules nothing, so the transaction counts on
    // its own and its link is history.
    planned_provenance::PlannedProvenanceMap provenance;
    // The occurrences a linked transaction stands for: planned, while its link holds;
    // posted, the one it paid, whatever the rule became since.
    CoveredOccurrences covered;
    // The planned transactions whose link does not hold (no occurrence of the rule on that
    // date matches them, or a posted one or one earlier in the list claims that occurrence),
    // by id, each with the accounts it moves: they make those accounts' forecasts
    // ambiguous, no other.
    struct Unsettled {
        PlannedToReview transaction;
        std::vector<domain::EntityId> accounts;
    };
    std::unordered_map<domain::EntityId, Unsettled> unsettled;
};

// Settles the household's `linked` transactions (the rows whose stored provenance is a
// link) against `rules` (one row per revision) and the `archived` rule ids. Reads nothing.
[[nodiscard]] SettledLinks settle_links(std::span<const EffectiveRule> rules,
                                        const std::set<domain::EntityId>& archived,
                                        planned_provenance::PlannedProvenanceMap provenance,
                                        std::span<const planned_provenance::PlannedTransaction> linked);

struct ForecastRequest {
    domain::EntityId account_id;
    domain::CalendarDate as_of;  // the opening balance is the posted one at its end
    domain::CalendarDate start;  // the window, both ends included
    domain::CalendarDate end;
};

// The entry a planned or posted transaction gives the account, or none (an
// asset transfer among planned ones, a transfer that does not touch the
// account). A planned standard transaction with one split carries its category.
[[nodiscard]] std::optional<ForecastEntry> transaction_entry(
    const storage::transaction_page::PagedTransaction& item, const domain::EntityId& account_id,
    const planned_provenance::PlannedProvenanceMap& provenance);

// The rule occurrences of the window that touch the account, and how many
// touched it before the posted, posted-month and covered ones were left out.
struct RecurringEntries {
    std::vector<ForecastEntry> entries;
    std::uint64_t touching = 0;
};

// The name of an account, for the label of a recurring transfer.
using AccountNameOf = std::function<Result<std::string>(const domain::EntityId&)>;

// Over the occurrences from `start` to `end` of the rules not `archived`, a loan's installments
// counted as paid as planned left out (`latest_payments`): a transfer is labelled
// "Virement depuis " + its source's name when it arrives on the account, else
// "Virement vers " + its destination's name. An occurrence whose amount cannot
// be signed (MoneyOverflow) and a failing name look-up fail the whole.
[[nodiscard]] Result<RecurringEntries> recurring_entries(
    std::span<const EffectiveRule> rules, const domain::EntityId& account_id,
    const std::set<domain::EntityId>& archived, domain::CalendarDate start, domain::CalendarDate end,
    const storage::recurring_rule_repository::PostedOccurrences& posted,
    const storage::recurring_rule_repository::PostedMortgageMonths& mortgage_months,
    const storage::recurring_rule_repository::LatestMortgagePayments& latest_payments,
    const CoveredOccurrences& covered, const AccountNameOf& account_name);

// The forecast over `rules` and the household's settled `links`, reading the rest in one
// read transaction. HouseholdNotFound, AccountNotInHousehold; AmbiguousForecast naming
// the account and its own planned transactions that cause it: those whose link does not
// hold, and, once a rule occurrence of the window touches the account (posted or covered
// ones too), those without provenance. Domain for a currency mismatch or an overflow of
// the running balance; Repository for storage failures.
[[nodiscard]] Result<CashFlowForecast> forecast(storage::Executor executor, const ForecastRequest& request,
                                                std::span<const EffectiveRule> rules, const SettledLinks& links);

// The whole road in one read transaction: the account in the current
// household, the household's rules, provenance and linked transactions, their
// settling, then the forecast.
[[nodiscard]] Result<CashFlowForecast> forecast_account(storage::Executor executor, const ForecastRequest& request);

}  // namespace quillmoor::application::forecast_service
