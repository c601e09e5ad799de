/*
 * Builds assets, their valuations, movements and events, and replays events to find the tracked
 * value of a financial asset. Each `create` refuses bad input with a `DomainError` before anything
 * is constructed. The replay checks the whole event list, sorts pointers to the events by date and
 * event order, then feeds them one at a time to a `TrackedValue`, where a valuation sets the value
 * and a movement shifts it. The first failure ends the replay and is returned.
 */
#include "quillmoor/domain/asset.hpp"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "quillmoor/domain/household.hpp"
#include "quillmoor/domain/sort_orders.hpp"

namespace quillmoor::domain {

namespace {

// Index and enumerator value must agree, since `parse` casts one to the other and `as_str` looks
// up by value.
constexpr std::array<std::string_view, 5> asset_kind_texts{"financial_asset", "real_estate", "vehicle", "valuable",
                                                           "other"};

// The result converts to any `std::expected` whose error is `DomainError`, so the functions below
// can share it whatever they return on success.
std::unexpected<DomainError> fail(DomainError::Kind kind) { return std::unexpected(DomainError{kind}); }

}  // namespace

std::optional<AssetKind> AssetKind::parse(std::string_view text) noexcept {
    for (std::size_t i = 0; i < asset_kind_texts.size(); ++i)
        if (asset_kind_texts[i] == text) return AssetKind{static_cast<Value>(i)};
    return std::nullopt;
}

std::string_view AssetKind::as_str() const noexcept { return asset_kind_texts[value_]; }

std::expected<Asset, DomainError> Asset::create(EntityId id, EntityId household_id, std::string_view name,
                                                AssetKind kind, Currency currency,
                                                std::optional<CalendarDate> acquisition_date,
                                                std::optional<Money> acquisition_cost, bool archived,
                                                std::vector<EntityId> owners) {
    auto checked = checked_name(name, DomainError::Kind::InvalidAssetName, max_asset_name_chars);
    if (!checked) return std::unexpected(std::move(checked.error()));
    if (auto ok = checked_owners(owners, DomainError::Kind::AssetWithoutOwners, DomainError::Kind::DuplicateAssetOwner);
        !ok)
        return std::unexpected(ok.error());
    // The cost is optional; when given it must be in the asset's currency and may be zero but not
    // negative. This reads `currency` and so has to stay ahead of the move in the return.
    if (acquisition_cost) {
        if (acquisition_cost->currency != currency) return fail(DomainError::Kind::AssetValuationCurrencyMismatch);
        if (acquisition_cost->amount_minor < 0) return fail(DomainError::Kind::NegativeAssetAcquisitionCost);
    }
    return Asset{id,
                 household_id,
                 std::move(*checked),
                 kind,
                 std::move(currency),
                 acquisition_date,
                 std::move(acquisition_cost),
                 archived,
                 std::move(owners)};
}

std::expected<AssetValuation, DomainError> AssetValuation::create(EntityId id, const Asset& asset,
                                                                  CalendarDate valuation_date, Money value) {
    if (value.amount_minor < 0) return fail(DomainError::Kind::NegativeAssetValuation);
    if (value.currency != asset.currency()) return fail(DomainError::Kind::AssetValuationCurrencyMismatch);
    return AssetValuation{id, asset.id(), valuation_date, std::move(value)};
}

std::expected<FinancialAssetMovement, DomainError> FinancialAssetMovement::create(
    EntityId id, const Asset& asset, EntityId transaction_id, EntityId entry_id, EntityId account_id,
    CalendarDate effective_date, Money amount, std::optional<EntityId> correction_of, EntityId operation_key) {
    // The sign is free, as a movement can add or take away value; only zero is refused.
    if (asset.kind() != AssetKind::FinancialAsset || amount.amount_minor == 0)
        return fail(DomainError::Kind::InvalidFinancialAssetMovement);
    if (amount.currency != asset.currency()) return fail(DomainError::Kind::FinancialAssetEventMismatch);
    return FinancialAssetMovement{id,           asset.id(),     transaction_id,    entry_id,
                                  account_id,   effective_date, std::move(amount), correction_of,
                                  operation_key};
}

std::expected<AssetEvent, DomainError> AssetEvent::create(const Asset& asset, CalendarDate effective_date,
                                                          std::uint64_t event_order, AssetEventKind kind,
                                                          EntityId source_id, Money amount) {
    // Event orders start at 1. The kind-specific amount rules follow: a valuation may be zero but
    // not negative, a movement may be negative but not zero.
    if (event_order == 0 || asset.kind() != AssetKind::FinancialAsset || amount.currency != asset.currency())
        return fail(DomainError::Kind::FinancialAssetEventMismatch);
    if (kind == AssetEventKind::Valuation && amount.amount_minor < 0)
        return fail(DomainError::Kind::NegativeAssetValuation);
    if (kind == AssetEventKind::Movement && amount.amount_minor == 0)
        return fail(DomainError::Kind::InvalidFinancialAssetMovement);
    return AssetEvent{asset.id(), effective_date, event_order, kind, source_id, std::move(amount)};
}

// Replaces whatever was tracked before, including the effect of earlier movements.
std::expected<void, DomainError> TrackedValue::apply_valuation(const Money& amount) {
    if (amount.amount_minor < 0) return fail(DomainError::Kind::NegativeAssetValuation);
    value_ = amount;
    return {};
}

std::expected<void, DomainError> TrackedValue::apply_movement(const Money& amount) {
    if (amount.amount_minor == 0) return fail(DomainError::Kind::InvalidFinancialAssetMovement);
    // Without a valuation there is no base to add to, so the movement is accepted and has no
    // effect. It is not kept for later either: a following valuation is taken as it stands.
    if (!value_) return {};
    auto sum = Money::checked_add(*value_, amount);
    if (!sum) return std::unexpected(std::move(sum.error()));
    // The sum is tested before it is stored, so a failed movement leaves the value alone. From
    // 10000, a movement of -2500 gives 7500; a further -8000 would give -500 and is refused, with
    // 7500 still held.
    if (sum->amount_minor < 0) return fail(DomainError::Kind::NegativeFinancialAssetValue);
    value_ = std::move(*sum);
    return {};
}

std::expected<TrackedValue, DomainError> financial_asset_tracked_value(const Asset& asset,
                                                                       std::span<const AssetEvent> events) {
    if (asset.kind() != AssetKind::FinancialAsset) return fail(DomainError::Kind::FinancialAssetEventMismatch);

    std::unordered_set<std::uint64_t> seen_orders;
    seen_orders.reserve(events.size());
    for (const auto& event : events) {
        if (event.asset_id() != asset.id()) return fail(DomainError::Kind::FinancialAssetEventMismatch);
        // `insert` reports false for an order already present. Orders must be unique across the
        // whole list, not just within a day, which leaves no ties for the sort and makes the
        // result independent of the order of the input.
        if (!seen_orders.insert(event.event_order()).second)
            return fail(DomainError::Kind::DuplicateFinancialAssetEventOrder);
    }

    // Pointers into the caller's span, so the events are neither copied nor rearranged; they are
    // used only during this call.
    std::vector<const AssetEvent*> ordered;
    ordered.reserve(events.size());
    for (const auto& event : events) ordered.push_back(&event);
    sort_asset_events_by_date_then_order(ordered);

    TrackedValue value;
    // Order within a day matters. Take 1000 tracked, then on one day a valuation of 1100 (order 2)
    // and a movement of 200 (order 3): the result is 1300. With the two orders swapped, the
    // valuation would overwrite the movement and give 1100.
    for (const auto* event : ordered) {
        auto applied = event->kind() == AssetEventKind::Valuation ? value.apply_valuation(event->amount())
                                                                  : value.apply_movement(event->amount());
        if (!applied) return std::unexpected(std::move(applied.error()));
    }
    // Holds no value when the list is empty or has no valuation, which is a success and not an
    // error.
    return value;
}

}  // namespace quillmoor::domain
