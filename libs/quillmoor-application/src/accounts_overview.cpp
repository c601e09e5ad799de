/*
 * Gathers the household's persons and, for every account, its balance and reconciliation gap into
 * one result. All queries run on the connection of a single consistent read, so the figures belong
 * together. The first failing query ends the load with its error.
 */
#include "quillmoor/application/accounts_overview.hpp"

#include <utility>

#include "quillmoor/application/household_service.hpp"
#include "quillmoor/application/transaction_service_queries.hpp"
#include "quillmoor/storage/account_repository.hpp"

namespace quillmoor::application::accounts_overview {

using Kind = ApplicationError::Kind;

Result<AccountsOverview> load(storage::Executor executor) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<AccountsOverview> {
        auto household = household_service::current_household(connection);
        if (!household) {
            // A database without a household yields an empty overview instead of an error; other
            // failures are passed on.
            if (household.error().kind() == Kind::HouseholdNotFound) return AccountsOverview{};
            return fail(std::move(household.error()));
        }
        auto persons = household_service::list_persons(connection);
        if (!persons) return fail(std::move(persons.error()));
        auto accounts = storage::account_repository::list_accounts(connection, household->id());
        if (!accounts) return fail(std::move(accounts.error()));
        auto balances = transaction_service::account_balances(connection);
        if (!balances) return fail(std::move(balances.error()));
        auto gaps = reconciliation_service::reconciliation_gaps(connection, household->id());
        if (!gaps) return fail(std::move(gaps.error()));
        AccountsOverview overview{std::move(*persons), {}};
        overview.accounts.reserve(accounts->size());
        for (auto& account : *accounts) {
            // An account absent from the balances map counts as zero in its own currency, and one
            // absent from the gaps keeps a default gap.
            domain::Money balance{account.currency(), 0};
            if (auto found = balances->find(account.id()); found != balances->end()) balance = found->second;
            ReconciliationGap gap;
            if (auto found = gaps->find(account.id()); found != gaps->end()) gap = found->second;
            // Both lookups need the account's id, so the account is moved from only here.
            overview.accounts.push_back(AccountLine{std::move(account), std::move(balance), gap});
        }
        return overview;
    });
}

}  // namespace quillmoor::application::accounts_overview
