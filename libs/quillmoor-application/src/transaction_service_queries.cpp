#include "quillmoor/application/transaction_service_queries.hpp"

#include <utility>

#include "quillmoor/storage/account_repository.hpp"
#include "quillmoor/storage/household_repository.hpp"

namespace quillmoor::application::transaction_service {
namespace {

using domain::Account;
using domain::EntityId;
using domain::Household;

Result<Household> current_household(const storage::Database& database) {
    auto household = storage::household_repository::current_household(database);
    if (!household) return fail(std::move(household.error()));
    if (!*household) return fail(ApplicationError::Kind::HouseholdNotFound);
    return std::move(**household);
}

// The household's account of that id, as the transaction builders look it up.
Result<Account> account_in_household(const storage::Database& database, const Household& household,
                                     const EntityId& account_id) {
    auto accounts = storage::account_repository::list_accounts(database, household.id());
    if (!accounts) return fail(std::move(accounts.error()));
    for (auto& account : *accounts) {
        if (account.id() == account_id && account.household_id() == household.id()) return std::move(account);
    }
    return fail(ApplicationError::Kind::AccountNotInHousehold);
}

}  // namespace

Result<storage::transaction_page::TransactionPage> list_page(const storage::Database& database,
                                                             const TransactionListRequest& request) {
    auto household = current_household(database);
    if (!household) return fail(std::move(household.error()));
    const storage::transaction_page::TransactionPageQuery query{
        .household_id = household->id(),
        .cursor = request.cursor,
        .page_size = request.page_size,
        .account_id = request.account_id,
        .category = request.category,
        .period = std::nullopt,
        .probe_more = true,
    };
    return storage::transaction_page::load_page(database, query);
}

Result<AccountBalances> account_balances(const storage::Database& database) {
    auto household = current_household(database);
    if (!household) return fail(std::move(household.error()));
    auto summed = storage::transaction_page::account_balances(database, household->id());
    if (!summed) return fail(std::move(summed.error()));
    if (*summed) return std::move(**summed);
    // SQLite's 64-bit SUM overflowed on the way; the final balances may still fit.
    return storage::transaction_page::posted_entry_balances(database, household->id());
}

Result<Account> household_account(const storage::Database& database, const EntityId& account_id) {
    auto household = current_household(database);
    if (!household) return fail(std::move(household.error()));
    return account_in_household(database, *household, account_id);
}

}  // namespace quillmoor::application::transaction_service
