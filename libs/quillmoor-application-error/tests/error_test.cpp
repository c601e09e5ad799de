/*
 * Pins the exact text and the equality of the domain, amortization and application errors. Tables
 * of cases compare message() and debug() for chosen errors, and arrays generated from the macro
 * lists then check the order, name and message of each listed variant. The last two tests cover
 * application errors with a payload: what the accessors return, how the payload is printed and
 * that it takes part in comparison.
 */
#include "quillmoor/application/error.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string_view>

using quillmoor::application::AccountUsage;
using quillmoor::application::ApplicationError;
using quillmoor::application::UnresolvedPlannedTransaction;
using quillmoor::domain::AmortizationError;
using quillmoor::domain::DomainError;

namespace {

TEST(ErrorMessages, DomainErrorsFillTheirFields) {
    // The rows initialise the error from a factory's result or from a bare kind, so this table
    // also needs the constructor from a kind to stay implicit.
    struct Case {
        DomainError error;
        std::string_view message;
        std::string_view debug;
    } cases[] = {
        {DomainError::too_long(DomainError::Kind::InvalidHouseholdName, 100),
         "household name must contain between 1 and 100 characters", "InvalidHouseholdName { max: 100 }"},
        {DomainError::too_long(DomainError::Kind::InvalidTransactionLabel, 200),
         "transaction label must contain between 1 and 200 characters", "InvalidTransactionLabel { max: 200 }"},
        {DomainError::currency_mismatch("EUR", "USD"), "currency mismatch: EUR and USD",
         R"(CurrencyMismatch { left: "EUR", right: "USD" })"},
        {DomainError::invalid_currency("eu"), "invalid currency code: eu", R"(InvalidCurrency { code: "eu" })"},
        {DomainError::invalid_currency(""), "invalid currency code: ", R"(InvalidCurrency { code: "" })"},
        {DomainError::Kind::MoneyOverflow, "monetary amount overflow", "MoneyOverflow"},
        {DomainError::Kind::InvalidCategoryRulePattern,
         "category rule pattern must contain 2 to 100 meaningful characters", "InvalidCategoryRulePattern"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.error.message(), c.message);
        EXPECT_EQ(c.error.debug(), c.debug);
    }
}

TEST(ErrorMessages, ApplicationErrorsWrapDomainErrorsUnchanged) {
    // Each row converts a domain error, an amortization error or a kind into an application error,
    // so making those constructors explicit would stop this table compiling. Wrapping keeps the
    // inner message as it is and adds only the outer name to the debug form: InsufficientPayment
    // becomes Amortization(InsufficientPayment).
    struct Case {
        ApplicationError error;
        std::string_view message;
        std::string_view debug;
    } cases[] = {
        {DomainError::too_long(DomainError::Kind::InvalidHouseholdName, 100),
         "household name must contain between 1 and 100 characters", "Domain(InvalidHouseholdName { max: 100 })"},
        {AmortizationError{AmortizationError::Kind::InsufficientPayment},
         "monthly payment cannot amortize the principal", "Amortization(InsufficientPayment)"},
        {AmortizationError{AmortizationError::Kind::Overflow}, "arithmetic overflow", "Amortization(Overflow)"},
        {ApplicationError::Kind::InvalidCsvEncoding, "Le fichier CSV n'est pas encod\xC3\xA9 en UTF-8.",
         "InvalidCsvEncoding"},
        {ApplicationError::Kind::Repository, "repository operation failed", "Repository"},
        {ApplicationError::Kind::DiskFull, "the disk is full; nothing was saved", "DiskFull"},
        {ApplicationError::Kind::DiskFailure, "the disk reported an I/O error; nothing was saved", "DiskFailure"},
        {ApplicationError::Kind::LedgerSumOutOfRange, "a balance or a kept sum would leave 64 bits; nothing was saved",
         "LedgerSumOutOfRange"},
        {ApplicationError::Kind::DetailedMortgageConflict,
         "detailed mortgage terms conflict with the current loan, valuation or schedule; refresh the loan",
         "DetailedMortgageConflict"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.error.message(), c.message);
        EXPECT_EQ(c.error.debug(), c.debug);
    }
}

// Every variant, enumerated from the same X-macro lists the enumerations are
// made of, so a variant added to a list is checked without touching this test.
template <typename Error>
struct Variant {
    typename Error::Kind kind;
    std::string_view name;
};

// The macro ignores the message and ends with a comma, so the list expands straight into array
// elements. It is redefined for each error type because the enumerator has to be qualified with
// that type.
#define QUILLMOOR_X(name, message) {DomainError::Kind::name, #name},
constexpr Variant<DomainError> kDomainVariants[] = {QUILLMOOR_DOMAIN_ERRORS(QUILLMOOR_X)};
#undef QUILLMOOR_X
#define QUILLMOOR_X(name, message) {AmortizationError::Kind::name, #name},
constexpr Variant<AmortizationError> kAmortizationVariants[] = {QUILLMOOR_AMORTIZATION_ERRORS(QUILLMOOR_X)};
#undef QUILLMOOR_X
#define QUILLMOOR_X(name, message) {ApplicationError::Kind::name, #name},
// Domain and Amortization are not in this list, which is why the positions below are shifted by
// two.
constexpr Variant<ApplicationError> kApplicationVariants[] = {QUILLMOOR_APPLICATION_ERRORS(QUILLMOOR_X)};
#undef QUILLMOOR_X

TEST(ErrorMessages, EveryVariantHasANameAndAMessage) {
    for (std::size_t k = 0; k < std::size(kDomainVariants); ++k) {
        const auto& variant = kDomainVariants[k];
        // The list order is the enumeration order.
        EXPECT_EQ(static_cast<std::size_t>(variant.kind), k) << variant.name;
        const DomainError e{variant.kind};
        EXPECT_EQ(DomainError::name(e.kind()), variant.name);
        EXPECT_FALSE(e.message().empty()) << variant.name;
        // Only the domain messages are held to having no closing full stop; the application
        // message about CSV encoding, for one, ends with it.
        EXPECT_NE(e.message().back(), '.') << variant.name;
    }
    for (std::size_t k = 0; k < std::size(kAmortizationVariants); ++k) {
        const auto& variant = kAmortizationVariants[k];
        // A mismatch between position and value would make a table indexed by the kind return
        // another variant's text.
        EXPECT_EQ(static_cast<std::size_t>(variant.kind), k) << variant.name;
        const AmortizationError e{variant.kind};
        EXPECT_EQ(AmortizationError::name(e.kind()), variant.name);
        EXPECT_FALSE(e.message().empty()) << variant.name;
    }
    // Domain and Amortization come first and carry the errors above.
    for (std::size_t k = 0; k < std::size(kApplicationVariants); ++k) {
        const auto& variant = kApplicationVariants[k];
        // The first listed variant, at k = 0, must have the value 2, since the name table in the
        // implementation puts two entries before the list.
        EXPECT_EQ(static_cast<std::size_t>(variant.kind), k + 2) << variant.name;
        // Building from the kind alone is allowed for every variant here, because the two kinds
        // that constructor asserts against are outside the list.
        const ApplicationError e{variant.kind};
        EXPECT_EQ(ApplicationError::name(e.kind()), variant.name);
        EXPECT_FALSE(e.message().empty()) << e.debug();
    }
}

TEST(ErrorMessages, AccountInUseCarriesItsFourCounts) {
    // The counts follow the order of the debug form: 3 transaction entries, 0 recurring rules, 1
    // reconciliation and 0 import batches. Two differing non-zero values make a swapped field show
    // up.
    const ApplicationError error{AccountUsage{3, 0, 1, 0}};
    EXPECT_EQ(error.kind(), ApplicationError::Kind::AccountInUse);
    EXPECT_EQ(error.message(), "account has financial history or dependent records");
    EXPECT_EQ(error.debug(),
              "AccountInUse(AccountUsage { transaction_entries: 3, recurring_rules: 0, reconciliations: 1, "
              "import_batches: 0 })");
    // An assertion that ends the test on failure, because the next line dereferences the pointer.
    ASSERT_NE(error.account_usage(), nullptr);
    EXPECT_EQ(*error.account_usage(), (AccountUsage{3, 0, 1, 0}));
    EXPECT_EQ(error.domain_error(), nullptr);

    // The counts are part of the value: a refusal for other reasons is another error.
    EXPECT_NE(error, (ApplicationError{AccountUsage{0, 0, 1, 0}}));
    EXPECT_EQ(error, (ApplicationError{AccountUsage{3, 0, 1, 0}}));
    EXPECT_EQ(ApplicationError{ApplicationError::Kind::Repository}.account_usage(), nullptr);
    // Built from its kind alone, this error still holds a usage payload with all counts zero, so
    // its debug form keeps the same shape.
    EXPECT_EQ(ApplicationError{ApplicationError::Kind::AccountInUse}.debug(),
              "AccountInUse(AccountUsage { transaction_entries: 0, recurring_rules: 0, reconciliations: 0, "
              "import_batches: 0 })");

    // The largest 64-bit count must print in full; passing through a signed type would turn it
    // into -1.
    const std::uint64_t most = UINT64_MAX;
    EXPECT_EQ(AccountUsage({most, 0, 0, most}).debug(),
              "AccountUsage { transaction_entries: 18446744073709551615, recurring_rules: 0, reconciliations: 0, "
              "import_batches: 18446744073709551615 }");
}

TEST(ErrorMessages, AnAmbiguousForecastMayNameThePlannedTransactionsToResolve) {
    constexpr quillmoor::domain::EntityId::Bytes account_bytes{0x12, 0x34, 0x56, 0x78, 0x9a, 0xbc, 0x4d, 0xef,
                                                               0x81, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef};
    // Values below 16 check the zero padding of the printed id: 1 becomes 01, 10 becomes 0a and 16
    // becomes 10.
    constexpr quillmoor::domain::EntityId::Bytes transaction_bytes{1,    2,  3,  4,  5,  6,  0x47, 8,
                                                                   0x89, 10, 11, 12, 13, 14, 15,   16};
    // Dereferenced without a check, which relies on 10 January 2027 being a valid date.
    const auto day = *quillmoor::domain::CalendarDate::from_ymd(2027, 1, 10);
    const UnresolvedPlannedTransaction named{
        quillmoor::domain::EntityId::from_bytes(account_bytes),
        {{quillmoor::domain::EntityId::from_bytes(transaction_bytes), day, "Krankenkasse Januar"}}};
    const ApplicationError error{named};
    EXPECT_EQ(error.kind(), ApplicationError::Kind::AmbiguousForecast);
    EXPECT_EQ(error.message(), "forecast sources are ambiguous; resolve the planned transaction provenance");
    // The label, the user's own words, stays out of the debug form.
    EXPECT_EQ(error.debug(),
              "AmbiguousForecast(UnresolvedPlannedTransaction { account_id: \"12345678-9abc-4def-8123-456789abcdef\", "
              "transactions: [\"01020304-0506-4708-890a-0b0c0d0e0f10\" 2027-01-10] })");
    ASSERT_NE(error.unresolved_planned(), nullptr);
    EXPECT_EQ(*error.unresolved_planned(), named);
    // The kinds are equal here, so the difference comes from the payload alone.
    EXPECT_NE(error, ApplicationError{ApplicationError::Kind::AmbiguousForecast});
    EXPECT_EQ(ApplicationError{ApplicationError::Kind::AmbiguousForecast}.unresolved_planned(), nullptr);
    // Unlike AccountInUse, this kind gets no default payload when built alone: the accessor gives
    // null and the debug form is the bare name.
    EXPECT_EQ(ApplicationError{ApplicationError::Kind::AmbiguousForecast}.debug(), "AmbiguousForecast");
}

}  // namespace
