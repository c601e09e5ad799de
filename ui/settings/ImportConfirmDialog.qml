import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// Asks before importing a preview that still has rows in error: only the valid rows go in.
Item {
    id: root

    property int import_has_matched_occurrences: 0
    property string import_error_text: ""
    property bool import_busy: false

    signal confirmed()
    signal cancelled()

    Rectangle {
        objectName: "scrim"
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent
        }
    }

    CardShadow {
        anchors.fill: card
        radius: 12
        blur: 32
        offset_y: 8
        color: Theme.dialog_shadow
    }

    Rectangle {
        id: card
        objectName: "card"
        width: 460
        height: 240
        // Whole pixels, so that its edges are drawn sharp.
        x: Math.round((root.width - width) / 2)
        y: Math.round((root.height - height) / 2)
        radius: 12
        color: Theme.surface
        border.width: 1
        border.color: Theme.border

        // Placed by y and height (no layout engine): the title and the count on top, the
        // notice taking what is left, the buttons at the bottom on the right.
        Item {
            id: content
            x: 18
            y: 18
            width: card.width - 36
            height: card.height - 36

            Text {
                id: title
                objectName: "title"
                width: content.width
                text: qsTr("Importer uniquement les lignes valides ?")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: 17
                font.weight: 600
                color: Theme.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                id: count_line
                objectName: "count_line"
                y: title.height + 12
                width: content.width
                text: root.import_has_matched_occurrences === 1 ? qsTr("1 transaction sera importée.")
                      : root.import_has_matched_occurrences + qsTr(" transactions seront importées.")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: Theme.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "notice"
                y: count_line.y + count_line.height + 12
                width: content.width
                height: Math.max(0, button_row.y - 12 - y)
                text: root.import_error_text
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                color: Theme.warning
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Item {
                id: button_row
                y: content.height - height
                width: content.width
                height: 34

                // The program's buttons, in the theme's look (Dark included).
                Button {
                    id: cancel_button
                    objectName: "cancel_button"
                    x: confirm_button.x - 8 - width
                    height: button_row.height
                    text: qsTr("Annuler")
                    onClicked: root.cancelled()
                }
                Button {
                    id: confirm_button
                    objectName: "confirm_button"
                    x: button_row.width - width
                    height: button_row.height
                    primary: true
                    text: qsTr("Importer les lignes valides")
                    // A second import must not start while the first runs.
                    enabled: !root.import_busy
                    onClicked: root.confirmed()
                }
            }
        }
    }

    // Escape imports nothing, as "Annuler" does; Tab goes round the card alone.
    FormKeys {
        onEscape_pressed: root.cancelled()
    }
}
