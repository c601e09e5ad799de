/*
 * Loads the balance chart for the window's current choices and shows the result. The choices are
 * read from the window first, a spawned task then loads the data, and a posted handler writes the
 * outcome back. A request counter in the shared state lets only the latest request's result reach
 * the window.
 */
#include <utility>

#include "controllers/accounts_controller.hpp"
#include "controllers/accounts_controller/accounts_view.hpp"
#include "controllers/accounts_controller/balance_chart.hpp"
#include "controllers/common/partial_history.hpp"
#include "format.hpp"
#include "quillmoor/application/balance_chart.hpp"

namespace quillmoor::app::controllers {

using namespace accounts_controller;

namespace {

// Leaves the currency choices alone, so another currency can still be picked, and leaves the
// message to the caller.
void empty_chart(MainWindow& window) {
    const AccountsView page = view(window);
    page.set_chart_line({});
    page.set_chart_bars({});
    page.set_chart_amount_axis({});
    page.set_chart_time_axis({});
    page.set_chart_opened(QString());
}

// Without a model the list is empty, and the request then names no currency.
std::vector<QString> chart_choices(MainWindow& window) {
    std::vector<QString> codes;
    if (const RecordListModel* const model = view(window).chart_currencies()) {
        for (int row = 0; row < model->count(); ++row) codes.push_back(model->row<QString>(row));
    }
    return codes;
}

void show_chart(MainWindow& window, const application::balance_chart::BalanceChart& chart) {
    const AccountsView page = view(window);
    std::vector<QString> codes;
    for (const auto& code : chart.currencies) codes.push_back(text_of(code));
    // The iterator points into chart.currencies, so moving codes away below does not affect it. A
    // currency missing from the list selects row 0.
    const auto chosen = chart.currency ? std::ranges::find(chart.currencies, *chart.currency) : chart.currencies.end();
    page.set_chart_currencies(std::move(codes));
    page.set_chart_currency_index(
        chosen == chart.currencies.end() ? 0 : static_cast<int>(chosen - chart.currencies.begin()));
    // Nothing to draw here counts as no error: the plot is emptied and the message cleared.
    if (!chart.series || !chart.currency) {
        empty_chart(window);
        window.set_balance_chart_message(QString());
        return;
    }
    page.set_chart_partial(chart.series->partial_history);
    std::vector<QString> names;
    for (const auto& name : chart.account_names) names.push_back(text_of(name));
    page.set_chart_opened(common::opened_accounts_text(chart.series->opened, chart.account_ids, names));
    // This local hides the view() function for the rest of the body, so the window is reached
    // through page.
    auto view = balance_chart_view(chart.series->points, *chart.currency, format::current_locale());
    if (!view) {
        empty_chart(window);
        // Every account counts from its start (its opening, or its first entry after a zero
        // opening): a period without a known point lies before all of them.
        const char* const message = chart.series->partial_history ? chart_before_accounts_text : chart_unavailable_text;
        window.set_balance_chart_message(text_of(message));
        return;
    }
    // The parts are moved out of view one by one; each is read only once.
    page.set_chart_line(std::move(view->line));
    page.set_chart_bars(std::move(view->points));
    page.set_chart_amount_axis(std::move(view->amounts));
    page.set_chart_time_axis(std::move(view->periods));
    window.set_balance_chart_zero_line(view->zero_line);
    page.set_chart_figures(view->start_text, view->end_text, view->change_text);
    window.set_balance_chart_message(QString());
}

}  // namespace

void AccountsController::load_balance_chart() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    // Taken after the null check, so a call without a window does not outdate a request still
    // running.
    const std::uint64_t number = ++state_->chart_requests;
    auto request = balance_chart_request(chart_choices(*window), view(*window).chart_currency_index(),
                                         window->get_main_currency(), window->get_balance_chart_period_index());
    window->set_balance_chart_busy(true);
    // The task gets its own copies of what it needs, with the date taken now, and does not touch
    // the window itself.
    context_.runner->spawn([context = context_, database = database_, state = state_, request = std::move(request),
                            number, today = today_()] {
        auto chart = application::balance_chart::load(database, request.main_currency, request.currency,
                                                      request.period_index, today);
        context.post([chart = std::move(chart), state, number](MainWindow& target) {
            // If request 5 starts while 4 is loading, 4 finds the counter at 5 and is dropped. It
            // returns before clearing the busy flag, which stays set until 5 answers.
            if (state->chart_requests != number) return;
            target.set_balance_chart_busy(false);
            // A failed load replaces any earlier drawing with the message, so old bars do not
            // stand under a new choice.
            if (!chart) {
                empty_chart(target);
                target.set_balance_chart_message(text_of(chart_unavailable_text));
                return;
            }
            show_chart(target, *chart);
        });
    });
}

}  // namespace quillmoor::app::controllers
