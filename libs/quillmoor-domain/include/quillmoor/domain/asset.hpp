#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/error.hpp"
#include "quillmoor/domain/money.hpp"

namespace quillmoor::domain {

// The kind of an asset, stored in `assets.kind` as its text. Values keep their
// declaration order; `AssetKind::FinancialAsset` reads like a scoped enumerator.
class AssetKind {
public:
    enum Value : std::uint8_t { FinancialAsset, RealEstate, Vehicle, Valuable, Other };

    constexpr AssetKind(Value value) noexcept : value_(value) {}  // NOLINT: implicit on purpose
    constexpr operator Value() const noexcept { return value_; }  // NOLINT: usable in switch

    // Exact, case-sensitive match of a stored text; anything else gives no value.
    [[nodiscard]] static std::optional<AssetKind> parse(std::string_view text) noexcept;
    // "financial_asset", "real_estate", "vehicle", "valuable" or "other".
    [[nodiscard]] std::string_view as_str() const noexcept;

private:
    Value value_;
};

// The name limit of assets and liabilities, in characters after trimming.
inline constexpr std::size_t max_asset_name_chars = 100;

class Asset {
public:
    // Checks, in order: name, owners present, owners distinct, acquisition cost
    // currency then sign. The name is kept trimmed, the owners in the given order.
    [[nodiscard]] static std::expected<Asset, DomainError> create(EntityId id, EntityId household_id,
                                                                  std::string_view name, AssetKind kind,
                                                                  Currency currency,
                                                                  std::optional<CalendarDate> acquisition_date,
                                                                  std::optional<Money> acquisition_cost, bool archived,
                                                                  std::vector<EntityId> owners);

    [[nodiscard]] const EntityId& id() const noexcept { return id_; }
    [[nodiscard]] const EntityId& household_id() const noexcept { return household_id_; }
    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    [[nodiscard]] AssetKind kind() const noexcept { return kind_; }
    [[nodiscard]] const Currency& currency() const noexcept { return currency_; }
    [[nodiscard]] const std::optional<CalendarDate>& acquisition_date() const noexcept { return acquisition_date_; }
    [[nodiscard]] const std::optional<Money>& acquisition_cost() const noexcept { return acquisition_cost_; }
    [[nodiscard]] bool archived() const noexcept { return archived_; }
    [[nodiscard]] const std::vector<EntityId>& owners() const noexcept { return owners_; }

    friend bool operator==(const Asset&, const Asset&) = default;

private:
    Asset(EntityId id, EntityId household_id, std::string name, AssetKind kind, Currency currency,
          std::optional<CalendarDate> acquisition_date, std::optional<Money> acquisition_cost, bool archived,
          std::vector<EntityId> owners)
        : id_(id), household_id_(household_id), name_(std::move(name)), kind_(kind), currency_(std::move(currency)),
          acquisition_date_(acquisition_date), acquisition_cost_(std::move(acquisition_cost)), archived_(archived),
          owners_(std::move(owners)) {}

    EntityId id_;
    EntityId household_id_;
    std::string name_;
    AssetKind kind_;
    Currency currency_;
    std::optional<CalendarDate> acquisition_date_;
    std::optional<Money> acquisition_cost_;
    bool archived_;
    std::vector<EntityId> owners_;
};

class AssetValuation {
public:
    // The sign is checked before the currency.
    [[nodiscard]] static std::expected<AssetValuation, DomainError> create(EntityId id, const Asset& asset,
                                                                           CalendarDate valuation_date, Money value);

    [[nodiscard]] const EntityId& id() const noexcept { return id_; }
    [[nodiscard]] const EntityId& asset_id() const noexcept { return asset_id_; }
    [[nodiscard]] CalendarDate valuation_date() const noexcept { return valuation_date_; }
    [[nodiscard]] const Money& value() const noexcept { return value_; }

    friend bool operator==(const AssetValuation&, const AssetValuation&) = default;

private:
    AssetValuation(EntityId id, EntityId asset_id, CalendarDate valuation_date, Money value)
        : id_(id), asset_id_(asset_id), valuation_date_(valuation_date), value_(std::move(value)) {}

    EntityId id_;
    EntityId asset_id_;
    CalendarDate valuation_date_;
    Money value_;
};

// A capital movement between a financial asset and a bank account: positive adds
// capital to the asset, negative withdraws it.
class FinancialAssetMovement {
public:
    [[nodiscard]] static std::expected<FinancialAssetMovement, DomainError> create(
        EntityId id, const Asset& asset, EntityId transaction_id, EntityId entry_id, EntityId account_id,
        CalendarDate effective_date, Money amount, std::optional<EntityId> correction_of, EntityId operation_key);

    [[nodiscard]] const EntityId& id() const noexcept { return id_; }
    [[nodiscard]] const EntityId& asset_id() const noexcept { return asset_id_; }
    [[nodiscard]] const EntityId& transaction_id() const noexcept { return transaction_id_; }
    [[nodiscard]] const EntityId& entry_id() const noexcept { return entry_id_; }
    [[nodiscard]] const EntityId& account_id() const noexcept { return account_id_; }
    [[nodiscard]] CalendarDate effective_date() const noexcept { return effective_date_; }
    [[nodiscard]] const Money& amount() const noexcept { return amount_; }
    [[nodiscard]] const std::optional<EntityId>& correction_of() const noexcept { return correction_of_; }
    [[nodiscard]] const EntityId& operation_key() const noexcept { return operation_key_; }

    friend bool operator==(const FinancialAssetMovement&, const FinancialAssetMovement&) = default;

private:
    FinancialAssetMovement(EntityId id, EntityId asset_id, EntityId transaction_id, EntityId entry_id,
                           EntityId account_id, CalendarDate effective_date, Money amount,
                           std::optional<EntityId> correction_of, EntityId operation_key)
        : id_(id), asset_id_(asset_id), transaction_id_(transaction_id), entry_id_(entry_id), account_id_(account_id),
          effective_date_(effective_date), amount_(std::move(amount)), correction_of_(correction_of),
          operation_key_(operation_key) {}

    EntityId id_;
    EntityId asset_id_;
    EntityId transaction_id_;
    EntityId entry_id_;
    EntityId account_id_;
    CalendarDate effective_date_;
    Money amount_;
    std::optional<EntityId> correction_of_;
    EntityId operation_key_;
};

enum class AssetEventKind : std::uint8_t { Valuation, Movement };

// One entry of a financial asset's history: a valuation (the observed value) or a
// movement (the signed capital moved), ordered by date then `event_order`.
class AssetEvent {
public:
    // `source_id` is the valuation's or the movement's id, by `kind`.
    [[nodiscard]] static std::expected<AssetEvent, DomainError> create(const Asset& asset, CalendarDate effective_date,
                                                                       std::uint64_t event_order, AssetEventKind kind,
                                                                       EntityId source_id, Money amount);

    [[nodiscard]] const EntityId& asset_id() const noexcept { return asset_id_; }
    [[nodiscard]] CalendarDate effective_date() const noexcept { return effective_date_; }
    [[nodiscard]] std::uint64_t event_order() const noexcept { return event_order_; }
    [[nodiscard]] AssetEventKind kind() const noexcept { return kind_; }
    [[nodiscard]] const EntityId& source_id() const noexcept { return source_id_; }
    [[nodiscard]] const Money& amount() const noexcept { return amount_; }

    friend bool operator==(const AssetEvent&, const AssetEvent&) = default;

private:
    AssetEvent(EntityId asset_id, CalendarDate effective_date, std::uint64_t event_order, AssetEventKind kind,
               EntityId source_id, Money amount)
        : asset_id_(asset_id), effective_date_(effective_date), event_order_(event_order), kind_(kind),
          source_id_(source_id), amount_(std::move(amount)) {}

    EntityId asset_id_;
    CalendarDate effective_date_;
    std::uint64_t event_order_;
    AssetEventKind kind_;
    EntityId source_id_;
    Money amount_;
};

// The value of a financial asset as its history tells it: unknown until the first
// valuation, then a Money of 0 or more. A failed update leaves it unchanged.
class TrackedValue {
public:
    TrackedValue() = default;

    [[nodiscard]] bool is_known() const noexcept { return value_.has_value(); }
    [[nodiscard]] const std::optional<Money>& value() const noexcept { return value_; }

    // The valuation replaces whatever was known.
    [[nodiscard]] std::expected<void, DomainError> apply_valuation(const Money& amount);
    // A movement before the first valuation changes nothing.
    [[nodiscard]] std::expected<void, DomainError> apply_movement(const Money& amount);

    friend bool operator==(const TrackedValue&, const TrackedValue&) = default;

private:
    std::optional<Money> value_;
};

// Replays the events of a financial asset, given in any order, sorted by
// (effective_date, event_order).
[[nodiscard]] std::expected<TrackedValue, DomainError> financial_asset_tracked_value(
    const Asset& asset, std::span<const AssetEvent> events);

}  // namespace quillmoor::domain
