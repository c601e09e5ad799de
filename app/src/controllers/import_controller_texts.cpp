/*
 * Words the outcome of a CSV import: failures, row errors, the preview summary and the closing
 * counts. A failure goes from the most specific text to the most general: a malformed line, then a
 * date limit, then a fixed message by error kind. Row errors arrive as finished French text, so
 * row_error_text recognises and rewords them instead of building them. The counted messages choose
 * between singular and plural wording. Some functions take a DataLanguage, others an int that they
 * convert themselves before reading a table.
 */
#include "controllers/import_controller_texts.hpp"

#include <array>

#include "backend_messages.hpp"
#include "controllers/date_limit_text.hpp"
#include "controllers/error_message.hpp"
#include "quillmoor/application/import_csv.hpp"

namespace quillmoor::app::controllers::import_texts {

namespace {

std::string number(std::size_t value) { return std::to_string(value); }

// "Ligne 4 : ", "Line 4: ", ...: French sets its colon apart.
std::string line_prefix(std::size_t line, DataLanguage language) {
    // The French form is also what row_error_text expects at the start of an error. Changing it
    // here alone would stop those errors from being recognised and leave them in French.
    static constexpr LanguageTable word{"Ligne ", "Line ", "Fila ", "Linha ", "Zeile "};
    static constexpr LanguageTable colon{" : ", ": ", ": ", ": ", ": "};
    return std::string(pick_language(word, language)) + number(line) + std::string(pick_language(colon, language));
}

namespace notes = application::import_csv::row_notes;

// `french` is the key an incoming note is compared with; `shown` holds the wording per language.
// Its first slot repeats the key, so a French reader gets the note unchanged.
struct RowNote {
    std::string_view french;
    LanguageTable shown;
};

// Notes are matched in full against the constants of the import code. A note without an entry here
// is still shown, but untranslated.
constexpr std::array<RowNote, 8> known_notes{{
    {notes::missing_date, {notes::missing_date, "missing date", "falta la fecha", "data em falta", "Datum fehlt"}},
    {notes::invalid_date,
     {notes::invalid_date, "invalid date", "fecha no válida", "data inválida", "ungültiges Datum"}},
    {notes::inconsistent_dates,
     {notes::inconsistent_dates, "inconsistent date formats", "formatos de fecha incoherentes",
      "formatos de data incoerentes", "uneinheitliche Datumsformate"}},
    {notes::missing_label,
     {notes::missing_label, "missing description", "falta el concepto", "descrição em falta", "Bezeichnung fehlt"}},
    {notes::label_too_long,
     {notes::label_too_long, "description too long (200 characters at most)",
      "concepto demasiado largo (200 caracteres como máximo)", "descrição demasiado longa (200 caracteres no máximo)",
      "Bezeichnung zu lang (höchstens 200 Zeichen)"}},
    {notes::invalid_amount,
     {notes::invalid_amount, "invalid amount", "importe no válido", "montante inválido", "ungültiger Betrag"}},
    {notes::incomplete_mapping,
     {notes::incomplete_mapping, "incomplete amount mapping", "asignación de importe incompleta",
      "correspondência de montante incompleta", "unvollständige Betragszuordnung"}},
    {notes::debit_and_credit,
     {notes::debit_and_credit, "Both debit and credit are filled in.", "Débito y crédito están ambos informados.",
      "Débito e crédito estão ambos preenchidos.", "Soll und Haben sind beide ausgefüllt."}},
}};

std::string_view fixed_import_error_message(const application::ApplicationError& error) {
    // Failures shared with other saves are tried first, so their common wording wins over the
    // import messages below.
    if (const auto shared = shared_save_failure_text(error)) return *shared;
    using Kind = application::ApplicationError::Kind;
    switch (error.kind()) {
    case Kind::AccountNotInHousehold: return "Compte invalide. Actualisez la liste.";
    case Kind::ImportAlreadyExists: return "Ce fichier a déjà été importé sur ce compte.";
    case Kind::InvalidCsvImport: return "Le fichier CSV contient des erreurs bloquantes.";
    case Kind::InvalidCsvEncoding: return "Le fichier CSV n'est pas encodé en UTF-8.";
    // Every kind not listed above ends here, so a newly added kind gets this general message until
    // it has its own case.
    default: return "Impossible d’analyser ou d’importer ce fichier CSV.";
    }
}

}  // namespace

std::string import_error_message(const application::ApplicationError& error, DataLanguage language) {
    // Only the date limit text is worded in `language`; the fixed messages that follow are French
    // whatever is asked for.
    if (auto dated = date_limit_text(error, language)) return std::move(*dated);
    return std::string{fixed_import_error_message(error)};
}

std::string import_failure_text(const application::ApplicationError& error, DataLanguage language) {
    if (const auto* malformed = error.malformed_csv_line()) {
        static constexpr LanguageTable why{
            "guillemet mal placé, le fichier ne peut pas être lu.", "misplaced quote, the file cannot be read.",
            "comilla mal colocada, no se puede leer el archivo.", "aspas mal colocadas, o ficheiro não pode ser lido.",
            "Anführungszeichen an falscher Stelle, die Datei kann nicht gelesen werden."};
        return line_prefix(malformed->line, language) + std::string(pick_language(why, language));
    }
    return import_error_message(error, language);
}

std::string row_error_text(std::string_view error, std::size_t line, int language) {
    const DataLanguage slot = data_language(language);
    const std::string french = line_prefix(line, DataLanguage::French);
    // Text that does not start with this line's French prefix is returned as it is, so no error is
    // lost for want of a translation.
    if (!error.starts_with(french)) return std::string(error);
    // A view into the caller's text, cut after the prefix; it is used only within this call, while
    // that text is still alive.
    const std::string_view note = error.substr(french.size());
    for (const RowNote& known : known_notes) {
        if (known.french == note) return line_prefix(line, slot) + std::string(pick_language(known.shown, slot));
    }
    return std::string(error);
}

std::string import_result_message(std::size_t count, std::string_view account, int language) {
    static constexpr LanguageTable one{" transaction importée dans ", " transaction imported into ",
                                       " transacción importada en ", " transação importada em ", " Buchung in "};
    static constexpr LanguageTable many{" transactions importées dans ", " transactions imported into ",
                                        " transacciones importadas en ", " transações importadas em ",
                                        " Buchungen in "};
    // German puts its verb after the account's name ("3 Buchungen in Giro importiert."), so the
    // end of the sentence needs a table of its own.
    static constexpr LanguageTable after{".", ".", ".", ".", " importiert."};
    const std::size_t slot = language_slot(language);
    return number(count) + std::string((count == 1 ? one : many)[slot]) + std::string(account) +
           std::string(after[slot]);
}

// For five rows in English the line reads "5 rows · 4 valid · 1 skipped · 0 errors · Income … ·
// Expenses … · Net … · 1 unrecognised category". The three amounts are inserted as given, so the
// caller formats them.
std::string import_preview_summary_message(std::size_t rows, std::size_t valid, std::size_t skipped,
                                           std::size_t errors, std::string_view income, std::string_view expenses,
                                           std::string_view net, std::size_t unrecognised, int language) {
    // Each count's words, for one and for any other number (fr, en, es, pt, de).
    struct Counted {
        LanguageTable one;
        LanguageTable many;
    };
    static constexpr Counted row_words{{" ligne · ", " row · ", " fila · ", " linha · ", " Zeile · "},
                                       {" lignes · ", " rows · ", " filas · ", " linhas · ", " Zeilen · "}};
    static constexpr Counted valid_words{{" valide · ", " valid · ", " válida · ", " válida · ", " gültig · "},
                                         {" valides · ", " valid · ", " válidas · ", " válidas · ", " gültig · "}};
    static constexpr Counted skipped_words{
        {" ignorée · ", " skipped · ", " omitida · ", " ignorada · ", " übersprungen · "},
        {" ignorées · ", " skipped · ", " omitidas · ", " ignoradas · ", " übersprungen · "}};
    // These words carry no trailing separator, unlike the three before them, because the piece
    // placed before the income begins with one.
    static constexpr Counted error_words{{" erreur", " error", " error", " erro", " Fehler"},
                                         {" erreurs", " errors", " errores", " erros", " Fehler"}};
    static constexpr Counted unrecognised_words{
        {" catégorie non reconnue", " unrecognised category", " categoría no reconocida",
         " categoria não reconhecida", " unbekannte Kategorie"},
        {" catégories non reconnues", " unrecognised categories", " categorías no reconocidas",
         " categorias não reconhecidas", " unbekannte Kategorien"}};
    // The pieces between the amounts: before income, expenses and net, then before the
    // unrecognised categories.
    static constexpr std::array<std::array<std::string_view, 4>, 5> pieces{{
        {" · Revenus ", " · Dépenses ", " · Net ", " · "},
        {" · Income ", " · Expenses ", " · Net ", " · "},
        {" · Ingresos ", " · Gastos ", " · Neto ", " · "},
        {" · Receitas ", " · Despesas ", " · Líquido ", " · "},
        {" · Einnahmen ", " · Ausgaben ", " · Netto ", " · "},
    }};
    // One slot indexes both the word tables and `pieces`, so the rows of `pieces` must keep the
    // language order of LanguageTable.
    const std::size_t slot = language_slot(language);
    const auto counted = [slot](std::size_t count, const Counted& words) {
        // Only exactly one takes the singular; zero uses the other form, as in "0 errors".
        return number(count) + std::string((count == 1 ? words.one : words.many)[slot]);
    };
    const auto& p = pieces[slot];
    std::string line = counted(rows, row_words) + counted(valid, valid_words) + counted(skipped, skipped_words) +
                       counted(errors, error_words);
    line.append(p[0]).append(income).append(p[1]).append(expenses).append(p[2]).append(net).append(p[3]);
    return line + counted(unrecognised, unrecognised_words);
}

std::string import_remaining_errors_message(std::size_t count, int language) {
    static constexpr LanguageTable one{" ligne contient encore des erreurs.", " row still contains errors.",
                                       " fila todavía contiene errores.", " linha ainda contém erros.",
                                       " Zeile enthält noch Fehler."};
    // The verb changes with the number as well ("contient", "contiennent"), so each form is a
    // whole phrase instead of a noun with an ending.
    static constexpr LanguageTable many{" lignes contiennent encore des erreurs.", " rows still contain errors.",
                                        " filas todavía contienen errores.", " linhas ainda contêm erros.",
                                        " Zeilen enthalten noch Fehler."};
    return number(count) + std::string(pick_language(count == 1 ? one : many, data_language(language)));
}

std::string posted_matches_message(int language) {
    // The message table is indexed by the catalogue order (source, de, en, es, fr, pt).
    static constexpr std::array<UiLanguageSlot, 5> catalogue{UiLanguageSlot::Source, UiLanguageSlot::English,
                                                             UiLanguageSlot::Spanish, UiLanguageSlot::Portuguese,
                                                             UiLanguageSlot::German};
    // The two numberings differ, so the language's number cannot be passed on directly: it first
    // selects an entry here, and that entry's value is the table's index. French takes the source
    // slot.
    const UiLanguageSlot slot = catalogue[static_cast<std::size_t>(data_language(language))];
    return std::string(translate_backend_message(posted_matches_text, static_cast<int>(slot)));
}

}  // namespace quillmoor::app::controllers::import_texts
