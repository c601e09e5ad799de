import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// How one currency's gross assets are made up: a title, the ring with "Actifs bruts" and
// the gross total in its hole, its legend and note, then the liabilities (in the danger
// colour) and the net worth on one footer line, the net worth at its right end.
DashboardCard {
    id: root

    // One NetWorthItemData record: slices, gross_text, liabilities_text, net_text, note.
    property var chart: null

    DashboardCardTitle {
        id: title
        objectName: "composition_title"
        x: 14
        y: 14
        width: Math.max(0, root.width - 28)
        text: qsTr("Composition du patrimoine")
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 11
    }
    DonutChart {
        objectName: "composition_body"
        x: 14
        y: title.y + title.height + 8
        width: Math.max(0, root.width - 28)
        height: Math.max(0, footer.y - 8 - y)
        model: root.chart ? root.chart.slices : []
        center_caption: qsTr("Actifs bruts")
        center_value: root.chart ? root.chart.gross_text : ""
        note: root.chart ? root.chart.note : ""
        chart_size: 210
        large_text: true
    }
    Item {
        id: footer
        objectName: "composition_footer"
        x: 14
        y: root.height - 14 - height
        width: Math.max(0, root.width - 28)
        height: Math.max(liabilities.implicitHeight, net.implicitHeight)

        Text {
            id: liabilities
            objectName: "liabilities_total"
            width: Math.max(0, footer.width - net.width)
            text: qsTr("Passifs : ") + (root.chart ? root.chart.liabilities_text : "")
            textFormat: Text.PlainText
            font.pixelSize: 13
            font.weight: 700
            color: Theme.error
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            id: net
            objectName: "net_total"
            x: footer.width - width
            width: Math.min(implicitWidth, footer.width)
            text: qsTr("Net : ") + (root.chart ? root.chart.net_text : "")
            textFormat: Text.PlainText
            font.pixelSize: 13
            font.weight: 700
            color: Theme.text
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
