import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "list_models.js" as ListModels

// The category choice field: a full-width push button showing the chosen label, which
// opens a list of the first label and the options and headers of `items`. A choice writes
// `current_index`, raises `selected` with it, then closes the list. The list is built anew
// at each opening and dropped when it closes.
Item {
    id: root

    property int current_index: 0
    property var labels: []
    property var items: null
    property bool open_upwards: false

    // The list this field showed last (null: none).
    property QQC.Popup popup_id: null

    readonly property int item_count: ListModels.row_count(root.items)
    readonly property real popup_width: Math.max(root.width, 220)
    readonly property real popup_height: Math.min(34 * root.item_count + 40, 400)

    signal selected(int index)

    implicitHeight: 38
    height: 38

    function label_at(index) {
        const row = ListModels.row_at(root.labels, index)
        if (row === undefined || row === null) {
            return ""
        }
        return typeof row === "object" && row.display !== undefined ? String(row.display) : String(row)
    }

    // A list still shown is closed, never stacked under the new one.
    function open_popup() {
        const shown = root.popup_id
        root.popup_id = popup_component.createObject(frame)
        if (shown) {
            shown.close()
        }
        root.popup_id.open()
    }

    function close_popup() {
        const shown = root.popup_id
        root.popup_id = null
        if (shown) {
            shown.close()
        }
    }

    function choose(value) {
        root.current_index = value
        root.selected(value)
        root.close_popup()
    }

    Rectangle {
        id: frame
        objectName: "frame"
        anchors.fill: parent
        color: Theme.surface
        border.width: 1
        border.color: Theme.border_subtle
        radius: 6

        PlainTextButton {
            objectName: "field_button"
            width: root.width
            height: 38
            enabled: root.enabled
            text: root.label_at(root.current_index)
            Accessible.name: text
            onClicked: root.open_popup()
        }
    }

    Component {
        id: popup_component

        // qmllint disable unqualified
        QQC.Popup {
            id: popup
            objectName: "dropdown_popup"
            x: 0
            y: root.open_upwards ? -root.popup_height - 4 : 42
            width: root.popup_width
            height: root.popup_height
            padding: 0
            margins: 0
            closePolicy: QQC.Popup.CloseOnPressOutside
            onClosed: popup.destroy()

            background: Rectangle {
                color: Theme.surface
                border.width: 1
                border.color: Theme.border_subtle
                radius: 6
            }

            QQC.ScrollView {
                objectName: "scroller"
                anchors.fill: parent
                clip: true
                contentWidth: root.popup_width
                contentHeight: Math.max(root.popup_height, list.height)
                QQC.ScrollBar.horizontal.policy: QQC.ScrollBar.AlwaysOff

                Item {
                    width: root.popup_width
                    height: Math.max(root.popup_height, list.height)

                    Column {
                        id: list
                        objectName: "list"
                        width: root.popup_width
                        y: Math.max(0, (root.popup_height - list.height) / 2)

                        PlainTextButton {
                            objectName: "first_entry"
                            width: Math.max(root.popup_width, implicitWidth)
                            height: 36
                            text: root.label_at(0)
                            Accessible.name: text
                            onClicked: root.choose(0)
                        }

                        Repeater {
                            objectName: "rows"
                            model: root.items
                            delegate: SelectDropdownRow {
                                list_width: root.popup_width
                                onChosen: (value) => root.choose(value)
                            }
                        }
                    }
                }
            }
        }
        // qmllint enable unqualified
    }

    Component.onDestruction: root.close_popup()
}
