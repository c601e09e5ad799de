#include "controllers/transactions_controller.hpp"

#include <utility>

namespace quillmoor::app::controllers {

TransactionsController::TransactionsController(ControllerContext context, storage::Database database)
    : context_(std::move(context)), database_(std::move(database)) {}

void TransactionsController::register_callbacks() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const TransactionsController self = *this;
    window->on_reload_transactions([self] { self.load_page(false); });
    window->on_refresh_transactions([self] { self.load_page(false); });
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
    window->on_load_categories([self] { self.load_categories(); });
    window->on_check_category_in_use([self](const QString& id) { self.check_category_in_use(id); });
    window->on_sync_default_categories([self] { self.sync_default_categories(); });
    window->on_save_category([self](const QString& name, int kind) { self.save_category(name, kind); });
    window->on_add_category([self](const QString& name, int kind) { self.add_category(name, kind); });
    window->on_delete_category([self](const QString& id) { self.delete_category(id); });
    window->on_load_category_rules([self] { self.load_category_rules(); });
    window->on_add_category_rule([self](const QString& pattern, int choice) { self.add_category_rule(pattern, choice); });
    window->on_delete_category_rule([self](const QString& id) { self.delete_category_rule(id); });
    // Occurrence search and planned provenance.
    window->on_find_occurrences([self] { self.find_occurrences(); });
    window->on_confirm_planned_origin([self] { self.confirm_planned_origin(); });
}

}  // namespace quillmoor::app::controllers
