#pragma once

// The contrast ratio the window checks judge by: the program's own, by which it also chooses
// the colour of a text on a tinted fill (ui_bridge/colour_contrast.hpp).

#include "colour_contrast.hpp"

namespace quillmoor::app::testing {

using app::contrast_ratio;
using app::relative_luminance;

}  // namespace quillmoor::app::testing
