#pragma once

#include <QtCore/QString>

#include "controllers/common/error_fields.hpp"
#include "controllers/net_worth_controller/page_state.hpp"
#include "quillmoor/application/error.hpp"

// An asset's detail in the editor (its valuations, and for a financial asset its movements
// and tracked value) and the reversal of one of its movements.
namespace quillmoor::app::controllers::net_worth_controller {

// A financial asset's movement reversed from its row: no field of the editor causes these,
// each stands above the footer, by the detail's list.
inline constexpr common::ErrorField<EditorField> reversal_error_fields[] = {
    {domain::DomainError::Kind::InvalidCurrency, EditorField::none},
    {domain::DomainError::Kind::CurrencyMismatch, EditorField::none},
    {domain::DomainError::Kind::NegativeFinancialAssetValue, EditorField::none},
    {application::ApplicationError::Kind::AccountNotInHousehold, EditorField::none},
    {application::ApplicationError::Kind::AssetNotFound, EditorField::none},
    {application::ApplicationError::Kind::FinancialAssetMovementAlreadyCorrected, EditorField::none},
    {application::ApplicationError::Kind::FinancialAssetMovementReconciled, EditorField::none},
    {application::ApplicationError::Kind::FinancialAssetCorrectionAmbiguous, EditorField::none},
    {application::ApplicationError::Kind::FinancialAssetMovementNotFound, EditorField::none},
    {application::ApplicationError::Kind::FinancialAssetOperationConflict, EditorField::none},
    {application::ApplicationError::Kind::FinancialAssetValueUnknown, EditorField::none},
    {application::ApplicationError::Kind::DiskFull, EditorField::none},
    {application::ApplicationError::Kind::DiskFailure, EditorField::none},
    {application::ApplicationError::Kind::LedgerSumOutOfRange, EditorField::none},
    {application::ApplicationError::Kind::Repository, EditorField::none},
};

class FinancialAssetDetail : public PagePart {
public:
    using PagePart::PagePart;

    // Opens the editor on a listed asset and reads its detail; another asset starts a new
    // editor session. Only the newest read, of the asset still shown, applies.
    void open_financial_asset(const QString& asset_id) const;
    // Reverses a movement the open asset's panel lists, once.
    void reverse_movement(const QString& movement_id) const;
};

}  // namespace quillmoor::app::controllers::net_worth_controller
