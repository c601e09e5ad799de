#pragma once

#include "../editor_values.hpp"

namespace quillmoor::app::keyboard {

// The ways a surface ends, as its controls name them in `way_out`: the keyboard's parts read a
// control's way by these names.
enum class Way : int { QUILLMOOR_WAYS_OUT(QUILLMOOR_ENUMERATOR) };

}  // namespace quillmoor::app::keyboard
