#include "quillmoor/application/financial_asset_service.hpp"

#include <algorithm>
#include <utility>

#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/domain/transaction.hpp"
#include "quillmoor/storage/asset_repository.hpp"
#include "quillmoor/storage/financial_asset_movement_repository.hpp"

namespace quillmoor::application::financial_asset_service {

using domain::DomainError;
using domain::EntityId;
using domain::FinancialAssetMovement;
using Kind = ApplicationError::Kind;

Result<FinancialAssetMovement> record_movement(storage::Executor executor,
                                               const FinancialAssetMovementRequest& request) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<FinancialAssetMovement> {
        auto household = household_service::require_current_household(connection, request.household_id);
        if (!household) return fail(std::move(household.error()));
        auto asset = storage::asset_repository::get_asset(connection, household->id(), request.asset_id);
        if (!asset) return fail(std::move(asset.error()));
        if (!*asset || (*asset)->kind() != domain::AssetKind::FinancialAsset || (*asset)->archived()) {
            return fail(Kind::AssetNotFound);
        }
        auto account = account_service::household_account(connection, *household, request.account_id);
        if (!account) return fail(std::move(account.error()));
        const domain::Currency& currency = (*asset)->currency();
        if (account->currency() != currency) {
            return fail(DomainError::currency_mismatch(account->currency().code(), currency.code()));
        }
        if (request.amount.currency != currency) {
            return fail(DomainError::currency_mismatch(request.amount.currency.code(), currency.code()));
        }
        if (request.amount.amount_minor == 0) return fail(DomainError{DomainError::Kind::InvalidFinancialAssetMovement});

        auto transaction = domain::Transaction::new_asset_transfer(EntityId::generate(), household->id(),
                                                                   request.effective_date, request.label);
        if (!transaction) return fail(transaction.error());
        auto debit = domain::Money::checked_neg(request.amount);
        if (!debit) return fail(debit.error());
        const domain::TransactionEntry entry{EntityId::generate(), transaction->id(), request.account_id, *debit};
        auto movement = FinancialAssetMovement::create(EntityId::generate(), **asset, transaction->id(), entry.id,
                                                       request.account_id, request.effective_date, request.amount,
                                                       request.correction_of, request.operation_key);
        if (!movement) return fail(movement.error());
        return storage::financial_asset_movement_repository::insert_movement(connection, **asset, *transaction, entry,
                                                                              *movement);
    });
}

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
    const auto negated = domain::Money::checked_neg(movement.amount());
    if (!negated) return false;
    auto mirror = domain::AssetEvent::create(asset, movement.effective_date(), next_order,
                                             domain::AssetEventKind::Movement, EntityId::generate(), *negated);
    if (!mirror) return false;
    events.push_back(std::move(*mirror));
    const auto until = std::partition_point(events.begin(), events.end() - 1, [&](const domain::AssetEvent& event) {
        return event.effective_date() <= movement.effective_date();
    });
    std::vector<domain::AssetEvent> before(events.begin(), until);
    before.push_back(events.back());
    const auto at_date = domain::financial_asset_tracked_value(asset, before);
    const auto whole = domain::financial_asset_tracked_value(asset, events);
    events.pop_back();
    return at_date && at_date->is_known() && whole;
}

}  // namespace

Result<FinancialAssetMovement> reverse_movement(storage::Executor executor, const EntityId& household_id,
                                                const EntityId& asset_id, const EntityId& movement_id,
                                                const EntityId& operation_key) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<FinancialAssetMovement> {
        auto asset = household_asset(connection, household_id, asset_id);
        if (!asset) return fail(std::move(asset.error()));
        auto movement = storage::financial_asset_movement_repository::fetch_movement(connection, *asset, "id",
                                                                                     movement_id.to_string());
        if (!movement) return fail(std::move(movement.error()));
        if (!*movement) return fail(Kind::FinancialAssetMovementNotFound);
        const FinancialAssetMovement& original = **movement;
        if (original.correction_of()) return fail(Kind::FinancialAssetMovementAlreadyCorrected);
        auto mirrored = domain::Money::checked_neg(original.amount());
        if (!mirrored) return fail(mirrored.error());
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
        if (asset->kind() != domain::AssetKind::FinancialAsset) return fail(Kind::AssetNotFound);
        auto events = storage::asset_repository::fetch_asset_events(connection, *asset);
        if (!events) return fail(std::move(events.error()));
        auto lines = storage::financial_asset_movement_repository::list_movements(connection, *asset);
        if (!lines) return fail(std::move(lines.error()));

        FinancialAssetDetail detail{*asset, std::move(*events), {}, std::nullopt};
        std::vector<domain::AssetEvent> until_today;
        for (const auto& event : detail.events) {
            if (event.effective_date() <= today) until_today.push_back(event);
        }
        if (auto tracked = domain::financial_asset_tracked_value(*asset, until_today); tracked) {
            detail.tracked_value = tracked->value();
        }
        std::uint64_t last_order = 0;
        for (const auto& event : detail.events) last_order = std::max(last_order, event.event_order());
        std::vector<domain::AssetEvent> scratch = detail.events;
        detail.movements.reserve(lines->size());
        for (auto& line : *lines) {
            const bool open = !asset->archived() && !line.movement.correction_of() && !line.corrected &&
                              !line.reconciled && !line.later_same_day_valuation;
            const bool reversible = open && mirror_replays(*asset, scratch, last_order + 1, line.movement);
            detail.movements.push_back(MovementRow{std::move(line.movement), reversible});
        }
        return detail;
    });
}

}  // namespace quillmoor::application::financial_asset_service
