import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/table_columns.js" as TableColumns
import "../widgets/table_measure.js" as TableMeasure
import "../widgets/table_lines.js" as TableLines
import "../widgets/list_models.js" as ListModels

// The card of the month's lines: a heading, then the header over the rows, which scroll under
// it (both scroll sideways together). Short of room the names give way; only when even the figures, the state and the
// actions need more than the card has does it scroll sideways, never laying the actions over
// the figures.
Item {
    id: root

    property var lines: null
    property bool actions_enabled: true
    // The most height the page can give the table.
    property real available_height: 600

    // The widest the name column grows for a long name; past it a name wraps onto a second line.
    property real longest_name_column: 300

    readonly property int line_count: root.lines ? root.lines.count : 0
    // The name column is as wide as the month's longest name (with its cell padding), never
    // narrower than its base width nor wider than its bound.
    readonly property real name_line_room: {
        let longest = 0
        for (let i = 0; i < ListModels.row_count(root.lines); ++i) {
            const line = ListModels.row_at(root.lines, i)
            longest = Math.max(longest, name_metrics.advanceWidth(line ? String(line.name) : ""))
        }
        return Math.ceil(longest) + 13
    }
    readonly property real name_column_width: Math.max(150, Math.min(root.longest_name_column, root.name_line_room))
    // The category takes the free width; the budget, spent and remaining amounts stand at the
    // right of their columns, the progress and the state in the middle of theirs. An overspent
    // line's remaining amount is in the error colour; the state is on a badge of its tone.
    // Short of room the name gives way (two lines, then elided); the figures keep the room of
    // their widest text at the body size, the progress its title, the state its words on one
    // line on its badge, the actions the edit button's natural label.
    readonly property var name_record: ({ title: qsTr("Catégorie"), role: "name", emphasis: true,
                                          width: root.name_column_width, flex: 1, gives_way: 0, metrics: name_metrics })
    readonly property var figure_records: [
        { title: qsTr("Budget"), role: "planned", width: 120, align: "right", metrics: figure_metrics,
          second_row: true },
        { title: qsTr("Dépensé"), role: "spent", width: 120, align: "right", metrics: figure_metrics,
          second_row: true },
        { title: qsTr("Restant"), role: "remaining", danger: true, width: 120, align: "right", metrics: figure_metrics,
          second_row: true }
    ]
    // Short of room, a long title ("Fortschritt") over the percentages shrinks before an amount
    // does.
    readonly property var progress_record: ({
        title: qsTr("Progression"), role: "percent_text", progress: true, width: 140, align: "center",
        metrics: figure_metrics, title_shrinks: true })
    // A state keeps its words on one line on its badge ("À surveiller", never "À" over
    // "surveiller"): its floor is the room it needs.
    readonly property var state_record: ({ title: qsTr("État"), role: root.state_text, measured_role: root.state_text,
                                           tone: true, width: 150, align: "center", metrics: state_metrics })
    readonly property real actions_room: TableColumns.edit_actions_room(edit_metrics.room, false, true)
    // The records measured on the month's lines.
    readonly property var line_records: TableMeasure.measured([root.name_record, ...root.figure_records,
                                                              root.progress_record, root.state_record],
                                                             root.lines, title_metrics)
    // One row a line: the name, the three figures, the progress, the state and the actions. Its
    // least width tells the page where the table holds beside the editor, so it is laid out
    // apart from the width the page then gives.
    readonly property var table_columns: root.fit_line(root.line_records, true)
    // Where the table cannot hold its lines on one row each with twelve characters of each name
    // (display scale 1.5 in the least window: the figures of a billion alone take most of the
    // card), each line takes two rows rather than hide its actions out of view: its name, its
    // progress, its state and its actions over its three figures, which share the row.
    readonly property var table_lines: TableLines.line_layouts(root.line_records, root.fit_line,
                                                                 root.visible_width - 18)
    // The layout of `records`, with the edit and delete buttons (the pencil alone short of room)
    // or none, each column no narrower than its title at the least readable size.
    function fit_line(records, with_actions) {
        return TableColumns.table_layout(records, with_actions ? root.actions_room : 0,
                                         TableColumns.compact_actions_room(false, true), title_metrics)
    }
    readonly property bool stacked: root.table_lines.two_rows
    // A line's state by how much of its budget is spent.
    function state_text(line) {
        return line.overspent ? qsTr("Dépassé")
             : line.percent >= 100 ? qsTr("Limite atteinte")
             : line.percent >= 80 ? qsTr("À surveiller") : qsTr("Dans les limites")
    }
    readonly property real visible_width: Math.max(root.width - 32, 50)
    readonly property real rows_width: TableLines.lines_width(root.table_lines, root.visible_width - 18)
    // The columns at the rows' width, computed once for the titles and every line.
    readonly property var line_fits: TableLines.line_fits(root.table_lines, root.rows_width)
    readonly property real content_height: header.height + line_column.height
    // The card's least width in which every name still shows twelve characters beside the
    // figures at their size, the state and the actions (the edit button the pencil alone).
    readonly property real least_held_width: TableColumns.least_held_width(root.table_columns) + 32 + 18

    signal edit_line(string line_id)
    signal delete_line(string line_id, string name)

    // The lines that stand whole in what the page gives under the heading and the titles, and at
    // least the first: the card ends under its last whole line, never on a line cut in half,
    // and the rest scroll into view. A short window scrolls the page to the first one.
    readonly property real shown_lines_height: {
        const room = root.available_height - 94 - header.height
        let shown = 0
        // A list property (an item's children) has a length and indexes, not an iterator.
        const lines = line_column.children
        for (let i = 0; i < lines.length; ++i) {
            const line = lines[i]
            if (!line.visible || line.height <= 0) continue
            if (shown > 0 && shown + line.height > room + 0.5) break
            shown += line.height
        }
        return shown
    }
    height: 94 + header.height + root.shown_lines_height

    // The type of the name column's cells (the emphasised column of the rows).
    FontMetrics {
        id: name_metrics
        font.pixelSize: 14
        font.weight: 600
    }
    FontMetrics {
        id: figure_metrics
        font.pixelSize: 14
    }
    // The type of a state on its badge.
    FontMetrics {
        id: state_metrics
        font.pixelSize: 12
    }
    TableTitleMetrics {
        id: title_metrics
    }
    EditLabelMetrics {
        id: edit_metrics
    }

    CardShadow {
        anchors.fill: parent
        radius: 12
        blur: Theme.dark ? 18 : 14
        offset_y: 2
        color: Theme.shadow
    }
    Rectangle {
        objectName: "card"
        anchors.fill: parent
        radius: 12
        color: Theme.surface
        border.width: 1
        border.color: Theme.separator
    }

    SectionHeading {
        x: 16
        y: 16
        width: Math.max(0, root.width - 32)
        height: 28
        title: qsTr("Budget par catégorie")
    }

    // The titles stay over the lines: the lines scroll under them, and the titles follow them
    // only sideways, so that every figure keeps its title in view.
    Flickable {
        id: view
        objectName: "table_view"
        x: 16
        y: 60
        width: root.visible_width
        height: Math.max(root.height - 76, 50)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.HorizontalFlick
        contentWidth: Math.max(root.visible_width, root.rows_width + 18)
        contentHeight: view.height
        QQC.ScrollBar.horizontal: QQC.ScrollBar {
            objectName: "horizontal_bar"
            policy: view.contentWidth > view.width ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff
        }

        TableLineHeader {
            id: header
            header_name: "table_header"
            figures_header_name: "figures_header"
            width: root.rows_width
            lines: root.table_lines
            fits: root.line_fits
        }

        Flickable {
            id: lines_view
            objectName: "lines_view"
            y: header.height
            width: view.contentWidth
            // The whole lines; the room under them is the sideways scroll bar's.
            height: Math.max(Math.min(view.height - header.height, root.shown_lines_height), 0)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick
            contentWidth: lines_view.width
            contentHeight: Math.max(lines_view.height, line_column.height)
            QQC.ScrollBar.vertical: QQC.ScrollBar {
                objectName: "vertical_bar"
                policy: line_column.height > lines_view.height ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff
            }

            Column {
                id: line_column
                Repeater {
                    model: root.lines
                    // The delegate reads the table by id, which qmllint cannot see.
                    // qmllint disable unqualified
                    delegate: TableLine {
                        id: line
                        required property int index
                        // The row's record by role (a role named "id" cannot be a property).
                        required property var model
                        row_name: "budget_row_" + line.index
                        figures_name: "budget_figures_" + line.index
                        width: root.rows_width
                        lines: root.table_lines
                        fits: root.line_fits
                        source: line.model
                        first_row.progress_percent: line.model.progress
                        first_row.progress_warning: line.model.percent >= 75
                        first_row.progress_over: line.model.percent >= 100
                        first_row.status_tone: line.model.percent >= 100 ? StatusTones.danger
                                             : line.model.percent >= 80 ? StatusTones.warning : StatusTones.good
                        first_row.danger: line.model.overspent
                        first_row.show_edit: true
                        first_row.show_delete: true
                        enabled: root.actions_enabled
                        onEdit: root.edit_line(line.model.id)
                        onRemove: root.delete_line(line.model.id, line.model.name)
                    }
                    // qmllint enable unqualified
                }
            }
        }
    }
}
