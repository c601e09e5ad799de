#pragma once

#include <optional>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/application/reconciliation_service.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/household.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/executor.hpp"

// What the accounts page shows, read from one state of the data file.
namespace quillmoor::application::accounts_overview {

struct AccountLine {
    domain::Account account;
    domain::Money balance;  // posted; zero in the account's currency without entries
    ReconciliationGap gap;  // no mismatch for an account without reconciliation

    friend bool operator==(const AccountLine&, const AccountLine&) = default;
};

struct AccountsOverview {
    std::vector<domain::Person> persons;  // display name, then id
    std::vector<AccountLine> accounts;    // name, then id

    friend bool operator==(const AccountsOverview&, const AccountsOverview&) = default;
};

// The household's persons and accounts with balances and reconciliation gaps;
// empty for a data file without household.
[[nodiscard]] Result<AccountsOverview> load(storage::Executor executor);

}  // namespace quillmoor::application::accounts_overview
