#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QtCore/QPointer>

#include "appearance.hpp"

class QQuickWindow;

namespace quillmoor::app {
class MainWindow;
}

// The main window's size at start and its geometry while it runs, in physical pixels.
namespace quillmoor::app::desktop_window {

inline constexpr std::uint32_t main_default_width = 1920;
inline constexpr std::uint32_t main_default_height = 1080;
inline constexpr std::uint32_t main_minimum_width = 1280;
inline constexpr std::uint32_t main_minimum_height = 720;

// The size asked for before the window is shown: the stored size raised to the minimum,
// or the default size when nothing is stored.
[[nodiscard]] std::pair<std::uint32_t, std::uint32_t> initial_size(const std::optional<WindowGeometry>& stored);

// Sets the window's preferred and minimum size (logical pixels at `scale`).
void apply_initial_window_size(MainWindow& window, const std::optional<WindowGeometry>& stored, double scale);

// A monitor's rectangle in physical pixels.
struct MonitorRect {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;

    // Left and top edges included, right and bottom excluded.
    [[nodiscard]] bool contains(std::int64_t px, std::int64_t py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
};

// A connected monitor: its whole rectangle, and the part of it a window may take (without
// the panels and task bars), both in physical pixels.
struct Monitor {
    MonitorRect area;
    MonitorRect available;
};

// The window frame's thickness on each side, in physical pixels.
struct FrameMargins {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;
};

using Position = std::pair<std::int32_t, std::int32_t>;

// The outer top-left corner that centres a w by h window on the monitor (a window larger
// than the monitor starts at its edge); none beyond the signed 32-bit range.
[[nodiscard]] std::optional<Position> centred_position(const MonitorRect& monitor, std::uint32_t width,
                                                       std::uint32_t height);

// Where and how large the main window opens, from the size it was given before it was
// shown: fitted to the monitor it is on, else centred there. A stored position is kept when
// its title bar lies on a connected monitor, and the window, frame included, is then moved
// and if need be shrunk to lie whole within the room that monitor leaves: a position stored
// on a larger monitor, now gone, would otherwise leave part of the window off the screen.
// `width` and `height` are the client size, `position` the frame's top-left corner.
struct MainPlacement {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::optional<Position> position;
    bool maximize = false;
    friend bool operator==(const MainPlacement&, const MainPlacement&) = default;
};
[[nodiscard]] MainPlacement main_window_placement(const MonitorRect& monitor, const std::vector<Monitor>& monitors,
                                                  const std::optional<WindowGeometry>& stored,
                                                  std::uint32_t initial_width, std::uint32_t initial_height,
                                                  const FrameMargins& frame = {});

// Queued on the UI thread's loop once the main window is shown: sizes and places it on
// its monitor, maximizes it when it was, sets its four size properties (the minimum no
// larger than the size it was given, so that a window shrunk to a small screen stays so),
// and checks the size again 50 ms later.
void place_main_window(QQuickWindow& window, MainWindow& main_window, const std::optional<WindowGeometry>& stored);

// Queued once a start-up or unlock window is shown: sizes it for the room its screen
// leaves it (fixed_window_sizes), centres it there and hands the four size properties, in
// logical pixels, to `set_sizes` (preferred width and height, minimum width and height).
void place_fixed_window(QQuickWindow& window, std::function<void(double, double, double, double)> set_sizes);

// Asks a window that the platform left at width by `expected_height` (neither maximized
// nor full-screen) for width by height again; anything else is left alone.
void recheck_window_size(QQuickWindow& window, std::uint32_t width, std::uint32_t height,
                         std::uint32_t expected_height);

// The scale factor of the screen a new window opens on (1 without a screen).
[[nodiscard]] double primary_scale();

inline constexpr std::uint32_t fixed_width = 760;
inline constexpr std::uint32_t fixed_height = 640;
inline constexpr std::uint32_t fixed_minimum_width = 680;
inline constexpr std::uint32_t fixed_minimum_height = 620;

// The four sizes of a start-up or unlock window, in logical pixels.
struct FixedWindowSizes {
    double preferred_width = 0;
    double preferred_height = 0;
    double minimum_width = 0;
    double minimum_height = 0;
    friend bool operator==(const FixedWindowSizes&, const FixedWindowSizes&) = default;
};

// The start-up and unlock windows open at 760 by 640 logical pixels and may be made as
// small as 680 by 620, whatever the display scale, each within the room the screen leaves
// a window (`room_width` by `room_height`, logical); where that room is smaller still the
// window takes all of it and its card scrolls.
[[nodiscard]] FixedWindowSizes fixed_window_sizes(double room_width, double room_height);

// The logical room the primary screen leaves a window: its available area (very large
// without a screen).
[[nodiscard]] std::pair<double, double> primary_room();

// The four size properties before the window is shown, for the primary screen's room; set
// again by place_fixed_window for the room of the screen the window opened on.
template <typename Window>
void size_fixed_window(Window& window) {
    const auto [room_width, room_height] = primary_room();
    const FixedWindowSizes sizes = fixed_window_sizes(room_width, room_height);
    window.set_preferred_width(sizes.preferred_width);
    window.set_preferred_height(sizes.preferred_height);
    window.set_minimum_width(sizes.minimum_width);
    window.set_minimum_height(sizes.minimum_height);
}

template <typename Window>
void place_fixed(QQuickWindow& shown, Window& window) {
    place_fixed_window(shown, [target = QPointer<Window>(&window)](double pw, double ph, double mw, double mh) {
        if (!target) return;
        target->set_preferred_width(pw);
        target->set_preferred_height(ph);
        target->set_minimum_width(mw);
        target->set_minimum_height(mh);
    });
}

// Follows the shown window's position, size and maximized state. A maximized or
// full-screen window keeps the last normal size and position, so that the window comes
// back to them when it is no longer maximized.
class GeometryTracker {
public:
    GeometryTracker(QQuickWindow& window, const std::optional<WindowGeometry>& stored);
    ~GeometryTracker();
    GeometryTracker(const GeometryTracker&) = delete;
    GeometryTracker& operator=(const GeometryTracker&) = delete;

    // The geometry to store at exit.
    [[nodiscard]] WindowGeometry current() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace quillmoor::app::desktop_window
