#include "quillmoor/application/error.hpp"

#include <gtest/gtest.h>

using quillmoor::application::AccountUsage;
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
        const auto kind = static_cast<ApplicationError::Kind>(k);
        const ApplicationError e = kind == ApplicationError::Kind::AccountInUse ? ApplicationError{AccountUsage{}}
                                                                                 : ApplicationError{kind};
        EXPECT_FALSE(e.message().empty()) << e.debug();
    }
}

TEST(ErrorMessages, AccountInUseCarriesItsFourCounts) {
    const ApplicationError error{AccountUsage{3, 0, 1, 0}};
    EXPECT_EQ(error.kind(), ApplicationError::Kind::AccountInUse);
    EXPECT_EQ(error.message(), "account has financial history or dependent records");
    EXPECT_EQ(error.debug(),
              "AccountInUse(AccountUsage { transaction_entries: 3, recurring_rules: 0, reconciliations: 1, "
              "import_batches: 0 })");
    ASSERT_NE(error.account_usage(), nullptr);
    EXPECT_EQ(*error.account_usage(), (AccountUsage{3, 0, 1, 0}));
    EXPECT_EQ(error.domain_error(), nullptr);

    // The counts are part of the value: a refusal for other reasons is another error.
    EXPECT_NE(error, (ApplicationError{AccountUsage{0, 0, 1, 0}}));
    EXPECT_EQ(error, (ApplicationError{AccountUsage{3, 0, 1, 0}}));
    EXPECT_EQ(ApplicationError{ApplicationError::Kind::Repository}.account_usage(), nullptr);
    EXPECT_EQ(ApplicationError{ApplicationError::Kind::AccountInUse}.debug(),
              "AccountInUse(AccountUsage { transaction_entries: 0, recurring_rules: 0, reconciliations: 0, "
              "import_batches: 0 })");

    const std::uint64_t most = UINT64_MAX;
    EXPECT_EQ(AccountUsage({most, 0, 0, most}).debug(),
              "AccountUsage { transaction_entries: 18446744073709551615, recurring_rules: 0, reconciliations: 0, "
              "import_batches: 18446744073709551615 }");
}

}  // namespace
