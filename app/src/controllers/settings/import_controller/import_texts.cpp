/*
 * Composes the sentences the CSV import shows, mostly in five languages: constexpr tables hold the
 * words, pick_language takes the one for the language, and counts and names are joined in between.
 * A failure goes through import_failure_text, which looks for the CSV details an error may carry
 * and otherwise hands it to import_error_message, while refused_field_of reads the same details to
 * find the form field. A row's error arrives as a French line; known_row_text takes it apart,
 * looks up each note in known_notes and rebuilds it, and row_error_text falls back to the French.
 * Nothing here changes shared state, so the functions need no order of calls.
 */
#include "controllers/settings/import_controller/import_texts.hpp"

#include <algorithm>
#include <array>

#include "backend_messages.hpp"
#include "controllers/date_limit_text.hpp"
#include "controllers/error_message.hpp"
#include "format.hpp"
#include "labelled_text.hpp"
#include "quillmoor/application/import_csv.hpp"

namespace quillmoor::app::controllers::import_texts {

namespace {

// Grouped as every figure of the screen: "50 000 lignes".
std::string number(std::size_t value) { return format::format_count(value); }

// "Ligne 4 : ", "Line 4: ", ...: French sets its colon apart.
std::string line_prefix(std::size_t line, DataLanguage language) {
    // Each word ends with its own space because the number is appended directly; the colon and the
    // spacing around it are left to labelled_text, called here with an empty value so that only
    // the prefix comes back.
    static constexpr LanguageTable word{.fr = "Ligne ", .en = "Line ", .es = "Fila ", .pt = "Linha ", .de = "Zeile "};
    return labelled_text(std::string(pick_language(word, language)) + number(line), {}, language);
}

namespace notes = application::import_csv::row_notes;

// Ties a French note, as it stands in a row's error, to its wording in the five languages.
struct RowNote {
    // The lookup key, compared whole and byte for byte. Taking it from the row_notes constants
    // rather than retyping it keeps the table in step when a note is reworded there.
    std::string_view french;
    // Its French entry repeats the key, so a French reader gets the note in the words the import
    // wrote.
    LanguageTable shown;
};

// The size must equal the number of entries. With too few, the array would end in
// value-initialised entries whose empty key matches an empty note; with too many, it does not
// compile. The order is free, since the search is linear and compares whole notes. A note added to
// row_notes needs an entry here, or the rows that carry it stay in French.
constexpr std::array<RowNote, 18> known_notes{{
    {notes::missing_date,
     {.fr = notes::missing_date,
      .en = "missing date",
      .es = "falta la fecha",
      .pt = "data em falta",
      .de = "Datum fehlt"}},
    {notes::invalid_date,
     {.fr = notes::invalid_date,
      .en = "invalid date",
      .es = "fecha no válida",
      .pt = "data inválida",
      .de = "ungültiges Datum"}},
    {notes::dotted_date,
     {.fr = notes::dotted_date,
      .en = "date in the form 30.12.2026 (dates with points are not read)",
      .es = "fecha con la forma 30.12.2026 (las fechas con puntos no se leen)",
      .pt = "data na forma 30.12.2026 (as datas com pontos não são lidas)",
      .de = "Datum in der Form 30.12.2026 (Daten mit Punkten werden nicht gelesen)"}},
    {notes::header_line,
     {.fr = notes::header_line,
      .en = "invalid date: the first line looks like a header, tick “Header” to read it as one",
      .es = "fecha no válida: la primera línea parece una cabecera, marque «Cabecera» para leerla como tal",
      .pt = "data inválida: a primeira linha parece um cabeçalho, marque «Cabeçalho» para a ler como tal",
      .de = "ungültiges Datum: Die erste Zeile sieht wie eine Kopfzeile aus, setzen Sie „Kopfzeile“, um sie als "
            "solche zu lesen"}},
    {notes::inconsistent_dates,
     {.fr = notes::inconsistent_dates,
      .en = "inconsistent date formats",
      .es = "formatos de fecha incoherentes",
      .pt = "formatos de data incoerentes",
      .de = "uneinheitliche Datumsformate"}},
    {notes::missing_label,
     {.fr = notes::missing_label,
      .en = "missing description",
      .es = "falta el concepto",
      .pt = "descrição em falta",
      .de = "Bezeichnung fehlt"}},
    {notes::label_too_long,
     {.fr = notes::label_too_long,
      .en = "description too long (200 characters at most)",
      .es = "concepto demasiado largo (200 caracteres como máximo)",
      .pt = "descrição demasiado longa (200 caracteres no máximo)",
      .de = "Bezeichnung zu lang (höchstens 200 Zeichen)"}},
    {notes::invalid_amount,
     {.fr = notes::invalid_amount,
      .en = "invalid amount",
      .es = "importe no válido",
      .pt = "montante inválido",
      .de = "ungültiger Betrag"}},
    {notes::amount_too_large,
     {.fr = notes::amount_too_large,
      .en = "amount too large (999,999,999,999.99 at most)",
      .es = "importe demasiado grande (999.999.999.999,99 como máximo)",
      .pt = "montante demasiado grande (999\u00A0999\u00A0999\u00A0999,99 no máximo)",
      .de = "Betrag zu groß (höchstens 999.999.999.999,99)"}},
    {notes::whole_amount_too_large,
     {.fr = notes::whole_amount_too_large,
      .en = "amount too large (99,999,999,999,999 at most)",
      .es = "importe demasiado grande (99.999.999.999.999 como máximo)",
      .pt = "montante demasiado grande (99\u00A0999\u00A0999\u00A0999\u00A0999 no máximo)",
      .de = "Betrag zu groß (höchstens 99.999.999.999.999)"}},
    {notes::grouped_by_commas,
     {.fr = notes::grouped_by_commas,
      .en = "amount in US format (the thousands comma is not read)",
      .es = "importe en formato estadounidense (la coma de los miles no se lee)",
      .pt = "montante em formato norte-americano (a vírgula dos milhares não é lida)",
      .de = "Betrag im US-Format (das Tausenderkomma wird nicht gelesen)"}},
    {notes::grouped_by_apostrophes,
     {.fr = notes::grouped_by_apostrophes,
      .en = "amount in Swiss format (the thousands apostrophe is not read)",
      .es = "importe en formato suizo (el apóstrofo de los miles no se lee)",
      .pt = "montante em formato suíço (o apóstrofo dos milhares não é lido)",
      .de = "Betrag im Schweizer Format (der Tausender-Apostroph wird nicht gelesen)"}},
    {notes::separator_line,
     {.fr = notes::separator_line,
      .en = "“sep=” line: it names the column delimiter and is not read as a movement",
      .es = "línea «sep=»: indica el separador de columnas y no se lee como un movimiento",
      .pt = "linha «sep=»: indica o separador das colunas e não é lida como um movimento",
      .de = "„sep=“-Zeile: Sie nennt das Spaltentrennzeichen und wird nicht als Buchung gelesen"}},
    {notes::incomplete_mapping,
     {.fr = notes::incomplete_mapping,
      .en = "incomplete amount mapping",
      .es = "asignación de importe incompleta",
      .pt = "correspondência de montante incompleta",
      .de = "unvollständige Betragszuordnung"}},
    {notes::debit_and_credit,
     {.fr = notes::debit_and_credit,
      .en = "Both debit and credit are filled in.",
      .es = "Débito y crédito están ambos informados.",
      .pt = "Débito e crédito estão ambos preenchidos.",
      .de = "Soll und Haben sind beide ausgefüllt."}},
    {notes::unknown_category,
     {.fr = notes::unknown_category,
      .en = "unrecognised category",
      .es = "categoría no reconocida",
      .pt = "categoria não reconhecida",
      .de = "unbekannte Kategorie"}},
    {notes::ambiguous_category,
     {.fr = notes::ambiguous_category,
      .en = "ambiguous category: several categories bear this name, write “Main category > Subcategory”",
      .es = "categoría ambigua: varias categorías llevan este nombre, escriba «Categoría principal > Subcategoría»",
      .pt = "categoria ambígua: várias categorias têm este nome, escreva «Categoria principal > Subcategoria»",
      .de = "mehrdeutige Kategorie: Mehrere Kategorien tragen diesen Namen, schreiben Sie „Hauptkategorie > "
            "Unterkategorie“"}},
    {notes::main_category_only,
     {.fr = notes::main_category_only,
      .en = "main category: write one of its subcategories, “Main category > Subcategory”",
      .es = "categoría principal: escriba una de sus subcategorías, «Categoría principal > Subcategoría»",
      .pt = "categoria principal: escreva uma das suas subcategorias, «Categoria principal > Subcategoria»",
      .de = "Hauptkategorie: Schreiben Sie eine ihrer Unterkategorien, „Hauptkategorie > Unterkategorie“"}},
}};

// "« Date » et « Libellé » lisent la même colonne…": the roles by the captions of the form.
std::string shared_column_text(const application::SharedCsvColumn& shared, DataLanguage language) {
    using Role = application::SharedCsvColumn::Role;
    // Indexed by the numeric value of Role, so the captions must stand in the order of its
    // enumerators, and a new role needs a seventh entry: operator[] does not check the index. The
    // quotation marks are part of each caption because they differ by language.
    static constexpr std::array<LanguageTable, 6> captions{{
        {.fr = "« Date »", .en = "“Date”", .es = "«Fecha»", .pt = "«Data»", .de = "„Datum“"},
        {.fr = "« Libellé »", .en = "“Description”", .es = "«Concepto»", .pt = "«Descrição»", .de = "„Bezeichnung“"},
        {.fr = "« Montant »", .en = "“Amount”", .es = "«Importe»", .pt = "«Montante»", .de = "„Betrag“"},
        {.fr = "« Débit »", .en = "“Debit”", .es = "«Débito»", .pt = "«Débito»", .de = "„Soll“"},
        {.fr = "« Crédit »", .en = "“Credit”", .es = "«Crédito»", .pt = "«Crédito»", .de = "„Haben“"},
        {.fr = "« Catégorie »", .en = "“Category”", .es = "«Categoría»", .pt = "«Categoria»", .de = "„Kategorie“"},
    }};
    // The spaces on both sides belong to the word, as the captions carry none.
    static constexpr LanguageTable and_word{.fr = " et ", .en = " and ", .es = " y ", .pt = " e ", .de = " und "};
    // Starts with a space for the same reason, and speaks of two columns in the plural, which fits
    // since a shared column names exactly two roles.
    static constexpr LanguageTable rest{.fr = " lisent la même colonne : choisissez une colonne distincte pour chacun.",
                                        .en = " read the same column: choose a separate column for each.",
                                        .es = " leen la misma columna: elija una columna distinta para cada campo.",
                                        .pt = " leem a mesma coluna: escolha uma coluna diferente para cada campo.",
                                        .de = " lesen dieselbe Spalte: Wählen Sie für jedes Feld eine eigene Spalte."};
    // Casts the role to its index in captions, then picks the language; it serves both roles of
    // the sentence.
    const auto caption = [language](Role role) {
        return std::string(pick_language(captions[static_cast<std::size_t>(role)], language));
    };
    // Spanish "y" turns "e" before the sound of an i ("e «Importe»").
    const std::string conjunction = language == DataLanguage::Spanish && shared.second == Role::Amount
                                        ? std::string(" e ")
                                        : std::string(pick_language(and_word, language));
    // For Date and Amount in Spanish the conjunction is " e ", giving "«Fecha» e «Importe» leen la
    // misma columna: …". With Label in second place it is " y ". Only the second role matters for
    // that choice, because the conjunction stands before it.
    return caption(shared.first) + conjunction + caption(shared.second) + std::string(pick_language(rest, language));
}

// Returns a view, so a text given back here must outlive the call; those of the switch are string
// literals or constexpr views of one. They are French whatever the user's language, which is why
// no language is passed in.
std::string_view fixed_import_error_message(const application::ApplicationError& error) {
    // Asked first, so a failure that has a shared text gets it even when its kind also has a case
    // below.
    if (const auto shared = shared_save_failure_text(error)) return *shared;
    using Kind = application::ApplicationError::Kind;
    switch (error.kind()) {
    case Kind::AccountNotInHousehold: return "Compte invalide. Actualisez la liste.";
    case Kind::ImportAlreadyExists: return "Ce fichier a déjà été importé sur ce compte.";
    case Kind::InvalidCsvImport: return "Le fichier CSV contient des erreurs bloquantes.";
    case Kind::InvalidCsvEncoding: return invalid_encoding_text;
    // Catches each kind without a case of its own, so a kind added to ApplicationError gets this
    // general sentence until it is listed above.
    default: return "Impossible d’analyser ou d’importer ce fichier CSV.";
    }
}

}  // namespace

// The dated refusal is tried first because it is the one text here composed in the language;
// whatever it does not cover gets a fixed French sentence, and the language has no effect on it.
std::string import_error_message(const application::ApplicationError& error, DataLanguage language) {
    // Moves the text out of the local optional; returning *dated would copy it, as an automatic
    // move does not reach inside the optional.
    if (auto dated = date_limit_text(error, language)) return std::move(*dated);
    return std::string{fixed_import_error_message(error)};
}

// Each accessor returns a pointer that is null when the error does not carry that detail, so the
// first one present decides. import_failure_text tests the same details in another order: field
// and sentence agree as long as an error carries one of them at a time. A new detail needs a
// branch in both.
RefusedField refused_field_of(const application::ApplicationError& error) {
    using Role = application::SharedCsvColumn::Role;
    if (error.malformed_csv_line() != nullptr) return RefusedField::file;
    if (error.label_column_of_dates() != nullptr) return RefusedField::label;
    if (error.csv_without_lines() != nullptr) return RefusedField::file;
    const auto* shared = error.shared_csv_column();
    // An error without any of the four details, such as a file already imported, points at no
    // field.
    if (shared == nullptr) return RefusedField::none;
    // The field comes from the second role alone: when Date and Label read one column, the refusal
    // stands under Label. There is no default case, so a compiler can warn about a role left out.
    switch (shared->second) {
    case Role::Date: return RefusedField::date;
    case Role::Label: return RefusedField::label;
    case Role::Amount: return RefusedField::amount;
    case Role::Debit: return RefusedField::debit;
    case Role::Credit: return RefusedField::credit;
    case Role::Category: return RefusedField::category;
    }
    // Reached only by a value outside the listed roles; it also gives the function a return on
    // each path.
    return RefusedField::none;
}

// Goes from the specific to the general: the details that can name a line, a role or an empty file
// come first, and the error's kind is looked at only when none is present.
std::string import_failure_text(const application::ApplicationError& error, DataLanguage language) {
    if (const auto* malformed = error.malformed_csv_line()) {
        static constexpr LanguageTable why{
            .fr = "guillemet mal placé, le fichier ne peut pas être lu.",
            .en = "misplaced quote, the file cannot be read.",
            .es = "comilla mal colocada, no se puede leer el archivo.",
            .pt = "aspas mal colocadas, o ficheiro não pode ser lido.",
            .de = "Anführungszeichen an falscher Stelle, die Datei kann nicht gelesen werden."};
        return line_prefix(malformed->line, language) + std::string(pick_language(why, language));
    }
    if (const auto* shared = error.shared_csv_column()) return shared_column_text(*shared, language);
    // Only the presence of the detail counts here; the sentence needs nothing from it, so the
    // pointer is not kept.
    if (error.label_column_of_dates() != nullptr) {
        static constexpr LanguageTable dates{
            .fr =
                "La colonne choisie pour « Libellé » ne contient que des dates : choisissez la colonne des "
                "libellés.",
            .en = "The column chosen for “Description” holds only dates: choose the column of descriptions.",
            .es = "La columna elegida para «Concepto» solo contiene fechas: elija la columna de los conceptos.",
            .pt = "A coluna escolhida para «Descrição» só contém datas: escolha a coluna das descrições.",
            .de =
                "Die für „Bezeichnung“ gewählte Spalte enthält nur Daten: Wählen Sie die Spalte der "
                "Bezeichnungen."};
        return std::string(pick_language(dates, language));
    }
    if (const auto* without = error.csv_without_lines()) {
        static constexpr LanguageTable empty{.fr = "Le fichier est vide.",
                                             .en = "The file is empty.",
                                             .es = "El archivo está vacío.",
                                             .pt = "O ficheiro está vazio.",
                                             .de = "Die Datei ist leer."};
        static constexpr LanguageTable header_only{.fr = "Le fichier ne contient aucune ligne.",
                                                   .en = "The file holds no lines.",
                                                   .es = "El archivo no contiene ninguna fila.",
                                                   .pt = "O ficheiro não contém nenhuma linha.",
                                                   .de = "Die Datei enthält keine Zeilen."};
        using What = application::CsvWithoutLines::What;
        // Anything other than EmptyFile is told as a file that holds a header and no lines, so a
        // further value of What would get that sentence too.
        return std::string(pick_language(without->what == What::EmptyFile ? empty : header_only, language));
    }
    // Whatever carries no CSV detail ends here, so a caller can pass any ApplicationError and
    // still get a sentence.
    return import_error_message(error, language);
}

std::optional<std::string> known_row_text(std::string_view text, std::size_t line, DataLanguage language) {
    // Built in French whatever the language, because it is matched against the incoming text. The
    // match is exact, so the text must write its line number and colon just as line_prefix does,
    // digit grouping included.
    const std::string french = line_prefix(line, DataLanguage::French);
    if (!text.starts_with(french)) return std::nullopt;
    // A row refused for several reasons names each, in the order the import judged them.
    static constexpr LanguageTable separator{.fr = " ; ", .en = "; ", .es = "; ", .pt = "; ", .de = "; "};
    // A view into the caller's text; the loop shortens it from the front without copying.
    std::string_view notes = text.substr(french.size());
    // A prefix with nothing after it is not a known error. Without this test the loop would not
    // run and the bare prefix would be returned as a translation.
    if (notes.empty()) return std::nullopt;
    std::string shown = line_prefix(line, language);
    // Takes one note per pass. A row refused for its date and its amount becomes, in German,
    // "Zeile 4: ungültiges Datum; ungültiger Betrag".
    for (bool first = true; !notes.empty(); first = false) {
        // Before "::" the compiler looks only for namespaces, types and templates, so
        // notes::separator still means the namespace although the local view has the same name.
        const std::size_t end = notes.find(notes::separator);
        // When no separator is left, end is npos and substr takes the whole rest, which is the
        // last note.
        const std::string_view note = notes.substr(0, end);
        const auto known = std::ranges::find(known_notes, note, &RowNote::french);
        // One unknown note gives up the whole line, so the reader never sees a sentence half
        // translated and half French.
        if (known == known_notes.end()) return std::nullopt;
        // The separator shown follows the language; notes::separator serves only to split the
        // incoming text.
        if (!first) shown += pick_language(separator, language);
        shown += pick_language(known->shown, language);
        // Steps over the note and its separator. The npos test is needed because npos plus the
        // separator's size would wrap round to a small offset and read the text again.
        notes = end == std::string_view::npos ? std::string_view{} : notes.substr(end + notes::separator.size());
    }
    return shown;
}

std::string row_error_text(std::string_view error, std::size_t line, DataLanguage language) {
    // An unknown error is shown as it came. A caller that must tell known from unknown asks
    // known_row_text instead.
    return known_row_text(error, line, language).value_or(std::string(error));
}

// The account name is inserted as given, between two pieces, because German puts its verb last: 12
// and "Girokonto" give "12 Buchungen in Girokonto importiert."
std::string import_result_message(std::size_t count, std::string_view account, DataLanguage language) {
    static constexpr LanguageTable one{.fr = " transaction importée dans ",
                                       .en = " transaction imported into ",
                                       .es = " movimiento importado en ",
                                       .pt = " operação importada em ",
                                       .de = " Buchung in "};
    static constexpr LanguageTable many{.fr = " transactions importées dans ",
                                        .en = " transactions imported into ",
                                        .es = " movimientos importados en ",
                                        .pt = " operações importadas em ",
                                        .de = " Buchungen in "};
    static constexpr LanguageTable after{.fr = ".", .en = ".", .es = ".", .pt = ".", .de = " importiert."};
    // takes_singular sees the count alone, so the same counts take the singular in all five
    // languages.
    return number(count) + std::string(pick_language(takes_singular(count) ? one : many, language)) +
           std::string(account) + std::string(pick_language(after, language));
}

// The three amounts arrive as finished text and are inserted unchanged; only the counts are
// formatted here. With 7, 4, 2, 1 and 1 in English: "7 rows · 4 valid · 2 skipped · 1 error ·
// Income … · Expenses … · Net … · 1 unrecognised category".
std::string import_preview_summary_message(std::size_t rows, std::size_t valid, std::size_t skipped, std::size_t errors,
                                           std::string_view income, std::string_view expenses, std::string_view net,
                                           std::size_t unrecognised, DataLanguage language) {
    // Each count's words, for one and for any other number (fr, en, es, pt, de).
    struct Counted {
        // Starts with the space that follows the number.
        LanguageTable one;
        // Both forms are filled in even where a language does not change the word, as with English
        // "valid", so that the choice needs no special case.
        LanguageTable many;
    };
    static constexpr Counted row_words{
        {.fr = " ligne · ", .en = " row · ", .es = " fila · ", .pt = " linha · ", .de = " Zeile · "},
        {.fr = " lignes · ", .en = " rows · ", .es = " filas · ", .pt = " linhas · ", .de = " Zeilen · "}};
    static constexpr Counted valid_words{
        {.fr = " valide · ", .en = " valid · ", .es = " válida · ", .pt = " válida · ", .de = " gültig · "},
        {.fr = " valides · ", .en = " valid · ", .es = " válidas · ", .pt = " válidas · ", .de = " gültig · "}};
    static constexpr Counted skipped_words{
        {.fr = " ignorée · ", .en = " skipped · ", .es = " omitida · ", .pt = " ignorada · ", .de = " übersprungen · "},
        {.fr = " ignorées · ",
         .en = " skipped · ",
         .es = " omitidas · ",
         .pt = " ignoradas · ",
         .de = " übersprungen · "}};
    // Unlike the three before it, this one ends without " · ", because the first of the pieces
    // begins with it; adding it here would double the dot.
    static constexpr Counted error_words{
        {.fr = " erreur", .en = " error", .es = " error", .pt = " erro", .de = " Fehler"},
        {.fr = " erreurs", .en = " errors", .es = " errores", .pt = " erros", .de = " Fehler"}};
    static constexpr Counted unrecognised_words{{.fr = " catégorie non reconnue",
                                                 .en = " unrecognised category",
                                                 .es = " categoría no reconocida",
                                                 .pt = " categoria não reconhecida",
                                                 .de = " unbekannte Kategorie"},
                                                {.fr = " catégories non reconnues",
                                                 .en = " unrecognised categories",
                                                 .es = " categorías no reconocidas",
                                                 .pt = " categorias não reconhecidas",
                                                 .de = " unbekannte Kategorien"}};
    // The pieces between the amounts: before income, expenses and net, then before the
    // unrecognised categories.
    static constexpr domain::PerLanguage<std::array<std::string_view, 4>> pieces{
        .fr = {" · Revenus ", " · Dépenses ", " · Net ", " · "},
        .en = {" · Income ", " · Expenses ", " · Net ", " · "},
        .es = {" · Ingresos ", " · Gastos ", " · Neto ", " · "},
        .pt = {" · Receitas ", " · Despesas ", " · Líquido ", " · "},
        .de = {" · Einnahmen ", " · Ausgaben ", " · Netto ", " · "},
    };
    // Formats one count and agrees its words with that count alone, so a single line can mix
    // singular and plural.
    const auto counted = [language](std::size_t count, const Counted& words) {
        return number(count) + std::string(pick_language(takes_singular(count) ? words.one : words.many, language));
    };
    const auto& p = pick_language(pieces, language);
    std::string line = counted(rows, row_words) + counted(valid, valid_words) + counted(skipped, skipped_words) +
                       counted(errors, error_words);
    // The amounts stand in a fixed order, and p[0] to p[3] must keep to it in each language: a
    // translation can change the words around them but not their sequence.
    line.append(p[0]).append(income).append(p[1]).append(expenses).append(p[2]).append(net).append(p[3]);
    return line + counted(unrecognised, unrecognised_words);
}

// The verb changes with the count as well as the noun ("contient", "contiennent"), so the table
// holds the whole rest of the sentence in both forms.
std::string import_remaining_errors_message(std::size_t count, DataLanguage language) {
    static constexpr LanguageTable one{.fr = " ligne contient encore des erreurs.",
                                       .en = " row still contains errors.",
                                       .es = " fila todavía contiene errores.",
                                       .pt = " linha ainda contém erros.",
                                       .de = " Zeile enthält noch Fehler."};
    static constexpr LanguageTable many{.fr = " lignes contiennent encore des erreurs.",
                                        .en = " rows still contain errors.",
                                        .es = " filas todavía contienen errores.",
                                        .pt = " linhas ainda contêm erros.",
                                        .de = " Zeilen enthalten noch Fehler."};
    return number(count) + std::string(pick_language(takes_singular(count) ? one : many, language));
}

// The label goes in as received, neither shortened nor escaped. The quotation marks sit at the end
// of one table and the start of the other, so the two must be edited together.
std::string same_label_message(std::string_view label, DataLanguage language) {
    static constexpr LanguageTable before{.fr = "Toutes les lignes ont le même libellé, « ",
                                          .en = "Every row has the same description, “",
                                          .es = "Todas las filas tienen el mismo concepto, «",
                                          .pt = "Todas as linhas têm a mesma descrição, «",
                                          .de = "Alle Zeilen haben dieselbe Bezeichnung, „"};
    static constexpr LanguageTable after{.fr = " » : vérifiez la colonne choisie pour « Libellé ».",
                                         .en = "”: check the column chosen for “Description”.",
                                         .es = "»: compruebe la columna elegida para «Concepto».",
                                         .pt = "»: verifique a coluna escolhida para «Descrição».",
                                         .de = "“: Prüfen Sie die für „Bezeichnung“ gewählte Spalte."};
    return std::string(pick_language(before, language)) + std::string(label) +
           std::string(pick_language(after, language));
}

std::string posted_matches_message(DataLanguage language) {
    // The French sentence itself is what is handed over for translation, so rewording
    // posted_matches_text also changes what translate_backend_message is asked for.
    return std::string(translate_backend_message(posted_matches_text, language_slot(language)));
}

}  // namespace quillmoor::app::controllers::import_texts
