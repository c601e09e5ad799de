import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The split summary: the amount, what the lines allocate and what is left, with a note
// when the split is complete or wrong. Every figure is the controller's.
Rectangle {
    id: root

    required property var page

    implicitHeight: lines.implicitHeight + 20
    radius: 6
    color: Theme.surface_muted
    border.width: 1
    border.color: Theme.border_subtle

    Column {
        id: lines
        x: 10
        y: 10
        width: 320
        spacing: 3

        Text {
            objectName: "total_line"
            width: 320
            text: LabelledText.labelled(qsTr("Total"), root.page.splits_total_text, UiLanguage.index)
            textFormat: Text.PlainText
            color: Theme.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "allocated_line"
            width: 320
            text: LabelledText.labelled(qsTr("Ventilé"), root.page.splits_allocated_text, UiLanguage.index)
            textFormat: Text.PlainText
            color: Theme.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "remaining_line"
            width: 320
            text: LabelledText.labelled(qsTr("Reste"), root.page.splits_remaining_text, UiLanguage.index)
            textFormat: Text.PlainText
            color: Theme.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "complete_note"
            visible: root.page.splits_balanced
            width: 320
            text: qsTr("Ventilation complète")
            color: Theme.success
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "error_note"
            // The save's refusal of the lines stands under the figures in the same words: it
            // is said once, there.
            visible: root.page.splits_message !== ""
                     && !(root.page.transactions_refused_field === TransactionRefusedFields.splits
                          && root.page.transactions_status_text === root.page.splits_message)
            width: 320
            text: root.page.splits_message
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.error
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
