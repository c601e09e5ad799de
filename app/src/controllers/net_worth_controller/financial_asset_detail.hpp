#pragma once

#include <QtCore/QString>

#include "controllers/net_worth_controller/page_state.hpp"

// An asset's detail in the editor (its valuations, and for a financial asset its movements
// and tracked value) and the reversal of one of its movements.
namespace quillmoor::app::controllers::net_worth_controller {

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
