import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor
import "../widgets/row_names.js" as RowNames

// One split line: its category, its amount and a remove button. Every change is reported
// at once with the line's position; the controller keeps the lines and updates this one
// in place, so the amount being typed keeps the focus.
RowLayout {
    id: root

    required property var page
    required property int index
    // The line's record by role: text is the amount as typed, value the category index.
    required property var model

    readonly property string amount: root.model.text !== undefined ? String(root.model.text) : ""
    readonly property int category: root.model.value !== undefined ? Number(root.model.value) : 0

    // The category field takes twice the amount field's share of what the button leaves
    // (stretch factors arrived in a later Qt); a larger amount widens its field up to half of
    // it, so that its digits show whole, and the category's name wraps in what is left.
    readonly property real shared_width: Math.max(0, root.width - 12 - root.remove_width)
    // The remove button is square: its "×" needs no more, and the category the room.
    readonly property real remove_width: 38
    // What this line's amount needs, and what the widest of the form's lines needs (its
    // fields stand in one column).
    readonly property real amount_need: Math.ceil(amount_metrics.advanceWidth(amount_field.text))
                                        + amount_field.leftPadding + amount_field.rightPadding + 2
    property real column_amount_width: 0
    readonly property real amount_width: Math.min(root.shared_width / 2,
                                                  Math.max(root.shared_width / 3, root.amount_need,
                                                           root.column_amount_width))

    FontMetrics {
        id: amount_metrics
        font: amount_field.font
    }

    // The keyboard in the line's amount, where a line just added is typed first.
    function take_keyboard_by_tab() { amount_field.forceActiveFocus(Qt.TabFocusReason) }
    // Where a refusal of the split is mended: the line's category when it is refused for it,
    // else its amount.
    function refused_input(category) { return category ? category_field : amount_field }

    objectName: "split_row_" + root.index
    spacing: 6

    CategoryChoiceField {
        id: category_field
        objectName: "split_category"
        Layout.preferredWidth: root.shared_width - root.amount_width
        Layout.fillWidth: true
        Layout.preferredHeight: category_field.field_height
        Layout.alignment: Qt.AlignTop
        grows: true
        // A line draws no caption; its amount beside it is named "Montant" the same way.
        caption: qsTr("Catégorie")
        labels: root.page.editor_category_labels
        items: root.page.editor_category_items
        open_upwards: true
        enabled: root.page.editor_fields_editable
        Binding on current_index { value: root.category }
        onSelected: (index) => root.page.update_split_line(root.index, index, amount_field.text)
    }

    FormTextField {
        id: amount_field
        objectName: "split_amount"
        Layout.preferredWidth: root.amount_width
        Layout.minimumHeight: 38
        Layout.maximumHeight: 38
        Layout.alignment: Qt.AlignTop
        text: root.amount
        placeholderText: qsTr("Montant")
        enabled: root.page.editor_amounts_editable
        onTextEdited: root.page.update_split_line(root.index, category_field.current_index, amount_field.text)
        Accessible.name: placeholderText
    }

    PlainTextButton {
        id: remove_button
        objectName: "split_remove"
        Layout.minimumHeight: 32
        Layout.preferredHeight: 38
        Layout.preferredWidth: root.remove_width
        Layout.alignment: Qt.AlignTop
        text: "×"
        enabled: root.page.editor_fields_editable
        onClicked: root.page.remove_split_line(root.index)
        // Heard with its line, so that one line's button is told from the next.
        Accessible.name: RowNames.named(qsTr("Supprimer la ventilation"),
                                        RowNames.joined([category_field.full_label, root.amount]))
    }
}
