#pragma once

#include <QtCore/QString>

#include "controllers/net_worth_controller/page_state.hpp"

// The editor's debts: creating a debt other than a mortgage, recording an outstanding
// amount, archiving and deleting a liability (a mortgage's monthly payment ends with it).
namespace quillmoor::app::controllers::net_worth_controller {

class DebtEditor : public PagePart {
public:
    using PagePart::PagePart;

    // A debt other than a mortgage; for the mortgage kind the detailed loan form's terms are
    // read instead, as `LoanSaves::create_detailed_mortgage` does.
    void create_liability(const QString& name, int kind_index, const QString& currency_code,
                          const QString& initial_amount, const QString& start_date, int linked_asset_index) const;
    void add_liability_valuation(const QString& liability_id, const QString& date, const QString& amount) const;
    void archive_liability(const QString& liability_id) const;
    void delete_liability(const QString& liability_id) const;
};

}  // namespace quillmoor::app::controllers::net_worth_controller
