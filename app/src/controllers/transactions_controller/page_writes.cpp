#include <array>
#include <utility>

#include "controllers/transactions_controller.hpp"
#include "quillmoor/application/transaction_service.hpp"
#include "quillmoor/application/transaction_service_cancellation.hpp"
#include "quillmoor/storage/decoding.hpp"

namespace quillmoor::app::controllers {

namespace transactions_controller {

std::string service_error_text(const application::ApplicationError& error, int language) {
    using Kind = application::ApplicationError::Kind;
    using Words = std::array<std::string_view, 5>;  // fr, en, es, pt, de
    const std::size_t index = language >= 1 && language <= 4 ? static_cast<std::size_t>(language) : 0;
    const auto pick = [&](const Words& words) { return std::string{words[index]}; };
    switch (error.kind()) {
    case Kind::CategoryAmountMismatch: return "La catégorie ne correspond pas au type d'opération.";
    case Kind::RecurringTransactionLocked:
        return "Cette échéance comptabilisée est liée à une règle ou un crédit et ne peut pas être modifiée ni "
               "supprimée directement.";
    case Kind::RecurringTransactionConflict:
        return pick({"Cette transaction a changé. Actualisez la liste avant de corriger.",
                     "This transaction has changed. Reload the list before correcting it.",
                     "Esta transacción ha cambiado. Actualice la lista antes de corregirla.",
                     "Esta transação foi alterada. Atualize a lista antes de a corrigir.",
                     "Diese Buchung wurde geändert. Laden Sie die Liste vor der Korrektur neu."});
    case Kind::InvalidTransactionDate:
        return pick({"Saisissez une date valide.", "Enter a valid date.", "Introduzca una fecha válida.",
                     "Introduza uma data válida.", "Geben Sie ein gültiges Datum ein."});
    case Kind::RecurringTransactionReconciled:
        return pick({"Cette opération ou la date choisie est protégée par un rapprochement confirmé.",
                     "This transaction or the selected date is protected by a confirmed reconciliation.",
                     "Esta operación o la fecha seleccionada está protegida por una conciliación confirmada.",
                     "Esta operação ou a data selecionada está protegida por uma reconciliação confirmada.",
                     "Diese Buchung oder das gewählte Datum ist durch eine bestätigte Abstimmung geschützt."});
    case Kind::RecurringTransactionAlreadyCancelled:
        return "Cette opération récurrente a déjà été annulée. Actualisez la liste.";
    default: return "Impossible d'enregistrer cette opération. Vérifiez les champs.";
    }
}

std::string cancellation_error_text(const application::ApplicationError& error, int language) {
    if (error.kind() == application::ApplicationError::Kind::RecurringTransactionReconciled) {
        return std::string{cancellation_reconciled_text};
    }
    return service_error_text(error, language);
}

}  // namespace transactions_controller

using namespace transactions_controller;

std::optional<std::uint64_t> TransactionsController::begin_page_write(MainWindow* window) const {
    // One write of the page at a time: the running one's result leaves the busy state.
    if (shared_->writing.exchange(true)) return std::nullopt;
    if (window != nullptr) {
        window->set_transactions_state(true);
        window->set_transactions_status_text(QString());
        window->set_transactions_notice_text(QString());
    }
    return shared_->editor_opening.load();
}

void TransactionsController::run_page_write(const QString& transaction_id, PageWrite work,
                                            std::string (*error_text)(const application::ApplicationError&, int),
                                            bool wealth_changes) const {
    MainWindow* const window = context_.window_here();
    const auto id = storage::parse_uuid_text(transaction_id.toStdString());
    if (!id) {
        // The page may be busy with a load or a write of its own: its result clears that.
        if (window != nullptr) window->set_transactions_status_text(QString::fromUtf8(operation_invalid_text.data()));
        return;
    }
    const auto started = begin_page_write(window);
    if (!started) return;
    context_.runner->spawn([self = *this, id = *id, work = std::move(work), error_text, wealth_changes,
                            opening = *started] {
        application::Result<void> outcome = work(self.database_, id);
        self.context_.post([self, id, outcome = std::move(outcome), error_text, wealth_changes,
                            opening](MainWindow& target) {
            self.shared_->writing.store(false);
            if (!outcome) {
                show_error(target, error_text(outcome.error(), target.get_language_index()));
                return;
            }
            // The editor closes when it showed what changed and was not opened again since.
            const QString changed = QString::fromStdString(id.to_string());
            if (self.shared_->editor_opening.load() == opening &&
                (target.get_editor_transaction_id() == changed || target.get_transfer_id() == changed)) {
                target.set_editor_mode(0);
                target.set_editor_transaction_id(QString());
                target.set_transfer_id(QString());
                target.set_cancellation_dialog_open(false);
            }
            target.load_accounts();
            target.refresh_dashboard();
            target.load_budget_month();
            if (wealth_changes) {
                target.load_statistics(true);
                target.load_net_worth();
            }
            target.reload_transactions();
        });
    });
}

void TransactionsController::delete_transaction(const QString& transaction_id) const {
    run_page_write(
        transaction_id,
        [](const storage::Database& database, const domain::EntityId& id) {
            return application::transaction_service::delete_transaction(database, id);
        },
        service_error_text, false);
}

void TransactionsController::cancel_recurring_occurrence(const QString& transaction_id) const {
    run_page_write(
        transaction_id,
        [](const storage::Database& database, const domain::EntityId& id) {
            return application::transaction_service::cancel_recurring_occurrence(database, id);
        },
        cancellation_error_text, true);
}

}  // namespace quillmoor::app::controllers
