import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/list_models.js" as ListModels
import "../widgets/refusals.js" as Refusals

// The bank reconciliation beside the table: the account, the statement's date and balance,
// "Calculer l’écart", the comparison, and "Confirmer" once the statement balances. Every
// action names the account by its row; the controller checks that the row still holds the
// account the panel was opened for.
Rectangle {
    id: root

    required property var page

    readonly property bool busy: root.page.accounts_busy
    // Whether the figures of a statement checked stand in the summary: the result of the
    // press, read out as it comes (the eye reads it before "Confirmer").
    readonly property bool computed: root.page.reconciliation_difference_text !== "—"

    function refusal_of(field) {
        return Refusals.under(field, root.page.reconciliation_refused_field, root.page.reconciliation_error,
                              root.page.reconciliation_kept_refusals)
    }

    // The check the user asks for: what does not read is refused under its field.
    function check() {
        root.page.reconciliation_date_changed(root.page.reconciliation_date_text, root.page.reconciliation_account_index,
                                              root.page.reconciliation_balance_text)
    }
    // The check that follows the date typed or the account chosen: a balance not typed yet is
    // no fault until the user asks.
    function follow_edit() {
        root.page.reconciliation_statement_edited(root.page.reconciliation_date_text,
                                                  root.page.reconciliation_account_index,
                                                  root.page.reconciliation_balance_text)
    }

    // A cell of the page's row, flush with the window's edges: square, its one visible
    // border the line along the table, as the transaction editor's.
    color: Theme.surface
    border.width: 1
    border.color: Theme.border_subtle

    Text {
        objectName: "panel_title"
        x: 20
        y: 18
        width: root.width - 40 - close.width
        text: qsTr("Rapprochement bancaire")
        textFormat: Text.PlainText
        font.pixelSize: 17
        font.weight: 700
        color: Theme.text
        elide: Text.ElideRight
    }
    IconButton {
        id: close
        objectName: "panel_close"
        way_out: WaysOut.cancelled
        x: root.width - 12 - width
        y: 10
        icon: "qrc:/qt/qml/Quillmoor/icons/close.svg"
        accessible_label: qsTr("Fermer")
        onClicked: root.page.reconciliation_open = false
    }

    // The room between the title and the footer.
    readonly property real body_room: Math.max(0, root.height - 56 - footer.height)

    Flickable {
        id: body
        objectName: "panel_body"
        y: 56
        width: root.width
        // The form keeps its top whatever the refusal does: it gives up its bottom to the
        // refusal only where the refusal cannot stand under the figures.
        height: Math.max(0, Math.min(root.body_room, error_line.y - 56))
        contentWidth: width
        contentHeight: form.height + 20
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: form
            x: 20
            width: root.width - 40
            spacing: 10

            CaptionText { objectName: "account_caption"; text: qsTr("Compte") }
            ChoiceBox {
                id: account_choice
                objectName: "account_choice"
                width: parent.width
                model: root.page.account_choices
                currentIndex: root.page.reconciliation_account_index
                onModelChanged: account_choice.currentIndex = Qt.binding(() => root.page.reconciliation_account_index)
                onActivated: (index) => {
                    root.page.reconciliation_account_index = index
                    root.follow_edit()
                }
                Accessible.name: qsTr("Compte")
                // Account names as stored: never shown as markup, and a long one wraps and
                // shrinks within the field rather than lose its end.
                contentItem: Text {
                    leftPadding: 10
                    rightPadding: account_choice.indicator.width + 10
                    text: account_choice.displayText
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    color: Theme.text
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 9
                }
            }

            CaptionText { objectName: "date_caption"; text: qsTr("Date du relevé") }
            DateField {
                id: statement_date
                objectName: "statement_date"
                width: parent.width
                caption: qsTr("Date du relevé")
                text: root.page.reconciliation_date_text
                // Today and the account's balance, proposed for the statement the user reads.
                proposed: true
                onEdited: {
                    root.page.reconciliation_date_text = text
                    root.follow_edit()
                }
            }
            // Refused only once a check is asked: no room until then.
            MessageSlot {
                name: "date_refusal"
                refuses: statement_date
                room_from_first_message: true
                width: parent.width
                pixel_size: 12
                text: root.refusal_of(ReconciliationRefusedFields.statement_date)
            }

            CaptionText { objectName: "balance_caption"; text: qsTr("Solde indiqué par la banque") }
            FormTextField {
                id: statement_balance
                objectName: "statement_balance"
                width: parent.width
                text: root.page.reconciliation_balance_text
                proposed: true
                placeholderText: RegionalFormat.decimal_example(0, RegionalFormat.locale_index)
                onTextEdited: root.page.reconciliation_balance_text = text
                Accessible.name: qsTr("Solde indiqué par la banque")
            }
            MessageSlot {
                name: "balance_refusal"
                refuses: statement_balance
                room_from_first_message: true
                width: parent.width
                pixel_size: 12
                text: root.refusal_of(ReconciliationRefusedFields.statement_balance)
            }

            Button {
                objectName: "compute_button"
                text: qsTr("Calculer l’écart")
                onClicked: root.check()
            }

            Rectangle {
                objectName: "summary"
                width: parent.width
                height: summary.height + 24
                radius: 8
                color: Theme.surface_muted
                Column {
                    id: summary
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 4
                    Text {
                        objectName: "computed_line"
                        width: parent.width
                        Accessible.role: root.computed ? Accessible.AlertMessage : Accessible.StaticText
                        Accessible.name: text
                        text: LabelledText.labelled(qsTr("Solde Quillmoor"), root.page.reconciliation_computed_balance_text, UiLanguage.index)
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        color: Theme.text
                        wrapMode: Text.Wrap
                    }
                    Text {
                        objectName: "bank_line"
                        width: parent.width
                        Accessible.role: root.computed ? Accessible.AlertMessage : Accessible.StaticText
                        Accessible.name: text
                        text: LabelledText.labelled(qsTr("Solde banque"), root.page.reconciliation_statement_text, UiLanguage.index)
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        color: Theme.text
                        wrapMode: Text.Wrap
                    }
                    Text {
                        objectName: "difference_line"
                        width: parent.width
                        Accessible.role: root.computed ? Accessible.AlertMessage : Accessible.StaticText
                        Accessible.name: text
                        text: LabelledText.labelled(qsTr("Écart"), root.page.reconciliation_difference_text, UiLanguage.index)
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        font.weight: 600
                        color: root.page.reconciliation_balanced ? Theme.success
                             : root.page.reconciliation_difference_text === "—" ? Theme.text : Theme.error
                        wrapMode: Text.Wrap
                    }
                }
            }

            Text {
                objectName: "difference_notice"
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
                visible: !root.page.reconciliation_balanced && root.page.reconciliation_difference_text !== "—"
                         && root.page.reconciliation_error === ""
                width: parent.width
                text: LabelledText.labelled(qsTr("Écart non nul, à corriger"), root.page.reconciliation_difference_text, UiLanguage.index)
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Theme.warning
                wrapMode: Text.Wrap
            }
        }
    }

    // A refusal stands right under the figures it is about, or just above "Confirmer"
    // where the form is taller than the panel: in view, however far the form is scrolled.
    EditorFooterMessage {
        id: error_line
        objectName: "reconciliation_error"
        y: Math.min(56 + form.height + 20, footer.y - error_line.height)
        width: root.width
        // A refusal of the typed date or balance stands under its field instead.
        text: root.page.reconciliation_refused_field === ReconciliationRefusedFields.none ? root.page.reconciliation_error : ""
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
                objectName: "panel_cancel"
                way_out: WaysOut.cancelled
                width: (footer.width - 40 - 8) / 2
                text: qsTr("Annuler")
                onClicked: root.page.reconciliation_open = false
            }
            Button {
                objectName: "confirm_button"
                way_out: WaysOut.confirmed
                width: (footer.width - 40 - 8) / 2
                primary: true
                text: qsTr("Confirmer")
                enabled: root.page.reconciliation_balanced && !root.busy
                onClicked: root.page.add_reconciliation(root.page.reconciliation_date_text,
                                                        root.page.reconciliation_account_index,
                                                        root.page.reconciliation_balance_text)
            }
        }
    }

    // Escape closes the panel as "Annuler" does; Return in a field computes the gap, as
    // "Calculer l’écart" does: confirming stays a press of its own. It opens with the focus
    // in its first field, the account.
    FormKeys {
        // Lying over the shaded page, the panel keeps Tab among its own controls.
        modal: root.page.editor_over_page
        first_focus: account_choice
        enter_enabled: true
        onEscape_pressed: root.page.reconciliation_open = false
        onEnter_pressed: root.check()
    }
}
