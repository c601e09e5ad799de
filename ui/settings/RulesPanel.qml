import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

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

    readonly property var columns: ({
        centered: [false, false, false, false, false, false],
        flex: [2, 1, 0, 0, 0, 0],
        min_widths: [0, 0, 0, 0, 0, 0],
        right_aligned: [false, false, false, false, false, false],
        actions_width: 100
    })
    readonly property bool has_rules: root.category_rules !== null && root.category_rules.count > 0
    readonly property real form_share: Math.max(0, root.width - add_button.width - 24)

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
            height: 34

            QQC.TextField {
                id: pattern_field
                objectName: "pattern_field"
                width: root.form_share * 2 / 3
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
                x: pattern_field.width + 12
                width: root.form_share / 3
                height: 34
                model: root.category_rule_choices
                currentIndex: root.category_rule_choice_index
                onModelChanged: picker.currentIndex = Qt.binding(() => root.category_rule_choice_index)
                onActivated: (index) => root.category_rule_choice_index = index
                Accessible.name: picker.displayText
            }
            Button {
                id: add_button
                objectName: "add_rule_button"
                x: root.width - width
                height: 34
                primary: true
                text: qsTr("Ajouter la règle")
                // One rule at a time: a double press would report a duplicate after the success.
                enabled: !root.categories_busy
                onClicked: root.add_category_rule(root.category_rule_pattern, root.category_rule_choice_index)
            }
        }

        Text {
            objectName: "status_line"
            visible: root.categories_status_text !== ""
            width: root.width
            text: root.categories_status_text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.error
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Item {
        id: rules_card
        y: column.height + 12
        width: root.width
        height: Math.max(52, root.height - y)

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

            TableHeader {
                id: rules_header
                objectName: "rules_header"
                x: 1
                y: 1
                width: rules_frame.width - 20
                height: 38
                first_title: qsTr("Le libellé contient")
                second_title: qsTr("Catégorie")
                columns: root.columns
            }

            Text {
                objectName: "rules_empty"
                visible: !root.has_rules
                x: 16
                y: rules_header.y + rules_header.height + 8
                width: rules_frame.width - 32
                text: qsTr("Aucune règle pour l’instant.")
                textFormat: Text.PlainText
                color: Theme.text_muted
            }

            ListView {
                id: rules_list
                objectName: "rules_list"
                visible: root.has_rules
                x: 1
                y: rules_header.y + rules_header.height
                width: rules_frame.width - 2
                height: Math.max(0, rules_frame.height - y - 1)
                clip: true
                model: root.category_rules
                QQC.ScrollBar.vertical: QQC.ScrollBar {}
                // qmllint disable unqualified
                delegate: TableRow {
                    id: rule_row
                    required property var model
                    width: rules_list.width - 18
                    columns: root.columns
                    cell_1: rule_row.model.pattern
                    cell_2: rule_row.model.category_label
                    show_delete: true
                    onRemove: root.delete_category_rule(rule_row.model.id)
                }
                // qmllint enable unqualified
            }
        }
    }
}
