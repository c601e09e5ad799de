#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <optional>

#include "controllers/common/error_fields.hpp"
#include "controllers/net_worth_controller/page_state.hpp"
#include "main_window.hpp"
#include "quillmoor/application/error.hpp"

// The loan forms' writes: a stored loan's simple terms, a new revision of its detailed plan,
// and a mortgage created with the detailed form's terms, the ones its preview showed.
namespace quillmoor::app::controllers::net_worth_controller {

// The loan forms' table of the services' refusals: the field each kind stands under (none:
// above the footer, for what no field of the form causes).
inline constexpr common::ErrorField<EditorField> loan_error_fields[] = {
    {application::ApplicationError::Kind::MortgageInitialReferenceDateOutOfOrder, EditorField::start_date},
    {application::ApplicationError::Kind::AccountNotInHousehold, EditorField::account},
    {application::ApplicationError::Kind::LiabilityOwnerNotInHousehold, EditorField::owners},
    {application::ApplicationError::Kind::MortgageValuationDateOutOfOrder, EditorField::valuation_date},
    {application::ApplicationError::Kind::LinkedAssetNotInHousehold, EditorField::linked_asset},
    {domain::DomainError::Kind::MortgageCurrencyMismatch, EditorField::account},
    {domain::DomainError::Kind::LiabilityWithoutOwners, EditorField::owners},
    {domain::DomainError::Kind::InvalidLiabilityName, EditorField::name},
    {application::ApplicationError::Kind::DetailedMortgageConflict, EditorField::none},
    {application::ApplicationError::Kind::MortgageChanged, EditorField::none},
    {application::ApplicationError::Kind::MortgageArchived, EditorField::none},
    {application::ApplicationError::Kind::DiskFull, EditorField::none},
    {application::ApplicationError::Kind::DiskFailure, EditorField::none},
    {application::ApplicationError::Kind::LedgerSumOutOfRange, EditorField::none},
    {application::ApplicationError::Kind::Repository, EditorField::none},
};
class LoanSaves : public PagePart {
public:
    using PagePart::PagePart;

    void save_simple_mortgage() const;
    // A new revision of a detailed plan from the detailed loan form.
    void save_detailed_mortgage() const;
    void create_detailed_mortgage() const;
    // The end of a mortgage write: the message (`checked` where the service refused a limit
    // check of the form, under that check's field), or the reload and, in the same editor
    // session, the editor closed and the saved mortgage loaded again.
    void finish_mortgage_write(MainWindow& window, const std::optional<application::ApplicationError>& error,
                               const std::optional<QString>& liability_id, std::uint64_t session,
                               std::optional<FieldRefusal> checked = std::nullopt) const;
};

}  // namespace quillmoor::app::controllers::net_worth_controller
