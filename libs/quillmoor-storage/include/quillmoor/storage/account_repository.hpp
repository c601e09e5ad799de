#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/calendar_date.hpp"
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

// The household's accounts with their owners in owner_position order, ordered as
// the categories are, by the sort key of their names in the stored interface language
// (case and accents folded), then by id. Account and owner rows are read inside one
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

// The account's opening as stored: its transaction, its one entry, its date text
// and amount.
struct OpeningRow {
    std::string transaction_id;
    std::string entry_id;
    std::string date;
    std::int64_t amount_minor = 0;

    friend bool operator==(const OpeningRow&, const OpeningRow&) = default;
};

// What guards the opening of an account: the opening if any, and whether a
// reconciliation confirms the account (whatever its date).
struct OpeningState {
    std::optional<OpeningRow> opening;
    bool reconciled = false;
};

// A new account's opening: new identifiers, its date and a non-zero amount in
// the account's currency.
struct NewOpening {
    domain::EntityId transaction_id;
    domain::EntityId entry_id;
    domain::CalendarDate date;
    std::int64_t amount_minor = 0;
};

// Whether posted entries of non-cancelled transactions of the account are dated after
// `day`, from the day sums the writes keep.
[[nodiscard]] Result<bool> has_posted_entries_after(Executor executor, const domain::Account& account,
                                                    domain::CalendarDate day);

[[nodiscard]] Result<OpeningState> opening_state(Executor executor, const domain::EntityId& account_id);

// Keeps the account's opening dated no later than an entry of `date` about to be stored:
// an unreconciled opening dated after it is deleted and inserted again on `date` (same
// identifiers, same amount: the schema updates no opening row), in one transaction, so
// the kept day sums follow. A reconciled opening never moves: its date is returned when
// it comes after `date`; nothing otherwise (no opening, one dated on or before `date`,
// or one just moved).
[[nodiscard]] Result<std::optional<domain::CalendarDate>> keep_opening_first(Executor executor,
                                                                             const domain::EntityId& account_id,
                                                                             domain::CalendarDate date);

// The statement that reads an account's opening (parameter ?1, the account id), for
// query-plan checks.
[[nodiscard]] std::string_view opening_row_sql() noexcept;

// True while any stored row that carries an amount in the account's currency names
// the account: entries, reconciliations, recurring rules and their revisions,
// import batches, mortgage plans and financial asset movements. Changing the
// currency would leave those rows in the old one.
[[nodiscard]] Result<bool> currency_locked(Executor executor, const domain::EntityId& account_id);

// Why currency_locked holds, by what the user made, the first that applies in this
// order: operations (entries other than the opening, an import, an asset movement),
// a reconciliation, a scheduled payment or a loan paid from the account, the opening
// balance alone.
enum class CurrencyLock { none = 0, operations = 1, opening = 2, reconciliation = 3, schedule = 4 };
[[nodiscard]] Result<CurrencyLock> currency_lock(Executor executor, const domain::EntityId& account_id);

// The account row, its owners at positions 0, 1, ... in the account's owner
// order, and the opening when given, in one transaction.
[[nodiscard]] Result<void> insert_account(Executor executor, const domain::Account& account,
                                          const std::optional<NewOpening>& opening);

// Name, type, currency and IBAN of the household's account, and its owners
// replaced, in one transaction. A currency change while currency_locked holds,
// or an account that is no longer there, changes nothing and is
// AccountCurrencyLocked.
[[nodiscard]] Result<void> update_account(Executor executor, const domain::Account& account);

// Brings the opening to `amount_minor` (in the account's currency; 0 removes it).
// An unchanged amount writes nothing; a change on a reconciled account is
// OpeningBalanceReconciled. A new opening is dated `today`, or the account's
// earliest transaction date when that is earlier. Runs in one transaction.
[[nodiscard]] Result<void> set_opening_balance(Executor executor, const domain::Account& account,
                                               std::int64_t amount_minor, domain::CalendarDate today);

// What refuses the deletion of an account, as the user sees it: the entries other
// than the account's own unreconciled opening (which goes with the account), and
// the other counts as usage_counts reads them.
[[nodiscard]] Result<AccountUsageCounts> deletion_blockers(Executor executor, const domain::EntityId& account_id);

// Deletes the household's account with its owners and, when it is its only
// entry, its unreconciled opening, in one transaction: AccountInUse (with the
// counts of deletion_blockers) while anything else names it,
// AccountNotInHousehold when no such account exists. A row of another table that
// still names the account makes the schema refuse: Repository, nothing deleted.
[[nodiscard]] Result<void> delete_account(Executor executor, const domain::EntityId& household_id,
                                          const domain::EntityId& account_id);

}  // namespace quillmoor::storage::account_repository
