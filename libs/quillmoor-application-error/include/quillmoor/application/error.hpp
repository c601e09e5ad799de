#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/error.hpp"
#include "quillmoor/domain/money.hpp"

namespace quillmoor::application {

// X(name, message): every variant after Domain and Amortization, in declaration order.
#define QUILLMOOR_APPLICATION_ERRORS(X)                                                                             \
    X(DetailedMortgageConflict,                                                                                     \
      "detailed mortgage terms conflict with the current loan, valuation or schedule; refresh the loan")            \
    X(MortgageInitialReferenceDateOutOfOrder, "the initial mortgage reference date must precede the first payment") \
    X(HouseholdAlreadyExists, "a household already exists")                                                         \
    X(HouseholdNotFound, "no household exists")                                                                     \
    X(LastPerson, "at least one person must remain in the household")                                               \
    X(PersonNotFound, "person does not exist in current household")                                                 \
    X(PersonInUse, "person owns accounts or assets and cannot be deleted")                                          \
    X(PersonNameTaken, "another person of the household already has this name")                                     \
    X(HouseholdNotCurrent, "the requested household is not current")                                                \
    X(AccountOwnerNotInHousehold, "an account owner does not belong to the household")                              \
    X(AccountNotInHousehold, "the account does not belong to the household")                                        \
    X(AccountCurrencyLocked, "account currency cannot change after an entry exists")                                \
    X(AccountInUse, "account has financial history or dependent records")                                           \
    X(CategoryNotInHousehold, "the category does not belong to the household")                                      \
    X(CategoryRuleConflict, "a categorisation rule already exists for this text")                                   \
    X(CategoryRuleNotFound, "categorisation rule does not exist in current household")                              \
    X(CategoryKindLocked, "category kind cannot change after a split uses it")                                      \
    X(CategoryGroupNotFound, "the category group does not exist")                                                   \
    X(CategoryGroupKindConflict, "the category group contains conflicting kinds")                                   \
    X(DuplicateCategoryInGroup, "a category with this name already exists in the group")                            \
    X(CategoryProtected, "this built-in category is protected")                                                     \
    X(CategoryHasChildren, "this category still contains subcategories")                                            \
    X(CategoryInUse, "this category is referenced by financial records")                                            \
    X(CategoryAmountMismatch, "the category kind is incompatible with the amount")                                  \
    X(InvalidDecimalAmount, "invalid decimal amount")                                                               \
    X(TransactionNotFound, "transaction does not exist in current household")                                       \
    X(InvalidPlannedProvenance, "planned transaction provenance is invalid or conflicts with another resolution")   \
    X(AmbiguousForecast, "forecast sources are ambiguous; resolve the planned transaction provenance")              \
    X(TreasuryReferenceRequired, "a confirmed forecast balance or a known opening is required")                     \
    X(TreasuryReferenceDate, "forecast date is future, before the known opening, or after the projection start")    \
    X(TreasuryConfirmationRequired, "explicit confirmation of forecast metadata is required")                       \
    X(TransferNotFound, "transfer does not exist in current household")                                             \
    X(ReconciliationDifference, "reconciliation difference is not zero")                                            \
    X(ReconciliationDateConflict, "a reconciliation already exists for this account and date")                      \
    X(ReconciliationDateOutOfOrder, "reconciliation date is earlier than the latest checkpoint")                    \
    X(ReconciliationNotFound, "reconciliation does not exist")                                                      \
    X(OpeningBalanceReconciled, "opening balance is confirmed by a reconciliation")                                 \
    X(EntryInReconciledPeriod, "a confirmed statement covers this date; an entry cannot be added on or before it")  \
    X(EntryBeforeReconciledOpening,                                                                                 \
      "a reconciliation confirms the opening balance; an entry cannot be dated before it")                          \
    X(StatementDateInFuture, "a statement cannot be dated after today")                                             \
    X(RecurringRuleNotFound, "recurring rule does not exist in current household")                                  \
    X(RecurringOccurrenceNotDue, "recurring occurrence is not due or no longer exists")                             \
    X(RecurringOccurrenceAlreadyPosted, "recurring occurrence is already posted")                                   \
    X(RecurringTransactionLocked, "posted recurring transactions cannot be edited or deleted directly")             \
    X(RecurringTransactionConflict, "this recurring transaction has changed; reload before correcting")             \
    X(InvalidTransactionDate, "transaction date is outside the supported civil calendar")                           \
    X(RecurringTransactionReconciled, "a confirmed reconciliation protects this recurring transaction")             \
    X(RecurringTransactionAlreadyCancelled, "this recurring occurrence was already cancelled")                      \
    X(MortgagePaymentConflict, "mortgage payment conflicts with an existing valuation or a later change")           \
    X(MortgagePaymentHistoryConflict, "this correction would produce an invalid historical mortgage balance")       \
    X(MortgagePaymentExceedsOutstanding, "mortgage payment exceeds outstanding principal")                          \
    X(MortgageValuationHistoryConflict, "a mortgage valuation exists on or after the payment date")                 \
    X(MortgageOutstandingMismatch, "mortgage outstanding principal differs from its latest valuation")              \
    X(MortgageScheduleMismatch, "the mortgage occurrence belongs to an older schedule revision")                    \
    X(RecurringPostingChanged, "the recurring posting preview changed before confirmation")                         \
    X(MortgageMonthAlreadyPosted, "a mortgage payment for this calendar month is already posted")                   \
    X(RecurringRuleManagedByMortgage, "this scheduled payment belongs to a mortgage and changes with it")           \
    X(RecurringChangeInPast, "a scheduled payment cannot be changed from a date before today")                      \
    X(AssetNotFound, "asset does not exist in current household")                                                   \
    X(AssetOwnerNotInHousehold, "asset owner does not belong to current household")                                 \
    X(AssetCurrencyLocked, "asset currency cannot change after a valuation exists")                                 \
    X(AssetInUse, "asset is linked to a liability")                                                                 \
    X(AssetValuationDateTaken, "this asset already has a valuation on this date")                                   \
    X(LiabilityValuationDateTaken, "this liability already has an outstanding amount on this date")                 \
    X(FinancialAssetMovementNotFound, "financial asset movement does not exist")                                    \
    X(FinancialAssetMovementAlreadyCorrected,                                                                       \
      "financial asset movement was already corrected or is itself a correction")                                   \
    X(FinancialAssetMovementReconciled, "a confirmed reconciliation protects this financial asset movement")        \
    X(FinancialAssetCorrectionAmbiguous, "a later observation on the same day makes this correction ambiguous")     \
    X(FinancialAssetOperationConflict, "operation key was already used for a different movement")                   \
    X(FinancialAssetValueUnknown, "a financial asset needs an applicable observed value before a capital movement") \
    X(LiabilityNotFound, "liability does not exist in current household")                                           \
    X(LiabilityOwnerNotInHousehold, "liability owner does not belong to current household")                         \
    X(LinkedAssetNotInHousehold, "linked asset does not belong to current household")                               \
    X(LiabilityCurrencyLocked, "liability currency cannot change after a valuation exists")                         \
    X(MortgageNotFound, "mortgage details do not exist in current household")                                       \
    X(InvalidMortgageDeletion, "mortgage must be deleted through its schedule-aware service")                       \
    X(MortgageChanged, "mortgage changed since it was loaded; reload before saving")                                \
    X(MortgageArchived, "an archived mortgage cannot be edited")                                                    \
    X(MortgageValuationDateOutOfOrder, "mortgage valuation must be dated after the last existing valuation")        \
    X(MortgageProjectionUnfundedInterest, "mortgage payment does not cover projected interest")                     \
    X(MortgageProjectionUnknownRate, "mortgage interest rate is needed to project principal")                       \
    X(BudgetCategoryNotInHousehold, "the budget category does not exist in the current household")                  \
    X(BudgetLineNotFound, "the budget line does not belong to this household and month")                            \
    X(ConflictingHistoricalBudget, "a historical subcategory budget exists for this group and month")               \
    X(EmptySourceBudget, "there is no budget to duplicate for this month")                                          \
    X(TargetBudgetExists, "a budget already exists for the next month")                                             \
    X(DashboardDateRangeOutOfBounds, "the dashboard date range is outside the supported calendar range")            \
    X(InvalidSimulationParameters, "invalid simulation parameters or input currency")                               \
    X(SimulationSourceMismatch, "simulation sources disagree on the confirmed starting position")                   \
    X(ImportAlreadyExists, "Ce fichier a déjà été importé sur ce compte.")                                          \
    X(InvalidCsvImport, "Le fichier CSV contient des erreurs bloquantes.")                                          \
    X(InvalidCsvEncoding, "Le fichier CSV n'est pas encodé en UTF-8.")                                              \
    X(InvalidBudgetSplitSign, "a posted expense split has an invalid sign")                                         \
    X(Repository, "repository operation failed")                                                                    \
    X(DiskFull, "the disk is full; nothing was saved")                                                              \
    X(DiskFailure, "the disk reported an I/O error; nothing was saved")                                             \
    X(LedgerSumOutOfRange, "a balance or a kept sum would leave 64 bits; nothing was saved")

// What still names an account whose deletion was refused; the accounts screen
// words its refusal after the first count that is not zero, in this order.
struct AccountUsage {
    std::uint64_t transaction_entries = 0;
    std::uint64_t recurring_rules = 0;
    std::uint64_t reconciliations = 0;
    std::uint64_t import_batches = 0;

    // `AccountUsage { transaction_entries: 3, recurring_rules: 0, reconciliations: 1, import_batches: 0 }`
    [[nodiscard]] std::string debug() const;

    friend bool operator==(const AccountUsage&, const AccountUsage&) = default;
};

// A planned transaction the user is sent to review: its date and label name it on screen.
struct PlannedToReview {
    domain::EntityId transaction_id;
    domain::CalendarDate date;
    std::string label;

    friend bool operator==(const PlannedToReview&, const PlannedToReview&) = default;
};

// The planned transactions of an account that keep its forecast ambiguous (no recorded
// provenance, or a link that no longer holds), earliest first: the screen names them.
struct UnresolvedPlannedTransaction {
    domain::EntityId account_id;
    std::vector<PlannedToReview> transactions;

    // `UnresolvedPlannedTransaction { account_id: "...", transactions: ["..." 2027-01-10, ...] }`
    [[nodiscard]] std::string debug() const;

    friend bool operator==(const UnresolvedPlannedTransaction&, const UnresolvedPlannedTransaction&) = default;
};

// The date that bounds what an account accepts: the latest confirmed statement a new
// entry must come after (EntryInReconciledPeriod), the confirmed opening no entry may
// precede (EntryBeforeReconciledOpening), the statement typed after today
// (StatementDateInFuture), or the last statement a new one must follow
// (ReconciliationDateOutOfOrder). The screens name the date in their line.
struct DateLimit {
    domain::EntityId account_id;
    domain::CalendarDate date;

    // `DateLimit { account_id: "...", date: 2025-10-31 }`
    [[nodiscard]] std::string debug() const;

    friend bool operator==(const DateLimit&, const DateLimit&) = default;
};

// The line of a CSV file whose quoting cannot be read (a quote inside an unquoted
// field, text after a closing quote, a quote never closed): an InvalidCsvImport
// that names where the file went wrong.
struct MalformedCsvLine {
    std::size_t line = 0;

    // `MalformedCsvLine { line: 7 }`
    [[nodiscard]] std::string debug() const;

    friend bool operator==(const MalformedCsvLine&, const MalformedCsvLine&) = default;
};

// Two roles of a CSV mapping that read one column (the date and the label both on the
// file's first column): an InvalidCsvImport that names them, since no row can then be
// read as the user means it. `first` comes before `second` in the order of the roles.
struct SharedCsvColumn {
    enum class Role : std::uint8_t { Date, Label, Amount, Debit, Credit, Category };

    Role first = Role::Date;
    Role second = Role::Label;

    // `SharedCsvColumn { first: Date, second: Label }`
    [[nodiscard]] std::string debug() const;

    friend bool operator==(const SharedCsvColumn&, const SharedCsvColumn&) = default;
};

// The label of a CSV mapping on a column whose every value reads as a date (a bank's
// value-date column taken for the label): an InvalidCsvImport, since every row would be
// stored with a date for its label. `column` counts from 0.
struct LabelColumnOfDates {
    std::size_t column = 0;

    // `LabelColumnOfDates { column: 1 }`
    [[nodiscard]] std::string debug() const;

    friend bool operator==(const LabelColumnOfDates&, const LabelColumnOfDates&) = default;
};

// A CSV file with no line to read: no byte at all (a BOM aside), or nothing under its header
// line (and a spreadsheet's "sep=" line): an InvalidCsvImport that says which, since either
// is mended by choosing another file, not by mending a line.
struct CsvWithoutLines {
    enum class What : std::uint8_t { EmptyFile, HeaderOnly };

    What what = What::EmptyFile;

    // `CsvWithoutLines { what: EmptyFile }`
    [[nodiscard]] std::string debug() const;

    friend bool operator==(const CsvWithoutLines&, const CsvWithoutLines&) = default;
};

// The one error kind of the application services. Domain and Amortization wrap
// the domain's errors unchanged, AccountInUse carries the usage that refused the
// deletion; every storage failure is Repository, but for the disk's own refusals: a full
// disk (DiskFull), which the user can mend by freeing space, and an I/O error of the disk
// (DiskFailure), which no change of the typed values can mend.
class ApplicationError {
public:
    enum class Kind : std::uint8_t {
        Domain,
        Amortization,
#define QUILLMOOR_X(name, message) name,
        QUILLMOOR_APPLICATION_ERRORS(QUILLMOOR_X)
#undef QUILLMOOR_X
    };

    // A variant without payload (any Kind but Domain and Amortization; AccountInUse gets zero counts).
    ApplicationError(Kind kind) noexcept;                        // NOLINT: implicit on purpose
    ApplicationError(domain::DomainError error) noexcept;        // NOLINT: a domain failure passes through
    ApplicationError(domain::AmortizationError error) noexcept;  // NOLINT
    ApplicationError(AccountUsage usage) noexcept;               // NOLINT: the refusal of a used account's deletion
    ApplicationError(UnresolvedPlannedTransaction unresolved) noexcept;  // NOLINT: an AmbiguousForecast naming it
    // One of the kinds DateLimit names, with its date.
    ApplicationError(Kind kind, DateLimit limit) noexcept;
    ApplicationError(MalformedCsvLine malformed) noexcept;  // NOLINT: an InvalidCsvImport naming its line
    ApplicationError(SharedCsvColumn shared) noexcept;      // NOLINT: an InvalidCsvImport naming its roles
    ApplicationError(LabelColumnOfDates dates) noexcept;    // NOLINT: an InvalidCsvImport naming its column
    ApplicationError(CsvWithoutLines without) noexcept;     // NOLINT: an InvalidCsvImport of a file without lines

    [[nodiscard]] Kind kind() const noexcept { return kind_; }
    [[nodiscard]] const domain::DomainError* domain_error() const noexcept {
        return std::get_if<domain::DomainError>(&payload_);
    }
    [[nodiscard]] const domain::AmortizationError* amortization_error() const noexcept {
        return std::get_if<domain::AmortizationError>(&payload_);
    }
    [[nodiscard]] const AccountUsage* account_usage() const noexcept { return std::get_if<AccountUsage>(&payload_); }
    // Present on an AmbiguousForecast caused by an account's own planned transactions.
    [[nodiscard]] const UnresolvedPlannedTransaction* unresolved_planned() const noexcept {
        return std::get_if<UnresolvedPlannedTransaction>(&payload_);
    }
    // Present on an InvalidCsvImport caused by the quoting of one line.
    [[nodiscard]] const MalformedCsvLine* malformed_csv_line() const noexcept {
        return std::get_if<MalformedCsvLine>(&payload_);
    }
    // Present on an InvalidCsvImport refused because two roles read one column.
    [[nodiscard]] const SharedCsvColumn* shared_csv_column() const noexcept {
        return std::get_if<SharedCsvColumn>(&payload_);
    }

    // Present on an InvalidCsvImport refused because the label column holds only dates.
    [[nodiscard]] const LabelColumnOfDates* label_column_of_dates() const noexcept {
        return std::get_if<LabelColumnOfDates>(&payload_);
    }

    // Present on an InvalidCsvImport refused because the file holds no line to read.
    [[nodiscard]] const CsvWithoutLines* csv_without_lines() const noexcept {
        return std::get_if<CsvWithoutLines>(&payload_);
    }

    // Present on the kinds DateLimit names.
    [[nodiscard]] const DateLimit* date_limit() const noexcept { return std::get_if<DateLimit>(&payload_); }

    [[nodiscard]] std::string message() const;
    // `Domain(InvalidCurrency { code: "eu" })`, `AccountInUse(AccountUsage { ... })`, `Repository`, ...
    [[nodiscard]] std::string debug() const;
    [[nodiscard]] static std::string_view name(Kind kind) noexcept;

    friend bool operator==(const ApplicationError&, const ApplicationError&) = default;

private:
    Kind kind_;
    std::variant<std::monostate, domain::DomainError, domain::AmortizationError, AccountUsage,
                 UnresolvedPlannedTransaction, DateLimit, MalformedCsvLine, SharedCsvColumn, LabelColumnOfDates,
                 CsvWithoutLines>
        payload_;
};

// What every storage operation and service returns.
template <typename T>
using Result = std::expected<T, ApplicationError>;

// The failure of a Result, in any function returning one: `return fail(Kind::AccountNotInHousehold);`.
[[nodiscard]] inline std::unexpected<ApplicationError> fail(ApplicationError error) noexcept {
    return std::unexpected(std::move(error));
}

}  // namespace quillmoor::application
