/*
 * Drives the month calendar: window callbacks change a shared state (displayed month, selected
 * day, loaded events), and the window is then redrawn from it. A change of month drops the loaded
 * events and starts a read on the runner; its result is posted back, stored in the state and
 * drawn. Choosing a day inside a loaded month needs no read. Copies of the controller share one
 * state, and a load counter lets only the latest read take effect.
 */
#include "controllers/financial_calendar_controller.hpp"

#include <QtCore/QObject>
#include <QtCore/QVariant>

#include <algorithm>
#include <set>
#include <unordered_map>
#include <utility>

#include "controllers/common/amount_sign.hpp"
#include "controllers/financial_calendar_controller/calendar_cells.hpp"
#include "format.hpp"
#include "quillmoor/application/financial_calendar.hpp"
#include "quillmoor/domain/checked.hpp"
#include "record_list_model.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers {

namespace financial_calendar_controller {
namespace {

CalendarDayData day_data(const DayCell& cell, const State& state,
                         const std::unordered_map<domain::EntityId, std::string>& names, DataLanguage language) {
    QVariantList markers;
    for (const auto& marker : cell.markers) {
        markers.push_back(QVariant::fromValue(CalendarMarkerData{text_of(marker.short_text), text_of(marker.full_text),
                                                                 text_of(marker.least_text), marker.kind}));
    }
    // The initializer is positional, so its order must follow the fields of CalendarDayData: two
    // swapped neighbours of the same type would still compile.
    CalendarDayData data{
        markers,           text_of(cell.date_key), cell.cancelled_count, cell.event_count, cell.expense_count,
        cell.income_count, cell.hidden_count,      cell.mortgage_count,  cell.day_number,  cell.transfer_count,
        cell.in_month,     cell.multi_currency,    cell.selected,        cell.today,       cell.needs_source_check,
        cell.weekend};
    // The spoken date needs only the cell's key, while the spoken events also need a loaded month.
    // A key that does not parse leaves both as the record starts them.
    if (const auto day = domain::CalendarDate::parse_iso(cell.date_key)) {
        data.heard_date = text_of(long_date(*day, language));
        if (state.loaded) {
            for (const auto& event : heard_events(*day, *state.loaded, names, language)) {
                data.heard_events.push_back(text_of(event));
            }
        }
    }
    return data;
}

// Lets event texts find an account's name by its id. If an id came twice, emplace would keep the
// first name.
std::unordered_map<domain::EntityId, std::string> account_names(const State& state) {
    std::unordered_map<domain::EntityId, std::string> names;
    for (const auto& account : state.accounts) names.emplace(account.id(), account.name());
    return names;
}

// The cells as the grid reads them, each heard in `language` with the loaded month's events.
std::vector<CalendarDayData> days_data(const std::vector<DayCell>& cells, const State& state, DataLanguage language) {
    // Built once for the whole grid rather than once per cell.
    const auto names = account_names(state);
    std::vector<CalendarDayData> rows;
    rows.reserve(cells.size());
    for (const auto& cell : cells) rows.push_back(day_data(cell, state, names, language));
    return rows;
}

// One line per currency of the household's accounts: what came in and went out over the
// month (a two-entry transfer moves nothing), how many events, whether one is to verify.
std::vector<CalendarLegendData> month_totals(const std::vector<domain::Account>& accounts,
                                             const std::vector<domain::CalendarEvent>& events) {
    // The set merges accounts of the same currency and orders the lines by code. With no accounts
    // there are no lines.
    std::set<std::string> currencies;
    for (const auto& account : accounts) currencies.insert(account.currency().code());
    std::vector<CalendarLegendData> rows;
    for (const auto& currency : currencies) {
        domain::int128 income = 0;
        domain::int128 expense = 0;
        int count = 0;
        bool verify = false;
        for (const auto& event : events) {
            // An event belongs to the currency of its first entry, so it is counted on one line at
            // most. The empty test must come first, as front() needs an entry.
            if (event.entries.empty() || event.entries.front().amount.currency.code() != currency) continue;
            // Counted before the exclusions below: with +5000, -2000 and a cancelled -1000, the
            // line shows 3 events, an income of 5000 and an expense of -2000.
            ++count;
            verify = verify || event.status == domain::CalendarEventStatus::SourceToVerify;
            // These events stay in the count but out of the sums. A transfer with a single entry
            // is not excluded, so its amount is summed like any other.
            if (event.status == domain::CalendarEventStatus::Cancelled ||
                event.status == domain::CalendarEventStatus::SourceToVerify ||
                event.kind == domain::CalendarEventKind::OtherBankMovement ||
                (event.kind == domain::CalendarEventKind::Transfer && event.entries.size() == 2)) {
                continue;
            }
            // Expenses keep their sign, so that total is negative or zero. A zero amount falls on
            // the expense side and changes nothing.
            const auto amount = event.entries.front().amount.amount_minor;
            (amount >= 1 ? income : expense) += amount;
        }
        rows.push_back(CalendarLegendData{
            text_of(currency), text_of(format::format_money(income, currency, format::current_locale())),
            text_of(format::format_money(expense, currency, format::current_locale())), count, verify});
    }
    return rows;
}

// The rows of the loaded month's events on `day`, in list order.
std::vector<CalendarEventData> day_rows(const State& state, domain::CalendarDate day, DataLanguage language) {
    const auto names = account_names(state);
    std::vector<CalendarEventData> rows;
    // Until a month has been read there are no rows, which is not the same as a loaded month with
    // a free day.
    if (!state.loaded) return rows;
    for (const auto& event : *state.loaded) {
        if (event.date != day) continue;
        const EventRow row = event_row(event, names, language);
        rows.push_back(CalendarEventData{text_of(row.accounts_text), text_of(row.amount_text), text_of(row.split_text),
                                         text_of(row.date_text), text_of(row.reference_text), text_of(row.kind_label),
                                         text_of(row.title), text_of(row.second_date_text), text_of(row.source_label),
                                         text_of(row.status_label), common::sign_shown(row.sign), row.verify,
                                         row.cancelled});
    }
    return rows;
}

}  // namespace
}  // namespace financial_calendar_controller

using namespace financial_calendar_controller;
using domain::CalendarDate;

namespace {

// Day 1 exists in every month, so from_ymd has a value to dereference here.
CalendarDate first_of_month(CalendarDate day) { return *CalendarDate::from_ymd(day.year(), day.month(), 1); }

}  // namespace

FinancialCalendarController::FinancialCalendarController(ControllerContext context, storage::Database database,
                                                         std::function<CalendarDate()> today)
    : context_(std::move(context)), database_(std::move(database)), today_(std::move(today)) {
    // The clock is read once, so the displayed month and the selected day cannot fall on two sides
    // of midnight.
    const CalendarDate now = today_();
    state_ = std::make_shared<State>(State{{}, std::nullopt, first_of_month(now), now, 0});
}

void FinancialCalendarController::register_callbacks() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    // Each handler holds its own copy of the controller, so the handlers do not depend on this
    // object's lifetime; they still act on the same state through the shared pointer.
    const FinancialCalendarController self = *this;
    window->on_show_calendar_current_month([self] { self.show_current_month(); });
    window->on_show_calendar_today([self] { self.show_current_month(); });
    window->on_reload_calendar_month([self] { self.reload_month(); });
    window->on_mark_calendar_today([self] { self.mark_today(); });
    window->on_step_calendar_month([self](int step) { self.step_month(step); });
    window->on_select_calendar_date([self](const QString& date) { self.select_date(date); });
    window->on_select_calendar_day([self] { self.show_state(); });
    // calendar_filter_changed stays without a handler: the calendar shows no filter.
    QObject::connect(window, &MainWindow::language_index_changed, window, [self] { self.show_state(); });
}

void FinancialCalendarController::show_current_month() const {
    const CalendarDate now = today_();
    state_->displayed_month = first_of_month(now);
    state_->selected = now;
    // Dropping the events keeps a redraw during the read, such as a language change, from drawing
    // the old month's events under the new title.
    state_->loaded.reset();
    load_month();
}

// Keeps the month, the selection and the events already loaded, so a redraw during the read can
// still use those events.
void FinancialCalendarController::reload_month() const { load_month(); }

// Moves the today mark without a read and without touching the selection. When the 14th turns into
// the 15th, only those two rows are rewritten; if today is outside the grid, the old mark is just
// removed.
void FinancialCalendarController::mark_today() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    RecordListModel* const days = window->get_calendar_days();
    if (days == nullptr) return;
    const QString today = text_of(today_().to_iso());
    for (int i = 0; i < days->count(); ++i) {
        auto row = days->row<CalendarDayData>(i);
        if (row.today == (row.date_key == today)) continue;
        row.today = row.date_key == today;
        update_model_row(*days, i, row);
    }
}

void FinancialCalendarController::step_month(int step) const {
    // Only the sign of the step counts: from 1 March, -3 gives 1 February, and 0 or any positive
    // step gives 1 April. A month outside the calendar's range leaves everything as it was.
    const auto month = state_->displayed_month.add_months(step < 0 ? -1 : 1);
    if (!month) return;
    state_->displayed_month = *month;
    state_->selected = *month;
    state_->loaded.reset();
    load_month();
}

void FinancialCalendarController::select_date(const QString& date) const {
    const auto day = CalendarDate::parse_iso(date.toStdString());
    if (!day) return;
    State& state = *state_;
    // Stored before the paths part, since both the month load and the redraw take the selected day
    // from the state.
    state.selected = *day;
    const bool same_month =
        day->year() == state.displayed_month.year() && day->month() == state.displayed_month.month();
    // A day of a neighbouring month, such as 30 April picked while May is shown, turns the
    // calendar to that month.
    if (!same_month) {
        state.displayed_month = first_of_month(*day);
        state.loaded.reset();
        load_month();
        return;
    }
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    // Within the shown month only the cells chosen and marked today change: the grid keeps its
    // delegates, and the today mark follows the clock, past midnight too.
    RecordListModel* const days = window->get_calendar_days();
    // 42 cells are six weeks of seven days. Without a full grid and loaded events, the cells
    // cannot be updated in place and apply_day decides what to draw.
    if (state.loaded && days != nullptr && days->count() == 42) {
        const QString today = text_of(today_().to_iso());
        for (int i = 0; i < days->count(); ++i) {
            auto row = days->row<CalendarDayData>(i);
            const bool selected = row.date_key.toStdString() == day->to_iso();
            // Going from the 10th to the 12th rewrites two rows; the others already have the right
            // marks and are skipped.
            if (row.selected == selected && row.today == (row.date_key == today)) continue;
            row.selected = selected;
            row.today = row.date_key == today;
            update_model_row(*days, i, row);
        }
        const auto language = window->language();
        // Only what depends on the day is set: the month title, the totals and the choices cannot
        // change within a month.
        window->set_calendar_selected_date_text(text_of(format::format_date(*day)));
        window->set_calendar_day_summary_text(text_of(long_date(*day, language)));
        window->set_calendar_day_events(day_rows(state, *day, language));
        return;
    }
    // While the month is still being read, this sets the title and date texts only; the finished
    // read then draws the rest with the day chosen here.
    apply_day(*window);
}

void FinancialCalendarController::show_state() const {
    if (MainWindow* const window = context_.window_here()) apply_day(*window);
}

void FinancialCalendarController::load_month() const {
    // Numbers this read so that a later one outdates it. After two quick steps numbered 4 and 5,
    // the result of 4 is dropped whichever arrives first, and the busy sign stays until 5 is in.
    const std::uint64_t load = ++state_->loads;
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const State& state = *state_;
    const auto language = window->language();
    window->set_calendar_busy(true);
    window->set_calendar_status_text(QString());
    window->set_calendar_month_title(text_of(month_title(state.displayed_month, language)));
    window->set_calendar_day_summary_text(text_of(long_date(state.selected, language)));
    // The empty event list draws the month's days at once, before the read has finished.
    window->set_calendar_days(
        days_data(calendar_cells(state.displayed_month, state.selected, today_(), {}), state, language));
    window->set_calendar_day_events(std::vector<CalendarEventData>{});
    window->set_calendar_legend(std::vector<CalendarLegendData>{});
    const CalendarDate month = state.displayed_month;
    // The worker uses its own copies of the month and of today, and never reads the state, which
    // handlers may change meanwhile.
    context_.runner->spawn([self = *this, load, month, today = today_()] {
        auto read =
            application::financial_calendar::household_month(self.database_, month.year(), month.month(), today);
        self.context_.post([self, load, month, read = std::move(read)](MainWindow& window) mutable {
            State& state = *self.state_;
            // Tested before anything is touched, so an outdated read neither clears the busy sign
            // nor shows its failure.
            if (state.loads != load) return;
            window.set_calendar_busy(false);
            if (!read) {
                // Needed after a reload, which kept the earlier events: without it, a redraw would
                // bring them back and clear the failure line.
                state.loaded.reset();
                window.set_calendar_status_text(text_of(load_failed_text));
                return;
            }
            state.accounts = std::move(read->accounts);
            state.loaded = std::move(read->month.events);
            // A day picked while the month was read stays picked when it lies in it.
            if (state.selected.year() != month.year() || state.selected.month() != month.month()) {
                state.selected = month;
            }
            self.apply_day(window);
        });
    });
}

void FinancialCalendarController::apply_day(MainWindow& window) const {
    const State& state = *state_;
    const auto language = window.language();
    window.set_calendar_month_title(text_of(month_title(state.displayed_month, language)));
    window.set_calendar_selected_date_text(text_of(format::format_date(state.selected)));
    window.set_calendar_day_summary_text(text_of(long_date(state.selected, language)));
    // After a failed read this return keeps the failure line on screen, as the status text is
    // cleared only below, once there are events to show.
    if (!state.loaded) return;
    window.set_calendar_status_text(QString());
    window.set_calendar_legend(month_totals(state.accounts, *state.loaded));
    // Rebuilds every cell, since the spoken texts depend on the language and the marks on the
    // events, the selection and the clock.
    window.set_calendar_days(
        days_data(calendar_cells(state.displayed_month, state.selected, today_(), *state.loaded), state, language));
    const auto to_texts = [](const std::vector<std::string>& texts) {
        std::vector<QString> out;
        out.reserve(texts.size());
        for (const auto& text : texts) out.push_back(text_of(text));
        return out;
    };
    const FilterChoices choices = filter_choices(state.accounts, language);
    window.set_calendar_account_choices(to_texts(choices.accounts));
    window.set_calendar_currency_choices(to_texts(choices.currencies));
    window.set_calendar_day_events(day_rows(state, state.selected, language));
}

}  // namespace quillmoor::app::controllers
