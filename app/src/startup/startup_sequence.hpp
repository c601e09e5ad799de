#pragma once

#include <expected>
#include <span>
#include <string>

#include "window_hooks.hpp"

namespace quillmoor::storage {
class Database;
}

namespace quillmoor::app {

namespace controllers {
struct ControllerContext;
struct RestartAfterRestore;
}  // namespace controllers

// The program from its first step to its last, on the main thread of a running
// QGuiApplication: choose the data file (or show the start-up window), open it, unlock
// it, seed it, run the main window, then store its geometry, run the automatic-backup
// exit step, close the data file, and start again when asked. `arguments` excludes the
// program name. The error is the debug form the entry prints after "Error: ".
[[nodiscard]] std::expected<void, std::string> app_main(std::span<const std::string> arguments,
                                                        const WindowHooks& hooks = {});

// On the UI thread, once the main window exists: installs the controllers of its pages
// and starts their first loads (the persons, the first page of transactions). A prepared
// restore sets `restart` and ends the event loop; without it, a new instance is never asked for.
void install_page_controllers(const controllers::ControllerContext& context, const storage::Database& database);
void install_page_controllers(const controllers::ControllerContext& context, const storage::Database& database,
                              const controllers::RestartAfterRestore& restart);

// The version text the main window shows.
inline constexpr const char* program_version = "1.26.12";

}  // namespace quillmoor::app
