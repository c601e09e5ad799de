import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Shapes
import Quillmoor
import "../widgets/list_models.js" as ListModels

// The overview tab: per currency the four key figures and a chart card (twelve trend bars,
// the composition ring with its legend and footer), then the loans, largest assets and
// largest liabilities. Wide content (1400 px and more) sets the trend and the ring side by
// side, 2 : 1; narrower content stacks them. The height is computed from the inputs only.
Item {
    id: root

    required property var page

    readonly property int currency_count: ListModels.row_count(root.page.summaries)
    readonly property bool wide: root.width >= 1400
    readonly property real chart_height: root.wide ? 300 : 666
    readonly property real list_card_height: 260
    readonly property var ring_colors: [Theme.accent, Theme.teal, Theme.violet, Theme.rose, Theme.warning,
                                        Theme.success]

    height: root.currency_count === 0
            ? 60 + root.list_card_height + 16
            : root.currency_count * (112 + 16 + root.chart_height + 16) + root.list_card_height + 16

    Text {
        objectName: "overview_empty"
        visible: root.currency_count === 0
        width: root.width
        text: qsTr("Aucun compte, actif ou passif à présenter pour le moment.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 14
        color: Theme.text_muted
    }

    Column {
        id: sections
        width: root.width
        spacing: 16

        Repeater {
            model: root.page.summaries
            // qmllint disable unqualified
            delegate: Column {
                id: section
                required property int index
                required property var model
                readonly property var card: ListModels.row_at(root.page.chart_cards, section.index)
                width: root.width
                spacing: 16

                Row {
                    objectName: "summary_" + section.model.currency
                    spacing: 16
                    Repeater {
                        model: [
                            { caption: qsTr("Patrimoine net"), amount: section.model.net_text,
                              icon: "qrc:/qt/qml/Quillmoor/icons/line_chart.svg", tint: Theme.accent },
                            { caption: qsTr("Comptes"), amount: section.model.accounts_text,
                              icon: "qrc:/qt/qml/Quillmoor/icons/wallet.svg", tint: Theme.teal },
                            { caption: qsTr("Actifs"), amount: section.model.assets_text,
                              icon: "qrc:/qt/qml/Quillmoor/icons/pie_chart.svg", tint: Theme.success },
                            { caption: qsTr("Passifs"), amount: section.model.liabilities_text,
                              icon: "qrc:/qt/qml/Quillmoor/icons/calendar.svg", tint: Theme.error }
                        ]
                        delegate: Rectangle {
                            id: figure
                            required property var modelData
                            width: (root.width - 48) / 4
                            height: 112
                            radius: 12
                            color: Theme.surface
                            border.color: Theme.border_subtle
                            KeyFigureCard {
                                objectName: "key_figure_card"
                                x: 8
                                y: 8
                                width: parent.width - 16
                                title: figure.modelData.caption
                                value: figure.modelData.amount
                                caption: section.model.currency
                                icon: figure.modelData.icon
                                icon_color: figure.modelData.tint
                            }
                        }
                    }
                }

                Rectangle {
                    objectName: "chart_card_" + section.model.currency
                    width: root.width
                    height: root.chart_height
                    radius: 12
                    color: Theme.surface
                    border.color: Theme.border_subtle

                    Item {
                        id: trend
                        x: 20
                        y: 20
                        width: root.wide ? (parent.width - 60) * 2 / 3 : parent.width - 40
                        height: root.wide ? parent.height - 40 : 326 - 40
                        readonly property real bar_area: trend.height - 24
                        readonly property var points: section.card ? section.card.points : []
                        readonly property real zero: section.card ? section.card.zero_y * trend.bar_area / 1000 : 0

                        // The canvas reads its rows by role: the card's points are copied into a list model.
                        ListModel { id: bar_rows }
                        onPointsChanged: {
                            bar_rows.clear()
                            for (let i = 0; i < trend.points.length; ++i) {
                                const point = trend.points[i]
                                bar_rows.append({ text: point.text, x: point.x, value: point.value })
                            }
                        }
                        Component.onCompleted: trend.pointsChanged()

                        ChartCanvas {
                            objectName: "trend_canvas"
                            width: trend.width
                            height: trend.bar_area
                            bars: bar_rows
                            zero_position: section.card ? section.card.zero_y : 1000
                            inset_x: true
                        }
                        Repeater {
                            model: trend.points.length
                            delegate: Text {
                                id: month
                                required property int index
                                readonly property real slot: trend.width / Math.max(1, trend.points.length)
                                x: month.index * month.slot
                                y: trend.bar_area + 6
                                width: month.slot
                                horizontalAlignment: Text.AlignHCenter
                                text: section.card ? section.card.period_labels[month.index].text : ""
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: 11
                                color: Theme.text_muted
                            }
                        }
                    }

                    Item {
                        id: ring
                        x: root.wide ? 20 + trend.width + 20 : 20
                        y: root.wide ? 20 : 326 + 20
                        width: root.wide ? (parent.width - 60) / 3 : parent.width - 40
                        height: root.wide ? parent.height - 40 : 326 - 40

                        Item {
                            id: donut
                            objectName: "composition_ring"
                            width: 120
                            height: 120
                            Repeater {
                                model: section.card ? section.card.slices : []
                                delegate: Item {
                                    id: slice
                                    required property var modelData
                                    required property int index
                                    Shape {
                                        width: 120
                                        height: 120
                                        ShapePath {
                                            strokeWidth: 0
                                            strokeColor: "transparent"
                                            fillColor: root.ring_colors[slice.index % root.ring_colors.length]
                                            PathSvg { path: slice.modelData.path }
                                        }
                                    }
                                }
                            }
                        }
                        Column {
                            x: 136
                            width: ring.width - 136
                            spacing: 6
                            Repeater {
                                model: section.card ? section.card.slices : []
                                delegate: Row {
                                    id: legend
                                    required property var modelData
                                    required property int index
                                    spacing: 8
                                    Rectangle {
                                        width: 10
                                        height: 10
                                        radius: 5
                                        y: 4
                                        color: root.ring_colors[legend.index % root.ring_colors.length]
                                    }
                                    Text {
                                        width: ring.width - 136 - 18
                                        text: legend.modelData.label + " · " + legend.modelData.percent_text + " · "
                                              + legend.modelData.amount_text
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        font.pixelSize: 12
                                        color: Theme.text
                                    }
                                }
                            }
                            Text {
                                width: ring.width - 136
                                text: section.card ? section.card.note : ""
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.pixelSize: 11
                                color: Theme.text_muted
                            }
                            Text {
                                width: ring.width - 136
                                text: section.card ? qsTr("Passifs %1 · Net %2").arg(section.card.liabilities_text)
                                                                               .arg(section.card.net_text) : ""
                                textFormat: Text.PlainText
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 9
                                font.pixelSize: 12
                                color: Theme.text
                            }
                        }
                    }
                }
            }
            // qmllint enable unqualified
        }

        Row {
            spacing: 16
            Repeater {
                model: [
                    { name: "loans", title: qsTr("Crédits"), rows: root.page.loans },
                    { name: "top_assets", title: qsTr("Principaux actifs"), rows: root.page.top_assets },
                    { name: "top_liabilities", title: qsTr("Principaux passifs"), rows: root.page.top_liabilities }
                ]
                // qmllint disable unqualified
                delegate: Rectangle {
                    id: list_card
                    required property var modelData
                    objectName: "list_card_" + list_card.modelData.name
                    width: (root.width - 32) / 3
                    height: root.list_card_height
                    radius: 12
                    color: Theme.surface
                    border.color: Theme.border_subtle
                    readonly property int row_count: ListModels.row_count(list_card.modelData.rows)

                    Text {
                        objectName: "list_card_title"
                        x: 16
                        y: 14
                        width: parent.width - 32
                        text: list_card.modelData.title
                              + (root.page.primary_currency !== "" ? " · " + root.page.primary_currency : "")
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 15
                        font.weight: 600
                        color: Theme.text
                    }
                    EmptyState {
                        objectName: "list_card_empty"
                        visible: list_card.row_count === 0
                        x: 16
                        y: 48
                        width: parent.width - 32
                        height: parent.height - 60
                        icon: "qrc:/qt/qml/Quillmoor/icons/calendar.svg"
                        message: qsTr("Rien à afficher pour le moment.")
                    }
                    ListView {
                        objectName: "list_card_rows"
                        x: 16
                        y: 48
                        width: parent.width - 32
                        height: parent.height - 60
                        clip: true
                        spacing: 8
                        boundsBehavior: Flickable.StopAtBounds
                        model: list_card.modelData.rows
                        // qmllint disable unqualified
                        delegate: Item {
                            id: list_row
                            required property var model
                            width: ListView.view.width
                            height: 52
                            Text {
                                width: parent.width * 0.6
                                text: list_row.model.label
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: 13
                                font.weight: 600
                                color: Theme.text
                            }
                            Text {
                                y: 20
                                width: parent.width * 0.6
                                text: list_row.model.detail
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 2
                                font.pixelSize: 11
                                color: Theme.text_muted
                            }
                            Text {
                                objectName: "list_row_amount"
                                x: parent.width * 0.6
                                width: parent.width * 0.4
                                horizontalAlignment: Text.AlignRight
                                text: list_row.model.text
                                textFormat: Text.PlainText
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 9
                                font.pixelSize: 13
                                font.weight: 600
                                color: list_row.model.flag ? Theme.error : Theme.text
                            }
                        }
                        // qmllint enable unqualified
                    }
                }
                // qmllint enable unqualified
            }
        }
    }
}
