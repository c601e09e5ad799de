#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controllers/error_message.hpp"
#include "controllers/transactions_controller/page_state.hpp"
#include "editor_values.hpp"
#include "quillmoor/application/error.hpp"
#include "quillmoor/application/financial_asset_service.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/asset.hpp"
#include "quillmoor/domain/transaction.hpp"
#include "quillmoor/storage/transaction_page.hpp"

// The transfer editor: transfers between accounts and to or from financial assets.
namespace quillmoor::app::controllers::transactions_controller {

inline constexpr std::string_view transfer_invalid_text = "Virement invalide. Actualisez la liste.";
inline constexpr std::string_view transfer_accounts_text = "Sélectionnez des comptes compatibles.";
inline constexpr std::string_view transfer_same_accounts_text =
    "Les comptes source et destination doivent être différents.";
inline constexpr std::string_view transfer_currencies_text =
    "Les virements multi-devises ne sont pas encore supportés.";
inline constexpr std::string_view transfer_failed_text =
    "Virement impossible. Vérifiez les comptes, la devise et les champs.";
inline constexpr std::string_view asset_transfer_choice_text =
    "Sélectionnez un compte et un actif financier compatibles.";
inline constexpr std::string_view asset_transfer_overdrawn_text = "Retrait supérieur à la valeur disponible.";
inline constexpr std::string_view asset_transfer_failed_text =
    "Virement patrimonial impossible. Vérifiez les champs et l'historique.";

// Which transfer the form records, as the window's `transfer_choice_d` holds it (QML reads
// the same list as TransferKinds).
enum class TransferKind : int { QUILLMOOR_TRANSFER_KINDS(QUILLMOOR_ENUMERATOR) };

// What a transfer from the account at `source_index` may go to: the other accounts of
// its currency and the household's financial assets of its currency that are not
// archived, each in list order; nothing without such an account.
struct TransferChoices {
    std::vector<domain::Account> destinations;
    std::vector<domain::Asset> assets;
};
[[nodiscard]] TransferChoices transfer_choices(const std::vector<domain::Account>& accounts,
                                               const std::vector<domain::Asset>& assets, int source_index);

// The line for a refused transfer between accounts.
[[nodiscard]] std::string transfer_error_text(const application::ApplicationError& error, DataLanguage language);
// The line for a refused transfer to or from a financial asset.
[[nodiscard]] std::string asset_transfer_error_text(const application::ApplicationError& error, DataLanguage language);

// The transfer form's tables of the services' refusals: the field each kind stands under.
inline constexpr common::ErrorField<RefusedField> transfer_error_fields[] = {
    {application::ApplicationError::Kind::RecurringTransactionLocked, RefusedField::none},
    {application::ApplicationError::Kind::RecurringTransactionReconciled, RefusedField::date},
    {application::ApplicationError::Kind::EntryInReconciledPeriod, RefusedField::date},
    {application::ApplicationError::Kind::EntryBeforeReconciledOpening, RefusedField::date},
    {application::ApplicationError::Kind::InvalidTransactionDate, RefusedField::date},
    {domain::DomainError::Kind::InvalidTransactionLabel, RefusedField::label},
    {domain::DomainError::Kind::SameTransferAccount, RefusedField::account},
    {domain::DomainError::Kind::InvalidTransferAmount, RefusedField::amount},
    {application::ApplicationError::Kind::AccountNotInHousehold, RefusedField::account},
    {application::ApplicationError::Kind::TransferNotFound, RefusedField::none},
    {application::ApplicationError::Kind::DiskFull, RefusedField::none},
    {application::ApplicationError::Kind::DiskFailure, RefusedField::none},
    {application::ApplicationError::Kind::LedgerSumOutOfRange, RefusedField::none},
    {application::ApplicationError::Kind::Repository, RefusedField::none},
};
inline constexpr common::ErrorField<RefusedField> asset_transfer_error_fields[] = {
    {domain::DomainError::Kind::CurrencyMismatch, RefusedField::account},
    {domain::DomainError::Kind::NegativeFinancialAssetValue, RefusedField::amount},
    {domain::DomainError::Kind::InvalidTransactionLabel, RefusedField::label},
    {application::ApplicationError::Kind::AccountNotInHousehold, RefusedField::account},
    {application::ApplicationError::Kind::AssetNotFound, RefusedField::account},
    {application::ApplicationError::Kind::FinancialAssetMovementAlreadyCorrected, RefusedField::none},
    {application::ApplicationError::Kind::FinancialAssetMovementReconciled, RefusedField::date},
    {application::ApplicationError::Kind::FinancialAssetCorrectionAmbiguous, RefusedField::date},
    {application::ApplicationError::Kind::FinancialAssetOperationConflict, RefusedField::none},
    {application::ApplicationError::Kind::FinancialAssetValueUnknown, RefusedField::date},
    {application::ApplicationError::Kind::DiskFull, RefusedField::none},
    {application::ApplicationError::Kind::DiskFailure, RefusedField::none},
    {application::ApplicationError::Kind::LedgerSumOutOfRange, RefusedField::none},
    {application::ApplicationError::Kind::Repository, RefusedField::none},
};

class TransferEditor : public PagePart {
public:
    using PagePart::PagePart;

    // Offers the destinations and assets that fit the source account at `source_index`;
    // both choices go back to their first entry.
    void rebuild_transfer_choices(int source_index) const;
    // Opens the transfer editor empty, dated today, on the first account. The id a new
    // transfer is stored under and the key of an asset transfer are drawn here, so
    // saving the same opening twice stores it once.
    void new_transfer() const;
    // Creates or corrects the transfer in the editor (`status` an EditorStatus: planned, else
    // posted).
    void save_transfer(int source_index, int destination_index, const QString& date, const QString& amount,
                       const QString& description, int status, int provenance_choice, int occurrence_index) const;
    // Moves money from the account to the financial asset (TransferKind::to_asset) or back
    // (TransferKind::from_asset).
    void record_asset_transfer(int kind, int account_index, int asset_index, const QString& date, const QString& amount,
                               const QString& description) const;
    // The same destination and asset again, for the source as remapped after a reload.
    void remap_transfer_choices(MainWindow& window) const;
    // Fills the transfer editor from a stored transfer.
    void open_stored_transfer(MainWindow& window, const domain::Transfer& transfer) const;
    // Shows the financial asset of an asset transfer on the net-worth page.
    static void open_asset_transfer(MainWindow& window, const storage::transaction_page::PagedAssetTransfer& row);

private:
    struct TransferRequest;
    struct AssetTransferRequest;
    // Publishes the destinations and assets for `source_index`; the chosen ones stay
    // chosen while still offered, else the first entry is.
    void publish_transfer_choices(MainWindow& window, int source_index,
                                  const std::optional<domain::EntityId>& destination,
                                  const std::optional<domain::EntityId>& asset) const;
    // Shows the stored transfer's accounts, date, amount, label and status in the editor.
    void show_stored_transfer(MainWindow& window, const domain::Transfer& transfer) const;
    void apply_transfer_result(MainWindow& window, const application::Result<domain::Transfer>& result,
                               std::uint64_t opening,
                               std::optional<PageState::RefusedReconciledChange> change = std::nullopt) const;
    void apply_asset_transfer_result(
        MainWindow& window, const application::Result<void>& outcome, std::uint64_t opening,
        const application::financial_asset_service::FinancialAssetMovementRequest& movement) const;
};

}  // namespace quillmoor::app::controllers::transactions_controller
