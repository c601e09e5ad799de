#include "startup/startup_progress.hpp"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <stop_token>

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtGui/QWindow>
#include <QtQuick/QQuickWindow>

#include "app_state.hpp"
#include "desktop_window.hpp"
#include "startup/startup_window_view.hpp"
#include "startup_window.hpp"
#include "text_of.hpp"
#include "ui_language.hpp"

namespace quillmoor::app::startup {

namespace {

using storage::backup_restore::LongStep;
using Opened = storage::BackupResult<storage::backup_restore::PendingRestoreOutcome>;

// The start-up window with one line, on screen while it lives.
struct ProgressWindow {
    StartupWindow window;
    std::unique_ptr<StartupWindowView> view;
};

std::unique_ptr<ProgressWindow> show_progress(const std::filesystem::path& state_file, LongStep step,
                                              const WindowHooks& hooks) {
    const auto state = app_state::read(state_file);
    const std::string_view language = app_state::system_language(state ? *state : app_state::AppState{});
    select_ui_language(text_of(language));
    auto shown = std::make_unique<ProgressWindow>();
    shown->window.set_language_index(app_state::language_index(language));
    shown->window.set_busy(true);
    shown->window.set_status_message(text_of(long_step_line(step)));
    desktop_window::size_fixed_window(shown->window);
    auto view = StartupWindowView::create(shown->window);
    // Without a window the opening goes on all the same; only its line is missing.
    if (!view || !(*view)->show()) return shown;
    shown->view = std::move(*view);
    desktop_window::place_fixed(shown->view->view().window(), shown->window);
    if (hooks.startup_window) hooks.startup_window(shown->window);
    return shown;
}

}  // namespace

std::string_view long_step_line(LongStep step) {
    switch (step) {
    case LongStep::FullCheck: return "Vérification du fichier de données…";
    case LongStep::Restore: return "Restauration de la sauvegarde en cours…";
    }
    return "Vérification du fichier de données…";
}

OpenedAtStart open_data_file_showing_progress(const std::shared_ptr<task_runtime::TaskRuntime>& runtime,
                                              const std::filesystem::path& state_file,
                                              const std::filesystem::path& data_file, const WindowHooks& hooks) {
    // What the job tells the UI thread, under the mutex.
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        std::optional<LongStep> step;
        std::optional<Opened> result;
        QPointer<QEventLoop> waiting;
        // Asked when the program is to end: the check or the restore stops at once, and
        // the next start does it again.
        std::stop_source stop;
    };
    auto shared = std::make_shared<Shared>();
    QCoreApplication* const application = QCoreApplication::instance();
    (void)runtime->spawn_blocking([shared, data_file, application] {
        auto opened = storage::backup_restore::apply_pending_restore(
            data_file, {}, storage::backup_restore::CheckedByCaller::No,
            [&shared](LongStep step) {
                const std::lock_guard lock{shared->mutex};
                shared->step = step;
                shared->changed.notify_all();
            },
            shared->stop.get_token());
        const std::lock_guard lock{shared->mutex};
        shared->result.emplace(std::move(opened));
        shared->changed.notify_all();
        if (shared->waiting) {
            QMetaObject::invokeMethod(
                application,
                [waiting = shared->waiting] {
                    if (waiting) waiting->quit();
                },
                Qt::QueuedConnection);
        }
    });

    // No event is served until a long step is announced: a quick opening runs as a
    // blocking call would, and a termination signal waits for the main window.
    std::unique_lock lock{shared->mutex};
    shared->changed.wait(lock, [&] { return shared->step || shared->result; });
    bool quit_asked = false;
    if (!shared->result) {
        const LongStep step = *shared->step;
        lock.unlock();
        const auto progress = show_progress(state_file, step, hooks);
        QEventLoop loop;
        // Closing the window (the user, or a termination signal) asks for the end: the
        // opening stops at its next step, then whatever it opened is closed.
        if (progress->view) {
            QObject::connect(&progress->view->view().window(), &QWindow::visibleChanged, &loop,
                             [&quit_asked, &loop](bool visible) {
                                 if (visible) return;
                                 quit_asked = true;
                                 loop.quit();
                             });
        }
        lock.lock();
        shared->waiting = &loop;
        if (!shared->result) {
            lock.unlock();
            loop.exec();
            lock.lock();
            // Ended without the result: the application was asked to quit.
            if (!shared->result) quit_asked = true;
        }
        shared->waiting = nullptr;
        if (quit_asked) {
            shared->stop.request_stop();
            if (hooks.opening_stopped) hooks.opening_stopped();
        }
        shared->changed.wait(lock, [&] { return shared->result.has_value(); });
    }
    return OpenedAtStart{std::move(*shared->result), quit_asked};
}

}  // namespace quillmoor::app::startup
