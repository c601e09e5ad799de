import QtQuick
import "table_columns.js" as TableColumns

// The measure of a table row's "✎ Modifier" at the edit button's size, in the language shown:
// `room`, the room of its label, is its natural width with a pixel to spare on either side,
// never less than the least (so that no language cuts it). A table's actions column holds it.
TextMetrics {
    readonly property real room: Math.max(TableColumns.least_edit_label_room, Math.ceil(advanceWidth) + 2)

    font.pixelSize: 13
    font.weight: 600
    text: qsTranslate("TableRowEditButton", "✎ Modifier")
}
