/*
 * Sizes and places the application's windows and follows the main window's geometry while it runs.
 * Placement is worked out as plain arithmetic on rectangles, then applied by jobs queued until the
 * native window exists, since the screen, scale and frame are read from it. Main-window arithmetic
 * is in physical pixels and is divided by the scale only when handed to Qt; the fixed windows stay
 * in logical pixels throughout. The stored geometry feeds both the first size and the placement,
 * and the tracker yields the geometry in that same form.
 */
#include "desktop_window.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtQuick/QQuickWindow>

#include "main_window.hpp"

namespace quillmoor::app::desktop_window {

// Each side is raised on its own: a stored 1000 by 900 gives 1280 by 900. No upper limit applies
// here; main_window_placement fits the size to the monitor later.
std::pair<std::uint32_t, std::uint32_t> initial_size(const std::optional<WindowGeometry>& stored) {
    if (!stored) return {main_default_width, main_default_height};
    return {std::max(stored->width, main_minimum_width), std::max(stored->height, main_minimum_height)};
}

double primary_scale() {
    QScreen* const screen = QGuiApplication::primaryScreen();
    return screen != nullptr && screen->devicePixelRatio() > 0 ? screen->devicePixelRatio() : 1.0;
}

void apply_initial_window_size(MainWindow& window, const std::optional<WindowGeometry>& stored, double scale) {
    // Written as a negation so that NaN also falls back to 1, along with zero and negative scales;
    // the divisions below need a positive divisor. At scale 1.5 the default width of 1920 becomes
    // 1280 logical pixels.
    if (!(scale > 0)) scale = 1;
    const auto [width, height] = initial_size(stored);
    window.set_window_preferred_width(width / scale);
    window.set_window_preferred_height(height / scale);
    window.set_window_min_width(main_minimum_width / scale);
    window.set_window_min_height(main_minimum_height / scale);
}

namespace {

// None beyond the signed 32-bit range, where a window cannot be moved.
std::optional<Position> position_at(std::int64_t x, std::int64_t y) {
    // The limits are tested on the 64-bit values, before the casts narrow them.
    constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t smallest = std::numeric_limits<std::int32_t>::min();
    if (x > largest || y > largest || x < smallest || y < smallest) return std::nullopt;
    return Position{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
}

// The frame's corner nearest `corner` at which a frame `outer` long lies within `room`
// along one axis, at the room's start where it is longer than the room.
std::int64_t corner_within(std::int64_t corner, std::int64_t outer, std::int64_t room_start, std::int64_t room_length) {
    // The outer max makes the room's start win when the frame does not fit. With a room from 0 to
    // 1920, a frame 1300 long and a corner at 900, the end limit is 620, so the corner moves back
    // to 620; a frame 2000 long would give -80 and is put at 0.
    return std::max(room_start, std::min(corner, room_start + room_length - outer));
}

// Shrinks the placement to the room, frame included, and gives the position nearest the
// stored one at which the whole window lies in it.
std::optional<Position> kept_within(MainPlacement& placement, const Position& stored, const MonitorRect& room,
                                    const FrameMargins& frame) {
    const std::int64_t frame_width = frame.left + frame.right;
    const std::int64_t frame_height = frame.top + frame.bottom;
    // The result never exceeds the current size and never drops below 0. A height of 1200 in a
    // room of 1080 with 40 of frame becomes 1040, while a height of 800 stays 800.
    const auto shrunk = [](std::uint32_t size, std::int64_t room_length, std::int64_t frame_length) {
        return static_cast<std::uint32_t>(std::clamp<std::int64_t>(room_length - frame_length, 0, std::int64_t{size}));
    };
    // Both sizes are reduced before the corners are computed, because corner_within needs the
    // final outer length. With the old length, a window that now fits would be pushed back to the
    // room's start.
    placement.width = shrunk(placement.width, room.width, frame_width);
    placement.height = shrunk(placement.height, room.height, frame_height);
    return position_at(corner_within(stored.first, placement.width + frame_width, room.x, room.width),
                       corner_within(stored.second, placement.height + frame_height, room.y, room.height));
}

}  // namespace

// Monitor sizes are signed 64-bit, so the subtraction can go negative for a window larger than the
// monitor, and max turns that into offset 0. A window 1440 wide on a monitor 1920 wide starts 240
// from its left edge. Only the given size is centred; no frame is added.
std::optional<Position> centred_position(const MonitorRect& monitor, std::uint32_t width, std::uint32_t height) {
    return position_at(monitor.x + std::max<std::int64_t>(0, monitor.width - width) / 2,
                       monitor.y + std::max<std::int64_t>(0, monitor.height - height) / 2);
}

MainPlacement main_window_placement(const MonitorRect& monitor, const std::vector<Monitor>& monitors,
                                    const std::optional<WindowGeometry>& stored, std::uint32_t initial_width,
                                    std::uint32_t initial_height, const FrameMargins& frame) {
    // A first start takes three quarters of the monitor; a stored size may use all of it.
    const std::int64_t cap_width = stored ? monitor.width : monitor.width * 75 / 100;
    const std::int64_t cap_height = stored ? monitor.height : monitor.height * 75 / 100;
    // The minimum beats the cap, but the monitor beats the minimum. For a first start at 1920 by
    // 1080 on a monitor of that size, the caps are 1440 and 810, which are used as they are. On
    // 1366 by 768 the caps are 1024 and 576, so the minimum of 1280 by 720 is taken instead.
    const auto fit = [](std::int64_t monitor_size, std::int64_t minimum, std::int64_t initial, std::int64_t cap) {
        return static_cast<std::uint32_t>(
            std::clamp<std::int64_t>(std::max(std::min(monitor_size, minimum), std::min(initial, cap)), 0,
                                     std::numeric_limits<std::uint32_t>::max()));
    };
    MainPlacement placement;
    placement.width = fit(monitor.width, main_minimum_width, initial_width, cap_width);
    placement.height = fit(monitor.height, main_minimum_height, initial_height, cap_height);
    if (stored && stored->position) {
        // The point where the title bar would be grabbed must lie on a monitor.
        const auto [x, y] = *stored->position;
        // The probe is halfway along the width and 16 pixels below the stored top. Widening to 64
        // bits first keeps a position near the 32-bit limit from overflowing.
        const std::int64_t px = std::int64_t{x} + placement.width / 2;
        const std::int64_t py = std::int64_t{y} + 16;
        const auto holder = std::ranges::find_if(monitors, [&](const Monitor& m) { return m.area.contains(px, py); });
        if (holder != monitors.end()) {
            // kept_within also shrinks `placement` through its reference, so the size may change
            // here along with the position. The room comes from the monitor holding the title bar,
            // which may differ from `monitor`.
            placement.position = kept_within(placement, *stored->position, holder->available, frame);
        }
    }
    // Reached with no position when none was stored, when the probe point is on no monitor, or
    // when the kept position is out of range. The size used is the one already fitted above.
    if (!placement.position) placement.position = centred_position(monitor, placement.width, placement.height);
    placement.maximize = stored && stored->maximized;
    return placement;
}

namespace {

// A ratio of zero or less is replaced by 1, as callers divide by the result.
double scale_of(const QWindow& window) {
    const double scale = window.devicePixelRatio();
    return scale > 0 ? scale : 1.0;
}

// Origin and size are scaled and rounded separately, so at a fractional scale the right edge can
// differ by a pixel from the scaled logical edge.
MonitorRect physical_rect(const QRect& logical, double scale) {
    return MonitorRect{std::llround(logical.x() * scale), std::llround(logical.y() * scale),
                       std::llround(logical.width() * scale), std::llround(logical.height() * scale)};
}

Monitor physical_monitor(const QScreen& screen) {
    const double scale = screen.devicePixelRatio() > 0 ? screen.devicePixelRatio() : 1.0;
    return Monitor{physical_rect(screen.geometry(), scale), physical_rect(screen.availableGeometry(), scale)};
}

// The monitor the window is on, as the platform reports it.
MonitorRect current_monitor(const QWindow& window) {
    // Without a screen the rectangle is all zeros, and contains() is then false for every point.
    const QScreen* const screen = window.screen();
    return screen != nullptr ? physical_monitor(*screen).area : MonitorRect{};
}

FrameMargins physical_frame(const QWindow& window, double scale) {
    const QMargins frame = window.frameMargins();
    return FrameMargins{std::llround(frame.left() * scale), std::llround(frame.top() * scale),
                        std::llround(frame.right() * scale), std::llround(frame.bottom() * scale)};
}

// Takes the frame's corner, not the client area's, which matches the positions built by
// main_window_placement and recorded by GeometryTracker.
void move_outer_corner(QWindow& window, const Position& position, double scale) {
    window.setFramePosition(QPoint(static_cast<int>(std::lround(position.first / scale)),
                                   static_cast<int>(std::lround(position.second / scale))));
}

// Runs `job` once the UI loop runs, if the window still exists and has its native
// window by then.
void when_shown(QQuickWindow& window, std::function<void(QQuickWindow&)> job) {
    // The window is the call's context object, so Qt drops the queued call if the window is
    // destroyed first. The job is moved into the lambda because it outlives this function's
    // return.
    QMetaObject::invokeMethod(
        &window,
        [target = QPointer<QQuickWindow>(&window), job = std::move(job)] {
            // Without a native window the job is dropped, not queued again.
            if (!target || target->handle() == nullptr) return;
            job(*target);
        },
        Qt::QueuedConnection);
}

}  // namespace

// The initial size is computed here from the same stored geometry as in apply_initial_window_size,
// so the job can tell whether the placement asks for something different.
void place_main_window(QQuickWindow& window, MainWindow& main_window, const std::optional<WindowGeometry>& stored) {
    const auto [initial_width, initial_height] = initial_size(stored);
    when_shown(window, [target = QPointer<MainWindow>(&main_window), stored, initial_width,
                        initial_height](QQuickWindow& shown) {
        const double scale = scale_of(shown);
        std::vector<Monitor> monitors;
        for (const QScreen* const screen : QGuiApplication::screens()) monitors.push_back(physical_monitor(*screen));
        // The frame margins are read inside the job, as the platform knows them only once the
        // native window exists.
        const MainPlacement placement = main_window_placement(current_monitor(shown), monitors, stored, initial_width,
                                                              initial_height, physical_frame(shown, scale));
        if (placement.position) move_outer_corner(shown, *placement.position, scale);
        if (placement.maximize) shown.showMaximized();
        // The main window object is watched separately from the Quick window: if it is gone, the
        // window is still moved and resized, and only the size properties are skipped.
        if (target) {
            target->set_window_preferred_width(placement.width / scale);
            target->set_window_preferred_height(placement.height / scale);
            // A window given less than the minimum by a small monitor would otherwise be
            // held larger than that monitor by the platform.
            target->set_window_min_width(std::min(main_minimum_width, placement.width) / scale);
            // On a monitor that leaves only 680 of height, the minimum becomes 680 rather than
            // 720, divided by the scale.
            target->set_window_min_height(std::min(main_minimum_height, placement.height) / scale);
        }
        // The comparison is in physical pixels, before rounding to logical ones, so a window
        // already opened at the right size gets no resize request.
        if (placement.width != initial_width || placement.height != initial_height) {
            shown.resize(static_cast<int>(std::lround(placement.width / scale)),
                         static_cast<int>(std::lround(placement.height / scale)));
        }
        // The timer has the window as its context and the lambda holds a copy of the placement, as
        // this job's locals are gone when it fires. The minimum height is passed as the height to
        // look for: a window meant to be 1440 by 810 but found at 1440 by 720 is resized again.
        QTimer::singleShot(50, &shown, [window = QPointer<QQuickWindow>(&shown), placement] {
            if (window) recheck_window_size(*window, placement.width, placement.height, main_minimum_height);
        });
    });
}

// A negative room, possible once frame margins are subtracted, counts as 0. In a room 1000 by 600,
// the width is 760 with a minimum of 680, while preferred and minimum height are both 600, so the
// minimum never exceeds the preferred size.
FixedWindowSizes fixed_window_sizes(double room_width, double room_height) {
    const double width = std::max(room_width, 0.0);
    const double height = std::max(room_height, 0.0);
    return FixedWindowSizes{.preferred_width = std::min<double>(fixed_width, width),
                            .preferred_height = std::min<double>(fixed_height, height),
                            .minimum_width = std::min<double>(fixed_minimum_width, width),
                            .minimum_height = std::min<double>(fixed_minimum_height, height)};
}

std::pair<double, double> primary_room() {
    const QScreen* const screen = QGuiApplication::primaryScreen();
    // The largest double leaves the fixed sizes as the smaller operand in fixed_window_sizes, so
    // they apply unchanged.
    if (screen == nullptr) return {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    const QRect room = screen->availableGeometry();
    return {room.width(), room.height()};
}

void place_fixed_window(QQuickWindow& window, std::function<void(double, double, double, double)> set_sizes) {
    when_shown(window, [set_sizes = std::move(set_sizes)](QQuickWindow& shown) {
        const QScreen* const screen = shown.screen();
        // Without a screen, neither the size properties nor the window is touched.
        if (screen == nullptr) return;
        // The room is the screen's available area less the window's own frame.
        const QRect available = screen->availableGeometry();
        const QMargins frame = shown.frameMargins();
        const FixedWindowSizes sizes = fixed_window_sizes(available.width() - frame.left() - frame.right(),
                                                          available.height() - frame.top() - frame.bottom());
        // The new minimums are handed over before the resize below, which may ask for less than
        // the earlier minimum.
        set_sizes(sizes.preferred_width, sizes.preferred_height, sizes.minimum_width, sizes.minimum_height);
        const int width = static_cast<int>(std::floor(sizes.preferred_width));
        const int height = static_cast<int>(std::floor(sizes.preferred_height));
        if (shown.width() != width || shown.height() != height) shown.resize(width, height);
        // setFramePosition moves the frame, so the centring uses the outer size. With 8 pixels of
        // frame on each side, 760 becomes 776, and an available width of 1920 gives an offset of
        // 572.
        const int outer_width = width + frame.left() + frame.right();
        const int outer_height = height + frame.top() + frame.bottom();
        shown.setFramePosition(QPoint(available.x() + std::max(0, available.width() - outer_width) / 2,
                                      available.y() + std::max(0, available.height() - outer_height) / 2));
    });
}

void recheck_window_size(QQuickWindow& window, std::uint32_t width, std::uint32_t height,
                         std::uint32_t expected_height) {
    if (window.handle() == nullptr) return;
    if ((window.windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0) return;
    const double scale = scale_of(window);
    const auto physical = [scale](int logical) { return static_cast<std::int64_t>(std::lround(logical * scale)); };
    // Both sides must match exactly after rounding to physical pixels, so a size the user has
    // since chosen is normally left as it is. At scale 1.25 a logical width of 1152 compares as
    // 1440.
    if (physical(window.width()) != width || physical(window.height()) != expected_height) return;
    window.resize(static_cast<int>(std::lround(width / scale)), static_cast<int>(std::lround(height / scale)));
}

// Lives on the heap behind state_, so its address stays fixed for the signal handlers that hold a
// raw pointer to it. `live` mixes the current maximized flag with the last normal size and
// position.
struct GeometryTracker::State {
    QPointer<QQuickWindow> window;
    WindowGeometry live;
    QList<QMetaObject::Connection> connections;

    void update() {
        if (!window) return;
        const Qt::WindowStates states = window->windowStates();
        const bool maximized = (states & Qt::WindowMaximized) != 0;
        // Recorded before the early return, so maximizing changes the flag while size and position
        // stay. A minimized window is also skipped, which keeps its temporary geometry out of
        // `live`.
        live.maximized = maximized;
        if (maximized || (states & (Qt::WindowFullScreen | Qt::WindowMinimized)) != 0) return;
        const double scale = window->devicePixelRatio();
        // A zero-sized report keeps the size before it.
        if (window->width() > 0 && window->height() > 0) {
            live.width = static_cast<std::uint32_t>(std::lround(window->width() * scale));
            live.height = static_cast<std::uint32_t>(std::lround(window->height() * scale));
        }
        // The outer corner, which is what the placement moves.
        const QPoint corner = window->framePosition();
        live.position = std::pair{static_cast<std::int32_t>(std::lround(corner.x() * scale)),
                                  static_cast<std::int32_t>(std::lround(corner.y() * scale))};
    }
};

// Size starts from the stored value raised to the minimum, but position starts empty: a window
// never seen in its normal state reports no position.
GeometryTracker::GeometryTracker(QQuickWindow& window, const std::optional<WindowGeometry>& stored)
    : state_(std::make_unique<State>()) {
    state_->window = &window;
    const auto [width, height] = initial_size(stored);
    state_->live = WindowGeometry{std::nullopt, width, height, stored && stored->maximized};
    State* const state = state_.get();
    const auto follow = [state] { state->update(); };
    state_->connections = {QObject::connect(&window, &QWindow::xChanged, follow),
                           QObject::connect(&window, &QWindow::yChanged, follow),
                           QObject::connect(&window, &QWindow::widthChanged, follow),
                           QObject::connect(&window, &QWindow::heightChanged, follow),
                           QObject::connect(&window, &QWindow::windowStateChanged, follow)};
    // Reads the window at once, as the signals report only later changes. This also replaces the
    // stored maximized flag with the window's actual state.
    state_->update();
}

GeometryTracker::~GeometryTracker() {
    // The handlers capture the raw State pointer and are tied only to the window, so without this
    // a window outliving the tracker would call into freed memory.
    for (const auto& connection : state_->connections) QObject::disconnect(connection);
}

// Returns a copy of the last recorded values, which remain available after the window is
// destroyed.
WindowGeometry GeometryTracker::current() const { return state_->live; }

}  // namespace quillmoor::app::desktop_window
