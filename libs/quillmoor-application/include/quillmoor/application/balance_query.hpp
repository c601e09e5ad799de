#pragma once

#include <expected>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/executor.hpp"

namespace quillmoor::application {

// What the reconciliation check and the forecast need of the ledger: one account
// of the current household and its posted balance at a date. An interface, so
// they can be exercised without a data file.
class AccountBalanceSource {
public:
    virtual ~AccountBalanceSource() = default;

    // HouseholdNotFound without a household; AccountNotInHousehold when the
    // account is missing or another household's.
    [[nodiscard]] virtual Result<domain::Account> household_account(const domain::EntityId& account_id) const = 0;
    // The posted balance up to and including `until`, in the account's currency;
    // 0 without entries. An entry in another currency is Repository; a total
    // beyond 64 bits is MoneyOverflow.
    [[nodiscard]] virtual Result<domain::Money> entry_amounts_until(const domain::EntityId& account_id,
                                                                    domain::CalendarDate until) const = 0;

protected:
    AccountBalanceSource() = default;
    AccountBalanceSource(const AccountBalanceSource&) = default;
    AccountBalanceSource& operator=(const AccountBalanceSource&) = default;
};

// The balance query over the open data file. It only reads.
class BalanceQuery final : public AccountBalanceSource {
public:
    explicit BalanceQuery(storage::Executor executor) noexcept : executor_(executor) {}

    [[nodiscard]] Result<domain::Account> household_account(const domain::EntityId& account_id) const override;
    [[nodiscard]] Result<domain::Money> entry_amounts_until(const domain::EntityId& account_id,
                                                            domain::CalendarDate until) const override;

private:
    storage::Executor executor_;
};

}  // namespace quillmoor::application
