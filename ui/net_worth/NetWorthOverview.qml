import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/list_models.js" as ListModels

// The overview tab, one column 14 px apart: a line while there is no figure at all, per
// currency its four key figures and its chart card (the twelve-month trend and the
// composition ring, side by side 2 : 1 from 1400 px of content, else stacked 326 px each;
// the ring's card taller where a large total needs a larger ring),
// then the largest assets, the largest liabilities and the loans side by side, and, with
// several currencies, a note saying which one the lists are in. The height is computed
// from the inputs only: the lists' lines as their cards measure them and, when wide, the
// page's visible height.
Item {
    id: root

    required property var page
    // The visible height of the page's scrolling area: a wide tab fills it.
    property real available_height: 0

    readonly property int currency_count: ListModels.row_count(root.page.summaries)
    readonly property int chart_count: ListModels.row_count(root.page.chart_cards)
    readonly property bool wide: root.width >= 1400
    readonly property string main_currency: root.page.primary_currency
    // Whether the household holds figures in another currency than the main one, which the list
    // cards leave out: their empty text then says that none is in the main currency.
    readonly property bool other_currencies: root.currency_count > 1
        || (root.currency_count === 1 && ListModels.text_of(ListModels.row_at(root.page.summaries, 0), "currency")
            !== root.main_currency)

    // The one-line height of a list card's title, as this machine's font draws it.
    readonly property real title_line_height: title_probe.implicitHeight
    // The list cards' common height: what the card of most lines needs, as each card measures
    // its lines at its width (a name or a title on two lines, a loan's detail), never under
    // 148; a wide tab gives the charts a share of the visible height and the cards what is left
    // under them, at least their lines up to 220 (past that a card scrolls its lines under a
    // bar that stays). Narrower, the page scrolls and the cards hold every line.
    readonly property real list_content_height: {
        let most = 148
        for (let i = 0; i < list_repeater.count; ++i) {
            const card = list_repeater.itemAt(i)
            if (card) most = Math.max(most, card.natural_height)
        }
        return most
    }
    readonly property real chart_height: root.wide
        ? Math.min(Math.max((root.available_height - 124) * 0.52, 326), 480) : 326
    readonly property real list_card_height: root.wide
        ? Math.max(Math.min(root.list_content_height, 220), root.available_height - 124 - root.chart_height - 4)
        : root.list_content_height
    readonly property real charts_card_height: root.wide ? root.chart_height : 326 + 14 + 326
    // Three cards side by side, or in a narrow page (display scale 1.5) one under the other.
    readonly property bool stacked_lists: (root.width - 28) / 3 < 240
    readonly property real list_card_width: root.stacked_lists ? root.width : Math.max(0, (root.width - 28) / 3)

    height: column.implicitHeight

    DashboardCardTitle {
        id: title_probe
        visible: false
        text: "Ag"
    }

    Column {
        id: column
        width: root.width
        spacing: 14

        Text {
            objectName: "overview_empty"
            visible: root.currency_count === 0
            width: root.width
            text: qsTr("Aucune valeur patrimoniale disponible.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.text_muted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Repeater {
            model: root.page.summaries
            // qmllint disable unqualified
            delegate: NetWorthSummary {
                required property var model
                objectName: "summary_" + model.currency
                width: root.width
                summary: model
            }
            // qmllint enable unqualified
        }

        Repeater {
            model: root.chart_count
            // qmllint disable unqualified
            delegate: Item {
                id: charts
                required property int index
                readonly property var chart: ListModels.row_at(root.page.chart_cards, charts.index)
                readonly property real trend_width: root.wide ? (root.width - 14) * 2 / 3 : root.width
                // The composition card grows where its ring grows for a large total; side by
                // side, the trend card takes its height.
                readonly property real composition_height: Math.max(root.wide ? root.chart_height : 326,
                                                                    composition.needed_height)
                objectName: "chart_card_" + (charts.chart ? charts.chart.currency : charts.index)
                width: root.width
                height: root.wide ? charts.composition_height : 326 + 14 + charts.composition_height

                NetWorthTrendCard {
                    objectName: "trend_card"
                    width: charts.trend_width
                    height: root.wide ? charts.composition_height : 326
                    chart: charts.chart
                }
                NetWorthCompositionCard {
                    id: composition
                    objectName: "composition_card"
                    x: root.wide ? charts.trend_width + 14 : 0
                    y: root.wide ? 0 : 326 + 14
                    width: root.wide ? root.width - 14 - charts.trend_width : root.width
                    height: charts.composition_height
                    chart: charts.chart
                }
            }
            // qmllint enable unqualified
        }

        Item {
            objectName: "list_cards"
            width: root.width
            height: root.stacked_lists ? 3 * root.list_card_height + 2 * 14 : root.list_card_height

            Repeater {
                id: list_repeater
                model: [
                    { name: "top_assets", title: qsTr("Principaux actifs · "), rows: root.page.top_assets,
                      empty: root.other_currencies ? qsTr("Aucun actif valorisé en %1.").arg(root.main_currency)
                                                   : qsTr("Aucun actif valorisé."), wrapped: false },
                    { name: "top_liabilities", title: qsTr("Principaux passifs · "), rows: root.page.top_liabilities,
                      empty: root.other_currencies ? qsTr("Aucun passif en %1.").arg(root.main_currency)
                                                   : qsTr("Aucun passif enregistré."), wrapped: false },
                    { name: "loans", title: qsTr("Crédits · "), rows: root.page.loans,
                      empty: root.other_currencies ? qsTr("Aucun crédit immobilier en %1.").arg(root.main_currency)
                                                   : qsTr("Aucun crédit immobilier."), wrapped: true }
                ]
                // qmllint disable unqualified
                delegate: DashboardListCard {
                    required property var modelData
                    required property int index
                    objectName: "list_card_" + modelData.name
                    x: root.stacked_lists ? 0 : index * (root.list_card_width + 14)
                    y: root.stacked_lists ? index * (root.list_card_height + 14) : 0
                    width: root.list_card_width
                    height: root.list_card_height
                    title: modelData.title + root.main_currency
                    rows: modelData.rows
                    empty_text: modelData.empty
                    empty_icon: "qrc:/qt/qml/Quillmoor/icons/calendar.svg"
                    wrapped_detail: modelData.wrapped
                }
                // qmllint enable unqualified
            }
        }

        Text {
            objectName: "currency_note"
            visible: root.currency_count > 1
            width: root.width
            text: qsTr("Synthèses classées en ") + root.main_currency
                  + qsTr(" ; les autres devises restent séparées dans les indicateurs et les graphiques.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.text_muted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
