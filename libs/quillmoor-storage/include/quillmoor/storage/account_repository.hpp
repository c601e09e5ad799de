#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/sqlite.hpp"

// The read side of the household's accounts and the two questions that guard
// changing or deleting one.
namespace quillmoor::storage::account_repository {

// How many rows of each kind still name an account; deleting it is refused
// while any is not zero.
struct AccountUsageCounts {
    std::uint64_t entry_count = 0;
    std::uint64_t recurring_rule_count = 0;
    std::uint64_t reconciliation_count = 0;
    std::uint64_t import_batch_count = 0;

    friend bool operator==(const AccountUsageCounts&, const AccountUsageCounts&) = default;
};

// One `accounts` row as read, before any value is decoded.
struct AccountRow {
    std::string id;
    std::string household_id;
    std::string name;
    std::string account_type;
    std::string currency_code;
    std::optional<std::string> iban;
};

// The household's accounts with their owners in owner_position order, ordered by
// name, then id, both by their bytes. Account and owner rows are read inside one
// read transaction, so they come from one state of the data file; on a
// connection that is already inside a transaction, that transaction serves. One
// row that does not decode fails the whole list.
[[nodiscard]] Result<std::vector<domain::Account>> list_accounts(Executor executor,
                                                                 const domain::EntityId& household_id);

// True when at least one transaction entry names the account.
[[nodiscard]] Result<bool> has_entries(Executor executor, const domain::EntityId& account_id);

// Entries, recurring rules (as source or destination, archived ones included),
// reconciliations and import batches of the account, counted in that order; the
// first failure ends it.
[[nodiscard]] Result<AccountUsageCounts> usage_counts(Executor executor, const domain::EntityId& account_id);

// Runs a COUNT statement whose single parameter ?1 is the account's identifier
// and returns its one value; a negative value is Repository.
[[nodiscard]] Result<std::uint64_t> count_for_account(Executor executor, std::string_view sql,
                                                      const domain::EntityId& account_id);

// Reads the columns id, household_id, name, account_type, currency_code (text)
// and iban (text or NULL); a missing column or a NULL text is Repository.
[[nodiscard]] Result<AccountRow> read_account_row(const Row& row);

// Decodes, in this order: the identifiers (Repository), the account type
// (Repository unless an exact stored word), the currency (Domain), the account
// through Account::create with `owners` (Domain), then the IBAN (Domain).
[[nodiscard]] Result<domain::Account> account_from_row(const AccountRow& row, std::vector<domain::EntityId> owners);
[[nodiscard]] Result<domain::Account> account_from_row(const Row& row, std::vector<domain::EntityId> owners);

}  // namespace quillmoor::storage::account_repository
