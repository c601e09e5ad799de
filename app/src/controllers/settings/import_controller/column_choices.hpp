#pragma once

#include <span>
#include <string>

#include "controllers/settings/import_controller/import_form.hpp"
#include "language_table.hpp"
#include "main_window.hpp"
#include "quillmoor/application/import_csv.hpp"

// The CSV import form's column choices as the window shows them: the names a file's
// first record gives its columns, and the column each role is set to.
namespace quillmoor::app::controllers::import_controller {

// The column choices of a file in `language`, one per field of its first record: with a
// header line the record's texts, without one "Colonne 1", "Colonne 2"…; then the same
// after "Aucune".
void show_column_names(MainWindow& window, std::span<const std::string> first_record, bool header,
                       DataLanguage language);

// Writes the column choices of the form, the amount type with them; the column lists are
// the window's already.
void set_column_choices(MainWindow& window, const FormChoices& form);

// A file just read: its delimiter and header line, its column names and the columns
// its split suggests, the date format back to automatic.
void apply_columns(MainWindow& window, const application::import_csv::CsvFileLayout& layout);

}  // namespace quillmoor::app::controllers::import_controller
