#pragma once

#include <functional>

#include "controllers/controller_context.hpp"
#include "controllers/net_worth_controller/asset_editor.hpp"
#include "controllers/net_worth_controller/debt_editor.hpp"
#include "controllers/net_worth_controller/editor_forms.hpp"
#include "controllers/net_worth_controller/financial_asset_detail.hpp"
#include "controllers/net_worth_controller/loan_editor.hpp"
#include "controllers/net_worth_controller/loan_projection.hpp"
#include "controllers/net_worth_controller/loan_saves.hpp"
#include "controllers/net_worth_controller/page_load.hpp"
#include "controllers/net_worth_controller/page_state.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/storage/database.hpp"

// The net-worth page and its editor, one part per feature, all over one page state kept on
// the UI thread: the page's load (PageLoad), the editor's new forms and their owners
// (EditorForms), the assets (AssetEditor), an asset's detail and the reversal of its
// movements (FinancialAssetDetail), the debts (DebtEditor), and the loan editor: a
// liability loaded into its forms (LoanEditor), the projection of its terms (LoanProjection)
// and its saves (LoanSaves).
//
// One load runs at a time; a load asked for meanwhile runs once after it. Each write kind
// runs one request at a time (a double press is ignored). Results that close or fill the
// editor carry the editor session they were started in and only close or fill an editor
// still in that session; the lists are reloaded either way.
namespace quillmoor::app::controllers {

// The controller is itself a part of the page, the one that reaches all the others.
class NetWorthController : private net_worth_controller::PagePart {
public:
    NetWorthController(ControllerContext context, storage::Database database,
                       std::function<domain::CalendarDate()> today);

    // Installs the handlers of every part. Call on the UI thread while the window exists.
    // Handlers share this controller's state, so it may be dropped after.
    void register_callbacks() const;
};

}  // namespace quillmoor::app::controllers
