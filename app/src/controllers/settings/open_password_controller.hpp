#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "controllers/controller_context.hpp"
#include "editor_values.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/open_password.hpp"

// Setting, changing and removing the data file's opening password from the general
// settings. The typed passwords live only in the window's fields and, while one attempt
// runs, in wiped buffers of its job; only the Argon2id hash is stored.
namespace quillmoor::app::controllers {

namespace open_password_controller {

enum class Mode : std::uint8_t { SetOrChange, Remove };

// What the panel shows through open_password_error (the values QML reads as
// OpenPasswordRefusals) and open_password_notice.
enum class Refusal : int { QUILLMOOR_OPEN_PASSWORD_REFUSALS(QUILLMOOR_ENUMERATOR) };
enum ErrorCode : int {
    TooShort = static_cast<int>(Refusal::too_short),
    TooLong = static_cast<int>(Refusal::too_long),
    ConfirmationDiffers = static_cast<int>(Refusal::confirmation),
    CurrentPasswordWrong = static_cast<int>(Refusal::current_password),
    SaveFailed = static_cast<int>(Refusal::save_failed)
};
enum ResultCode : int { PasswordSet = 1, PasswordChanged = 2, PasswordRemoved = 3 };

[[nodiscard]] int error_code(storage::OpeningPasswordError error) noexcept;

// A wrong current password is never answered sooner than this after the attempt began,
// so the answer's timing tells nothing about the check.
inline constexpr std::chrono::milliseconds wrong_password_delay{700};

// The monotonic clock and the wait of an attempt; tests watch the wait instead of taking it.
struct Clock {
    std::function<std::chrono::steady_clock::time_point()> now;
    std::function<void(std::chrono::steady_clock::time_point)> sleep_until;
};
[[nodiscard]] Clock steady_clock();

// Text that is wiped from memory when it is dropped.
class Secret {
public:
    Secret() = default;
    // Takes the text over; what a short text left in `text` is wiped too.
    explicit Secret(std::string text) : text_(std::move(text)) { wipe_buffer(text); }
    Secret(Secret&& other) noexcept : text_(std::move(other.text_)) { other.wipe(); }
    Secret& operator=(Secret&& other) noexcept;
    Secret(const Secret&) = delete;
    Secret& operator=(const Secret&) = delete;
    ~Secret() { wipe(); }

    [[nodiscard]] std::string_view view() const noexcept { return text_; }
    void wipe() noexcept;

private:
    static void wipe_buffer(std::string& text) noexcept;

    std::string text_;
};

}  // namespace open_password_controller

class OpenPasswordController {
public:
    OpenPasswordController(ControllerContext context, storage::Database database,
                           open_password_controller::Clock clock = open_password_controller::steady_clock());

    // Installs the handlers of set_open_password and remove_open_password, then reads
    // whether a password is set. UI thread.
    void register_callbacks() const;

    void load_state() const;
    // The handler of both callbacks: reads the three fields; ignored while one runs.
    void submit(open_password_controller::Mode mode) const;

private:
    ControllerContext context_;
    storage::Database database_;
    open_password_controller::Clock clock_;
};

}  // namespace quillmoor::app::controllers
