#include "controllers/shell_callbacks.hpp"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

#include <system_error>
#include <thread>

#include "appearance.hpp"
#include "platform/process.hpp"

namespace quillmoor::app::controllers::shell {

std::string donation_page_url(int language_index) {
    std::string_view path = "/donate/";
    switch (language_index) {
    case 1: path = "/en/donate/"; break;
    case 2: path = "/es/donate/"; break;
    case 3: path = "/pt/donate/"; break;
    case 4: path = "/de/donate/"; break;
    default: break;
    }
    std::string url = "https://";
    url += donation_host;
    url += path;
    return url;
}

Hooks program_hooks() {
    return Hooks{[] { QCoreApplication::quit(); },
                 [](std::string_view url) { return platform::open_web_page(url); },
                 [](task_runtime::Job job) {
                     try {
                         std::thread{std::move(job)}.detach();
                     } catch (const std::system_error&) {
                         // No thread, no page; the window stays usable.
                     }
                 }};
}

void install_window_callbacks(const ControllerContext& context, std::filesystem::path appearance_file, Hooks hooks) {
    MainWindow* const window = context.window_here();
    if (window == nullptr) return;
    window->on_open_donation_page([context, hooks](int language_index) {
        if (MainWindow* const here = context.window_here()) here->set_browser_open_failed(false);
        hooks.start_detached([context, open = hooks.open_web_page, url = donation_page_url(language_index)] {
            if (open(url)) return;
            context.post([](MainWindow& target) { target.set_browser_open_failed(true); });
        });
    });
    // The Appearance section has already switched theme_index; only the file is left.
    window->on_save_appearance_theme([context, appearance_file = std::move(appearance_file)](int theme_index) {
        MainWindow* const here = context.window_here();
        if (here == nullptr) return;
        here->set_theme_error(QString::fromStdString(appearance::save_theme_notice(appearance_file, theme_index)));
    });
}

void install_exit_callbacks(MainWindow& window, std::shared_ptr<std::atomic<bool>> restart_with_chooser,
                            std::function<void()> quit_event_loop) {
    window.on_quit([quit_event_loop] { quit_event_loop(); });
    window.on_request_relaunch([restart_with_chooser = std::move(restart_with_chooser), quit_event_loop] {
        restart_with_chooser->store(true);
        quit_event_loop();
    });
}

}  // namespace quillmoor::app::controllers::shell
