import QtQuick
import Quillmoor
import "../widgets/list_models.js" as ListModels
import "../widgets/table_columns.js" as TableColumns
import "../widgets/table_measure.js" as TableMeasure
import "../widgets/list_position.js" as ListPosition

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
    // Read from the rules, not from the rows the list draws: a row scrolled away and dropped by
    // the list leaves the note standing.
    readonly property bool switch_shown: {
        void root.rules?.revision
        if (root.switched_rule_id === "") {
            return false
        }
        for (const rule of ListModels.rows_of(root.rules, root.rules?.revision)) {
            if (rule && rule.id === root.switched_rule_id) {
                return rule.active === root.switched_to_active
            }
        }
        return false
    }
    // The page's next act takes the note away.
    function forget_switch() {
        root.switched_rule_id = ""
        root.switched_label = ""
    }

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
    ], root.rules, list.header_metrics)
    function status_text(rule) {
        return rule.active ? qsTr("Active") : qsTr("Inactive")
    }
    // The table's layout with the "✎ Modifier" button at its natural width and its margins (its
    // pencil alone short of room).
    readonly property var columns: list.columns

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
        id: badge_metrics
        font.pixelSize: 12
    }
    EditLabelMetrics {
        id: edit_metrics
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

    TableList {
        id: list
        objectName: "rules_list"
        x: 1
        y: 48
        width: root.width - 2
        // The rest scroll into view, row by row.
        room: root.height - 49
        records: root.column_records
        actions_width: TableColumns.edit_actions_room(edit_metrics.room, false, false)
        compact_actions_width: TableColumns.compact_actions_room(false, false)
        header_name: "rules_header"
        Component.onCompleted: ListPosition.replace_model(list, root.rules)

        // qmllint disable unqualified
        delegate: TableLine {
            id: row
            required property int index
            required property var model
            row_name: "rule_row_" + row.index
            width: list.contentWidth
            lines: list.lines
            fits: list.line_fits
            source: row.model
            first_row.status_badge_success: row.model.active
            first_row.status_badge_interactive: root.actions_enabled
            first_row.status_badge_tooltip: row.model.active ? qsTr("Désactiver la règle") : qsTr("Activer la règle")
            first_row.show_edit: true
            // The switch is an act of the page, which takes away the notice before: this
            // switch's own comes after.
            onStatus_clicked: {
                const id = row.model.id
                const active = !row.model.active
                const label = row.model.label
                root.toggle_rule(id, active)
                root.switched_rule_id = id
                root.switched_to_active = active
                root.switched_label = label
            }

            onEdit: root.edit_rule(row.model.id)
        }
        // qmllint enable unqualified
    }

    Text {
        objectName: "rules_empty"
        visible: list.count === 0
        x: 16
        y: 48 + list.header_height + 10
        width: root.width - 32
        text: qsTr("Aucune règle récurrente.")
        color: Theme.text_muted
        font.pixelSize: 13
        wrapMode: Text.Wrap
    }
}
