/*
 * Defines the backup and restore failures once, as a macro list of name and message pairs, and
 * expands that list twice: into the enumerators of BackupErrorKind and into the switch of message.
 * A new row therefore gets its value and its text together. Values follow row order, so a row
 * inserted in the middle shifts the number of each one after it.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace quillmoor::app {

// X(name, message): the failures of backup and restore, in declaration order 0 to 15.
#define QUILLMOOR_BACKUP_ERROR_KINDS(X)                                                                            \
    X(OperationInProgress, "Une opération de sauvegarde est déjà en cours.")                                       \
    X(DataFileInUse, "Ce fichier de données est déjà utilisé par une autre instance de Quillmoor.")                \
    X(DataFileLockFailed, "Impossible de verrouiller ce fichier de données.")                                      \
    X(FileInaccessible, "Impossible d’accéder au fichier ou au dossier sélectionné.")                              \
    X(DestinationExists, "Ce fichier existe déjà. Choisissez un autre nom.")                                       \
    X(BackupDamaged, "La sauvegarde est endommagée.")                                                              \
    X(NotABackup, "Ce fichier n’est pas une sauvegarde Quillmoor valide.")                                         \
    X(BackupFromNewerVersion, "Cette sauvegarde a été créée avec une version plus récente de Quillmoor.")          \
    X(IncompatibleMigrations, "Les migrations de cette sauvegarde sont incompatibles avec Quillmoor.")             \
    X(InvalidReferences, "La sauvegarde contient des références invalides.")                                       \
    X(FileChangedSinceInspection, "Le fichier a changé depuis son inspection. Sélectionnez-le à nouveau.")         \
    X(SameAsOpenDatabase, "Sélectionnez une sauvegarde distincte de la base actuellement ouverte.")                \
    X(WalJournalPresent, "Ce fichier possède un journal WAL. Sélectionnez un snapshot SQLite complet.")            \
    X(BackupCreationFailed, "Impossible de créer la sauvegarde.")                                                  \
    X(RestorePreparationFailed, "Impossible de préparer la restauration. Les données actuelles sont inchangées.") \
    X(RecoveryRequired, "Récupération nécessaire : les fichiers de secours ont été conservés dans le dossier de données.")

// The whole error of a backup or restore operation: a kind, nothing more.
enum class BackupErrorKind : std::uint8_t {
// Keeps just the name of each row, giving OperationInProgress the value 0 and RecoveryRequired 15.
// The helper macro is undefined after use so that the switch below can define it differently.
#define QUILLMOOR_X(name, message) name,
    QUILLMOOR_BACKUP_ERROR_KINDS(QUILLMOOR_X)
#undef QUILLMOOR_X
};

// The kind's French message.
[[nodiscard]] constexpr std::string_view message(BackupErrorKind kind) noexcept {
    switch (kind) {
// One case per row. The returned views point at string literals, so they stay valid for the whole
// run of the program.
#define QUILLMOOR_X(name, text) \
    case BackupErrorKind::name: \
        return text;
        QUILLMOOR_BACKUP_ERROR_KINDS(QUILLMOOR_X)
#undef QUILLMOOR_X
    }
    // Reached only by a value that matches no row, such as an integer cast to the enum; it yields
    // an empty message.
    return {};
}

}  // namespace quillmoor::app
