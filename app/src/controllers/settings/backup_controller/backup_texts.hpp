#pragma once

#include <chrono>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "backup_messages.hpp"
#include "editor_values.hpp"
#include "file_browser.hpp"
#include "language_table.hpp"
#include "quillmoor/storage/backup_automatic.hpp"
#include "quillmoor/storage/backup_inspection.hpp"
#include "shared_messages.hpp"

// The texts the backups section shows that the backup controller builds itself: the
// summary of a backup, the check of a typed backup name, and the two lines of the
// automatic backup.
namespace quillmoor::app::controllers::backup_controller {

// The field the chooser's error line refuses (`backup_refused_field`).
enum class RefusedField : int { QUILLMOOR_BACKUP_REFUSED_FIELDS(QUILLMOOR_ENUMERATOR) };

inline constexpr std::string_view bad_file_name_text = file_browser::file_name_invalid_text;
inline constexpr std::string_view missing_file_name_text = file_browser::file_name_missing_text;
inline constexpr std::string_view bad_extension_text = "Utilisez l’extension .qmbackup.";
inline constexpr std::string_view access_failed_text = file_inaccessible_message.fr;
inline constexpr std::string_view folder_unreadable_text = folder_unreadable_message.fr;
inline constexpr std::string_view creating_text = "Sauvegarde en cours…";
inline constexpr std::string_view checking_text = "Vérification de la sauvegarde…";
inline constexpr std::string_view restoring_text = "Restauration en cours… Préparation de la sauvegarde de secours.";
inline constexpr std::string_view restarting_text = "Restauration préparée. Redémarrage sécurisé…";
inline constexpr std::string_view created_text = "Sauvegarde créée avec succès.";
inline constexpr std::string_view backup_extension = ".qmbackup";

// Bytes below 1024, then tenths of a kilobyte or a megabyte rounded half up; the
// separator is "." for English only, the units "Ko"/"Mo" for French only.
[[nodiscard]] std::string size_text(std::uint64_t bytes, DataLanguage language);

// Three lines: the file name; the creation (local date and time) and the size; the
// account and transaction counts.
[[nodiscard]] std::string format_backup_summary(const storage::BackupInspection& backup, DataLanguage language);

// The name typed for a new backup, trimmed, with ".qmbackup" added when it has no
// extension; else the French refusal.
[[nodiscard]] std::expected<std::string, std::string_view> checked_backup_name(std::string_view typed);

// The automatic backup as the section shows it: the local date and time of the last
// verified backup ("date HH:MM", empty while there is none) and the French message of
// the last run's failure (empty after a success).
struct AutomaticBackupTexts {
    std::string detail;
    std::string status;
    friend bool operator==(const AutomaticBackupTexts&, const AutomaticBackupTexts&) = default;
};
[[nodiscard]] AutomaticBackupTexts automatic_backup_texts(const storage::automatic_backup::ScheduleReport& report);

// The local calendar date and "HH:MM" of a UTC time, in the regional date pattern.
[[nodiscard]] std::string local_date_and_time(std::chrono::sys_time<std::chrono::nanoseconds> when,
                                              std::string_view between);

}  // namespace quillmoor::app::controllers::backup_controller
