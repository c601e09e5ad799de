#include "startup_status_texts.hpp"

#include <array>

#include "message_translation.hpp"

namespace quillmoor::app {

namespace {

constexpr std::array<MessageTranslation, 18> known_messages{{
    {"Le fichier de données précédemment utilisé est introuvable.",
     "Die zuvor verwendete Datendatei wurde nicht gefunden.", "The previously used data file cannot be found.",
     "No se encuentra el archivo de datos usado anteriormente.",
     "O ficheiro de dados usado anteriormente não foi encontrado."},
    {"Le fichier de configuration est illisible. Choisissez une base de données.",
     "Die Konfigurationsdatei ist unlesbar. Wählen Sie eine Datenbank.",
     "The configuration file cannot be read. Choose a database.",
     "No se puede leer el archivo de configuración. Elige una base de datos.",
     "Não é possível ler o ficheiro de configuração. Escolha uma base de dados."},
    {"Impossible d’ouvrir ce dossier.", "Dieser Ordner kann nicht geöffnet werden.", "Cannot open this folder.",
     "No se puede abrir esta carpeta.", "Não é possível abrir esta pasta."},
    {"Choisissez un nom de fichier simple, sans chemin.", "Wählen Sie einen einfachen Dateinamen ohne Pfad.",
     "Choose a file name without a path.", "Elige un nombre de archivo sin ruta.",
     "Escolha um nome de ficheiro sem caminho."},
    {"Utilisez l’extension .sqlite ou .db.", "Verwenden Sie die Endung .sqlite oder .db.",
     "Use the .sqlite or .db extension.", "Usa la extensión .sqlite o .db.", "Use a extensão .sqlite ou .db."},
    {"Vérification du fichier…", "Datei wird geprüft…", "Checking the file…", "Comprobando el archivo…",
     "A verificar o ficheiro…"},
    {"Choisissez une sauvegarde valide.", "Wählen Sie eine gültige Sicherung.", "Choose a valid backup.",
     "Elige una copia de seguridad válida.", "Escolha uma cópia de segurança válida."},
    {"Choix invalide.", "Ungültige Auswahl.", "Invalid choice.", "Selección no válida.", "Escolha inválida."},
    {"Impossible de mémoriser le fichier de données.", "Die Datendatei konnte nicht gespeichert werden.",
     "Cannot remember the data file.", "No se puede guardar la ubicación del archivo de datos.",
     "Não é possível guardar a localização do ficheiro de dados."},
    {"Choisissez où enregistrer la base restaurée.",
     "Wählen Sie einen Speicherort für die wiederhergestellte Datenbank.",
     "Choose where to save the restored database.", "Elige dónde guardar la base de datos restaurada.",
     "Escolha onde guardar a base de dados restaurada."},
    {"Ce fichier existe déjà.", "Diese Datei ist bereits vorhanden.", "This file already exists.",
     "Este archivo ya existe.", "Este ficheiro já existe."},
    {"Impossible de créer le fichier de données.", "Die Datendatei konnte nicht erstellt werden.",
     "Cannot create the data file.", "No se puede crear el archivo de datos.",
     "Não é possível criar o ficheiro de dados."},
    {"Ce fichier de données a été créé avec une version plus récente de Quillmoor.",
     "Diese Datendatei wurde mit einer neueren Version von Quillmoor erstellt.",
     "This data file was created with a newer version of Quillmoor.",
     "Este archivo de datos se creó con una versión más reciente de Quillmoor.",
     "Este ficheiro de dados foi criado com uma versão mais recente do Quillmoor."},
    {"Ce fichier n’est pas une base Quillmoor valide.", "Diese Datei ist keine gültige Quillmoor-Datenbank.",
     "This file is not a valid Quillmoor database.", "Este archivo no es una base de datos válida de Quillmoor.",
     "Este ficheiro não é uma base de dados Quillmoor válida."},
    {"Le fichier sélectionné est endommagé.", "Die ausgewählte Datei ist beschädigt.",
     "The selected file is damaged.", "El archivo seleccionado está dañado.",
     "O ficheiro selecionado está danificado."},
    {"Ce fichier de données est en lecture seule : Quillmoor ne peut pas y écrire.",
     "Diese Datendatei ist schreibgeschützt: Quillmoor kann nicht in sie schreiben.",
     "This data file is read-only: Quillmoor cannot write to it.",
     "Este archivo de datos es de solo lectura: Quillmoor no puede escribir en él.",
     "Este ficheiro de dados é só de leitura: o Quillmoor não pode escrever nele."},
    {"Impossible de mémoriser la langue.", "Die Sprache konnte nicht gespeichert werden.",
     "Cannot save the language choice.", "No se puede guardar el idioma elegido.",
     "Não é possível guardar a língua escolhida."},
    // The lock's refusal: the file is sound, another instance holds it.
    {"Ce fichier de données est déjà utilisé par une autre instance de Quillmoor.",
     "Diese Datendatei wird bereits von einer anderen Quillmoor-Instanz verwendet.",
     "This data file is already in use by another instance of Quillmoor.",
     "Otra instancia de Quillmoor ya está utilizando este archivo de datos.",
     "Este ficheiro de dados já está a ser utilizado por outra instância do Quillmoor."},
}};

// The lines of a start that waits for a long step of opening the data file.
constexpr auto progress_messages = std::to_array<MessageTranslation>({
    {"Vérification du fichier de données…", "Die Datendatei wird geprüft…", "Checking the data file…",
     "Comprobando el archivo de datos…", "A verificar o ficheiro de dados…"},
    {"Restauration de la sauvegarde en cours…", "Die Sicherung wird wiederhergestellt…", "Restoring the backup…",
     "Restaurando la copia de seguridad…", "A restaurar a cópia de segurança…"},
});

constexpr MessageTranslation unknown_message{
    "Impossible d’ouvrir ce fichier.", "Diese Datei kann nicht geöffnet werden.", "Cannot open this file.",
    "No se puede abrir este archivo.", "Não é possível abrir este ficheiro."};

}  // namespace

std::string_view startup_status_text(std::string_view message, int ui_language_index) {
    if (const auto row = find_translation(known_messages, message)) {
        return pick_translation(*row, ui_language_slot(ui_language_index));
    }
    if (const auto row = find_translation(progress_messages, message)) {
        return pick_translation(*row, ui_language_slot(ui_language_index));
    }
    if (message.empty()) {
        return {};
    }
    return pick_translation(unknown_message, ui_language_slot(ui_language_index));
}

}  // namespace quillmoor::app
