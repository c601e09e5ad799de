import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor
import "../widgets/refusals.js" as Refusals

// The rule editor, a side panel of the list tab: the kind (operation or transfer), the
// label, the account (the source of a transfer) and for a transfer its destination, the
// direction and the category of an operation, the amount, the frequency, the dates and
// the "Active" box; the change note and "Supprimer la règle" ("Désactiver la règle" for a
// loan's rule) for a stored rule. Every
// value is the page's; the panel raises what the user picks or types.
Rectangle {
    id: root

    required property var screen

    readonly property bool editing: root.screen.rule_editor_id !== ""
    readonly property bool transfer: root.screen.rule_editor_kind === RuleKinds.transfer
    // A refusal of a field stands in its slot under it; any other above the footer.
    readonly property int refused_field: root.screen.status_text !== ""
                                         ? root.screen.rule_editor_refused_field : RuleRefusedFields.none

    function refusal_of(field) {
        return Refusals.under(field, root.refused_field, root.screen.status_text, root.screen.recurring_kept_refusals)
    }

    // The field a refusal names is brought into view with the refusal under it: its row holds both.
    readonly property string refusal_shown: root.refused_field + " " + root.screen.status_text
    RefusalInView {
        objectName: "refusal_in_view"
        refused: {
            const row = new Map([[RuleRefusedFields.label, label_row], [RuleRefusedFields.destination, destination_row],
                                 [RuleRefusedFields.account, account_row], [RuleRefusedFields.amount, amount_row],
                                 [RuleRefusedFields.start, start_row], [RuleRefusedFields.end, end_row]]).get(root.refused_field)
            return row ? [row, row] : null
        }
        answer: root.refusal_shown
    }

    color: Theme.surface
    border.width: 1
    border.color: Theme.border_subtle

    // The panel's column: 16 of padding, title row, body, separator and footer 12 apart.
    readonly property real title_row_height: Math.max(34, title.implicitHeight)
    readonly property real body_y: 16 + root.title_row_height + 12
    // The delete button stands last in the footer's row while the three labels fit there
    // whole; when they do not (most languages), it takes a row of its own under the other two.
    readonly property bool delete_row_apart: root.editing
        && delete_button.implicitWidth + cancel_button.implicitWidth + save_button.implicitWidth + 2 * 8 > 328
    readonly property real footer_height: root.delete_row_apart ? 34 + 8 + 34 : 34
    readonly property real footer_y: root.height - 16 - root.footer_height
    readonly property real separator_y: root.footer_y - 12 - 1
    // A refusal stands between the body and the separator, in view above "Enregistrer".
    readonly property real body_height: Math.max(50, root.separator_y - 12 - status.height - root.body_y)
    // The buttons of the footer's last row start at their own widths and share what is left equally.
    readonly property var footer_buttons: root.editing && !root.delete_row_apart
                                          ? [cancel_button, save_button, delete_button] : [cancel_button, save_button]
    readonly property real footer_share: {
        let natural = 0
        for (const button of root.footer_buttons) natural += button.implicitWidth
        return (328 - 8 * (root.footer_buttons.length - 1) - natural) / root.footer_buttons.length
    }

    Text {
        id: title
        objectName: "editor_title"
        x: 16
        y: 16
        width: 294
        height: root.title_row_height
        text: !root.editing ? qsTr("Nouvelle échéance")
              : root.transfer ? qsTr("Modifier le virement récurrent") : qsTr("Modifier l’échéance")
        font.pixelSize: 17
        font.weight: 700
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }
    IconButton {
        objectName: "editor_close"
        way_out: WaysOut.cancelled
        x: 16 + 294
        y: 16
        width: 34
        icon: "qrc:/qt/qml/Quillmoor/icons/close.svg"
        tooltip: qsTr("Fermer")
        accessible_label: qsTr("Fermer")
        onClicked: root.screen.rule_editor_mode = false
    }

    QQC.ScrollView {
        id: scroll
        objectName: "editor_scroll"
        x: 16
        y: root.body_y
        width: 328
        height: root.body_height
        clip: true
        contentWidth: 310
        QQC.ScrollBar.horizontal.policy: QQC.ScrollBar.AlwaysOff
        QQC.ScrollBar.vertical.policy: form.implicitHeight > scroll.height ? QQC.ScrollBar.AlwaysOn
                                                                            : QQC.ScrollBar.AlwaysOff

        ColumnLayout {
            id: form
            objectName: "editor_form"
            width: 310
            spacing: 10

            RuleField {
                label: qsTr("Type")
                EditorChoice {
                    id: kind_choice
                    objectName: "editor_kind"
                    Layout.preferredWidth: 310
                    // The choices in the order of `kinds`.
                    readonly property var kinds: [RuleKinds.payment, RuleKinds.transfer]
                    model: [qsTr("Opération"), qsTr("Virement")]
                    chosen: kind_choice.kinds.indexOf(root.screen.rule_editor_kind)
                    onPicked: (index) => root.screen.rule_editor_kind = kind_choice.kinds[index]
                }
            }
            RuleField {
                id: label_row
                label: qsTr("Libellé")
                EditorLineEdit {
                    id: editor_label
                    objectName: "editor_label"
                    Layout.preferredWidth: 310
                    placeholderText: qsTr("Loyer")
                    value: root.screen.rule_editor_label
                    onTyped: (text) => root.screen.rule_editor_label = text
                }
                MessageSlot {
                    name: "label_refusal"
                    refuses: editor_label
                    Layout.preferredWidth: 310
                    pixel_size: 12
                    text: root.refusal_of(RuleRefusedFields.label)
                }
            }
            RuleField {
                id: account_row
                label: root.transfer ? qsTr("Compte source") : qsTr("Compte")
                EditorChoice {
                    id: editor_account
                    objectName: "editor_account"
                    Layout.preferredWidth: 310
                    model: root.screen.account_labels
                    chosen: root.screen.recurring_editor_choice
                    onPicked: (index) => {
                        root.screen.recurring_editor_choice = index
                        root.screen.account_selected(index)
                    }
                }
                MessageSlot {
                    name: "account_refusal"
                    refuses: editor_account
                    Layout.preferredWidth: 310
                    pixel_size: 12
                    text: root.refusal_of(RuleRefusedFields.account)
                }
            }
            RuleField {
                id: destination_row
                visible: root.transfer
                label: qsTr("Compte destination")
                EditorChoice {
                    id: editor_destination
                    objectName: "editor_destination"
                    Layout.preferredWidth: 310
                    model: root.screen.destination_labels
                    chosen: root.screen.rule_editor_destination_index
                    onPicked: (index) => root.screen.rule_editor_destination_index = index
                }
                MessageSlot {
                    name: "destination_refusal"
                    refuses: editor_destination
                    Layout.preferredWidth: 310
                    pixel_size: 12
                    text: root.refusal_of(RuleRefusedFields.destination)
                }
            }
            RuleField {
                visible: !root.transfer
                label: qsTr("Sens")
                EditorChoice {
                    objectName: "editor_direction"
                    Layout.preferredWidth: 310
                    model: [qsTr("Dépense"), qsTr("Revenu")]
                    chosen: root.screen.rule_editor_direction
                    onPicked: (index) => {
                        root.screen.rule_editor_direction = index
                        root.screen.kind_selected(index)
                    }
                }
            }
            RuleField {
                visible: !root.transfer
                label: qsTr("Catégorie (facultative)")
                CategoryChoiceField {
                    objectName: "editor_category"
                    Layout.preferredWidth: 310
                    Layout.preferredHeight: 38
                    labels: root.screen.category_labels
                    items: root.screen.category_items
                    open_upwards: true
                    // Within the form's body, below the title row and its close button.
                    bounds: scroll
                    Binding on current_index { value: root.screen.rule_editor_category_index }
                    onSelected: (index) => root.screen.rule_editor_category_index = index
                }
            }
            RuleField {
                id: amount_row
                label: qsTr("Montant")
                EditorLineEdit {
                    id: editor_amount
                    objectName: "editor_amount"
                    Layout.preferredWidth: 310
                    // The regional format's decimal mark, whatever the language.
                    placeholderText: RegionalFormat.decimal_example(12000, RegionalFormat.locale_index)
                    value: root.screen.rule_editor_amount_text
                    onTyped: (text) => root.screen.rule_editor_amount_text = text
                }
                MessageSlot {
                    name: "amount_refusal"
                    refuses: editor_amount
                    Layout.preferredWidth: 310
                    pixel_size: 12
                    text: root.refusal_of(RuleRefusedFields.amount)
                }
            }
            RuleField {
                label: qsTr("Fréquence")
                EditorChoice {
                    objectName: "editor_frequency"
                    Layout.preferredWidth: 310
                    model: [qsTr("Hebdomadaire"), qsTr("Mensuelle"), qsTr("Annuelle")]
                    chosen: root.screen.rule_editor_frequency_index
                    onPicked: (index) => root.screen.rule_editor_frequency_index = index
                }
            }
            RuleField {
                id: start_row
                label: qsTr("Date de début")
                DateField {
                    id: editor_start
                    objectName: "editor_start"
                    Layout.preferredWidth: 310
                    Layout.preferredHeight: 38
                    text: root.screen.rule_editor_start_date
                    // A new rule's start (today) is the program's proposal.
                    proposed: !root.editing
                    onEdited: root.screen.rule_editor_start_date = text
                }
                MessageSlot {
                    name: "start_refusal"
                    refuses: editor_start
                    Layout.preferredWidth: 310
                    pixel_size: 12
                    text: root.refusal_of(RuleRefusedFields.start)
                }
            }
            RuleField {
                id: end_row
                label: qsTr("Date de fin (facultative)")
                DateField {
                    id: editor_end
                    objectName: "editor_end"
                    Layout.preferredWidth: 310
                    Layout.preferredHeight: 38
                    text: root.screen.rule_editor_end_date
                    onEdited: root.screen.rule_editor_end_date = text
                }
                MessageSlot {
                    name: "end_refusal"
                    refuses: editor_end
                    Layout.preferredWidth: 310
                    pixel_size: 12
                    text: root.refusal_of(RuleRefusedFields.end)
                }
            }
            FormCheckBox {
                objectName: "editor_active"
                text: qsTr("Active")
                held: root.screen.rule_active
                onTicked: (checked) => { root.screen.rule_active = checked }
            }
            Text {
                objectName: "editor_change_note"
                visible: root.editing
                Layout.preferredWidth: 310
                text: qsTr("Les modifications s’appliqueront aux prochaines échéances.")
                font.pixelSize: 12
                color: Theme.text_muted
                wrapMode: Text.Wrap
            }
        }
    }

    EditorFooterMessage {
        id: status
        objectName: "editor_status"
        x: 16
        y: root.separator_y - 12 - status.height
        width: 328
        padding: 0
        text: root.refusal_of(RuleRefusedFields.none)
    }

    Rectangle {
        objectName: "editor_separator"
        x: 16
        y: root.separator_y
        width: 328
        height: 1
        color: Theme.border_subtle
    }

    Item {
        objectName: "editor_footer"
        x: 16
        y: root.footer_y
        width: 328
        height: root.footer_height

        // Annuler, Enregistrer, then the delete button at the end, as in every editor's
        // footer; where the three do not fit one row, the delete button takes a row of its
        // own under the other two.
        Button {
            id: cancel_button
            objectName: "editor_cancel"
            way_out: WaysOut.cancelled
            x: 0
            width: implicitWidth + root.footer_share
            height: 34
            text: qsTr("Annuler")
            onClicked: root.screen.rule_editor_mode = false
        }
        Button {
            id: save_button
            objectName: "editor_save"
            way_out: root.editing ? WaysOut.saved : WaysOut.created
            primary: true
            x: cancel_button.x + cancel_button.width + 8
            width: implicitWidth + root.footer_share
            height: 34
            text: qsTr("Enregistrer")
            enabled: !root.screen.busy
            onClicked: root.screen.save_rule()
        }
        Button {
            id: delete_button
            objectName: "editor_delete"
            visible: root.editing
            danger: true
            x: root.delete_row_apart ? 0 : save_button.x + save_button.width + 8
            y: root.delete_row_apart ? 34 + 8 : 0
            width: root.delete_row_apart ? 328 : implicitWidth + root.footer_share
            height: 34
            // A loan's rule is only switched off: the button says so, as the question does.
            text: root.screen.rule_pays_loan ? qsTr("Désactiver la règle") : qsTr("Supprimer la règle")
            enabled: !root.screen.busy
            onClicked: root.screen.delete_asked = true
        }
    }

    // Escape closes the editor as "Annuler" does; Return in a field saves.
    FormKeys {
        // Lying over the shaded page, the panel keeps Tab among its own controls.
        modal: root.screen.editor_over_page
        shows: root.screen.rule_editor_id
        shows_stored: root.editing
        enter_enabled: true
        onEscape_pressed: root.screen.rule_editor_mode = false
        onEnter_pressed: if (save_button.enabled) save_button.clicked()
    }
}
