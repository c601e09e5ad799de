/*
 * Forecasts an account's balance by merging its recorded transactions and the occurrences of
 * recurring rules into one list of entries, which domain::cash_flow_forecast turns into the
 * result. forecast_account loads the rules, provenances and linked transactions of the household,
 * runs settle_links on them and hands the outcome to forecast, which loads the account's own
 * movements. settle_links decides which occurrences a transaction already stands for and which
 * planned links fail; the first are left out of the rule entries, the second block the forecast of
 * the accounts they move. The aim is that an expected payment counts once, through its transaction
 * or through its rule. When that cannot be decided, forecast fails with the list of transactions
 * to review.
 */
#include "quillmoor/application/forecast_service.hpp"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>

#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/balance_query.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/domain/collection_routines.hpp"
#include "quillmoor/domain/recurring.hpp"
#include "quillmoor/storage/forecast_repository.hpp"
#include "quillmoor/storage/transaction_repository.hpp"

namespace quillmoor::application::forecast_service {

namespace {

namespace rules = storage::recurring_rule_repository;
namespace page = storage::transaction_page;
namespace tx = storage::transaction_repository;
using domain::CalendarDate;
using domain::EntityId;
using domain::Money;
using Kind = ApplicationError::Kind;

// Null both for a transaction without provenance and for one whose provenance names no occurrence;
// callers that must tell them apart look in the map itself.
const tx::PlannedProvenance::Linked* linked_of(const planned_provenance::PlannedProvenanceMap& provenance,
                                               const EntityId& transaction_id) {
    const auto found = provenance.find(transaction_id);
    return found == provenance.end() ? nullptr : found->second.linked_occurrence();
}

// `entry` is the side of the transaction that touches the forecast account, so the amount has the
// sign seen from there. balance_after starts at zero in the entry's currency; no running balance
// is worked out at this stage.
ForecastEntry entry_of(const domain::Transaction& header, const domain::TransactionEntry& entry,
                       std::optional<EntityId> category_id, ForecastEntrySource source,
                       const tx::PlannedProvenance::Linked* linked) {
    return ForecastEntry{.label = header.label(),
                         .amount = entry.amount,
                         .date = header.transaction_date(),
                         .category_id = category_id,
                         .source = source,
                         .reference_id = header.id(),
                         .linked_rule_id = linked ? linked->recurring_rule_id : EntityId::from_bytes({}),
                         .balance_after = Money{entry.amount.currency, 0}};
}

}  // namespace

// Covers both parts of the key, so that the many occurrences of one rule do not share a hash. For
// one rule, 2 January 1970 adds 1 to the id's part and 3 January adds 2. The arithmetic is
// unsigned, so overflow and days before 1970 wrap around harmlessly.
std::size_t CoveredOccurrenceHash::operator()(const CoveredOccurrence& key) const noexcept {
    return std::hash<EntityId>{}(key.recurring_rule_id) * 31 +
           static_cast<std::size_t>(key.occurrence_date.sys_days().time_since_epoch().count());
}

namespace {

// The accounts a standard transaction or a transfer moves.
std::vector<EntityId> accounts_of(const planned_provenance::PlannedTransaction& transaction) {
    if (const auto* standard = std::get_if<domain::StandardTransaction>(&transaction)) {
        return {standard->entry().account_id};
    }
    // What is not a standard transaction is taken to be a transfer; std::get throws if the variant
    // holds anything else.
    const auto& transfer = std::get<domain::Transfer>(transaction);
    return {transfer.source_entry().account_id, transfer.destination_entry().account_id};
}

}  // namespace

// Takes the provenance by value because it rewrites it: the returned map, not the one passed in,
// is what later steps must consult. `linked` must come in the order in which planned claims are to
// be served.
SettledLinks settle_links(std::span<const EffectiveRule> rules, const std::set<EntityId>& archived,
                          planned_provenance::PlannedProvenanceMap provenance,
                          std::span<const planned_provenance::PlannedTransaction> linked) {
    std::unordered_set<EntityId> scheduling;
    for (const EffectiveRule& row : rules) {
        // Several rows may carry the same rule id; the set keeps one. An archived rule is left
        // out, so links to it are treated like links to a rule that is absent.
        if (!archived.contains(row.rule.id())) scheduling.insert(row.rule.id());
    }
    SettledLinks out{.provenance = std::move(provenance), .covered = {}, .unsettled = {}};
    // A link to a rule that no longer schedules has no occurrence to stand for. Making it
    // independent, rather than erasing it, keeps the transaction in the map, so it goes on as an
    // ordinary planned one and is not reported for lacking a provenance. The map is not changed
    // after this loop, and the link pointers taken below depend on that.
    for (auto& [id, value] : out.provenance) {
        const auto* link = value.linked_occurrence();
        if (link != nullptr && !scheduling.contains(link->recurring_rule_id))
            value = tx::PlannedProvenance::independent();
    }

    // Posted claims first: an occurrence paid is taken, whatever the order of the list. A
    // planned claim then holds when it matches and is the first on its occurrence (the list
    // comes by date, then id).
    std::unordered_set<EntityId> seen;
    // Holds pointers to the caller's transactions and to the links in out.provenance, both of
    // which stay in place until the second loop ends.
    std::vector<std::pair<const planned_provenance::PlannedTransaction*, const tx::PlannedProvenance::Linked*>> planned;
    for (const auto& transaction : linked) {
        const domain::Transaction& header = planned_provenance::header_of(transaction);
        const auto* link = linked_of(out.provenance, header.id());
        // A transaction listed twice is handled once. Otherwise its second copy would find the
        // occurrence taken by the first and be declared unsettled against itself.
        if (link == nullptr || !seen.insert(header.id()).second) continue;
        if (header.status() == domain::TransactionStatus::Planned) {
            planned.emplace_back(&transaction, link);
        } else {
            // Here the claim is accepted without asking link_holds, and a second one on the same
            // occurrence changes nothing, since the set already has it.
            out.covered.insert(CoveredOccurrence{link->occurrence_date, link->recurring_rule_id});
        }
    }
    for (const auto& [transaction, link] : planned) {
        // The match must be tested first: a claim that does not match must not take the occurrence
        // from the next one. Say A then B both claim the 5 May occurrence. If both match, A covers
        // it and B is unsettled; if A does not match, A is unsettled and B covers it; if a posted
        // transaction covers it already, both are unsettled.
        if (planned_provenance::link_holds(rules, *link, *transaction) &&
            out.covered.insert(CoveredOccurrence{link->occurrence_date, link->recurring_rule_id}).second) {
            continue;
        }
        const domain::Transaction& header = planned_provenance::header_of(*transaction);
        // The accounts are kept so that ambiguous_planned can report the transaction only in the
        // forecasts of accounts it moves. A failed claim covers nothing by itself, so its
        // occurrence stays due unless another transaction has it.
        out.unsettled.emplace(header.id(),
                              SettledLinks::Unsettled{{header.id(), header.transaction_date(), header.label()},
                                                      accounts_of(*transaction)});
    }
    return out;
}

// Gives the movement as seen from one account, or nothing if the transaction does not touch it.
// The provenance should be the settled one, so that a link to an archived rule no longer counts as
// a link.
std::optional<ForecastEntry> transaction_entry(const page::PagedTransaction& item, const EntityId& account_id,
                                               const planned_provenance::PlannedProvenanceMap& provenance) {
    const domain::Transaction& header = item.header();
    const bool planned = header.status() == domain::TransactionStatus::Planned;
    const auto* linked = linked_of(provenance, header.id());
    if (const auto* standard = item.standard()) {
        if (standard->entry().account_id != account_id) return std::nullopt;
        std::optional<EntityId> category;
        // A category is given only when there is exactly one to give: a planned transaction split
        // over two categories gets none, and neither does a posted one.
        if (planned && standard->splits().size() == 1) category = standard->splits().front().category_id;
        // A link outranks the type of transaction: a linked planned payment is PlannedLinked here,
        // and so is a linked planned transfer in the branch below.
        const auto source =
            linked ? (planned ? ForecastEntrySource::PlannedLinked : ForecastEntrySource::PostedLinked)
                   : (planned ? ForecastEntrySource::PlannedTransaction : ForecastEntrySource::PostedTransaction);
        return entry_of(header, standard->entry(), category, source, linked);
    }
    if (const auto* transfer = item.transfer()) {
        const domain::TransactionEntry* entry = nullptr;
        // The matching side supplies the amount, so one transfer leaves the forecast of its source
        // account and enters that of its destination.
        if (transfer->source_entry().account_id == account_id) {
            entry = &transfer->source_entry();
        } else if (transfer->destination_entry().account_id == account_id) {
            entry = &transfer->destination_entry();
        } else {
            return std::nullopt;
        }
        const auto source =
            linked ? (planned ? ForecastEntrySource::PlannedLinked : ForecastEntrySource::PostedLinked)
                   : (planned ? ForecastEntrySource::PlannedTransfer : ForecastEntrySource::PostedTransfer);
        return entry_of(header, *entry, std::nullopt, source, linked);
    }
    // Reached when the item is neither standard nor a transfer, which leaves the asset transfer. A
    // planned one is left out of the forecast, and a posted one is entered without category or
    // link.
    const auto& asset = *item.asset_transfer();
    if (planned || asset.entry.account_id != account_id) return std::nullopt;
    return entry_of(header, asset.entry, std::nullopt, ForecastEntrySource::PostedTransaction, nullptr);
}

// Lists the rule occurrences still due on one account, from `start` to `end`. `covered` must come
// from settle_links on the same rules, otherwise an occurrence may be counted twice or lost.
Result<RecurringEntries> recurring_entries(std::span<const EffectiveRule> rules, const EntityId& account_id,
                                           const std::set<EntityId>& archived, CalendarDate start, CalendarDate end,
                                           const rules::PostedOccurrences& posted,
                                           const rules::PostedMortgageMonths& mortgage_months,
                                           const rules::LatestMortgagePayments& latest_payments,
                                           const CoveredOccurrences& covered, const AccountNameOf& account_name) {
    // Remembers the names already asked for: a monthly transfer over a year calls account_name
    // once, not twelve times. A failed lookup is not stored, since it ends the function.
    std::unordered_map<EntityId, std::string> names;
    const auto name_of = [&](const EntityId& id) -> Result<std::string> {
        if (const auto found = names.find(id); found != names.end()) return found->second;
        auto name = account_name(id);
        if (!name) return fail(name.error());
        return names.emplace(id, std::move(*name)).first->second;
    };

    RecurringEntries out;
    for (auto& [rule_id, revisions] : rules::scheduling_revisions(rules, archived)) {
        for (auto& occurrence : domain::recurring_occurrences_between(std::move(revisions), start, end)) {
            auto amount = occurrence.signed_amount_for_account(account_id);
            if (!amount) return fail(amount.error());
            // No amount means the occurrence moves other accounts only. That is normal here, as
            // the rules passed in are not limited to this account.
            if (!*amount) continue;
            // Counted before the tests that follow, because ambiguous_planned needs to know
            // whether a rule reaches the account, not whether anything is still due. With three
            // occurrences of which two are posted, touching is 3 and one entry is added.
            ++out.touching;
            const CalendarDate day = occurrence.occurrence_date;
            if (posted.contains(rules::PostedOccurrence{occurrence.recurring_rule_id, day})) continue;
            // One recorded mortgage payment settles the rule for its month, even when it was
            // recorded for another day than this occurrence's.
            if (mortgage_months.contains(rules::PostedMortgageMonth{occurrence.recurring_rule_id,
                                                                    static_cast<std::int32_t>(day.year()),
                                                                    static_cast<std::uint8_t>(day.month())})) {
                continue;
            }
            if (rules::counted_as_planned(latest_payments, occurrence.recurring_rule_id, day)) continue;
            // The linked transaction brings its own amount into the forecast. Without this test a
            // rent of 800 planned for 5 May would lower the balance by 1600.
            if (covered.contains(CoveredOccurrence{day, occurrence.recurring_rule_id})) continue;

            std::string label = std::move(occurrence.label);
            std::optional<domain::ForecastEntry::Transfer> transfer;
            if (const auto& destination = occurrence.rule_kind.destination_account_id()) {
                // The label names the other account, so it depends on the side the forecast is on.
                // For a transfer from Courant to Livret, Livret shows "Virement depuis Courant"
                // and Courant shows "Virement vers Livret". The rule's own label is replaced in
                // both cases.
                const bool arriving = *destination == account_id;
                auto name = name_of(arriving ? occurrence.account_id : *destination);
                if (!name) return fail(name.error());
                label = (arriving ? "Virement depuis " : "Virement vers ") + *name;
                transfer = domain::ForecastEntry::Transfer{.account_name = *name, .arriving = arriving};
            }
            // The currency is read here because the amount is moved out while the entry is being
            // built, before balance_after is set.
            const Money zero{(*amount)->currency, 0};
            out.entries.push_back(ForecastEntry{.label = std::move(label),
                                                .amount = std::move(**amount),
                                                .date = day,
                                                .category_id = occurrence.category_id,
                                                .source = ForecastEntrySource::Recurring,
                                                .reference_id = occurrence.recurring_rule_id,
                                                .linked_rule_id = EntityId::from_bytes({}),
                                                .balance_after = zero,
                                                .transfer = std::move(transfer)});
        }
    }
    return out;
}

namespace {

// The account's planned transactions of the window, page by page.
Result<std::vector<page::PagedTransaction>> planned_in_window(storage::Connection& connection,
                                                              const domain::Account& account, CalendarDate start,
                                                              CalendarDate end) {
    std::vector<page::PagedTransaction> items;
    // The cursor starts empty to ask for the first page; the filters stay the same from page to
    // page, and only the cursor changes.
    page::TransactionPageQuery query{
        .household_id = account.household_id(),
        .cursor = std::nullopt,
        .page_size = page::TRANSACTION_PAGE_MAX,
        .account_id = account.id(),
        .category = std::nullopt,
        .period = page::TransactionPeriodFilter{domain::TransactionStatus::Planned, start, end},
        .probe_more = true,
    };
    while (true) {
        auto loaded = page::load_page(connection, query);
        if (!loaded) return fail(loaded.error());
        std::move(loaded->items.begin(), loaded->items.end(), std::back_inserter(items));
        // Both conditions are needed: going on without a cursor could ask for the first page again
        // and never end.
        if (!loaded->has_more || !loaded->next_cursor) break;
        query.cursor = loaded->next_cursor;
    }
    // Applies the status and the window once more to the gathered items, both ends included, so
    // the result keeps to them whatever the pages held.
    std::erase_if(items, [&](const page::PagedTransaction& item) {
        const auto& header = item.header();
        return header.status() != domain::TransactionStatus::Planned || header.transaction_date() < start ||
               end < header.transaction_date();
    });
    return items;
}

}  // namespace

namespace {

// The account's planned transactions that make its forecast ambiguous, earliest first:
// those whose link does not hold, and those without provenance once a rule occurrence
// of the window touches the account.
std::vector<PlannedToReview> ambiguous_planned(const EntityId& account_id, const SettledLinks& links,
                                               std::vector<storage::forecast_repository::UnresolvedPlanned> unresolved,
                                               bool touched) {
    std::vector<PlannedToReview> out;
    // Looks at neither the window nor `touched`: a link that fails on this account is reported
    // even when its date lies outside the forecast.
    for (const auto& [id, unsettled] : links.unsettled) {
        if (std::ranges::find(unsettled.accounts, account_id) != unsettled.accounts.end()) {
            out.push_back(unsettled.transaction);
        }
    }
    // Without an occurrence on the account, a planned transaction of unknown origin cannot
    // duplicate one, so it does no harm to the forecast and is not reported.
    if (touched) {
        for (auto& row : unresolved) {
            // A transaction the settled map knows has an answer already, be it independent or
            // linked. This also keeps one reported by the loop above from being listed twice.
            if (!links.provenance.contains(row.transaction_id)) {
                out.push_back({row.transaction_id, row.date, std::move(row.label)});
            }
        }
    }
    // The unsettled map gives no useful order and the two groups were appended in turn, so the
    // list is sorted as one; the id decides between transactions of the same day.
    std::ranges::sort(out, [](const PlannedToReview& a, const PlannedToReview& b) {
        return std::tie(a.date, a.transaction_id) < std::tie(b.date, b.transaction_id);
    });
    return out;
}

}  // namespace

// `rules` and `links` must belong together and to the household of the account: the links are
// taken as settled and are not checked again here. The remaining data is loaded in one consistent
// read, so that payments and occurrences are compared in the same state.
Result<CashFlowForecast> forecast(storage::Executor executor, const ForecastRequest& request,
                                  std::span<const EffectiveRule> rules, const SettledLinks& links) {
    const planned_provenance::PlannedProvenanceMap& provenance = links.provenance;
    return executor.read_consistently([&](storage::Connection& connection) -> Result<CashFlowForecast> {
        const BalanceQuery ledger{connection};
        auto opening = ledger.entry_amounts_until(request.account_id, request.as_of);
        if (!opening) return fail(opening.error());

        auto unresolved = storage::forecast_repository::planned_without_provenance(connection, request.account_id);
        if (!unresolved) return fail(unresolved.error());

        auto account = ledger.household_account(request.account_id);
        if (!account) return fail(account.error());
        const EntityId& household_id = account->household_id();

        std::vector<ForecastEntry> entries;
        // Planned transactions are taken from request.start, not from the day after as_of: one
        // planned for 8 June and still not posted on 10 June is kept if the window starts on 1
        // June.
        auto planned = planned_in_window(connection, *account, request.start, request.end);
        if (!planned) return fail(planned.error());
        for (const auto& item : *planned) {
            if (auto entry = transaction_entry(item, request.account_id, provenance))
                entries.push_back(std::move(*entry));
        }

        // The opening amounts stand for what is posted until as_of, so later postings are added
        // from the next day on. With as_of 10 June and a window of 1 to 30 June, they run from 11
        // to 30 June; with a start of 20 June, from the 20th. If as_of is 30 June, the first day
        // would be 1 July, past the end, and nothing is loaded.
        const auto day_after = request.as_of.add_days(1);
        if (day_after) {
            const CalendarDate first = std::max(*day_after, request.start);
            if (!(request.end < first)) {
                auto posted = storage::forecast_repository::posted_transactions_between(connection, request.account_id,
                                                                                        first, request.end);
                if (!posted) return fail(posted.error());
                for (const auto& item : *posted) {
                    if (auto entry = transaction_entry(item, request.account_id, provenance)) {
                        entries.push_back(std::move(*entry));
                    }
                }
            }
        }

        // Read over the entire window, unlike the postings above. An occurrence of 5 June paid
        // before an as_of of 10 June is already in the opening amounts, and must still be known as
        // paid or its rule would add it again.
        auto posted = rules::posted_occurrences_between(connection, household_id, request.start, request.end);
        if (!posted) return fail(posted.error());
        auto months = rules::posted_mortgage_occurrences_between(connection, household_id, request.start, request.end);
        if (!months) return fail(months.error());
        auto latest_payments = rules::latest_mortgage_payments(connection, household_id);
        if (!latest_payments) return fail(latest_payments.error());
        auto archived = rules::archived_rule_ids(connection, household_id);
        if (!archived) return fail(archived.error());
        auto recurring =
            recurring_entries(rules, request.account_id, *archived, request.start, request.end, *posted, *months,
                              *latest_payments, links.covered, [&](const EntityId& id) -> Result<std::string> {
                                  // Names are looked up through the same ledger, and a failed
                                  // lookup fails the forecast rather than leaving a transfer
                                  // without a name.
                                  auto named = ledger.household_account(id);
                                  if (!named) return fail(named.error());
                                  return named->name();
                              });
        if (!recurring) return fail(recurring.error());
        // Has to follow recurring_entries, which supplies the touching count. One ambiguous
        // transaction is enough to refuse the forecast, because its amount might be counted beside
        // the occurrence it stands for.
        auto ambiguous = ambiguous_planned(request.account_id, links, std::move(*unresolved), recurring->touching > 0);
        if (!ambiguous.empty()) return fail(UnresolvedPlannedTransaction{request.account_id, std::move(ambiguous)});
        std::move(recurring->entries.begin(), recurring->entries.end(), std::back_inserter(entries));

        auto result = domain::cash_flow_forecast(std::move(*opening), std::move(entries), request.as_of, request.end);
        if (!result) return fail(result.error());
        return std::move(*result);
    });
}

// Wraps the loading and the forecast in one read, so the links are settled on the same state as
// the balances. A caller that already has the rules and settled links can call forecast directly.
Result<CashFlowForecast> forecast_account(storage::Executor executor, const ForecastRequest& request) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<CashFlowForecast> {
        auto account = account_service::get_account(connection, request.account_id);
        if (!account) return fail(account.error());
        const EntityId& household_id = account->household_id();
        auto effective = rules::effective_rules(connection, household_id);
        if (!effective) return fail(effective.error());
        auto archived = rules::archived_rule_ids(connection, household_id);
        if (!archived) return fail(archived.error());
        auto provenance = tx::list_planned_provenance(connection, household_id);
        if (!provenance) return fail(provenance.error());
        auto linked = tx::list_linked_planned(connection, household_id);
        if (!linked) return fail(linked.error());
        // The provenance is moved in, since settle_links returns its own settled version; from
        // here on links.provenance is the one to use.
        const SettledLinks links = settle_links(*effective, *archived, std::move(*provenance), *linked);
        // Passes the connection as the executor and the same rules that settled the links, which
        // keeps the covered occurrences in step with those the rules produce.
        return forecast(connection, request, *effective, links);
    });
}

}  // namespace quillmoor::application::forecast_service
