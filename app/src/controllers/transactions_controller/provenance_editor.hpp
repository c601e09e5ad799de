#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controllers/transactions_controller/page_state.hpp"
#include "editor_values.hpp"
#include "quillmoor/application/error.hpp"
#include "quillmoor/application/planned_provenance.hpp"
#include "quillmoor/storage/transaction_repository_provenance.hpp"

// The provenance of a planned transaction or transfer in the editor: the search of the
// occurrences it may stand for, its stored provenance, and its confirmation.
namespace quillmoor::app::controllers::transactions_controller {

inline constexpr std::string_view choose_provenance_text = "Choisissez la provenance de cette opération prévue.";
inline constexpr std::string_view choose_occurrence_text = "Sélectionnez une échéance à associer.";

// The provenance a planned transaction or transfer is saved with: the editor's
// choice (a value of ProvenanceChoices: independent, or linked to the picked occurrence) resolved against the
// candidates of the last search, or the French refusal.
[[nodiscard]] std::expected<storage::transaction_repository::PlannedProvenance, std::string_view>
resolve_provenance_choice(int choice, int occurrence_index, const std::vector<OccurrenceLink>& links);

using OccurrenceCandidate = application::planned_provenance::OccurrenceCandidate;

// The notices under the provenance choice, written in the user's language.
// The provenance chosen for a planned transaction, as the window's `planned_origin_choice`
// holds it (QML reads the same list as ProvenanceChoices).
enum class ProvenanceChoice : int { QUILLMOOR_PROVENANCE_CHOICES(QUILLMOOR_ENUMERATOR) };
enum class ProvenanceNotice : std::uint8_t { LoadFailed, NoCompatibleOccurrence, Confirmed, LinkFailed, Unknown };
[[nodiscard]] std::string provenance_notice_text(ProvenanceNotice notice, DataLanguage language);
// Shows the notice under the provenance choice, worded again at each change of language.
void show_provenance_notice(MainWindow& window, ProvenanceNotice notice);

// One picker entry per candidate, same order: "05/03/2025 · Loyer · −650,00 € · 1a2b3c4d"
// (due date, the rule's label, the signed amount, the start of the rule's id).
[[nodiscard]] std::vector<std::string> occurrence_candidate_labels(const std::vector<OccurrenceCandidate>& candidates);

class ProvenanceEditor : public PagePart {
public:
    using PagePart::PagePart;

    // Looks up the occurrences on the typed due date that the planned transaction or
    // transfer in the editor may stand for; only the latest search is shown.
    void find_occurrences() const;
    // Records the provenance chosen for the stored planned transaction or transfer in the
    // editor, without touching the transaction itself.
    void confirm_planned_origin() const;
    // Shows the stored provenance of the planned transaction or transfer just opened in
    // the editor; an answer for an earlier opening is dropped.
    void start_provenance_load(const domain::EntityId& transaction_id) const;
    // The provenance choice of the editor resolved against the last search's candidates.
    [[nodiscard]] std::expected<storage::transaction_repository::PlannedProvenance, std::string_view>
    resolve_provenance_choice(int choice, int occurrence_index) const;
    // Forgets any occurrence search of the previous editor content and offers an
    // independent provenance dated `day`.
    void reset_provenance(MainWindow& window, const QString& day) const;

private:
    struct OccurrenceSearch;
    using Candidates = application::Result<std::vector<OccurrenceCandidate>>;
    void find_occurrences_task(const OccurrenceSearch& search) const;
    void apply_occurrences(MainWindow& window, const Candidates& found, std::uint64_t generation, int mode) const;
    void confirm_planned_origin_task(const domain::EntityId& transaction_id,
                                     const storage::transaction_repository::PlannedProvenance& selection,
                                     std::uint64_t generation) const;
    void apply_planned_origin(MainWindow& window, const application::Result<void>& outcome,
                              std::uint64_t generation) const;
    void load_provenance_task(const domain::EntityId& transaction_id, std::uint64_t generation) const;
    void apply_provenance(MainWindow& window,
                          const application::Result<storage::transaction_repository::PlannedProvenanceMap>& loaded,
                          std::uint64_t generation, const domain::EntityId& transaction_id) const;
};

}  // namespace quillmoor::app::controllers::transactions_controller
