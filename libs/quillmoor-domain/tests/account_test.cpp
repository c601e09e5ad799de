/*
 * Tests the stored texts of account types, the creation of accounts and the handling of IBANs.
 * Most cases sit in small tables that a loop runs through, and the input is streamed into many of
 * the assertions so that a failure names its row. The IBAN tests start from a valid account, apply
 * with_iban and look at the returned copy or at the error.
 */
#include "quillmoor/domain/account.hpp"

#include <gtest/gtest.h>

using namespace quillmoor::domain;

namespace {

using K = DomainError::Kind;

// value() throws when the code is not accepted, so a wrong code in a test shows up as a failure at
// once.
Currency cur(std::string_view code) { return Currency::parse(code).value(); }

// A valid account without an IBAN, on which the IBAN tests build.
Account account() {
    return Account::create(EntityId::generate(), EntityId::generate(), "Compte courant", AccountType::Checking,
                           cur("EUR"), {EntityId::generate()})
        .value();
}

TEST(AccountType, StoredTextsRoundTrip) {
    for (auto type : {AccountType::Checking, AccountType::Savings, AccountType::Cash, AccountType::CreditCard,
                      AccountType::Investment})
        EXPECT_EQ(AccountType::parse(AccountType{type}.as_str()), AccountType{type});
    EXPECT_EQ(AccountType{AccountType::CreditCard}.as_str(), "credit_card");
    // The stored text is in small letters, and parse does not ignore case.
    EXPECT_FALSE(AccountType::parse("Checking"));
    EXPECT_FALSE(AccountType::parse(""));
}

// The first row breaks two rules, a name that is too long and no owners, and expects the name
// error; this pins the order of the checks.
TEST(Account, CreateChecksInOrder) {
    const auto p1 = EntityId::generate();
    const auto p2 = EntityId::generate();
    // One character over the limit of 100 that the expected errors carry.
    const std::string long_name(101, 'a');
    struct Case {
        const char* what;
        std::string name;
        std::vector<EntityId> owners;
        DomainError error;
    };
    const std::vector<Case> cases{
        {"name before owners", long_name, {}, DomainError::too_long(K::InvalidAccountName, 100)},
        {"blank name", "   ", {p1}, DomainError::too_long(K::InvalidAccountName, 100)},
        {"no owner", "Livret", {}, K::AccountWithoutOwners},
        {"owner twice", "Livret", {p1, p2, p1}, K::DuplicateAccountOwner},
        {"same owner adjacent", "Livret", {p2, p2}, K::DuplicateAccountOwner},
    };
    for (const auto& c : cases) {
        const auto made = Account::create(EntityId::generate(), EntityId::generate(), c.name, AccountType::Savings,
                                          cur("EUR"), c.owners);
        ASSERT_FALSE(made) << c.what;
        EXPECT_EQ(made.error(), c.error) << c.what << ": " << made.error().debug();
    }
}

// The owners are passed as p2, p1 and must come back that way, so sorting them inside create would
// fail this test.
TEST(Account, CreateKeepsOwnerOrderAndTrimmedName) {
    const auto p1 = EntityId::generate();
    const auto p2 = EntityId::generate();
    const auto made =
        Account::create(EntityId::generate(), EntityId::generate(), " Joint ", AccountType::Cash, cur("CHF"), {p2, p1});
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name(), "Joint");
    EXPECT_EQ(made->owners(), (std::vector<EntityId>{p2, p1}));
    EXPECT_EQ(made->currency(), cur("CHF"));
    EXPECT_FALSE(made->iban());
}

TEST(Iban, NormalizeDropsWhiteSpaceAndUpperCasesAsciiOnly) {
    // NBSP, tab, narrow NBSP and U+3000 are white space; the hyphen and the accented letter are kept as they are.
    EXPECT_EQ(normalize_iban_text(" fr76\xC2\xA0"
                                  "30 06\t\xE2\x80\xAF"
                                  "x-\xC3\xA9\xE3\x80\x80"),
              "FR763006X-\xC3\xA9");
    EXPECT_EQ(normalize_iban_text(""), "");
}

// The account starts with an IBAN, so the test shows that blank text removes a value and not
// merely that none was set. A missing text, an empty one and one of white space only are treated
// alike, and none of them is an error.
TEST(Iban, AbsentOrBlankTextLeavesNoIban) {
    const auto with = account().with_iban("DE89370400440532013000").value();
    ASSERT_TRUE(with.iban());
    for (std::optional<std::string_view> text :
         {std::optional<std::string_view>{}, std::optional<std::string_view>{""},
          std::optional<std::string_view>{"   "}, std::optional<std::string_view>{"\xC2\xA0\t"}}) {
        const auto changed = with.with_iban(text);
        ASSERT_TRUE(changed);
        EXPECT_FALSE(changed->iban());
    }
}

// Covers typed forms with spaces, no-break spaces, small letters and a trailing line break, and
// accepted lengths from 15 to 33 characters.
TEST(Iban, AcceptedTextsAreStoredNormalised) {
    struct Case {
        std::string_view typed;
        std::string_view stored;
    };
    const Case cases[] = {
        {"de89 3704 0044 0532 0130 00", "DE89370400440532013000"},
        {"FR14\xC2\xA0"
         "2004\xC2\xA0"
         "1010 0505 0001 3m02 606",
         "FR1420041010050500013M02606"},
        {" GB82WEST12345698765432\n", "GB82WEST12345698765432"},
        {"NO9386011117947", "NO9386011117947"},                                      // shortest: 15
        {"LC55HEMM000100010012001200023015", "LC55HEMM000100010012001200023015"},    // 32
        {"RU8904452522540702810000001234567", "RU8904452522540702810000001234567"},  // 33
    };
    for (const auto& c : cases) {
        const auto changed = account().with_iban(c.typed);
        ASSERT_TRUE(changed) << c.typed;
        // The IBAN is optional; comparing it with a string also fails when it is absent.
        EXPECT_EQ(changed->iban(), std::string{c.stored});
    }
}

// The rows have different faults but expect the same error, so a caller cannot tell from it what
// was wrong with the text.
TEST(Iban, RefusedTexts) {
    // The lengths 21, 31 and 32 lie between the shortest and the longest text accepted above, so a
    // check of the overall range alone would not catch them; the length has to fit the country.
    const std::string_view cases[] = {
        "DE89370400440532013001",               // one digit changed
        "DE88370400440532013000",               // check digits changed
        "DE89-3704-0044-0532-0130-00",          // hyphens
        "ZZ89370400440532013000",               // country not in the table
        "DE8937040044053201300",                // DE but 21 characters
        "LC55HEMM00010001001200120002301",      // LC but 31 characters
        "RU890445252254070281000000123456",     // RU but 32 characters
        "12DE370400440532013000",               // country code not letters
        "DEAB370400440532013000",               // check digits not digits
        "DE89370400440532013\xC3\xA9",          // non-ASCII character
        "NO938601111794",                       // 14 characters
        "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",  // 35 characters
    };
    for (auto text : cases) {
        const auto changed = account().with_iban(text);
        ASSERT_FALSE(changed) << text;
        EXPECT_EQ(changed.error(), DomainError{K::InvalidIban});
    }
}

}  // namespace
