import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// How one currency's gross assets are made up: a title, the ring with "Actifs bruts" and
// the gross total in its hole, its legend and note, then the liabilities (in the danger
// colour) and the net worth on one footer line, the net worth at its right end (under the
// liabilities where one line cannot hold both).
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
        // A title shrinks a step at the most, then is elided.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 15
    }
    // The height that shows the title, the ring with its note and the footer whole: a card
    // laid out by it grows for a ring enlarged to hold a large total.
    readonly property real needed_height: body.y + body.content_height + 8 + footer.height + 14

    DonutChart {
        id: body
        objectName: "composition_body"
        x: 14
        y: title.y + title.height + 8
        width: Math.max(0, root.width - 28)
        height: Math.max(0, footer.y - 8 - y)
        model: root.chart ? root.chart.slices : []
        center_caption: qsTr("Actifs bruts")
        center_value: root.chart ? root.chart.gross_text : ""
        note: root.chart ? root.chart.note : ""
        // 210 px, larger where the gross total needs it at its size, as long as the legend
        // keeps its 140 px beside the ring.
        chart_size: Math.max(210, Math.min(body.whole_chart_size, body.width - 14 - 140))
        large_text: true
    }
    Item {
        id: footer
        objectName: "composition_footer"
        // Too narrow for both totals on one line, the net worth takes a line of its own under
        // the liabilities, at its right end.
        readonly property bool stacked: liabilities.implicitWidth + 16 + net.implicitWidth > footer.width
        x: 14
        y: root.height - 14 - height
        width: Math.max(0, root.width - 28)
        height: footer.stacked ? liabilities.implicitHeight + 2 + net.implicitHeight
                               : Math.max(liabilities.implicitHeight, net.implicitHeight)

        Text {
            id: liabilities
            objectName: "liabilities_total"
            width: footer.stacked ? footer.width : Math.max(0, footer.width - net.width)
            text: LabelledText.labelled(qsTr("Passifs"), (root.chart ? root.chart.liabilities_text : ""), UiLanguage.index)
            textFormat: Text.PlainText
            font.pixelSize: 13
            font.weight: 700
            color: Theme.error
            // A total shrinks a step at the most rather than lose a digit.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            id: net
            objectName: "net_total"
            x: footer.width - width
            y: footer.stacked ? liabilities.implicitHeight + 2 : 0
            width: Math.min(implicitWidth, footer.width)
            text: LabelledText.labelled(qsTr("Net"), (root.chart ? root.chart.net_text : ""), UiLanguage.index)
            textFormat: Text.PlainText
            font.pixelSize: 13
            font.weight: 700
            color: Theme.text
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
