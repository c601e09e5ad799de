import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/field_caption.js" as FieldCaption
import "../widgets/list_models.js" as ListModels
import "../widgets/refusals.js" as Refusals

// The account editor beside the table: name, stored IBAN with its copy button, IBAN field,
// type, currency (or a code of another currency), opening balance with its notices, owners,
// and the footer with the status line above it. It reads and writes the page's editor values.
Rectangle {
    id: root

    required property var page

    readonly property bool editing: root.page.account_editor_id !== ""
    readonly property bool busy: root.page.accounts_busy
    readonly property var currency_codes: ["EUR", "USD", "GBP", "CHF", "CAD", "BRL", "JPY"]
    // The currency choice's entry after the listed codes: another currency, its code typed in.
    readonly property int other_currency: currency_codes.length
    // The refusal of a field stands in its slot right under it; any other above the footer.
    readonly property int refused_field: root.page.accounts_status_text !== ""
                                         ? root.page.account_editor_refused_field : AccountRefusedFields.none

    function refusal_of(field) {
        return Refusals.under(field, root.refused_field, root.page.accounts_status_text,
                              root.page.accounts_kept_refusals)
    }

    // The field a refusal names is brought into view with the refusal under it.
    RefusalInView {
        objectName: "refusal_in_view"
        refused: new Map([[AccountRefusedFields.name, [name_refusal, name_input]],
                          [AccountRefusedFields.iban, [iban_refusal, iban_input]],
                          [AccountRefusedFields.currency, [currency_refusal, currency_choice]],
                          [AccountRefusedFields.opening, [opening_refusal, opening_input]],
                          [AccountRefusedFields.owners, [owners_refusal, owners_label]],
                          [AccountRefusedFields.deletion, [delete_refusal, delete_button]]]).get(root.refused_field) ?? null
        answer: root.refused_field + " " + root.page.accounts_status_text
    }

    // A cell of the page's row, flush with the window's edges: square, its one visible
    // border the line along the table, as the transaction editor's.
    color: Theme.surface
    border.width: 1
    border.color: Theme.border_subtle

    Text {
        id: title
        objectName: "editor_title"
        x: 20
        y: 18
        width: root.width - 40 - close.width
        text: root.editing ? qsTr("Modifier le compte") : qsTr("Nouveau compte")
        textFormat: Text.PlainText
        font.pixelSize: 17
        font.weight: 700
        color: Theme.text
        elide: Text.ElideRight
    }
    IconButton {
        id: close
        objectName: "editor_close"
        way_out: WaysOut.cancelled
        x: root.width - 12 - width
        y: 10
        icon: "qrc:/qt/qml/Quillmoor/icons/close.svg"
        accessible_label: qsTr("Fermer")
        onClicked: root.page.account_editor_open = false
    }

    Flickable {
        id: body
        objectName: "editor_body"
        x: 0
        y: 56
        width: root.width
        height: Math.max(0, root.height - 56 - status.height - footer.height)
        contentWidth: width
        contentHeight: form.height + 20
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        QQC.ScrollBar.vertical: QQC.ScrollBar {
            policy: body.contentHeight > body.height ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff
        }

        Column {
            id: form
            x: 20
            width: root.width - 40
            spacing: 10

            CaptionText { text: qsTr("Nom du compte") }
            FormTextField {
                id: name_input
                objectName: "name_field"
                width: parent.width
                text: root.page.account_editor_name
                placeholderText: qsTr("Ex. Compte courant")
                onTextEdited: root.page.account_editor_name = text
                Accessible.name: qsTr("Nom du compte")
            }
            MessageSlot {
                id: name_refusal
                name: "name_refusal"
                refuses: name_input
                room_from_first_message: true
                width: parent.width
                pixel_size: 12
                text: root.refusal_of(AccountRefusedFields.name)
            }

            // qmllint disable unqualified
            Loader {
                objectName: "iban_display"
                active: root.editing
                visible: active
                width: parent.width
                sourceComponent: Row {
                    width: form.width
                    spacing: 8
                    Column {
                        width: form.width - (copy.visible ? copy.width + 8 : 0)
                        CaptionText {
                            objectName: "iban_display_caption"
                            text: "IBAN"
                        }
                        Text {
                            objectName: "iban_value"
                            width: parent.width
                            text: root.page.account_iban_text !== "" ? root.page.account_iban_text : qsTr("Non renseigné")
                            textFormat: Text.PlainText
                            // A stored value no field lets the user change here: drawn as its caption
                            // is, muted, in the window's own font (no size of its own).
                            color: Theme.text_muted
                            // The IBAN comes in groups of four: a line breaks only between them.
                            wrapMode: Text.Wrap
                        }
                    }
                    Button {
                        id: copy
                        objectName: "copy_iban_button"
                        visible: root.page.account_iban_text !== ""
                        text: qsTr("Copier l'IBAN")
                        onClicked: root.page.copy_iban()
                    }
                }
            }
            // qmllint enable unqualified

            // The field's own caption says it may stay empty, and is not the stored IBAN's above it.
            CaptionText {
                id: iban_caption
                objectName: "iban_caption"
                text: qsTr("IBAN (facultatif)")
            }
            FormTextField {
                id: iban_input
                objectName: "iban_field"
                width: parent.width
                text: root.page.account_editor_iban
                onTextEdited: root.page.account_editor_iban = text
                Accessible.name: iban_caption.text
            }
            MessageSlot {
                id: iban_refusal
                name: "iban_refusal"
                refuses: iban_input
                room_from_first_message: true
                // The refusal shows a whole IBAN, which does not break: three lines keep it
                // in the body's face.
                lines: 3
                width: parent.width
                pixel_size: 12
                text: root.refusal_of(AccountRefusedFields.iban)
            }

            CaptionText { text: qsTr("Type de compte") }
            // The program's combo box: entries in the theme's colours, the list beside the field.
            ChoiceBox {
                id: type_choice
                objectName: "type_choice"
                width: parent.width
                model: [qsTr("Courant"), qsTr("Épargne"), qsTr("Espèces"), qsTr("Carte de crédit"), qsTr("Investissement")]
                currentIndex: root.page.account_editor_type_index
                onModelChanged: type_choice.currentIndex = Qt.binding(() => root.page.account_editor_type_index)
                onActivated: (index) => root.page.account_editor_type_index = index
                Accessible.name: qsTr("Type de compte")
            }

            CaptionText { text: qsTr("Devise") }
            // The program's combo box: entries in the theme's colours, the list beside the field.
            ChoiceBox {
                id: currency_choice
                objectName: "currency_choice"
                width: parent.width
                enabled: !root.page.account_editor_currency_locked
                model: root.currency_codes.concat([qsTr("Autre devise")])
                currentIndex: root.page.account_editor_currency_index
                // A code of another currency is refused in its own field, where it is typed.
                refusal: currency_code_field.visible || !currency_refusal.holding ? "" : currency_refusal.text
                onModelChanged: currency_choice.currentIndex = Qt.binding(() => root.page.account_editor_currency_index)
                // Locked, it tells why after its value.
                Accessible.description: FieldCaption.described(currency_choice.displayText, currency_choice.refusal !== ""
                                                               ? currency_choice.refusal
                                                               : currency_locked_notice.visible ? currency_locked_notice.text
                                                                                                : "")
                onActivated: (index) => {
                    root.page.account_editor_currency_index = index
                    if (index < root.other_currency) {
                        root.page.account_editor_currency_code = root.currency_codes[index]
                    } else if (root.currency_codes.indexOf(root.page.account_editor_currency_code) >= 0) {
                        // Another currency is typed afresh: a listed code left in the field
                        // would be saved unnoticed.
                        root.page.account_editor_currency_code = ""
                    }
                }
                Accessible.name: qsTr("Devise")
            }
            FormTextField {
                id: currency_code_field
                objectName: "currency_code_field"
                visible: root.page.account_editor_currency_index === root.other_currency
                enabled: !root.page.account_editor_currency_locked
                width: parent.width
                text: root.page.account_editor_currency_code
                placeholderText: qsTr("Code ISO à trois lettres")
                maximumLength: 3
                refusal: currency_refusal.holding ? currency_refusal.text : ""
                onTextEdited: root.page.account_editor_currency_code = text.toUpperCase()
                Accessible.name: qsTr("Code ISO à trois lettres")
            }
            MessageSlot {
                id: currency_refusal
                name: "currency_refusal"
                room_from_first_message: true
                width: parent.width
                pixel_size: 12
                text: root.refusal_of(AccountRefusedFields.currency)
            }
            Text {
                id: currency_locked_notice
                objectName: "currency_locked_notice"
                // Says how the account opened stands: laid out at the opening.
                readonly property bool form_section: true
                visible: root.page.account_editor_currency_locked
                width: parent.width
                text: root.page.account_editor_lock_cause === AccountCurrencyLocks.opening_balance
                      ? qsTr("La devise ne peut plus être modifiée tant qu’un solde de départ est enregistré.")
                      : root.page.account_editor_lock_cause === AccountCurrencyLocks.reconciliation
                      ? qsTr("La devise ne peut plus être modifiée : un rapprochement a été confirmé sur ce compte.")
                      : root.page.account_editor_lock_cause === AccountCurrencyLocks.schedule
                      ? qsTr("La devise ne peut plus être modifiée : une échéance ou un prêt utilise ce compte.")
                      : qsTr("La devise ne peut plus être modifiée après l’enregistrement d’opérations.")
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Theme.text_muted
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            CaptionText { text: qsTr("Solde de départ") }
            Row {
                width: parent.width
                spacing: 8
                FormTextField {
                    id: opening_input
                    objectName: "opening_field"
                    width: parent.width - sign.width - 8
                    enabled: !root.page.account_editor_opening_locked
                    text: root.page.account_editor_opening_balance
                    // A new account's zero balance is the program's proposal.
                    proposed: !root.editing
                    placeholderText: RegionalFormat.decimal_example(0, RegionalFormat.locale_index)
                    onTextEdited: root.page.account_editor_opening_balance = text
                    notice: opening_locked_notice.visible ? opening_locked_notice.text : ""
                    Accessible.name: qsTr("Solde de départ")
                }
                Text {
                    id: sign
                    height: opening_input.height
                    verticalAlignment: Text.AlignVCenter
                    text: root.page.account_editor_currency_code === "EUR" ? "€" : root.page.account_editor_currency_code
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    color: Theme.text_muted
                }
            }
            MessageSlot {
                id: opening_refusal
                name: "opening_refusal"
                refuses: opening_input
                room_from_first_message: true
                width: parent.width
                pixel_size: 12
                text: root.refusal_of(AccountRefusedFields.opening)
            }
            // Exactly one of the three opening notices shows: locked, what a change
            // recalculates (an existing account), or the import hint (a new one).
            Text {
                id: opening_locked_notice
                objectName: "opening_locked_notice"
                readonly property bool form_section: true
                visible: root.page.account_editor_id !== "" && root.page.account_editor_opening_locked
                width: parent.width
                text: qsTr("Le solde de départ ne peut plus être modifié : un rapprochement confirme déjà le solde de ce compte.")
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Theme.text_muted
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "opening_recalculation_notice"
                readonly property bool form_section: true
                visible: root.page.account_editor_id !== "" && !root.page.account_editor_opening_locked
                width: parent.width
                // The date arrives in the user's format and is shown as it is.
                text: root.page.account_editor_opening_date !== ""
                      ? qsTr("Modifier le solde de départ recalcule tous les soldes de ce compte depuis le %1.").arg(root.page.account_editor_opening_date)
                      : qsTr("Modifier le solde de départ recalcule tous les soldes de ce compte. Il sera daté de la première opération du compte.")
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Theme.text_muted
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "opening_import_hint"
                readonly property bool form_section: true
                visible: root.page.account_editor_id === ""
                width: parent.width
                text: qsTr("Si vous prévoyez d'importer tout l'historique du compte, adaptez le solde de départ pour éviter de compter deux fois les opérations.")
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Theme.text_muted
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            CaptionText { id: owners_label; text: qsTr("Titulaires") }
            Repeater {
                id: owner_boxes
                model: root.page.account_owner_choices
                // qmllint disable unqualified
                delegate: OwnerCheckBox {
                    id: owner
                    required property int index
                    required property var model
                    objectName: "owner_" + owner.index
                    width: form.width
                    text: owner.model.name
                    // The row is updated in place: the box follows it after a tick.
                    held: owner.model.selected
                    onTicked: root.page.toggle_owner(owner.model.id)
                    Accessible.name: owner.model.name
                }
                // qmllint enable unqualified
            }
            MessageSlot {
                id: owners_refusal
                name: "owners_refusal"
                width: parent.width
                pixel_size: 12
                text: root.refusal_of(AccountRefusedFields.owners)
                alert: true
                refuses: owner_boxes.count > 0 ? owner_boxes.itemAt(0) : null
            }

            Button {
                id: delete_button
                objectName: "delete_account_button"
                visible: root.editing
                text: qsTr("Supprimer le compte")
                danger: true
                enabled: !root.busy
                onClicked: root.page.ask_delete(root.page.account_editor_id, root.page.account_editor_name)
            }
            // Why the account was not deleted, beside the button that asked.
            MessageSlot {
                id: delete_refusal
                name: "delete_refusal"
                visible: root.editing
                room_from_first_message: true
                width: parent.width
                pixel_size: 12
                text: root.refusal_of(AccountRefusedFields.deletion)
                alert: true
                refuses: delete_button
            }
        }
    }

    // A refusal of no field stays in view above the footer's buttons, however far the form
    // is scrolled.
    EditorFooterMessage {
        id: status
        objectName: "editor_status"
        y: footer.y - status.height
        width: root.width
        text: root.refusal_of(AccountRefusedFields.none)
    }

    Item {
        id: footer
        y: root.height - height
        width: root.width
        height: 64

        Rectangle { width: parent.width; height: 1; color: Theme.separator }

        Row {
            x: 20
            y: 14
            spacing: 8
            Button {
                objectName: "cancel_button"
                way_out: WaysOut.cancelled
                width: (footer.width - 40 - 8) / 2
                text: qsTr("Annuler")
                enabled: !root.busy
                onClicked: root.page.account_editor_open = false
            }
            Button {
                id: save_button
                objectName: "save_button"
                way_out: root.editing ? WaysOut.saved : WaysOut.created
                width: (footer.width - 40 - 8) / 2
                primary: true
                text: root.editing ? qsTr("Enregistrer") : qsTr("Créer le compte")
                enabled: !root.busy
                onClicked: root.page.save_account(root.page.account_editor_name, root.page.account_editor_currency_code,
                                                  root.page.account_editor_opening_balance,
                                                  root.page.account_editor_type_index, root.page.account_editor_iban)
            }
        }
    }

    // Escape closes the editor as "Annuler" does; Return in a field saves. It opens with the
    // focus in the account's name, so that a name typed at once goes there.
    FormKeys {
        // Lying over the shaded page, the panel keeps Tab among its own controls.
        modal: root.page.editor_over_page
        shows: root.page.account_editor_id
        shows_stored: root.editing
        first_focus: name_input
        enter_enabled: true
        onEscape_pressed: if (!root.busy) root.page.account_editor_open = false
        onEnter_pressed: if (save_button.enabled) save_button.clicked()
    }
}
