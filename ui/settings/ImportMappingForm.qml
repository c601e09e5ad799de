import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "import_columns.js" as ImportColumns
import "../widgets/refusals.js" as Refusals

// How the columns of the chosen file are read: delimiter, header line, date format, the
// date, label and amount columns, and the optional category and reference columns.
// Every pick the user makes tells the window that the last analysis no longer holds.
// Each row places its cells by x and width (no layout engine): the form stays alive
// while the tab is shown and only its contents change.
Column {
    id: root

    property var import_column_names: null
    property var import_optional_column_names: null
    property int import_amount_type_index: 0
    property int import_amount_column: 2
    property int import_debit_column: 2
    property int import_credit_column: 3
    property int import_date_column: 0
    property int import_label_column: 1
    property int import_category_column: 0
    property int import_reference_column: 0
    property int import_delimiter_index: 0
    property int import_date_format_index: 0
    property bool import_has_header: true
    property bool import_busy: false
    // The refusal of a column choice stands under it (ImportRefusedFields).
    property int import_refused_field: ImportRefusedFields.none
    property string import_status_text: ""
    // The refusals of the other fields, by field number, each under its own choice.
    property var import_kept_refusals: []
    function refusal_of(field) {
        return Refusals.under(field, root.import_refused_field, root.import_status_text, root.import_kept_refusals)
    }
    // "Analyser le fichier": the control that mends a refusal of the analysis naming no field
    // (the section's line under it); holding the keyboard as its answer comes, it hands it on.
    readonly property Button analysis_button: analyze_button
    // A refusal appeared under one of the choices: the section brings it into view.
    signal refusal_shown(Item slot)
    // The place of the refusal of `field` under its choice, none for a field of no choice.
    function refusal_slot_of(field): Item {
        switch (field) {
        case ImportRefusedFields.date: return date_column_choice.refusal_slot
        case ImportRefusedFields.label: return label_column_choice.refusal_slot
        case ImportRefusedFields.amount: return amount_column_choice.refusal_slot
        case ImportRefusedFields.debit: return debit_column_choice.refusal_slot
        case ImportRefusedFields.credit: return credit_column_choice.refusal_slot
        case ImportRefusedFields.category: return category_column_choice.refusal_slot
        }
        return null
    }
    // The order the analysis supposed for the dates, none telling it (GuessedDateOrders).
    property int import_guessed_date_order: GuessedDateOrders.none

    signal analyze_csv()
    signal options_changed()

    spacing: 12

    // Each row wraps to the form's width: a box that does not fit beside the ones before it
    // goes to the next line, never past the card's edge.
    Item {
        id: first_row
        objectName: "first_row"
        readonly property var cells: ImportColumns.flow_cells(root.width, [
            { base: delimiter_choice.implicitWidth, fill: true, shown: true },
            { base: header_box.implicitWidth, fill: false, shown: true },
            { base: date_format_choice.implicitWidth, fill: true, shown: true },
            // The guessed order's note has its room whether or not it shows, so that the
            // boxes before it keep their places and widths when an analysis brings it; short
            // of room beside them it has a line of its own.
            { base: 260, fill: true, shown: true, own_line: true }], 12)
        readonly property bool note_beside: first_row.cells[3].line === first_row.cells[2].line
        readonly property var tops: ImportColumns.line_tops(first_row.cells, [
            delimiter_choice.implicitHeight, date_format_choice.implicitHeight, date_format_choice.implicitHeight,
            guessed_order_note.implicitHeight + (first_row.note_beside ? date_format_choice.box.y : 0)], 12)
        width: root.width
        height: first_row.tops.height

        ImportChoice {
            id: delimiter_choice
            objectName: "delimiter_choice"
            x: first_row.cells[0].x
            y: first_row.tops[first_row.cells[0].line]
            width: first_row.cells[0].width
            height: implicitHeight
            caption: qsTr("Délimiteur")
            choices: [qsTr("Point-virgule"), qsTr("Virgule"), qsTr("Tabulation")]
            chosen: root.import_delimiter_index
            onPicked: (index) => { root.import_delimiter_index = index; root.options_changed() }
        }
        FormCheckBox {
            id: header_box
            objectName: "header_check"
            x: first_row.cells[1].x
            y: first_row.tops[first_row.cells[1].line]
            width: first_row.cells[1].width
            height: date_format_choice.implicitHeight
            text: qsTr("En-tête")
            held: root.import_has_header
            onTicked: (checked) => {
                root.import_has_header = checked
                root.options_changed()
            }
        }
        ImportChoice {
            id: date_format_choice
            objectName: "date_format_choice"
            x: first_row.cells[2].x
            y: first_row.tops[first_row.cells[2].line]
            width: first_row.cells[2].width
            height: implicitHeight
            caption: qsTr("Format de date")
            choices: [qsTr("Auto"), qsTr("JJ/MM/AAAA"), qsTr("AAAA-MM-JJ"), qsTr("JJ-MM-AAAA"), qsTr("MM/JJ/AAAA"),
                      qsTr("MM-JJ-AAAA")]
            chosen: root.import_date_format_index
            onPicked: (index) => { root.import_date_format_index = index; root.options_changed() }
        }
        // Beside the choice that settles it: the order Auto took when no date told it.
        Text {
            id: guessed_order_note
            objectName: "guessed_order_note"
            visible: root.import_guessed_date_order !== GuessedDateOrders.none
            x: first_row.cells[3].x
            // Level with the box beside it, or at the top of its own line; it wraps to its
            // width at its size and the row grows to hold it.
            y: first_row.tops[first_row.cells[3].line] + (first_row.note_beside ? date_format_choice.box.y : 0)
            width: first_row.cells[3].width
            text: root.import_guessed_date_order === GuessedDateOrders.month_first
                  ? qsTr("Ordre supposé : mois puis jour (aucune date ne le précise).")
                  : qsTr("Ordre supposé : jour puis mois (aucune date ne le précise).")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.warning
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Item {
        id: second_row
        objectName: "second_row"
        readonly property bool signed: root.import_amount_type_index === ImportAmountTypes.signed_amount
        readonly property var cells: ImportColumns.flow_cells(root.width, [
            { base: date_column_choice.implicitWidth, fill: true, shown: true },
            { base: label_column_choice.implicitWidth, fill: true, shown: true },
            { base: amount_type_choice.implicitWidth, fill: true, shown: true },
            { base: amount_column_choice.implicitWidth, fill: true, shown: second_row.signed },
            { base: debit_column_choice.implicitWidth, fill: true, shown: !second_row.signed },
            { base: credit_column_choice.implicitWidth, fill: true, shown: !second_row.signed },
            { base: 0, fill: true, shown: true }], 12)
        readonly property var tops: ImportColumns.line_tops(second_row.cells, [
            date_column_choice.implicitHeight, label_column_choice.implicitHeight, amount_type_choice.implicitHeight,
            amount_column_choice.implicitHeight, debit_column_choice.implicitHeight, credit_column_choice.implicitHeight,
            0], 12)
        width: root.width
        height: second_row.tops.height

        ImportChoice {
            id: date_column_choice
            objectName: "date_column_choice"
            refusal: root.refusal_of(ImportRefusedFields.date)
            onRefusal_shown: root.refusal_shown(date_column_choice.refusal_slot)
            x: second_row.cells[0].x
            y: second_row.tops[second_row.cells[0].line]
            width: second_row.cells[0].width
            height: implicitHeight
            caption: qsTr("Date")
            choices: root.import_column_names
            chosen: root.import_date_column
            onPicked: (index) => { root.import_date_column = index; root.options_changed() }
        }
        ImportChoice {
            id: label_column_choice
            objectName: "label_column_choice"
            refusal: root.refusal_of(ImportRefusedFields.label)
            onRefusal_shown: root.refusal_shown(label_column_choice.refusal_slot)
            x: second_row.cells[1].x
            y: second_row.tops[second_row.cells[1].line]
            width: second_row.cells[1].width
            height: implicitHeight
            caption: qsTr("Libellé")
            choices: root.import_column_names
            chosen: root.import_label_column
            onPicked: (index) => { root.import_label_column = index; root.options_changed() }
        }
        ImportChoice {
            id: amount_type_choice
            objectName: "amount_type_choice"
            x: second_row.cells[2].x
            y: second_row.tops[second_row.cells[2].line]
            width: second_row.cells[2].width
            height: implicitHeight
            caption: qsTr("Type de montant")
            choices: [qsTr("Montant signé"), qsTr("Débit / Crédit")]
            chosen: root.import_amount_type_index
            onPicked: (index) => { root.import_amount_type_index = index; root.options_changed() }
        }
        ImportChoice {
            id: amount_column_choice
            objectName: "amount_column_choice"
            refusal: root.refusal_of(ImportRefusedFields.amount)
            onRefusal_shown: root.refusal_shown(amount_column_choice.refusal_slot)
            x: second_row.cells[3].x
            y: second_row.tops[second_row.cells[3].line]
            width: second_row.cells[3].width
            height: implicitHeight
            visible: second_row.signed
            caption: qsTr("Montant")
            choices: root.import_column_names
            chosen: root.import_amount_column
            onPicked: (index) => { root.import_amount_column = index; root.options_changed() }
        }
        ImportChoice {
            id: debit_column_choice
            objectName: "debit_column_choice"
            refusal: root.refusal_of(ImportRefusedFields.debit)
            onRefusal_shown: root.refusal_shown(debit_column_choice.refusal_slot)
            x: second_row.cells[4].x
            y: second_row.tops[second_row.cells[4].line]
            width: second_row.cells[4].width
            height: implicitHeight
            visible: !second_row.signed
            caption: qsTr("Débit")
            choices: root.import_column_names
            chosen: root.import_debit_column
            onPicked: (index) => { root.import_debit_column = index; root.options_changed() }
        }
        ImportChoice {
            id: credit_column_choice
            objectName: "credit_column_choice"
            refusal: root.refusal_of(ImportRefusedFields.credit)
            onRefusal_shown: root.refusal_shown(credit_column_choice.refusal_slot)
            x: second_row.cells[5].x
            y: second_row.tops[second_row.cells[5].line]
            width: second_row.cells[5].width
            height: implicitHeight
            visible: !second_row.signed
            caption: qsTr("Crédit")
            choices: root.import_column_names
            chosen: root.import_credit_column
            onPicked: (index) => { root.import_credit_column = index; root.options_changed() }
        }
    }

    Item {
        id: third_row
        objectName: "third_row"
        readonly property var cells: ImportColumns.flow_cells(root.width, [
            { base: category_column_choice.implicitWidth, fill: true, shown: true },
            { base: reference_column_choice.implicitWidth, fill: true, shown: true },
            { base: 0, fill: true, shown: true },
            // As wide as the wider of its two labels: "Analyse…" during an analysis leaves
            // the boxes beside it as they were.
            { base: Math.max(analyze_button.implicitWidth, 2 * analyze_button.horizontal_padding + 2
                             + Math.ceil(Math.max(idle_label.advanceWidth, busy_label.advanceWidth))),
              fill: false, shown: true }], 12)
        readonly property var tops: ImportColumns.line_tops(third_row.cells, [
            category_column_choice.implicitHeight, reference_column_choice.implicitHeight, 0,
            category_column_choice.implicitHeight], 12)
        width: root.width
        height: third_row.tops.height

        ImportChoice {
            id: category_column_choice
            objectName: "category_column_choice"
            refusal: root.refusal_of(ImportRefusedFields.category)
            onRefusal_shown: root.refusal_shown(category_column_choice.refusal_slot)
            x: third_row.cells[0].x
            y: third_row.tops[third_row.cells[0].line]
            width: third_row.cells[0].width
            height: implicitHeight
            caption: qsTr("Catégorie (facultative)")
            choices: root.import_optional_column_names
            chosen: root.import_category_column
            onPicked: (index) => { root.import_category_column = index; root.options_changed() }
        }
        ImportChoice {
            id: reference_column_choice
            objectName: "reference_column_choice"
            x: third_row.cells[1].x
            y: third_row.tops[third_row.cells[1].line]
            width: third_row.cells[1].width
            height: implicitHeight
            caption: qsTr("Référence (facultative)")
            choices: root.import_optional_column_names
            chosen: root.import_reference_column
            onPicked: (index) => { root.import_reference_column = index; root.options_changed() }
        }
        Button {
            id: analyze_button
            objectName: "analyze_button"
            x: third_row.cells[3].x
            // Level with the boxes beside it, so that a refusal of the analysis stands right
            // under it.
            y: third_row.tops[third_row.cells[3].line] + category_column_choice.box.y
               + category_column_choice.box.height - height
            width: third_row.cells[3].width
            height: 34
            primary: true
            text: root.import_busy ? busy_label.text : idle_label.text
            onClicked: root.analyze_csv()
        }
        TextMetrics {
            id: idle_label
            font.pixelSize: 14
            font.weight: 600
            text: qsTr("Analyser le fichier")
        }
        TextMetrics {
            id: busy_label
            font.pixelSize: 14
            font.weight: 600
            text: qsTr("Analyse…")
        }
    }
}
