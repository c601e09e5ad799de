import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor

// The rule editor, a side panel of the list tab: the kind (operation or transfer), the
// label, the account (the source of a transfer) and for a transfer its destination, the
// direction and the category of an operation, the amount, the frequency, the dates and
// the "Active" box; the change note and "Supprimer la règle" for a stored rule. Every
// value is the page's; the panel raises what the user picks or types.
Rectangle {
    id: root

    required property var screen

    readonly property bool editing: root.screen.rule_editor_id !== ""
    readonly property bool transfer: root.screen.rule_editor_kind === 1

    color: Theme.surface
    border.width: 1
    border.color: Theme.border_subtle

    Text {
        objectName: "editor_title"
        x: 16
        y: 14
        width: root.width - 72
        height: 28
        text: !root.editing ? qsTr("Nouvelle échéance")
              : root.transfer ? qsTr("Modifier le virement récurrent") : qsTr("Modifier l’échéance")
        font.pixelSize: 17
        font.weight: 700
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    Button {
        objectName: "editor_close"
        x: root.width - 16 - width
        y: 12
        height: 32
        text: qsTr("Fermer")
        onClicked: root.screen.rule_editor_mode = false
    }

    QQC.ScrollView {
        id: scroll
        objectName: "editor_scroll"
        x: 16
        y: 56
        width: root.width - 32
        height: Math.max(root.height - 56 - 64, 0)
        clip: true
        contentWidth: availableWidth

        ColumnLayout {
            width: scroll.availableWidth
            spacing: 10

            EditorField {
                label: qsTr("Type")
                EditorChoice {
                    objectName: "editor_kind"
                    Layout.preferredWidth: scroll.availableWidth
                    model: [qsTr("Opération"), qsTr("Virement")]
                    chosen: root.screen.rule_editor_kind
                    onPicked: (index) => root.screen.rule_editor_kind = index
                }
            }
            EditorField {
                label: qsTr("Libellé")
                EditorLineEdit {
                    objectName: "editor_label"
                    Layout.preferredWidth: scroll.availableWidth
                    placeholderText: qsTr("Loyer")
                    value: root.screen.rule_editor_label
                    onTyped: (text) => root.screen.rule_editor_label = text
                }
            }
            EditorField {
                label: root.transfer ? qsTr("Compte source") : qsTr("Compte")
                EditorChoice {
                    objectName: "editor_account"
                    Layout.preferredWidth: scroll.availableWidth
                    model: root.screen.account_labels
                    chosen: root.screen.recurring_editor_choice
                    onPicked: (index) => {
                        root.screen.recurring_editor_choice = index
                        root.screen.account_selected(index)
                    }
                }
            }
            EditorField {
                visible: root.transfer
                label: qsTr("Compte destination")
                EditorChoice {
                    objectName: "editor_destination"
                    Layout.preferredWidth: scroll.availableWidth
                    model: root.screen.destination_labels
                    chosen: root.screen.rule_editor_destination_index
                    onPicked: (index) => root.screen.rule_editor_destination_index = index
                }
            }
            EditorField {
                visible: !root.transfer
                label: qsTr("Sens")
                EditorChoice {
                    objectName: "editor_direction"
                    Layout.preferredWidth: scroll.availableWidth
                    model: [qsTr("Dépense"), qsTr("Revenu")]
                    chosen: root.screen.rule_editor_direction
                    onPicked: (index) => {
                        root.screen.rule_editor_direction = index
                        root.screen.kind_selected(index)
                    }
                }
            }
            EditorField {
                visible: !root.transfer
                label: qsTr("Catégorie (facultative)")
                EditorChoice {
                    objectName: "editor_category"
                    Layout.preferredWidth: scroll.availableWidth
                    model: root.screen.category_labels
                    chosen: root.screen.rule_editor_category_index
                    onPicked: (index) => root.screen.rule_editor_category_index = index
                }
            }
            EditorField {
                label: qsTr("Montant")
                EditorLineEdit {
                    objectName: "editor_amount"
                    Layout.preferredWidth: scroll.availableWidth
                    placeholderText: qsTr("120,00")
                    value: root.screen.rule_editor_amount_text
                    onTyped: (text) => root.screen.rule_editor_amount_text = text
                }
            }
            EditorField {
                label: qsTr("Fréquence")
                EditorChoice {
                    objectName: "editor_frequency"
                    Layout.preferredWidth: scroll.availableWidth
                    model: [qsTr("Hebdomadaire"), qsTr("Mensuelle"), qsTr("Annuelle")]
                    chosen: root.screen.rule_editor_frequency_index
                    onPicked: (index) => root.screen.rule_editor_frequency_index = index
                }
            }
            EditorField {
                label: qsTr("Date de début")
                EditorLineEdit {
                    objectName: "editor_start"
                    Layout.preferredWidth: scroll.availableWidth
                    value: root.screen.rule_editor_start_date
                    onTyped: (text) => root.screen.rule_editor_start_date = text
                }
            }
            EditorField {
                label: qsTr("Date de fin (facultative)")
                EditorLineEdit {
                    objectName: "editor_end"
                    Layout.preferredWidth: scroll.availableWidth
                    value: root.screen.rule_editor_end_date
                    onTyped: (text) => root.screen.rule_editor_end_date = text
                }
            }
            QQC.CheckBox {
                objectName: "editor_active"
                text: qsTr("Active")
                checked: root.screen.rule_active
                onToggled: root.screen.rule_active = checked
            }
            Text {
                objectName: "editor_change_note"
                visible: root.editing
                Layout.preferredWidth: scroll.availableWidth
                text: qsTr("Les modifications s’appliqueront aux prochaines échéances.")
                font.pixelSize: 12
                color: Theme.text_muted
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "editor_status"
                visible: text !== ""
                Layout.preferredWidth: scroll.availableWidth
                text: root.screen.status_text
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Theme.error
                wrapMode: Text.Wrap
            }
        }
    }

    Row {
        objectName: "editor_footer"
        x: 16
        y: root.height - 52
        width: root.width - 32
        height: 36
        spacing: 8

        Button {
            objectName: "editor_delete"
            visible: root.editing
            danger: true
            width: visible ? (parent.width - 16) / 3 : 0
            height: 36
            text: qsTr("Supprimer la règle")
            enabled: !root.screen.busy
            onClicked: root.screen.delete_asked = true
        }
        Button {
            objectName: "editor_cancel"
            width: root.editing ? (parent.width - 16) / 3 : (parent.width - 8) / 2
            height: 36
            text: qsTr("Annuler")
            onClicked: root.screen.rule_editor_mode = false
        }
        Button {
            objectName: "editor_save"
            primary: true
            width: root.editing ? (parent.width - 16) / 3 : (parent.width - 8) / 2
            height: 36
            text: qsTr("Enregistrer")
            enabled: !root.screen.busy
            onClicked: root.screen.save_rule()
        }
    }
}
