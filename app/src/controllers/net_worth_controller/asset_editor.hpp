#pragma once

#include <QtCore/QString>

#include "controllers/net_worth_controller/page_state.hpp"

// The editor's assets: creating one, archiving and deleting it, recording a valuation and
// opening its value history.
namespace quillmoor::app::controllers::net_worth_controller {

class AssetEditor : public PagePart {
public:
    using PagePart::PagePart;

    // Each write runs one request at a time; a double press that lands after the first one's
    // success stores nothing again.
    void create_asset(const QString& name, int kind_index, const QString& currency_code,
                      const QString& acquisition_date, const QString& acquisition_cost, const QString& valuation_date,
                      const QString& initial_value) const;
    void archive_asset(const QString& asset_id) const;
    void delete_asset(const QString& asset_id) const;
    void add_asset_valuation(const QString& asset_id, const QString& date, const QString& value) const;
    // The value history dialog of a listed asset; only the newest history asked for applies.
    void open_asset_history(const QString& asset_id) const;
};

}  // namespace quillmoor::app::controllers::net_worth_controller
