/*
 * Asks for the opening password in a window and reports how that window ended. Typed text goes to
 * the blocking pool to be checked against the stored hash, and the answer is posted back to the UI
 * thread, which ends the run or shows an error. Handlers and jobs hold copies of one context,
 * whose shared outcome is read once the run returns.
 */
#include "startup/unlock.hpp"

#include <mutex>
#include <thread>

#include <QtCore/QPointer>
#include <QtQuick/QQuickWindow>

#include "app_state.hpp"
#include "controllers/controller_context.hpp"
#include "controllers/settings/open_password_controller.hpp"
#include "desktop_window.hpp"
#include "editor_values.hpp"
#include "quillmoor/storage/open_password.hpp"
#include "startup/startup_window_view.hpp"
#include "text_of.hpp"
#include "ui_language.hpp"
#include "unlock_window.hpp"

namespace quillmoor::app::unlock {

namespace {

// Why the last attempt failed, as the window's `error_kind` holds it (QML reads the same list
// as UnlockErrorKinds).
enum class UnlockError : int { QUILLMOOR_UNLOCK_ERROR_KINDS(QUILLMOOR_ENUMERATOR) };

// One instance serves all copies of a context, so an outcome stored through a handler's copy
// reaches run_unlock_window. It stays empty until a handler decides.
struct Shared {
    std::mutex mutex;
    std::optional<UnlockOutcome> outcome;
};

struct Context {
    std::shared_ptr<task_runtime::TaskRuntime> runtime;
    std::shared_ptr<const std::string> stored_hash;
    QPointer<UnlockWindow> window;
    QPointer<QQuickWindow> shown;
    // Taken where the context is first built; copies made for jobs keep this id instead of taking
    // their own thread's.
    std::thread::id ui_thread = std::this_thread::get_id();
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();

    // Null off the UI thread or once the window is destroyed, so a late answer is dropped.
    [[nodiscard]] UnlockWindow* here() const {
        return std::this_thread::get_id() == ui_thread ? window.data() : nullptr;
    }
    void finish(UnlockOutcome outcome) const {
        {
            std::lock_guard lock(shared->mutex);
            shared->outcome = outcome;
        }
        // Hiding ends the view's run, so the outcome has to be stored first.
        if (shown) shown->hide();
    }
};

void apply_result(const Context& context, bool correct) {
    UnlockWindow* const window = context.here();
    if (window == nullptr) return;
    window->set_checking(false);
    if (correct) {
        context.finish(UnlockOutcome::Unlocked);
        return;
    }
    window->wipe_password();
    window->set_error_kind(static_cast<int>(UnlockError::wrong_password));
}

void attempt(const Context& context, const QString& typed) {
    UnlockWindow* const window = context.here();
    // One attempt at a time: a press while a check runs is ignored.
    if (window == nullptr || window->get_checking()) return;
    window->set_checking(true);
    window->set_error_kind(static_cast<int>(UnlockError::none));
    QByteArray bytes = typed.toUtf8();
    controllers::open_password_controller::Secret password(
        std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    bytes.fill('\0');
    // The check and the sleep both hold their thread, hence the blocking pool.
    context.runtime->spawn_blocking([context, password = std::move(password)] {
        const auto start = std::chrono::steady_clock::now();
        const bool correct = storage::open_password::verify_opening_password(password.view(), *context.stored_hash);
        // A wrong password checked in 200 ms sleeps 500 ms more, one that took 900 ms not at all.
        // A correct one gets `start`, already past, and is answered at once.
        std::this_thread::sleep_until(answer_time(start, correct));
        controllers::event_loop_poster()([context, correct] { apply_result(context, correct); });
    });
}

}  // namespace

std::expected<UnlockOutcome, QString> run_unlock_window(std::shared_ptr<task_runtime::TaskRuntime> runtime,
                                                        const std::filesystem::path& state_file,
                                                        const std::filesystem::path& data_file, std::string stored_hash,
                                                        const WindowHooks& hooks) {
    const auto state = app_state::read(state_file);
    const std::string_view language = app_state::system_language(state ? *state : app_state::AppState{});
    select_ui_language(text_of(language));

    // Declared before the view so that it is destroyed after it: the view's destructor still wipes
    // the password through this object.
    UnlockWindow window;
    window.set_file_label(text_of(data_file.filename().string()));
    desktop_window::size_fixed_window(window);

    auto view = UnlockWindowView::create(window);
    if (!view) return std::unexpected(view.error());

    Context context;
    context.runtime = std::move(runtime);
    context.stored_hash = std::make_shared<const std::string>(std::move(stored_hash));
    context.window = &window;
    context.shown = &(*view)->view().window();
    window.on_unlock([context](const QString& typed) { attempt(context, typed); });
    window.on_open_other_file([context] { context.finish(UnlockOutcome::ChooseAnotherFile); });

    desktop_window::place_fixed((*view)->view().window(), window);
    if (hooks.unlock_window) hooks.unlock_window(window);
    auto ran = (*view)->run();
    if (!ran) return std::unexpected(ran.error());
    std::lock_guard lock(context.shared->mutex);
    // Closing the window stores no outcome, so that case becomes Closed.
    return context.shared->outcome.value_or(UnlockOutcome::Closed);
}

}  // namespace quillmoor::app::unlock
