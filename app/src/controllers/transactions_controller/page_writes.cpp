#include <algorithm>
#include <array>
#include <utility>

#include "controllers/common/held_text.hpp"
#include "controllers/date_limit_text.hpp"
#include "controllers/error_message.hpp"
#include "controllers/refresh.hpp"
#include "controllers/transactions_controller.hpp"
#include "controllers/transactions_controller/split_totals.hpp"
#include "controllers/transactions_controller/transaction_editor.hpp"
#include "language_table.hpp"
#include "quillmoor/application/transaction_service.hpp"
#include "quillmoor/application/transaction_service_cancellation.hpp"
#include "quillmoor/domain/money.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers {

namespace transactions_controller {

std::string service_error_text(const application::ApplicationError& error, DataLanguage language) {
    using Kind = application::ApplicationError::Kind;
    const auto pick = [&](const LanguageTable& words) { return std::string{pick_language(words, language)}; };
    if (const auto shared = shared_save_failure_text(error)) return std::string{*shared};
    if (auto dated = date_limit_text(error, language)) return std::move(*dated);
    switch (error.kind()) {
    case Kind::CategoryAmountMismatch: return "La catégorie ne correspond pas au type d'opération.";
    case Kind::RecurringTransactionLocked:
        return "Cette échéance comptabilisée est liée à une règle ou un crédit et ne peut pas être modifiée ni "
               "supprimée directement.";
    case Kind::RecurringTransactionConflict:
        return pick({.fr = "Cette transaction a changé. Actualisez la liste avant de corriger.",
                     .en = "This transaction has changed. Reload the list before correcting it.",
                     .es = "Este movimiento ha cambiado. Actualice la lista antes de corregirlo.",
                     .pt = "Esta operação foi alterada. Atualize a lista antes de a corrigir.",
                     .de = "Diese Buchung wurde geändert. Laden Sie die Liste vor der Korrektur neu."});
    case Kind::InvalidTransactionDate: return pick(invalid_date_texts);
    case Kind::RecurringTransactionReconciled:
        return pick({.fr = "Cette opération ou la date choisie est protégée par un rapprochement confirmé.",
                     .en = "This transaction or the selected date is protected by a confirmed reconciliation.",
                     .es = "Esta operación o la fecha seleccionada está protegida por una conciliación confirmada.",
                     .pt = "Esta operação ou a data selecionada está protegida por uma reconciliação confirmada.",
                     .de = "Diese Buchung oder das gewählte Datum ist durch eine bestätigte Abstimmung geschützt."});
    case Kind::RecurringTransactionAlreadyCancelled:
        return "Cette opération récurrente a déjà été annulée. Actualisez la liste.";
    case Kind::Domain:
        if (const auto* domain_error = error.domain_error(); domain_error != nullptr) {
            switch (domain_error->kind()) {
            case domain::DomainError::Kind::DuplicateTransactionCategory:
                return std::string{split_category_repeated_text};
            case domain::DomainError::Kind::InvalidTransactionLabel: return std::string{label_length_text};
            default: break;
            }
        }
        break;
    default: break;
    }
    return "Impossible d'enregistrer cette opération. Vérifiez les champs.";
}

void show_error(MainWindow& window, std::string_view text, RefusedField field, std::optional<common::ErrorKind> kind) {
    common::show_held_refusal(
        window, transactions_status,
        common::FieldRefusal<RefusedField>{.field = field,
                                           .wording = [text](DataLanguage) { return std::string{text}; },
                                           .kind = kind,
                                           .cause = text});
    // The same line again, now under another field, changes no text.
    window.set_transactions_refused_field(static_cast<int>(field));
}

void withdraw_refusal(MainWindow& window, RefusedField field,
                      std::initializer_list<std::optional<common::ErrorKind>> kinds) {
    common::withdraw_mended_refusals(window, transactions_status, [field, kinds](const common::HeldText& held) {
        return static_cast<RefusedField>(held.field) == field && std::ranges::find(kinds, held.kind) != kinds.end();
    });
}

void PagePart::hold_refusal(MainWindow& window, common::FieldRefusal<RefusedField> refusal) const {
    const RefusedField field = refusal.field;
    common::show_held_refusal(window, transactions_status, std::move(refusal), page_->editor_opening);
    window.set_transactions_refused_field(static_cast<int>(field));
}

void PagePart::hold_refusal(MainWindow& window, std::function<std::string(DataLanguage)> wording,
                            RefusedField field) const {
    hold_refusal(window, common::FieldRefusal<RefusedField>{.field = field, .wording = std::move(wording)});
}

void PagePart::hold_service_refusal(MainWindow& window, const application::ApplicationError& error, ErrorMessage* words,
                                    std::span<const common::ErrorField<RefusedField>> fields) const {
    page_->refused_date_bound.reset();
    if (const application::DateLimit* const limit = error.date_limit(); limit != nullptr) {
        // A confirmed statement takes in its own day; a confirmed opening leaves its day free.
        const bool statement = error.kind() == application::ApplicationError::Kind::EntryInReconciledPeriod;
        if (const auto first = statement ? limit->date.add_days(1) : std::optional{limit->date}) {
            page_->refused_date_bound =
                PageState::RefusedDateBound{.account_id = limit->account_id, .first_allowed = *first};
        }
    }
    hold_refusal(window, common::service_refusal(error, words, fields));
}

void PagePart::restore_editor_refusal(MainWindow& window) const {
    // A refusal kept as a French sentence is translated by the window: it stays as it is.
    if (window.get_editor_mode() != editor_closed) {
        const std::vector<const common::HeldText*> held = common::held_refusals(window, transactions_status);
        if (!held.empty() && held.front()->opening == page_->editor_opening) {
            common::restate_held_text(window, transactions_status);
        }
        return;
    }
    common::clear_held_line(window, transactions_status);
}

std::string cancellation_error_text(const application::ApplicationError& error, DataLanguage language) {
    if (error.kind() == application::ApplicationError::Kind::RecurringTransactionReconciled) {
        return std::string{cancellation_reconciled_text};
    }
    return service_error_text(error, language);
}

std::optional<std::uint64_t> PageWrites::begin_page_write(MainWindow* window) const {
    // One write of the page at a time: the running one's result leaves the busy state.
    if (page_->writing) return std::nullopt;
    page_->writing = true;
    // What an earlier refusal was about: the write's own result says anew.
    page_->refused_reconciled_change.reset();
    page_->refused_withdrawal.reset();
    // A suggester being built reads the whole history under the file's shared lock, which
    // the write's commit would wait for: it gives up, and the next opening builds it again.
    page_->suggestion_stop.request_stop();
    if (window != nullptr) {
        publish_busy(*window);
        // The press passed every check of the form: what it refused before is right now, and
        // the write's own answer says anew what the service refuses.
        common::clear_held_line(*window, transactions_status);
        window->set_transactions_notice_text(QString());
    }
    return page_->editor_opening;
}

void PageWrites::end_page_write(MainWindow& window) const {
    page_->writing = false;
    publish_busy(window);
}

void PageWrites::run_page_write(const QString& transaction_id, PageWrite work, ErrorMessage* error_text,
                                std::span<const common::ErrorField<RefusedField>> fields, bool removes) const {
    MainWindow* const window = context_.window_here();
    const auto id = domain::EntityId::parse(transaction_id.toStdString());
    if (!id) {
        // The page may be busy with a load or a write of its own: its result clears that.
        if (window != nullptr) show_error(*window, operation_invalid_text);
        return;
    }
    // Deleted or cancelled by an earlier press: the second click of a double click landing
    // after the first one's result finds nothing to do, and must not be refused over it.
    if (removes && page_->removed_from_list == *id) return;
    const auto started = begin_page_write(window);
    if (!started) return;
    context_.runner->spawn(
        [self = *this, id = *id, work = std::move(work), error_text, fields, opening = *started, removes] {
            application::Result<void> outcome = work(self.database_, id);
            self.context_.post(
                [self, id, outcome = std::move(outcome), error_text, fields, opening, removes](MainWindow& target) {
                    self.end_page_write(target);
                    if (!outcome) return self.hold_service_refusal(target, outcome.error(), error_text, fields);
                    if (removes) self.page_->removed_from_list = id;
                    // The editor closes when it showed what changed and was not opened again since.
                    const QString changed = text_of(id.to_string());
                    if (self.page_->editor_opening == opening &&
                        (target.get_editor_transaction_id() == changed || target.get_transfer_id() == changed)) {
                        target.set_editor_mode(editor_closed);
                        target.set_editor_transaction_id(QString());
                        target.set_transfer_id(QString());
                        target.set_cancellation_dialog_open(false);
                    }
                    refresh::after_change(target, refresh::Change::ledger);
                });
        });
}

void PageWrites::delete_transaction(const QString& transaction_id) const {
    run_page_write(
        transaction_id,
        [](const storage::Database& database, const domain::EntityId& id) {
            return application::transaction_service::delete_transaction(database, id);
        },
        service_error_text, page_write_error_fields, true);
}

void PageWrites::cancel_recurring_occurrence(const QString& transaction_id) const {
    run_page_write(
        transaction_id,
        [](const storage::Database& database, const domain::EntityId& id) {
            return application::transaction_service::cancel_recurring_occurrence(database, id);
        },
        cancellation_error_text, page_write_error_fields, true);
}

}  // namespace transactions_controller

}  // namespace quillmoor::app::controllers
