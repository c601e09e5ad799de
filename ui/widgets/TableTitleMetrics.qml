import QtQuick
import "table_measure.js" as TableMeasure

// The font metrics of a table's column titles, at the size and weight TableHeader draws them,
// in which every title's room is measured. A TableList holds its own; a table that keeps its
// own frame (the budget lines, the transactions) declares one.
FontMetrics {
    font.pixelSize: TableMeasure.title_pixel_size
    font.weight: TableMeasure.title_weight
}
