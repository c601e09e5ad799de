import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// One entry of the navigation side bar: a line icon and a label that can be hovered,
// selected and reached with Tab. It knows nothing of pages: it shows its state and
// raises `clicked`. A locked entry draws disabled and still raises `clicked`, so that
// the window can say why its page does not open.
Rectangle {
    id: root

    property url icon: ""
    property color icon_color: Theme.text_muted
    property string text: ""
    property bool selected: false
    property bool locked: false
    // The page it shows.
    property int page: -1

    readonly property bool hovered: pointer.containsMouse
    readonly property bool focused: focus_scope.activeFocus

    signal clicked()

    // What takes the keyboard for the entry.
    readonly property Item key_control: focus_scope

    implicitHeight: 42
    height: 42
    radius: 6
    color: root.selected ? Theme.accent_soft
         : pointer.containsMouse && !root.locked ? Theme.hover_background : "transparent"

    Accessible.role: Accessible.Button
    Accessible.ignored: true
    Accessible.name: root.text
    Accessible.description: root.locked ? qsTr("Ajoutez d’abord un utilisateur.") : ""
    Accessible.onPressAction: root.clicked()

    Loader {
        id: marker
        objectName: "selection_marker"
        active: root.selected
        x: 0
        y: 10
        width: 3
        height: 20
        sourceComponent: SidebarNavItemSelectionMarker {}
    }

    ColorizedImage {
        objectName: "icon"
        x: 11
        y: 11
        width: 20
        height: 20
        source: root.icon
        color: root.locked ? Theme.disabled_text : root.icon_color
        Accessible.role: Accessible.Graphic
    }

    Text {
        id: label
        objectName: "label"
        x: 41
        width: Math.max(0, root.width - 51)
        height: 42
        text: root.text
        // A label longer than its cell in some language ("Pagamentos agendados") takes a
        // second line at its size, as the entries beside it are drawn, rather than shrink.
        font.pixelSize: 14
        font.weight: root.selected ? 600 : 500
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        lineHeight: 0.9
        elide: Text.ElideRight
        color: root.locked ? Theme.disabled_text : root.selected ? Theme.selected_text : Theme.text
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignLeft
        Accessible.role: Accessible.StaticText
        Accessible.name: root.text
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }

    // A click gives it the keyboard (the window's click watcher), its ring drawn from the next key.
    KeyActivator {
        id: focus_scope
        objectName: "focus_scope"
        onActivated: root.clicked()
    }

    Loader {
        id: focus_ring
        objectName: "focus_ring"
        active: focus_scope.ringed
        visible: focus_scope.ringed
        x: 1
        y: 1
        width: root.width - 2
        height: 40
        sourceComponent: SidebarNavItemFocusRing {}
    }
}
