/*
 * Defines two error types, each generated from a macro list that pairs a variant name with its
 * English message, so one new entry in a list extends the matching enum and any other expansion of
 * that list. An error starts from a bare kind or, in the first type, from a factory that also
 * takes the values its message names. It is then handed back inside `std::expected` and read
 * through const accessors. Neither type has setters, so an error changes only when a whole one is
 * assigned or moved from. The two types share no state and do not convert into each other.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillmoor::domain {

// X(name, message): every variant of DomainError in declaration order. The
// placeholders {code}, {left}, {right} and {max} stand for the variant's fields.
#define QUILLMOOR_DOMAIN_ERRORS(X)                                                                                    \
    X(InvalidCurrency, "invalid currency code: {code}")                                                               \
    X(CurrencyMismatch, "currency mismatch: {left} and {right}")                                                      \
    X(MoneyOverflow, "monetary amount overflow")                                                                      \
    X(InvalidQuantity, "quantity must be non-negative with at most eight decimal places")                             \
    X(QuantityOverflow, "quantity arithmetic overflow or negative result")                                            \
    X(InvalidPrice, "price must be non-negative with at most eight decimal places")                                   \
    X(InvalidAveragePrice, "average price requires a positive quantity and a non-negative cost basis")                \
    X(InvalidInvestmentInstrumentName, "investment instrument name must contain between 1 and {max} characters")      \
    X(InvalidInvestmentSymbol, "investment symbol must contain at most 32 non-whitespace ASCII characters")           \
    X(InvalidInvestmentIsin, "ISIN must contain two letters, nine alphanumeric characters and one digit")             \
    X(InvalidHouseholdName, "household name must contain between 1 and {max} characters")                             \
    X(InvalidPersonName, "person display name must contain between 1 and {max} characters")                           \
    X(InvalidAccountName, "account name must contain between 1 and {max} characters")                                 \
    X(InvalidIban, "invalid IBAN")                                                                                    \
    X(AccountWithoutOwners, "an account must have at least one owner")                                                \
    X(DuplicateAccountOwner, "an account owner is duplicated")                                                        \
    X(InvalidCategoryName, "category name must contain between 1 and {max} characters")                               \
    X(InvalidTransactionLabel, "transaction label must contain between 1 and {max} characters")                       \
    X(SplitAmountMismatch, "transaction split does not equal its entry")                                              \
    X(DuplicateTransactionCategory, "a transaction category is duplicated")                                           \
    X(InvalidTransactionSplitSign, "a transaction split has an incompatible sign")                                    \
    X(SameTransferAccount, "a transfer must use two different accounts")                                              \
    X(InvalidTransferAmount, "a transfer amount must be non-zero")                                                    \
    X(TransferAmountMismatch, "transfer entries must have opposite and equal amounts")                                \
    X(TransactionKindMismatch, "transaction kind does not match its aggregate")                                       \
    X(InvalidBudgetMonth, "budget month must have a year from 1 to 9999 and a month from 1 to 12")                    \
    X(BudgetCategoryNotExpense, "budget lines require an expense category")                                           \
    X(BudgetCategoryHouseholdMismatch, "budget category does not belong to the budget household")                     \
    X(NegativeBudgetAmount, "planned budget amount cannot be negative")                                               \
    X(NegativeBudgetSpent, "spent budget amount cannot be negative")                                                  \
    X(DuplicateBudgetCategory, "a budget line already exists for this category")                                      \
    X(BudgetLineMismatch, "budget line belongs to a different budget")                                                \
    X(InvalidRecurringAmount, "recurring rule amount cannot be zero")                                                 \
    X(RecurringAccountHouseholdMismatch, "recurring rule account does not belong to the household")                   \
    X(RecurringCategoryHouseholdMismatch, "recurring rule category does not belong to the household")                 \
    X(RecurringCategoryKindMismatch, "recurring rule category kind is incompatible with its amount")                  \
    X(InvalidRecurringDateRange, "recurring rule end date is before its start date")                                  \
    X(InvalidAssetName, "asset name must contain between 1 and {max} characters")                                     \
    X(AssetWithoutOwners, "an asset must have at least one owner")                                                    \
    X(DuplicateAssetOwner, "an asset owner is duplicated")                                                            \
    X(NegativeAssetAcquisitionCost, "asset acquisition cost cannot be negative")                                      \
    X(NegativeAssetValuation, "asset valuation cannot be negative")                                                   \
    X(AssetValuationCurrencyMismatch, "asset valuation currency does not match asset currency")                       \
    X(FinancialAssetEventMismatch, "financial asset event does not belong to the asset or uses a different currency") \
    X(DuplicateFinancialAssetEventOrder, "financial asset event order is duplicated")                                 \
    X(InvalidFinancialAssetMovement, "financial asset movement must be non-zero")                                     \
    X(NegativeFinancialAssetValue, "financial asset tracked value cannot be negative")                                \
    X(InvalidLiabilityName, "liability name must contain between 1 and {max} characters")                             \
    X(LiabilityWithoutOwners, "a liability must have at least one owner")                                             \
    X(DuplicateLiabilityOwner, "a liability owner is duplicated")                                                     \
    X(NegativeLiabilityOriginalAmount, "liability original amount cannot be negative")                                \
    X(NegativeLiabilityValuation, "liability valuation cannot be negative")                                           \
    X(LiabilityValuationCurrencyMismatch, "liability valuation currency does not match liability currency")           \
    X(MortgageDetailsForNonMortgage, "mortgage details require a mortgage liability")                                 \
    X(InvalidMortgageDetails, "mortgage amounts, duration, payment day or interest rate are invalid")                 \
    X(InvalidMortgagePaymentBreakdown, "mortgage payment breakdown is inconsistent")                                  \
    X(MortgageCurrencyMismatch, "mortgage amounts must use the liability currency")                                   \
    X(InvalidCategoryRulePattern, "category rule pattern must contain 2 to 100 meaningful characters")

// A rejected value of the domain model. Fieldless variants carry nothing; the
// others carry the field their message names (see the factories below).
class DomainError {
public:
    // The enumerators count up from 0 in list order: InvalidCurrency is 0, CurrencyMismatch 1,
    // MoneyOverflow 2. An entry inserted in the middle shifts the value of every one after it,
    // which matters to any code that keeps or indexes by the number. The one-byte type leaves room
    // for 256 variants.
    enum class Kind : std::uint8_t {
// Keeps the name and drops the message, so the list expands to `InvalidCurrency, CurrencyMismatch,
// ...`; an enum accepts the trailing comma. The helper is undefined straight after use because the
// amortization enum below defines the same macro name again.
#define QUILLMOOR_X(name, message) name,
        QUILLMOOR_DOMAIN_ERRORS(QUILLMOOR_X)
#undef QUILLMOOR_X
    };

    // A fieldless variant.
    constexpr DomainError(Kind kind) noexcept : kind_(kind) {}  // NOLINT: implicit on purpose

    // The converting constructor sets the kind alone and leaves the other fields at their
    // defaults, so a variant whose message has a placeholder needs a factory to carry its value.
    [[nodiscard]] static DomainError invalid_currency(std::string code);
    // The order of the two codes shows in the message. `fold_row_money` passes the expected
    // currency first and the row's second, so a USD row in a EUR sum reads "currency mismatch: EUR
    // and USD".
    [[nodiscard]] static DomainError currency_mismatch(std::string left, std::string right);
    // One of the "between 1 and {max} characters" variants.
    [[nodiscard]] static DomainError too_long(Kind kind, std::size_t max);

    // Branch on this rather than on the message text; it also tells which of the accessors below
    // hold something meaningful.
    [[nodiscard]] Kind kind() const noexcept { return kind_; }
    // Refers to the string inside the error, so it must not be kept after the error is destroyed,
    // assigned to or moved from. It is empty in an error built from a kind alone; the same goes
    // for `left` and `right`.
    [[nodiscard]] const std::string& code() const noexcept { return code_; }
    [[nodiscard]] const std::string& left() const noexcept { return left_; }
    [[nodiscard]] const std::string& right() const noexcept { return right_; }
    // Zero in an error built from a kind alone, so zero means that no limit was given, not a limit
    // of zero characters.
    [[nodiscard]] std::size_t max() const noexcept { return max_; }

    // The English message, placeholders filled in.
    [[nodiscard]] std::string message() const;
    // The variant name with its fields, e.g. `CurrencyMismatch { left: "EUR", right: "USD" }`.
    [[nodiscard]] std::string debug() const;
    // Static, so a kind can be named without building an error around it.
    [[nodiscard]] static std::string_view name(Kind kind) noexcept;

    // Compares the kind and all the fields: two currency mismatches with different codes are
    // unequal. A bare kind converts implicitly, so `error == Kind::CurrencyMismatch` compiles but
    // compares against empty codes and is false for an error carrying "EUR" and "USD". To test the
    // variant alone, compare `kind()`.
    friend bool operator==(const DomainError&, const DomainError&) = default;

private:
    // Has no default value, and the class therefore no default constructor: an error cannot exist
    // without a kind.
    Kind kind_;
    std::string code_;
    std::string left_;
    std::string right_;
    // Needs its initializer because the constructor sets only the kind; without it, equality would
    // read an indeterminate number for fieldless variants.
    std::size_t max_ = 0;
};

// No message here has a placeholder, so a kind is all an error of this list needs to carry. Every
// line but the last must end in a backslash, or the list is cut short there.
#define QUILLMOOR_AMORTIZATION_ERRORS(X)                                                  \
    X(InvalidPrincipal, "principal must be positive")                                     \
    X(InvalidDuration, "duration must be between 1 and 1200 months")                      \
    X(InvalidRate, "annual rate must be non-negative")                                    \
    X(InvalidDate, "invalid payment date or first period")                                \
    X(InsufficientPayment, "monthly payment cannot amortize the principal")               \
    X(InvalidInsurance, "insurance amount cannot be negative or its schedule is invalid") \
    X(CurrencyMismatch, "amount currencies differ")                                       \
    X(Overflow, "arithmetic overflow")

// Holds a single byte and no strings, so copying it never allocates. Its CurrencyMismatch is
// unrelated to the one in `DomainError` and does not say which currencies differed.
class AmortizationError {
public:
    // Numbered from 0 in list order, InvalidPrincipal being 0 and Overflow 7; reordering the list
    // renumbers them.
    enum class Kind : std::uint8_t {
#define QUILLMOOR_X(name, message) name,
        QUILLMOOR_AMORTIZATION_ERRORS(QUILLMOOR_X)
#undef QUILLMOOR_X
    };

    // Being implicit, it lets a function returning `std::expected<T, AmortizationError>` write
    // `return std::unexpected(AmortizationError::Kind::Overflow);`. With an explicit constructor
    // that return would not compile.
    constexpr AmortizationError(Kind kind) noexcept : kind_(kind) {}  // NOLINT: implicit on purpose

    [[nodiscard]] Kind kind() const noexcept { return kind_; }
    [[nodiscard]] std::string message() const;
    [[nodiscard]] std::string debug() const;
    [[nodiscard]] static std::string_view name(Kind kind) noexcept;

    // The kind is the only member, so here comparing with a bare kind is an exact test of the
    // variant, unlike in `DomainError`.
    friend bool operator==(const AmortizationError&, const AmortizationError&) = default;

private:
    Kind kind_;
};

// Writes a text in the debug form used by error reports: double-quoted, with
// quotes, backslashes and control characters escaped.
[[nodiscard]] std::string debug_quoted(std::string_view text);

}  // namespace quillmoor::domain
