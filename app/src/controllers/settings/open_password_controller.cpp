#include "controllers/settings/open_password_controller.hpp"

#include <string.h>

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <optional>
#include <thread>
#include <variant>

#include "editor_values.hpp"
#include "quillmoor/application/open_password_service.hpp"

namespace quillmoor::app::controllers {

namespace open_password_controller {

// Which form the settings page shows, as the window's `open_password_mode` holds it (QML
// reads the same list as OpenPasswordModes).
enum class Form : int { QUILLMOOR_OPEN_PASSWORD_MODES(QUILLMOOR_ENUMERATOR) };
constexpr int no_form = static_cast<int>(Form::closed);

int error_code(storage::OpeningPasswordError error) noexcept {
    using storage::OpeningPasswordError;
    switch (error) {
    case OpeningPasswordError::TooShort: return TooShort;
    case OpeningPasswordError::TooLong: return TooLong;
    case OpeningPasswordError::ConfirmationMismatch: return ConfirmationDiffers;
    case OpeningPasswordError::CurrentPasswordIncorrect: return CurrentPasswordWrong;
    case OpeningPasswordError::HashingFailed: return SaveFailed;
    }
    return SaveFailed;
}

Clock steady_clock() {
    return Clock{[] { return std::chrono::steady_clock::now(); },
                 [](std::chrono::steady_clock::time_point until) { std::this_thread::sleep_until(until); }};
}

Secret& Secret::operator=(Secret&& other) noexcept {
    if (this != &other) {
        wipe();
        text_ = std::move(other.text_);
        other.wipe();
    }
    return *this;
}

void Secret::wipe_buffer(std::string& text) noexcept {
    // The whole buffer, not only the characters in use: a moved-from short text keeps its
    // bytes in the string's own buffer.
    if (text.capacity() > 0) ::explicit_bzero(text.data(), text.capacity());
    text.clear();
}

void Secret::wipe() noexcept { wipe_buffer(text_); }

namespace {

Secret secret_of(const QString& text) {
    QByteArray utf8 = text.toUtf8();
    Secret secret{std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()))};
    if (!utf8.isEmpty()) ::explicit_bzero(utf8.data(), static_cast<std::size_t>(utf8.size()));
    return secret;
}

// An error code, or a result code.
struct Outcome {
    bool succeeded = false;
    int code = 0;
};

int result_code(application::open_password_service::PasswordChange change) noexcept {
    using application::open_password_service::PasswordChange;
    switch (change) {
    case PasswordChange::Set: return PasswordSet;
    case PasswordChange::Changed: return PasswordChanged;
    case PasswordChange::Removed: return PasswordRemoved;
    }
    return PasswordSet;
}

Outcome attempt(const storage::Database& database, Mode mode, Secret& current, Secret& fresh, Secret& confirmation) {
    namespace service = application::open_password_service;
    const std::optional<std::string_view> new_password =
        mode == Mode::Remove ? std::nullopt : std::optional<std::string_view>{fresh.view()};
    auto change = service::prepare_change(database, current.view(), new_password, confirmation.view());
    // The typed passwords are not needed past the decision: wiped before the write.
    current.wipe();
    fresh.wipe();
    confirmation.wipe();
    if (!change) {
        const auto* refusal = std::get_if<storage::OpeningPasswordError>(&change.error());
        return {false, refusal != nullptr ? error_code(*refusal) : SaveFailed};
    }
    if (!service::store_change(database, *change)) return {false, SaveFailed};
    return {true, result_code(change->change)};
}

void apply_result(MainWindow& window, Mode mode, Outcome outcome) {
    window.set_open_password_busy(false);
    if (!outcome.succeeded) {
        if (outcome.code == CurrentPasswordWrong) window.set_open_password_current_text(QString());
        window.set_open_password_error(outcome.code);
        return;
    }
    window.set_open_password_enabled(mode != Mode::Remove);
    window.set_open_password_state_known(true);
    window.set_open_password_state_failed(false);
    window.set_open_password_mode(no_form);
    window.set_open_password_current_text(QString());
    window.set_open_password_new_text(QString());
    window.set_open_password_confirm_text(QString());
    window.set_open_password_notice(outcome.code);
}

}  // namespace
}  // namespace open_password_controller

using namespace open_password_controller;

OpenPasswordController::OpenPasswordController(ControllerContext context, storage::Database database, Clock clock)
    : context_(std::move(context)), database_(std::move(database)), clock_(std::move(clock)) {}

void OpenPasswordController::register_callbacks() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const OpenPasswordController self = *this;
    window->on_set_open_password([self] { self.submit(Mode::SetOrChange); });
    window->on_remove_open_password([self] { self.submit(Mode::Remove); });
    window->on_load_open_password_state([self] { self.load_state(); });
    load_state();
}

void OpenPasswordController::load_state() const {
    if (MainWindow* const window = context_.window_here()) window->set_open_password_state_failed(false);
    context_.runner->spawn([context = context_, database = database_] {
        const auto stored = application::open_password_service::password_is_set(database);
        const bool read = stored.has_value();
        const bool is_set = read && *stored;
        context.post([read, is_set](MainWindow& window) {
            // A failed read must not claim "no password": every Save would then be refused
            // as a wrong current password. The tab shows the failure and a retry instead.
            if (!read) {
                window.set_open_password_state_known(false);
                window.set_open_password_state_failed(true);
                return;
            }
            window.set_open_password_enabled(is_set);
            window.set_open_password_state_failed(false);
            window.set_open_password_state_known(true);
        });
    });
}

void OpenPasswordController::submit(Mode mode) const {
    MainWindow* const window = context_.window_here();
    // The panel a success closed takes no more presses: the second click of a double click
    // landing after the first one's result would be refused over its success.
    if (window == nullptr || window->get_open_password_busy() || window->get_open_password_mode() == no_form) return;
    Secret current = secret_of(window->get_open_password_current_text());
    Secret fresh = secret_of(window->get_open_password_new_text());
    Secret confirmation = secret_of(window->get_open_password_confirm_text());
    window->set_open_password_busy(true);
    window->set_open_password_error(0);
    window->set_open_password_notice(0);
    // Checking and hashing are heavy, and a wrong password waits: all of it on the blocking pool.
    context_.runner->spawn_blocking([context = context_, database = database_, clock = clock_, mode,
                                     current = std::move(current), fresh = std::move(fresh),
                                     confirmation = std::move(confirmation)]() mutable {
        const auto started = clock.now();
        const Outcome outcome = attempt(database, mode, current, fresh, confirmation);
        if (!outcome.succeeded && outcome.code == CurrentPasswordWrong) {
            const auto answer_at = started + wrong_password_delay;
            if (clock.now() < answer_at) clock.sleep_until(answer_at);
        }
        context.post([mode, outcome](MainWindow& window) { apply_result(window, mode, outcome); });
    });
}

}  // namespace quillmoor::app::controllers
