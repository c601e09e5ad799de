import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The inline form of the general settings that sets, changes or removes the opening
// password. It holds no state: `host` is the General section, whose password members
// the page links to the window; the controller reads the typed texts from there, checks
// everything and answers through the same members.
Item {
    id: root

    required property var host

    // The panel's column never grows past 420 px.
    readonly property real column_width: Math.min(root.width, 420)
    readonly property bool edit_mode: root.host.open_password_mode === OpenPasswordModes.edit
    readonly property bool remove_mode: root.host.open_password_mode === OpenPasswordModes.remove
    readonly property bool busy: root.host.open_password_busy

    implicitHeight: column.implicitHeight

    // The field a refusal names and the refusal, or none.
    function refused_items() {
        const code = root.host.open_password_error
        return code === OpenPasswordRefusals.current_password && current_field.item ? [current_field, current_refusal]
             : code === OpenPasswordRefusals.too_short || code === OpenPasswordRefusals.too_long ? [new_field, new_note]
             : code === OpenPasswordRefusals.confirmation ? [confirm_field, error_row] : null
    }
    // The field a refusal names is brought into view with its refusal under it, as the refusal
    // comes, as the panel is made anew while it stands, and whenever the page lays it out anew.
    RefusalInView {
        objectName: "refusal_in_view"
        refused: {
            const items = root.refused_items()
            return items ? [items[1], items[0]] : null
        }
        answer: root.host.open_password_error
    }
    // Made anew with its tab (a visit to another tab and back) while it holds a refusal: the
    // keyboard, which the panel gave its first field, goes to the field the refusal names.
    // qmllint disable type
    // (the linter reads Qt.callLater as a value; it calls the function once this turn is over)
    Component.onCompleted: Qt.callLater(root.give_refused_field_the_keyboard)
    // qmllint enable type
    function give_refused_field_the_keyboard() {
        const shown = root.refused_items()
        if (shown && shown[0].item) shown[0].item.take_keyboard_by_tab()
    }

    function error_text(code) {
        switch (code) {
        case OpenPasswordRefusals.too_short: return qsTr("Le mot de passe doit contenir au moins 4 caractères.")
        case OpenPasswordRefusals.too_long: return qsTr("Le mot de passe est trop long (128 caractères maximum).")
        case OpenPasswordRefusals.confirmation: return qsTr("La confirmation ne correspond pas.")
        case OpenPasswordRefusals.current_password: return qsTr("Le mot de passe actuel est incorrect.")
        default: return qsTr("Impossible d’enregistrer le mot de passe.")
        }
    }

    Column {
        id: column
        width: root.column_width
        spacing: 10

        Loader {
            id: current_field
            objectName: "current_field"
            active: root.host.open_password_enabled
            width: column.width
            visible: active
            // qmllint disable unqualified
            sourceComponent: PasswordField {
                label: qsTr("Mot de passe actuel")
                refusal: current_refusal.holding ? current_refusal.text : ""
                enabled: !root.busy
                Binding on text { value: root.host.open_password_current_text }
                onTextChanged: root.host.open_password_current_text = text
                onText_edited: root.host.open_password_error = OpenPasswordRefusals.none
            }
            // qmllint enable unqualified
        }
        // Each refusal right under the field it names. The current password's is refused only
        // at a press of the action: no room until then.
        MessageSlot {
            id: current_refusal
            name: "current_refusal"
            room_from_first_message: true
            width: column.width
            text: root.host.open_password_error === OpenPasswordRefusals.current_password && root.host.open_password_enabled
                  ? root.error_text(OpenPasswordRefusals.current_password) : ""
        }
        Loader {
            id: new_field
            objectName: "new_field"
            active: root.edit_mode
            width: column.width
            visible: active
            // qmllint disable unqualified
            sourceComponent: PasswordField {
                label: qsTr("Nouveau mot de passe")
                refusal: new_refusal.holding ? new_refusal.text : ""
                enabled: !root.busy
                Binding on text { value: root.host.open_password_new_text }
                onTextChanged: root.host.open_password_new_text = text
                onText_edited: root.host.open_password_error = OpenPasswordRefusals.none
            }
            // qmllint enable unqualified
        }
        // The new password's note, whose place, kept while there is none, its refusal takes:
        // the fields and buttons below stay under the pointer when it appears or goes.
        Item {
            id: new_note
            objectName: "new_note"
            width: column.width
            height: root.edit_mode ? new_refusal.height : 0

            SettingsText {
                objectName: "hint"
                readonly property bool form_section: true
                visible: root.edit_mode && !new_refusal.holding
                width: column.width
                text: qsTr("4 caractères minimum.")
                font.pixelSize: 12
                color: Theme.text_muted
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            MessageSlot {
                id: new_refusal
                name: "new_refusal"
                shown: root.edit_mode && (root.host.open_password_error === OpenPasswordRefusals.too_short
                                          || root.host.open_password_error === OpenPasswordRefusals.too_long)
                width: column.width
                text: root.error_text(root.host.open_password_error)
            }
        }
        Loader {
            id: confirm_field
            objectName: "confirm_field"
            active: root.edit_mode
            width: column.width
            visible: active
            // qmllint disable unqualified
            sourceComponent: PasswordField {
                label: qsTr("Confirmer le mot de passe")
                refusal: root.host.open_password_error === OpenPasswordRefusals.confirmation && error_row.holding
                         ? error_row.text : ""
                enabled: !root.busy
                Binding on text { value: root.host.open_password_confirm_text }
                onTextChanged: root.host.open_password_confirm_text = text
                onText_edited: root.host.open_password_error = OpenPasswordRefusals.none
            }
            // qmllint enable unqualified
        }
        // The confirmation's refusal, or one that names no field.
        MessageSlot {
            id: error_row
            name: "error_row"
            shown: root.host.open_password_error === OpenPasswordRefusals.confirmation
                   || root.host.open_password_error >= OpenPasswordRefusals.save_failed
            width: column.width
            text: root.error_text(root.host.open_password_error)
        }
        Row {
            objectName: "action_row"
            spacing: 10
            Button {
                id: cancel_button
                objectName: "cancel_button"
                way_out: WaysOut.cancelled
                text: qsTr("Annuler")
                enabled: !root.busy
                onClicked: {
                    root.host.open_password_mode = OpenPasswordModes.closed
                    root.host.open_password_error = OpenPasswordRefusals.none
                    root.host.open_password_current_text = ""
                    root.host.open_password_new_text = ""
                    root.host.open_password_confirm_text = ""
                }
            }
            Button {
                id: save_button
                objectName: "save_button"
                way_out: WaysOut.saved
                visible: root.edit_mode
                primary: true
                text: root.busy ? qsTr("Vérification…") : qsTr("Enregistrer")
                enabled: !root.busy
                onClicked: root.host.set_open_password()
            }
            Button {
                id: remove_button
                objectName: "remove_button"
                way_out: WaysOut.deleted
                visible: root.remove_mode
                danger: true
                text: root.busy ? qsTr("Vérification…") : qsTr("Supprimer le mot de passe")
                enabled: !root.busy && root.host.open_password_current_text !== ""
                onClicked: root.host.remove_open_password()
            }
        }
    }

    // Escape leaves the password as it is, as "Annuler" does; Return in any of its fields
    // runs the panel's one action, the save or the removal.
    FormKeys {
        modal: false
        enter_enabled: true
        onEscape_pressed: if (cancel_button.enabled) cancel_button.clicked()
        onEnter_pressed: {
            const action = root.edit_mode ? save_button : remove_button
            if (action.visible && action.enabled) {
                action.clicked()
            }
        }
    }
}
