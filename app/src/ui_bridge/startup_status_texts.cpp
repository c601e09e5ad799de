/*
 * Turns the French messages of the start-up code into status text in the chosen language, with the
 * French wording itself as the lookup key. startup_status_line handles a whole line: it first
 * tries the messages that carry a file name, recovers the name by cutting away the fixed French
 * text around it, and puts it into the translated sentence. Any other message goes on to
 * startup_status_text, which searches three tables of fixed sentences and ends with a general one
 * for a message it does not recognise. The tables defined here are compile-time constants, and no
 * state is kept between calls.
 */
#include "startup_status_texts.hpp"

#include <array>

#include "backup_messages.hpp"
#include "message_translation.hpp"
#include "shared_messages.hpp"

namespace quillmoor::app {

namespace {

// The `fr` text of a row is what an incoming message is looked up by, so rewording a sentence
// where it is raised means rewording it here too; otherwise the user gets the general sentence of
// unknown_message. With the English slot, "Choix invalide." becomes "Invalid choice.". The size is
// written out and must follow the rows: one row too many does not compile, while one too few
// compiles and leaves a blank row at the end.
constexpr std::array<MessageTranslation, 22> known_messages{{
    {.fr = "Le fichier de données précédemment utilisé est introuvable.",
     .en = "The previously used data file cannot be found.",
     .es = "No se encuentra el archivo de datos usado anteriormente.",
     .pt = "O ficheiro de dados usado anteriormente não foi encontrado.",
     .de = "Die zuvor verwendete Datendatei wurde nicht gefunden."},
    {.fr = "Le fichier de configuration est illisible. Choisissez une base de données.",
     .en = "The configuration file cannot be read. Choose a database.",
     .es = "No se puede leer el archivo de configuración. Elija una base de datos.",
     .pt = "Não é possível ler o ficheiro de configuração. Escolha uma base de dados.",
     .de = "Die Konfigurationsdatei ist unlesbar. Wählen Sie eine Datenbank."},
    folder_unreadable_message,
    file_name_invalid_message,
    file_name_missing_message,
    file_name_hidden_message,
    {.fr = "Utilisez l’extension .sqlite ou .db.",
     .en = "Use the .sqlite or .db extension.",
     .es = "Use la extensión .sqlite o .db.",
     .pt = "Use a extensão .sqlite ou .db.",
     .de = "Verwenden Sie die Endung .sqlite oder .db."},
    {.fr = "Vérification du fichier…",
     .en = "Checking the file…",
     .es = "Comprobando el archivo…",
     .pt = "A verificar o ficheiro…",
     .de = "Datei wird geprüft…"},
    {.fr = "Choisissez une sauvegarde valide.",
     .en = "Choose a valid backup.",
     .es = "Elija una copia de seguridad válida.",
     .pt = "Escolha uma cópia de segurança válida.",
     .de = "Wählen Sie eine gültige Sicherung."},
    {.fr = "Choix invalide.",
     .en = "Invalid choice.",
     .es = "Selección no válida.",
     .pt = "Escolha inválida.",
     .de = "Ungültige Auswahl."},
    {.fr = "Impossible de mémoriser le fichier de données.",
     .en = "Cannot remember the data file.",
     .es = "No se puede guardar la ubicación del archivo de datos.",
     .pt = "Não é possível guardar a localização do ficheiro de dados.",
     .de = "Die Datendatei konnte nicht gespeichert werden."},
    {.fr = "Choisissez où enregistrer la base restaurée.",
     .en = "Choose where to save the restored database.",
     .es = "Elija dónde guardar la base de datos restaurada.",
     .pt = "Escolha onde guardar a base de dados restaurada.",
     .de = "Wählen Sie einen Speicherort für die wiederhergestellte Datenbank."},
    {.fr = "Ce fichier existe déjà.",
     .en = "This file already exists.",
     .es = "Este archivo ya existe.",
     .pt = "Este ficheiro já existe.",
     .de = "Diese Datei ist bereits vorhanden."},
    file_exists_message,
    {.fr = "Ce nom de fichier est trop long : raccourcissez-le.",
     .en = "This file name is too long: shorten it.",
     .es = "Este nombre de archivo es demasiado largo: acórtelo.",
     .pt = "Este nome de ficheiro é demasiado longo: encurte-o.",
     .de = "Dieser Dateiname ist zu lang: Kürzen Sie ihn."},
    {.fr = "Impossible de créer le fichier de données.",
     .en = "Cannot create the data file.",
     .es = "No se puede crear el archivo de datos.",
     .pt = "Não é possível criar o ficheiro de dados.",
     .de = "Die Datendatei konnte nicht erstellt werden."},
    {.fr = "Ce fichier de données a été créé avec une version plus récente de Quillmoor.",
     .en = "This data file was created with a newer version of Quillmoor.",
     .es = "Este archivo de datos se creó con una versión más reciente de Quillmoor.",
     .pt = "Este ficheiro de dados foi criado com uma versão mais recente do Quillmoor.",
     .de = "Diese Datendatei wurde mit einer neueren Version von Quillmoor erstellt."},
    {.fr = "Ce fichier n’est pas une base Quillmoor valide.",
     .en = "This file is not a valid Quillmoor database.",
     .es = "Este archivo no es una base de datos válida de Quillmoor.",
     .pt = "Este ficheiro não é uma base de dados Quillmoor válida.",
     .de = "Diese Datei ist keine gültige Quillmoor-Datenbank."},
    {.fr = "Le fichier sélectionné est endommagé.",
     .en = "The selected file is damaged.",
     .es = "El archivo seleccionado está dañado.",
     .pt = "O ficheiro selecionado está danificado.",
     .de = "Die ausgewählte Datei ist beschädigt."},
    data_file_read_only_message,
    {.fr = "Impossible de mémoriser la langue.",
     .en = "Cannot save the language choice.",
     .es = "No se puede guardar el idioma elegido.",
     .pt = "Não é possível guardar a língua escolhida.",
     .de = "Die Sprache konnte nicht gespeichert werden."},
    data_file_in_use_message,
}};

// The lines of a start that waits for a long step of opening the data file.
constexpr auto progress_messages = std::to_array<MessageTranslation>({
    {.fr = "Vérification du fichier de données…",
     .en = "Checking the data file…",
     .es = "Comprobando el archivo de datos…",
     .pt = "A verificar o ficheiro de dados…",
     .de = "Die Datendatei wird geprüft…"},
    {.fr = "Restauration de la sauvegarde en cours…",
     .en = "Restoring the backup…",
     .es = "Restaurando la copia de seguridad…",
     .pt = "A restaurar a cópia de segurança…",
     .de = "Die Sicherung wird wiederhergestellt…"},
});

// The messages that name a data file where "%1" stands.
constexpr auto file_messages = std::to_array<MessageTranslation>({
    {.fr = damaged_file_with_backup_text,
     .en = "The data file “%1” is damaged: Quillmoor cannot open it. An automatic backup is kept in its folder: "
           "“Import a backup” restores it into a new file.",
     .es = "El archivo de datos «%1» está dañado: Quillmoor no puede abrirlo. En su carpeta se conserva una copia de "
           "seguridad automática: «Importar una copia de seguridad» la restaura en un archivo nuevo.",
     .pt = "O ficheiro de dados «%1» está danificado: o Quillmoor não o consegue abrir. Na sua pasta é guardada uma "
           "cópia de segurança automática: «Importar uma cópia de segurança» restaura-a num novo ficheiro.",
     .de = "Die Datendatei „%1“ ist beschädigt: Quillmoor kann sie nicht öffnen. In ihrem Ordner liegt eine "
           "automatische Sicherung: „Sicherung importieren“ stellt sie in einer neuen Datei wieder her."},
    {.fr = damaged_file_text,
     .en = "The data file “%1” is damaged: Quillmoor cannot open it. Restore a backup with “Import a backup”.",
     .es = "El archivo de datos «%1» está dañado: Quillmoor no puede abrirlo. Restaure una copia de seguridad con "
           "«Importar una copia de seguridad».",
     .pt = "O ficheiro de dados «%1» está danificado: o Quillmoor não o consegue abrir. Restaure uma cópia de "
           "segurança com «Importar uma cópia de segurança».",
     .de = "Die Datendatei „%1“ ist beschädigt: Quillmoor kann sie nicht öffnen. Stellen Sie eine Sicherung mit "
           "„Sicherung importieren“ wieder her."},
});

// Used both to split the French rows and to fill the translated ones, so the two sides must mark
// the name the same way.
constexpr std::string_view placeholder = "%1";

// Kept out of the tables because it is the fallback, not a message to be found. It is translated
// like the rest, so the French slot gets this sentence too and not the raw message.
constexpr MessageTranslation unknown_message{.fr = "Impossible d’ouvrir ce fichier.",
                                             .en = "Cannot open this file.",
                                             .es = "No se puede abrir este archivo.",
                                             .pt = "Não é possível abrir este ficheiro.",
                                             .de = "Diese Datei kann nicht geöffnet werden."};

}  // namespace

// Tries the tables one after the other and returns from the first that has the message, so a
// sentence present in two of them would take its translation from the earlier one. A message with
// a file name filled in is not handled here: startup_status_line has to see it first.
std::string_view startup_status_text(std::string_view message, UiLanguageSlot slot) {
    if (const auto row = find_translation(known_messages, message)) {
        return pick_translation(*row, slot);
    }
    if (const auto row = find_translation(progress_messages, message)) {
        return pick_translation(*row, slot);
    }
    if (const auto row = find_translation(backup_failure_messages, message)) {
        return pick_translation(*row, slot);
    }
    // An empty message means there is nothing to show, so it has to be told apart before the
    // fallback; without this test an idle window would read "Cannot open this file.".
    if (message.empty()) {
        return {};
    }
    return pick_translation(unknown_message, slot);
}

// Builds a new string, so the result stays valid after `text` and `name` are gone. With "File %1
// lost." and "a.db" it gives "File a.db lost.". Only the first placeholder is replaced, and the
// inserted name is not searched again, so a file whose own name contains "%1" comes out unchanged.
std::string with_file_name(std::string_view text, std::string_view name) {
    const auto at = text.find(placeholder);
    // A text without a placeholder is returned as it is, and the name is dropped.
    if (at == std::string_view::npos) return std::string(text);
    std::string filled(text.substr(0, at));
    filled += name;
    filled += text.substr(at + placeholder.size());
    return filled;
}

// Works backwards from a finished French sentence to its row and its file name, since the message
// arrives as one string with the name already in it. The two rows begin alike but end differently,
// so one message cannot fit both and their order does not matter.
std::string startup_status_line(std::string_view message, UiLanguageSlot slot) {
    for (const MessageTranslation& row : file_messages) {
        // Each row of file_messages must hold the placeholder in its French text: the position is
        // used unchecked to cut the row into the parts before and after the name.
        const auto at = row.fr.find(placeholder);
        const std::string_view before = row.fr.substr(0, at);
        const std::string_view after = row.fr.substr(at + placeholder.size());
        // The length test comes first because the two fixed parts must not overlap in a short
        // message, which would make the subtraction below wrap around. For a row "File %1 lost."
        // the parts take 5 and 6 bytes; "File a.db lost." has 15, more than 11, so the name is the
        // 4 bytes from position 5, "a.db". Being strict, the test also turns down an empty name,
        // and such a message goes on to startup_status_text.
        if (message.size() > before.size() + after.size() && message.starts_with(before) && message.ends_with(after)) {
            const std::string_view name = message.substr(before.size(), message.size() - before.size() - after.size());
            // `name` is still a view into `message`; with_file_name copies it into the returned
            // string.
            return with_file_name(pick_translation(row, slot), name);
        }
    }
    // The view is copied into a string so that both paths return text the caller owns.
    return std::string(startup_status_text(message, slot));
}

}  // namespace quillmoor::app
