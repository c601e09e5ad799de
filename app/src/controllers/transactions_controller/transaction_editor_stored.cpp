/*
 * Opens a stored transaction in the editor, taking it from the listed rows or reading it by id,
 * and then settles how much of it may be changed. The fields are filled at once under a loading
 * state, and a background task reads the protection. Its answer is posted back and applied only if
 * the same opening, counted by page_->editor_opening, still shows the same id. Depending on the
 * protection, the stored values are then shown again, and a payment or a correction is handed on
 * for editing.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "controllers/common/shared_labels.hpp"
#include "controllers/transactions_controller.hpp"
#include "controllers/transactions_controller/transaction_rows.hpp"
#include "controllers/transactions_controller/transactions_view.hpp"
#include "format.hpp"
#include "language_table.hpp"
#include "quillmoor/application/stored_transaction.hpp"
#include "quillmoor/domain/money.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers {

namespace transactions_controller {

// Callers pass this function itself to hold_refusal, not its result, so the wording stays tied to
// a language and not to one fixed text.
std::string opening_failed_text(DataLanguage language) {
    constexpr LanguageTable words{
        .fr = "Impossible de charger cette opération. Ouvrez-la de nouveau pour réessayer.",
        .en = "This transaction could not be loaded. Open it again to retry.",
        .es = "No se pudo cargar esta operación. Ábrala de nuevo para reintentarlo.",
        .pt = "Não foi possível carregar esta operação. Abra-a de novo para tentar outra vez.",
        .de = "Diese Buchung konnte nicht geladen werden. Öffnen Sie sie erneut, um es nochmals zu versuchen."};
    return std::string{pick_language(words, language)};
}

namespace {

using application::stored_transaction::PostingState;
using application::stored_transaction::Protection;

// Turns the protection read into what the editor locks, with linked as the answer for whatever
// cannot be established. A failed load, a scheduled payment whose correction is absent or failed,
// and a mortgage posting without its payment all end there, so a missing answer never unlocks a
// field.
EditorProtection editor_protection(const application::Result<Protection>& load) {
    using enum EditorProtection;
    if (!load) return linked;
    switch (load->posting) {
    case PostingState::NotPosted: return none;
    // Two tests in one: the correction must have been looked up, and the lookup must have
    // succeeded. The failed case is told to the user later, in open_stored_transaction.
    case PostingState::Standard: return load->correction && *load->correction ? recurring : linked;
    case PostingState::Reconciled: return reconciled;
    case PostingState::Mortgage: return load->payment && *load->payment ? loan_payment : linked;
    case PostingState::OtherKind: return linked;
    }
    return linked;
}

// Gives the entry in a list that starts with "no category": position 0 becomes 1, and an id that
// is not offered becomes 0.
int choice_of(const std::vector<domain::EntityId>& ids, const domain::EntityId& category) {
    const auto at = std::ranges::find(ids, category);
    return at == ids.end() ? 0 : 1 + static_cast<int>(at - ids.begin());
}

void show_not_found(MainWindow& window) { show_error(window, operation_not_found_text); }

}  // namespace

void TransactionEditor::edit_transaction(const QString& transaction_id) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const auto id = domain::EntityId::parse(transaction_id.toStdString());
    if (!id) {
        show_not_found(*window);
        return;
    }
    // The row is copied out of page_->listed, so what is opened does not depend on that list
    // staying unchanged.
    std::optional<storage::transaction_page::PagedTransaction> found;
    const auto at = std::ranges::find_if(page_->listed, [&](const auto& row) { return row.header().id() == *id; });
    if (at != page_->listed.end()) found = *at;
    if (found) {
        if (const auto* row = found->standard()) open_stored_transaction(*window, *row);
        if (const auto* row = found->transfer()) part<TransferEditor>().open_stored_transfer(*window, *row);
        if (const auto* row = found->asset_transfer()) TransferEditor::open_asset_transfer(*window, *row);
        return;
    }
    // A row of a page not loaded yet (or dropped by a reload) is read from the data file,
    // unless the user opens something else meanwhile.
    const std::uint64_t opening = page_->editor_opening;
    context_.runner->spawn([self = *this, id = *id, opening] {
        auto read = application::stored_transaction::read_by_id(self.database_, id);
        self.context_.post([self, read = std::move(read), opening](MainWindow& target) {
            if (self.page_->editor_opening != opening) return;
            // A read that failed offers another try, while a read that worked but holds neither a
            // standard transaction nor a transfer is reported as not found.
            if (!read) {
                self.hold_refusal(target, opening_failed_text);
            } else if (read->standard) {
                self.open_stored_transaction(target, *read->standard);
            } else if (read->transfer) {
                self.part<TransferEditor>().open_stored_transfer(target, *read->transfer);
            } else {
                show_not_found(target);
            }
        });
    });
}

// Runs at the opening and again when the protection is known. The second run must undo what was
// typed into protected fields, which is why it writes from the stored row and not from the window.
void TransactionEditor::show_stored_values(MainWindow& window, const domain::StandardTransaction& row,
                                           StoredValues which) const {
    const domain::Money& amount = row.entry().amount;
    // The direction comes from the sign, and an amount of 0 counts as income. The categories are
    // rebuilt for it first, because the entries computed below are positions in that new list.
    const bool credit = amount.amount_minor >= 0;
    rebuild_editor_categories(credit ? 1 : 0);
    std::vector<domain::EntityId> ids;
    ids = page_->editor_category_ids;
    int account_index = 0;
    QString account_name;
    const auto at = std::ranges::find_if(
        page_->accounts, [&](const domain::Account& account) { return account.id() == row.entry().account_id; });
    // An account that the page does not hold leaves index 0 with an empty name, so the name field
    // does not claim the first account.
    if (at != page_->accounts.end()) {
        account_index = static_cast<int>(at - page_->accounts.begin());
        account_name = text_of(at->name());
    }
    window.set_editor_transaction_id(text_of(row.header().id().to_string()));
    window.set_editor_account_index(account_index);
    window.set_editor_account_name(account_name);
    window.set_editor_signed_amount_text(text_of(format_signed_amount(amount)));
    if (which == StoredValues::all) {
        window.set_editor_date(text_of(format::format_date(row.header().transaction_date())));
    }
    window.set_editor_is_credit(credit ? 1 : 0);
    if (which == StoredValues::all) {
        // The field shows an amount without sign and editor_is_credit carries the direction: -4250
        // minor units are formatted as 4250 with credit 0.
        view(window).set_editor_amount(text_of(format::format_amount_for_field(
            credit ? amount.amount_minor : -amount.amount_minor, amount.currency.code())));
    }
    // The stored label is kept as it is, since the field may show another wording of it in the
    // window's language.
    page_->editor_stored_label = row.header().label();
    view(window).set_editor_label(text_of(common::shown_rule_label(row.header().label(), window.language())));
    // One split is an ordinary category choice. With several, the choice stays on "no category"
    // and the split lines carry the categories.
    window.set_editor_category_index(row.splits().size() == 1 ? choice_of(ids, row.splits().front().category_id) : 0);
    const bool planned = row.header().status() == domain::TransactionStatus::Planned;
    window.set_editor_status_index(static_cast<int>(planned ? EditorStatus::planned : EditorStatus::posted));
    // Comes last because it takes the amount from the field written above. For a posted scheduled
    // payment it is left out with the date and amount, so lines typed meanwhile stay.
    if (which == StoredValues::all) part<SplitLines>().load_split_lines(row, ids, view(window).editor_amount());
}

void TransactionEditor::open_stored_transaction(MainWindow& window, const domain::StandardTransaction& row) const {
    // Blanks the editor and raises the opening number. It also sets the kind to unprotected and
    // the mode to transaction, so the loading kind and the stored values have to be written after
    // it.
    new_transaction();
    // Loading until the protection load tells what may be changed: the fields take input
    // meanwhile, no protection is claimed, and the save waits for the answer.
    window.set_editor_transaction_kind(protection_loading);
    show_stored_values(window, row, StoredValues::all);
    if (row.header().status() == domain::TransactionStatus::Planned)
        part<ProvenanceEditor>().start_provenance_load(row.header().id());

    // Read after new_transaction has raised it: a number taken earlier would never match, and the
    // protection answer would be dropped each time.
    const std::uint64_t opening = page_->editor_opening;
    context_.runner->spawn([self = *this, row, opening] {
        auto load = application::stored_transaction::read_protection(self.database_, row);
        self.context_.post([self, row, id_text = text_of(row.header().id().to_string()), load = std::move(load),
                            opening](MainWindow& target) {
            // The editor was opened again or shows another transaction: this answer is not its own.
            if (self.page_->editor_opening != opening || target.get_editor_transaction_id() != id_text) return;
            const EditorProtection protection = editor_protection(load);
            // A failed load arrives here as linked, so the loading state ends in that case too and
            // the stored values are shown again below.
            target.set_editor_transaction_kind(static_cast<int>(protection));
            // What was typed while the protection loaded goes from the fields it protects: each
            // reads the stored transaction again (a posted scheduled payment keeps its date and
            // amounts, the correction it allows).
            if (protection == EditorProtection::recurring) {
                self.show_stored_values(target, row, StoredValues::all_but_date_and_amounts);
            } else if (protection != EditorProtection::none) {
                self.show_stored_values(target, row, StoredValues::all);
            }
            if (!load) {
                // Not knowing the protection is no protection notice: the editor stays locked.
                self.hold_refusal(target, opening_failed_text);
                return;
            }
            // Returns even when the payment is empty or failed: apply_mortgage_payment receives it
            // in either case, and the correction below concerns scheduled payments.
            if (load->payment) {
                self.part<MortgagePaymentCorrection>().apply_mortgage_payment(target, *load->payment);
                return;
            }
            // No correction was looked up, as for a freely editable transaction, and the kind set
            // above is all there is to apply.
            if (!load->correction) return;
            // The kind is already linked here and the stored values are back in the fields, so
            // what remains is to say why the correction is not offered.
            if (!*load->correction) {
                self.hold_service_refusal(target, load->correction->error(), service_error_text,
                                          page_write_error_fields);
                return;
            }
            const auto& correction = **load->correction;
            target.set_editor_payment_date(text_of(format::format_date(correction.occurrence_date)));
            // Stored only past the opening check, so it belongs to the transaction on screen. The
            // version read with the correction travels with it, and begin_new_opening clears the
            // whole record.
            self.page_->loaded_transaction = LoadedTransaction{.transaction_id = row.header().id(),
                                                               .save_value = correction.version,
                                                               .recurring_rule_id = correction.recurring_rule_id,
                                                               .occurrence_date = correction.occurrence_date,
                                                               .listed = row};
        });
    });
}

}  // namespace transactions_controller

}  // namespace quillmoor::app::controllers
