#pragma once

#include <expected>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/household.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/executor.hpp"

// The household's accounts, read afresh on every call.
namespace quillmoor::application::account_service {

// The household's accounts with their owners, by name, then id.
[[nodiscard]] Result<std::vector<domain::Account>> list_accounts(storage::Executor executor);

// The one look-up of "the household's account with that id": AccountNotInHousehold
// when there is none (missing, or another household's). Every service that
// takes an account id from the user checks it here, inside its own scope.
[[nodiscard]] Result<domain::Account> household_account(storage::Executor executor, const domain::Household& household,
                                                        const domain::EntityId& account_id);

// One account of the current household (current_household, then household_account,
// in one read). A missing id and another household's account
// are both AccountNotInHousehold, so a caller cannot tell them apart.
[[nodiscard]] Result<domain::Account> get_account(storage::Executor executor, const domain::EntityId& account_id);

}  // namespace quillmoor::application::account_service
