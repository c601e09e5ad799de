#pragma once

// The watch of every window's input, one filter on the application: it notes each click's
// release as a press (presses.hpp), marks how the user last acted (a key, Tab, the pointer),
// lets a key's release go only where its press went, hands a row's arrows to the row walk
// (row_walk.hpp) and makes each window's keeper (window_keeper.hpp) as the window is first
// shown or used.

namespace quillmoor::app::keyboard {

// Starts watching the input of every window, so that a surface opened by a click knows the
// control clicked (a window calls it when its engine is made; the first surface does too).
void watch_inputs();

}  // namespace quillmoor::app::keyboard
