/*
 * Decides which data file the start opens, finds its restore journal and words the errors the user
 * reads. The default path is considered only when the state remembers none, and a pending restore
 * stands in for a missing file. Damage to the remembered file gets a text with its name, while
 * other errors share the general wording. Seeding is handed to household_service.
 */
#include "startup/startup.hpp"

#include <sys/stat.h>

#include <algorithm>

#include "backup_messages.hpp"
#include "platform/data_folder.hpp"
#include "platform/files.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/domain/text.hpp"
#include "quillmoor/storage/backup_automatic.hpp"
#include "quillmoor/storage/backup_restore.hpp"
#include "startup/startup_choice.hpp"
#include "startup_status_texts.hpp"

namespace quillmoor::app {

namespace app_paths {

IoResult<std::filesystem::path> default_database_path() {
    auto folder = platform::data_folder();
    if (!folder) return std::unexpected(std::move(folder.error()));
    return *folder / "quillmoor.sqlite";
}

}  // namespace app_paths

namespace startup {

namespace {

using application::ApplicationError;
using application::fail;
using application::Result;

// The one read of the household here, none when the file has none yet.
bool present(const std::filesystem::path& data_file) {
    return platform::is_existing_non_folder(data_file) || pending_restore_exists(data_file);
}

}  // namespace

DataFileChoice choose_database_path(const app_state::AppState& state, const std::filesystem::path& default_path) {
    if (state.last_database_path) {
        // The path may name no file yet, when just a journal was found. It is still returned,
        // because apply_pending_restore carries out that restore during the opening.
        if (present(*state.last_database_path)) return DataFileChoice{state.last_database_path, std::nullopt};
        return DataFileChoice{std::nullopt, previous_file_missing};
    }
    if (present(default_path)) return DataFileChoice{default_path, std::nullopt};
    return DataFileChoice{};
}

DataFileChoice choose_database_path_at_start(const IoResult<app_state::AppState>& state,
                                             const std::filesystem::path& default_path) {
    if (!state) return DataFileChoice{std::nullopt, state_file_unreadable};
    return choose_database_path(*state, default_path);
}

std::optional<std::filesystem::path> restore_journal_folder(const std::filesystem::path& canonical_path) {
    if (!domain::is_valid_utf8(canonical_path.native())) return std::nullopt;
    auto folder = storage::backup_restore::pending_restore_dir(canonical_path);
    if (!folder) return std::nullopt;
    return std::move(*folder);
}

// The path is made canonical first because the journal folder is derived from the canonical form:
// another spelling of the same file could lead to a different folder.
bool pending_restore_exists(const std::filesystem::path& data_file) {
    const auto canonical = platform::canonical_data_file_path(data_file);
    if (!canonical) return false;
    const auto folder = restore_journal_folder(*canonical);
    struct stat info {};
    return folder && ::lstat(folder->c_str(), &info) == 0;
}

std::string database_error_text(BackupErrorKind kind) {
    switch (kind) {
    case BackupErrorKind::BackupDamaged:
    case BackupErrorKind::InvalidReferences: return "Le fichier sélectionné est endommagé.";
    case BackupErrorKind::NotABackup:
    case BackupErrorKind::IncompatibleMigrations: return "Ce fichier n’est pas une base Quillmoor valide.";
    case BackupErrorKind::BackupFromNewerVersion:
        return "Ce fichier de données a été créé avec une version plus récente de Quillmoor.";
    // Kinds not reworded above, DataFileDamaged among them, keep the shared French message, copied
    // into a string the caller owns.
    default: return std::string{backup_error_message(kind).fr};
    }
}

// Takes the damage kinds out before database_error_text sees them. For BackupDamaged on
// /home/u/ledger.sqlite, the text gets "ledger.sqlite" without its folder, and backup_beside picks
// which of the two texts is used.
std::string remembered_file_error_text(BackupErrorKind kind, const std::filesystem::path& data_file) {
    switch (kind) {
    case BackupErrorKind::BackupDamaged:
    case BackupErrorKind::InvalidReferences:
    case BackupErrorKind::DataFileDamaged:
        return with_file_name(
            storage::automatic_backup::backup_beside(data_file) ? damaged_file_with_backup_text : damaged_file_text,
            data_file.filename().string());
    default: return database_error_text(kind);
    }
}

Result<void> ensure_household_and_categories(storage::Executor executor) {
    return application::household_service::ensure_household_and_presets(executor);
}

// The wording equals household_failed_text, which the start-up window shows when seeding a new
// file fails, so a change to one belongs in both.
IoError household_error() {
    return IoError{IoError::Kind::Other, "Impossible d'initialiser les utilisateurs et catégories.", 0};
}

}  // namespace startup

}  // namespace quillmoor::app
