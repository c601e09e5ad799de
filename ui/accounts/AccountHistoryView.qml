import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Shapes
import Quillmoor
import "../widgets/loading.js" as Loading
import "../widgets/list_models.js" as ListModels

// One account's balance history over the page: a dimmed layer that takes every pointer
// event and the keyboard (Escape closes), and an 820 × 550 card with the account, its
// states and notices, the first and last balances with the change, the step line of the
// balances, drawn from positions in thousandths of the chart, and "Fermer" in its footer.
// A screen reader hears a dialog named by its title and described by the account, every text
// drawn on it inside it, the chart as the list of its balances (one Tab stop walked left to
// right by the keys, KeyedEntry), and the header's × apart from the footer's "Fermer".
FocusScope {
    id: root

    required property var page

    readonly property real card_width: Math.min(820, root.width - 32)
    readonly property real card_height: Math.min(550, root.height - 32)
    readonly property bool has_points: root.page.history_point_count > 0

    Component.onCompleted: root.forceActiveFocus()

    Rectangle {
        objectName: "scrim"
        anchors.fill: parent
        color: Theme.scrim
    }
    ShadePressCatcher {
        surface: root
        onKeyboard_wanted: root.forceActiveFocus(Qt.MouseFocusReason)
    }

    Rectangle {
        id: card
        objectName: "card"
        x: (root.width - width) / 2
        y: (root.height - height) / 2
        width: root.card_width
        height: root.card_height
        radius: 12
        color: Theme.history_card
        border.width: 1
        border.color: Theme.border
        // A screen reader hears a dialog named by its title, told which account it is about.
        Accessible.role: Accessible.Dialog
        Accessible.name: history_title.text
        Accessible.description: history_scope.text

        Column {
            id: heading
            x: 24
            y: 20
            width: card.width - 48 - close.width
            spacing: 2
            Text {
                id: history_title
                objectName: "history_title"
                width: parent.width
                text: qsTr("Évolution du solde du compte")
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.pixelSize: 17
                font.weight: 700
                color: Theme.text
                elide: Text.ElideRight
            }
            Text {
                id: history_scope
                objectName: "history_scope"
                width: parent.width
                text: [root.page.history_account_name, root.page.history_type_label, root.page.history_currency,
                       qsTr("Depuis le début")].filter((part) => part !== "").join(" · ")
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.pixelSize: 13
                color: Theme.text_muted
                // A long account name takes a second line rather than hiding the type.
                wrapMode: Text.Wrap
            }
        }
        DialogCloseIcon {
            id: close
            objectName: "history_close"
            x: card.width - 16 - width
            y: 14
            dialog_title: history_title.text
            onClicked: root.page.history_open = false
        }

        Column {
            id: notices
            x: 24
            y: heading.y + heading.height + 12
            width: card.width - 48
            spacing: 6
            Text {
                objectName: "partial_badge"
                visible: root.page.history_partial
                width: parent.width
                text: qsTr("Historique partiel")
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.pixelSize: 12
                font.weight: 600
                color: Theme.warning
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "future_notice"
                visible: root.page.history_future_entries
                width: parent.width
                text: qsTr("La liste Comptes inclut des écritures comptabilisées après aujourd’hui.")
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.pixelSize: 12
                // Amber like the partial-history line: both say the history is not the whole story.
                color: Theme.warning
                wrapMode: Text.Wrap
            }
        }

        Item {
            id: content
            objectName: "content"
            x: 24
            y: notices.y + notices.height + 12
            width: card.width - 48
            height: Math.max(0, footer_close.y - 12 - y)

            Text {
                objectName: "state_text"
                visible: root.page.history_busy || root.page.history_failed || !root.has_points
                anchors.centerIn: parent
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.page.history_busy ? Loading.word(UiLanguage.index)
                    : root.page.history_failed ? qsTr("Impossible de charger l’historique du solde.")
                    : qsTr("Aucun historique disponible")
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.pixelSize: 14
                color: root.page.history_failed && !root.page.history_busy ? Theme.error : Theme.text_muted
                wrapMode: Text.Wrap
            }

            // Three boxes side by side; where a third of the width cannot hold the widest amount
            // whole, one line each, the amount at the right of its label.
            Flow {
                id: figures
                objectName: "figures"
                visible: root.has_points && !root.page.history_busy
                width: parent.width
                spacing: figures.stacked ? 6 : 12

                readonly property bool stacked: Math.max(first_metrics.advanceWidth, last_metrics.advanceWidth,
                                                         change_metrics.advanceWidth) + 24 > (figures.width - 24) / 3

                TextMetrics {
                    id: first_metrics
                    font.pixelSize: 16
                    font.weight: 700
                    text: root.page.history_first_balance
                }
                TextMetrics {
                    id: last_metrics
                    font.pixelSize: 16
                    font.weight: 700
                    text: root.page.history_last_balance
                }
                TextMetrics {
                    id: change_metrics
                    font.pixelSize: 16
                    font.weight: 700
                    text: root.page.history_change
                }
                Repeater {
                    model: [
                        { label: qsTr("Premier solde connu"), value: root.page.history_first_balance,
                          note: root.page.history_first_date },
                        { label: qsTr("Dernier solde connu"), value: root.page.history_last_balance,
                          note: root.page.history_last_date },
                        { label: qsTr("Variation du solde"), value: root.page.history_change, note: "" },
                    ]
                    // qmllint disable unqualified
                    delegate: Rectangle {
                        id: figure
                        required property var modelData
                        required property int index
                        objectName: "figure_" + figure.index
                        // Whole pixels: three thirds never add up to more than the row, which would wrap.
                        width: figures.stacked ? figures.width : Math.floor((figures.width - 24) / 3)
                        height: figures.stacked ? Math.max(40, value.height + 12) : 64
                        radius: 8
                        color: Theme.surface_muted
                        Text {
                            id: label
                            x: 12
                            y: figures.stacked ? (figure.height - label.height - note.height) / 2 : 8
                            width: figures.stacked ? value.x - 24 : figure.width - 24
                            text: figure.modelData.label
                            textFormat: Text.PlainText
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            font.pixelSize: 12
                            color: Theme.text_muted
                            elide: Text.ElideRight
                        }
                        Text {
                            id: value
                            objectName: "figure_value"
                            x: figures.stacked ? figure.width - 12 - value.width : 12
                            y: figures.stacked ? (figure.height - value.height) / 2 : label.y + label.height
                            width: figures.stacked ? Math.min(value.implicitWidth, figure.width * 0.6)
                                                   : figure.width - 24
                            text: figure.modelData.value
                            textFormat: Text.PlainText
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            font.pixelSize: 16
                            font.weight: 700
                            // An amount shrinks to fit, never cut.
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 9
                            color: Theme.text
                        }
                        Text {
                            id: note
                            x: 12
                            y: figures.stacked ? label.y + label.height : value.y + value.height
                            width: label.width
                            text: figure.modelData.note
                            textFormat: Text.PlainText
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            font.pixelSize: 11
                            color: Theme.text_muted
                            elide: Text.ElideRight
                        }
                    }
                    // qmllint enable unqualified
                }
            }

            Item {
                id: chart
                objectName: "chart"
                // The balances the line passes through, heard one by one.
                Accessible.role: Accessible.List
                Accessible.name: root.page.history_account_name
                visible: figures.visible
                y: figures.height + 16
                width: parent.width
                height: Math.max(0, parent.height - y)

                readonly property real axis_width: root.page.history_axis_width
                readonly property real plot_x: chart.axis_width + 8
                readonly property real plot_width: Math.max(1, chart.width - chart.plot_x - 8)
                readonly property real plot_height: Math.max(1, chart.height - 24)

                Repeater {
                    model: [root.page.history_axis_top, root.page.history_axis_middle, root.page.history_axis_bottom]
                    // qmllint disable unqualified
                    delegate: Item {
                        id: tick
                        required property string modelData
                        required property int index
                        y: chart.plot_height * tick.index / 2
                        width: chart.width
                        Rectangle {
                            x: chart.plot_x
                            width: chart.plot_width
                            height: 1
                            color: Theme.border_subtle
                        }
                        Text {
                            objectName: "axis_" + tick.index
                            y: -height / 2
                            width: chart.axis_width
                            horizontalAlignment: Text.AlignRight
                            text: tick.modelData
                            textFormat: Text.PlainText
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            font.pixelSize: 11
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 7
                            color: Theme.text_muted
                        }
                    }
                    // qmllint enable unqualified
                }

                Rectangle {
                    objectName: "zero_line"
                    visible: root.page.history_zero_line >= 0
                    x: chart.plot_x
                    y: chart.plot_height * root.page.history_zero_line / 1000
                    width: chart.plot_width
                    height: 1
                    color: Theme.border
                }

                Shape {
                    objectName: "step_line"
                    x: chart.plot_x
                    width: 1000
                    height: 1000
                    transform: Scale { xScale: chart.plot_width / 1000; yScale: chart.plot_height / 1000 }
                    ShapePath {
                        strokeColor: Theme.accent
                        strokeWidth: 2000 / Math.max(chart.plot_height, 1)
                        fillColor: "transparent"
                        PathSvg { path: root.page.history_path !== "" ? root.page.history_path : "M 0 0" }
                    }
                }

                Repeater {
                    id: markers
                    // The balance the keyboard enters the values at, left to right.
                    property int current: 0
                    model: root.page.history_rows
                    onModelChanged: markers.current = 0
                    // qmllint disable unqualified
                    delegate: KeyedEntry {
                        id: marker
                        required property var model
                        objectName: "marker_" + marker.index
                        x: chart.plot_x + chart.plot_width * marker.model.x / 1000 - 4
                        y: chart.plot_height * marker.model.y / 1000 - 4
                        width: 8
                        height: 8
                        Accessible.role: Accessible.ListItem
                        heard: marker.model.date + " · " + marker.model.balance
                        current: marker.index === markers.current
                        sideways: true
                        entry_count: markers.count
                        page_entries: Math.max(1, Math.round(markers.count / 10))
                        onWanted: (index) => {
                            const entry = markers.itemAt(index)
                            if (entry) entry.take(() => markers.current = index)
                        }
                        ring_outset: 4
                        ring_outset_y: 4
                        ring_radius: 8
                        Rectangle {
                            anchors.fill: parent
                            radius: 4
                            color: Theme.accent
                        }
                        // The balance told beside its marker while the pointer rests on it or
                        // the keyboard is on it.
                        QQC.ToolTip.visible: hover.containsMouse || marker.activeFocus
                        QQC.ToolTip.delay: marker.activeFocus ? 0 : 500
                        QQC.ToolTip.text: marker.heard
                        MouseArea {
                            id: hover
                            anchors.fill: parent
                            anchors.margins: -4
                            hoverEnabled: true
                        }
                    }
                    // qmllint enable unqualified
                }

                Text {
                    objectName: "first_date_label"
                    x: chart.plot_x
                    y: chart.plot_height + 6
                    text: root.page.history_first_date
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    font.pixelSize: 11
                    color: Theme.text_muted
                }
                Text {
                    objectName: "middle_date_label"
                    visible: text !== ""
                    x: chart.plot_x + (chart.plot_width - width) / 2
                    y: chart.plot_height + 6
                    text: root.page.history_middle_date
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    font.pixelSize: 11
                    color: Theme.text_muted
                }
                Text {
                    objectName: "last_date_label"
                    x: chart.plot_x + chart.plot_width - width
                    y: chart.plot_height + 6
                    text: root.page.history_last_date
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    font.pixelSize: 11
                    color: Theme.text_muted
                }
            }
        }

        Button {
            id: footer_close
            objectName: "history_footer_close"
            way_out: WaysOut.cancelled
            x: card.width - 24 - width
            y: card.height - 20 - height
            primary: true
            text: qsTr("Fermer")
            onClicked: root.page.history_open = false
        }
    }

    // Escape closes it wherever the focus stands in it; Tab goes round it alone.
    FormKeys {
        takes_keyboard_itself: true
        onEscape_pressed: root.page.history_open = false
    }
}
