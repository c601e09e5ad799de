import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor
import "../widgets/loading.js" as Loading
import "../widgets/list_models.js" as ListModels

// The editor docked at the page's right edge, in which one transaction or transfer is
// created or corrected. It is a frame: title, Close, the notices, the one editing section
// that fits the mode and the protection of the item, and the actions. Its values are the
// page's; closing only sets the page's mode back to 0.
Rectangle {
    id: root

    required property var page

    readonly property int mode: root.page.editor_mode
    readonly property int protection: root.page.editor_protection_kind
    readonly property bool existing: root.page.editor_transaction_id !== ""
    readonly property bool transaction_mode: root.mode === TransactionEditorModes.transaction
    readonly property bool transfer_mode: root.mode === TransactionEditorModes.transfer
    readonly property bool busy: root.page.transactions_busy || root.page.editor_busy
    readonly property bool has_splits: ListModels.row_count(root.page.editor_split_lines) > 0

    // The footer's stretching buttons (Cancel and the save) share what the delete button, at
    // its natural width, and the spacing leave: equally, unless a label needs more than its
    // share, in which case that button keeps its natural width and the other takes the rest,
    // so that the two never run past the editor's edge.
    readonly property int footer_stretching: 1 + (root.transaction_mode ? 1 : 0) + (root.transfer_mode ? 1 : 0)
    readonly property real footer_room: 358 - 8 * (root.footer_stretching - 1)
                                        - (delete_action.visible ? delete_action.implicitWidth + 8 : 0)
    readonly property real footer_share: root.footer_room / root.footer_stretching
    readonly property real save_natural_width: root.transfer_mode ? save_transfer_action.implicitWidth
                                                                  : save_correction_action.implicitWidth

    function footer_width(natural, other_natural) {
        return Math.max(natural, root.footer_room - Math.max(other_natural, root.footer_share))
    }

    function close_editor() {
        root.page.editor_mode = TransactionEditorModes.closed
    }

    function save_transaction() {
        const p = root.page
        if (p.editor_protection_kind === TransactionProtections.loan_payment) {
            p.save_mortgage_payment_correction(p.editor_transaction_id, p.mortgage_payment_principal_text,
                                               p.mortgage_payment_interest_text, p.mortgage_payment_insurance_text,
                                               p.mortgage_payment_category_index)
        } else {
            p.save_transaction(p.editor_account_index, p.editor_date, p.editor_is_credit, p.editor_amount,
                               p.editor_label, p.editor_category_index, p.editor_status_index,
                               p.planned_provenance_choice, p.occurrence_index)
        }
    }

    function save_transfer() {
        const p = root.page
        if (p.transfer_kind === TransferKinds.between_accounts) {
            p.save_transfer(p.transfer_source_index, p.transfer_destination_index, p.transfer_date, p.transfer_amount,
                            p.transfer_label, p.transfer_status_index, p.planned_provenance_choice, p.occurrence_index)
        } else {
            p.record_asset_transfer(p.transfer_kind, p.transfer_source_index, p.transfer_asset_index, p.transfer_date,
                                    p.transfer_amount, p.transfer_label)
        }
    }

    objectName: "editor_panel"
    width: 390
    color: Theme.surface
    border.width: 1
    border.color: Theme.border_subtle

    ColumnLayout {
        x: 16
        y: 16
        width: 358
        height: Math.max(0, root.height - 32)
        spacing: 10

        RowLayout {
            objectName: "editor_header"
            Layout.preferredWidth: 358
            Layout.minimumHeight: 34
            Layout.maximumHeight: 34
            spacing: 0

            Text {
                objectName: "editor_title"
                Layout.fillWidth: true
                Layout.fillHeight: true
                text: root.transaction_mode ? (root.existing ? qsTr("Modifier la transaction") : qsTr("Nouvelle opération"))
                                            : (root.page.transfer_id !== "" ? qsTr("Modifier le virement") : qsTr("Nouveau virement"))
                font.pixelSize: 17
                font.weight: 700
                color: Theme.text
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            IconButton {
                objectName: "close_button"
                way_out: WaysOut.cancelled
                Layout.preferredWidth: 34
                Layout.preferredHeight: 34
                icon: "qrc:/qt/qml/Quillmoor/icons/close.svg"
                accessible_label: qsTr("Fermer")
                // A protected entry's editor opens on its ×, the one control it offers: heard
                // with why the entry cannot be changed here.
                notice: linked_notice.visible ? linked_notice.text : reconciled_notice.visible ? reconciled_notice.text : ""
                onClicked: root.close_editor()
            }
        }

        // A stored transaction keeps the loading line's room once its check finds it
        // unprotected, so that the form does not move under the pointer when it arrives.
        Item {
            objectName: "loading_line"
            readonly property bool form_section: true
            visible: root.transaction_mode && root.existing && (root.protection === TransactionProtections.loading || root.protection === TransactionProtections.none)
            Layout.preferredWidth: 358
            Layout.preferredHeight: loading_notice.implicitHeight

            EditorNotice {
                id: loading_notice
                objectName: "loading_notice"
                width: 358
                visible: root.protection === TransactionProtections.loading
                text: Loading.word(UiLanguage.index)
            }
        }
        // The notices above the form depend on what the editor was opened on: they are laid
        // out when it opens and stay while it is used.
        // The dates typed here are read in the running regional format until the restart.
        EditorNotice {
            objectName: "regional_format_notice"
            readonly property bool form_section: true
            visible: root.page.regional_format_pending
            text: qsTr("Le format régional choisi s’applique au prochain démarrage.")
        }
        EditorNotice {
            objectName: "recurring_notice"
            readonly property bool form_section: true
            visible: root.transaction_mode && root.protection === TransactionProtections.recurring
            text: qsTr("Cette transaction provient d'une règle récurrente. La modification de sa date ou de son montant concerne uniquement cette opération. Les prochaines échéances restent inchangées.")
        }
        EditorNotice {
            id: linked_notice
            objectName: "linked_notice"
            readonly property bool form_section: true
            visible: root.transaction_mode && root.protection === TransactionProtections.linked
            text: qsTr("Cette opération liée nécessite un parcours de correction spécifique et reste protégée.")
        }
        EditorNotice {
            id: reconciled_notice
            objectName: "reconciled_notice"
            readonly property bool form_section: true
            visible: (root.transaction_mode || root.transfer_mode) && root.protection === TransactionProtections.reconciled
            text: qsTr("Cette opération est protégée par un rapprochement confirmé. La correction directe est impossible.")
        }

        Loader {
            objectName: "section_loader"
            Layout.preferredWidth: 358
            Layout.fillHeight: true
            Layout.minimumHeight: 50
            sourceComponent: root.transfer_mode ? transfer_component
                           : !root.transaction_mode ? null
                           : root.protection === TransactionProtections.loan_payment ? correction_component : form_component
        }

        // A refusal stands above the footer it answers, taking its room from the section's
        // bottom: the fields above keep their places when it appears or goes.
        EditorNotice {
            objectName: "status_notice"
            alert: true
            // The forms' own refusals (the account, the date, the amount, the split) stand
            // beside what they name; the transfer form names its accounts, date, amount and label,
            // a loan payment's correction the part of its split or its category.
            readonly property int refused: root.page.transactions_refused_field
            readonly property bool in_correction: refused === TransactionRefusedFields.principal
                                                  || refused === TransactionRefusedFields.interest
                                                  || refused === TransactionRefusedFields.insurance
                                                  || refused === TransactionRefusedFields.payment_category
            readonly property bool in_transfer: refused === TransactionRefusedFields.amount
                                                || refused === TransactionRefusedFields.account
                                                || refused === TransactionRefusedFields.date
                                                || refused === TransactionRefusedFields.label
            readonly property bool in_form: (root.transaction_mode && root.protection !== TransactionProtections.loan_payment
                                             && refused !== TransactionRefusedFields.none)
                                            || (root.transaction_mode && root.protection === TransactionProtections.loan_payment
                                                && in_correction)
                                            || (root.transfer_mode && in_transfer)
            visible: root.page.transactions_status_text !== "" && !in_form
            text: in_form ? "" : root.page.transactions_status_text
            textFormat: Text.PlainText
            color: Theme.error
        }

        Rectangle {
            objectName: "editor_separator"
            Layout.preferredWidth: 358
            Layout.preferredHeight: 1
            color: Theme.border_subtle
        }

        RowLayout {
            objectName: "quick_actions"
            visible: root.transaction_mode && root.existing && (root.protection === TransactionProtections.none || root.protection === TransactionProtections.recurring)
            Layout.preferredWidth: 358
            Layout.minimumHeight: 34
            Layout.maximumHeight: 34
            spacing: 8

            Button {
                objectName: "duplicate_button"
                Layout.fillWidth: true
                Layout.preferredHeight: 34
                text: qsTr("Dupliquer")
                icon: "qrc:/qt/qml/Quillmoor/icons/duplicate.svg"
                show_icon: true
                subtle: true
                enabled: !root.busy
                onClicked: root.page.duplicate_transaction()
            }
            Button {
                objectName: "make_recurring_button"
                visible: root.protection === TransactionProtections.none
                Layout.fillWidth: true
                Layout.preferredHeight: 34
                text: qsTr("Vers échéancier")
                accessible_label: qsTr("Créer une règle récurrente à partir de cette opération")
                icon: "qrc:/qt/qml/Quillmoor/icons/recurrence.svg"
                show_icon: true
                subtle: true
                enabled: !root.busy && !root.has_splits
                onClicked: root.page.make_recurring_from_transaction()
            }
        }

        Button {
            objectName: "cancel_transaction_button"
            visible: root.transaction_mode && root.existing && (root.protection === TransactionProtections.recurring || root.protection === TransactionProtections.loan_payment)
            Layout.preferredWidth: 358
            Layout.preferredHeight: 34
            text: qsTr("Annuler cette opération")
            danger: true
            enabled: !root.busy
            onClicked: root.page.cancellation_dialog_open = true
        }

        RowLayout {
            objectName: "editor_footer"
            Layout.preferredWidth: 358
            Layout.minimumHeight: 34
            Layout.maximumHeight: 34
            spacing: 8

            Button {
                id: cancel_action
                objectName: "cancel_button"
                way_out: WaysOut.cancelled
                // Equal shares, but never less than the label needs.
                Layout.preferredWidth: root.footer_width(implicitWidth, root.save_natural_width)
                Layout.minimumWidth: implicitWidth
                Layout.preferredHeight: 34
                text: qsTr("Annuler")
                enabled: !root.busy
                onClicked: root.close_editor()
            }
            Button {
                id: save_correction_action
                objectName: "save_correction_button"
                way_out: root.existing ? WaysOut.saved : WaysOut.created
                visible: root.transaction_mode
                // Equal shares, but never less than the label needs.
                Layout.preferredWidth: root.footer_width(implicitWidth, cancel_action.implicitWidth)
                Layout.minimumWidth: implicitWidth
                Layout.preferredHeight: 34
                text: root.protection === TransactionProtections.loan_payment ? qsTr("Enregistrer la correction") : qsTr("Enregistrer")
                primary: true
                enabled: !root.busy && (root.protection === TransactionProtections.none
                                        || root.protection === TransactionProtections.recurring
                                        || root.protection === TransactionProtections.loan_payment)
                onClicked: root.save_transaction()
            }
            Button {
                id: save_transfer_action
                objectName: "save_transfer_button"
                way_out: root.page.transfer_id !== "" ? WaysOut.saved : WaysOut.created
                visible: root.transfer_mode
                // Equal shares, but never less than the label needs.
                Layout.preferredWidth: root.footer_width(implicitWidth, cancel_action.implicitWidth)
                Layout.minimumWidth: implicitWidth
                Layout.preferredHeight: 34
                text: qsTr("Enregistrer")
                primary: true
                enabled: !root.busy && root.protection === TransactionProtections.none
                         && ListModels.row_count(root.page.editor_account_labels) > 0
                         && ListModels.row_count(root.page.transfer_kind === TransferKinds.between_accounts ? root.page.transfer_destination_accounts
                                                                               : root.page.transfer_asset_choices) > 0
                onClicked: root.save_transfer()
            }
            // The delete keeps its natural width and stands last, right of the save, in a
            // transaction's footer as in a transfer's.
            PlainTextButton {
                id: delete_action
                objectName: "delete_button"
                visible: (root.transaction_mode && root.existing && root.protection === TransactionProtections.none)
                         || (root.transfer_mode && root.page.transfer_id !== "" && root.protection === TransactionProtections.none)
                Layout.minimumHeight: 32
                text: qsTr("Supprimer")
                enabled: !root.busy
                onClicked: root.page.delete_dialog_open = true
            }
        }
    }

    // The sections read the dialog by id, which qmllint cannot see.
    // qmllint disable unqualified
    Component {
        id: form_component
        TransactionEditorForm {
            page: root.page
        }
    }
    Component {
        id: transfer_component
        TransferSection {
            page: root.page
        }
    }
    Component {
        id: correction_component
        MortgagePaymentCorrectionSection {
            page: root.page
        }
    }
    // qmllint enable unqualified

    // Escape closes the editor as "Annuler" does; Return in a field saves, as the footer's
    // primary button would. The table beside it stays in the keyboard's reach.
    FormKeys {
        // Lying over the shaded page, the panel keeps Tab among its own controls.
        modal: root.page.editor_over_page
        shows: root.mode + " " + root.page.editor_transaction_id
        shows_stored: root.transfer_mode ? root.page.transfer_id !== "" : root.existing
        enter_enabled: true
        onEscape_pressed: if (!root.busy) root.close_editor()
        onEnter_pressed: {
            const save = root.transaction_mode ? save_correction_action : save_transfer_action
            if (save.visible && save.enabled) {
                save.clicked()
            }
        }
    }
}
