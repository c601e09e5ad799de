#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app_state.hpp"
#include "platform/io_error.hpp"
#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/household.hpp"
#include "quillmoor/storage/backup_error.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/executor.hpp"

namespace quillmoor::app {

using storage::BackupErrorKind;

namespace app_paths {

// <data folder>/quillmoor.sqlite; NotFound "application data directory is unavailable"
// without a data folder. The folder is not created here.
[[nodiscard]] IoResult<std::filesystem::path> default_database_path();

}  // namespace app_paths

// Which data file to open at start, decided before any window exists: a path to open, or
// none (the start-up window asks the user), with the message that window shows.
struct DataFileChoice {
    // Exactly as stored or given, not canonicalised.
    std::optional<std::filesystem::path> path;
    // Only without a path.
    std::optional<std::string_view> message;

    friend bool operator==(const DataFileChoice&, const DataFileChoice&) = default;
};

namespace startup {

inline constexpr std::string_view previous_file_missing = "Le fichier de données précédemment utilisé est introuvable.";
inline constexpr std::string_view state_file_unreadable =
    "Le fichier de configuration est illisible. Choisissez une base de données.";

// The remembered data file when it is there (or a restore is pending for it), else none
// with previous_file_missing (the default file is then not tried); without a remembered
// file, the default one when it is there, else none without message (first run).
[[nodiscard]] DataFileChoice choose_database_path(const app_state::AppState& state,
                                                  const std::filesystem::path& default_path);

// choose_database_path on the state as read; an unreadable state file gives none with
// state_file_unreadable.
[[nodiscard]] DataFileChoice choose_database_path_at_start(const IoResult<app_state::AppState>& state,
                                                           const std::filesystem::path& default_path);

// The restore journal folder of a data file: beside the file, ".pending_restore-" and the
// SHA-256 of its identity record {"version":2,"target":<canonical path>}. None when the
// path has no parent or is not UTF-8.
[[nodiscard]] std::optional<std::filesystem::path> restore_journal_folder(const std::filesystem::path& canonical_path);

// True when a restore journal exists for the data file, so that a file a restore will put
// in place still counts as present. Every failure counts as false.
[[nodiscard]] bool pending_restore_exists(const std::filesystem::path& data_file);

// What the user reads when a data file cannot be opened, created or restored: the
// messages that speak of a backup are replaced by ones that speak of a data file.
[[nodiscard]] std::string database_error_text(BackupErrorKind kind);

// What the user reads when the data file the program opens at start cannot be opened: a
// damaged file is named, with the way back through its automatic backup when one is kept
// beside it; any other refusal as database_error_text.
[[nodiscard]] std::string remembered_file_error_text(BackupErrorKind kind, const std::filesystem::path& data_file);

// The household of every new data file.
// Run once per start on the open data file, and on a file just created: a file without a
// household gets "Foyer par défaut" with the whole built-in catalogue, in one write, so a
// failure leaves no household without its categories; every file then gets the mortgage
// category when it lacks it. A second run writes nothing.
[[nodiscard]] application::Result<void> ensure_household_and_categories(storage::Executor executor);

// The error that ends the start when the step above fails; its cause is dropped.
[[nodiscard]] IoError household_error();

}  // namespace startup

}  // namespace quillmoor::app
