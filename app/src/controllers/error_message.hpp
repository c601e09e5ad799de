#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "language_table.hpp"
#include "quillmoor/application/error.hpp"

// How a controller turns a service's refusal into the line a window shows. Every such
// function a controller offers has the shape of ErrorMessage: the error, and the data file's
// language the window shows (its `language_index`, as `MainWindow::language`). One whose lines
// are all fixed sentences takes the language too, so that any of them can be handed to a
// write that shows its refusal (as an ErrorMessage*), and a line can come to name a date
// without its callers changing. A test reads the controllers' headers and fails on one of
// another shape, or one the policy below is not checked on.
//
// Who translates, by the kind of line:
// - A fixed sentence kept as a French constant: the controller returns the French text
//   whatever the language, and the window translates it, since the page host passes every
//   status property through BackendMessages.translate_backend_message. Each such sentence
//   is a key of the backend message table (backend_messages.cpp); a test reads the
//   controllers' sources and fails on one that is not.
// - A line picked from a LanguageTable (a sentence with a name, a number or a date in it,
//   or one the controller words per language itself): the controller returns it in
//   `language` with pick_language, and the window's lookup leaves it as it is.
// A given error always gives the same kind of line, so a language change never shows a
// line translated twice or not at all.
namespace quillmoor::app::controllers {

using ErrorMessage = std::string(const application::ApplicationError& error, DataLanguage language);

// The disk's own refusals, which every save can meet whatever the screen. Said the same way
// everywhere, because what the user can do about them (free some space, look at the disk)
// does not depend on the screen, and never as the screen's "check the fields" failure.
inline constexpr std::string_view disk_full_text =
    "Le disque est plein : rien n'a été enregistré. Libérez de la place puis réessayez.";
inline constexpr std::string_view disk_failure_text =
    "Erreur du disque : rien n'a été enregistré. Réessayez ; si l'erreur revient, vérifiez le disque.";

// A save the data file refused because an account's balance, or a total kept of its amounts,
// would leave the range every figure is counted in. Any save that moves money can meet it, and
// what it means does not depend on the screen.
inline constexpr std::string_view ledger_sum_out_of_range_text =
    "Rien n'a été enregistré : le solde d'un compte ou un total dépasserait ce que le programme peut compter.";

// The line of a failure shared by every screen's save, or none when the screen words it.
[[nodiscard]] inline std::optional<std::string_view> shared_save_failure_text(
    const application::ApplicationError& error) noexcept {
    using Kind = application::ApplicationError::Kind;
    if (error.kind() == Kind::DiskFull) return disk_full_text;
    if (error.kind() == Kind::DiskFailure) return disk_failure_text;
    if (error.kind() == Kind::LedgerSumOutOfRange) return ledger_sum_out_of_range_text;
    return std::nullopt;
}

// What a worker hands to the UI thread of a write's outcome: its failure, if any.
template <typename T>
[[nodiscard]] std::optional<application::ApplicationError> failure_of(const application::Result<T>& result) {
    if (result) return std::nullopt;
    return result.error();
}

// The line of a failed write: the shared one when the disk refused it, else the screen's own.
[[nodiscard]] inline std::string_view save_failure_text(const application::ApplicationError& error,
                                                        std::string_view screen_line) noexcept {
    return shared_save_failure_text(error).value_or(screen_line);
}

}  // namespace quillmoor::app::controllers
