import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "row_names.js" as RowNames

// A small square button showing only a tinted icon, with an optional tooltip. Reached by the
// keyboard it draws the focus ring of every button; it has no disabled tint of its own:
// disabled, it only stops reacting, unless the field it belongs to greys its icon.
Rectangle {
    id: root

    // How pressing it ends the dialog, panel, editor or question it stands in (WaysOut).
    property int way_out: WaysOut.none

    property url icon: ""
    property color icon_color: Theme.text_muted
    property string tooltip: ""
    property string accessible_label: ""
    // In a table's row, what the row says of itself: the button is heard by its action and its
    // row ("Supprimer — Loyer"), so that a screen reader tells one row's button from the next.
    property string row_summary: ""
    // What the row shows, each text after its column's title: heard after the button's name
    // where no refusal or notice stands, the row's figures with its control.
    property string row_heard: ""
    // Why its press was refused (a posting the period's statement forbids), heard as its
    // description while it stands.
    property string refusal: ""
    // What the button's surface says of itself that the eye reads beside it (why an entry
    // cannot be changed, where the button is the one control offered): heard after its name.
    property string notice: ""
    // False where the button only helps a field that the keyboard fills itself (a date
    // field's calendar): Tab then goes from that field straight to the next one.
    property bool tab_stop: true

    readonly property bool hovered: pointer.containsMouse
    readonly property bool focused: focus_scope.activeFocus

    signal clicked()

    implicitWidth: 34
    implicitHeight: 34
    height: 34
    radius: 6
    color: pointer.containsMouse ? Theme.hover : "transparent"

    Accessible.role: Accessible.Button
    Accessible.ignored: true
    Accessible.name: RowNames.named(root.accessible_label, root.row_summary)
    Accessible.description: root.refusal !== "" ? root.refusal : root.notice !== "" ? root.notice : root.row_heard
    Accessible.onPressAction: if (root.enabled) root.clicked()

    ColorizedImage {
        x: (root.width - 17) / 2
        y: 8.5
        width: 17
        height: 17
        objectName: "icon_image"
        source: root.icon
        color: root.icon_color
        Accessible.role: Accessible.Graphic
    }

    MouseArea {
        id: pointer
        width: root.width
        height: 34
        enabled: root.enabled
        hoverEnabled: true
        onClicked: root.clicked()
    }

    // A click gives it the keyboard on the release, as every button of the program (the window's
    // click watcher), its ring drawn from the next key.
    KeyActivator {
        id: focus_scope
        objectName: "focus_scope"
        enabled: root.enabled
        activeFocusOnTab: root.tab_stop
        onActivated: root.clicked()
    }

    // Shown while the button holds the keyboard focus, as on every other button: Tab reaches it
    // and Return presses it, so the user must see that it is the one.
    Loader {
        objectName: "focus_ring"
        active: focus_scope.ringed
        visible: focus_scope.ringed
        x: 1
        y: 1
        width: root.width - 2
        height: 32
        // qmllint disable unqualified
        sourceComponent: Rectangle {
            color: "transparent"
            radius: 6
            border.width: 1
            border.color: Theme.accent
        }
        // qmllint enable unqualified
    }

    Loader {
        id: tooltip_part
        objectName: "tooltip_part"
        active: root.tooltip !== ""
        width: root.width
        height: 34
        // Loaded children read the enclosing component's ids (the bound-component pragma breaks
        // Loader on Qt 6.4), which qmllint cannot see.
        // qmllint disable unqualified
        sourceComponent: Tooltip {
            text: root.tooltip
            // A refusal stands under the button it refuses: the bubble keeps clear of it.
            above: root.refusal !== ""
        }
        // qmllint enable unqualified
    }
}
