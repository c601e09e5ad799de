import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The household's users: a heading with "Ajouter un utilisateur", then one row per person,
// all in one scrolling column.
QQC.ScrollView {
    id: root

    property var persons: null
    // The user whose deletion was refused, and why: said under that user's row.
    property string refused_id: ""
    property string refusal_text: ""

    // The height the section leaves the list: it takes all of it, or, where its rows are more
    // than that holds, ends under the last row that stands whole there (at least the first),
    // the others scrolled into view.
    property real room: 0
    // The button that opens the form to add a user.
    readonly property Item add_button: add_button
    readonly property real shown_height: {
        if (content.implicitHeight <= root.room) return root.room
        let shown = 0
        let rows = 0
        // A list property (an item's children) has a length and indexes, not an iterator.
        const parts = content.children
        for (let i = 0; i < parts.length; ++i) {
            const part = parts[i]
            if (!part.visible || part.height <= 0) continue
            const bottom = part.y + part.height
            if (rows > 0 && bottom > root.room + 0.5) break
            shown = bottom
            if (part.objectName !== "header_row") ++rows
        }
        return shown
    }

    signal add_requested()
    signal delete_requested(string person_id, string person_name)

    height: root.shown_height
    contentWidth: root.width
    contentHeight: content.implicitHeight
    QQC.ScrollBar.horizontal.policy: QQC.ScrollBar.AlwaysOff
    QQC.ScrollBar.vertical.policy: content.implicitHeight > root.height ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff
    clip: true

    Column {
        id: content
        width: root.width
        spacing: 12

        Item {
            objectName: "header_row"
            width: content.width
            height: 34
            SettingsText {
                objectName: "title"
                width: Math.max(content.width - add_button.width - 8, 0)
                height: 34
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Utilisateurs")
                font.pixelSize: 17
                font.weight: 700
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            Button {
                id: add_button
                objectName: "add_button"
                x: content.width - width
                primary: true
                text: qsTr("Ajouter un utilisateur")
                onClicked: root.add_requested()
            }
        }
        Repeater {
            objectName: "rows"
            model: root.persons
            // A user deleted leaves no gap for a moment: the rows below close up at once, so that
            // the next user's "Supprimer", which takes the keyboard, is shown where the deleted
            // one stood rather than a row lower, and the list does not scroll to it.
            onItemRemoved: (index, item) => {
                if (item) item.visible = false
                content.forceLayout()
            }
            // qmllint disable unqualified
            UserRow {
                required property var model
                width: content.width
                person_name: model.name
                row_key: model.id
                refusal: model.id === root.refused_id ? root.refusal_text : ""
                onDelete_requested: root.delete_requested(model.id, model.name)
            }
            // qmllint enable unqualified
        }
    }
}
