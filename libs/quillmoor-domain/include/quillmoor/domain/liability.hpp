#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/error.hpp"
#include "quillmoor/domain/money.hpp"

namespace quillmoor::domain {

// The kind of a liability, stored in `liabilities.kind` as its text, in
// declaration order.
class LiabilityKind {
public:
    enum Value : std::uint8_t { Mortgage, CarLoan, PersonalLoan, OtherDebt };

    constexpr LiabilityKind(Value value) noexcept : value_(value) {}  // NOLINT: implicit on purpose
    constexpr operator Value() const noexcept { return value_; }      // NOLINT: usable in switch

    // Exact, case-sensitive match of a stored text; anything else gives no value.
    [[nodiscard]] static std::optional<LiabilityKind> parse(std::string_view text) noexcept;
    // "mortgage", "car_loan", "personal_loan" or "other_debt".
    [[nodiscard]] std::string_view as_str() const noexcept;

private:
    Value value_;
};

// Every kind's stored text, in declaration order: the one list of the kinds there are.
inline constexpr std::array<std::string_view, 4> liability_kind_texts{"mortgage", "car_loan", "personal_loan",
                                                                      "other_debt"};

inline constexpr std::size_t max_liability_name_chars = 100;

class Liability {
public:
    // Checks, in order: name, owners present, owners distinct, original amount
    // currency then sign. The name is kept trimmed, the owners in the given order.
    [[nodiscard]] static std::expected<Liability, DomainError> create(
        EntityId id, EntityId household_id, std::string_view name, LiabilityKind kind, Currency currency,
        std::optional<Money> original_amount, std::optional<CalendarDate> start_date, bool archived,
        std::vector<EntityId> owners, std::optional<EntityId> linked_asset_id);

    [[nodiscard]] const EntityId& id() const noexcept { return id_; }
    [[nodiscard]] const EntityId& household_id() const noexcept { return household_id_; }
    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    [[nodiscard]] LiabilityKind kind() const noexcept { return kind_; }
    [[nodiscard]] const Currency& currency() const noexcept { return currency_; }
    [[nodiscard]] const std::optional<Money>& original_amount() const noexcept { return original_amount_; }
    [[nodiscard]] const std::optional<CalendarDate>& start_date() const noexcept { return start_date_; }
    [[nodiscard]] bool archived() const noexcept { return archived_; }
    [[nodiscard]] const std::vector<EntityId>& owners() const noexcept { return owners_; }
    // The asset the liability finances (the house of a mortgage, the car of a car loan).
    [[nodiscard]] const std::optional<EntityId>& linked_asset_id() const noexcept { return linked_asset_id_; }

    friend bool operator==(const Liability&, const Liability&) = default;

private:
    Liability(EntityId id, EntityId household_id, std::string name, LiabilityKind kind, Currency currency,
              std::optional<Money> original_amount, std::optional<CalendarDate> start_date, bool archived,
              std::vector<EntityId> owners, std::optional<EntityId> linked_asset_id)
        : id_(id), household_id_(household_id), name_(std::move(name)), kind_(kind), currency_(std::move(currency)),
          original_amount_(std::move(original_amount)), start_date_(start_date), archived_(archived),
          owners_(std::move(owners)), linked_asset_id_(linked_asset_id) {}

    EntityId id_;
    EntityId household_id_;
    std::string name_;
    LiabilityKind kind_;
    Currency currency_;
    std::optional<Money> original_amount_;
    std::optional<CalendarDate> start_date_;
    bool archived_;
    std::vector<EntityId> owners_;
    std::optional<EntityId> linked_asset_id_;
};

class LiabilityValuation {
public:
    // The sign is checked before the currency.
    [[nodiscard]] static std::expected<LiabilityValuation, DomainError> create(EntityId id, const Liability& liability,
                                                                               CalendarDate valuation_date,
                                                                               Money outstanding);

    [[nodiscard]] const EntityId& id() const noexcept { return id_; }
    [[nodiscard]] const EntityId& liability_id() const noexcept { return liability_id_; }
    [[nodiscard]] CalendarDate valuation_date() const noexcept { return valuation_date_; }
    [[nodiscard]] const Money& outstanding() const noexcept { return outstanding_; }

    friend bool operator==(const LiabilityValuation&, const LiabilityValuation&) = default;

private:
    LiabilityValuation(EntityId id, EntityId liability_id, CalendarDate valuation_date, Money outstanding)
        : id_(id), liability_id_(liability_id), valuation_date_(valuation_date), outstanding_(std::move(outstanding)) {}

    EntityId id_;
    EntityId liability_id_;
    CalendarDate valuation_date_;
    Money outstanding_;
};

}  // namespace quillmoor::domain
