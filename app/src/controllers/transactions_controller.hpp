#pragma once

#include <expected>
#include <memory>
#include <string_view>

#include "controllers/controller_context.hpp"
#include "controllers/transactions_controller/export_dialog.hpp"
#include "controllers/transactions_controller/mortgage_correction.hpp"
#include "controllers/transactions_controller/page_state.hpp"
#include "controllers/transactions_controller/page_writes.hpp"
#include "controllers/transactions_controller/provenance_editor.hpp"
#include "controllers/transactions_controller/split_lines.hpp"
#include "controllers/transactions_controller/transaction_editor.hpp"
#include "controllers/transactions_controller/transaction_list.hpp"
#include "controllers/transactions_controller/transaction_save.hpp"
#include "controllers/transactions_controller/transfer_editor.hpp"
#include "quillmoor/storage/database.hpp"

// The Transactions page and its editor, one part per feature, all over one page state
// kept on the UI thread: the list and its filters (TransactionList), the editor's openings
// and categories (TransactionEditor), its split lines (SplitLines) and save
// (TransactionSave), transfers (TransferEditor), the correction of a mortgage payment
// (MortgagePaymentCorrection), provenance and occurrences (ProvenanceEditor), the page's
// deletions and cancellations (PageWrites) and the export (ExportDialog).
namespace quillmoor::app::controllers {

// The controller is itself a part of the page, the one that reaches all the others.
class TransactionsController : private transactions_controller::PagePart {
public:
    TransactionsController(ControllerContext context, storage::Database database);

    // Installs the handlers of every part. Call on the UI thread while the window exists.
    // Handlers share this controller's state, so it may be dropped after.
    void register_callbacks() const;

    // Loads the first page again (append false) or the next one (append true).
    void load_page(bool append) const;
    // Shows the stored provenance of the planned transaction or transfer just opened in
    // the editor; an answer for an earlier opening is dropped.
    void start_provenance_load(const domain::EntityId& transaction_id) const;
    // The provenance choice of the editor resolved against the last search's candidates.
    [[nodiscard]] std::expected<storage::transaction_repository::PlannedProvenance, std::string_view>
    resolve_provenance_choice(int choice, int occurrence_index) const;
};

}  // namespace quillmoor::app::controllers
