#pragma once

#include <QtCore/QObject>
#include <QtCore/QTimer>

#include <chrono>
#include <functional>

#include "main_window.hpp"
#include "platform/local_time.hpp"
#include "quillmoor/domain/calendar_date.hpp"

// Every page reads today when it loads. A page left on view over midnight keeps what it shows
// (its "last 3 months", its month, its figures) until the user acts on it or comes back to it,
// which reads the new day: nothing on screen moves while nobody touches it. The day's turn is
// watched and decided here, once for every page (refresh::after_day_turn).
namespace quillmoor::app::controllers {

// How long to wait from `now` before looking at the date again: to the first second of the
// next local day, but never more than an hour, so that a day a change of clock made shorter
// is seen to turn within that hour.
[[nodiscard]] std::chrono::milliseconds wait_for_day_turn(const platform::LocalDateTime& now);

// Watches the local date for a window, as its child: when the date is another than at the last
// look, the screens on view keep what they show (refresh::after_day_turn).
class DayTurn : public QObject {
public:
    DayTurn(MainWindow& window, std::function<platform::LocalDateTime()> now);

    // Looks at the date, tells the window's screens when the day has turned since the last
    // look, and waits for the next turn. The timer runs it; a test runs it with its own clock.
    void look();
    // The timer's wait, from the last look.
    [[nodiscard]] std::chrono::milliseconds wait() const { return std::chrono::milliseconds{timer_.interval()}; }

private:
    void wait_from(const platform::LocalDateTime& now);

    MainWindow& window_;
    std::function<platform::LocalDateTime()> now_;
    domain::CalendarDate seen_;
    QTimer timer_;
};

// Watches the date for `window` with the machine's local clock, for as long as the window lives.
DayTurn& watch_day_turn(MainWindow& window);

}  // namespace quillmoor::app::controllers
