#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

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

// Puts the window back where it was when the stored position still lies on a screen;
// otherwise the platform places it.
void restore_position(QQuickWindow& window, const std::optional<WindowGeometry>& stored);

// The scale factor of the screen a new window opens on (1 without a screen).
[[nodiscard]] double primary_scale();

// The start-up and unlock windows open at 760 by 640 physical pixels, at least 680 by
// 620, whatever the main window's size: their four size properties at the primary
// screen's scale.
template <typename Window>
void size_fixed_window(Window& window) {
    const double scale = primary_scale();
    window.set_preferred_width(760 / scale);
    window.set_preferred_height(640 / scale);
    window.set_minimum_width(680 / scale);
    window.set_minimum_height(620 / scale);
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
