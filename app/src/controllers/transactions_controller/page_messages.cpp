/*
 * Turns a provenance choice and a picker index into a planned provenance or a refusal text, and
 * shows failures on the window's status line. The member overload locks the shared occurrence
 * links and passes them to the free function, which holds the rules.
 */
#include "controllers/transactions_controller.hpp"

namespace quillmoor::app::controllers {

namespace transactions_controller {

std::expected<storage::transaction_repository::PlannedProvenance, std::string_view> resolve_provenance_choice(
    int choice, int occurrence_index, const std::vector<OccurrenceLink>& links) {
    using storage::transaction_repository::PlannedProvenance;
    // Choice 1 ignores the index, so -1 still succeeds here.
    if (choice == 1) return PlannedProvenance::independent();
    if (choice != 2) return std::unexpected(choose_provenance_text);
    // With three links, indexes 0 to 2 pass while -1 and 3 are refused; an empty list refuses
    // every index.
    if (occurrence_index < 0 || static_cast<std::size_t>(occurrence_index) >= links.size()) {
        return std::unexpected(choose_occurrence_text);
    }
    const OccurrenceLink& link = links[static_cast<std::size_t>(occurrence_index)];
    return PlannedProvenance::linked(link.recurring_rule_id, link.occurrence_date);
}

}  // namespace transactions_controller

void TransactionsController::show_error(MainWindow& window, std::string_view text) {
    window.set_transactions_state(false);
    // The size is passed because a string_view need not end in a null character.
    window.set_transactions_status_text(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void TransactionsController::show_service_error(MainWindow& window, const application::ApplicationError& error) {
    window.set_transactions_state(false);
    window.set_transactions_status_text(
        QString::fromStdString(transactions_controller::service_error_text(error, window.get_language_index())));
}

std::expected<storage::transaction_repository::PlannedProvenance, std::string_view>
TransactionsController::resolve_provenance_choice(int choice, int occurrence_index) const {
    // Held until the result is built, as the free function reads the vector by reference.
    const std::lock_guard lock{shared_->occurrence_links_mutex};
    return transactions_controller::resolve_provenance_choice(choice, occurrence_index, shared_->occurrence_links);
}

}  // namespace quillmoor::app::controllers
