/*
 * Writes a ring segment as an SVG path: the outer arc clockwise, a line inwards, then the inner
 * arc back. From 0 over 90 degrees the corners are (116, 60), (60, 116), (60, 92) and (92, 60).
 */
#include "controllers/common/donut_segment.hpp"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace quillmoor::app::controllers::common {

std::string donut_segment_path(double start, double sweep) {
    constexpr double radians = std::numbers::pi / 180.0;
    const auto point = [&](double radius, double degrees) {
        char text[64];
        std::snprintf(text, sizeof text, "%.3f %.3f", 60.0 + radius * std::cos(degrees * radians),
                      60.0 + radius * std::sin(degrees * radians));
        return std::string(text);
    };
    // An SVG arc that ends where it starts draws nothing, so a whole ring is made of two half
    // turns on each radius.
    if (sweep >= 359.999) {
        const double opposite = start + 180.0;
        return "M " + point(56, start) + " A 56 56 0 0 1 " + point(56, opposite) + " A 56 56 0 0 1 " +
               point(56, start) + " L " + point(32, start) + " A 32 32 0 0 0 " + point(32, opposite) +
               " A 32 32 0 0 0 " + point(32, start) + " Z";
    }
    const double end = start + sweep;
    // Two arcs of this radius join the same points; above 180 degrees the longer one is wanted.
    const char* const large = sweep > 180.0 ? "1" : "0";
    return "M " + point(56, start) + " A 56 56 0 " + large + " 1 " + point(56, end) + " L " + point(32, end) +
           " A 32 32 0 " + large + " 0 " + point(32, start) + " Z";
}

}  // namespace quillmoor::app::controllers::common
