#include "controllers/shell_callbacks.hpp"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <mutex>

#include "appearance.hpp"
#include "platform/process.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers::shell {

std::string donation_page_url(DataLanguage language) {
    static constexpr LanguageTable paths{
        .fr = "/donate/", .en = "/en/donate/", .es = "/es/donate/", .pt = "/pt/donate/", .de = "/de/donate/"};
    std::string url = "https://";
    url += donation_host;
    url += pick_language(paths, language);
    return url;
}

Hooks program_hooks() {
    return Hooks{[] { QCoreApplication::quit(); }, [](std::string_view url) { return platform::open_web_page(url); }};
}

namespace {

// Theme saves of one window. `asked` lives on the UI thread: the newest request, whose
// notice alone is shown. `stored` is the newest request written to the file; a job that
// finds a newer one already stored leaves the file alone, so two quick changes can never
// end with the older theme on disk whatever order the jobs run in. A save that failed
// stores nothing and holds back no older one.
struct ThemeSaves {
    std::uint64_t asked = 0;
    std::mutex file;
    std::uint64_t stored = 0;
};

}  // namespace

void install_window_callbacks(const ControllerContext& context, std::filesystem::path appearance_file, Hooks hooks) {
    MainWindow* const window = context.window_here();
    if (window == nullptr) return;
    window->on_open_donation_page([context, open = std::move(hooks.open_web_page)](int language_index) {
        if (MainWindow* const here = context.window_here()) here->set_browser_open_failed(false);
        (void)context.runner->spawn_blocking([context, open, url = donation_page_url(data_language(language_index))] {
            if (open(url)) return;
            context.post([](MainWindow& target) { target.set_browser_open_failed(true); });
        });
    });
    // The Appearance section has already switched theme_index; only the file is left.
    auto saves = std::make_shared<ThemeSaves>();
    window->on_save_appearance_theme([context, saves, appearance_file = std::move(appearance_file)](int theme_index) {
        if (context.window_here() == nullptr) return;
        const std::uint64_t request = ++saves->asked;
        (void)context.runner->spawn([context, saves, appearance_file, theme_index, request] {
            std::string notice;
            {
                const std::lock_guard lock{saves->file};
                if (request < saves->stored) return;
                notice = appearance::save_theme_notice(appearance_file, theme_index);
                if (notice.empty()) saves->stored = request;
            }
            context.post([saves, request, notice = std::move(notice)](MainWindow& target) {
                if (request == saves->asked) target.set_theme_error(text_of(notice));
            });
        });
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
