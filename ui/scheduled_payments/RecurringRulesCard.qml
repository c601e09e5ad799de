import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/scroll_into_view.js" as ScrollIntoView
import "../widgets/table_columns.js" as TableColumns
import "../widgets/table_measure.js" as TableMeasure
import "../widgets/table_lines.js" as TableLines
import "list_position.js" as ListPosition

// The card of the recurring rules: its heading, the column header that scrolls away with
// the rows, and one row per rule with its status badge (a click switches the rule) and
// "✎ Modifier". Rows hold no state: the badge shows the stored flag. Once a click on a badge
// has switched its rule, the heading's line says so while the rule shows the state asked for.
Rectangle {
    id: root

    onRulesChanged: ListPosition.replace_model(list, root.rules)

    property var rules: null
    property bool actions_enabled: true

    // The rule last switched by its badge, the state asked for and its label; the note shows
    // while that rule's row stands in that state (the switch saved), and never after a refusal.
    property string switched_rule_id: ""
    property bool switched_to_active: false
    property string switched_label: ""
    property bool switch_shown: false

    // The labels and accounts take the room of the longest one, up to a bound, the
    // frequencies, amounts and states theirs whole at their size. Short of room the accounts,
    // then the labels give way (two lines, then elided); the amounts, states and the edit
    // button never do. Where a rule cannot hold on one row, its frequency, amount and state
    // take a second row under its label, account and edit button.
    readonly property var column_records: TableMeasure.measured([
        { title: qsTr("Libellé"), role: "label", emphasis: true, width: 90, flex: 2, gives_way: 1, metrics: cell_metrics },
        { title: qsTr("Compte"), role: "account", width: 75, flex: 1, gives_way: 0, metrics: body_metrics },
        { title: qsTr("Fréquence"), role: "frequency", width: 75, flex: 1, second_row: true, metrics: body_metrics },
        { title: qsTr("Montant"), role: "amount", width: 95, align: "right", second_row: true, metrics: body_metrics },
        { title: qsTr("Statut"), role: root.status_text, measured_role: root.status_text, badge: true,
          width: 112, align: "center", second_row: true, metrics: badge_metrics }
    ], root.rules, title_metrics)
    function status_text(rule) {
        return rule.active ? qsTr("Active") : qsTr("Inactive")
    }
    // The "✎ Modifier" button at its natural width and its margins.
    readonly property var columns: root.fitted(root.column_records, true)
    // The rules' layouts on the list's width: one row a rule, or two where one cannot hold.
    readonly property var lines: TableLines.line_layouts(root.column_records, root.fitted, root.width - 2)
    // The layout of `records`, with the edit button (its pencil alone short of room) or none.
    function fitted(records, with_actions) {
        return TableColumns.with_title_floors(TableColumns.layout(records,
            with_actions ? Math.max(100, TableColumns.actions_room(root.edit_label_room, false, false)) : 0, with_actions ? {
                compact_actions_width: Math.max(TableColumns.actions_room(22, false, false), TableMeasure.actions_title_room(title_metrics, qsTranslate("TableHeader", "Actions")))
            } : undefined), title_metrics)
    }
    // The heights of the header and of a rule's line, on one row or two.
    readonly property real header_height: root.lines.two_rows ? 2 * 38 : 38
    readonly property real line_height: root.lines.two_rows ? 2 * 42 : 42
    readonly property real edit_label_room: Math.max(80, Math.ceil(edit_metrics.advanceWidth) + 2)

    signal edit_rule(string rule_id)
    signal toggle_rule(string rule_id, bool active)

    radius: 12
    color: Theme.surface

    FontMetrics {
        id: cell_metrics
        font.pixelSize: 14
        font.weight: 600
    }
    FontMetrics {
        id: body_metrics
        font.pixelSize: 14
    }
    FontMetrics {
        id: title_metrics
        font.pixelSize: 12
        font.weight: 600
    }
    FontMetrics {
        id: badge_metrics
        font.pixelSize: 12
    }
    TextMetrics {
        id: edit_metrics
        font.pixelSize: 13
        font.weight: 600
        text: qsTranslate("TableRowEditButton", "✎ Modifier")
    }
    border.width: 1
    border.color: Theme.border
    clip: true

    // The heading's line stops short of the note beside it.
    SectionHeading {
        objectName: "rules_heading"
        x: 16
        y: 12
        width: root.width - 32 - (switch_note.visible ? switch_note.width + 12 : 0)
        title: qsTr("Règles récurrentes")
    }

    Text {
        id: switch_note
        objectName: "rules_switch_note"
        visible: root.switch_shown
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 12
        height: 24
        width: Math.min(implicitWidth, root.width / 2)
        text: (root.switched_to_active ? qsTr("Règle \"%1\" activée.") : qsTr("Règle \"%1\" désactivée."))
              .arg(root.switched_label)
        textFormat: Text.PlainText
        font.pixelSize: 13
        color: Theme.text_muted
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideMiddle
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    ListView {
        id: list
        objectName: "rules_list"
        x: 1
        y: 48
        width: root.width - 2
        // The header and as many whole rows as the card holds: no row shows cut in half at
        // the card's foot (the rest scroll into view, row by row).
        height: Math.min(Math.max(root.height - 49, 0), root.header_height
                         + Math.max(1, Math.floor((root.height - 49 - root.header_height) / root.line_height)) * root.line_height)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Only when the columns that never give way need more than the card has does the table
        // scroll sideways.
        contentWidth: TableLines.lines_width(root.lines, list.width)
        // The columns at the lines' width, computed once for the titles and every line.
        readonly property var line_fits: TableLines.line_fits(root.lines, list.contentWidth)
        flickableDirection: Flickable.AutoFlickDirection
        QQC.ScrollBar.horizontal: QQC.ScrollBar {
            policy: list.contentWidth > list.width ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff
        }
        Component.onCompleted: ListPosition.replace_model(list, root.rules)
        QQC.ScrollBar.vertical: QQC.ScrollBar {
            policy: list.contentHeight > list.height ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff
        }
        // qmllint disable unqualified
        // The titles stay at the list's top while its lines scroll under them.
        headerPositioning: ListView.OverlayHeader
        header: TableLineHeader {
            id: held_titles
            header_name: "rules_header"
            // Held over the lines that show while the page scrolls the whole list past its top.
            transform: Translate { y: ScrollIntoView.held_titles_y(list, held_titles.height) }
            z: 2
            width: list.contentWidth
            lines: root.lines
            fits: list.line_fits
        }
        // qmllint enable unqualified

        // qmllint disable unqualified
        delegate: TableLine {
            id: row
            required property int index
            required property var model
            row_name: "rule_row_" + row.index
            width: list.contentWidth
            lines: root.lines
            fits: list.line_fits
            source: row.model
            first_row.edit_label_room: root.edit_label_room
            first_row.status_badge_success: row.model.active
            first_row.status_badge_interactive: root.actions_enabled
            first_row.status_badge_tooltip: row.model.active ? qsTr("Désactiver la règle") : qsTr("Activer la règle")
            first_row.show_edit: true
            onStatus_clicked: {
                root.switched_rule_id = row.model.id
                root.switched_to_active = !row.model.active
                root.switched_label = row.model.label
                root.toggle_rule(row.model.id, !row.model.active)
            }

            Binding {
                target: root
                property: "switch_shown"
                value: true
                when: row.model.id === root.switched_rule_id && row.model.active === root.switched_to_active
                restoreMode: Binding.RestoreValue
            }
            onEdit: root.edit_rule(row.model.id)
        }
        // qmllint enable unqualified
    }

    Text {
        objectName: "rules_empty"
        visible: list.count === 0
        x: 16
        y: 48 + root.header_height + 10
        width: root.width - 32
        text: qsTr("Aucune règle récurrente.")
        color: Theme.text_muted
        font.pixelSize: 13
        wrapMode: Text.Wrap
    }
}
