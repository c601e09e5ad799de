/*
 * Handles the provenance of the planned transaction or transfer in the editor: resets the choice,
 * loads the stored one, resolves it and confirms it. Loading and confirming share one path: the
 * start notes the generation, a spawned task calls the service, and the posted result reaches an
 * apply step that drops it when the generation has moved on. Resetting, loading and searching move
 * that number; confirming only reads it. A picker index has meaning only against the occurrence
 * links of the last search.
 */
#include <utility>

#include "controllers/refresh.hpp"
#include "controllers/transactions_controller.hpp"
#include "format.hpp"
#include "quillmoor/domain/money.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers {

namespace transactions_controller {

// The index counts only for a linked choice. With three links, index 2 gives the third, while 3,
// or the -1 of an empty picker, is refused with choose_occurrence_text. A choice that is neither
// independent nor linked, unknown included, gets choose_provenance_text.
std::expected<storage::transaction_repository::PlannedProvenance, std::string_view> resolve_provenance_choice(
    int choice, int occurrence_index, const std::vector<OccurrenceLink>& links) {
    using storage::transaction_repository::PlannedProvenance;
    if (choice == static_cast<int>(ProvenanceChoice::independent)) return PlannedProvenance::independent();
    if (choice != static_cast<int>(ProvenanceChoice::linked)) return std::unexpected(choose_provenance_text);
    if (occurrence_index < 0 || static_cast<std::size_t>(occurrence_index) >= links.size()) {
        return std::unexpected(choose_occurrence_text);
    }
    const OccurrenceLink& link = links[static_cast<std::size_t>(occurrence_index)];
    return PlannedProvenance::linked(link.recurring_rule_id, link.occurrence_date);
}

namespace provenance = application::planned_provenance;
using storage::transaction_repository::PlannedProvenance;
using storage::transaction_repository::PlannedProvenanceMap;

void ProvenanceEditor::reset_provenance(MainWindow& window, const QString& day) const {
    // Moved on so that a search, load or confirmation still running for the previous content no
    // longer matches and cannot write into the new one.
    ++page_->occurrence_generation;
    page_->occurrence_links.clear();
    window.set_planned_origin_choice(static_cast<int>(ProvenanceChoice::independent));
    window.set_occurrence_due_date_text(day);
    window.set_occurrence_due_date_proposed(true);
    window.set_occurrence_candidates(std::vector<QString>{});
    window.set_occurrence_choice_index(-1);
    window.set_occurrence_message(QString());
}

std::expected<storage::transaction_repository::PlannedProvenance, std::string_view>
ProvenanceEditor::resolve_provenance_choice(int choice, int occurrence_index) const {
    // The qualified name is needed: inside the class the plain name finds this two-argument
    // member, which hides the free function.
    return transactions_controller::resolve_provenance_choice(choice, occurrence_index, page_->occurrence_links);
}

void ProvenanceEditor::confirm_planned_origin() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    // Only a stored transaction has a provenance to confirm on its own.
    const QString id_text = window->get_editor_mode() == editor_transaction ? window->get_editor_transaction_id()
                                                                            : window->get_transfer_id();
    const auto transaction_id = domain::EntityId::parse(id_text.toStdString());
    if (!transaction_id) {
        show_error(*window, operation_invalid_text);
        return;
    }
    auto selection =
        resolve_provenance_choice(window->get_planned_origin_choice(), window->get_occurrence_choice_index());
    if (!selection) {
        show_error(*window, selection.error());
        return;
    }
    // Read, not moved on: a search or an opening meanwhile makes the outcome invisible.
    const std::uint64_t generation = page_->occurrence_generation;
    // Everything is captured by value, since the task may run after this method has returned and
    // its locals are gone.
    context_.runner->spawn([self = *this, id = *transaction_id, selection = *selection, generation] {
        self.confirm_planned_origin_task(id, selection, generation);
    });
}

void ProvenanceEditor::confirm_planned_origin_task(const domain::EntityId& transaction_id,
                                                   const PlannedProvenance& selection, std::uint64_t generation) const {
    // The service checks the link against the stored transaction again inside the write.
    application::Result<void> outcome = provenance::set_provenance(database_, transaction_id, selection);
    context_.post([self = *this, outcome = std::move(outcome), generation](MainWindow& window) {
        self.apply_planned_origin(window, outcome, generation);
    });
}

void ProvenanceEditor::apply_planned_origin(MainWindow& window, const application::Result<void>& outcome,
                                            std::uint64_t generation) const {
    // Decides only what is shown and refreshed: the service has already answered the write.
    if (page_->occurrence_generation != generation) return;
    if (!outcome) {
        show_provenance_notice(window, ProvenanceNotice::LinkFailed);
        return;
    }
    show_provenance_notice(window, ProvenanceNotice::Confirmed);
    refresh::after_change(window, refresh::Change::schedules);
}

void ProvenanceEditor::start_provenance_load(const domain::EntityId& transaction_id) const {
    // Incremented before it is read, so the load carries the new number: from 4, it holds 5, and
    // an answer still carrying 4 is dropped, one of a search included.
    const std::uint64_t generation = ++page_->occurrence_generation;
    context_.runner->spawn(
        [self = *this, transaction_id, generation] { self.load_provenance_task(transaction_id, generation); });
}

void ProvenanceEditor::load_provenance_task(const domain::EntityId& transaction_id, std::uint64_t generation) const {
    application::Result<PlannedProvenanceMap> loaded = provenance::list(database_);
    context_.post([self = *this, loaded = std::move(loaded), generation, transaction_id](MainWindow& window) {
        self.apply_provenance(window, loaded, generation, transaction_id);
    });
}

void ProvenanceEditor::apply_provenance(MainWindow& window, const application::Result<PlannedProvenanceMap>& loaded,
                                        std::uint64_t generation, const domain::EntityId& transaction_id) const {
    if (page_->occurrence_generation != generation) return;
    const QString id_text = text_of(transaction_id.to_string());
    // One load serves both editors, so the answer is dropped only when neither the transaction nor
    // the transfer shown has this id.
    if (window.get_editor_transaction_id() != id_text && window.get_transfer_id() != id_text) return;
    if (!loaded) {
        // The choice keeps what the opening gave it.
        show_provenance_notice(window, ProvenanceNotice::LoadFailed);
        return;
    }
    const auto found = loaded->find(transaction_id);
    // A transaction absent from the map counts as unknown, not as independent, so the user is
    // asked to settle it.
    const PlannedProvenance stored = found == loaded->end() ? PlannedProvenance::unknown() : found->second;
    if (const auto* link = stored.linked_occurrence()) {
        // The picker stays empty: a search on this date offers the current link again.
        window.set_planned_origin_choice(static_cast<int>(ProvenanceChoice::linked));
        window.set_occurrence_due_date_text(text_of(format::format_date(link->occurrence_date)));
        // This date comes from the stored link, unlike the day that reset_provenance puts forward.
        window.set_occurrence_due_date_proposed(false);
    } else if (stored.is_independent()) {
        window.set_planned_origin_choice(static_cast<int>(ProvenanceChoice::independent));
    } else {
        // Confirming stays refused from here until the user picks independent or linked, as
        // resolve_provenance_choice accepts no other value.
        window.set_planned_origin_choice(static_cast<int>(ProvenanceChoice::unknown));
        show_provenance_notice(window, ProvenanceNotice::Unknown);
    }
}

}  // namespace transactions_controller

}  // namespace quillmoor::app::controllers
