#pragma once

#include <functional>

namespace quillmoor::app {

class MainWindow;
class StartupWindow;
class UnlockWindow;

// Called on the UI thread once each window of the start is built, just before its event
// loop runs. The program installs none; the end-to-end tests' build of the program uses
// them to act as the user.
struct WindowHooks {
    std::function<void(StartupWindow&)> startup_window;
    std::function<void(UnlockWindow&)> unlock_window;
    std::function<void(MainWindow&)> main_window;
    // Called on the UI thread when the program, asked to end while the data file was being
    // checked or restored at start, has asked that step to stop.
    std::function<void()> opening_stopped;
};

}  // namespace quillmoor::app
