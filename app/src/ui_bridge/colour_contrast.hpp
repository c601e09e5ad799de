#pragma once

// The contrast ratio of two colours, as the accessibility guidelines define it: from 1 (the
// same colour) to 21 (black on white). A body text is read on its ground from 4.5 : 1; a frame
// or a mark is told from it from 3 : 1.

#include <QtGui/qcolor.h>

#include <algorithm>
#include <cmath>

namespace quillmoor::app {

inline constexpr double kReadableTextContrast = 4.5;

inline double relative_luminance(const QColor& colour) {
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

inline double contrast_ratio(const QColor& a, const QColor& b) {
    const double la = relative_luminance(a);
    const double lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace quillmoor::app
