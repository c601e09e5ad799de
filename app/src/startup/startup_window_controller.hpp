#pragma once

#include <expected>
#include <filesystem>
#include <memory>
#include <string>

#include <QtCore/qstring.h>

#include "task_runtime/task_runtime.hpp"
#include "window_hooks.hpp"

namespace quillmoor::app::startup {

// What the start-up window is shown with.
struct StartupWindowRequest {
    std::filesystem::path state_file;
    std::filesystem::path first_folder;
    // French; empty for none.
    std::string message;
    // "--choose-database" was given: the window offers to return to the application.
    bool chooser_requested = false;
};

// Shows the start-up window until the user closes it or a data file is ready. True when
// the program is to start again (a file was made ready and recorded, or the user asked to
// return to the application); the toolkit's error when the window cannot be shown.
[[nodiscard]] std::expected<bool, QString> run_startup_window(std::shared_ptr<task_runtime::TaskRuntime> runtime,
                                                              const StartupWindowRequest& request,
                                                              const WindowHooks& hooks);

// The folder the chooser shows first (file_browser::first_folder of a data file's chooser):
// `folder` when it is a directory, else the program's data folder (created, readable by the
// user alone), else the current directory, else ".".
[[nodiscard]] std::filesystem::path startup_folder_for(const std::filesystem::path& folder);

}  // namespace quillmoor::app::startup
