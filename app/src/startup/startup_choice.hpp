#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "editor_values.hpp"

// What the start-up window does with the file the user designated: create it, check it,
// or restore a backup into it, and remember it for the next start. The database is
// never kept open: the program starts again and opens the remembered file itself.
namespace quillmoor::app::startup {

// The choice in progress, as the window's `choice_kind` holds it (QML reads the same list as
// StartupChoices).
enum class StartupChoice : int { QUILLMOOR_STARTUP_CHOICES(QUILLMOOR_ENUMERATOR) };

// The field of the chooser a refusal names, as the window's `refused_field` holds it (QML reads
// the same list as StartupRefusedFields).
enum class StartupRefusedField : int { QUILLMOOR_STARTUP_REFUSED_FIELDS(QUILLMOOR_ENUMERATOR) };

struct StartupOutcome {
    enum class Kind { Ready, RestoreSourceAccepted, Failed };
    Kind kind = Kind::Failed;
    // Failed: the French message the window shows, and the field it refuses.
    std::string message;
    // RestoreSourceAccepted: the backup, unchanged, and the name proposed for the data file
    // restored from it, free in the backup's folder.
    std::filesystem::path backup;
    std::string restored_name;
    StartupRefusedField refused_field = StartupRefusedField::none;
};

inline constexpr std::string_view file_exists_text = "Ce fichier existe déjà.";
inline constexpr std::string_view cannot_create_text = "Impossible de créer le fichier de données.";
inline constexpr std::string_view household_failed_text = "Impossible d'initialiser les utilisateurs et catégories.";
inline constexpr std::string_view choose_valid_backup_text = "Choisissez une sauvegarde valide.";
inline constexpr std::string_view cannot_record_text = "Impossible de mémoriser le fichier de données.";
inline constexpr std::string_view invalid_choice_text = "Choix invalide.";

// The name proposed for a data file restored into `folder`: "quillmoor.sqlite", or when
// that is taken (the damaged file a backup is restored for) "quillmoor-2.sqlite", "-3"…,
// the first that names nothing there.
[[nodiscard]] std::string free_data_file_name(const std::filesystem::path& folder);

// Checks a data file without keeping it: validated read-only first (a file that is not
// one of ours is refused before anything writes to it), then opened as the start would
// open it (lock, pending restore, migrations) and closed. None on success, else the text
// the window shows.
[[nodiscard]] std::optional<std::string> check_existing_data_file(const std::filesystem::path& path);

// The whole check of one choice, blocking: run it on the runtime. `selected_backup` is
// the backup accepted by an earlier ImportBackup (RestoreLocation reads it).
[[nodiscard]] StartupOutcome open_data_file(int choice, const std::filesystem::path& chosen,
                                            const std::filesystem::path& state_file,
                                            const std::optional<std::filesystem::path>& selected_backup);

}  // namespace quillmoor::app::startup
