import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/table_columns.js" as TableColumns
import "../widgets/scroll_into_view.js" as ScrollIntoView

// The household's categories in a card: the header, then per record its group header, its
// note or its own row, filtered by the kind of the chosen tab. The rows come in display
// order, each group's main category first.
Item {
    id: root

    property var categories_rows: null
    // The categories section's tab (CategoryTabs): which kind of category it lists.
    property int kind_filter: CategoryTabs.all

    signal edit_requested(string category_id)
    signal delete_requested(string category_id, string category_name, bool is_subcategory)

    // The table's column-layout record, given by the section.
    property var columns: null
    readonly property real visible_width: Math.max(root.width - 2, 50)
    readonly property real row_width: Math.max(0, root.visible_width - 18)

    CardShadow {
        anchors.fill: card
        radius: 12
        blur: Theme.dark ? 18 : 14
        offset_y: 2
        color: Qt.rgba(Theme.card_shadow.r, Theme.card_shadow.g, Theme.card_shadow.b, (Theme.dark ? 102 : 20) / 255)
    }

    Rectangle {
        id: card
        objectName: "card"
        anchors.fill: parent
        radius: 12
        color: Theme.surface
        border.width: 1
        border.color: Theme.separator
        clip: true

        QQC.ScrollView {
            id: scroller
            objectName: "scroller"
            x: 1
            y: 1
            width: root.visible_width
            height: Math.max(card.height - 2, 50)
            // Columns that need more than the visible width scroll sideways; the rows keep
            // the visible width.
            contentWidth: Math.max(root.visible_width, TableColumns.base_table_width(root.columns) + 18)
            contentHeight: content.implicitHeight

            Item {
                id: content
                // The columns at the rows' width, computed once for the titles and every row.
                readonly property var column_fit: TableColumns.fit(root.columns, root.row_width)
                width: root.row_width
                implicitHeight: 38 + rows_column.height

                Column {
                    id: rows_column
                    y: 38
                    width: root.row_width

                    Repeater {
                        objectName: "rows"
                        model: root.categories_rows
                        // qmllint disable unqualified
                        delegate: CategoryRowGroup {
                            width: root.row_width
                            kind_filter: root.kind_filter
                            columns: root.columns
                            fit: content.column_fit
                            onEdit_requested: (category_id) => root.edit_requested(category_id)
                            onDelete_requested: (category_id, category_name, is_subcategory) =>
                                                root.delete_requested(category_id, category_name, is_subcategory)
                        }
                        // qmllint enable unqualified
                    }
                }

                // The titles stay at the list's top while its lines scroll under them (and go
                // sideways with them), and at the page's top while the page scrolls the list past it.
                TableHeader {
                    objectName: "table_header"
                    y: scroller.QQC.ScrollBar.vertical.position * scroller.contentHeight
                       + ScrollIntoView.held_titles_y(root, 38)
                    readonly property bool pinned_band: true
                    z: 1
                    width: root.row_width
                    height: 38
                    columns: root.columns
                    fit: content.column_fit
                }
            }
        }
    }
}
