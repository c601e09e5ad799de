/*
 * Prepares the editor for a transaction that is not stored yet, blank or copied from the one
 * shown, keeps its category choices in step with direction and language, and hands a stored
 * transaction over to the scheduled-payment editor. The fields live in the window, while page_
 * holds what stands behind them: the drawn id, the category ids and the opening counter. A
 * category entry is 1 plus its position in page_->editor_category_ids, and 0 means no category.
 * The suggester is built in a background task, posted back into page_->suggestion_index and read
 * there when a description asks for a category.
 */
#include <algorithm>
#include <utility>

#include "controllers/common/category_choices.hpp"
#include "controllers/transactions_controller.hpp"
#include "controllers/transactions_controller/transactions_view.hpp"
#include "format.hpp"
#include "platform/local_time.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers {

namespace transactions_controller {
namespace suggestion = application::category_suggestion;

void TransactionEditor::refresh_suggestions() const {
    // Only one build for every change: the flag is taken by the first opening after it.
    if (!page_->suggestions_stale) return;
    // Cleared when the build starts, not when it ends: a reload that sets the flag again during
    // the build still gets another build at the next opening, because a successful answer leaves
    // the flag alone.
    page_->suggestions_stale = false;
    // A stop source that was asked to stop stays that way, so each build gets a fresh one. The
    // task holds its own token, which stays valid when a later build replaces the source.
    page_->suggestion_stop = std::stop_source{};
    context_.runner->spawn([self = *this, stop = page_->suggestion_stop.get_token()] {
        auto built = suggestion::load_suggestions(self.database_, stop);
        self.context_.post([self, built = std::move(built)](MainWindow&) mutable {
            if (!built) {
                // Failed, or stopped for a write: the previous suggester, if any, keeps
                // serving; the next opening tries again.
                self.page_->suggestions_stale = true;
                return;
            }
            self.page_->suggestion_index = std::move(*built);
        });
    });
}

// Touches no visible field, which is what lets duplicate_transaction keep the values on screen.
// What page_ remembers of the transaction shown before is dropped here, so a later save cannot be
// matched with it.
void TransactionEditor::begin_new_opening() const {
    page_->new_transaction_id = domain::EntityId::generate();
    page_->loaded_transaction.reset();
    page_->editor_stored_label.reset();
    page_->refused_reconciled_change.reset();
    page_->refused_withdrawal.reset();
    part<MortgagePaymentCorrection>().forget_mortgage_payment();
    // Answers still on their way carry the number they were started under. Raising it makes
    // edit_transaction and open_stored_transaction drop them instead of filling this opening.
    ++page_->editor_opening;
}

void TransactionEditor::new_transaction() const {
    // Before rebuild_editor_categories below, which remaps the split lines it finds and refreshes
    // their summary: the lines of the previous transaction have no place in either.
    part<SplitLines>().reset_splits();
    begin_new_opening();
    if (MainWindow* const window = context_.window_here()) {
        const QString today = text_of(format::format_date(platform::local_today()));
        window->set_editor_transaction_id(QString());
        // The editor's item is a transaction now: a delete must not reach a transfer shown before.
        window->set_transfer_id(QString());
        window->set_editor_transaction_kind(unprotected);
        window->set_editor_payment_date(QString());
        window->set_editor_account_name(QString());
        window->set_editor_signed_amount_text(QString());
        // The filter counts from 1, with 0 for all accounts, and the editor's list from 0: filter
        // entry 3 gives index 2, while entry 0 gives -1, which is raised to the first account.
        window->set_editor_account_index(std::max(window->get_account_filter_active() - 1, 0));
        window->set_editor_date(today);
        window->set_editor_is_credit(0);
        rebuild_editor_categories(0);
        view(*window).set_editor_amount(QString());
        view(*window).set_editor_label(QString());
        // Has to follow the rebuild, which carries the previous choice over by its id when the
        // expense categories still hold it.
        window->set_editor_category_index(0);
        window->set_editor_status_index(static_cast<int>(EditorStatus::posted));
        part<ProvenanceEditor>().reset_provenance(*window, today);
        common::clear_held_line(*window, transactions_status);
        window->set_editor_suggestion_index(-1);
        window->set_cancellation_dialog_open(false);
        window->set_editor_mode(editor_transaction);
    }
    refresh_suggestions();
}

void TransactionEditor::duplicate_transaction() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const int protection = window->get_editor_transaction_kind();
    // A transaction whose protection is still loading is refused too, so no copy is made before it
    // is known whether one is allowed.
    if (window->get_editor_transaction_id().isEmpty() ||
        (protection != unprotected && protection != protection_recurring)) {
        return;
    }
    // Not new_transaction, which would blank the account, amount, label, category and split lines
    // that the copy takes from the fields as they stand.
    begin_new_opening();
    const QString today = text_of(format::format_date(platform::local_today()));
    window->set_editor_transaction_id(QString());
    window->set_editor_transaction_kind(unprotected);
    window->set_editor_payment_date(QString());
    window->set_editor_date(today);
    window->set_editor_status_index(static_cast<int>(EditorStatus::posted));
    window->set_editor_suggestion_index(-1);
    part<ProvenanceEditor>().reset_provenance(*window, today);
    common::clear_held_line(*window, transactions_status);
    window->set_cancellation_dialog_open(false);
    window->set_editor_mode(editor_transaction);
}

void TransactionEditor::make_recurring_from_transaction() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    // Stricter than duplicate_transaction: a posted occurrence of a scheduled payment is refused
    // here as well.
    if (window->get_editor_transaction_id().isEmpty() || window->get_editor_transaction_kind() != unprotected ||
        part<SplitLines>().has_split_lines()) {
        return;
    }
    const std::optional<domain::Account> account = entry_at(page_->accounts, window->get_editor_account_index());
    if (!account) {
        show_error(*window, no_account_chosen_text(page_->accounts), RefusedField::account);
        return;
    }
    // Entry 0 is "no category", so the list position is one less. When no id is found, the
    // hand-over passes an empty text.
    const std::optional<domain::EntityId> category =
        entry_at(page_->editor_category_ids, window->get_editor_category_index() - 1);
    // An unreadable date counts as today. If adding a month yields no date, the day itself is
    // handed over, so the other editor gets a date in every case.
    const domain::CalendarDate day =
        format::parse_user_date_opt(window->get_editor_date().toStdString()).value_or(platform::local_today());
    const domain::CalendarDate first = day.add_months(1).value_or(day);
    window->set_editor_mode(editor_closed);
    window->invoke_open_rule_from_transaction(text_of(account->id().to_string()), window->get_editor_is_credit(),
                                              view(*window).editor_amount(), view(*window).editor_label(),
                                              category ? text_of(category->to_string()) : QString(),
                                              text_of(format::format_date(first)));
}

void TransactionEditor::apply_category_suggestion(const QString& description) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const int current = window->get_editor_category_index();
    const int suggested = window->get_editor_suggestion_index();
    // Only a new, editable transaction of one category takes a suggestion.
    if (!window->get_editor_transaction_id().isEmpty() || window->get_editor_transaction_kind() != unprotected ||
        part<SplitLines>().has_split_lines()) {
        return;
    }
    // A category chosen by hand is never replaced.
    if (current != 0 && current != suggested) return;
    const domain::CategoryKind kind =
        window->get_editor_is_credit() == 1 ? domain::CategoryKind::Income : domain::CategoryKind::Expense;
    std::optional<suggestion::SuggestedCategory> found;
    if (page_->suggestion_index) {
        found = suggestion::find_category_by_name_and_kind(*page_->suggestion_index, description.toStdString(), kind);
    }
    const std::vector<domain::EntityId>& ids = page_->editor_category_ids;
    if (found && found->category_id) {
        // The suggested category must be among those offered now. At position 2 it becomes entry
        // 3, written to both fields so that the next call recognises it as a suggestion. One that
        // is not offered falls through to the clearing below.
        const auto at = std::ranges::find(ids, *found->category_id);
        if (at != ids.end()) {
            const int choice = 1 + static_cast<int>(at - ids.begin());
            window->set_editor_category_index(choice);
            window->set_editor_suggestion_index(choice);
            return;
        }
    }
    // The earlier suggestion no longer applies.
    if (suggested == current && current > 0) {
        window->set_editor_category_index(0);
        window->set_editor_suggestion_index(-1);
    }
}

void TransactionEditor::rebuild_editor_categories(int direction) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    // Copied before the list is replaced: both the chosen entry and the split lines are positions
    // in the old list and can be carried over only through its ids.
    const std::vector<domain::EntityId> old_ids = page_->editor_category_ids;
    const std::optional<domain::EntityId> chosen = entry_at(old_ids, window->get_editor_category_index() - 1);
    const std::vector<domain::Category> categories = page_->categories;
    const DataLanguage language = window->language();
    const bool expense = direction != static_cast<int>(EditorDirection::income);
    common::CategoryChoiceItems items = common::category_choice_items(categories, expense, language);
    int index = 0;
    // A chosen category that the new direction does not offer falls back to "no category".
    // Otherwise its new position counts: from entry 4 it may move to entry 2 and still be the same
    // category.
    if (chosen) {
        const auto found = std::ranges::find(items.ids, *chosen);
        if (found != items.ids.end()) index = 1 + static_cast<int>(found - items.ids.begin());
    }
    part<SplitLines>().remap_split_lines(old_ids, items.ids);
    page_->editor_category_ids = std::move(items.ids);
    // The "no category" label takes place 0, which is where the offset of 1 between entries and
    // ids comes from.
    std::vector<QString> labels{text_of(common::no_category_label(language))};
    for (const auto& label : items.labels) labels.push_back(text_of(label));
    window->set_editor_category_labels(std::move(labels));
    window->set_editor_category_items(common::category_choice_labels(categories, expense, language));
    window->set_editor_category_index(index);
    part<SplitLines>().refresh_split_summary();
}

void TransactionEditor::offer_category_choices(MainWindow& window) const {
    // Passing the direction already shown changes the wording and the list, not the side of the
    // transaction.
    rebuild_editor_categories(window.get_editor_is_credit());
    part<MortgagePaymentCorrection>().rebuild_mortgage_categories(window);
}

}  // namespace transactions_controller

}  // namespace quillmoor::app::controllers
