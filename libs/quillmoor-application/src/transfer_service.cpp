#include "quillmoor/application/transfer_service.hpp"

#include <utility>

#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/storage/account_repository.hpp"

namespace quillmoor::application::transfer_service {
namespace {

using domain::DomainError;
using Kind = ApplicationError::Kind;

}  // namespace

Result<domain::Transfer> create_transfer(storage::Executor executor, const TransferRequest& request,
                                         const TransferIds& ids) {
    if (request.from_account_id == request.to_account_id) return fail(DomainError{DomainError::Kind::SameTransferAccount});
    if (request.amount.amount_minor <= 0) return fail(Kind::InvalidDecimalAmount);

    auto household = household_service::require_current_household(executor, request.household_id);
    if (!household) return fail(std::move(household.error()));

    auto accounts = storage::account_repository::list_accounts(executor, household->id());
    if (!accounts) return fail(std::move(accounts.error()));
    const domain::Account* from = nullptr;
    const domain::Account* to = nullptr;
    for (const auto& account : *accounts) {
        if (account.id() == request.from_account_id) from = &account;
        if (account.id() == request.to_account_id) to = &account;
    }
    if (from == nullptr || to == nullptr) return fail(Kind::AccountNotInHousehold);

    if (from->currency() != to->currency()) {
        return fail(DomainError::currency_mismatch(from->currency().code(), to->currency().code()));
    }
    if (from->currency() != request.amount.currency) {
        return fail(DomainError::currency_mismatch(from->currency().code(), request.amount.currency.code()));
    }

    auto header = domain::Transaction::new_transfer(ids.transaction_id, household->id(), request.date, request.status,
                                                    request.label);
    if (!header) return fail(header.error());
    auto negated = domain::Money::checked_neg(request.amount);
    if (!negated) return fail(negated.error());

    domain::TransactionEntry giving{ids.from_entry_id, ids.transaction_id, request.from_account_id, std::move(*negated)};
    domain::TransactionEntry receiving{ids.to_entry_id, ids.transaction_id, request.to_account_id, request.amount};
    auto transfer = domain::Transfer::check(std::move(*header), std::move(giving), std::move(receiving));
    if (!transfer) return fail(transfer.error());
    return std::move(*transfer);
}

}  // namespace quillmoor::application::transfer_service
