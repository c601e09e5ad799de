#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controllers/common/error_fields.hpp"
#include "controllers/common/held_text.hpp"
#include "controllers/common/typed_refusal.hpp"
#include "editor_values.hpp"
#include "language_table.hpp"
#include "main_window_records.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/accounts_overview.hpp"
#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/household.hpp"
#include "quillmoor/domain/money.hpp"

// The accounts screen's pure steps: what a handler builds from the window before a job
// starts, the texts a result shows, and the rows of the page. Tested as tables.
namespace quillmoor::app::controllers::accounts_controller {

inline constexpr std::string_view invalid_account_text = "Compte invalide. Actualisez la liste.";
// Says what the field takes: the check reads the IBAN as a statement prints it, and an
// account may have none.
inline constexpr std::string_view invalid_iban_text =
    "Saisissez l’IBAN de votre relevé, par exemple FR76\u00A03000\u00A06000\u00A00112\u00A03456\u00A07890\u00A0189, ou "
    "laissez le champ vide.";
inline constexpr std::string_view invalid_fields_text = "Saisissez un compte valide.";
inline constexpr std::string_view account_name_text = "Saisissez un nom de compte de 1 à 100 caractères.";
inline constexpr std::string_view currency_code_text = "Saisissez un code devise de trois lettres.";
static_assert(domain::max_name_chars == 100, "the account name's refusal names the longest name");
inline constexpr std::string_view no_household_text = "Ajoutez d'abord un utilisateur dans Paramètres.";
inline constexpr std::string_view owner_not_in_household_text =
    "Sélectionnez un utilisateur enregistré comme titulaire.";
inline constexpr std::string_view currency_locked_text =
    "La devise ne peut plus être modifiée après l’enregistrement d’opérations.";
inline constexpr std::string_view in_use_text = "Ce compte contient des données et ne peut pas être supprimé.";
inline constexpr std::string_view invalid_opening_text = "Solde de départ invalide.";
// The opening balance refused before the save, with an amount the field takes: "{example}"
// in the regional format.
using common::opening_balance_texts;
inline constexpr std::string_view opening_reconciled_text =
    "Le solde de départ ne peut plus être modifié : un rapprochement confirme déjà le solde de ce compte.";
inline constexpr std::string_view update_failed_text = "Impossible de mettre à jour les comptes. Réessayez.";
inline constexpr std::string_view has_transactions_text =
    "Ce compte ne peut pas être supprimé car il contient des transactions.";
inline constexpr std::string_view has_rules_text = "Ce compte est utilisé par une règle récurrente.";
inline constexpr std::string_view has_reconciliations_text = "Ce compte possède des rapprochements.";
inline constexpr std::string_view has_import_text = "Ce compte est référencé par un import.";
inline constexpr std::string_view check_input_text = "Vérifiez la date et le solde saisis.";
// "{example}" stands for an amount in the regional format: the balance typed in another
// format is the usual fault.
using common::statement_balance_texts;
inline constexpr std::string_view statement_differs_text = "Le solde du relevé ne correspond pas au solde Quillmoor.";
inline constexpr std::string_view date_conflict_text = "Un rapprochement existe déjà pour cette date.";
inline constexpr std::string_view date_order_text = "La date doit être postérieure au dernier rapprochement.";
inline constexpr std::string_view check_failed_text = "Impossible de vérifier le rapprochement. Réessayez.";

// The account editor's currency choices: "EUR" 0, "USD" 1, "GBP" 2, "CHF" 3, "CAD" 4,
// "BRL" 5, "JPY" 6; anything else 7 ("Autre devise").
[[nodiscard]] int currency_choice_index(std::string_view code);

// "Courant", "Épargne", "Espèces", "Carte de crédit", "Investissement" in the UI
// language.
[[nodiscard]] QString account_type_label(domain::AccountType type, DataLanguage language);

// The owners' display names in the account's owner order, joined by ", "; owners
// without a person are skipped; "—" when none is left.
[[nodiscard]] std::string owner_names_text(const domain::Account& account, const std::vector<domain::Person>& persons);

// The editor's and page's status line for a failed load, save or opening of the editor.
[[nodiscard]] std::string save_error_text(const application::ApplicationError& error, DataLanguage language);
// The status line of a refused or failed deletion: the usage refusal names its first use.
[[nodiscard]] std::string delete_error_text(const application::ApplicationError& error, DataLanguage language);
// The reconciliation panel's error line; a statement dated after today is named, in `language`.
[[nodiscard]] std::string reconciliation_error_text(const application::ApplicationError& error, DataLanguage language);

// What the save handler reads from the window.
struct SaveInput {
    QString editor_id;  // empty for a new account
    bool opening_locked = false;
    QString name;
    QString currency_code;
    QString opening_balance;
    int type_index = 0;
    QString iban;
    std::vector<domain::EntityId> owners;
};

struct SaveRequest {
    std::optional<domain::EntityId> account_id;  // none: a new account
    application::account_service::AccountFields fields;
    // None when the opening is locked on an edited account: it is then not even read.
    std::optional<domain::Money> opening;
};

// The editor's fields a refusal can name; `none` stands above the footer.
// `deletion` is the refusal of the editor's delete button, which stands beside it.
enum class EditorField : std::uint8_t { QUILLMOOR_ACCOUNT_REFUSED_FIELDS(QUILLMOOR_ENUMERATOR) };

// What refuses a save before anything is written: the field it stands under and its line in
// the language it was asked in.
struct RefusedInput {
    EditorField field = EditorField::none;
    std::string text;
};
// The request, or the refusal of its first field that does not read, in `language`.
[[nodiscard]] std::expected<SaveRequest, RefusedInput> save_request(const SaveInput& input, DataLanguage language);

// The editor's tables of the services' refusals: the field each kind stands under.
inline constexpr common::ErrorField<EditorField> save_error_fields[] = {
    {domain::DomainError::Kind::InvalidIban, EditorField::iban},
    {domain::DomainError::Kind::InvalidAccountName, EditorField::name},
    {domain::DomainError::Kind::InvalidCurrency, EditorField::currency},
    {domain::DomainError::Kind::AccountWithoutOwners, EditorField::owners},
    {application::ApplicationError::Kind::AccountOwnerNotInHousehold, EditorField::owners},
    {application::ApplicationError::Kind::AccountCurrencyLocked, EditorField::currency},
    {application::ApplicationError::Kind::InvalidDecimalAmount, EditorField::opening},
    {application::ApplicationError::Kind::OpeningBalanceReconciled, EditorField::opening},
    // Any other domain error is said of the fields together, above the footer.
    {common::any_domain_error, EditorField::none},
    // Its history keeps the account as it is: no one field of the form is the cause.
    {application::ApplicationError::Kind::AccountInUse, EditorField::none},
    {application::ApplicationError::Kind::HouseholdNotFound, EditorField::none},
    {application::ApplicationError::Kind::AccountNotInHousehold, EditorField::none},
    {application::ApplicationError::Kind::DiskFull, EditorField::none},
    {application::ApplicationError::Kind::DiskFailure, EditorField::none},
    {application::ApplicationError::Kind::LedgerSumOutOfRange, EditorField::none},
    {application::ApplicationError::Kind::Repository, EditorField::none},
};
inline constexpr common::ErrorField<EditorField> delete_error_fields[] = {
    {application::ApplicationError::Kind::AccountInUse, EditorField::deletion},
    {application::ApplicationError::Kind::HouseholdNotFound, EditorField::none},
    {application::ApplicationError::Kind::AccountNotInHousehold, EditorField::none},
    {application::ApplicationError::Kind::DiskFull, EditorField::none},
    {application::ApplicationError::Kind::DiskFailure, EditorField::none},
    {application::ApplicationError::Kind::LedgerSumOutOfRange, EditorField::none},
    {application::ApplicationError::Kind::Repository, EditorField::none},
};

// Whether the field the held refusal `held` stands under now holds what it asks for: the
// refusal then goes without waiting for the next press.
[[nodiscard]] bool refusal_mended(const common::HeldText& held, const SaveInput& input);

// The field of the reconciliation panel its refusal names, as QML reads it
// (ReconciliationRefusedFields).
enum class ReconciliationRefusedField : std::uint8_t { QUILLMOOR_RECONCILIATION_REFUSED_FIELDS(QUILLMOOR_ENUMERATOR) };

// The reconciliation panel's table: a date the book cannot take (after today, one already
// reconciled, before the last statement) stands under the statement's date, a balance that
// does not read under the balance; a difference, under the figures it is about.
inline constexpr common::ErrorField<ReconciliationRefusedField> reconciliation_error_fields[] = {
    {application::ApplicationError::Kind::StatementDateInFuture, ReconciliationRefusedField::statement_date},
    {application::ApplicationError::Kind::ReconciliationDateConflict, ReconciliationRefusedField::statement_date},
    {application::ApplicationError::Kind::ReconciliationDateOutOfOrder, ReconciliationRefusedField::statement_date},
    {application::ApplicationError::Kind::InvalidTransactionDate, ReconciliationRefusedField::statement_date},
    {application::ApplicationError::Kind::InvalidDecimalAmount, ReconciliationRefusedField::statement_balance},
    {application::ApplicationError::Kind::ReconciliationDifference, ReconciliationRefusedField::none},
    // What the book cannot take of the statement's figures as typed, under the figures.
    {common::any_domain_error, ReconciliationRefusedField::none},
    {application::ApplicationError::Kind::AccountNotInHousehold, ReconciliationRefusedField::none},
    {application::ApplicationError::Kind::DiskFull, ReconciliationRefusedField::none},
    {application::ApplicationError::Kind::DiskFailure, ReconciliationRefusedField::none},
    {application::ApplicationError::Kind::LedgerSumOutOfRange, ReconciliationRefusedField::none},
    {application::ApplicationError::Kind::Repository, ReconciliationRefusedField::none},
};

struct StatementRequest {
    domain::CalendarDate date;
    domain::Money balance;
};

// The statement typed in the panel: the date in the regional pattern or year-month-day,
// the balance signed (zero allowed) in the account's currency. A refusal names the field,
// the balance's in `language` with an example in the regional format.
// The statement balance as the panel's bank line shows it beside the computed balance:
// written as every amount is, with its currency, once it reads as an amount; "—" until then,
// so that a refused text never reads as a figure.
[[nodiscard]] QString statement_line_text(const QString& balance_text, const domain::Currency& currency);

[[nodiscard]] std::expected<StatementRequest, std::string> statement_request(const QString& date_text,
                                                                             const QString& balance_text,
                                                                             const domain::Currency& currency,
                                                                             DataLanguage language);

// The page's rows, totals and header texts from one loaded overview.
struct PageTexts {
    std::vector<AccountData> rows;
    std::vector<AccountTotalData> totals;  // per balance currency, the main currency first, then by code
    QString account_count;                 // "3"
    QString balances;                      // totals joined by " · ", "—" without accounts
    bool several_currencies = false;
    bool any_gap = false;
};

[[nodiscard]] PageTexts page_texts(const application::accounts_overview::AccountsOverview& overview,
                                   std::string_view main_currency, DataLanguage language, std::uint8_t locale_index);

// The owner choices of the editor: every person, in the persons' order, ticked when selected.
[[nodiscard]] std::vector<OwnerChoiceData> owner_choices(const std::vector<domain::Person>& persons,
                                                         const std::vector<domain::EntityId>& selected);

}  // namespace quillmoor::app::controllers::accounts_controller
