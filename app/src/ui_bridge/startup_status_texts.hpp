#pragma once

#include <string>
#include <string_view>

#include "language_table.hpp"

namespace quillmoor::app {

// The start-up window's status line for `message`, a French text of the start-up code, in
// the UI translation language of `slot`. Only the messages the window knows are
// shown: any other non-empty message reads "Impossible d’ouvrir ce fichier.", so that a raw
// text from deeper down never reaches the user.
std::string_view startup_status_text(std::string_view message, UiLanguageSlot slot);

// The messages about one data file, which name it where "%1" stands.
inline constexpr std::string_view damaged_file_with_backup_text =
    "Le fichier de données « %1 » est endommagé : Quillmoor ne peut pas l’ouvrir. Une sauvegarde automatique "
    "est conservée dans son dossier : « Importer une sauvegarde » la restaure dans un nouveau fichier.";
inline constexpr std::string_view damaged_file_text =
    "Le fichier de données « %1 » est endommagé : Quillmoor ne peut pas l’ouvrir. Restaurez une sauvegarde "
    "avec « Importer une sauvegarde ».";

// `text` with the file name `name` in place of its "%1".
[[nodiscard]] std::string with_file_name(std::string_view text, std::string_view name);

// startup_status_text, and the messages that name a file shown with their name.
[[nodiscard]] std::string startup_status_line(std::string_view message, UiLanguageSlot slot);

}  // namespace quillmoor::app
