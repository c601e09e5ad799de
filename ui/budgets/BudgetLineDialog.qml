import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/refusals.js" as Refusals

// The panel along the page's right edge (360 px, less beside a table short of room) that
// sets a new line or changes an existing line's amount. It validates nothing: "Enregistrer"
// hands the chosen entry and the typed text to the page; "Annuler" closes it. Under its title
// it names the month it saves into: the page may step to another month while it stays open.
Rectangle {
    id: root

    property var choices: null
    property int choice_index: 0
    property string amount_text: ""
    property string line_id: ""
    // The month the panel saves into, named under its title.
    property string month_text: ""
    property string currency_text: "EUR"
    property string message: ""
    // The field `message` refuses (BudgetLineRefusedFields): the category's stands under the
    // category box, any other under the amount.
    property int refused_field: 0
    // The refusals of the other fields that still stand, each at its field's number.
    property var kept_refusals: []
    property bool saving: false
    property int locale_index: 0
    // The panel lies over the shaded page.
    property bool over_page: false

    readonly property bool editing: root.line_id !== ""

    function refusal_of(field) {
        return Refusals.under(field, root.refused_field, root.message, root.kept_refusals)
    }

    // The field the panel opens in: the category of a new line, else the amount.
    function first_field(): Item {
        if (choice_box.enabled) {
            return choice_box
        }
        return amount_field
    }

    signal save(int choice, string amount)
    signal close()
    signal choice_picked(int choice)
    signal amount_typed(string amount)

    width: 360
    color: Theme.surface
    border.width: 1
    border.color: Theme.border_subtle

    Column {
        x: 16
        y: 16
        width: Math.max(0, root.width - 32)
        spacing: 12

        Text {
            objectName: "dialog_title"
            width: parent.width
            text: root.editing ? qsTr("Modifier le budget") : qsTr("Définir un budget")
            font.pixelSize: 17
            font.weight: 700
            color: Theme.text
            elide: Text.ElideRight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "dialog_month"
            width: parent.width
            // Its line is kept while empty: nothing under it moves when it is named.
            text: root.month_text !== "" ? LabelledText.labelled(qsTr("Mois"), root.month_text, UiLanguage.index) : ""
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: Theme.text_muted
            // One line: a month's name and year is short in every language.
            elide: Text.ElideRight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Column {
            width: parent.width
            spacing: 4
            Text {
                id: category_caption
                width: parent.width
                text: root.editing ? qsTr("Catégorie") : qsTr("Catégorie principale")
                font.pixelSize: 12
                font.weight: 600
                color: Theme.text_muted
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            ChoiceBox {
                id: choice_box
                objectName: "category_choice"
                // The panel's width: a long category wraps inside it, never past the window.
                width: parent.width
                height: Math.max(32, implicitHeight)
                enabled: !root.editing
                model: root.choices
                currentIndex: root.choice_index
                // A new list resets the toolkit's index: the window's value is applied again.
                onModelChanged: choice_box.currentIndex = Qt.binding(() => root.choice_index)
                onActivated: (index) => root.choice_picked(index)
                Accessible.name: category_caption.text
            }
            // Refused only at the press of "Enregistrer": no room until then.
            MessageSlot {
                name: "category_refusal"
                refuses: choice_box
                room_from_first_message: true
                width: parent.width
                pixel_size: 12
                text: root.refusal_of(BudgetLineRefusedFields.category)
            }
        }
        Column {
            width: parent.width
            spacing: 4
            Text {
                width: parent.width
                text: qsTr("Montant mensuel (") + root.currency_text + ")"
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: 600
                color: Theme.text_muted
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            FormTextField {
                id: amount_field
                objectName: "amount_field"
                refusal: root.refusal_of(BudgetLineRefusedFields.amount)
                width: parent.width
                height: 38
                text: root.amount_text
                placeholderText: RegionalFormat.decimal_example(50000, root.locale_index)
                onTextEdited: root.amount_typed(amount_field.text)
                Accessible.name: qsTr("Montant mensuel (") + root.currency_text + ")"
            }
        }
        Text {
            objectName: "dialog_message"
            visible: text !== ""
            width: parent.width
            // A write that failed for another cause stands here too.
            text: root.refused_field === BudgetLineRefusedFields.none && root.message !== ""
                  ? root.message : root.refusal_of(BudgetLineRefusedFields.amount)
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: Theme.error
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Row {
        objectName: "buttons"
        x: 16
        y: root.height - 16 - 34
        spacing: 8
        Button {
            objectName: "cancel_button"
            way_out: WaysOut.cancelled
            height: 34
            text: qsTr("Annuler")
            onClicked: root.close()
        }
        Button {
            id: save_button
            objectName: "save_button"
            way_out: root.editing ? WaysOut.saved : WaysOut.created
            height: 34
            primary: true
            enabled: !root.saving
            text: qsTr("Enregistrer")
            onClicked: root.save(choice_box.currentIndex, amount_field.text)
        }
    }

    // Escape closes the panel as "Annuler" does; Return in its amount saves. It opens with
    // the focus in its first field.
    FormKeys {
        // Lying over the shaded page, the panel keeps Tab among its own controls.
        modal: root.over_page
        first_focus: root.first_field()
        shows_stored: root.editing
        enter_enabled: true
        onEscape_pressed: root.close()
        onEnter_pressed: if (save_button.enabled) save_button.clicked()
    }
}
