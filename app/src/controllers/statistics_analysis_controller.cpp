/*
 * Turns the window's analysis choices into a checked request, loads it on the runner and shows the
 * outcome back on the window. The choices are copied into plain values first, so the load never
 * reads the window. Copies of the controller share one request counter, which decides whether a
 * finished load may still be shown.
 */
#include "controllers/statistics_analysis_controller.hpp"

#include <algorithm>

namespace quillmoor::app::controllers {

namespace statistics_analysis {

// A missing model or a row outside it leaves the chosen currency empty: with 3 rows, index 3 or -1
// selects none.
AnalysisChoices read_choices(const MainWindow& window) {
    AnalysisChoices choices;
    const int chosen = window.get_statistics_choice_a_index();
    if (const RecordListModel* rows = window.get_statistics_choices_a(); rows != nullptr && chosen >= 0 &&
                                                                       chosen < rows->count()) {
        choices.chosen_currency = rows->row<QString>(chosen);
    }
    choices.main_currency = window.get_main_currency();
    choices.account_index = window.get_statistics_analysis_account_index();
    choices.period_index = window.get_statistics_analysis_period_index();
    choices.language_index = window.get_language_index();
    return choices;
}

std::optional<AnalysisRequest> analysis_request(const AnalysisChoices& choices, domain::CalendarDate today) {
    // The main currency stands in only when no row is chosen; a chosen code that fails to parse
    // refuses the request instead of falling back.
    const QString& code = choices.chosen_currency ? *choices.chosen_currency : choices.main_currency;
    auto currency = domain::Currency::parse(code.toStdString());
    if (!currency) return std::nullopt;
    return AnalysisRequest{std::move(*currency), std::max(choices.account_index, 0), choices.period_index,
                           choices.language_index, today};
}

}  // namespace statistics_analysis

using namespace statistics_analysis;

StatisticsAnalysisController::StatisticsAnalysisController(ControllerContext context, storage::Database database,
                                                           LoadAnalysis load,
                                                           std::function<domain::CalendarDate()> today)
    : context_(std::move(context)), database_(std::move(database)), load_(std::move(load)), today_(std::move(today)) {}

void StatisticsAnalysisController::register_callbacks() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    window->on_refresh_statistics_analysis([self = *this] { self.refresh(); });
}

void StatisticsAnalysisController::refresh() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    // The day is fixed here, when the refresh is asked for, not when the job gets to run.
    auto request = analysis_request(read_choices(*window), today_());
    // Numbered only once valid: a refused refresh must not orphan the result of one in flight.
    if (!request) return;
    const std::uint64_t number = ++*requests_;
    window->set_statistics_analysis_state(true);
    context_.runner->spawn([context = context_, database = database_, load = load_, requests = requests_,
                            request = std::move(*request), number] {
        // Loading yields a function instead of touching the window; the post below runs it there.
        auto show = load(database, request);
        context.post([show = std::move(show), requests, number](MainWindow& target) {
            // If request 2 starts while 1 is loading, 1 finds the counter at 2 and leaves without
            // clearing the busy state, which 2 clears when it finishes.
            if (requests->load() != number) return;
            // An empty function shows nothing, yet the busy state still ends.
            if (show) show(target);
            target.set_statistics_analysis_state(false);
        });
    });
}

}  // namespace quillmoor::app::controllers
