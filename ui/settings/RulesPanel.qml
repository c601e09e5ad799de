import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/table_columns.js" as TableColumns
import "../widgets/table_measure.js" as TableMeasure

// The automatic rules: what a rule does, the form that adds one (label text 2 : category
// 1, then the button), the status line and the rules with their delete action.
Item {
    id: root

    property var category_rules: null
    property var category_rule_choices: null
    property int category_rule_choice_index: 0
    property string category_rule_pattern: ""
    property string categories_status_text: ""
    property bool categories_busy: false

    signal add_category_rule(string label_part, int category_choice)
    signal delete_category_rule(string rule_id)

    // The looked-for text and the category share the free width 2 : 3, and take the room of
    // their widest one, up to a bound; the table then scrolls sideways rather than cut them.
    // The actions column holds the 34 px delete button 16 px from the row's end; its title,
    // "Aktionen" at its longest, takes 53 px, so 64 px holds it in every language.
    readonly property var column_records: TableMeasure.measured([
        { title: qsTr("Le libellé contient"), role: "pattern", emphasis: true, width: 160, flex: 2,
          metrics: emphasis_metrics },
        { title: qsTr("Catégorie"), role: "category_label", width: 160, flex: 3, metrics: body_metrics }
    ], root.category_rules, title_metrics)
    readonly property var columns: TableColumns.table_layout(root.column_records, 64, 0, title_metrics)
    readonly property bool has_rules: root.category_rules !== null && root.category_rules.count > 0
    readonly property real form_share: Math.max(0, root.width - add_button.width - 24)
    // The category's box holds its longest choice on two lines beside its arrow; it takes a
    // third of the form, more where that choice needs it while the looked-for text keeps
    // 160 px. Where the row cannot hold both, the text takes the whole row and the box and
    // the button go under it.
    readonly property real picker_need: picker.two_line_width()
    readonly property bool form_stacked: root.picker_need > root.form_share / 3
                                         && root.form_share - 12 - root.picker_need < 160
    readonly property real picker_width: root.form_stacked ? Math.max(0, root.width - add_button.width - 12)
                                                           : Math.max(root.form_share / 3, root.picker_need)

    TableTitleMetrics {
        id: title_metrics
    }
    // A row sets its pattern (the emphasised column) in the heavier weight.
    FontMetrics {
        id: body_metrics
        font.pixelSize: 14
        font.weight: 400
    }
    FontMetrics {
        id: emphasis_metrics
        font.pixelSize: 14
        font.weight: 600
    }

    // In a short section (display scale 1.5) the explanation, the form and the table scroll
    // together, the table keeping room for its header and three rules.
    Flickable {
        id: panel_scroll
        objectName: "panel_scroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: rules_card.y + rules_card.height
        clip: contentHeight > height
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: root.width
            spacing: 12

            Text {
                objectName: "explanation"
                width: root.width
                text: qsTr("Une opération dont le libellé contient ce texte reçoit automatiquement la catégorie choisie, lors de la saisie comme de l’import CSV. Les règles passent avant l’historique.")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: Theme.text_muted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Item {
                objectName: "form_row"
                width: root.width
                // The refusal's lines right under the rule's text, kept while there is none: the
                // picker and button (stacked under them in a narrow page) and the rules below stay
                // where they are when it comes or goes.
                height: root.form_stacked ? picker.y + 34 : status_slot.y + status_slot.height

                FormTextField {
                    id: pattern_field
                    objectName: "pattern_field"
                    width: root.form_stacked ? root.width : root.form_share - root.picker_width
                    height: 34
                    placeholderText: qsTr("Le libellé contient… (ex. Carrefour)")
                    text: root.category_rule_pattern
                    onTextEdited: root.category_rule_pattern = pattern_field.text
                    // Enter adds the rule as the button does (the controller ignores it while a
                    // write runs).
                    onAccepted: root.add_category_rule(root.category_rule_pattern, root.category_rule_choice_index)
                    Accessible.name: placeholderText
                }
                ChoiceBox {
                    id: picker
                    objectName: "category_picker"
                    x: root.form_stacked ? 0 : pattern_field.width + 12
                    y: root.form_stacked ? status_slot.y + status_slot.height + 8 : 0
                    width: root.picker_width
                    height: 34
                    model: root.category_rule_choices
                    currentIndex: root.category_rule_choice_index
                    onModelChanged: picker.currentIndex = Qt.binding(() => root.category_rule_choice_index)
                    onActivated: (index) => root.category_rule_choice_index = index
                    section_caption: qsTr("Catégorie")
                }
                Button {
                    id: add_button
                    objectName: "add_rule_button"
                    x: root.width - width
                    y: picker.y
                    height: 34
                    primary: true
                    text: qsTr("Ajouter la règle")
                    // One rule at a time: a double press would report a duplicate after the success.
                    enabled: !root.categories_busy
                    onClicked: root.add_category_rule(root.category_rule_pattern, root.category_rule_choice_index)
                }
                MessageSlot {
                    id: status_slot
                    name: "status_line"
                    refuses: pattern_field
                    y: 34 + 4
                    width: root.width
                    text: root.categories_status_text
                }
            }
        }

        Item {
            id: rules_card
            y: column.height + 12
            width: root.width
            height: Math.max(TableColumns.title_height + 3 * 44 + 2, root.height - y)

            CardShadow {
                anchors.fill: rules_frame
                radius: 12
                blur: Theme.dark ? 18 : 14
                offset_y: 2
                color: Qt.rgba(Theme.card_shadow.r, Theme.card_shadow.g, Theme.card_shadow.b, (Theme.dark ? 102 : 20) / 255)
            }
            Rectangle {
                id: rules_frame
                objectName: "card"
                anchors.fill: parent
                radius: 12
                color: Theme.surface
                border.width: 1
                border.color: Theme.separator
                clip: true

                ListView {
                    id: rules_list
                    objectName: "rules_list"
                    x: 1
                    y: 1
                    width: rules_frame.width - 2
                    height: Math.max(0, rules_frame.height - 2)
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: root.category_rules
                    // Narrower than its columns need, the table scrolls sideways rather than cut them.
                    contentWidth: TableColumns.table_width(root.columns, rules_list.width)
                    // The columns at the rows' width, computed once for the titles and every row.
                    readonly property var column_fit: TableColumns.fit(root.columns, rules_list.contentWidth)
                    flickableDirection: Flickable.AutoFlickDirection
                    QQC.ScrollBar.horizontal: QQC.ScrollBar {
                        objectName: "horizontal_bar"
                        policy: rules_list.contentWidth > rules_list.width ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff
                    }
                    QQC.ScrollBar.vertical: QQC.ScrollBar {
                        policy: rules_list.contentHeight > rules_list.height ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff
                    }
                    // The header scrolls sideways with the rows, so titles stay over their columns.
                    // qmllint disable unqualified
                    header: TableHeader {
                        objectName: "rules_header"
                        width: rules_list.contentWidth
                        height: TableColumns.title_height
                        columns: root.columns
                        fit: rules_list.column_fit
                    }
                    delegate: TableRow {
                        id: rule_row
                        required property int index
                        required property var model
                        objectName: "rule_row_" + rule_row.index
                        width: rules_list.contentWidth
                        columns: root.columns
                        fit: rules_list.column_fit
                        source: rule_row.model
                        show_delete: true
                        onRemove: root.delete_category_rule(rule_row.model.id)
                    }
                    // qmllint enable unqualified
                }

                Text {
                    objectName: "rules_empty"
                    visible: !root.has_rules
                    x: 16
                    y: rules_list.y + TableColumns.title_height + 8
                    width: rules_frame.width - 32
                    text: qsTr("Aucune règle pour l’instant.")
                    textFormat: Text.PlainText
                    color: Theme.text_muted
                }
            }
        }
    }

    // The answer of "Ajouter la règle" (its refusal, or what was added) under the form, in view
    // of the page around the section, which may have scrolled the form to its edge.
    AnswerInView {
        target: status_slot
        shown: root.categories_status_text !== ""
        answer: root.categories_status_text
        shown_when_made: true
    }
}
