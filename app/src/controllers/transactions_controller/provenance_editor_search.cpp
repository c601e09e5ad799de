/*
 * Looks up the occurrences a planned transaction or transfer may stand for on one due date, offers
 * them in the picker, and words the notices shown under the choice. A search checks the editor's
 * date, id and accounts first, then clears the former candidates and gives a task its own copy of
 * the values. The posted answer fills the picker only if the generation and the editor mode are
 * still those of the search. Labels and occurrence links come from one list in one order, so a
 * picked index names the same occurrence in both.
 */
#include <array>
#include <optional>
#include <utility>

#include "controllers/common/held_text.hpp"
#include "controllers/common/typed_refusal.hpp"
#include "controllers/transactions_controller.hpp"
#include "controllers/transactions_controller/transaction_rows.hpp"
#include "controllers/transactions_controller/transactions_view.hpp"
#include "format.hpp"
#include "language_table.hpp"
#include "quillmoor/domain/money.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers {

namespace transactions_controller {

// The notice's value is the row number, so the rows must keep the order of ProvenanceNotice:
// Confirmed is 2 and takes the third row. A new notice needs its row at the same position and a
// larger array size, because the lookup does not check its range.
std::string provenance_notice_text(ProvenanceNotice notice, DataLanguage language) {
    static constexpr std::array<LanguageTable, 5> notices{{
        {.fr = "Impossible de charger les échéances ou la provenance.",
         .en = "Could not load occurrences or origin.",
         .es = "No se pudieron cargar los vencimientos ni el origen.",
         .pt = "Não foi possível carregar as prestações nem a origem.",
         .de = "Termine oder Herkunft konnten nicht geladen werden."},
        {.fr = "Aucune échéance compatible à cette date.",
         .en = "No compatible occurrence on this date.",
         .es = "No hay vencimientos compatibles en esta fecha.",
         .pt = "Não há prestações compatíveis nesta data.",
         .de = "Kein passender Termin an diesem Datum."},
        {.fr = "Provenance confirmée, sans modification de l\u2019opération.",
         .en = "Origin confirmed; transaction unchanged.",
         .es = "Origen confirmado; operación sin cambios.",
         .pt = "Origem confirmada; operação inalterada.",
         .de = "Herkunft bestätigt; Buchung unverändert."},
        {.fr = "Liaison impossible : vérifiez l\u2019échéance et actualisez la liste.",
         .en = "Cannot link: check the occurrence and refresh the list.",
         .es = "No se puede vincular: compruebe el vencimiento y actualice la lista.",
         .pt = "Não é possível associar: verifique a prestação e atualize a lista.",
         .de = "Verknüpfung nicht möglich: Termin prüfen und Liste aktualisieren."},
        {.fr = "Provenance inconnue : confirmez l\u2019indépendance ou associez une échéance avant de vous fier à la "
               "prévision.",
         .en = "Unknown origin: confirm independence or link an occurrence before relying on the forecast.",
         .es =
             "Origen desconocido: confirme la independencia o vincule un vencimiento antes de confiar en la previsión.",
         .pt = "Origem desconhecida: confirme a independência ou associe uma prestação antes de confiar na previsão.",
         .de =
             "Herkunft unbekannt: Unabhängigkeit bestätigen oder Termin verknüpfen, bevor Sie der Prognose vertrauen."},
    }};
    return std::string{pick_language(notices[static_cast<std::size_t>(notice)], language)};
}

void show_provenance_notice(MainWindow& window, ProvenanceNotice notice) {
    constexpr common::StatusLine notice_line{&MainWindow::get_occurrence_message, &MainWindow::set_occurrence_message};
    // The lambda keeps the notice rather than its words, so the line can be produced again in
    // another language. It is captured by value because it is held after this call returns.
    common::show_held_text(window, notice_line,
                           [notice](DataLanguage language) { return provenance_notice_text(notice, language); });
}

// Labels keep the order of the candidates, which apply_occurrences relies on. An amount_minor of
// -65000 gets no prefix here, while 0 or 65000 gets a "+" before the formatted amount.
std::vector<std::string> occurrence_candidate_labels(const std::vector<OccurrenceCandidate>& candidates) {
    std::vector<std::string> labels;
    labels.reserve(candidates.size());
    for (const OccurrenceCandidate& candidate : candidates) {
        // The picker says which way the money goes: zero and above carry a "+".
        const std::string amount =
            (candidate.amount.amount_minor >= 0 ? "+" : "") + format_signed_amount(candidate.amount);
        // The first eight characters of the rule's id tell apart two rules that share date, label
        // and amount.
        labels.push_back(format::format_date(candidate.occurrence_date) + " \u00b7 " + candidate.label + " \u00b7 " +
                         amount + " \u00b7 " + candidate.recurring_rule_id.to_string().substr(0, 8));
    }
    return labels;
}

// What the search task needs, copied on the UI thread.
struct ProvenanceEditor::OccurrenceSearch {
    domain::Account account;
    domain::CalendarDate due_date;
    // Travels with the search and back, to be compared with the editor mode when the answer
    // arrives.
    int mode;
    // Absent for a transaction not stored yet: the editor's values are matched.
    std::optional<domain::EntityId> transaction_id;
    // Present exactly in the transfer editor.
    std::optional<domain::EntityId> destination_id;
    std::uint64_t generation;
};

// Each refusal returns before the generation moves, so a refused press leaves the candidates of
// the last search, and their links, as they were.
void ProvenanceEditor::find_occurrences() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const auto due_date = common::read_date_field(common::DateField::occurrence_due_date,
                                                  window->get_occurrence_due_date_text().toStdString());
    if (!due_date) {
        // The fault is held instead of a finished sentence, so the refusal can be worded for
        // whichever language is asked for.
        return hold_refusal(
            *window,
            [fault = due_date.error()](DataLanguage language) {
                return common::date_fault_refusal(common::DateField::occurrence_due_date, fault, language);
            },
            RefusedField::occurrence_date);
    }
    const int mode = window->get_editor_mode();
    const QString id_text =
        mode == editor_transaction ? window->get_editor_transaction_id() : window->get_transfer_id();
    std::optional<domain::EntityId> transaction_id;
    // An empty id means a transaction not stored yet. A filled one that does not parse is refused:
    // left absent, it would make the task match the editor's values as if nothing were stored.
    if (!id_text.isEmpty()) {
        transaction_id = domain::EntityId::parse(id_text.toStdString());
        if (!transaction_id) {
            show_error(*window, operation_invalid_text);
            return;
        }
    }
    const int account_index =
        mode == editor_transaction ? window->get_editor_account_index() : view(*window).transfer_source_index();
    std::optional<domain::Account> account = entry_at(page_->accounts, account_index);
    if (!account) {
        show_error(*window, no_account_chosen_text(page_->accounts), RefusedField::account);
        return;
    }
    std::optional<domain::EntityId> destination_id;
    // Filled for a transfer only, as its presence is what makes the task ask for transfer rules
    // instead of standard ones.
    if (mode == editor_transfer) {
        destination_id = entry_at(page_->transfer_destination_ids, view(*window).transfer_destination_index());
        if (!destination_id) {
            show_error(*window, transfer_accounts_text, RefusedField::account);
            return;
        }
    }

    // The search's own refusals of an earlier press are answered by this one: it found the
    // account, and a transfer's two accounts.
    withdraw_refusal(*window, RefusedField::account, {own_check});
    // The due date has just been read, so a refusal held under its field no longer applies,
    // whichever fault caused it.
    withdraw_mended(*window, [](const common::HeldText& held) {
        return static_cast<RefusedField>(held.field) == RefusedField::occurrence_date;
    });
    // Links, labels and index are emptied together before the task starts. Otherwise an occurrence
    // of the former date could still be picked and confirmed while the new search runs.
    const std::uint64_t generation = ++page_->occurrence_generation;
    page_->occurrence_links.clear();
    window->set_occurrence_candidates(std::vector<QString>{});
    window->set_occurrence_choice_index(-1);
    window->set_occurrence_message(QString());
    context_.runner->spawn(
        [self = *this, search = OccurrenceSearch{.account = std::move(*account),
                                                 .due_date = *due_date,
                                                 .mode = mode,
                                                 .transaction_id = transaction_id,
                                                 .destination_id = destination_id,
                                                 .generation = generation}] { self.find_occurrences_task(search); });
}

// A stored transaction is looked up by its id, and the account and destination chosen in the
// editor are not passed. An unsaved one is matched on the editor's account, its currency and the
// kind of rule.
void ProvenanceEditor::find_occurrences_task(const OccurrenceSearch& search) const {
    namespace provenance = application::planned_provenance;
    // The window is the due date alone.
    Candidates found =
        search.transaction_id
            ? provenance::link_candidates(database_, *search.transaction_id, search.due_date, search.due_date)
            : provenance::unsaved_link_candidates(database_, search.account.id(),
                                                  search.destination_id
                                                      ? domain::RecurringRuleKind::transfer(*search.destination_id)
                                                      : domain::RecurringRuleKind::standard(),
                                                  search.account.currency(), search.due_date);
    // The generation and mode are copied out because the search belongs to the task and may be
    // gone when the posted call runs.
    context_.post([self = *this, found = std::move(found), generation = search.generation, mode = search.mode](
                      MainWindow& window) { self.apply_occurrences(window, found, generation, mode); });
}

void ProvenanceEditor::apply_occurrences(MainWindow& window, const Candidates& found, std::uint64_t generation,
                                         int mode) const {
    // A newer search or an editor opening since, or the other editor now: not this answer's editor.
    if (page_->occurrence_generation != generation || window.get_editor_mode() != mode) return;
    // A failed search leaves the picker and the links empty, as find_occurrences made them.
    if (!found) {
        show_provenance_notice(window, ProvenanceNotice::LoadFailed);
        return;
    }
    std::vector<QString> labels;
    for (const std::string& label : occurrence_candidate_labels(*found)) labels.push_back(text_of(label));
    // Links are rebuilt in the order of the labels: with three candidates, index 1 must give the
    // second in both lists.
    page_->occurrence_links.clear();
    for (const OccurrenceCandidate& candidate : *found) {
        page_->occurrence_links.push_back({candidate.occurrence_date, candidate.recurring_rule_id});
    }
    window.set_occurrence_candidates(std::move(labels));
    // The first candidate is preselected, but the provenance choice is not touched: the index
    // counts only once the choice is linked. With no candidate, -1 makes a linked choice be
    // refused.
    window.set_occurrence_choice_index(found->empty() ? -1 : 0);
    if (found->empty()) {
        show_provenance_notice(window, ProvenanceNotice::NoCompatibleOccurrence);
    }
}

}  // namespace transactions_controller

}  // namespace quillmoor::app::controllers
