#include "controllers/recurring_controller/forecast_panel.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "controllers/common/shared_labels.hpp"
#include "controllers/recurring_controller/recurring_rows.hpp"
#include "controllers/recurring_controller/recurring_view.hpp"
#include "format.hpp"
#include "quillmoor/application/forecast_service.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers::recurring_controller {

using application::Result;
using domain::CalendarDate;
using Kind = application::ApplicationError::Kind;

namespace {

// "{list}" stands for the planned transactions named, each as its date and label.
constexpr LanguageTable ambiguous_named_texts{
    .fr = "Prévision ambiguë : vérifiez la provenance de ces opérations prévues dans Transactions : {list}.",
    .en = "Ambiguous forecast: review the origin of these planned transactions in Transactions: {list}.",
    .es = "Previsión ambigua: revise el origen de estas operaciones previstas en Movimientos: {list}.",
    .pt = "Previsão ambígua: reveja a origem destas operações previstas em Operações: {list}.",
    .de = "Mehrdeutige Prognose: Prüfen Sie unter Buchungen die Herkunft dieser geplanten Buchungen: {list}.",
};
constexpr std::string_view list_placeholder = "{list}";
// The notice stands in the forecast table's card: past these, an ellipsis says more exist.
constexpr std::size_t named_at_most = 4;

}  // namespace

std::string forecast_notice_text(const application::ApplicationError& error, DataLanguage language) {
    if (error.kind() != Kind::AmbiguousForecast) return std::string{forecast_failed_text};
    const application::UnresolvedPlannedTransaction* unresolved = error.unresolved_planned();
    if (unresolved == nullptr || unresolved->transactions.empty()) return std::string{forecast_ambiguous_text};
    std::string list;
    for (std::size_t index = 0; index < unresolved->transactions.size(); ++index) {
        if (index > 0) list += "; ";
        if (index == named_at_most) {
            list += "…";
            break;
        }
        const application::PlannedToReview& planned = unresolved->transactions[index];
        list += format::format_date(planned.date) + " " + common::shown_rule_label(planned.label, language);
    }
    std::string text{pick_language(ambiguous_named_texts, language)};
    text.replace(text.find(list_placeholder), list_placeholder.size(), list);
    return text;
}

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
    window.set_forecast_busy(false);
    window.set_forecast_notice_text(QString());
}

// The panel while the forecast of another account or horizon than the one it shows is
// computed: no row of the last one stands for the new choice meanwhile. Its figures stay
// under the one loading word the panel says while busy, as every page's figures do.
void clear_forecast_rows(MainWindow& window) {
    window.set_forecast_entries(std::vector<ForecastEntryData>{});
    window.set_forecast_notice_text(QString());
}

// The panel of a forecast that could not be computed: no figure, no row.
void clear_forecast_panel(MainWindow& window) {
    const QString none = text_of(no_date);
    view(window).set_forecast_totals(none, none, none, none);
    clear_forecast_rows(window);
}

}  // namespace

void ForecastPanel::refresh_forecast(int account_index, int horizon_index) const {
    const std::uint64_t request = ++page_->forecasts;
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const domain::Account* account = account_at(*page_, std::max(account_index, 0));
    if (account == nullptr) {
        page_->forecast.reset();
        page_->forecast_failure.reset();
        page_->forecast_for.reset();
        reset_forecast_panel(*window);
        return;
    }
    const CalendarDate today = today_();
    const int days = horizon_days(horizon_index);
    const auto end = today.add_days(days);
    if (!end) return;
    std::pair asked{account->id(), days};
    if (page_->forecast_for != asked) {
        page_->forecast.reset();
        page_->forecast_failure.reset();
        page_->forecast_for.reset();
        clear_forecast_rows(*window);
    }
    window->set_forecast_busy(true);
    context_.runner->spawn([self = *this, request, asked, account = account->id(), today, end = *end] {
        // From the oldest occurrence the payments list still offers: one due and not yet
        // posted is money still to go out (or come in), so it counts from today on.
        const CalendarDate first = today.add_days(-overdue_days).value_or(today);
        auto forecast = application::forecast_service::forecast_account(self.database_, {account, today, first, end});
        Result<ForecastTotals> totals =
            forecast ? forecast_totals(*forecast) : Result<ForecastTotals>{std::unexpect, forecast.error()};
        self.context_.post([self, request, asked, forecast = std::move(forecast),
                            failed = totals ? std::nullopt : std::optional{totals.error()}](MainWindow& window) {
            PageState& state = *self.page_;
            if (state.forecasts != request) return;
            state.forecast_for = asked;
            // The panel's own notice, never the page's line: that one is the editor's
            // refusals too, and a forecast that cannot be shown refuses nothing.
            if (failed) {
                state.forecast.reset();
                state.forecast_failure = *failed;
                window.set_forecast_busy(false);
                clear_forecast_panel(window);
                self.apply_forecast(window);
                return;
            }
            state.forecast = *forecast;
            state.forecast_failure.reset();
            self.apply_forecast(window);
        });
    });
}

void ForecastPanel::apply_forecast(MainWindow& window) const {
    if (const auto& failure = page_->forecast_failure) {
        window.set_forecast_notice_text(text_of(forecast_notice_text(*failure, window.language())));
        return;
    }
    window.set_forecast_notice_text(QString());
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
    window.set_forecast_busy(false);
}

}  // namespace quillmoor::app::controllers::recurring_controller
