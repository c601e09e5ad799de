#pragma once

#include <string>

#include "main_window_records_dashboard.hpp"

// The ring segment that the dashboard's, the net-worth page's and the analysis page's
// donuts draw, so that a slice looks the same on every screen.
namespace quillmoor::app::controllers::common {

// One slice of a ring, as the window's rows hold it: the window's record bears the name of
// the dashboard card it first served, which stops here.
using RingSlice = DashboardBudgetData;

// The outline of one ring segment in a 120-unit square (centre 60, radii 56 and 32),
// from `start` degrees (0 at three o'clock, clockwise) over `sweep` degrees; a sweep of
// 359.999 or more is the whole ring.
[[nodiscard]] std::string donut_segment_path(double start, double sweep);

}  // namespace quillmoor::app::controllers::common
