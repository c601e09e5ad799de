/*
 * Books transfers between an account and a financial asset, reverses them, and lists an asset's
 * movements with a flag telling which can still be reversed. A reversal is an ordinary movement of
 * the opposite amount linked to the original, and it goes through the same recording path and
 * checks. Writes run inside an atomic write and the listing inside a consistent read. To set the
 * flag, the listing tests whether the asset's history would still replay with the opposite
 * movement added.
 */
#include "quillmoor/application/financial_asset_service.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "ledger_bounds.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/domain/checked.hpp"
#include "quillmoor/domain/transaction.hpp"
#include "quillmoor/storage/asset_repository.hpp"
#include "quillmoor/storage/financial_asset_movement_repository.hpp"
#include "reconciliation_guard.hpp"

namespace quillmoor::application::financial_asset_service {

using domain::DomainError;
using domain::EntityId;
using domain::FinancialAssetMovement;
using Kind = ApplicationError::Kind;

Result<FinancialAssetMovement> record_movement(storage::Executor executor,
                                               const FinancialAssetMovementRequest& request) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<FinancialAssetMovement> {
        // The household named in the request has to be the current one before anything is looked
        // up under it.
        auto household = household_service::require_current_household(connection, request.household_id);
        if (!household) return fail(std::move(household.error()));
        auto asset = storage::asset_repository::get_asset(connection, household->id(), request.asset_id);
        if (!asset) return fail(std::move(asset.error()));
        // A missing asset, one of another kind and an archived one all give the same error, so the
        // caller cannot tell them apart.
        if (!*asset || (*asset)->kind() != domain::AssetKind::FinancialAsset || (*asset)->archived()) {
            return fail(Kind::AssetNotFound);
        }
        auto account = account_service::household_account(connection, *household, request.account_id);
        if (!account) return fail(std::move(account.error()));
        const domain::Currency& currency = (*asset)->currency();
        // Asset, account and requested amount must share one currency, because the same figure is
        // booked on both sides without conversion.
        if (account->currency() != currency) {
            return fail(DomainError::currency_mismatch(account->currency().code(), currency.code()));
        }
        if (request.amount.currency != currency) {
            return fail(DomainError::currency_mismatch(request.amount.currency.code(), currency.code()));
        }
        // A zero amount would book a transaction that moves nothing.
        if (request.amount.amount_minor == 0)
            return fail(DomainError{DomainError::Kind::InvalidFinancialAssetMovement});

        // The transaction is built before the entry and the movement because both refer to its id;
        // the movement also refers to the entry's id.
        auto transaction = domain::Transaction::new_asset_transfer(EntityId::generate(), household->id(),
                                                                   request.effective_date, request.label);
        if (!transaction) return fail(transaction.error());
        // The request's amount is seen from the asset, and the account gets its opposite: 10000
        // into the asset books -10000 on the account, and -10000 books 10000 back.
        auto debit = domain::Money::checked_neg(request.amount);
        if (!debit) return fail(debit.error());
        const domain::TransactionEntry entry{EntityId::generate(), transaction->id(), request.account_id, *debit};
        auto movement = FinancialAssetMovement::create(EntityId::generate(), **asset, transaction->id(), entry.id,
                                                       request.account_id, request.effective_date, request.amount,
                                                       request.correction_of, request.operation_key);
        if (!movement) return fail(movement.error());
        auto stored = storage::financial_asset_movement_repository::insert_movement(connection, **asset, *transaction,
                                                                                    entry, *movement);
        if (!stored) return stored;
        // A repeated request comes back as first stored and books nothing new; a new
        // movement takes its place in the account's ledger like any posted entry. Checked
        // after the insert so that a reversal's own refusals come first.
        if (stored->id() == movement->id()) {
            // The movement's id was generated in this call, so equal ids mean the stored row is
            // the one built here. The check belongs to the same atomic write as the insert.
            auto admitted =
                ledger_bounds::admit_new_booking(connection, reconciliation_guard::position_of(*transaction, {entry}));
            if (!admitted) return fail(std::move(admitted.error()));
        }
        return stored;
    });
}

// The label reverse_movement gives to the transactions it books.
std::string_view reversal_label() noexcept { return "Annulation de virement patrimonial"; }

namespace {

// The household's asset of that id, whatever its kind; AssetNotFound otherwise.
Result<domain::Asset> household_asset(storage::Connection& connection, const EntityId& household_id,
                                      const EntityId& asset_id) {
    auto household = household_service::require_current_household(connection, household_id);
    if (!household) return fail(std::move(household.error()));
    auto asset = storage::asset_repository::get_asset(connection, household->id(), asset_id);
    if (!asset) return fail(std::move(asset.error()));
    if (!*asset) return fail(Kind::AssetNotFound);
    return std::move(**asset);
}

// The history with the movement's mirror appended must know a value at the
// movement's date and replay to the end without going below zero.
bool mirror_replays(const domain::Asset& asset, std::vector<domain::AssetEvent>& events, std::uint64_t next_order,
                    const FinancialAssetMovement& movement) {
    // An amount that cannot be negated has no mirror, so the answer is no.
    const auto negated = domain::Money::checked_neg(movement.amount());
    if (!negated) return false;
    auto mirror = domain::AssetEvent::create(asset, movement.effective_date(), next_order,
                                             domain::AssetEventKind::Movement, EntityId::generate(), *negated);
    if (!mirror) return false;
    // The mirror is appended to the caller's list for the duration of the test, which avoids
    // copying the history for each movement.
    events.push_back(std::move(*mirror));
    // The search leaves out the mirror at the end and relies on the other events being in date
    // order; it finds where the events after the movement's date begin.
    const auto until = std::partition_point(events.begin(), events.end() - 1, [&](const domain::AssetEvent& event) {
        return event.effective_date() <= movement.effective_date();
    });
    std::vector<domain::AssetEvent> before(events.begin(), until);
    before.push_back(events.back());
    // Two replays are needed: the first, which stops at the movement's date, shows whether a value
    // is known there, and the second shows whether later events still hold. With a value of 100,
    // then +50, then -120, undoing the +50 passes the first test but fails the second at -20.
    const auto at_date = domain::financial_asset_tracked_value(asset, before);
    const auto whole = domain::financial_asset_tracked_value(asset, events);
    // Restores the caller's list, which the next movement's test will use again.
    events.pop_back();
    return at_date && at_date->is_known() && whole;
}

// The history replayed once, so that whether a mirror replays is answered for every
// movement without replaying the history again. A mirror is recorded last on its date: it
// needs a known value there, and it shifts every value after it by its amount, up to the
// next valuation, which sets the value afresh. So it replays exactly when the lowest and
// highest values from its place to that valuation stay in range once shifted.
class MirrorReplay {
public:
    MirrorReplay(const domain::Asset& asset, const std::vector<domain::AssetEvent>& events) {
        // If the history does not replay by itself, the tables stay empty and queries answer with
        // none.
        replayed_ = domain::financial_asset_tracked_value(asset, events).has_value();
        if (!replayed_) return;
        std::vector<const domain::AssetEvent*> ordered;
        ordered.reserve(events.size());
        for (const auto& event : events) ordered.push_back(&event);
        // Order within a day matters because a valuation replaces the value while a movement
        // shifts it, so the event order breaks ties between equal dates.
        std::ranges::sort(ordered, [](const domain::AssetEvent* a, const domain::AssetEvent* b) {
            if (a->effective_date() != b->effective_date()) return a->effective_date() < b->effective_date();
            return a->event_order() < b->event_order();
        });
        const std::size_t n = ordered.size();
        dates_.reserve(n);
        // There is one slot more than there are events: slot 0 is the state before the first event
        // and slot n the state after the last.
        values_.assign(n + 1, std::nullopt);
        domain::TrackedValue value;
        for (std::size_t i = 0; i < n; ++i) {
            const auto* event = ordered[i];
            dates_.push_back(event->effective_date());
            const auto applied = event->kind() == domain::AssetEventKind::Valuation
                                     ? value.apply_valuation(event->amount())
                                     : value.apply_movement(event->amount());
            if (!applied) {
                replayed_ = false;
                return;
            }
            if (value.value()) values_[i + 1] = value.value()->amount_minor;
        }
        lowest_.assign(n + 1, 0);
        highest_.assign(n + 1, 0);
        // Walks from slot n down to 0, since each range builds on the one after it; testing before
        // the decrement keeps the unsigned index from wrapping.
        for (std::size_t i = n + 1; i-- > 0;) {
            // An unknown value is entered as 0, a filler that queries do not reach because they
            // refuse a place without a value first.
            const std::int64_t here = values_[i].value_or(0);
            // A range stops just before a valuation or at the end of the history. A valuation of
            // 100, then +50, then -120 gives values none, 100, 150, 30, with lowest 0, 30, 30, 30
            // and highest 0, 150, 150, 30.
            const bool reset_next = i == n || ordered[i]->kind() == domain::AssetEventKind::Valuation;
            lowest_[i] = reset_next ? here : std::min(here, lowest_[i + 1]);
            highest_[i] = reset_next ? here : std::max(here, highest_[i + 1]);
        }
    }

    // Whether the history replays with the mirror of a movement of `amount` on `date`; none
    // when the history alone does not replay (the caller then tries the mirror itself).
    [[nodiscard]] std::optional<bool> mirror_replays(domain::CalendarDate date, std::int64_t amount) const {
        if (!replayed_) return std::nullopt;
        // Counts the events dated on or before the date, which puts the mirror after all events of
        // its own day.
        const std::size_t place = static_cast<std::size_t>(std::ranges::upper_bound(dates_, date) - dates_.begin());
        if (!values_[place]) return false;
        // Subtracting a negative amount can exceed 64 bits, hence the wider type. For the history
        // 100, +50, -120, undoing the +50 looks at slot 2 and gets 30 - 50 = -20, so it is
        // refused; undoing the -120 looks at slot 3 and gets 150, so it is accepted.
        const domain::int128 low = domain::int128{lowest_[place]} - amount;
        const domain::int128 high = domain::int128{highest_[place]} - amount;
        return low >= 0 && high <= std::numeric_limits<std::int64_t>::max();
    }

private:
    bool replayed_ = false;
    std::vector<domain::CalendarDate> dates_;
    // The value before event i (none while no value is known), and the lowest and highest
    // of those from i up to the next valuation.
    std::vector<std::optional<std::int64_t>> values_;
    std::vector<std::int64_t> lowest_;
    std::vector<std::int64_t> highest_;
};

}  // namespace

Result<FinancialAssetMovement> reverse_movement(storage::Executor executor, const EntityId& household_id,
                                                const EntityId& asset_id, const EntityId& movement_id,
                                                const EntityId& operation_key) {
    // Looking up the original and booking its reversal share one atomic write: the connection is
    // handed on to record_movement, which works inside it.
    return executor.write_atomically([&](storage::Connection& connection) -> Result<FinancialAssetMovement> {
        auto asset = household_asset(connection, household_id, asset_id);
        if (!asset) return fail(std::move(asset.error()));
        auto movement = storage::financial_asset_movement_repository::fetch_movement(connection, *asset, "id",
                                                                                     movement_id.to_string());
        if (!movement) return fail(std::move(movement.error()));
        if (!*movement) return fail(Kind::FinancialAssetMovementNotFound);
        const FinancialAssetMovement& original = **movement;
        // A movement that is itself a correction cannot be reversed in turn.
        if (original.correction_of()) return fail(Kind::FinancialAssetMovementAlreadyCorrected);
        auto mirrored = domain::Money::checked_neg(original.amount());
        if (!mirrored) return fail(mirrored.error());
        // The reversal keeps the original's account and date, so it takes effect on that past day
        // and not today. household_asset accepts archived assets and other kinds, but
        // record_movement refuses both. The amount is negated twice on its way to the account: an
        // original of 10000 becomes -10000 here and an entry of 10000 there.
        return record_movement(connection, FinancialAssetMovementRequest{.household_id = household_id,
                                                                         .asset_id = asset_id,
                                                                         .account_id = original.account_id(),
                                                                         .effective_date = original.effective_date(),
                                                                         .amount = *mirrored,
                                                                         .label = std::string{reversal_label()},
                                                                         .operation_key = operation_key,
                                                                         .correction_of = original.id()});
    });
}

Result<FinancialAssetDetail> movement_detail(storage::Executor executor, const EntityId& household_id,
                                             const EntityId& asset_id, domain::CalendarDate today) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<FinancialAssetDetail> {
        auto asset = household_asset(connection, household_id, asset_id);
        if (!asset) return fail(std::move(asset.error()));
        // Unlike recording, viewing accepts an archived asset; its movements are then all listed
        // as not reversible.
        if (asset->kind() != domain::AssetKind::FinancialAsset) return fail(Kind::AssetNotFound);
        auto events = storage::asset_repository::fetch_asset_events(connection, *asset);
        if (!events) return fail(std::move(events.error()));
        auto lines = storage::financial_asset_movement_repository::list_movements(connection, *asset);
        if (!lines) return fail(std::move(lines.error()));

        FinancialAssetDetail detail{*asset, std::move(*events), {}, std::nullopt};
        std::vector<domain::AssetEvent> until_today;
        for (const auto& event : detail.events) {
            // Events dated after today stay in the listed history but do not count towards the
            // current value.
            if (event.effective_date() <= today) until_today.push_back(event);
        }
        // If the replay fails, the value is left empty and the rest of the detail is still
        // returned.
        if (auto tracked = domain::financial_asset_tracked_value(*asset, until_today); tracked) {
            detail.tracked_value = tracked->value();
        }
        std::uint64_t last_order = 0;
        // One more than the highest order used places a trial mirror last among the events of its
        // date.
        for (const auto& event : detail.events) last_order = std::max(last_order, event.event_order());
        // A working copy, because the slower test appends to the list it is given while
        // detail.events must stay as read.
        std::vector<domain::AssetEvent> scratch = detail.events;
        const MirrorReplay replay(*asset, detail.events);
        detail.movements.reserve(lines->size());
        for (auto& line : *lines) {
            // These conditions rule a reversal out whatever the values are: archived asset, a
            // correction, a movement already corrected or reconciled, or a later valuation on the
            // same day.
            const bool open = !asset->archived() && !line.movement.correction_of() && !line.corrected &&
                              !line.reconciled && !line.later_same_day_valuation;
            const auto fast =
                open ? replay.mirror_replays(line.movement.effective_date(), line.movement.amount().amount_minor)
                     : std::optional<bool>{false};
            // None means that the history alone does not replay, so the mirror is tried in full,
            // since it may repair the history: 100 followed by -60 and -60 ends at -20, yet
            // undoing the first -60 leaves 40. A closed line already holds false and skips both
            // tests.
            const bool reversible = fast ? *fast : mirror_replays(*asset, scratch, last_order + 1, line.movement);
            // The movement is moved into its row only after both tests have read it.
            detail.movements.push_back(MovementRow{std::move(line.movement), reversible});
        }
        return detail;
    });
}

}  // namespace quillmoor::application::financial_asset_service
