/*
 * Pins down how currency codes and identifiers are parsed and how money arithmetic behaves at the
 * edges of the 64-bit range. Fallible calls return either a value or an error, and the currency
 * and money tests compare that error with a fully built one. The small helpers build the operands,
 * and the tests share no mutable state, so their order does not matter.
 */
#include "quillmoor/domain/money.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <set>

using namespace quillmoor::domain;

namespace {

constexpr auto i64max = std::numeric_limits<std::int64_t>::max();
constexpr auto i64min = std::numeric_limits<std::int64_t>::min();

// value() throws when the code is refused, so a mistyped code in a test fails there rather than
// yielding a half-built currency.
Currency cur(std::string_view code) { return Currency::parse(code).value(); }
Money eur(std::int64_t minor) { return Money{cur("EUR"), minor}; }

TEST(Currency, ParseUpperCasesThreeAsciiLetters) {
    for (auto text : {"eur", "Eur", "EUR"}) EXPECT_EQ(cur(text).code(), "EUR") << text;
    EXPECT_EQ(Currency::default_currency().code(), "EUR");
}

TEST(Currency, ParseRefusesAnythingElseKeepingTheInput) {
    // Surrounding spaces are refused, not trimmed. The escaped entry is three bytes long but holds
    // no ASCII letters, so a length check alone would let it through.
    for (std::string_view text : {"EU", "EURO", "", " EUR", "EUR ", "E1R", "\xE2\x82\xAC", "E-R"}) {
        const auto parsed = Currency::parse(text);
        ASSERT_FALSE(parsed) << text;
        EXPECT_EQ(parsed.error(), DomainError::invalid_currency(std::string{text}));
    }
}

TEST(Money, CheckedArithmeticEdges) {
    const DomainError overflow{DomainError::Kind::MoneyOverflow};
    EXPECT_EQ(Money::checked_add(eur(i64max), eur(1)).error(), overflow);
    EXPECT_EQ(Money::checked_add(eur(i64min), eur(-1)).error(), overflow);
    EXPECT_EQ(Money::checked_add(eur(i64max), eur(-1)).value(), eur(i64max - 1));
    EXPECT_EQ(Money::checked_sub(eur(i64min), eur(1)).error(), overflow);
    EXPECT_EQ(Money::checked_sub(eur(i64max), eur(-1)).error(), overflow);
    EXPECT_EQ(Money::checked_neg(eur(0)).value(), eur(0));
    // The negative range reaches one further than the positive one: -i64min would be i64max + 1,
    // while -i64max still fits.
    EXPECT_EQ(Money::checked_neg(eur(i64min)).error(), overflow);
    EXPECT_EQ(Money::checked_neg(eur(i64max)).value(), eur(-i64max));
}

TEST(Money, CurrencyMismatchComesBeforeOverflow) {
    const Money usd{cur("USD"), 3};
    EXPECT_EQ(Money::checked_add(eur(5), usd).error(), DomainError::currency_mismatch("EUR", "USD"));
    EXPECT_EQ(Money::checked_add(usd, eur(5)).error(), DomainError::currency_mismatch("USD", "EUR"));
    // i64max + 1 would overflow too, so this result shows that the currencies are compared before
    // the amounts are added.
    EXPECT_EQ(Money::checked_add(eur(i64max), Money{cur("USD"), 1}).error(),
              DomainError::currency_mismatch("EUR", "USD"));
    EXPECT_EQ(Money::checked_sub(eur(5), usd).error(), DomainError::currency_mismatch("EUR", "USD"));
}

TEST(EntityId, GeneratedIdentifiersAreVersionFourInCanonicalText) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const auto text = EntityId::generate().to_string();
        // Fatal, because the checks below index up to position 23 and would read outside a shorter
        // string.
        ASSERT_EQ(text.size(), 36u);
        for (std::size_t pos : {8u, 13u, 18u, 23u}) EXPECT_EQ(text[pos], '-');
        EXPECT_EQ(text[14], '4');
        // The variant bits 10 lead this hex digit, which leaves 8, 9, a or b.
        EXPECT_NE(std::string_view{"89ab"}.find(text[19]), std::string_view::npos);
        for (char c : text) EXPECT_FALSE(c >= 'A' && c <= 'Z');
        EXPECT_TRUE(seen.insert(text).second);
    }
}

TEST(EntityIdText, AcceptsEveryStandardFormInEitherCase) {
    const auto expected = EntityId::parse("67e55044-10b1-426f-9247-bb680e5fe0c8");
    ASSERT_TRUE(expected);
    EXPECT_EQ(expected->to_string(), "67e55044-10b1-426f-9247-bb680e5fe0c8");
    for (const char* text : {"67E55044-10B1-426F-9247-BB680E5FE0C8", "67e5504410b1426f9247bb680e5fe0c8",
                             "67E5504410B1426F9247BB680E5FE0C8", "{67e55044-10b1-426f-9247-bb680e5fe0c8}",
                             "urn:uuid:67e55044-10b1-426f-9247-bb680e5fe0c8", "67e55044-10b1-426F-9247-bb680e5fe0C8"}) {
        EXPECT_EQ(EntityId::parse(text), expected) << text;
    }
    // Version and variant are not checked.
    EXPECT_TRUE(EntityId::parse("00000000-0000-0000-0000-000000000000"));
}

TEST(EntityIdText, RefusesEverythingElse) {
    // Near misses of the accepted forms: a dash moved by one place at the right total length, an
    // unclosed brace, braces around the undashed form, and stray spaces.
    for (const char* text : {"", "67e55044-10b1-426f-9247-bb680e5fe0cg", "67e55044x10b1-426f-9247-bb680e5fe0c8",
                             "67e5504-410b1-426f-9247-bb680e5fe0c8", "67e55044-10b1-426f-9247-bb680e5fe0c8 ",
                             " 67e55044-10b1-426f-9247-bb680e5fe0c8", "{67e55044-10b1-426f-9247-bb680e5fe0c8",
                             "[67e55044-10b1-426f-9247-bb680e5fe0c8]", "urn:uid:67e55044-10b1-426f-9247-bb680e5fe0c8",
                             "{67e5504410b1426f9247bb680e5fe0c8}", "67e55044-10b1-426f-9247-bb680e5fe0c",
                             "zzzzzzzz-zzzz-zzzz-zzzz-zzzzzzzzzzzz"}) {
        EXPECT_FALSE(EntityId::parse(text)) << text;
    }
}

}  // namespace
