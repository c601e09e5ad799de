#include "controllers/recurring_controller/forecast_panel.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "controllers/recurring_controller/recurring_rows.hpp"
#include "controllers/recurring_controller/recurring_view.hpp"
#include "quillmoor/application/forecast_service.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers::recurring_controller {

using application::Result;
using domain::CalendarDate;
using Kind = application::ApplicationError::Kind;

int horizon_days(int horizon_index) {
    switch (horizon_index) {
    case 1: return 60;
    case 2: return 90;
    default: return 30;
    }
}

namespace {

void reset_forecast_panel(MainWindow& window) {
    const auto totals = empty_forecast_totals(window.get_main_currency().toStdString());
    view(window).set_forecast_totals(text_of(totals.current), text_of(totals.inflows), text_of(totals.outflows),
                                     text_of(totals.projected));
    window.set_forecast_entries(std::vector<ForecastEntryData>{});
    window.set_forecast_state(false);
}

}  // namespace

void ForecastPanel::refresh_forecast(int account_index, int horizon_index) const {
    const std::uint64_t request = ++page_->forecasts;
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const domain::Account* account = account_at(*page_, std::max(account_index, 0));
    if (account == nullptr) {
        page_->forecast.reset();
        reset_forecast_panel(*window);
        return;
    }
    const CalendarDate today = today_();
    const auto end = today.add_days(horizon_days(horizon_index));
    if (!end) return;
    window->set_forecast_state(true);
    context_.runner->spawn([self = *this, request, account = account->id(), today, end = *end] {
        // From the oldest occurrence the payments list still offers: one due and not yet
        // posted is money still to go out (or come in), so it counts from today on.
        const CalendarDate first = today.add_days(-overdue_days).value_or(today);
        auto forecast = application::forecast_service::forecast_account(self.database_, {account, today, first, end});
        Result<ForecastTotals> totals =
            forecast ? forecast_totals(*forecast) : Result<ForecastTotals>{std::unexpect, forecast.error()};
        self.context_.post([self, request, forecast = std::move(forecast),
                            failed = totals ? std::nullopt : std::optional{totals.error()}](MainWindow& window) {
            PageState& state = *self.page_;
            if (state.forecasts != request) return;
            if (failed) {
                state.forecast.reset();
                window.set_forecast_state(false);
                window.set_forecast_entries(std::vector<ForecastEntryData>{});
                const QString none = text_of(no_date);
                view(window).set_forecast_totals(none, none, none, none);
                const QString message =
                    text_of(failed->kind() == Kind::AmbiguousForecast ? forecast_ambiguous_text : forecast_failed_text);
                state.forecast_message = message;
                window.set_recurring_status_text(message);
                return;
            }
            state.forecast = *forecast;
            // Clears the line only when it is this panel's own earlier failure.
            if (state.forecast_message && window.get_recurring_status_text() == *state.forecast_message) {
                window.set_recurring_status_text(QString());
            }
            state.forecast_message.reset();
            self.apply_forecast(window);
        });
    });
}

void ForecastPanel::apply_forecast(MainWindow& window) const {
    const auto& forecast = page_->forecast;
    if (!forecast) return;
    const auto totals = forecast_totals(*forecast);
    if (!totals) return;
    view(window).set_forecast_totals(text_of(totals->current), text_of(totals->inflows), text_of(totals->outflows),
                                     text_of(totals->projected));
    std::vector<ForecastEntryData> rows;
    for (auto& row : forecast_rows(forecast->entries, window.language())) {
        rows.push_back(ForecastEntryData{text_of(row.amount), text_of(row.balance_after), text_of(row.date),
                                         text_of(row.label), text_of(row.source)});
    }
    window.set_forecast_entries(std::move(rows));
    window.set_forecast_state(false);
}

}  // namespace quillmoor::app::controllers::recurring_controller
