#include "controllers/day_turn.hpp"

#include <algorithm>
#include <utility>

#include "controllers/refresh.hpp"

namespace quillmoor::app::controllers {

std::chrono::milliseconds wait_for_day_turn(const platform::LocalDateTime& now) {
    using std::chrono::hours;
    using std::chrono::seconds;
    const seconds into_day = hours{now.hour} + std::chrono::minutes{now.minute} + seconds{now.second};
    // One second past midnight: a timer never fires early by the clock it is compared with.
    const seconds to_next_day = std::max(hours{24} - into_day, seconds{0}) + seconds{1};
    return std::min<std::chrono::milliseconds>(to_next_day, hours{1});
}

DayTurn::DayTurn(MainWindow& window, std::function<platform::LocalDateTime()> now)
    : QObject(&window), window_(window), now_(std::move(now)), seen_(now_().date) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::VeryCoarseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { look(); });
    wait_from(now_());
}

void DayTurn::look() {
    const platform::LocalDateTime now = now_();
    if (!(now.date == seen_)) {
        seen_ = now.date;
        // Today is read anew by every load; the screens on view keep the day they were read on.
        refresh::after_day_turn(window_);
    }
    wait_from(now);
}

void DayTurn::wait_from(const platform::LocalDateTime& now) {
    timer_.start(static_cast<int>(wait_for_day_turn(now).count()));
}

DayTurn& watch_day_turn(MainWindow& window) { return *new DayTurn(window, platform::local_now); }

}  // namespace quillmoor::app::controllers
