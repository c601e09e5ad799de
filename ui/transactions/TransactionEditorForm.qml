import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor
import "../widgets/list_models.js" as ListModels
import "../widgets/refusals.js" as Refusals

// The form of a standard transaction: account, date, type, amount, label, category and
// status, the provenance of a planned one, and the split of its amount over categories.
// Every field follows a value of the page; the user's edits are written back to it.
Flickable {
    id: root

    required property var page

    readonly property int protection: root.page.editor_protection_kind
    readonly property bool editable: root.page.editor_fields_editable
    readonly property bool has_splits: ListModels.row_count(root.page.editor_split_lines) > 0
    // A refusal of the account, the date or the amount stands under that field, one of the
    // split under the split's figures ("Reste"): what it names is brought into view with it.
    function refusal_of(field) {
        return Refusals.under(field, root.page.transactions_refused_field, root.page.transactions_status_text,
                              root.page.transactions_kept_refusals)
    }
    readonly property string refusal_shown: root.page.transactions_refused_field + " " + root.page.transactions_status_text

    // The first refusal in the form's order is brought into view under what it names.
    RefusalInView {
        objectName: "refusal_in_view"
        refused: Refusals.first_shown([
            [root.refusal_of(TransactionRefusedFields.account), account_refusal, account_row],
            [root.refusal_of(TransactionRefusedFields.date), date_refusal, date_row],
            [root.refusal_of(TransactionRefusedFields.label), label_refusal, label_row],
            [root.refusal_of(TransactionRefusedFields.amount), amount_refusal, amount_row],
            [root.refusal_of(TransactionRefusedFields.splits), split_refusal, splits_totals]])
        answer: root.refusal_shown
    }

    // A line just added comes into view with the split's figures under it, whole: a line cut
    // at the form's edge reads as another figure ("0,00 €" as "0.00 €" without the comma's
    // tail).
    AnswerInView {
        objectName: "added_line_in_view"
        visible: false
        target: split_rows.added_line
        through: splits_totals
        shown: split_rows.added_line !== null
        answer: split_rows.added_line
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
        objectName: "form_column"
        width: 340
        spacing: 12

        EditorField {
            id: account_row
            label: qsTr("Compte")

            EditorChoice {
                id: account_field
                objectName: "account_field"
                // Shown again while its refusal stands, the form opens here.
                readonly property bool refused: root.refusal_of(TransactionRefusedFields.account) !== ""
                model: root.page.editor_account_labels
                chosen: root.page.editor_account_index
                enabled: root.editable
                onPicked: (index) => root.page.editor_account_index = index
            }

            // Refused only at the press of the footer's button: no room until then.
            MessageSlot {
                id: account_refusal
                name: "account_refusal"
                refuses: account_field
                room_from_first_message: true
                Layout.preferredWidth: 340
                pixel_size: 12
                text: root.refusal_of(TransactionRefusedFields.account)
            }
        }

        Text {
            objectName: "original_date_row"
            readonly property bool form_section: true
            visible: root.protection === TransactionProtections.recurring
            Layout.preferredWidth: 340
            text: LabelledText.labelled(qsTr("Échéance initialement prévue"), root.page.editor_scheduled_due_date, UiLanguage.index)
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            color: Theme.text_muted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        EditorField {
            id: date_row
            label: root.protection === TransactionProtections.recurring ? qsTr("Date de comptabilisation") : qsTr("Date")

            DateField {
                id: date_field
                objectName: "date_field"
                // Shown again while its refusal stands, the form opens here.
                readonly property bool refused: root.refusal_of(TransactionRefusedFields.date) !== ""
                Layout.preferredWidth: 340
                Layout.preferredHeight: 38
                enabled: root.page.editor_amounts_editable
                text: root.page.editor_date
                // A new transaction's date (today) is the program's proposal.
                proposed: root.page.editor_transaction_id === ""
                onEdited: root.page.editor_date = text
            }

            MessageSlot {
                id: date_refusal
                name: "date_refusal"
                refuses: date_field
                room_from_first_message: true
                // A confirmed statement's refusal names its date and takes three lines.
                lines: 3
                Layout.preferredWidth: 340
                pixel_size: 12
                text: root.refusal_of(TransactionRefusedFields.date)
            }
        }

        EditorField {
            label: qsTr("Type")

            EditorChoice {
                objectName: "type_field"
                model: [qsTr("Dépense"), qsTr("Revenu")]
                chosen: root.page.editor_is_credit
                enabled: root.editable
                onPicked: (index) => {
                    root.page.editor_is_credit = index
                    root.page.transaction_kind_changed(index)
                }
            }
        }

        EditorField {
            id: amount_row
            label: qsTr("Montant")

            EditorLineEdit {
                id: amount_field
                objectName: "amount_field"
                // Shown again while its refusal stands, the form opens here.
                readonly property bool refused: root.refusal_of(TransactionRefusedFields.amount) !== ""
                value: root.page.editor_amount
                enabled: root.page.editor_amounts_editable
                placeholderText: RegionalFormat.decimal_example(12542, RegionalFormat.locale_index)
                onTyped: (text) => {
                    root.page.editor_amount = text
                    root.page.editor_amount_changed(root.page.editor_amount)
                }
            }

            MessageSlot {
                id: amount_refusal
                name: "amount_refusal"
                refuses: amount_field
                Layout.preferredWidth: 340
                pixel_size: 12
                text: root.refusal_of(TransactionRefusedFields.amount)
            }
        }

        EditorField {
            id: label_row
            label: qsTr("Libellé")

            EditorLineEdit {
                id: label_field
                objectName: "label_field"
                // Shown again while its refusal stands, the form opens here.
                readonly property bool refused: root.refusal_of(TransactionRefusedFields.label) !== ""
                visible: root.editable
                value: root.page.editor_label
                placeholderText: qsTr("Libellé de l’opération")
                enabled: root.editable
                onTyped: (text) => {
                    root.page.editor_label = text
                    root.page.apply_category_suggestion(text)
                }
            }
            // A protected entry's label, whole however long.
            EditorLockedText {
                objectName: "label_locked"
                visible: !root.editable
                value: root.page.editor_label
            }

            MessageSlot {
                id: label_refusal
                name: "label_refusal"
                refuses: label_field
                room_from_first_message: true
                Layout.preferredWidth: 340
                pixel_size: 12
                text: root.refusal_of(TransactionRefusedFields.label)
            }
        }

        EditorField {
            label: qsTr("Catégorie")

            CategoryChoiceField {
                objectName: "category_field"
                Layout.preferredWidth: 340
                Layout.preferredHeight: 38
                labels: root.page.editor_category_labels
                items: root.page.editor_category_items
                open_upwards: true
                // Within the form, below the editor's header and its close button.
                bounds: root
                enabled: root.editable
                Binding on current_index { value: root.page.editor_category_index }
                onSelected: (index) => root.page.editor_category_index = index
            }

            // Its line is kept while the typed label suggests nothing: "Statut" below stays
            // where it was as the suggestion comes and goes with each letter.
            MessageSlot {
                name: "suggestion_note"
                shown: root.page.editor_suggested_category_index > 0
                       && root.page.editor_suggested_category_index === root.page.editor_category_index
                Layout.preferredWidth: 340
                lines: 1
                pixel_size: 12
                text: qsTr("Suggérée d’après vos règles et opérations précédentes.")
                color: Theme.text_muted
            }
        }

        EditorField {
            label: qsTr("Statut")

            EditorChoice {
                id: status_choice
                objectName: "status_field"
                // The choices in the order of `statuses`.
                readonly property var statuses: [TransactionStatuses.posted, TransactionStatuses.planned]
                model: [qsTr("Comptabilisée"), qsTr("Prévue")]
                chosen: status_choice.statuses.indexOf(root.page.editor_status_index)
                enabled: root.editable
                onPicked: (index) => root.page.editor_status_index = status_choice.statuses[index]
            }
        }

        Loader {
            objectName: "origin_loader"
            active: root.page.editor_status_index === TransactionStatuses.planned
            visible: active
            Layout.preferredWidth: 340
            Layout.preferredHeight: implicitHeight
            // qmllint disable unqualified
            sourceComponent: OriginChoice {
                width: 340
                page: root.page
                stored_id: root.page.editor_transaction_id
            }
            // qmllint enable unqualified
        }

        // One row per split line. A line being typed is updated in its slot, so its row
        // and the field that has the focus stay. The rows stand in a positioner, not in the
        // form's layout: every new list of lines rebuilds them, and Qt 6.4's layouts can
        // still hold a row the old list destroyed and crash on their next arrangement.
        Column {
            id: split_rows_column
            objectName: "split_rows_column"
            // The lines the user added, under their heading: no message.
            readonly property bool form_section: true
            visible: root.has_splits
            Layout.preferredWidth: 340
            spacing: 12

            // The amount fields of all lines are as wide as the widest amount needs, so that
            // they stand in one column; each line reports what its own amount needs.
            property var amount_needs: []
            readonly property real amount_width: {
                let widest = 0
                for (let i = 0; i < Math.min(split_rows.count, split_rows_column.amount_needs.length); ++i) {
                    widest = Math.max(widest, split_rows_column.amount_needs[i] || 0)
                }
                return widest
            }
            function report_amount_need(index, need) {
                const needs = split_rows_column.amount_needs.slice()
                needs[index] = need
                split_rows_column.amount_needs = needs
            }

            // The heading comes and goes with the lines it stands over.
            Text {
                objectName: "splits_heading"
                width: 340
                text: qsTr("Ventilations")
                font.pixelSize: 14
                font.weight: 600
                color: Theme.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Repeater {
                id: split_rows
                objectName: "split_rows"
                model: root.page.editor_split_lines
                // The line "Ajouter une ventilation" adds takes the keyboard in its amount, so
                // that what is typed at once lands there, and comes into view with the figures.
                property int line_to_focus: -1
                property Item added_line: null
                // What held the keyboard as "Ajouter une ventilation" was pressed.
                property Item focus_at_add: null
                onItemAdded: (index, item) => {
                    if (index === split_rows.line_to_focus) {
                        split_rows.line_to_focus = -1
                        split_rows.added_line = item
                        // Only while the keyboard is still where the press left it: a user who went
                        // on to another field before the line came keeps it there.
                        if (root.Window.activeFocusItem === split_rows.focus_at_add) item.take_keyboard_by_tab()
                    }
                }

                // qmllint disable unqualified
                delegate: SplitRow {
                    page: root.page
                    width: 340
                    column_amount_width: split_rows_column.amount_width
                    onAmount_needChanged: split_rows_column.report_amount_need(index, amount_need)
                    Component.onCompleted: split_rows_column.report_amount_need(index, amount_need)
                }
                // qmllint enable unqualified
            }
        }

        PlainTextButton {
            id: add_split_button
            objectName: "add_split_button"
            Layout.preferredWidth: 340
            Layout.minimumHeight: 32
            text: qsTr("Ajouter une ventilation")
            enabled: root.editable
            onClicked: {
                split_rows.focus_at_add = root.Window.activeFocusItem
                split_rows.line_to_focus = split_rows.count
                root.page.add_split_line()
            }
        }

        SplitsTotals {
            id: splits_totals
            objectName: "splits_totals"
            visible: root.has_splits
            page: root.page
            Layout.preferredWidth: 340
        }

        // The split's refusal under its figures, its place kept while the split shows.
        MessageSlot {
            id: split_refusal
            name: "split_refusal"
            // It comes and goes with the lines the user added, as their figures do.
            readonly property bool form_section: true
            visible: root.has_splits
            // A line's amount refused says what is wrong with it and how to write it: three lines.
            lines: 3
            Layout.preferredWidth: 340
            pixel_size: 12
            text: root.refusal_of(TransactionRefusedFields.splits)
            // The lines' sum, or a line refused as a whole, is no one field's: it is read out as
            // it comes, and the refused line's amount or category (the first line's amount for the
            // sum) tells it and takes the keyboard.
            alert: true
            // The line the refusal names, or the first line for the split as a whole.
            readonly property int refused_line: root.page.split_refused_line >= 0
                                                && root.page.split_refused_line < split_rows.count
                                                ? root.page.split_refused_line : 0
            refuses: split_rows.count > 0 && split_rows.itemAt(refused_line)
                     ? (split_rows.itemAt(refused_line) as SplitRow).refused_input(root.page.split_refused_category)
                     : null
        }
    }
}
