#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "editor_values.hpp"
#include "language_table.hpp"
#include "main_window.hpp"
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
    // The rows' amount texts, each once per shape, its digits written 0 (amount_shape): what
    // the amount column is measured by, a few texts where the rows are many.
    QStringList amount_shapes;
    QString summary;
    // The notice under the table: why nothing can be imported, the rows left in error, one
    // label on every row.
    QString notice;
    std::size_t importable_rows = 0;
    // Some rows can be imported and none repeats a posted scheduled payment.
    bool importable = false;
    GuessedDateOrder guessed_order = GuessedDateOrder::none;
};

// An amount text with each of its digits written 0: amounts of one shape take one width in
// a font whose digits all advance alike, and the table measures a shape with its widest digit.
[[nodiscard]] QString amount_shape(const QString& amount);

[[nodiscard]] PreviewTexts preview_texts(const application::import_csv::ImportAnalysis& analysis, DataLanguage language,
                                         std::uint8_t locale);

// A preview made ready off the UI thread: its rows already the list model's values, so that
// installing a long file's preview on the UI thread is a move, not a pass over its rows.
struct ReadyPreview {
    PreviewTexts texts;  // its rows moved into `rows`
    QList<QVariant> rows;
};

[[nodiscard]] ReadyPreview ready_preview(const application::import_csv::ImportAnalysis& analysis, DataLanguage language,
                                         std::uint8_t locale);

// Puts the preview on the window: its rows, their amount shapes, the summary, the import's
// count, the notice, the guessed date order and whether the file can be imported. Returns the
// rows shown before, taken out of their model, for the caller to let go off the UI thread.
[[nodiscard]] QList<QVariant> show_preview(MainWindow& window, ReadyPreview preview);

}  // namespace quillmoor::app::controllers::import_controller
