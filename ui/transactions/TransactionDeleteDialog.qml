import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor

// The question before the item open in the editor is deleted: a card centred on the page,
// over the editor, which leaves every other click to what lies beneath it. It asks about
// the editor's own item: the transfer in the transfer editor, the transaction otherwise.
Item {
    id: root

    required property var page

    readonly property bool transfer_mode: root.page ? root.page.editor_mode === 2 : false

    CardShadow {
        objectName: "card_shadow"
        anchors.fill: card
        radius: 12
        blur: 32
        offset_y: 8
        color: Qt.rgba(Theme.card_shadow.r, Theme.card_shadow.g, Theme.card_shadow.b, (Theme.dark ? 170 : 51) / 255)
    }

    Rectangle {
        id: card
        objectName: "card"
        x: root.page ? root.page.width / 2 - 210 : -210
        y: root.page ? root.page.height / 2 - 100 : -100
        width: 420
        height: 200
        radius: 12
        color: Theme.surface
        border.width: 1
        border.color: Theme.border

        ColumnLayout {
            x: 18
            y: 18
            width: 384
            height: 164
            spacing: 12

            Text {
                objectName: "title"
                Layout.preferredWidth: 384
                text: qsTr("Supprimer cette transaction ?")
                font.pixelSize: 17
                font.weight: 700
                color: Theme.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "message"
                Layout.preferredWidth: 384
                wrapMode: Text.WordWrap
                text: root.transfer_mode ? qsTr("Le virement et ses deux mouvements seront supprimés.")
                                         : qsTr("Cette action supprimera définitivement cette opération.")
                color: Theme.text_muted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Item {
                Layout.fillHeight: true
            }
            RowLayout {
                Layout.preferredWidth: 384
                spacing: 0

                Item {
                    Layout.fillWidth: true
                }
                PlainTextButton {
                    objectName: "cancel_button"
                    Layout.minimumHeight: 32
                    text: qsTr("Annuler")
                    onClicked: {
                        if (root.page) {
                            root.page.delete_dialog_open = false
                        }
                    }
                }
                PlainTextButton {
                    objectName: "delete_button"
                    Layout.minimumHeight: 32
                    text: qsTr("Supprimer")
                    onClicked: {
                        const page = root.page
                        if (!page) {
                            return
                        }
                        const target = page.delete_target_id
                        page.delete_dialog_open = false
                        page.delete_transaction(target)
                    }
                }
            }
        }
    }

    // Escape keeps the item, as "Annuler" does. The card leaves the pointer to what lies
    // beneath it, and so Tab too.
    FormKeys {
        modal: false
        onEscape_pressed: if (root.page) root.page.delete_dialog_open = false
    }
}
