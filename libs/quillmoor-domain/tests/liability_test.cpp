/*
 * Covers the creation of liabilities and their valuations: which input is accepted, what is
 * stored, and which error is returned when several rules are broken at once. The order of the
 * checks matters because a caller sees only the first failure, so many cases break more than one
 * rule on purpose.
 */
#include "quillmoor/domain/liability.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quillmoor::domain;

namespace {

using K = DomainError::Kind;

EntityId id(std::uint8_t n) {
    EntityId::Bytes b{};
    b.fill(n);
    return EntityId::from_bytes(b);
}
// `value()` throws on a bad code or date, so a mistyped literal fails loudly instead of yielding a
// meaningless value.
Currency cur(std::string_view code) { return Currency::parse(code).value(); }
Money eur(std::int64_t minor) { return Money{cur("EUR"), minor}; }
Money usd(std::int64_t minor) { return Money{cur("USD"), minor}; }
CalendarDate date(std::string_view iso) { return CalendarDate::parse_iso(iso).value(); }

const EntityId p1 = id(1), p2 = id(2);

TEST(LiabilityKind, ParsesOnlyTheExactStoredTexts) {
    for (auto kind :
         {LiabilityKind::Mortgage, LiabilityKind::CarLoan, LiabilityKind::PersonalLoan, LiabilityKind::OtherDebt})
        EXPECT_EQ(LiabilityKind::parse(LiabilityKind{kind}.as_str()), LiabilityKind{kind});
    EXPECT_EQ(LiabilityKind{LiabilityKind::CarLoan}.as_str(), "car_loan");
    // Nothing is trimmed or case-folded: a capital, a space in place of the underscore or a
    // trailing space is enough for a refusal.
    for (std::string_view text : {"", "Mortgage", "car loan", "other", "mortgage "})
        EXPECT_FALSE(LiabilityKind::parse(text)) << text;
}

TEST(Liability, KeepsTrimmedNameOwnersAndLinkedAsset) {
    const auto liability = Liability::create(id(10), id(99), "  Prêt auto ", LiabilityKind::CarLoan, cur("EUR"),
                                             eur(1500000), date("2023-09-15"), false, {p2, p1}, id(20));
    ASSERT_TRUE(liability) << liability.error().debug();
    EXPECT_EQ(liability->name(), "Prêt auto");
    // Owners keep the order given, p2 before p1; sorting them would break this check.
    EXPECT_EQ(liability->owners(), (std::vector{p2, p1}));
    EXPECT_EQ(liability->linked_asset_id(), id(20));
    EXPECT_EQ(liability->original_amount(), eur(1500000));
}

TEST(Liability, ChecksInOrderAndReportsTheFirstRuleBroken) {
    // Rules run in the order name, owners, currency, sign. The case with no owner also has a
    // negative dollar amount, yet reports the owners; with a valid owner the same amount reports
    // the currency, and only a negative euro amount reaches the sign check. Zero is allowed.
    const struct {
        const char* what;
        std::string name;
        std::vector<EntityId> owners;
        std::optional<Money> original;
        std::optional<K> error;
    } cases[] = {
        {"100 characters", std::string(100, 'x'), {p1}, std::nullopt, std::nullopt},
        {"101 characters", std::string(101, 'x'), {p1}, std::nullopt, K::InvalidLiabilityName},
        {"blank name before missing owners", " \n ", {}, std::nullopt, K::InvalidLiabilityName},
        {"no owner", "Dette", {}, usd(-1), K::LiabilityWithoutOwners},
        {"duplicate owner", "Dette", {p1, p2, p1}, usd(-1), K::DuplicateLiabilityOwner},
        {"currency before sign", "Dette", {p1}, usd(-1), K::LiabilityValuationCurrencyMismatch},
        {"negative original amount", "Dette", {p1}, eur(-1), K::NegativeLiabilityOriginalAmount},
        {"zero original amount", "Dette", {p1}, eur(0), std::nullopt},
    };
    for (const auto& c : cases) {
        const auto liability = Liability::create(id(10), id(99), c.name, LiabilityKind::OtherDebt, cur("EUR"),
                                                 c.original, std::nullopt, false, c.owners, std::nullopt);
        if (!c.error) {
            EXPECT_TRUE(liability) << c.what;
            continue;
        }
        ASSERT_FALSE(liability) << c.what;
        EXPECT_EQ(liability.error().kind(), *c.error) << c.what;
        // The limit is read for name errors only, as the other kinds checked here concern owners
        // and amounts, not a length.
        if (*c.error == K::InvalidLiabilityName) {
            EXPECT_EQ(liability.error().max(), 100u);
        }
    }
}

TEST(LiabilityValuation, SignIsCheckedBeforeCurrency) {
    const auto liability = Liability::create(id(10), id(99), "Crédit", LiabilityKind::PersonalLoan, cur("EUR"),
                                             std::nullopt, std::nullopt, false, {p1}, std::nullopt)
                               .value();
    // The order is the reverse of the one for a liability's original amount: minus one dollar
    // breaks both rules and reports the sign here, the currency there.
    EXPECT_EQ(LiabilityValuation::create(id(30), liability, date("2025-01-01"), usd(-1)).error().kind(),
              K::NegativeLiabilityValuation);
    EXPECT_EQ(LiabilityValuation::create(id(30), liability, date("2025-01-01"), usd(1)).error().kind(),
              K::LiabilityValuationCurrencyMismatch);
    // Zero is a valid valuation, as for a debt that is fully paid off.
    const auto ok = LiabilityValuation::create(id(30), liability, date("2025-01-01"), eur(0));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->liability_id(), liability.id());
}

}  // namespace
