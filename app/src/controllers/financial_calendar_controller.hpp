#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "controllers/controller_context.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/calendar_events.hpp"
#include "quillmoor/storage/database.hpp"

// The financial calendar of the scheduled-payments page: one month of day cells with
// their amount lines, the selected day's events and the month's totals per currency.
// The month is read in the background; choosing a day of the shown month reads nothing.
// Its state lives on the UI thread only; every month load is numbered and only the
// newest one is shown.
namespace quillmoor::app::controllers {

namespace financial_calendar_controller {

inline constexpr std::string_view load_failed_text = "Impossible de charger le calendrier.";

struct State {
    std::vector<domain::Account> accounts;
    std::optional<std::vector<domain::CalendarEvent>> loaded;  // the shown month's, once read
    domain::CalendarDate displayed_month;                      // its first day
    domain::CalendarDate selected;
    std::uint64_t loads = 0;
};

}  // namespace financial_calendar_controller

class FinancialCalendarController {
public:
    FinancialCalendarController(ControllerContext context, storage::Database database,
                                std::function<domain::CalendarDate()> today);

    // Installs the month, today, step, day and re-apply handlers. Nothing without the window.
    void register_callbacks() const;

    // Back to today's month, read again.
    void show_current_month() const;
    // The shown month read again with its chosen day: a change or the day's turn moves
    // nothing the user looks at, while the today mark follows the clock.
    void reload_month() const;
    // The today mark moved to the clock's day (the day has turned while the calendar shows): the
    // month, the chosen day and the figures stay as they are, the grid keeps its delegates.
    void mark_today() const;
    // One month back for a negative step, one forward otherwise.
    void step_month(int step) const;
    // A "%Y-%m-%d" day: shown at once within the month, else its month is read.
    void select_date(const QString& date) const;
    // Shows the state again without reading the data file (after a language change).
    void show_state() const;

private:
    void load_month() const;
    void apply_day(MainWindow& window) const;

    ControllerContext context_;
    storage::Database database_;
    std::function<domain::CalendarDate()> today_;
    std::shared_ptr<financial_calendar_controller::State> state_;
};

}  // namespace quillmoor::app::controllers
