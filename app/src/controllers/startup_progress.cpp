/*
 * Applies a pending restore to the data file on the blocking pool while the calling thread keeps
 * serving Qt events. The job reports each long step and then its result as queued calls on the
 * application object, so the window, the progress state and the result change on one thread. The
 * start-up window is built at the first reported step, so an opening that reports none shows no
 * window.
 */
#include "controllers/startup_progress.hpp"

#include <optional>

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QMetaObject>

#include "app_state.hpp"
#include "desktop_window.hpp"
#include "startup_window.hpp"
#include "startup_window_view.hpp"
#include "ui_language.hpp"

namespace quillmoor::app::startup {

namespace {

using storage::backup_restore::LongStep;
using Opened = storage::BackupResult<storage::backup_restore::PendingRestoreOutcome>;

QString qt_text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The start-up window with one line, on screen while it lives.
struct ProgressWindow {
    // Declared before the view created over it, so it is destroyed after that view.
    StartupWindow window;
    std::unique_ptr<StartupWindowView> view;
};

std::unique_ptr<ProgressWindow> show_progress(const std::filesystem::path& state_file, LongStep step,
                                              const WindowHooks& hooks) {
    // An unreadable state file is no obstacle: the language then comes from a default state.
    const auto state = app_state::read(state_file);
    const std::string_view language = app_state::system_language(state ? *state : app_state::AppState{});
    select_ui_language(qt_text(language));
    auto shown = std::make_unique<ProgressWindow>();
    shown->window.set_language_index(app_state::language_index(language));
    shown->window.set_busy(true);
    shown->window.set_status_message(qt_text(long_step_line(step)));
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
    // Reached only by a value outside the enumerators, which gets the full check's line.
    return "Vérification du fichier de données…";
}

Opened open_data_file_showing_progress(const std::shared_ptr<task_runtime::TaskRuntime>& runtime,
                                       const std::filesystem::path& state_file,
                                       const std::filesystem::path& data_file, const WindowHooks& hooks) {
    // Both are touched on the UI thread only: the job posts its news here.
    std::optional<Opened> result;
    std::unique_ptr<ProgressWindow> progress;
    // The caller must be on this object's thread: queued calls are delivered there, and the loop
    // below serves only the calling thread's events.
    QCoreApplication* const application = QCoreApplication::instance();
    (void)runtime->spawn_blocking([&, application] {
        auto opened = storage::backup_restore::apply_pending_restore(
            data_file, {}, storage::backup_restore::CheckedByCaller::No, [&, application](LongStep step) {
                // The step is reported on the job's thread, hence the queued call. A second step
                // builds its window before the assignment destroys the first.
                QMetaObject::invokeMethod(
                    application, [&, step] { progress = show_progress(state_file, step, hooks); },
                    Qt::QueuedConnection);
            });
        auto shared = std::make_shared<Opened>(std::move(opened));
        // Posted after every step's call to the same receiver, so it runs last: once the result is
        // set, no queued call still refers to these locals.
        QMetaObject::invokeMethod(
            application, [&, shared] { result.emplace(std::move(*shared)); }, Qt::QueuedConnection);
    });
    // The references above stay valid: this thread serves the job's posts until its last one.
    while (!result) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    progress.reset();
    return std::move(*result);
}

}  // namespace quillmoor::app::startup
