#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "controllers/controller_context.hpp"
#include "language_table.hpp"
#include "platform/io_error.hpp"
#include "task_runtime/runner.hpp"

// The main window's callbacks that belong to the program itself rather than to a
// screen: the donation page, the colour theme, quitting and starting again.
namespace quillmoor::app::controllers::shell {

// The product's web site; only the scheme and the paths are fixed.
inline constexpr std::string_view donation_host = "quillmoor.org";

// The donation page in a language: "/donate/" (French), "/en/donate/", "/es/donate/",
// "/pt/donate/", "/de/donate/".
[[nodiscard]] std::string donation_page_url(DataLanguage language);

// What the handlers do outside the window.
struct Hooks {
    // Ends the UI event loop (nothing when none runs).
    std::function<void()> quit_event_loop;
    // Asks the desktop to open an https address; blocks until it answers, so it runs on
    // the runtime's blocking pool.
    std::function<IoResult<void>(std::string_view url)> open_web_page;
};

// The running program's hooks: QCoreApplication::quit and xdg-open.
[[nodiscard]] Hooks program_hooks();

// Installs open_donation_page and save_appearance_theme, the handlers that need the
// window; UI thread. `appearance_file` is the "appearance.theme" beside the data file.
// Both run their work as jobs of the context's runner, never on the UI thread: the
// page's opener waits for the desktop, and the theme file is read and rewritten. Theme
// saves take effect in the order they were asked for, and only the last one's notice
// is shown.
void install_window_callbacks(const ControllerContext& context, std::filesystem::path appearance_file, Hooks hooks);

// Installs quit and request_relaunch. The relaunch handler sets `restart_with_chooser`
// (read by the entry once the event loop has returned) before ending the loop.
void install_exit_callbacks(MainWindow& window, std::shared_ptr<std::atomic<bool>> restart_with_chooser,
                            std::function<void()> quit_event_loop);

}  // namespace quillmoor::app::controllers::shell
