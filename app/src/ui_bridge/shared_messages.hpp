#pragma once

// The French messages that both windows' tables translate, or that a screen composes in the
// window's language and another hands over in French: written once here, so that a reworded
// text or translation reads alike in each place that shows it.

#include "message_translation.hpp"

namespace quillmoor::app {

// The name shown for an account the list no longer holds.
inline constexpr MessageTranslation unknown_account_message{.fr = "Compte inconnu",
                                                            .en = "Unknown account",
                                                            .es = "Cuenta desconocida",
                                                            .pt = "Conta desconhecida",
                                                            .de = "Unbekanntes Konto"};

// The refusal of a form that needs an account while the household has none: there is none
// to choose, so it says where one is made (the transaction editor, the CSV import).
inline constexpr MessageTranslation no_account_yet_message{
    .fr = "Créez d’abord un compte sur la page « Comptes ».",
    .en = "First create an account on the “Accounts” page.",
    .es = "Cree primero una cuenta en la página «Cuentas».",
    .pt = "Crie primeiro uma conta na página «Contas».",
    .de = "Legen Sie zuerst auf der Seite „Konten“ ein Konto an."};

// The refusals of a chosen file or folder, which the start-up window's choices and the main
// window's backups, import and export give alike.
inline constexpr MessageTranslation folder_unreadable_message{.fr = "Impossible d’ouvrir ce dossier.",
                                                              .en = "Cannot open this folder.",
                                                              .es = "No se puede abrir esta carpeta.",
                                                              .pt = "Não é possível abrir esta pasta.",
                                                              .de = "Dieser Ordner kann nicht geöffnet werden."};
inline constexpr MessageTranslation file_name_invalid_message{.fr = "Choisissez un nom de fichier simple, sans chemin.",
                                                              .en = "Choose a file name without a path.",
                                                              .es = "Elija un nombre de archivo sin ruta.",
                                                              .pt = "Escolha um nome de ficheiro sem caminho.",
                                                              .de = "Wählen Sie einen einfachen Dateinamen ohne Pfad."};
inline constexpr MessageTranslation file_name_missing_message{.fr = "Saisissez un nom de fichier.",
                                                              .en = "Enter a file name.",
                                                              .es = "Introduzca un nombre de archivo.",
                                                              .pt = "Introduza um nome de ficheiro.",
                                                              .de = "Geben Sie einen Dateinamen ein."};
// A name that starts with a dot (".sqlite", the extension alone) makes a hidden file: the
// choosers would no longer list it, and the household would lose its way back to it.
inline constexpr MessageTranslation file_name_hidden_message{
    .fr = "Ce nom cacherait le fichier : commencez-le par une lettre ou un chiffre, pas par un point.",
    .en = "This name would hide the file: start it with a letter or a digit, not a dot.",
    .es = "Este nombre ocultaría el archivo: empiécelo con una letra o una cifra, no con un punto.",
    .pt = "Este nome ocultaria o ficheiro: comece-o por uma letra ou um algarismo, não por um ponto.",
    .de =
        "Dieser Name würde die Datei verbergen: Beginnen Sie ihn mit einem Buchstaben oder einer Ziffer, nicht mit "
        "einem Punkt."};
// A restore or an export refuses a name already taken rather than write over it.
inline constexpr MessageTranslation file_exists_message{
    .fr = "Ce fichier existe déjà. Choisissez un autre nom.",
    .en = "This file already exists. Choose another name.",
    .es = "Este archivo ya existe. Elija otro nombre.",
    .pt = "Este ficheiro já existe. Escolha outro nome.",
    .de = "Diese Datei ist bereits vorhanden. Wählen Sie einen anderen Namen."};
inline constexpr MessageTranslation data_file_read_only_message{
    .fr = "Ce fichier de données est en lecture seule : Quillmoor ne peut pas y écrire.",
    .en = "This data file is read-only: Quillmoor cannot write to it.",
    .es = "Este archivo de datos es de solo lectura: Quillmoor no puede escribir en él.",
    .pt = "Este ficheiro de dados é só de leitura: o Quillmoor não pode escrever nele.",
    .de = "Diese Datendatei ist schreibgeschützt: Quillmoor kann nicht in sie schreiben."};
// The lock's refusal: the file is sound, another instance holds it.
inline constexpr MessageTranslation data_file_in_use_message{
    .fr = "Ce fichier de données est déjà utilisé par une autre instance de Quillmoor.",
    .en = "This data file is already in use by another instance of Quillmoor.",
    .es = "Otra instancia de Quillmoor ya está utilizando este archivo de datos.",
    .pt = "Este ficheiro de dados já está a ser utilizado por outra instância do Quillmoor.",
    .de = "Diese Datendatei wird bereits von einer anderen Quillmoor-Instanz verwendet."};

// The refusals above, for the test that both windows translate each alike.
inline constexpr const MessageTranslation* shared_file_refusals[] = {
    &folder_unreadable_message, &file_name_invalid_message,   &file_name_missing_message, &file_name_hidden_message,
    &file_exists_message,       &data_file_read_only_message, &data_file_in_use_message};

}  // namespace quillmoor::app
