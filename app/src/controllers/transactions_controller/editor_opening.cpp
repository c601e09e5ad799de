/*
 * Prepares the transaction editor for a new or duplicated entry, hands a saved transaction over to
 * the recurring rule form, and fills in suggested categories. An opening first renews the shared
 * state (a fresh id, no loaded transaction, a higher opening count), then fills the window's
 * fields, and sets the editor mode last. The shared lists each have their own mutex, held just
 * long enough to copy or replace a value. The suggester is rebuilt by a background job, while
 * lookups go on using the one already in place.
 */
#include <algorithm>
#include <utility>

#include "controllers/transactions_controller.hpp"
#include "format.hpp"
#include "platform/local_time.hpp"

namespace quillmoor::app::controllers {

using namespace transactions_controller;
namespace suggestion = application::category_suggestion;

// The generation moves on before the links are cleared, so work that remembers its generation can
// tell that it began before this reset. The candidates are emptied together with the links they
// stand for, and index -1 leaves nothing selected.
void TransactionsController::reset_provenance(MainWindow& window, const QString& day) const {
    shared_->occurrence_generation.fetch_add(1);
    {
        const std::lock_guard lock{shared_->occurrence_links_mutex};
        shared_->occurrence_links.clear();
    }
    window.set_planned_origin_choice(1);
    window.set_occurrence_due_date_text(day);
    window.set_occurrence_candidates(std::vector<QString>{});
    window.set_occurrence_choice_index(-1);
    window.set_occurrence_message(QString());
}

void TransactionsController::refresh_suggestions() const {
    // Only one build for every change: the flag is taken by the first opening after it.
    if (!shared_->suggestions_stale.exchange(false)) return;
    // The job holds its own copies of the shared state and the database, since it may still be
    // running when this controller is gone.
    context_.runner->spawn([shared = shared_, database = database_] {
        auto built = suggestion::load_suggestions(database);
        if (!built) {
            // The previous suggester, if any, keeps serving; the next opening tries again.
            shared->suggestions_stale.store(true);
            return;
        }
        // The slow build above runs without the lock. Only the swap is guarded, so a lookup made
        // while the user types waits for a move and not for a read of the database.
        const std::lock_guard lock{shared->suggestion_index_mutex};
        shared->suggestion_index = std::move(*built);
    });
}

// Shared by new and duplicated transactions. Forgetting the loaded transaction and the mortgage
// payment keeps a later save from treating the new entry as the one edited before. The mutexes are
// taken one after the other, never nested.
void TransactionsController::begin_new_opening() const {
    {
        const std::lock_guard lock{shared_->new_transaction_id_mutex};
        shared_->new_transaction_id = domain::EntityId::generate();
    }
    {
        const std::lock_guard lock{shared_->loaded_transaction_mutex};
        shared_->loaded_transaction.reset();
    }
    forget_mortgage_payment();
    shared_->editor_opening.fetch_add(1);
}

// The shared state is reset even when there is no window; only the filling of fields depends on
// one.
void TransactionsController::new_transaction() const {
    reset_splits();
    begin_new_opening();
    if (MainWindow* const window = context_.window_here()) {
        const QString today = QString::fromStdString(format::format_date(platform::local_today()));
        window->set_editor_transaction_id(QString());
        // The editor's item is a transaction now: a delete must not reach a transfer shown before.
        window->set_transfer_id(QString());
        window->set_editor_transaction_kind(0);
        window->set_editor_payment_date(QString());
        window->set_editor_account_name(QString());
        window->set_editor_signed_amount_text(QString());
        // Entry 0 of the account filter names no account, so entries are one ahead of the editor's
        // index: filter entry 3 preselects index 2, and entry 0 gives -1, raised to 0, the first
        // account.
        window->set_editor_account_index(std::max(window->get_account_filter_active() - 1, 0));
        window->set_editor_date(today);
        window->set_editor_is_credit(0);
        rebuild_editor_categories(0);
        window->set_transaction_editor_text_a(QString());
        window->set_transaction_editor_text_b(QString());
        // Has to follow the rebuild above, which carries the previously chosen category over
        // whenever the new list still contains it.
        window->set_editor_category_index(0);
        window->set_editor_status_index(0);
        reset_provenance(*window, today);
        window->set_transactions_status_text(QString());
        window->set_editor_suggestion_index(-1);
        window->set_cancellation_dialog_open(false);
        window->set_editor_mode(1);
    }
    refresh_suggestions();
}

void TransactionsController::duplicate_transaction() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    if (window->get_editor_transaction_id().isEmpty() || window->get_editor_transaction_kind() > 1) return;
    // Comes after the checks, since it discards the loaded transaction: a duplicate that is turned
    // down must leave the open one intact. The split lines are not reset here, unlike for a new
    // transaction, and the account, amount, description and category also stay in the fields as
    // the copy's content.
    begin_new_opening();
    const QString today = QString::fromStdString(format::format_date(platform::local_today()));
    window->set_editor_transaction_id(QString());
    window->set_editor_transaction_kind(0);
    window->set_editor_payment_date(QString());
    window->set_editor_date(today);
    window->set_editor_status_index(0);
    window->set_editor_suggestion_index(-1);
    reset_provenance(*window, today);
    window->set_transactions_status_text(QString());
    window->set_cancellation_dialog_open(false);
    window->set_editor_mode(1);
}

void TransactionsController::make_recurring_from_transaction() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    // The rule form is handed a single category, so a transaction with split lines is left out.
    if (window->get_editor_transaction_id().isEmpty() || window->get_editor_transaction_kind() != 0 ||
        has_split_lines()) {
        return;
    }
    std::optional<domain::EntityId> account;
    {
        // The id is copied out under the lock, and the error is shown only after its release. An
        // index of -1 or one past the end leaves the account empty.
        const std::lock_guard lock{shared_->accounts_mutex};
        const int index = window->get_editor_account_index();
        if (index >= 0 && static_cast<std::size_t>(index) < shared_->accounts.size()) {
            account = shared_->accounts[static_cast<std::size_t>(index)].id();
        }
    }
    if (!account) {
        show_error(*window, select_account_text);
        return;
    }
    std::optional<domain::EntityId> category;
    {
        const std::lock_guard lock{shared_->editor_category_ids_mutex};
        const int index = window->get_editor_category_index();
        // Index 0 means no category and is no error: the rule then gets an empty id. Index 3 reads
        // the third id, at position 2.
        if (index >= 1 && static_cast<std::size_t>(index) <= shared_->editor_category_ids.size()) {
            category = shared_->editor_category_ids[static_cast<std::size_t>(index - 1)];
        }
    }
    const domain::CalendarDate day =
        format::parse_user_date_opt(window->get_editor_date().toStdString()).value_or(platform::local_today());
    // The rule starts one month after the transaction, so 15 March gives 15 April. An unreadable
    // date counts as today, and a month that cannot be added leaves the day itself.
    const domain::CalendarDate first = day.add_months(1).value_or(day);
    // The call below still reads the direction, amount and description from the window after this
    // change of mode, so nothing that reacts to the mode may clear those fields.
    window->set_editor_mode(0);
    window->invoke_open_rule_from_transaction(
        QString::fromStdString(account->to_string()), window->get_editor_is_credit(),
        window->get_transaction_editor_text_a(), window->get_transaction_editor_text_b(),
        category ? QString::fromStdString(category->to_string()) : QString(),
        QString::fromStdString(format::format_date(first)));
}

void TransactionsController::apply_category_suggestion(const QString& description) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    // The suggestion index remembers the choice the last suggestion made, or -1. Current 4 with
    // suggested 4 may therefore be replaced, while current 4 with suggested -1 was picked by hand
    // and stays.
    const int current = window->get_editor_category_index();
    const int suggested = window->get_editor_suggestion_index();
    // Only a new, editable transaction of one category takes a suggestion.
    if (!window->get_editor_transaction_id().isEmpty() || window->get_editor_transaction_kind() != 0 ||
        has_split_lines()) {
        return;
    }
    // A category chosen by hand is never replaced.
    if (current != 0 && current != suggested) return;
    const domain::CategoryKind kind =
        window->get_editor_is_credit() == 1 ? domain::CategoryKind::Income : domain::CategoryKind::Expense;
    const auto found = suggestion::suggestion_index_lookup(std::unique_lock{shared_->suggestion_index_mutex},
                                                           shared_->suggestion_index, description.toStdString(), kind);
    std::vector<domain::EntityId> ids;
    {
        const std::lock_guard lock{shared_->editor_category_ids_mutex};
        ids = shared_->editor_category_ids;
    }
    if (found && found->category_id) {
        const auto at = std::ranges::find(ids, *found->category_id);
        if (at != ids.end()) {
            const int choice = 1 + static_cast<int>(at - ids.begin());
            // Both indexes get the same value, which is how the next call recognises the category
            // as a suggestion it may change.
            window->set_editor_category_index(choice);
            window->set_editor_suggestion_index(choice);
            return;
        }
    }
    // The earlier suggestion no longer applies.
    if (suggested == current && current > 0) {
        // Reached when nothing matches the text, or when the suggested category is not among those
        // offered. Only a choice that came from a suggestion is taken back.
        window->set_editor_category_index(0);
        window->set_editor_suggestion_index(-1);
    }
}

}  // namespace quillmoor::app::controllers
