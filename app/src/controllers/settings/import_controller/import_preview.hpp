#pragma once

#include <QtCore/QString>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "editor_values.hpp"
#include "language_table.hpp"
#include "main_window_records.hpp"
#include "quillmoor/application/import_csv.hpp"

// What the CSV import's preview shows of one analysis: its rows, the summary line, the
// notice under the table and whether the file can be imported.
namespace quillmoor::app::controllers::import_controller {

// The order the analysis supposed for dates none of which tells it, as the mapping form's
// note reads it (GuessedDateOrders).
enum class GuessedDateOrder : int { QUILLMOOR_GUESSED_DATE_ORDERS(QUILLMOOR_ENUMERATOR) };
// What became of an analysed line, as its preview row's status holds it (ImportRowStatuses).
enum class RowStatus : int { QUILLMOOR_IMPORT_ROW_STATUSES(QUILLMOOR_ENUMERATOR) };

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
    GuessedDateOrder guessed_order = GuessedDateOrder::none;
};

[[nodiscard]] PreviewTexts preview_texts(const application::import_csv::ImportAnalysis& analysis, DataLanguage language,
                                         std::uint8_t locale);

}  // namespace quillmoor::app::controllers::import_controller
