/*
 * Creates liabilities and their dated valuations, and converts liability kinds to and from text.
 * Liability::create checks the name, then the owners, then the original amount, and reports the
 * first failure. A valuation is created against an existing Liability, from which it takes the
 * currency to check and the id to store.
 */
#include "quillmoor/domain/liability.hpp"

#include "quillmoor/domain/household.hpp"

namespace quillmoor::domain {

namespace {

std::unexpected<DomainError> fail(DomainError::Kind kind) { return std::unexpected(DomainError{kind}); }

}  // namespace

std::optional<LiabilityKind> LiabilityKind::parse(std::string_view text) noexcept {
    // The index of the matching text becomes the Value, and as_str does the reverse, so the text
    // table has to follow the enumerator order. Matching is exact, including case.
    for (std::size_t i = 0; i < liability_kind_texts.size(); ++i)
        if (liability_kind_texts[i] == text) return LiabilityKind{static_cast<Value>(i)};
    return std::nullopt;
}

std::string_view LiabilityKind::as_str() const noexcept { return liability_kind_texts[value_]; }

std::expected<Liability, DomainError> Liability::create(EntityId id, EntityId household_id, std::string_view name,
                                                        LiabilityKind kind, Currency currency,
                                                        std::optional<Money> original_amount,
                                                        std::optional<CalendarDate> start_date, bool archived,
                                                        std::vector<EntityId> owners,
                                                        std::optional<EntityId> linked_asset_id) {
    auto checked = checked_name(name, DomainError::Kind::InvalidLiabilityName, max_liability_name_chars);
    if (!checked) return std::unexpected(std::move(checked.error()));
    if (auto ok = checked_owners(owners, DomainError::Kind::LiabilityWithoutOwners,
                                 DomainError::Kind::DuplicateLiabilityOwner);
        !ok)
        return std::unexpected(ok.error());
    // The original amount may be missing. When given, it has to be in the liability's own currency
    // and not negative; zero is accepted.
    if (original_amount) {
        if (original_amount->currency != currency) return fail(DomainError::Kind::LiabilityValuationCurrencyMismatch);
        if (original_amount->amount_minor < 0) return fail(DomainError::Kind::NegativeLiabilityOriginalAmount);
    }
    // Name, currency, amount and owners are moved only here, after the checks that read them.
    return Liability{
        id,         household_id, std::move(*checked), kind,           std::move(currency), std::move(original_amount),
        start_date, archived,     std::move(owners),   linked_asset_id};
}

std::expected<LiabilityValuation, DomainError> LiabilityValuation::create(EntityId id, const Liability& liability,
                                                                          CalendarDate valuation_date,
                                                                          Money outstanding) {
    // Zero is allowed, so a fully repaid debt can still be valued. The sign is checked before the
    // currency, so an amount wrong in both ways reports NegativeLiabilityValuation.
    if (outstanding.amount_minor < 0) return fail(DomainError::Kind::NegativeLiabilityValuation);
    if (outstanding.currency != liability.currency())
        return fail(DomainError::Kind::LiabilityValuationCurrencyMismatch);
    return LiabilityValuation{id, liability.id(), valuation_date, std::move(outstanding)};
}

}  // namespace quillmoor::domain
