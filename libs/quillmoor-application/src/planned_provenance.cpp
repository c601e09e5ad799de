/*
 * Ties planned transactions to occurrences of recurring rules: it offers the occurrences a
 * transaction may be linked to, checks a link before a save and stores the chosen provenance. An
 * occurrence is free when it is not posted, its rule has no posted mortgage in that month and no
 * other transaction is linked to it. set_provenance checks a link by running the candidate search
 * for a single day, while resolve_for_save makes the same tests one by one for a transaction
 * handed to it. Both work inside one consistent read or atomic write, so their tests see the same
 * state of the data.
 */
#include "quillmoor/application/planned_provenance.hpp"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <variant>

#include "quillmoor/application/household_service.hpp"
#include "quillmoor/domain/collection_routines.hpp"
#include "quillmoor/domain/sort_orders.hpp"
#include "quillmoor/storage/recurring_rule_repository.hpp"

namespace quillmoor::application::planned_provenance {

namespace {

namespace rules = storage::recurring_rule_repository;
namespace tx = storage::transaction_repository;
using domain::CalendarDate;
using domain::EntityId;
using domain::RecurringOccurrence;
using Kind = ApplicationError::Kind;

// What an occurrence is compared with: the account, for a transfer its
// destination, the currency and, for a stored standard transaction, the sign.
struct MatchTarget {
    EntityId account_id;
    std::optional<EntityId> destination_account_id;  // present exactly for a transfer
    domain::Currency currency;
    std::optional<bool> positive;  // compared only when present
};

// For a standard transaction the target carries a sign and no destination; for a transfer it
// carries a destination and no sign. An amount of -500 minor units gives positive = false, and so
// does 0.
MatchTarget target_of(const PlannedTransaction& transaction) {
    if (const auto* standard = std::get_if<domain::StandardTransaction>(&transaction)) {
        const auto& entry = standard->entry();
        return {entry.account_id, std::nullopt, entry.amount.currency, entry.amount.amount_minor > 0};
    }
    const auto& transfer = std::get<domain::Transfer>(transaction);
    return {transfer.source_entry().account_id, transfer.destination_entry().account_id,
            transfer.source_entry().amount.currency, std::nullopt};
}

// Amounts are compared by sign at most, never by size, so a planned -80.00 matches an occurrence
// of -75.00 in the same account and currency.
bool matches(const RecurringOccurrence& occurrence, const MatchTarget& target) {
    // Comparing the optionals also separates the kinds: an empty destination equals only another
    // empty one, so a standard transaction never matches a transfer rule, nor a transfer a
    // standard rule.
    if (occurrence.rule_kind.destination_account_id() != target.destination_account_id) return false;
    if (occurrence.account_id != target.account_id) return false;
    if (occurrence.amount.currency != target.currency) return false;
    // A target without a sign accepts either direction. Zero counts as not positive on both sides,
    // so an occurrence of 0 matches a target with positive = false.
    return !target.positive || (occurrence.amount.amount_minor > 0) == *target.positive;
}

// Looks at the month and not the day: an entry for the rule in March 2025 makes this true for 3
// March as well as 28 March 2025.
bool in_posted_month(const rules::PostedMortgageMonths& months, const EntityId& rule_id, CalendarDate day) {
    return months.contains(rules::PostedMortgageMonth{rule_id, static_cast<std::int32_t>(day.year()),
                                                      static_cast<std::uint8_t>(day.month())});
}

// The free occurrences of the household's rules from `first` to `last` that
// match `target`, by date then rule id. The linked-elsewhere query runs only for
// the occurrences that passed the checks made in memory.
Result<std::vector<OccurrenceCandidate>> free_matching_occurrences(
    storage::Executor executor, const EntityId& household_id, const MatchTarget& target, CalendarDate first,
    CalendarDate last, const std::optional<EntityId>& excluded_transaction_id) {
    auto effective = rules::effective_rules(executor, household_id);
    if (!effective) return fail(effective.error());
    // Occurrences are worked out from all revisions of one rule together, so the rows are first
    // gathered by rule id.
    std::map<EntityId, std::vector<rules::EffectiveRule>> by_rule;
    for (auto& row : *effective) by_rule[row.rule.id()].push_back(std::move(row));

    // The posted occurrences and mortgage months are loaded once for the whole range and then
    // looked up in memory for each occurrence.
    auto posted = rules::posted_occurrences_between(executor, household_id, first, last);
    if (!posted) return fail(posted.error());
    auto mortgage_months = rules::posted_mortgage_occurrences_between(executor, household_id, first, last);
    if (!mortgage_months) return fail(mortgage_months.error());

    std::vector<OccurrenceCandidate> candidates;
    for (auto& [rule_id, revisions] : by_rule) {
        for (auto& occurrence : domain::recurring_occurrences_between(std::move(revisions), first, last)) {
            if (!matches(occurrence, target)) continue;
            // The rule and the exact date must both be posted to exclude an occurrence here; the
            // month test below is the wider one.
            if (posted->contains(rules::PostedOccurrence{occurrence.recurring_rule_id, occurrence.occurrence_date})) {
                continue;
            }
            if (in_posted_month(*mortgage_months, occurrence.recurring_rule_id, occurrence.occurrence_date)) continue;
            auto taken = tx::occurrence_linked_elsewhere(executor, household_id, occurrence.recurring_rule_id,
                                                         occurrence.occurrence_date, excluded_transaction_id);
            // One failed lookup ends the whole search with its error, so a caller never gets a
            // shortened list that looks complete.
            if (!taken) return fail(taken.error());
            if (*taken) continue;
            candidates.push_back({std::move(occurrence.label), occurrence.amount, occurrence.occurrence_date,
                                  occurrence.recurring_rule_id});
        }
    }
    // The loop collects rule by rule, so with several rules the dates are not yet in order across
    // the list.
    domain::sort_occurrences_by_date_then_rule(candidates);
    return candidates;
}

}  // namespace

// Returns a reference into the variant, valid only as long as `transaction` lives. The lambda has
// to spell out its reference return type: a deduced one would be a value, and the returned
// reference would dangle.
const domain::Transaction& header_of(const PlannedTransaction& transaction) {
    return std::visit([](const auto& value) -> const domain::Transaction& { return value.header(); }, transaction);
}

// Uses the same comparison as the candidate search, so a link check and the offered list agree on
// what matches.
bool matches_occurrence(const RecurringOccurrence& occurrence, const PlannedTransaction& transaction) {
    return matches(occurrence, target_of(transaction));
}

// Narrows the revisions to the linked rule and the range to the linked day, so the link holds only
// if that rule yields a matching occurrence on exactly that date. Whether the occurrence is still
// free is not tested here.
bool link_holds(std::span<const domain::RecurringRuleRevision> rules, const PlannedProvenance::Linked& link,
                const PlannedTransaction& transaction) {
    const auto occurrences = domain::recurring_occurrences_between(
        domain::rule_revisions(rules, link.recurring_rule_id), link.occurrence_date, link.occurrence_date);
    return std::ranges::any_of(occurrences, [&](const RecurringOccurrence& occurrence) {
        return occurrence.recurring_rule_id == link.recurring_rule_id && matches_occurrence(occurrence, transaction);
    });
}

// The household and its provenance map are read in one consistent read, so the map belongs to the
// household just found.
Result<PlannedProvenanceMap> list(storage::Executor executor) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<PlannedProvenanceMap> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(household.error());
        return tx::list_planned_provenance(connection, household->id());
    });
}

// Tries the id as a standard transaction first and as a transfer second. An id that is neither
// gives a successful result holding an empty optional, which callers must tell apart from an
// error. Posted transactions are returned too.
Result<std::optional<PlannedTransaction>> load_planned(storage::Executor executor, const domain::Household& household,
                                                       const EntityId& transaction_id) {
    auto standard = tx::get_standard_transaction(executor, household, transaction_id);
    if (!standard) return fail(standard.error());
    // The first dereference opens the result, the second the optional inside it.
    if (*standard) return std::optional<PlannedTransaction>{std::move(**standard)};
    auto transfer = tx::get_transfer(executor, household, transaction_id);
    if (!transfer) return fail(transfer.error());
    if (*transfer) return std::optional<PlannedTransaction>{std::move(**transfer)};
    return std::optional<PlannedTransaction>{};
}

namespace {

// The current household and its stored transaction with that id;
// TransactionNotFound when it has none.
struct StoredTransaction {
    domain::Household household;
    PlannedTransaction transaction;
    // A posted transaction can no longer be linked; link_candidates answers it with an empty list,
    // set_provenance with an error.
    [[nodiscard]] bool posted() const { return header_of(transaction).status() == domain::TransactionStatus::Posted; }
};

Result<StoredTransaction> stored_transaction(storage::Connection& connection, const EntityId& transaction_id) {
    auto household = household_service::current_household(connection);
    if (!household) return fail(household.error());
    auto transaction = load_planned(connection, *household, transaction_id);
    if (!transaction) return fail(transaction.error());
    if (!*transaction) return fail(Kind::TransactionNotFound);
    // The household is moved only now because load_planned above still needed it.
    return StoredTransaction{std::move(*household), std::move(**transaction)};
}

}  // namespace

Result<std::vector<OccurrenceCandidate>> link_candidates(storage::Executor executor, const EntityId& transaction_id,
                                                         CalendarDate first, CalendarDate last) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<std::vector<OccurrenceCandidate>> {
        // Equal dates pass and search that single day, which set_provenance relies on.
        if (last < first) return fail(Kind::DashboardDateRangeOutOfBounds);
        auto stored = stored_transaction(connection, transaction_id);
        if (!stored) return fail(stored.error());
        // Being posted is not an error here: there is just nothing to offer.
        if (stored->posted()) return std::vector<OccurrenceCandidate>{};
        // The transaction's own id is handed on as the one to leave out, so the occurrence it is
        // linked to now does not count as taken and stays among its candidates.
        return free_matching_occurrences(connection, stored->household.id(), target_of(stored->transaction), first,
                                         last, transaction_id);
    });
}

// Serves a transaction that has no id or stored amount yet. So there is no link of its own to
// leave out, and no sign to compare: occurrences of either direction are offered for the account,
// destination and currency.
Result<std::vector<OccurrenceCandidate>> unsaved_link_candidates(storage::Executor executor, const EntityId& account_id,
                                                                 const domain::RecurringRuleKind& kind,
                                                                 const domain::Currency& currency, CalendarDate date) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<std::vector<OccurrenceCandidate>> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(household.error());
        // One date: the order by date then rule id is the order by rule id.
        return free_matching_occurrences(connection, household->id(),
                                         MatchTarget{account_id, kind.destination_account_id(), currency, std::nullopt},
                                         date, date, std::nullopt);
    });
}

Result<void> resolve_for_save(storage::Executor executor, const PlannedTransaction& transaction,
                              const EntityId& recurring_rule_id, CalendarDate occurrence_date) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<void> {
        // The link is checked against the household the transaction is built for,
        // which must be the data file's.
        auto household = household_service::current_household(connection);
        if (!household) return fail(household.error());
        const EntityId& household_id = header_of(transaction).household_id();
        // Without this test the rules of the household named in the transaction would be read
        // below, even if it is not the current one.
        if (household->id() != household_id) return fail(Kind::HouseholdNotCurrent);

        auto effective = rules::effective_rules(connection, household_id);
        if (!effective) return fail(effective.error());
        // First the rule must yield this occurrence for the transaction; the lookups below then
        // ask whether it is still free. Each of these refusals gives InvalidPlannedProvenance,
        // while a failed lookup keeps its own error.
        if (!link_holds(*effective, PlannedProvenance::Linked{recurring_rule_id, occurrence_date}, transaction)) {
            return fail(Kind::InvalidPlannedProvenance);
        }

        // The range is the one day, since a single occurrence is in question.
        auto posted = rules::posted_occurrences_between(connection, household_id, occurrence_date, occurrence_date);
        if (!posted) return fail(posted.error());
        if (posted->contains(rules::PostedOccurrence{recurring_rule_id, occurrence_date})) {
            return fail(Kind::InvalidPlannedProvenance);
        }
        auto months =
            rules::posted_mortgage_occurrences_between(connection, household_id, occurrence_date, occurrence_date);
        if (!months) return fail(months.error());
        if (in_posted_month(*months, recurring_rule_id, occurrence_date)) return fail(Kind::InvalidPlannedProvenance);

        // No transaction is left out here, so a link held by any stored one refuses the save.
        auto taken =
            tx::occurrence_linked_elsewhere(connection, household_id, recurring_rule_id, occurrence_date, std::nullopt);
        if (!taken) return fail(taken.error());
        if (*taken) return fail(Kind::InvalidPlannedProvenance);
        return {};
    });
}

Result<void> set_provenance(storage::Executor executor, const EntityId& transaction_id,
                            const PlannedProvenance& provenance) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<void> {
        // An unknown provenance cannot be chosen, and is refused before anything is read.
        if (provenance.is_unknown()) return fail(Kind::InvalidPlannedProvenance);
        auto stored = stored_transaction(connection, transaction_id);
        if (!stored) return fail(stored.error());
        if (stored->posted()) return fail(Kind::InvalidPlannedProvenance);
        // A provenance without a link skips this block and is stored once the transaction is found
        // and not posted.
        if (const auto* linked = provenance.linked_occurrence()) {
            // The search runs on the connection of this atomic write, so the link is tested
            // against the same state that the write below changes.
            auto candidates =
                link_candidates(connection, transaction_id, linked->occurrence_date, linked->occurrence_date);
            if (!candidates) return fail(candidates.error());
            // Several rules may have a matching occurrence on that day, so a non-empty list is not
            // enough: the linked rule itself must be in it.
            const bool offered = std::ranges::any_of(*candidates, [&](const OccurrenceCandidate& candidate) {
                return candidate.recurring_rule_id == linked->recurring_rule_id &&
                       candidate.occurrence_date == linked->occurrence_date;
            });
            if (!offered) return fail(Kind::InvalidPlannedProvenance);
        }
        return tx::set_planned_provenance(connection, stored->household.id(), transaction_id, provenance);
    });
}

}  // namespace quillmoor::application::planned_provenance
