#pragma once

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/application/history_series.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/household.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/account_repository.hpp"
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

// What the account editor saves of an account besides its opening.
struct AccountFields {
    std::string name;  // trimmed by Account::create
    domain::AccountType account_type = domain::AccountType::Checking;
    domain::Currency currency;
    std::vector<domain::EntityId> owners;  // stored in the household's persons order
    std::string iban;                      // blank: none
};

// What the editor shows of a stored account and what it may not change.
struct AccountEditorState {
    domain::Account account;
    // Rows that carry amounts in the account's currency name it (currency_locked).
    bool currency_locked = false;
    // What locks it (none when it is not locked).
    storage::account_repository::CurrencyLock currency_lock = storage::account_repository::CurrencyLock::none;
    domain::Money opening_balance;  // zero without an opening
    std::optional<domain::CalendarDate> opening_date;
    // A reconciliation confirms the account, whatever its date.
    bool opening_locked = false;
};

// A new account of the current household with its owners and, when not zero, its
// opening dated `today`, in one transaction. HouseholdNotFound, Domain (name,
// owners, IBAN), AccountOwnerNotInHousehold.
[[nodiscard]] Result<domain::Account> create_account(storage::Executor executor, const AccountFields& fields,
                                                     const domain::Money& opening, domain::CalendarDate today);

// The fields, owners and (when given) opening of an account in one transaction,
// so a refusal of any part leaves the account as it was. The opening is written
// only when its amount changes; AccountCurrencyLocked for a currency change of a
// locked account, OpeningBalanceReconciled for an opening change of a reconciled one.
[[nodiscard]] Result<domain::Account> update_account(storage::Executor executor, const domain::EntityId& account_id,
                                                     const AccountFields& fields,
                                                     const std::optional<domain::Money>& opening,
                                                     domain::CalendarDate today);

[[nodiscard]] Result<AccountEditorState> account_editor_state(storage::Executor executor,
                                                              const domain::EntityId& account_id);

// One account's balance at the end of each day with entries, up to `today`, from its
// first entry. An account without opening was opened at zero: its history starts with a
// zero balance on the day before its first entry, so its change counts every entry. The
// history is partial only when entries come before an opening. Entries after today are
// left out and flagged.
[[nodiscard]] Result<AccountBalanceHistory> balance_history(storage::Executor executor,
                                                            const domain::EntityId& account_id,
                                                            domain::CalendarDate today);

// Deletes an account of the current household that nothing uses (its own
// unreconciled opening goes with it): AccountInUse with the usage otherwise.
[[nodiscard]] Result<void> delete_account(storage::Executor executor, const domain::EntityId& account_id);

}  // namespace quillmoor::application::account_service
