#pragma once

#include <chrono>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <QtCore/qstring.h>

#include "task_runtime/task_runtime.hpp"
#include "window_hooks.hpp"

// The window that asks for the opening password of a protected data file before
// anything of it is shown.
namespace quillmoor::app::unlock {

enum class UnlockOutcome { Unlocked, ChooseAnotherFile, Closed };

// A wrong password is never answered sooner than this after the attempt began, so the
// answer's timing tells nothing about the check.
inline constexpr std::chrono::milliseconds wrong_password_delay{700};

// When the answer to an attempt begun at `start` may be given.
[[nodiscard]] constexpr std::chrono::steady_clock::time_point answer_time(std::chrono::steady_clock::time_point start,
                                                                          bool correct) {
    return correct ? start : start + wrong_password_delay;
}

// Runs the unlock window until the password matches `stored_hash`, the user asks for
// another file, or closes the window. The typed password is wiped when the window ends.
[[nodiscard]] std::expected<UnlockOutcome, QString> run_unlock_window(
    std::shared_ptr<task_runtime::TaskRuntime> runtime, const std::filesystem::path& state_file,
    const std::filesystem::path& data_file, std::string stored_hash, const WindowHooks& hooks);

}  // namespace quillmoor::app::unlock
