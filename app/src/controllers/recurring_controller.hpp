#pragma once

#include <functional>
#include <memory>

#include "controllers/controller_context.hpp"
#include "controllers/recurring_controller/forecast_panel.hpp"
#include "controllers/recurring_controller/occurrence_posting.hpp"
#include "controllers/recurring_controller/page_state.hpp"
#include "controllers/recurring_controller/rule_editor.hpp"
#include "controllers/recurring_controller/rule_lists.hpp"
#include "controllers/recurring_controller/rule_writes.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/storage/database.hpp"

// The scheduled-payments page, one part per feature, all over one page state kept on the
// UI thread: the rules and their past and coming occurrences (RuleLists), the rule
// editor's openings and choices (RuleEditor: new, edited, prefilled from a transaction),
// the rule writes (RuleWrites: save, switching a rule on or off, deletion), posting a due
// occurrence after a preview (OccurrencePosting) and one account's cash-flow forecast
// (ForecastPanel).
//
// One rule write runs at a time; loads, forecasts and editor openings are numbered, and
// only the newest of each is shown.
namespace quillmoor::app::controllers {

// The controller is itself a part of the page, the one that reaches all the others.
class RecurringController : private recurring_controller::PagePart {
public:
    RecurringController(ControllerContext context, storage::Database database,
                        std::function<domain::CalendarDate()> today);

    // Installs the handlers of every part and rebuilds the page's texts when the language
    // changes. Nothing without the window. Handlers share this controller's state, so it
    // may be dropped after.
    void register_callbacks() const;

    // Loads the page; only the newest load is shown.
    void load_rules() const;
};

}  // namespace quillmoor::app::controllers
