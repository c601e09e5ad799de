/*
 * Connects the main window's signals and callbacks to the parts that carry out the work of the
 * transactions page. The constructor makes the page state, and register_callbacks gives each
 * handler its own copy of the controller, which picks a part and passes the window's values on.
 * Signals of changed properties mostly keep the status line and its refusals in step with the
 * fields; the on_ callbacks carry the user's commands. The few other methods forward straight to a
 * part for callers outside the window.
 */
#include "controllers/transactions_controller.hpp"

#include <utility>

#include "controllers/transactions_controller/transactions_view.hpp"

namespace quillmoor::app::controllers {

using namespace transactions_controller;

// The page state is created here, once per constructed controller. The handlers work on copies
// that share it, whereas a second controller built from scratch would start with a state of its
// own and know nothing of the first one's list or editor.
TransactionsController::TransactionsController(ControllerContext context, storage::Database database)
    : PagePart(std::move(context), std::move(database), std::make_shared<transactions_controller::PageState>()) {}

void TransactionsController::load_page(bool append) const { part<TransactionList>().load_page(append); }

void TransactionsController::start_provenance_load(const domain::EntityId& transaction_id) const {
    part<ProvenanceEditor>().start_provenance_load(transaction_id);
}

std::expected<storage::transaction_repository::PlannedProvenance, std::string_view>
TransactionsController::resolve_provenance_choice(int choice, int occurrence_index) const {
    return part<ProvenanceEditor>().resolve_provenance_choice(choice, occurrence_index);
}

// Call it once per window. Connections to lambdas are not recognised as duplicates by Qt, so a
// second call would run each signal handler twice for one change. With no window nothing is
// installed, and nothing tries again later.
void TransactionsController::register_callbacks() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    // The lambdas capture this copy by value. Capturing `this` instead would leave them with a
    // dangling pointer as soon as the caller drops the controller.
    const TransactionsController self = *this;
    // The editor's messages belong to it: closing it takes them off the list's status line,
    // and a dialog opened from it starts with an empty status, not the editor's last error.
    QObject::connect(window, &MainWindow::editor_mode_changed, window, [window] {
        // The signal comes for any change of mode, hence the test: going from one open mode to
        // another keeps the held line, and only the closed mode clears it.
        if (window->get_editor_mode() == editor_closed) common::clear_held_line(*window, transactions_status);
    });
    // A refusal of the account, the date, the amount or the split stands beside it; each but
    // the split's goes once its field is mended (the split's once the lines are, as their
    // summary is computed).
    QObject::connect(window, &MainWindow::transactions_status_text_changed, window, [self, window] {
        // The field is worked out from what the status line holds whenever its text changes, so
        // code that shows or withdraws a refusal through that line has no second property to keep
        // in step. The window takes the field as a plain number, so the values of RefusedField
        // must agree with those the interface tests for.
        window->set_transactions_refused_field(
            static_cast<int>(common::held_field<RefusedField>(*window, transactions_status)));
    });
    // A refusal on screen stays through a change of language, in the new one, and the
    // filter boxes, the rows and the editor's category fields follow it, the boxes and the
    // fields without moving off their choices.
    QObject::connect(window, &MainWindow::language_index_changed, window, [self, window] {
        self.part<TransactionList>().reword_list();
        self.part<TransactionEditor>().offer_category_choices(*window);
    });
    // A braced list in a range-for needs elements of one type, so only signals with the same
    // signature can join it. The account is both here and in the next list: one change of account
    // first rechecks the refusal of the amount, then that of the other fields.
    for (const auto changed :
         {&MainWindow::transaction_editor_text_a_changed, &MainWindow::editor_account_index_changed}) {
        QObject::connect(window, changed, window,
                         [self] { self.part<TransactionSave>().withdraw_mended_amount_refusal(); });
    }
    // These are the inputs whose change can mend a refused field, for transactions and transfers
    // alike. A new input that can be refused needs its signal here, or its refusal would stay on
    // screen after the user has corrected it.
    for (const auto changed : {&MainWindow::editor_account_index_changed, &MainWindow::editor_date_changed,
                               &MainWindow::transaction_editor_text_b_changed, &MainWindow::transfer_label_changed,
                               &MainWindow::transfer_date_changed, &MainWindow::transfer_amount_text_changed,
                               &MainWindow::transfer_choice_a_changed, &MainWindow::transfer_choice_b_changed,
                               &MainWindow::transfer_choice_c_changed, &MainWindow::transfer_choice_d_changed,
                               &MainWindow::occurrence_due_date_text_changed}) {
        QObject::connect(window, changed, window,
                         [self] { self.part<TransactionSave>().withdraw_mended_field_refusal(); });
    }
    QObject::connect(window, &MainWindow::payment_correction_category_index_changed, window,
                     [self] { self.part<MortgagePaymentCorrection>().withdraw_mended_category_refusal(); });
    // Only the opening clears the line. The same signal also reports the closing, which is
    // ignored, so a message set while the dialog was open is still there after it.
    QObject::connect(window, &MainWindow::cancellation_dialog_open_changed, window, [window] {
        if (window->get_cancellation_dialog_open()) common::clear_held_line(*window, transactions_status);
    });
    // Reload and refresh run the same handler, so a change meant for one of them has to split the
    // two registrations.
    window->on_reload_transactions([self] { self.part<TransactionList>().reload_after_change(); });
    window->on_refresh_transactions([self] { self.part<TransactionList>().reload_after_change(); });
    window->on_load_more_transactions([self] { self.part<TransactionList>().load_page(true); });
    window->on_set_transactions_filter([self](int entry) { self.part<TransactionList>().set_filter(entry); });
    window->on_set_transactions_account_filter(
        [self](int entry) { self.part<TransactionList>().set_account_filter(entry); });
    window->on_show_account_transactions(
        [self](const QString& id) { self.part<TransactionList>().show_account_transactions(id); });
    window->on_new_transaction([self] { self.part<TransactionEditor>().new_transaction(); });
    window->on_edit_transaction([self](const QString& id) { self.part<TransactionEditor>().edit_transaction(id); });
    window->on_apply_category_suggestion(
        [self](const QString& text) { self.part<TransactionEditor>().apply_category_suggestion(text); });
    // Neither this callback nor the next one carries an id: both act on whatever transaction the
    // editor holds when they run, unlike editing and deleting, which name theirs.
    window->on_duplicate_transaction([self] { self.part<TransactionEditor>().duplicate_transaction(); });
    window->on_make_recurring_from_transaction(
        [self] { self.part<TransactionEditor>().make_recurring_from_transaction(); });
    // A direction of 1 offers the income categories and any other value the expense ones. The
    // category already chosen stays selected if the new list still has it; otherwise the choice
    // falls back to no category.
    window->on_transaction_kind_changed(
        [self](int direction) { self.part<TransactionEditor>().rebuild_editor_categories(direction); });
    window->on_delete_transaction([self](const QString& id) { self.part<PageWrites>().delete_transaction(id); });
    window->on_cancel_recurring_occurrence(
        [self](const QString& id) { self.part<PageWrites>().cancel_recurring_occurrence(id); });
    // Transfers.
    view(*window).on_transfer_source_changed(
        [self](int source) { self.part<TransferEditor>().rebuild_transfer_choices(source); });
    window->on_new_transfer([self] { self.part<TransferEditor>().new_transfer(); });
    // The values are passed by position, and several neighbours are plain ints or strings.
    // Swapping source and destination, or status and provenance, would still compile, so the order
    // must be checked by hand against the window's callback and save_transfer together.
    window->on_save_transfer([self](int source, int destination, const QString& date, const QString& amount,
                                    const QString& description, int status, int provenance, int occurrence) {
        self.part<TransferEditor>().save_transfer(source, destination, date, amount, description, status, provenance,
                                                  occurrence);
    });
    window->on_record_asset_transfer([self](int kind, int account, int asset, const QString& date,
                                            const QString& amount, const QString& description) {
        self.part<TransferEditor>().record_asset_transfer(kind, account, asset, date, amount, description);
    });
    // Mortgage payment correction.
    window->on_mortgage_split_changed(
        [self](const QString& principal, const QString& interest, const QString& insurance) {
            self.part<MortgagePaymentCorrection>().update_mortgage_split_total(principal, interest, insurance);
        });
    window->on_save_mortgage_payment_correction([self](const QString& id, const QString& principal,
                                                       const QString& interest, const QString& insurance,
                                                       int category_choice) {
        self.part<MortgagePaymentCorrection>().save_mortgage_payment_correction(id, principal, interest, insurance,
                                                                                category_choice);
    });
    window->on_cancel_mortgage_payment(
        [self](const QString& id) { self.part<MortgagePaymentCorrection>().cancel_mortgage_payment(id); });
    // Split lines of the editor and saving a transaction.
    view(*window).on_split_line_added([self] { self.part<SplitLines>().add_split_line(); });
    view(*window).on_split_line_removed([self](int row) { self.part<SplitLines>().remove_split_line(row); });
    view(*window).on_split_line_changed([self](int row, int category, const QString& amount) {
        self.part<SplitLines>().update_split_line(row, category, amount);
    });
    view(*window).on_split_total_typed(
        [self](const QString& amount) { self.part<SplitLines>().set_split_total_text(amount); });
    window->on_save_transaction([self](int account, const QString& date, int direction, const QString& amount,
                                       const QString& description, int category, int status, int provenance,
                                       int occurrence) {
        self.part<TransactionSave>().save_transaction(account, date, direction, amount, description, category, status,
                                                      provenance, occurrence);
    });
    // Occurrence search and planned provenance.
    window->on_find_occurrences([self] { self.part<ProvenanceEditor>().find_occurrences(); });
    window->on_confirm_planned_origin([self] { self.part<ProvenanceEditor>().confirm_planned_origin(); });
    // Export of the list.
    window->on_open_transactions_export([self] { self.part<ExportDialog>().open_transactions_export(); });
    // The code arrives as an int and is compared as one, so a number outside the enum is dropped
    // here. Without this test browse_action would accept back and forward as well, and would turn
    // any other code into a refresh that lists the folder again.
    window->on_export_browse_parent([self](int code, const QString& path) {
        // Only opening a folder, its parent and the same folder again reach the chooser.
        using enum file_browser::BrowseAction;
        if (code == static_cast<int>(open) || code == static_cast<int>(parent_folder) ||
            code == static_cast<int>(refresh)) {
            self.part<ExportDialog>().browse_export_folder(code, path);
        }
    });
    // The typed name goes on as it is: export_transactions checks it, adds .csv when it has no
    // dot, and shows the refusal itself.
    window->on_export_transactions(
        [self](const QString& name) { self.part<ExportDialog>().export_transactions(name); });
    // The request may be declined: while a listing or an export is running the dialog stays open,
    // so that its result has somewhere to land.
    window->on_close_transactions_export([self] { self.part<ExportDialog>().close_transactions_export(); });
    // The handler takes no argument and reads the name back from the window. A refusal under the
    // name goes as soon as the text is acceptable: after a refused "report.txt", typing "report"
    // withdraws it, since that reads as report.csv, while "report.pdf" keeps it.
    QObject::connect(window, &MainWindow::export_file_name_changed, window,
                     [self] { self.part<ExportDialog>().file_name_changed(); });
}

}  // namespace quillmoor::app::controllers
