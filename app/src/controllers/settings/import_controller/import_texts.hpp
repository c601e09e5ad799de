#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "editor_values.hpp"
#include "language_table.hpp"
#include "quillmoor/application/error.hpp"
#include "shared_messages.hpp"

// The lines of the CSV import that the controller composes itself, in the user's
// language, and the French messages the window translates through its message table.
namespace quillmoor::app::controllers::import_texts {

// The field of the import form a refusal stands under (`import_refused_field`).
enum class RefusedField : int { QUILLMOOR_IMPORT_REFUSED_FIELDS(QUILLMOOR_ENUMERATOR) };

// The field `error` names: a file that does not read or holds no line, or the column choice of a mapping the
// file refuses (of two choices reading one column, the later one); none for anything else.
[[nodiscard]] RefusedField refused_field_of(const application::ApplicationError& error);

inline constexpr std::string_view choose_account_text = "Choisissez un compte et un fichier CSV.";
inline constexpr std::string_view options_changed_text = "La configuration a changé. Analysez le fichier à nouveau.";
inline constexpr std::string_view history_failed_text = "Impossible de charger les imports.";
inline constexpr std::string_view folder_failed_text = folder_unreadable_message.fr;
inline constexpr std::string_view read_failed_text = "Lecture du fichier impossible.";
inline constexpr std::string_view nothing_valid_text = "Aucune transaction valide à importer.";
inline constexpr std::string_view posted_matches_text =
    "Des lignes correspondent à des échéances déjà comptabilisées (même compte, date et montant). Retirez-les du "
    "fichier CSV puis réanalysez-le ; aucun rapprochement automatique n'est effectué.";
inline constexpr std::string_view unknown_file_name = "fichier.csv";
inline constexpr std::string_view invalid_encoding_text =
    "Le fichier CSV n'est pas encodé en UTF-8. Enregistrez-le en UTF-8 (dans un tableur : « Enregistrer sous », "
    "type « CSV UTF-8 ») puis choisissez-le à nouveau.";

// The line of an error met while reading, analysing or importing a file: a fixed French
// text, or the dated refusal of an entry a confirmed reconciliation closes, in `language`.
[[nodiscard]] std::string import_error_message(const application::ApplicationError& error, DataLanguage language);

// The line shown for a failure to read, analyse or import a file: a quoting fault names
// its line in the language ("Ligne 7 : guillemet mal placé…"), a mapping with two roles
// on one column names the roles ("« Date » et « Libellé » lisent la même colonne…"), a file
// without lines says whether it is empty or holds its header alone; any other failure is
// import_error_message's line.
[[nodiscard]] std::string import_failure_text(const application::ApplicationError& error, DataLanguage language);

// A refused row's error in the language: "Line 4: invalid date" for the analysis's
// "Ligne 4 : date invalide". An error the table does not know stays as written.
[[nodiscard]] std::string row_error_text(std::string_view error, std::size_t line, DataLanguage language);

// A row's error or note of the analysis in the language ("Line 3: unrecognised category"),
// none when the table does not know it.
[[nodiscard]] std::optional<std::string> known_row_text(std::string_view text, std::size_t line, DataLanguage language);

// "12 transactions importées dans Compte joint."
[[nodiscard]] std::string import_result_message(std::size_t count, std::string_view account, DataLanguage language);

// "7 lignes · 4 valides · 2 ignorées · 1 erreurs · Revenus … · Dépenses … · Net … · 1 catégories non reconnues"
[[nodiscard]] std::string import_preview_summary_message(std::size_t rows, std::size_t valid, std::size_t skipped,
                                                         std::size_t errors, std::string_view income,
                                                         std::string_view expenses, std::string_view net,
                                                         std::size_t unrecognised, DataLanguage language);

// "3 lignes contiennent encore des erreurs." (plural for every count).
[[nodiscard]] std::string import_remaining_errors_message(std::size_t count, DataLanguage language);

// The words of the preview's status column and its suggested categories.
inline constexpr LanguageTable skipped_word{
    .fr = "Ignorée", .en = "Skipped", .es = "Omitida", .pt = "Ignorada", .de = "Übersprungen"};
inline constexpr LanguageTable valid_word{
    .fr = "Valide", .en = "Valid", .es = "Válida", .pt = "Válida", .de = "Gültig"};
inline constexpr LanguageTable review_word{
    .fr = "Attention", .en = "Review", .es = "Revisar", .pt = "Atenção", .de = "Prüfen"};
inline constexpr LanguageTable suggested_word{
    .fr = "suggérée", .en = "suggested", .es = "sugerida", .pt = "sugerida", .de = "vorgeschlagen"};
// The column choices' first entry ("no column") and the name of a column of a file without a
// header row ("Colonne 2").
inline constexpr LanguageTable no_column_word{
    .fr = "Aucune", .en = "None", .es = "Ninguna", .pt = "Nenhuma", .de = "Keine"};
inline constexpr LanguageTable column_word{
    .fr = "Colonne ", .en = "Column ", .es = "Columna ", .pt = "Coluna ", .de = "Spalte "};
inline constexpr LanguageTable unnamed_account_word{.fr = "le compte choisi",
                                                    .en = "the selected account",
                                                    .es = "la cuenta seleccionada",
                                                    .pt = "a conta selecionada",
                                                    .de = "das gewählte Konto"};

// "Toutes les lignes ont le même libellé, « EUR » : vérifiez la colonne choisie pour « Libellé »."
[[nodiscard]] std::string same_label_message(std::string_view label, DataLanguage language);

// The posted-payments message in the language, composed here because it is followed by
// the error count in one line.
[[nodiscard]] std::string posted_matches_message(DataLanguage language);

}  // namespace quillmoor::app::controllers::import_texts
