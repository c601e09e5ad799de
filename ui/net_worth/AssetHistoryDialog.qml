import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Shapes
import Quillmoor
import "../widgets/loading.js" as Loading
import "../widgets/list_models.js" as ListModels

// How one asset's value evolved since its first known value, on a card over the page:
// title and close icon, the asset's name, "kind · currency · Depuis le début", the
// "Historique partiel" badge, the content area (refreshing, load error, no history, or the
// chart), the legend of a financial asset, the first and last values with the change, and
// "Fermer". The backdrop takes every press, wheel and key; Escape closes.
// A screen reader hears the card as a dialog named by its title and described by the asset,
// every text drawn on it inside it, and the chart as the list of its values, each its date and
// its value, one Tab stop walked left to right by the keys (KeyedEntry); the header's × is
// heard with the title, apart from the footer's "Fermer".
FocusScope {
    id: root

    property string asset_name: ""
    property string kind_label: ""
    property string currency: ""
    property bool is_financial: false
    property bool busy: false
    property string status_text: ""
    property int point_count: 0
    property bool partial: false
    // The points (`HistoryPointData`: date, balance, x and y in thousandths, observed).
    property var rows: null
    property string axis_max_label: ""
    property string axis_mid_label: ""
    property string axis_min_label: ""
    property int axis_label_width: 90
    property string first_date: ""
    property string first_value: ""
    property string last_date: ""
    property string last_value: ""
    property string change_value: ""
    property string change_percent: ""

    signal close_requested()

    readonly property real card_width: Math.min(root.width - 32, 820)
    readonly property real card_height: Math.min(root.height - 32, 550)
    readonly property real inner_width: root.card_width - 36
    readonly property bool chart_shown: !root.busy && root.point_count > 0
    // A dot per point up to this many; beyond, every n-th point and the last keep a dot (the
    // line still passes through every point), so a fund of thousands of movements does not
    // build thousands of dots and hover areas.
    readonly property int dot_limit: 240

    focus: true
    Component.onCompleted: root.forceActiveFocus()

    // The stepped line through the rows: along at the previous value to the next date, then
    // up or down to the new value.
    function step_points(model, width, height) {
        const count = ListModels.row_count(model)
        const points = []
        for (let i = 0; i < count; ++i) {
            const row = ListModels.row_at(model, i)
            const x = width * row.x / 1000
            const y = height * row.y / 1000
            if (i > 0) {
                points.push(Qt.point(x, points[points.length - 1].y))
            }
            points.push(Qt.point(x, y))
        }
        return points
    }

    function dot_rows(model) {
        const count = ListModels.row_count(model)
        const step = count <= root.dot_limit ? 1 : Math.ceil(count / root.dot_limit)
        const picked = []
        for (let i = 0; i < count; i += step) {
            picked.push(i)
        }
        if (count > 0 && picked[picked.length - 1] !== count - 1) {
            picked.push(count - 1)
        }
        return picked
    }

    Rectangle {
        objectName: "history_backdrop"
        anchors.fill: parent
        color: Theme.deep_scrim
    }
    ShadePressCatcher {
        surface: root
        onKeyboard_wanted: root.forceActiveFocus()
    }

    CardShadow {
        x: card.x
        y: card.y
        width: card.width
        height: card.height
        color: Theme.dialog_shadow
    }

    Rectangle {
        id: card
        objectName: "history_card"
        x: (root.width - root.card_width) / 2
        y: (root.height - root.card_height) / 2
        width: root.card_width
        height: root.card_height
        radius: 12
        color: Theme.dark ? Theme.surface_muted : Theme.history_card
        border.color: Theme.border_subtle
        Accessible.role: Accessible.Dialog
        Accessible.name: title.text
        // Which asset's history it is, told as the dialog is entered.
        Accessible.description: root.asset_name

        Column {
            id: top
            x: 18
            y: 18
            width: root.inner_width
            spacing: 12

            Item {
                width: parent.width
                height: Math.max(title.implicitHeight, 34)
                Text {
                    id: title
                    objectName: "history_title"
                    width: parent.width - 34
                    text: qsTr("Évolution de la valeur de l'actif")
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 17
                    font.weight: 700
                    color: Theme.text
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                DialogCloseIcon {
                    objectName: "history_close_icon"
                    x: parent.width - 34
                    dialog_title: title.text
                    onClicked: root.close_requested()
                }
            }
            Text {
                objectName: "history_asset_name"
                width: parent.width
                text: root.asset_name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 14
                font.weight: 700
                color: Theme.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "history_subtitle"
                width: parent.width
                text: root.kind_label + " · " + root.currency + " · " + qsTr("Depuis le début")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.text_muted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "history_partial_badge"
                visible: root.partial
                width: parent.width
                text: qsTr("Historique partiel")
                textFormat: Text.PlainText
                color: Theme.warning
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Rectangle {
            id: content
            objectName: "history_content"
            x: 18
            y: top.y + top.height + 12
            width: root.inner_width
            height: Math.max(190, bottom.y - 12 - content.y)
            radius: 6
            color: Theme.surface
            border.color: Theme.border_subtle

            Text {
                objectName: "history_refreshing"
                visible: root.busy
                anchors.centerIn: parent
                text: Loading.word(UiLanguage.index)
                textFormat: Text.PlainText
                color: Theme.text_muted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            // A sentence wider than the area wraps inside it instead of running past its sides.
            Text {
                objectName: "history_load_error"
                visible: !root.busy && root.status_text !== ""
                anchors.centerIn: parent
                width: Math.min(implicitWidth, content.width - 24)
                text: qsTr("Impossible de charger l’historique de cet actif.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.error
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "history_empty"
                visible: !root.busy && root.status_text === "" && root.point_count === 0
                anchors.centerIn: parent
                width: Math.min(implicitWidth, content.width - 24)
                text: qsTr("Aucun historique de valorisation disponible pour cet actif.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.text_muted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Item {
                id: chart
                objectName: "history_chart"
                visible: root.chart_shown
                x: 12
                y: 12
                width: root.card_width - 60
                height: content.height - 24

                readonly property real plot_width: chart.width - (root.axis_label_width + 8)
                readonly property real plot_height: chart.height - 34

                component AxisLabel: Text {
                    height: 18
                    textFormat: Text.PlainText
                    // An amount is never cut: a long one shrinks to its column, a step at the most
                    // (the column is as wide as the longest label needs).
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 9
                    font.pixelSize: 11
                    color: Theme.text_muted
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                AxisLabel {
                    objectName: "history_axis_top"
                    width: root.axis_label_width
                    text: root.axis_max_label
                }
                AxisLabel {
                    objectName: "history_axis_middle"
                    width: root.axis_label_width
                    y: chart.height * 0.5 - 9
                    text: root.axis_mid_label
                }
                AxisLabel {
                    objectName: "history_axis_bottom"
                    width: root.axis_label_width
                    y: chart.height - 34
                    text: root.axis_min_label
                }

                Item {
                    id: plot
                    objectName: "history_plot"
                    // The values the line passes through, heard one by one.
                    Accessible.role: Accessible.List
                    Accessible.name: root.asset_name
                    x: root.axis_label_width + 4
                    y: 8
                    width: chart.plot_width
                    height: chart.plot_height

                    Repeater {
                        model: 3
                        // qmllint disable unqualified
                        delegate: Rectangle {
                            required property int index
                            objectName: "history_grid_" + index
                            y: index * (plot.height - 1) * 0.5
                            width: plot.width
                            height: 1
                            color: Theme.border_subtle
                        }
                        // qmllint enable unqualified
                    }
                    Shape {
                        objectName: "history_line"
                        visible: root.point_count > 1
                        anchors.fill: parent
                        ShapePath {
                            strokeColor: Theme.accent
                            strokeWidth: 3
                            fillColor: "transparent"
                            joinStyle: ShapePath.RoundJoin
                            PathPolyline {
                                objectName: "history_polyline"
                                path: root.chart_shown ? root.step_points(root.rows, plot.width, plot.height) : []
                            }
                        }
                    }
                    Repeater {
                        id: dots
                        objectName: "history_dots"
                        // The dot the keyboard enters the values at, left to right.
                        property int current: 0
                        model: root.chart_shown ? root.dot_rows(root.rows) : []
                        onModelChanged: dots.current = 0
                        // qmllint disable unqualified
                        delegate: KeyedEntry {
                            id: dot
                            required property int modelData
                            readonly property var row: ListModels.row_at(root.rows, dot.modelData)
                            objectName: "history_dot_" + dot.modelData
                            x: plot.width * (dot.row ? dot.row.x : 0) / 1000 - 4
                            y: plot.height * (dot.row ? dot.row.y : 0) / 1000 - 4
                            width: 8
                            height: 8
                            Accessible.role: Accessible.ListItem
                            heard: dot.row ? dot.row.date + " · " + dot.row.balance : ""
                            current: dot.index === dots.current
                            sideways: true
                            entry_count: dots.count
                            page_entries: Math.max(1, Math.round(dots.count / 10))
                            onWanted: (index) => {
                                const entry = dots.itemAt(index)
                                if (entry) entry.take(() => dots.current = index)
                            }
                            ring_outset: 4
                            ring_outset_y: 4
                            ring_radius: 8
                            readonly property color color: dot.row && dot.row.observed ? Theme.accent : Theme.teal
                            Rectangle {
                                anchors.fill: parent
                                radius: 4
                                color: dot.color
                            }
                            // The dot's own tooltip: it goes away with the dot.
                            Tooltip {
                                anchors.fill: parent
                                bounds: card
                                bounds_margin: card.radius
                                text: dot.heard
                            }
                        }
                        // qmllint enable unqualified
                    }
                }

                Text {
                    objectName: "history_first_date"
                    x: root.axis_label_width + 4
                    y: chart.height - 18
                    width: 160
                    text: root.first_date
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    color: Theme.text_muted
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Text {
                    objectName: "history_last_date"
                    x: chart.width - 164
                    y: chart.height - 18
                    width: 160
                    text: root.last_date
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignRight
                    font.pixelSize: 11
                    color: Theme.text_muted
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }

        Column {
            id: bottom
            x: 18
            y: card.height - 18 - bottom.height
            width: root.inner_width
            spacing: 12

            Row {
                objectName: "history_legend"
                visible: root.is_financial && root.point_count > 0
                spacing: 14
                Rectangle {
                    width: 8
                    height: 8
                    radius: 4
                    color: Theme.accent
                }
                Text {
                    text: qsTr("Valeur constatée")
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    color: Theme.text_muted
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Rectangle {
                    width: 8
                    height: 8
                    radius: 4
                    color: Theme.teal
                }
                Text {
                    text: qsTr("Valeur suivie")
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    color: Theme.text_muted
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            Item {
                id: summary
                objectName: "history_summary"
                visible: root.point_count > 0
                width: parent.width
                height: Math.max(first_column.implicitHeight, last_column.implicitHeight, change_column.implicitHeight)

                // Three columns of equal share: each its widest text plus a third of the rest.
                readonly property var natural: [first_column.implicitWidth, last_column.implicitWidth,
                                                change_column.implicitWidth]
                readonly property real share: Math.max(0, (summary.width - 32 - summary.natural[0] - summary.natural[1]
                                                           - summary.natural[2]) / 3)

                component Figure: Column {
                    property string caption: ""
                    property string value: ""
                    Text {
                        objectName: "caption"
                        text: parent.caption
                        textFormat: Text.PlainText
                        color: Theme.text_muted
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Text {
                        objectName: "value"
                        text: parent.value
                        textFormat: Text.PlainText
                        font.weight: 700
                        color: Theme.text
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
                Figure {
                    id: first_column
                    objectName: "history_first_value"
                    width: summary.natural[0] + summary.share
                    caption: qsTr("Première valeur connue")
                    value: root.first_date + " · " + root.first_value
                }
                Figure {
                    id: last_column
                    objectName: "history_last_value"
                    x: first_column.width + 16
                    width: summary.natural[1] + summary.share
                    caption: qsTr("Dernière valeur connue")
                    value: root.last_date + " · " + root.last_value
                }
                Figure {
                    id: change_column
                    objectName: "history_change"
                    x: last_column.x + last_column.width + 16
                    width: summary.natural[2] + summary.share
                    caption: qsTr("Variation de valeur")
                    value: root.change_value + root.change_percent
                }
            }

            Button {
                objectName: "history_close"
                way_out: WaysOut.cancelled
                x: parent.width - width
                subtle: true
                text: qsTr("Fermer")
                onClicked: root.close_requested()
            }
        }
    }

    // Escape closes it wherever the focus stands in it; Tab goes round it alone.
    FormKeys {
        takes_keyboard_itself: true
        onEscape_pressed: root.close_requested()
    }
}
