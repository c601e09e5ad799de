import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// One entry of the folder listing: its kind badge and its name. A click selects the entry
// (in save mode a file's name also goes into the file-name field); a double click opens a
// folder or chooses a file. The look follows `kind`, the behaviour `is_folder`.
Rectangle {
    id: row

    required property int index
    required property string name
    required property string path
    required property int kind
    required property bool is_folder
    property string selected_path: ""
    property bool busy: false
    // Where the listing's keys are answered while this entry holds the keyboard, and the ring
    // drawn round the listing meanwhile.
    property Item key_target: null
    property Item ring: null
    readonly property bool selected: row.path === row.selected_path
    readonly property bool hovered: pointer.containsMouse
    readonly property string badge: row.kind === FileEntryKinds.folder ? "▰"
                                  : row.kind === FileEntryKinds.data_file ? "DB"
                                  : row.kind === FileEntryKinds.backup_file ? "BK"
                                  : row.kind === FileEntryKinds.csv_file ? "CSV" : "?"

    // True once this row took the first click of a double click. A row of a listing that
    // came in after that click never took it, so the second click of a double click that
    // began on another listing does nothing here.
    property bool clicked_here: false
    // The window lets the second press of a double click through to this row only: it opens
    // on the double click (elsewhere that press is dropped, a double click being one click).
    readonly property bool opens_on_double_click: true

    signal entry_clicked(string path, string name, bool is_folder)
    signal entry_opened(string path, bool is_folder)
    signal activated(string path, bool is_folder)

    // What a click does: the entry becomes the selection.
    function click() {
        row.entry_clicked(row.path, row.name, row.is_folder)
    }

    // A name too long for one line (an automatic backup's, with its date and number) takes
    // more lines rather than losing its end.
    height: Math.max(36, name_text.implicitHeight + 16)
    radius: 6
    color: row.selected ? Theme.accent_soft : pointer.containsMouse ? Theme.hover : Theme.surface
    Accessible.role: Accessible.Button
    Accessible.name: row.name
    Accessible.focusable: true
    Accessible.selectable: true
    Accessible.selected: row.selected
    Keys.forwardTo: row.key_target ? [row.key_target] : []
    // The entry an arrow gave the keyboard is the listing's stop while it holds it: the window
    // keeps the keyboard on it as on any control, and Tab goes on from it. The other entries
    // are reached by the arrows, not by Tab.
    activeFocusOnTab: row.activeFocus

    Item {
        objectName: "focus_ring"
        readonly property Item item: row.ring
        visible: row.activeFocus
    }
    Accessible.onPressAction: if (!row.busy) row.activated(row.path, row.is_folder)

    Rectangle {
        objectName: "badge"
        x: 8
        y: 7
        width: 28
        height: 22
        radius: 5
        color: row.kind === FileEntryKinds.folder ? Theme.surface_muted : Theme.accent_soft
        Text {
            objectName: "badge_text"
            anchors.centerIn: parent
            text: row.badge
            font.pixelSize: row.kind === FileEntryKinds.folder ? 14 : 9
            font.weight: 700
            color: row.kind === FileEntryKinds.folder ? Theme.text_muted : Theme.accent
            Accessible.role: Accessible.StaticText
            Accessible.name: row.badge
        }
    }

    Text {
        id: name_text
        objectName: "name"
        x: 46
        width: Math.max(0, row.width - 54)
        height: row.height
        text: row.name
        textFormat: Text.PlainText
        font.weight: row.kind === FileEntryKinds.folder ? 400 : 600
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: row.name
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        enabled: !row.busy
        hoverEnabled: true
        onClicked: {
            row.clicked_here = true
            row.click()
        }
        onDoubleClicked: {
            if (!row.clicked_here) {
                return
            }
            row.clicked_here = false
            row.entry_opened(row.path, row.is_folder)
        }
    }
}
