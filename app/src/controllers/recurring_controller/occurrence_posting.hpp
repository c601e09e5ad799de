#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <string>
#include <string_view>

#include "controllers/recurring_controller/page_state.hpp"
#include "language_table.hpp"
#include "quillmoor/application/error.hpp"
#include "quillmoor/application/recurring_posting_service.hpp"

// Posting a due occurrence: its preview in the dialog, then the posting of what the
// preview showed.
namespace quillmoor::app::controllers::recurring_controller {

inline constexpr std::string_view posting_changed_text =
    "Les données ont changé. Vérifiez les nouveaux montants avant de confirmer.";
inline constexpr std::string_view posting_failed_text = "Impossible de comptabiliser cette échéance. Réessayez.";
inline constexpr std::string_view posting_reconciled_text =
    "Un rapprochement confirmé couvre cette date : l’échéance ne peut pas y être comptabilisée.";

// The line for a refused preview or posting (the dated refusal of a reconciled period in `language`).
[[nodiscard]] std::string posting_error_text(const application::ApplicationError& error, DataLanguage language);

// A refused preview or posting of the occurrence on `date`: its reason (none clears it),
// shown beside that occurrence's post action, where the user asked.
void show_posting_refusal(MainWindow& window, const domain::EntityId& rule_id, domain::CalendarDate date,
                          const QString& text);
void clear_posting_refusal(MainWindow& window);

// What a refused posting does to the dialog.
enum class PostingRoute : std::uint8_t {
    done,        // posted (here or elsewhere): close and reload
    close_with,  // close, the reason beside the occurrence's post action
    show_again,  // the figures changed: preview again and show them
    stay_with,   // stay open with the generic line in the dialog
};
[[nodiscard]] PostingRoute posting_route(const application::Result<void>& outcome);

class OccurrencePosting : public PagePart {
public:
    using PagePart::PagePart;

    // Opens the dialog on the preview of the rule's occurrence on `date` (ISO).
    void open_post_occurrence(const QString& rule_id, const QString& date) const;
    // Posts the occurrence the open dialog previewed, as it showed it.
    void post_occurrence(const QString& rule_id, const QString& date) const;

private:
    void refuse(MainWindow& window, const domain::EntityId& rule_id, domain::CalendarDate date,
                const application::ApplicationError& error) const;
    using Preview = application::recurring_posting_service::RecurringPostingPreview;
    void open_preview(const domain::EntityId& rule_id, domain::CalendarDate date, bool changed) const;
    void apply_preview(MainWindow& window, const application::Result<Preview>& outcome, bool changed,
                       const domain::EntityId& rule_id, domain::CalendarDate date) const;
    void apply_posting(MainWindow& window, const application::Result<void>& outcome, const domain::EntityId& rule_id,
                       domain::CalendarDate date) const;
};

}  // namespace quillmoor::app::controllers::recurring_controller
