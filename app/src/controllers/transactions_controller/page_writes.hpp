#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <expected>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "controllers/error_message.hpp"
#include "controllers/transactions_controller/page_state.hpp"
#include "quillmoor/application/error.hpp"
#include "shared_messages.hpp"

// What every part of the Transactions page shares: its refusal lines, the error line of
// the page, and its writes on one transaction, one at a time.
namespace quillmoor::app::controllers::transactions_controller {

inline constexpr std::string_view operation_invalid_text = "Opération invalide. Actualisez la liste.";
inline constexpr std::string_view operation_not_found_text = "Opération introuvable. Actualisez la liste.";

// The line for a stored transaction that could not be read, or whose protection could
// not be checked; opening it again retries.
[[nodiscard]] std::string opening_failed_text(DataLanguage language);

// A label left empty, or longer than the ledger keeps.
inline constexpr std::string_view label_length_text = "Saisissez un libellé de 1 à 200 caractères.";

// The line of the Transactions page for a refused save, deletion or cancellation:
// a few refusals in the user's language, the others French for the window to translate.
[[nodiscard]] std::string service_error_text(const application::ApplicationError& error, DataLanguage language);

inline constexpr std::string_view cancellation_reconciled_text =
    "Cette opération est protégée par un rapprochement confirmé. Son annulation est impossible.";

// The line for a refused cancellation of a posted scheduled payment.
[[nodiscard]] std::string cancellation_error_text(const application::ApplicationError& error, DataLanguage language);

// The editor's table of a save's refusals: the field each kind stands under; none above the
// footer, for what no field of the editor causes.
inline constexpr common::ErrorField<RefusedField> transaction_save_error_fields[] = {
    {application::ApplicationError::Kind::EntryInReconciledPeriod, RefusedField::date},
    {application::ApplicationError::Kind::EntryBeforeReconciledOpening, RefusedField::date},
    {application::ApplicationError::Kind::InvalidTransactionDate, RefusedField::date},
    {application::ApplicationError::Kind::RecurringTransactionReconciled, RefusedField::date},
    {application::ApplicationError::Kind::AccountNotInHousehold, RefusedField::account},
    {domain::DomainError::Kind::DuplicateTransactionCategory, RefusedField::splits},
    {domain::DomainError::Kind::SplitAmountMismatch, RefusedField::splits},
    {domain::DomainError::Kind::InvalidTransactionSplitSign, RefusedField::splits},
    {domain::DomainError::Kind::InvalidTransactionLabel, RefusedField::label},
    {application::ApplicationError::Kind::CategoryAmountMismatch, RefusedField::none},
    {application::ApplicationError::Kind::RecurringTransactionLocked, RefusedField::none},
    {application::ApplicationError::Kind::RecurringTransactionConflict, RefusedField::none},
    {application::ApplicationError::Kind::RecurringTransactionAlreadyCancelled, RefusedField::none},
    {application::ApplicationError::Kind::TransactionNotFound, RefusedField::none},
    {application::ApplicationError::Kind::InvalidPlannedProvenance, RefusedField::none},
    {application::ApplicationError::Kind::DiskFull, RefusedField::none},
    {application::ApplicationError::Kind::DiskFailure, RefusedField::none},
    {application::ApplicationError::Kind::LedgerSumOutOfRange, RefusedField::none},
    {application::ApplicationError::Kind::Repository, RefusedField::none},
};
// A deletion or a cancellation pressed from a row: no field of the editor causes these.
inline constexpr common::ErrorField<RefusedField> page_write_error_fields[] = {
    {application::ApplicationError::Kind::EntryInReconciledPeriod, RefusedField::none},
    {application::ApplicationError::Kind::EntryBeforeReconciledOpening, RefusedField::none},
    {application::ApplicationError::Kind::InvalidTransactionDate, RefusedField::none},
    {application::ApplicationError::Kind::RecurringTransactionReconciled, RefusedField::none},
    {domain::DomainError::Kind::DuplicateTransactionCategory, RefusedField::none},
    {domain::DomainError::Kind::InvalidTransactionLabel, RefusedField::none},
    {application::ApplicationError::Kind::CategoryAmountMismatch, RefusedField::none},
    {application::ApplicationError::Kind::RecurringTransactionLocked, RefusedField::none},
    {application::ApplicationError::Kind::RecurringTransactionConflict, RefusedField::none},
    {application::ApplicationError::Kind::RecurringTransactionAlreadyCancelled, RefusedField::none},
    {application::ApplicationError::Kind::TransactionNotFound, RefusedField::none},
    {application::ApplicationError::Kind::DiskFull, RefusedField::none},
    {application::ApplicationError::Kind::DiskFailure, RefusedField::none},
    {application::ApplicationError::Kind::LedgerSumOutOfRange, RefusedField::none},
    {application::ApplicationError::Kind::Repository, RefusedField::none},
};

inline constexpr std::string_view select_account_text = "Sélectionnez un compte.";
// The refusal of an editor left without its account: where the household has none, there is
// nothing to select, and the line says where one is made.
[[nodiscard]] inline std::string_view no_account_chosen_text(std::span<const domain::Account> accounts) {
    return accounts.empty() ? no_account_yet_message.fr : select_account_text;
}
// A date typed in the editor that reads as none, in the user's language.
inline constexpr LanguageTable invalid_date_texts{.fr = "Saisissez une date valide.",
                                                  .en = "Enter a valid date.",
                                                  .es = "Introduzca una fecha válida.",
                                                  .pt = "Introduza uma data válida.",
                                                  .de = "Geben Sie ein gültiges Datum ein."};

// The kind of a refusal no service made: the form's own check of what it holds.
inline constexpr std::optional<common::ErrorKind> own_check{};
// The split as a whole that does not add up to the amount (its lines over or under it): the
// form's check is held with the kind of the ledger's own refusal of it, under the same field.
inline constexpr common::ErrorKind split_sum_kind{domain::DomainError::Kind::SplitAmountMismatch};
// An asset transfer without its account or its asset: held with the kind of the service's
// refusal of an asset it cannot find, apart from the editor's own choice of its accounts.
inline constexpr common::ErrorKind asset_choice_kind{application::ApplicationError::Kind::AssetNotFound};
// The refusal or failure line of the page: shows `text` (French texts are translated by
// the window). The page's busy state is left to the load or write that set it: a refusal
// while a save runs must not give the footer back before the save's own answer.
// A refusal stands under `field`, held with its check (`text`) and its kind: the form's own
// check, or the kind of the service's refusal it stands for.
void show_error(MainWindow& window, std::string_view text, RefusedField field = RefusedField::none,
                std::optional<common::ErrorKind> kind = own_check);
// Takes away the page's refusals held under `field` whose kind is one of `kinds` (`own_check`
// for the form's own): what they refused is now right. A refusal goes by where it stands and
// what refused it, never by its words.
void withdraw_refusal(MainWindow& window, RefusedField field,
                      std::initializer_list<std::optional<common::ErrorKind>> kinds);

// The page's writes: one at a time, the page busy until the result.
class PageWrites : public PagePart {
public:
    using PagePart::PagePart;

    // Starts a write of the page: none while another write runs (its result will leave the
    // busy state), else the page is busy and the editor opening the write started from.
    [[nodiscard]] std::optional<std::uint64_t> begin_page_write(MainWindow* window) const;
    // The write's own answer arrived: another write may start, and the page leaves the busy
    // state the write set (a list reload that follows a success sets its own).
    void end_page_write(MainWindow& window) const;
    using PageWrite = std::function<application::Result<void>(const storage::Database&, const domain::EntityId&)>;
    // A write of the page on one transaction: busy until its result; on success the
    // editor closes if it showed that transaction and the screens showing the ledger reload.
    // A write that `removes` the transaction from the list is not started again on a
    // transaction it already removed: the second click of a double click landing after the
    // first one's result would only be refused over that success.
    void run_page_write(const QString& transaction_id, PageWrite work, ErrorMessage* error_text,
                        std::span<const common::ErrorField<RefusedField>> fields, bool removes) const;

    // Deletes a transaction or transfer of the list.
    void delete_transaction(const QString& transaction_id) const;
    // Cancels a posted occurrence of a scheduled payment that did not happen; the
    // transaction stays for the audit and leaves the list.
    void cancel_recurring_occurrence(const QString& transaction_id) const;
};

}  // namespace quillmoor::app::controllers::transactions_controller
