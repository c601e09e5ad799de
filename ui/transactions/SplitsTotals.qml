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
        // The note under the figures keeps its line while none shows: the form brings the
        // figures into view as a line is added, and the words that then say the lines add up
        // ("Ventilation complète") come into that room, not half under the editor's foot. A
        // fault of the lines (never with the note) takes the line too, and grows it to its words.
        Item {
            objectName: "note_line"
            width: 320
            height: Math.max(complete_note.implicitHeight, error_note.visible ? error_note.implicitHeight : 0)

            Text {
                id: complete_note
                objectName: "complete_note"
                visible: root.page.splits_balanced
                width: 320
                text: qsTr("Ventilation complète")
                color: Theme.success
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                id: error_note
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
}
