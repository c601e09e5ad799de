import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/table_columns.js" as TableColumns
import "../widgets/row_names.js" as RowNames

// One record of the category list, as up to three stacked parts: the header of the group
// it opens (carrying the main category's actions when it is that category), the note
// under a main category without subcategories, and the category's own row.
Column {
    id: root

    // The CategoryData record of this row.
    required property var model

    readonly property string group_label: root.model.group_label
    readonly property string category_id: root.model.id
    // The category the record's rows act on, found again in the list made anew.
    readonly property string row_key: root.category_id
    readonly property string kind_label: root.model.kind_label
    readonly property string name: root.model.name
    readonly property bool is_custom: root.model.is_custom
    readonly property bool has_no_subcategories: root.model.has_no_subcategories
    readonly property bool is_main: root.model.is_main
    readonly property bool starts_block: root.model.starts_block
    readonly property bool is_income: root.model.is_income

    // The categories section's tab (CategoryTabs): which kind of category it lists.
    property int kind_filter: CategoryTabs.all
    property var columns: null
    // The columns at the row's width (TableColumns.fit), computed once by the list for all its rows.
    property var fit: TableColumns.fit(root.columns, root.width)

    signal edit_requested(string category_id)
    signal delete_requested(string category_id, string category_name, bool is_subcategory)

    readonly property bool shown: root.kind_filter === CategoryTabs.all ? true
                                  : root.kind_filter === CategoryTabs.expenses ? !root.is_income
                                  : root.kind_filter === CategoryTabs.income ? root.is_income : false

    TableRow {
        objectName: "group_header"
        visible: root.starts_block && root.group_label !== "" && root.shown
        width: root.width
        compact: true
        columns: root.columns
        fit: root.fit
        cells: [root.group_label]
        show_edit: root.is_main
        show_delete: root.is_main && root.is_custom
        // Over a block of subcategories without their group's row, it is a title: a click opens
        // nothing, as no key does (the row beneath opens its subcategory).
        onEdit: if (root.is_main) root.edit_requested(root.category_id)
        onRemove: root.delete_requested(root.category_id, root.name, false)
    }

    // The note is a line of its group: its four spaces start where the rows' names do, so
    // it is indented as "    Groceries" is under the same header.
    Item {
        visible: root.has_no_subcategories && root.shown
        width: root.width
        height: 36

        Text {
            objectName: "no_subcategories"
            readonly property real name_column_width: root.fit.widths[0]
            x: root.fit.starts[0] + Math.min(name_column_width / 2, 6)
            width: Math.max(0, root.width - x)
            height: 36
            text: "    " + qsTr("Aucune sous-catégorie")
            textFormat: Text.PlainText
            font.pixelSize: 12
            verticalAlignment: Text.AlignVCenter
            color: Theme.text_muted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    TableRow {
        id: category_row
        objectName: "category_row"
        visible: !root.is_main && root.shown
        width: root.width
        columns: root.columns
        fit: root.fit
        source: root
        // Subcategories of one name stand under several groups ("Autres"): the group tells
        // them apart when heard.
        accessible_summary: RowNames.joined([RowNames.summary(root.columns, category_row.cells), root.group_label])
        status_badge_success: root.is_income
        status_badge_danger: !root.is_income
        show_edit: true
        show_delete: root.is_custom
        onEdit: root.edit_requested(root.category_id)
        onRemove: root.delete_requested(root.category_id, root.name, !root.is_main)
    }
}
