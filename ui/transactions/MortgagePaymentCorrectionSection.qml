import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor
import "../widgets/refusals.js" as Refusals

// The correction of a posted loan payment: which loan, date and account it belongs to,
// the category it is booked under and its split into principal, interest and insurance,
// with the total the controller computes after each edit.
Flickable {
    id: root

    required property var page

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

    // A refusal of the split stands under the part it names (a refused save of the amounts
    // under the principal, of the category under its box): that part is brought into view
    // with it.
    function refusal_of(field) {
        return Refusals.under(field, root.page.transactions_refused_field, root.page.transactions_status_text,
                              root.page.transactions_kept_refusals)
    }
    readonly property string refusal_shown: root.page.transactions_refused_field + " " + root.page.transactions_status_text

    // The first refusal in the section's order is brought into view under what it names.
    RefusalInView {
        objectName: "refusal_in_view"
        refused: Refusals.first_shown([
            [root.refusal_of(TransactionRefusedFields.payment_category), category_refusal, category_row],
            [root.refusal_of(TransactionRefusedFields.principal), principal_refusal, principal_row],
            [root.refusal_of(TransactionRefusedFields.interest), interest_refusal, interest_row],
            [root.refusal_of(TransactionRefusedFields.insurance), insurance_refusal, insurance_row]])
        answer: root.refusal_shown
    }

    function split_changed() {
        root.page.mortgage_split_changed(root.page.mortgage_payment_principal_text,
                                         root.page.mortgage_payment_interest_text,
                                         root.page.mortgage_payment_insurance_text)
    }

    ColumnLayout {
        id: column
        objectName: "correction_column"
        width: 340
        spacing: 12

        Text {
            objectName: "correction_title"
            Layout.preferredWidth: 340
            text: qsTr("Modifier le paiement de crédit")
            font.pixelSize: 17
            font.weight: 700
            color: Theme.text
            // Some languages need two lines at this size.
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "loan_line"
            Layout.preferredWidth: 340
            text: LabelledText.labelled(qsTr("Prêt"), root.page.mortgage_payment_loan_name, UiLanguage.index)
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "date_line"
            Layout.preferredWidth: 340
            text: LabelledText.labelled(qsTr("Date"), root.page.editor_date, UiLanguage.index)
            textFormat: Text.PlainText
            color: Theme.text_muted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "account_line"
            Layout.preferredWidth: 340
            text: LabelledText.labelled(qsTr("Compte"), root.page.editor_account_name, UiLanguage.index)
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.text_muted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        EditorField {
            id: category_row
            label: qsTr("Catégorie du paiement")

            CategoryChoiceField {
                id: payment_category_field
                objectName: "payment_category_field"
                Layout.preferredWidth: 340
                Layout.preferredHeight: 38
                labels: root.page.mortgage_payment_category_labels
                // The save takes a payment category; "no category" only while there is none
                // to offer (the payment then keeps its own).
                offers_first: item_count === 0
                items: root.page.mortgage_payment_categories
                Binding on current_index { value: root.page.mortgage_payment_category_index }
                onSelected: (index) => root.page.mortgage_payment_category_index = index
            }

            // No room until the first refusal, then kept while one shows.
            MessageSlot {
                id: category_refusal
                name: "category_refusal"
                refuses: payment_category_field
                room_from_first_message: true
                Layout.preferredWidth: 340
                pixel_size: 12
                text: root.refusal_of(TransactionRefusedFields.payment_category)
            }
        }
        EditorField {
            id: principal_row
            label: qsTr("Capital remboursé")

            EditorLineEdit {
                id: principal_field
                objectName: "principal_field"
                value: root.page.mortgage_payment_principal_text
                onTyped: (text) => {
                    root.page.mortgage_payment_principal_text = text
                    root.split_changed()
                }
            }

            // No room until the first refusal, then kept while one shows.
            MessageSlot {
                id: principal_refusal
                name: "principal_refusal"
                refuses: principal_field
                room_from_first_message: true
                Layout.preferredWidth: 340
                pixel_size: 12
                text: root.refusal_of(TransactionRefusedFields.principal)
            }
        }
        EditorField {
            id: interest_row
            label: qsTr("Intérêts")

            EditorLineEdit {
                id: interest_field
                objectName: "interest_field"
                value: root.page.mortgage_payment_interest_text
                onTyped: (text) => {
                    root.page.mortgage_payment_interest_text = text
                    root.split_changed()
                }
            }

            // No room until the first refusal, then kept while one shows.
            MessageSlot {
                id: interest_refusal
                name: "interest_refusal"
                refuses: interest_field
                room_from_first_message: true
                Layout.preferredWidth: 340
                pixel_size: 12
                text: root.refusal_of(TransactionRefusedFields.interest)
            }
        }
        EditorField {
            id: insurance_row
            label: qsTr("Assurance")

            EditorLineEdit {
                id: insurance_field
                objectName: "insurance_field"
                value: root.page.mortgage_payment_insurance_text
                onTyped: (text) => {
                    root.page.mortgage_payment_insurance_text = text
                    root.split_changed()
                }
            }

            // No room until the first refusal, then kept while one shows.
            MessageSlot {
                id: insurance_refusal
                name: "insurance_refusal"
                refuses: insurance_field
                room_from_first_message: true
                Layout.preferredWidth: 340
                pixel_size: 12
                text: root.refusal_of(TransactionRefusedFields.insurance)
            }
        }
        Text {
            objectName: "total_line"
            Layout.preferredWidth: 340
            text: LabelledText.labelled(qsTr("Total réellement payé"), root.page.mortgage_payment_total_text, UiLanguage.index)
            textFormat: Text.PlainText
            // A long caption ("Tatsächlich gezahlter Gesamtbetrag") puts its figure on a line of its own.
            wrapMode: Text.WordWrap
            font.weight: 700
            color: Theme.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "first_note"
            Layout.preferredWidth: 340
            text: qsTr("Les modifications concernent uniquement cette opération. Le contrat et les prochaines échéances restent inchangés.")
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            color: Theme.text_muted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "second_note"
            Layout.preferredWidth: 340
            text: qsTr("Une valorisation ultérieure confirmée du crédit reste une référence inchangée.")
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            color: Theme.text_muted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
