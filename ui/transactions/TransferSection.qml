import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor
import "../widgets/list_models.js" as ListModels
import "../widgets/refusals.js" as Refusals

// The transfer form: between two accounts, or between an account and a financial asset.
// Every field follows a value of the page; picking another source account asks the
// controller for the destinations and assets that fit it.
Flickable {
    id: root

    required property var page

    // A transfer that a confirmed statement covers is shown, not changed.
    readonly property bool editable: root.page.editor_fields_editable
    readonly property int kind: root.page.transfer_kind
    readonly property bool between_accounts: root.kind === TransferKinds.between_accounts

    // A refusal of the accounts, the date, the amount or the label stands under that field, brought into
    // view with it.
    function refusal_of(field) {
        return Refusals.under(field, root.page.transactions_refused_field, root.page.transactions_status_text,
                              root.page.transactions_kept_refusals)
    }
    readonly property string refusal_shown: root.page.transactions_refused_field + " " + root.page.transactions_status_text

    // The first refusal in the form's order is brought into view under what it names.
    RefusalInView {
        objectName: "refusal_in_view"
        refused: Refusals.first_shown([
            [root.refusal_of(TransactionRefusedFields.account), accounts_refusal, destination_picker],
            [root.refusal_of(TransactionRefusedFields.date), date_refusal, date_row],
            [root.refusal_of(TransactionRefusedFields.amount), amount_refusal, amount_row],
            [root.refusal_of(TransactionRefusedFields.label), label_refusal, label_row]])
        answer: root.refusal_shown
    }

    contentWidth: 340
    contentHeight: Math.max(root.height, column.implicitHeight)
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    // A vertical bar while the content is taller than the section (18 px kept for it).
    QQC.ScrollBar.vertical: QQC.ScrollBar {
        objectName: "vertical_bar"
        policy: root.contentHeight > root.height ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff
    }

    ColumnLayout {
        id: column
        objectName: "transfer_column"
        width: 340
        spacing: 12

        EditorField {
            label: qsTr("Type de virement")

            EditorChoice {
                id: kind_choice
                objectName: "transfer_kind_field"
                enabled: root.editable
                // The choices in the order of `kinds`.
                readonly property var kinds: [TransferKinds.between_accounts, TransferKinds.to_asset,
                                              TransferKinds.from_asset]
                model: [qsTr("Entre deux comptes"), qsTr("Vers un actif financier"), qsTr("Depuis un actif financier")]
                chosen: kind_choice.kinds.indexOf(root.page.transfer_kind)
                onPicked: (index) => root.page.transfer_kind = kind_choice.kinds[index]
            }
        }

        EditorField {
            label: root.kind === TransferKinds.from_asset ? qsTr("Compte destinataire") : qsTr("Compte source")

            EditorChoice {
                objectName: "source_field"
                enabled: root.editable
                model: root.page.editor_account_labels
                chosen: root.page.transfer_source_index
                onPicked: (index) => {
                    root.page.transfer_source_index = index
                    root.page.transfer_source_changed(root.page.transfer_source_index)
                }
            }
        }

        EditorField {
            id: destination_picker
            objectName: "destination_picker"
            visible: root.between_accounts
            label: qsTr("Compte destinataire")

            EditorChoice {
                id: destination_field
                objectName: "destination_field"
                enabled: root.editable
                // Shown again while its refusal stands, the form opens here.
                readonly property bool refused: root.refusal_of(TransactionRefusedFields.account) !== ""
                model: root.page.transfer_destination_accounts
                chosen: root.page.transfer_destination_index
                onPicked: (index) => root.page.transfer_destination_index = index
            }

            // The accounts' refusal, under the second of the two boxes it names.
            MessageSlot {
                id: accounts_refusal
                name: "accounts_refusal"
                refuses: destination_field
                room_from_first_message: true
                Layout.preferredWidth: 340
                pixel_size: 12
                text: root.refusal_of(TransactionRefusedFields.account)
            }

            // Under the choice it explains, in a line kept while every source has a
            // destination: the date, amount and label below stay where they are when
            // another source is picked.
            MessageSlot {
                name: "no_account_note"
                shown: ListModels.row_count(root.page.editor_account_labels) > 1
                       && ListModels.row_count(root.page.transfer_destination_accounts) === 0
                Layout.preferredWidth: 340
                lines: 1
                text: qsTr("Aucun autre compte de même devise disponible.")
            }
        }

        EditorField {
            objectName: "asset_picker"
            visible: !root.between_accounts
            label: root.kind === TransferKinds.to_asset ? qsTr("Actif financier destinataire") : qsTr("Actif financier source")

            EditorChoice {
                objectName: "asset_field"
                enabled: root.editable
                model: root.page.transfer_asset_choices
                chosen: root.page.transfer_asset_index
                onPicked: (index) => root.page.transfer_asset_index = index
            }

            // The asset picker's own note: it shows and hides with the picker.
            Text {
                objectName: "asset_note"
                Layout.preferredWidth: 340
                text: qsTr("Utilisez uniquement un actif distinct des comptes déjà suivis.")
                wrapMode: Text.WordWrap
                color: Theme.text_muted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        EditorField {
            id: date_row
            label: qsTr("Date")

            DateField {
                id: transfer_date_field
                objectName: "transfer_date_field"
                enabled: root.editable
                // Shown again while its refusal stands, the form opens here.
                readonly property bool refused: root.refusal_of(TransactionRefusedFields.date) !== ""
                Layout.preferredWidth: 340
                Layout.preferredHeight: 38
                text: root.page.transfer_date
                // A new transfer's date (today) is the program's proposal.
                proposed: root.page.transfer_id === ""
                onEdited: root.page.transfer_date = text
            }

            // Refused only at the press of the footer's button: no room until then.
            MessageSlot {
                id: date_refusal
                name: "date_refusal"
                refuses: transfer_date_field
                room_from_first_message: true
                Layout.preferredWidth: 340
                pixel_size: 12
                text: root.refusal_of(TransactionRefusedFields.date)
            }
        }

        EditorField {
            id: amount_row
            label: qsTr("Montant")

            EditorLineEdit {
                id: transfer_amount_field
                objectName: "transfer_amount_field"
                enabled: root.editable
                // Shown again while its refusal stands, the form opens here.
                readonly property bool refused: root.refusal_of(TransactionRefusedFields.amount) !== ""
                value: root.page.transfer_amount
                placeholderText: RegionalFormat.decimal_example(12542, RegionalFormat.locale_index)
                onTyped: (text) => root.page.transfer_amount = text
            }

            MessageSlot {
                id: amount_refusal
                name: "amount_refusal"
                refuses: transfer_amount_field
                room_from_first_message: true
                Layout.preferredWidth: 340
                pixel_size: 12
                text: root.refusal_of(TransactionRefusedFields.amount)
            }
        }

        EditorField {
            id: label_row
            label: qsTr("Libellé")

            EditorLineEdit {
                id: transfer_label_field
                objectName: "transfer_label_field"
                visible: root.editable
                enabled: root.editable
                // Shown again while its refusal stands, the form opens here.
                readonly property bool refused: root.refusal_of(TransactionRefusedFields.label) !== ""
                value: root.page.transfer_label
                placeholderText: qsTr("Facultatif")
                onTyped: (text) => root.page.transfer_label = text
            }
            // A protected entry's label, whole however long.
            EditorLockedText {
                objectName: "transfer_label_locked"
                visible: !root.editable
                value: root.page.transfer_label
            }

            MessageSlot {
                id: label_refusal
                name: "label_refusal"
                refuses: transfer_label_field
                room_from_first_message: true
                Layout.preferredWidth: 340
                pixel_size: 12
                text: root.refusal_of(TransactionRefusedFields.label)
            }
        }

        EditorField {
            objectName: "transfer_status_choice"
            visible: root.between_accounts
            label: qsTr("Statut")

            EditorChoice {
                id: status_choice
                objectName: "transfer_status_field"
                enabled: root.editable
                // The choices in the order of `statuses`.
                readonly property var statuses: [TransactionStatuses.posted, TransactionStatuses.planned]
                model: [qsTr("Comptabilisée"), qsTr("Prévue")]
                chosen: status_choice.statuses.indexOf(root.page.transfer_status_index)
                onPicked: (index) => root.page.transfer_status_index = status_choice.statuses[index]
            }
        }

        Loader {
            objectName: "transfer_origin_loader"
            active: root.between_accounts && root.page.transfer_status_index === TransactionStatuses.planned
            visible: active
            Layout.preferredWidth: 340
            Layout.preferredHeight: implicitHeight
            // qmllint disable unqualified
            sourceComponent: OriginChoice {
                width: 340
                page: root.page
                stored_id: root.page.transfer_id
            }
            // qmllint enable unqualified
        }
    }
}
