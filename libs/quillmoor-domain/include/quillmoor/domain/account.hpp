#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/domain/error.hpp"
#include "quillmoor/domain/money.hpp"

namespace quillmoor::domain {

// The type of an account, stored in `accounts.account_type` as its text.
class AccountType {
public:
    enum Value : std::uint8_t { Checking, Savings, Cash, CreditCard, Investment };

    constexpr AccountType(Value value) noexcept : value_(value) {}  // NOLINT: implicit on purpose
    constexpr operator Value() const noexcept { return value_; }    // NOLINT: usable in switch

    // Exact, case-sensitive match of a stored text; anything else gives no value.
    [[nodiscard]] static std::optional<AccountType> parse(std::string_view text) noexcept;
    // "checking", "savings", "cash", "credit_card" or "investment".
    [[nodiscard]] std::string_view as_str() const noexcept;

private:
    Value value_;
};

// Drops every Unicode white-space character and upper-cases "a" to "z"; every
// other character is kept as it is.
[[nodiscard]] std::string normalize_iban_text(std::string_view text);

// True for a normalised text that passes the length, layout, country-length and
// MOD 97-10 tests of an IBAN.
[[nodiscard]] bool is_valid_normalized_iban(std::string_view iban) noexcept;

class Account {
public:
    // Checks, in order: name, owners present, owners distinct. The account has no
    // IBAN; the owners keep the given order, which is meaningful.
    [[nodiscard]] static std::expected<Account, DomainError> create(EntityId id, EntityId household_id,
                                                                    std::string_view name, AccountType account_type,
                                                                    Currency currency, std::vector<EntityId> owners);

    // No text, or a text of white space only, removes the IBAN; any other text is
    // normalised and must be a valid IBAN (InvalidIban otherwise).
    [[nodiscard]] std::expected<Account, DomainError> with_iban(std::optional<std::string_view> text) const;

    [[nodiscard]] const EntityId& id() const noexcept { return id_; }
    [[nodiscard]] const EntityId& household_id() const noexcept { return household_id_; }
    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    [[nodiscard]] AccountType account_type() const noexcept { return account_type_; }
    [[nodiscard]] const Currency& currency() const noexcept { return currency_; }
    [[nodiscard]] const std::optional<std::string>& iban() const noexcept { return iban_; }
    [[nodiscard]] const std::vector<EntityId>& owners() const noexcept { return owners_; }

    friend bool operator==(const Account&, const Account&) = default;

private:
    Account(EntityId id, EntityId household_id, std::string name, AccountType account_type, Currency currency,
            std::vector<EntityId> owners)
        : id_(id), household_id_(household_id), name_(std::move(name)), account_type_(account_type),
          currency_(std::move(currency)), owners_(std::move(owners)) {}

    EntityId id_;
    EntityId household_id_;
    std::string name_;
    AccountType account_type_;
    Currency currency_;
    std::optional<std::string> iban_;
    std::vector<EntityId> owners_;
};

}  // namespace quillmoor::domain
