/*
 * Reads the dashboard's figures on the task runner, turns them into texts in the job and puts
 * these on the window from the UI thread. The copies of the controller held by handlers and jobs
 * meet in queue_, which counts requests, tells whether a read is running and keeps the last
 * figures shown. Only UI-thread code touches that state, so it needs no lock. A refresh starts a
 * read or leaves its request to the running one, and a language change composes the kept figures
 * again without reading.
 */
#include "controllers/dashboard_controller.hpp"

#include <utility>

#include "controllers/dashboard_controller/dashboard_view.hpp"
#include "controllers/refresh.hpp"
#include "format.hpp"
#include "platform/local_time.hpp"

namespace quillmoor::app::controllers {

using application::ApplicationError;
using application::Result;
using application::dashboard_service::DashboardFigures;

namespace dashboard {

LoadFigures service_figures() {
    return [](const storage::Database& database, domain::CalendarDate today, const std::string& main_currency) {
        return application::dashboard_service::figures(database, today, main_currency);
    };
}

Outcome outcome_of(const Result<DashboardFigures>& figures, const std::string& main_currency, DataLanguage language,
                   std::uint8_t locale) {
    if (figures) return Outcome{dashboard_rows::dashboard_texts(*figures, main_currency, language, locale), {}};
    // A missing household is not a failure: it gives the empty page with no status text, and
    // counts as a result to show and keep.
    if (figures.error().kind() == ApplicationError::Kind::HouseholdNotFound) {
        return Outcome{dashboard_rows::empty_dashboard(language), {}};
    }
    // Without texts the caller leaves the page as it stands and shows only the failure.
    return Outcome{std::nullopt, text_of(load_failed_text)};
}

void show_texts(MainWindow& window, const dashboard_rows::DashboardTexts& texts) {
    const dashboard_controller::DashboardView page{window};
    window.set_dashboard_count_text(texts.planned_count);
    page.set_period(texts.period.income, texts.period.expenses, texts.period.net);
    page.set_distribution(texts.distribution.slices, texts.distribution.currency, texts.distribution.total);
    window.set_dashboard_distribution_message(texts.distribution.note);
    page.set_cash_flow_series(texts.cash_flow);
    page.set_category_series(texts.categories);
    window.set_dashboard_recent(texts.recent);
    page.set_upcoming_payments(texts.upcoming);
    page.set_budget_lines(texts.budgets);
    window.set_dashboard_upcoming_more(texts.upcoming_more);
    window.set_dashboard_budgets_more(texts.budgets_more);
}

}  // namespace dashboard

DashboardController::DashboardController(ControllerContext context, storage::Database database,
                                         dashboard::LoadFigures load, std::function<domain::CalendarDate()> today)
    : context_(std::move(context)), database_(std::move(database)), load_(std::move(load)),
      today_(today ? std::move(today) : std::function<domain::CalendarDate()>{platform::local_today}) {}

void DashboardController::register_callbacks() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    // The handler holds its own copy of the controller, so it does not depend on this object
    // staying alive.
    window->on_refresh_dashboard([self = *this] { self.refresh(); });
    // The page on view is composed again in the new language from the figures it shows; out
    // of view it is read anew when it is shown.
    QObject::connect(window, &MainWindow::language_index_changed, window, [self = *this] {
        MainWindow* const here = self.context_.window_here();
        // Nothing is kept until a first read has given texts, so there may be nothing to compose
        // yet.
        if (here == nullptr || !self.queue_->shown || !refresh::on_view(*here, refresh::Screen::dashboard)) return;
        const auto outcome = dashboard::outcome_of(*self.queue_->shown, self.queue_->shown_currency, here->language(),
                                                   format::current_locale());
        if (outcome.texts) dashboard::show_texts(*here, *outcome.texts);
    });
}

void DashboardController::refresh() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    ++queue_->requests;
    window->set_dashboard_busy(true);
    window->set_dashboard_status_text(QString());
    // A burst of saves asks for many refreshes: the one running is let finish, and one
    // more read, started after the last request, stands for all that came meanwhile.
    if (queue_->running) return;
    // With request 1 being read, requests 2 and 3 only raise the count; when that read ends it
    // finds 3 instead of 1 and starts a single read for both.
    start(*window);
}

void DashboardController::start(MainWindow& window) const {
    queue_->running = true;
    const std::uint64_t number = queue_->requests;
    const std::string main_currency = window.get_main_currency().toStdString();
    const DataLanguage language = window.language();
    const std::uint8_t locale = format::current_locale();
    // The currency, language, locale and day are taken here on the UI thread, and the job works on
    // these copies without touching the window.
    context_.runner->spawn([self = *this, number, main_currency, language, locale, today = today_()] {
        auto figures = self.load_(self.database_, today, main_currency);
        auto outcome = dashboard::outcome_of(figures, main_currency, language, locale);
        self.context_.post([self, number, main_currency, language, figures = std::move(figures),
                            outcome = std::move(outcome)](MainWindow& target) mutable {
            self.queue_->running = false;
            // A newer request came during the read, so this result is discarded unseen; the page
            // stays busy until the last read ends.
            if (self.queue_->requests != number) {
                self.start(target);
                return;
            }
            if (outcome.texts) {
                // Kept only when there are texts, so a failed read leaves the earlier figures for
                // a later language change.
                self.queue_->shown = std::move(figures);
                self.queue_->shown_currency = main_currency;
                // The language changed while the figures were read.
                if (target.language() != language) {
                    outcome = dashboard::outcome_of(*self.queue_->shown, main_currency, target.language(),
                                                    format::current_locale());
                }
                dashboard::show_texts(target, *outcome.texts);
            }
            // Empty after a read that gave texts.
            target.set_dashboard_status_text(outcome.failure);
            target.set_dashboard_busy(false);
        });
    });
}

}  // namespace quillmoor::app::controllers
