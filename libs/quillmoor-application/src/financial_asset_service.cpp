#include "quillmoor/application/financial_asset_service.hpp"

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

}  // namespace quillmoor::application::financial_asset_service
