import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor

// How the columns of the chosen file are read: delimiter, header line, date format, the
// date, label and amount columns, and the optional category and reference columns.
// Every pick the user makes tells the window that the last analysis no longer holds.
Column {
    id: root

    property var import_column_choices_a: null
    property var import_column_choices_b: null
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

    signal analyze_csv()
    signal options_changed()

    spacing: 12

    RowLayout {
        objectName: "first_row"
        width: root.width
        spacing: 12

        ImportChoice {
            objectName: "delimiter_choice"
            Layout.fillWidth: true
            Layout.minimumWidth: 160
            Layout.alignment: Qt.AlignTop
            caption: qsTr("Délimiteur")
            choices: [qsTr("Point-virgule"), qsTr("Virgule"), qsTr("Tabulation")]
            chosen: root.import_delimiter_index
            onPicked: (index) => { root.import_delimiter_index = index; root.options_changed() }
        }
        QQC.CheckBox {
            id: header_box
            objectName: "header_check"
            Layout.fillHeight: true
            Layout.minimumHeight: 18
            Layout.alignment: Qt.AlignTop
            text: qsTr("En-tête")
            checked: root.import_has_header
            onToggled: {
                root.import_has_header = header_box.checked
                header_box.checked = Qt.binding(() => root.import_has_header)
                root.options_changed()
            }
        }
        ImportChoice {
            objectName: "date_format_choice"
            Layout.fillWidth: true
            Layout.minimumWidth: 160
            Layout.alignment: Qt.AlignTop
            caption: qsTr("Format de date")
            choices: [qsTr("Auto"), qsTr("JJ/MM/AAAA"), qsTr("AAAA-MM-JJ"), qsTr("JJ-MM-AAAA")]
            chosen: root.import_date_format_index
            onPicked: (index) => { root.import_date_format_index = index; root.options_changed() }
        }
        Item { Layout.fillWidth: true }
    }

    RowLayout {
        objectName: "second_row"
        width: root.width
        spacing: 12

        ImportChoice {
            objectName: "date_column_choice"
            Layout.fillWidth: true
            Layout.minimumWidth: 160
            caption: qsTr("Date")
            choices: root.import_column_choices_a
            chosen: root.import_date_column
            onPicked: (index) => { root.import_date_column = index; root.options_changed() }
        }
        ImportChoice {
            objectName: "label_column_choice"
            Layout.fillWidth: true
            Layout.minimumWidth: 160
            caption: qsTr("Libellé")
            choices: root.import_column_choices_a
            chosen: root.import_label_column
            onPicked: (index) => { root.import_label_column = index; root.options_changed() }
        }
        ImportChoice {
            objectName: "amount_type_choice"
            Layout.fillWidth: true
            Layout.minimumWidth: 160
            caption: qsTr("Type de montant")
            choices: [qsTr("Montant signé"), qsTr("Débit / Crédit")]
            chosen: root.import_amount_type_index
            onPicked: (index) => { root.import_amount_type_index = index; root.options_changed() }
        }
        ImportChoice {
            objectName: "amount_column_choice"
            visible: root.import_amount_type_index === 0
            Layout.fillWidth: true
            Layout.minimumWidth: 160
            caption: qsTr("Montant")
            choices: root.import_column_choices_a
            chosen: root.import_amount_column
            onPicked: (index) => { root.import_amount_column = index; root.options_changed() }
        }
        ImportChoice {
            objectName: "debit_column_choice"
            visible: root.import_amount_type_index === 1
            Layout.fillWidth: true
            Layout.minimumWidth: 160
            caption: qsTr("Débit")
            choices: root.import_column_choices_a
            chosen: root.import_debit_column
            onPicked: (index) => { root.import_debit_column = index; root.options_changed() }
        }
        ImportChoice {
            objectName: "credit_column_choice"
            visible: root.import_amount_type_index === 1
            Layout.fillWidth: true
            Layout.minimumWidth: 160
            caption: qsTr("Crédit")
            choices: root.import_column_choices_a
            chosen: root.import_credit_column
            onPicked: (index) => { root.import_credit_column = index; root.options_changed() }
        }
        Item { Layout.fillWidth: true }
    }

    RowLayout {
        objectName: "third_row"
        width: root.width
        spacing: 12

        ImportChoice {
            objectName: "category_column_choice"
            Layout.fillWidth: true
            Layout.minimumWidth: 160
            caption: qsTr("Catégorie (facultative)")
            choices: root.import_column_choices_b
            chosen: root.import_category_column
            onPicked: (index) => { root.import_category_column = index; root.options_changed() }
        }
        ImportChoice {
            objectName: "reference_column_choice"
            Layout.fillWidth: true
            Layout.minimumWidth: 160
            caption: qsTr("Référence (facultative)")
            choices: root.import_column_choices_b
            chosen: root.import_reference_column
            onPicked: (index) => { root.import_reference_column = index; root.options_changed() }
        }
        Item { Layout.fillWidth: true }
        Button {
            objectName: "analyze_button"
            Layout.alignment: Qt.AlignTop
            Layout.preferredHeight: 34
            primary: true
            text: root.import_busy ? qsTr("Analyse…") : qsTr("Analyser le fichier")
            onClicked: root.analyze_csv()
        }
    }
}
