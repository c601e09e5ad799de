#pragma once

#include <functional>
#include <string_view>
#include <thread>
#include <utility>

#include "main_window.hpp"
#include "task_runtime/runner.hpp"
#include "text_of.hpp"

// What every controller holds besides its data: the window it serves (weakly), the
// runtime its jobs run on, the way results get back to the UI thread, and which thread
// that is. Cheap to copy into handlers and jobs.
namespace quillmoor::app::controllers {

struct ControllerContext {
    MainWindowWeak window;
    task_runtime::RunnerHandle runner;
    task_runtime::PostToUi post_to_ui;
    std::thread::id ui_thread = std::this_thread::get_id();

    // The window, when called on the UI thread while the window exists; else null.
    [[nodiscard]] MainWindow* window_here() const {
        if (std::this_thread::get_id() != ui_thread) return nullptr;
        return window.data();
    }

    // Hands `apply` to the UI thread, where it runs with the window if the window still
    // exists then. Callable from any thread.
    void post(std::function<void(MainWindow&)> apply) const {
        post_to_ui([context = *this, apply = std::move(apply)] {
            if (MainWindow* const target = context.window_here()) apply(*target);
        });
    }
};

// The poster of the running program: closures go to the application object's event loop
// and are dropped when that loop no longer runs.
[[nodiscard]] task_runtime::PostToUi event_loop_poster();

// The context of a controller of `window` in the running program, built on the UI thread.
[[nodiscard]] ControllerContext program_context(MainWindow& window, task_runtime::RunnerHandle runner);

}  // namespace quillmoor::app::controllers
