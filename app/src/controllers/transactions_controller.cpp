#include "controllers/transactions_controller.hpp"

#include <utility>

namespace quillmoor::app::controllers {

TransactionsController::TransactionsController(ControllerContext context, storage::Database database)
    : context_(std::move(context)), database_(std::move(database)) {}

void TransactionsController::register_callbacks() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const TransactionsController self = *this;
    window->on_reload_transactions([self] { self.reload_after_change(); });
    window->on_refresh_transactions([self] { self.reload_after_change(); });
    window->on_load_more_transactions([self] { self.load_page(true); });
    window->on_set_transactions_filter([self](int entry) { self.set_filter(entry); });
    window->on_set_transactions_account_filter([self](int entry) { self.set_account_filter(entry); });
    window->on_show_account_transactions([self](const QString& id) { self.show_account_transactions(id); });
    window->on_new_transaction([self] { self.new_transaction(); });
    window->on_edit_transaction([self](const QString& id) { self.edit_transaction(id); });
    window->on_apply_category_suggestion([self](const QString& text) { self.apply_category_suggestion(text); });
    window->on_duplicate_transaction([self] { self.duplicate_transaction(); });
    window->on_make_recurring_from_transaction([self] { self.make_recurring_from_transaction(); });
    window->on_transaction_kind_changed([self](int direction) { self.rebuild_editor_categories(direction); });
    window->on_delete_transaction([self](const QString& id) { self.delete_transaction(id); });
    window->on_cancel_recurring_occurrence([self](const QString& id) { self.cancel_recurring_occurrence(id); });
    // Transfers.
    window->on_refresh_split_lines([self](int source) { self.rebuild_transfer_choices(source); });
    window->on_new_transfer([self] { self.new_transfer(); });
    window->on_save_transfer([self](int source, int destination, const QString& date, const QString& amount,
                                    const QString& description, int status, int provenance, int occurrence) {
        self.save_transfer(source, destination, date, amount, description, status, provenance, occurrence);
    });
    window->on_record_asset_transfer([self](int kind, int account, int asset, const QString& date,
                                            const QString& amount, const QString& description) {
        self.record_asset_transfer(kind, account, asset, date, amount, description);
    });
    // Mortgage payment correction.
    window->on_mortgage_split_changed([self](const QString& principal, const QString& interest,
                                             const QString& insurance) {
        self.update_mortgage_split_total(principal, interest, insurance);
    });
    window->on_save_mortgage_payment_correction([self](const QString& id, const QString& principal,
                                                       const QString& interest, const QString& insurance,
                                                       int category_choice) {
        self.save_mortgage_payment_correction(id, principal, interest, insurance, category_choice);
    });
    window->on_cancel_mortgage_payment([self](const QString& id) { self.cancel_mortgage_payment(id); });
    // Split lines of the editor and saving a transaction.
    window->on_refresh_picker_a([self] { self.add_split_line(); });
    window->on_refresh_picker_b([self](int row) { self.remove_split_line(row); });
    window->on_refresh_picker_c(
        [self](int row, int category, const QString& amount) { self.update_split_line(row, category, amount); });
    window->on_refresh_picker_d([self](const QString& amount) { self.set_split_total_text(amount); });
    window->on_save_transaction([self](int account, const QString& date, int direction, const QString& amount,
                                       const QString& description, int category, int status, int provenance,
                                       int occurrence) {
        self.save_transaction(account, date, direction, amount, description, category, status, provenance, occurrence);
    });
    // Occurrence search and planned provenance.
    window->on_find_occurrences([self] { self.find_occurrences(); });
    window->on_confirm_planned_origin([self] { self.confirm_planned_origin(); });
    // Export of the list.
    window->on_open_transactions_export([self] { self.open_transactions_export(); });
    window->on_export_browse_parent([self](int code, const QString& path) {
        // Only opening a folder, its parent and the same folder again reach the chooser.
        if (code == 0 || code == 3 || code == 4) self.browse_export_folder(code, path);
    });
    window->on_export_transactions([self](const QString& name) { self.export_transactions(name); });
    window->on_close_transactions_export([self] { self.close_transactions_export(); });
}

}  // namespace quillmoor::app::controllers
