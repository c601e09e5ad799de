/*
 * Checks the pure geometry behind the main window's placement and the centring of a fixed-size
 * window. Two tables feed a monitor, the list of monitors and a stored geometry through
 * initial_size and then main_window_placement, and compare size, position and maximized state in
 * one go. The third test calls centred_position directly. No window is opened: monitors are plain
 * rectangles, one for the whole area and one for the room a window may take, so each expected
 * value can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "desktop_window.hpp"

namespace quillmoor::app::desktop_window {

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of MainPlacement, outside the unnamed one. Without it a failed comparison would not show the
// placement in readable form.
[[maybe_unused]] static void PrintTo(const MainPlacement& p, std::ostream* out) {
    *out << p.width << "x" << p.height;
    if (p.position) *out << " at (" << p.position->first << ", " << p.position->second << ")";
    if (p.maximize) *out << " maximized";
}

namespace {

WindowGeometry stored(std::uint32_t width, std::uint32_t height, std::optional<Position> position = std::nullopt,
                      bool maximized = false) {
    // Braces fill the members in declaration order, position first, whereas the helper takes the
    // size first and lets a row leave out the position.
    return WindowGeometry{position, width, height, maximized};
}

// A monitor whose whole area a window may take.
Monitor bare(const MonitorRect& area) { return Monitor{area, area}; }

// The rows agree on which point of the title bar decides: half the width across and 16 down.
// Stored at (1280, 1064), a 1280-wide window has it at (1920, 1080), just outside, and is centred
// again; at (-640, -16) it falls on (0, 0), inside, and the window is moved in.
TEST(MainWindowPlacement, FitsTheMonitorAndKeepsAStoredPositionOnlyOnAMonitor) {
    const MonitorRect full_hd{0, 0, 1920, 1080};
    const MonitorRect left_of_it{-1920, 0, 1920, 1080};
    struct Case {
        const char* name;
        MonitorRect monitor;
        // An empty list holds no position, so the stored one is dropped and the window centred on
        // `monitor`: (1920 - 1400) / 2 = 260 and (1080 - 800) / 2 = 140.
        std::vector<Monitor> monitors;
        std::optional<WindowGeometry> stored;
        MainPlacement placed;
    };
    // clang-format off
    const Case cases[] = {
        {"first start on 1920x1080", full_hd, {bare(full_hd)}, std::nullopt, {1440, 810, Position{240, 135}, false}},
        {"first start on 1366x768", {0, 0, 1366, 768}, {bare({0, 0, 1366, 768})}, std::nullopt, {1280, 720, Position{43, 24}, false}},
        {"first start on 1024x768", {0, 0, 1024, 768}, {bare({0, 0, 1024, 768})}, std::nullopt, {1024, 720, Position{0, 24}, false}},
        {"stored larger than the monitor", full_hd, {bare(full_hd)}, stored(3000, 2000), {1920, 1080, Position{0, 0}, false}},
        {"stored below the minimum", {0, 0, 2560, 1440}, {bare({0, 0, 2560, 1440})}, stored(1000, 600), {1280, 720, Position{640, 360}, false}},
        {"stored position whose title bar is off every monitor", full_hd, {bare(full_hd)}, stored(1600, 900, Position{-1900, 100}), {1600, 900, Position{160, 90}, false}},
        {"the same position with a monitor on the left", full_hd, {bare(full_hd), bare(left_of_it)}, stored(1600, 900, Position{-1900, 100}), {1600, 900, Position{-1900, 100}, false}},
        {"right and bottom edges are outside", full_hd, {bare(full_hd)}, stored(1280, 720, Position{1280, 1064}), {1280, 720, Position{320, 180}, false}},
        // The title bar's point is on the monitor: the window is kept there, whole.
        {"top-left corner is inside", full_hd, {bare(full_hd)}, stored(1280, 720, Position{-640, -16}), {1280, 720, Position{0, 0}, false}},
        {"stored maximized", full_hd, {bare(full_hd)}, stored(1400, 800, Position{10, 10}, true), {1400, 800, Position{10, 10}, true}},
        {"no monitor listed", full_hd, {}, stored(1400, 800, Position{10, 10}), {1400, 800, Position{260, 140}, false}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The size is taken from the stored geometry alone; fitting it to the monitor is left to
        // the placement call.
        const auto [width, height] = initial_size(c.stored);
        EXPECT_EQ(main_window_placement(c.monitor, c.monitors, c.stored, width, height), c.placed) << c.name;
    }
}

// A stored position whose title bar lies on a monitor keeps the whole window, frame
// included, within the room that monitor leaves: moved in, and shrunk where it is larger.
TEST(MainWindowPlacement, AWindowAtAStoredPositionLiesWholeOnTheMonitorHoldingIt) {
    const MonitorRect full_hd{0, 0, 1920, 1080};
    const MonitorRect small{0, 0, 1280, 720};
    // A 1280 x 720 monitor to the right of the 1920 x 1080 one, tops aligned.
    const MonitorRect small_right{1920, 0, 1280, 720};
    // Sizes shrink only where the room is too small; otherwise the window just moves: 1600 wide at
    // x = 800 would end at 2400, so it goes back to 1920 - 1600 = 320.
    struct Case {
        const char* name;
        MonitorRect monitor;
        std::vector<Monitor> monitors;
        WindowGeometry stored;
        // The frame comes off the room before the size is fitted: 1280 - 1 - 1 = 1278 wide and 680
        // - 30 - 1 = 649 high, while the position stays that of the outer corner, (0, 0).
        FrameMargins frame;
        MainPlacement placed;
    };
    // clang-format off
    const Case cases[] = {
        {"stored on a former 1920x1080 monitor, reopened on 1280x720", small, {bare(small)},
         stored(1280, 720, Position{320, 180}), {}, {1280, 720, Position{0, 0}, false}},
        {"partly off the right edge", full_hd, {bare(full_hd)},
         stored(1600, 900, Position{800, 100}), {}, {1600, 900, Position{320, 100}, false}},
        {"partly off the bottom edge", full_hd, {bare(full_hd)},
         stored(1280, 720, Position{100, 700}), {}, {1280, 720, Position{100, 360}, false}},
        {"under a panel at the top", full_hd, {Monitor{full_hd, {0, 32, 1920, 1048}}},
         stored(1280, 720, Position{100, 0}), {}, {1280, 720, Position{100, 32}, false}},
        {"taller than the room above a task bar", small, {Monitor{small, {0, 0, 1280, 680}}},
         stored(1280, 720, Position{0, 0}), {}, {1280, 680, Position{0, 0}, false}},
        {"the frame counts", small, {Monitor{small, {0, 0, 1280, 680}}},
         stored(1280, 720, Position{0, 0}), {.left = 1, .top = 30, .right = 1, .bottom = 1}, {1278, 649, Position{0, 0}, false}},
        {"larger than a second, smaller monitor holding it", full_hd, {bare(full_hd), bare(small_right)},
         stored(1600, 900, Position{1900, 200}), {}, {1280, 720, Position{1920, 0}, false}},
        {"on the first of two monitors", full_hd, {bare(full_hd), bare(small_right)},
         stored(1600, 900, Position{600, 100}), {}, {1600, 900, Position{320, 100}, false}},
        {"maximized, its normal place kept whole", small, {bare(small)},
         stored(1280, 720, Position{320, 180}, true), {}, {1280, 720, Position{0, 0}, true}},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto [width, height] = initial_size(c.stored);
        EXPECT_EQ(main_window_placement(c.monitor, c.monitors, c.stored, width, height, c.frame), c.placed) << c.name;
    }
}

TEST(MainWindowPlacement, CentringStartsAtTheMonitorsEdgeAndStaysInTheSigned32BitRange) {
    EXPECT_EQ(centred_position({0, 0, 1920, 1080}, fixed_width, fixed_height), Position(580, 220));
    // Narrower than the window in height only: centred across, at the top edge.
    EXPECT_EQ(centred_position({0, 0, 800, 600}, fixed_width, fixed_height), Position(20, 0));
    EXPECT_EQ(centred_position({0, 0, 700, 600}, fixed_width, fixed_height), Position(0, 0));
    // Odd leftovers round down: (861 - 760) / 2 gives 50, so x is 150, and (641 - 640) / 2 gives
    // 0, so y stays at -50.
    EXPECT_EQ(centred_position({100, -50, 861, 641}, fixed_width, fixed_height), Position(150, -50));
    // The offset (2000 - 760) / 2 = 620 would push x past 2147483647, so there is no position
    // rather than a wrapped one.
    EXPECT_EQ(centred_position({2147483640, 0, 2000, 1000}, 760, 640), std::nullopt);
    // The largest value itself is still allowed: a window as large as the area adds an offset of
    // 0.
    EXPECT_EQ(centred_position({0, 2147483647, 10, 10}, 10, 10), Position(0, 2147483647));
}

}  // namespace
}  // namespace quillmoor::app::desktop_window
