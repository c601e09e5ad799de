#pragma once

#include <QtCore/QString>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "language_table.hpp"
#include "main_window_records.hpp"
#include "quillmoor/application/import_csv.hpp"

// What the CSV import's preview shows of one analysis: its rows, the summary line, the
// notice under the table and whether the file can be imported.
namespace quillmoor::app::controllers::import_controller {

// What the preview shows of one analysis, built off the UI thread.
struct PreviewTexts {
    std::vector<ImportPreviewData> rows;
    QString summary;
    // The notice under the table: why nothing can be imported, the rows left in error, one
    // label on every row.
    QString notice;
    std::size_t importable_rows = 0;
    // Some rows can be imported and none repeats a posted scheduled payment.
    bool importable = false;
    // The window's value for a guessed date order: 0 none, 1 day first, 2 month first.
    int guessed_order = 0;
};

[[nodiscard]] PreviewTexts preview_texts(const application::import_csv::ImportAnalysis& analysis, DataLanguage language,
                                         std::uint8_t locale);

}  // namespace quillmoor::app::controllers::import_controller
