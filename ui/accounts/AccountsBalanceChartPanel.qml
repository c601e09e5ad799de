import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/loading.js" as Loading
import "../widgets/list_models.js" as ListModels
import "../widgets/partial_history.js" as PartialHistory

// The card under the accounts table with the balances of one currency over a period:
// a header with the title, the partial-history badge and the currency and period
// choices, then either the status line or the chart with its summary. Every choice is
// stored on the page before the chart is asked again, so the controller reads it.
Item {
    id: root

    required property var page

    readonly property bool busy: root.page.balance_chart_busy
    readonly property string status_text: root.page.balance_chart_status_text
    readonly property bool chart_shown: !root.busy && root.status_text === ""
    readonly property real inner_width: Math.max(0, root.width - 36)
    // The badge names the accounts that open within the period, as the analysis page's note does.
    readonly property string badge_text: root.page.balance_chart_opened_text === ""
                                         ? qsTr("Historique partiel")
                                         : PartialHistory.named(root.page.balance_chart_opened_text, UiLanguage.index)
    // Taller windows give the chart more room.
    readonly property real minimum_height: root.page.content_height >= 900 ? 340 : 270

    CardShadow {
        anchors.fill: parent
        radius: 12
        blur: Theme.dark ? 18 : 14
        offset_y: 2
        color: Theme.shadow
    }

    Rectangle {
        id: card
        objectName: "chart_card"
        anchors.fill: parent
        radius: 12
        color: Theme.surface
        border.width: 1
        border.color: Theme.separator
    }

    Item {
        id: header
        objectName: "chart_header"
        x: 18
        y: 18
        width: root.inner_width
        // The choices' row; the badge goes under the title when it would reach the choices.
        readonly property real row_height: Math.max(32, title.implicitHeight, period_choice.implicitHeight)
        readonly property real choices_x: currency_loader.active ? currency_loader.x : period_choice.x
        readonly property bool badge_below: root.page.balance_chart_partial
                                            && title.width + 10 + badge_natural.implicitWidth + 18 + 10 > header.choices_x
        // Never wider than the header: a long list of names wraps inside the pill, which grows.
        readonly property real badge_width: Math.min(badge_natural.implicitWidth + 18, header.width)
        readonly property real badge_height: header.badge_below ? Math.max(22, badge_wrapped.implicitHeight + 6) : 22
        height: header.badge_below ? header.row_height + 6 + header.badge_height : header.row_height

        // The badge's text on one line, and wrapped within the pill.
        Text {
            id: badge_natural
            visible: false
            text: root.badge_text
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: Font.DemiBold
        }
        Text {
            id: badge_wrapped
            visible: false
            width: header.badge_width - 18
            text: root.badge_text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            font.weight: Font.DemiBold
        }

        Text {
            id: title
            objectName: "chart_title"
            height: header.row_height
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Évolution des comptes")
            textFormat: Text.PlainText
            font.pixelSize: 17
            font.weight: Font.Bold
            color: Theme.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        // qmllint disable unqualified
        Loader {
            objectName: "partial_badge"
            active: root.page.balance_chart_partial
            x: header.badge_below ? 0 : title.width + 10
            y: header.badge_below ? header.row_height + 6 : 0
            height: header.badge_below ? header.badge_height : header.row_height
            sourceComponent: Item {
                width: pill.width
                height: header.badge_below ? header.badge_height : header.row_height
                Rectangle {
                    id: pill
                    width: header.badge_width
                    height: header.badge_height
                    y: header.badge_below ? 0 : Math.max(header.row_height - 22, 0) / 2
                    radius: 11
                    color: Theme.warning_soft
                    Text {
                        id: badge_text
                        objectName: "partial_badge_text"
                        anchors.centerIn: parent
                        width: pill.width - 18
                        horizontalAlignment: Text.AlignHCenter
                        text: root.badge_text
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        color: Theme.warning
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
        }

        Loader {
            id: currency_loader
            objectName: "currency_choice"
            active: ListModels.row_count(root.page.balance_chart_labels) > 1
            x: period_choice.x - 10 - 100
            width: 100
            height: header.row_height
            sourceComponent: ChoiceBox {
                id: currency_choice
                objectName: "currency_combo"
                width: 100
                height: header.row_height
                model: root.page.balance_chart_labels
                currentIndex: root.page.balance_chart_filter_index
                // A new list of codes keeps showing the window's choice.
                onModelChanged: currency_choice.currentIndex = Qt.binding(() => root.page.balance_chart_filter_index)
                onActivated: (index) => {
                    root.page.balance_chart_filter_index = index
                    root.page.load_balance_chart()
                }
                Accessible.name: qsTr("Devise")
            }
        }
        // qmllint enable unqualified

        // The program's combo box: entries in the theme's colours, the list beside the field.
        ChoiceBox {
            id: period_choice
            objectName: "period_choice"
            x: parent.width - 190
            width: 190
            height: header.row_height
            // The same order in every language: the controller receives the index.
            model: [qsTr("3 derniers mois"), qsTr("6 derniers mois"), qsTr("12 derniers mois"),
                    qsTr("24 derniers mois"), qsTr("5 dernières années"), qsTr("Année en cours"),
                    qsTr("Année précédente")]
            currentIndex: root.page.balance_chart_period_index
            // Rebuilt on a language change: the same period stays chosen under its new label.
            onModelChanged: period_choice.currentIndex = Qt.binding(() => root.page.balance_chart_period_index)
            onActivated: (index) => {
                root.page.balance_chart_period_index = index
                root.page.load_balance_chart()
            }
            Accessible.name: qsTr("Période")
        }
    }

    // qmllint disable unqualified
    Loader {
        objectName: "chart_status"
        active: !root.chart_shown
        x: 18
        y: header.y + header.height + 10
        width: root.inner_width
        height: Math.max(0, root.height - y - 18)
        sourceComponent: Text {
            objectName: "chart_status_text"
            width: root.inner_width
            text: Loading.value_or_word(root.busy, root.status_text, UiLanguage.index)
            textFormat: Text.PlainText
            color: Theme.text_muted
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Loader {
        id: chart
        objectName: "balance_chart"
        active: root.chart_shown
        x: 18
        y: header.y + header.height + 10
        width: root.inner_width
        height: Math.max(0, root.height - y - 18 - 10 - summary_sizing.implicitHeight)
        sourceComponent: AccountsBalanceChart {
            width: chart.width
            height: chart.height
            bars: root.page.balance_chart_bars
            y_ticks: root.page.balance_chart_amount_axis
            x_labels: root.page.balance_chart_time_axis
            zero_line: root.page.balance_chart_zero_line
        }
    }

    Loader {
        objectName: "chart_summary"
        active: root.chart_shown
        x: 18
        y: chart.y + chart.height + 10
        width: root.inner_width
        height: summary_sizing.implicitHeight
        sourceComponent: Text {
            objectName: "chart_summary_text"
            width: root.inner_width
            text: LabelledText.labelled(qsTr("Solde initial"), root.page.balance_chart_start_text, UiLanguage.index) + "    "
                  + LabelledText.labelled(qsTr("Solde final"), root.page.balance_chart_end_text, UiLanguage.index) + "    "
                  + LabelledText.labelled(qsTr("Variation"), root.page.balance_chart_change_text, UiLanguage.index)
            textFormat: Text.PlainText
            font.pixelSize: 12
            // The figures shrink before anything is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            color: Theme.text_muted
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    // qmllint enable unqualified

    // The summary's line height, which the chart leaves free under itself.
    Text {
        id: summary_sizing
        visible: false
        text: " "
        font.pixelSize: 12
    }
}
