#pragma once

#include "window_hooks.hpp"

namespace quillmoor::app {

// The whole process: the application object, the controls' style, fatal Qt messages as
// "Error: ..." with exit code 1, the termination signals, then app_main. Returns the exit
// code.
int run_program(int argc, char** argv, const WindowHooks& hooks = {});

}  // namespace quillmoor::app
