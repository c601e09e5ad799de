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

class RecurringController {
public:
    RecurringController(ControllerContext context, storage::Database database,
                        std::function<domain::CalendarDate()> today);

    // Installs the handlers of every part and rebuilds the page's texts when the language
    // changes. Nothing without the window. Handlers share this controller's state, so it
    // may be dropped after.
    void register_callbacks() const;

    // Loads the page; only the newest load is shown.
    void load_rules() const;

private:
    template <typename Part>
    [[nodiscard]] Part part() const {
        return Part{context_, database_, today_, page_};
    }

    ControllerContext context_;
    storage::Database database_;
    std::function<domain::CalendarDate()> today_;
    std::shared_ptr<recurring_controller::PageState> page_ = std::make_shared<recurring_controller::PageState>();
};

}  // namespace quillmoor::app::controllers
