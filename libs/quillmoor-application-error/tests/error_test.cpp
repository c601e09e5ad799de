#include "quillmoor/application/error.hpp"

#include <gtest/gtest.h>

using quillmoor::application::ApplicationError;
using quillmoor::domain::AmortizationError;
using quillmoor::domain::DomainError;

namespace {

TEST(ErrorMessages, DomainErrorsFillTheirFields) {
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
    struct Case {
        ApplicationError error;
        std::string_view message;
        std::string_view debug;
    } cases[] = {
        {DomainError::too_long(DomainError::Kind::InvalidHouseholdName, 100),
         "household name must contain between 1 and 100 characters",
         "Domain(InvalidHouseholdName { max: 100 })"},
        {AmortizationError{AmortizationError::Kind::InsufficientPayment}, "monthly payment cannot amortize the principal",
         "Amortization(InsufficientPayment)"},
        {AmortizationError{AmortizationError::Kind::Overflow}, "arithmetic overflow", "Amortization(Overflow)"},
        {ApplicationError::Kind::InvalidCsvEncoding, "Le fichier CSV n'est pas encod\xC3\xA9 en UTF-8.",
         "InvalidCsvEncoding"},
        {ApplicationError::Kind::Repository, "repository operation failed", "Repository"},
        {ApplicationError::Kind::DetailedMortgageConflict,
         "detailed mortgage terms conflict with the current loan, valuation or schedule; refresh the loan",
         "DetailedMortgageConflict"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.error.message(), c.message);
        EXPECT_EQ(c.error.debug(), c.debug);
    }
}

TEST(ErrorMessages, EveryVariantHasANameAndAMessage) {
    for (int k = 0; k <= static_cast<int>(DomainError::Kind::InvalidCategoryRulePattern); ++k) {
        const DomainError e{static_cast<DomainError::Kind>(k)};
        EXPECT_FALSE(DomainError::name(e.kind()).empty());
        EXPECT_FALSE(e.message().empty());
        EXPECT_NE(e.message().back(), '.');
    }
    EXPECT_EQ(static_cast<int>(DomainError::Kind::InvalidCategoryRulePattern), 57);
    EXPECT_EQ(static_cast<int>(AmortizationError::Kind::Overflow), 7);
    for (int k = 2; k <= static_cast<int>(ApplicationError::Kind::Repository); ++k) {
        const ApplicationError e{static_cast<ApplicationError::Kind>(k)};
        EXPECT_FALSE(e.message().empty()) << e.debug();
    }
}

}  // namespace
