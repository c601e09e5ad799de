import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/loading.js" as Loading
import "../widgets/box_layout.js" as BoxLayout

// The analysis page: a scrolling column of the heading row (title, partial-history badge,
// currency chooser), the balance trend card, the category breakdown, the cash balance card
// and the category trends. The page keeps no data: the host binds its inputs to the main
// window, links its choices both ways and forwards its callbacks. The chart and breakdown
// sections fill the slots named `*_slot`; until they exist the slots keep their sizes.
Item {
    id: page

    // Heading
    property bool partial_history: false
    property var currency_choices: []
    property int currency_index: 0

    // Balance trend card
    property int history_period_index: 2
    property string history_message: ""
    property bool history_busy: false
    property var history_bars: null
    property var history_month_labels: null
    property var history_value_ticks: null
    property int history_label_width: 72
    property int history_zero_y: 500
    property bool history_current_period: false
    property bool history_note_visible: false

    // Category breakdown
    property int breakdown_period_index: 2
    property var expense_breakdown_rows: null
    property var income_breakdown_rows: null
    property string expense_breakdown_message: ""
    property string income_breakdown_message: ""
    property bool breakdown_busy: false
    property string breakdown_total_text: ""
    property bool breakdown_flag: false

    // Cash balance card
    property var account_choices: []
    property int account_index: 0
    property int cash_period_index: 2
    property bool cash_busy: false
    property string cash_status_text: ""
    property var cash_date_axis: null
    property var cash_line: null
    property var cash_markers: null
    property var cash_value_axis: null
    property int cash_zero_y: -1
    property string cash_opening_text: ""
    property string cash_closing_text: ""
    property string cash_change_text: ""
    property bool cash_partial: false
    // The chosen accounts that open within the period, with their dates; empty for none.
    property string cash_opened_text: ""

    // Category trends: a = expenses, b = income
    property var expense_trend_categories: []
    property int expense_trend_category_index: 0
    property var expense_trend_subcategories: []
    property int expense_trend_subcategory_index: 0
    property int expense_trend_period_index: 2
    property var expense_trend_period_labels: null
    property var expense_trend_bars: null
    property var expense_trend_value_ticks: null
    property var expense_trend_line: null
    property string expense_trend_message: ""
    property bool expense_trend_busy: false
    property bool expense_trend_current_period: false
    property bool expense_trend_note_shown: false
    property int expense_trend_label_width: 72
    property int expense_trend_zero_y: 920
    property var income_trend_categories: []
    property int income_trend_category_index: 0
    property var income_trend_subcategories: []
    property int income_trend_subcategory_index: 0
    property int income_trend_period_index: 2
    property var income_trend_period_labels: null
    property var income_trend_bars: null
    property var income_trend_value_ticks: null
    property var income_trend_line: null
    property string income_trend_message: ""
    property bool income_trend_busy: false
    property bool income_trend_current_period: false
    property bool income_trend_note_shown: false
    property int income_trend_label_width: 72
    property int income_trend_zero_y: 920

    // What each card says instead of its chart or rows: the one loading word while its answer
    // comes, its message otherwise (empty where the chart or the rows show).
    readonly property string history_shown_message: Loading.value_or_word(page.history_busy, page.history_message,
                                                                          UiLanguage.index)
    readonly property string expense_breakdown_shown_message: Loading.value_or_word(
        page.breakdown_busy, page.expense_breakdown_message, UiLanguage.index)
    readonly property string income_breakdown_shown_message: Loading.value_or_word(
        page.breakdown_busy, page.income_breakdown_message, UiLanguage.index)
    readonly property string expense_trend_shown_message: Loading.value_or_word(
        page.expense_trend_busy, page.expense_trend_message, UiLanguage.index)
    readonly property string income_trend_shown_message: Loading.value_or_word(
        page.income_trend_busy, page.income_trend_message, UiLanguage.index)

    signal history_period_changed()
    signal breakdown_period_changed()
    signal cash_filter_changed()
    signal currency_changed()
    signal expense_trend_category_changed()
    signal expense_trend_period_changed()
    signal expense_trend_subcategory_changed()
    signal income_trend_category_changed()
    signal income_trend_period_changed()
    signal income_trend_subcategory_changed()

    // Widths of the content and of every column child.
    readonly property real content_width: Math.max(0, page.width - 18)
    readonly property real column_width: Math.max(0, page.content_width - 48)
    // The breakdown cards sit side by side from 870 px, the trend cards from 1000 px; from
    // 1000 to 1499 px a trend card's period choice moves to a second row.
    readonly property bool breakdown_wide: page.width >= 870
    readonly property bool trends_wide: page.width >= 1000
    readonly property bool trend_period_on_second_row: page.width >= 1000 && page.width < 1500
    // One breakdown card: the expense rows count up to 520 px, the income rows without cap.
    readonly property real breakdown_card_height: Math.max(340, Math.min(520, 38 * page.row_count(page.expense_breakdown_rows) + 60),
                                                           30 * page.row_count(page.income_breakdown_rows) + 70)
    readonly property real breakdown_height: page.breakdown_wide ? page.breakdown_card_height
                                                                 : 2 * page.breakdown_card_height + 12
    // The trend views report their height for the column's width.
    readonly property real trend_height: trend_slot.implicitHeight
    // The balance bar under the pointer, -1 when none; written by the balance chart only.
    property int balance_hover_index: -1
    readonly property bool currency_chooser_shown: page.row_count(page.currency_choices) >= 2
    readonly property string period_balance_caption: qsTr("Solde de la période")
    readonly property var period_labels: [qsTr("3 derniers mois"), qsTr("6 derniers mois"), qsTr("12 derniers mois"),
        qsTr("24 derniers mois"), qsTr("5 dernières années"), qsTr("Année en cours"), qsTr("Année précédente")]
    readonly property url chart_icon: "qrc:/qt/qml/Quillmoor/icons/line_chart.svg"

    function row_count(list) {
        if (list === null || list === undefined) {
            return 0
        }
        if (list.count !== undefined) {
            return list.count
        }
        return list.length !== undefined ? list.length : 0
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    QQC.ScrollView {
        id: scroll
        objectName: "scroll"
        width: page.width
        height: page.height
        contentWidth: page.content_width
        contentHeight: Math.max(page.height, column.height + 48)
        QQC.ScrollBar.horizontal.policy: QQC.ScrollBar.AlwaysOff
        // The scrolling area itself, found by name like every other part of the page.
        Component.onCompleted: scroll.contentItem.objectName = "scroll_area"

        Column {
            id: column
            objectName: "column"
            x: 24
            y: 24
            width: page.column_width
            spacing: 12

            Item {
                id: heading_row
                objectName: "heading_row"
                width: page.column_width
                height: 36

                PageHeader {
                    objectName: "page_header"
                    width: Math.max(0, page.column_width - (badge.visible ? badge.width + 10 : 0)
                                    - (currency_chooser.visible ? currency_chooser.width + 10 : 0))
                    height: 30
                    title: qsTr("Analyse")
                    subtitle: ""
                }
                StatisticsPartialHistoryBadge {
                    id: badge
                    objectName: "partial_history_badge"
                    visible: page.partial_history
                    x: page.column_width - width - (currency_chooser.visible ? currency_chooser.width + 10 : 0)
                    text: qsTr("Historique partiel")
                }
                Item {
                    id: currency_chooser
                    objectName: "currency_chooser"
                    visible: page.currency_chooser_shown
                    x: page.column_width - width
                    width: (currency_label.visible ? currency_label.implicitWidth + 8 : 0) + 110
                    height: 36

                    Text {
                        id: currency_label
                        objectName: "currency_label"
                        height: 36
                        text: qsTr("Devise")
                        textFormat: Text.PlainText
                        color: Theme.text_muted
                        verticalAlignment: Text.AlignVCenter
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    StatisticsChoice {
                        id: currency_combo
                        objectName: "currency_combo"
                        x: currency_chooser.width - 110
                        width: 110
                        height: Math.max(36, implicitHeight)
                        model: page.currency_choices
                        chosen: page.currency_index
                        Accessible.name: currency_label.text
                        // A pick of the entry already shown changes nothing, so it reloads nothing.
                        onPicked: (index) => {
                            if (index === page.currency_index) {
                                return
                            }
                            page.currency_index = index
                            page.currency_changed()
                        }
                    }
                }
            }

            StatisticsCardHeader {
                id: balance_header
                objectName: "balance_header"
                width: page.column_width
                title: qsTr("Évolution du solde revenus – dépenses")
                icon: page.chart_icon
                icon_color: Theme.success
            }
            Item {
                objectName: "balance_controls"
                width: page.column_width
                height: 52

                StatisticsLabelledChoice {
                    objectName: "history_period"
                    drives: balance_header.title
                    label: qsTr("Période")
                    choices: page.period_labels
                    chosen: page.history_period_index
                    onPicked: (index) => {
                        page.history_period_index = index
                        page.history_period_changed()
                    }
                }
            }
            StatisticsCard {
                id: balance_card
                objectName: "balance_card"
                width: page.column_width
                height: 244

                Column {
                    y: 14
                    width: balance_card.content_width
                    height: 244 - 28
                    spacing: 5

                    Text {
                        objectName: "balance_status_line"
                        visible: page.history_shown_message !== ""
                        width: balance_card.content_width
                        height: visible ? parent.height : 0
                        text: page.history_shown_message
                        textFormat: Text.PlainText
                        color: Theme.text_muted
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        Accessible.role: Accessible.StaticText
                        Accessible.name: page.history_shown_message
                    }
                    Loader {
                        objectName: "balance_chart_slot"
                        active: page.history_shown_message === ""
                        visible: active
                        width: balance_card.content_width
                        height: active ? parent.height - 16 - 5 : 0
                        // The section reads the page by id (the bound-component pragma breaks Loader on
                        // Qt 6.4), which qmllint cannot see.
                        // qmllint disable unqualified
                        sourceComponent: BalanceTrendChart {
                            statistics_page: page
                        }
                        // qmllint enable unqualified
                    }
                    Loader {
                        objectName: "balance_legend_slot"
                        active: page.history_shown_message === ""
                        visible: active
                        width: balance_card.content_width
                        height: active ? 16 : 0
                        // The section reads the page by id (the bound-component pragma breaks Loader on
                        // Qt 6.4), which qmllint cannot see.
                        // qmllint disable unqualified
                        sourceComponent: BalanceTrendLegend {
                            statistics_page: page
                        }
                        // qmllint enable unqualified
                    }
                }
            }
            Rectangle {
                objectName: "divider"
                width: page.column_width
                height: 1
                color: Theme.border_subtle
            }
            // The breakdown's own heading, so that its period choice is seen to drive the two
            // cards under it and not the balance chart above.
            StatisticsCardHeader {
                id: breakdown_header
                objectName: "breakdown_header"
                width: page.column_width
                title: qsTr("Répartition par catégorie")
                icon: "qrc:/qt/qml/Quillmoor/icons/pie_chart.svg"
                icon_color: Theme.success
            }
            Item {
                objectName: "breakdown_controls"
                width: page.column_width
                height: 52

                StatisticsLabelledChoice {
                    objectName: "breakdown_period"
                    drives: breakdown_header.title
                    label: qsTr("Période")
                    choices: page.period_labels
                    chosen: page.breakdown_period_index
                    onPicked: (index) => {
                        page.breakdown_period_index = index
                        page.breakdown_period_changed()
                    }
                }
            }
            StatisticsBreakdownRow {
                objectName: page.breakdown_wide ? "breakdown_wide_slot" : "breakdown_narrow_slot"
                width: page.column_width
                height: Math.max(page.breakdown_height, implicitHeight)
                statistics_page: page
                wide: page.breakdown_wide
            }
            Rectangle {
                objectName: "divider"
                width: page.column_width
                height: 1
                color: Theme.border_subtle
            }
            StatisticsCardHeader {
                id: cash_header
                objectName: "cash_header"
                width: page.column_width
                title: qsTr("Évolution de la trésorerie")
                icon: page.chart_icon
                icon_color: Theme.success
            }
            Item {
                objectName: "cash_controls"
                width: page.column_width
                height: 52

                StatisticsLabelledChoice {
                    id: account_choice
                    objectName: "account"
                    drives: cash_header.title
                    label: qsTr("Compte")
                    choices: page.account_choices
                    chosen: page.account_index
                    choice_width: Math.min(310, Math.max(210, page.width * 0.25))
                    onPicked: (index) => {
                        page.account_index = index
                        page.cash_filter_changed()
                    }
                }
                StatisticsLabelledChoice {
                    objectName: "cash_period"
                    drives: cash_header.title
                    x: account_choice.width + 12
                    label: qsTr("Période")
                    choices: page.period_labels
                    chosen: page.cash_period_index
                    onPicked: (index) => {
                        page.cash_period_index = index
                        page.cash_filter_changed()
                    }
                }
            }
            StatisticsCard {
                id: cash_card
                objectName: "cash_card"
                width: page.column_width
                height: 290

                readonly property bool notice_shown: page.cash_busy || page.cash_status_text !== ""
                readonly property bool summary_shown: page.cash_opening_text !== "" || page.cash_partial
                // The summary's lines: one of 18 px, or a line per figure on a narrow card.
                readonly property real summary_height: Math.max(18, cash_summary_slot.implicitHeight)
                // The body: the notice or the chart takes what the summary leaves.
                readonly property var slots: {
                    const cells = [BoxLayout.cell(cash_notice.visible ? cash_notice_measure.height : 0, 0, undefined, 1)]
                    if (cash_card.summary_shown) {
                        cells.push(BoxLayout.fixed(cash_card.summary_height))
                    }
                    return BoxLayout.solve(cells, 290, { spacing: 8, start: 14, end: 12 })
                }

                // The notice's wrapped height at the section width, measured apart from the
                // notice itself so that its own height does not feed back.
                Text {
                    id: cash_notice_measure
                    visible: false
                    width: cash_card.content_width
                    text: cash_notice.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                }
                Text {
                    id: cash_notice
                    objectName: "cash_notice"
                    visible: cash_card.notice_shown
                    y: cash_card.slots[0].pos
                    width: cash_card.content_width
                    height: cash_card.slots[0].size
                    text: Loading.value_or_word(page.cash_busy, page.cash_status_text, UiLanguage.index)
                    textFormat: Text.PlainText
                    color: Theme.text_muted
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Accessible.ignored: !visible
                }
                Loader {
                    objectName: "cash_chart_slot"
                    active: !cash_card.notice_shown
                    visible: active
                    y: cash_card.slots[0].pos
                    width: cash_card.content_width
                    height: cash_card.slots[0].size
                    // The section reads the page by id (the bound-component pragma breaks Loader on
                    // Qt 6.4), which qmllint cannot see.
                    // qmllint disable unqualified
                    sourceComponent: CashBalanceChart {
                        statistics_page: page
                    }
                    // qmllint enable unqualified
                }
                Loader {
                    id: cash_summary_slot
                    objectName: "cash_summary_slot"
                    active: cash_card.summary_shown
                    visible: active
                    // The slots may lag a change of the condition by one evaluation.
                    y: cash_card.slots.length > 1 ? cash_card.slots[1].pos : 0
                    width: cash_card.content_width
                    height: cash_card.summary_height
                    // The section reads the page by id (the bound-component pragma breaks Loader on
                    // Qt 6.4), which qmllint cannot see.
                    // qmllint disable unqualified
                    sourceComponent: CashBalanceSummary {
                        statistics_page: page
                    }
                    // qmllint enable unqualified
                }
            }
            Rectangle {
                objectName: "divider"
                width: page.column_width
                height: 1
                color: Theme.border_subtle
            }
            StatisticsTrendRow {
                id: trend_slot
                objectName: page.trends_wide ? "trends_wide_slot" : "trends_narrow_slot"
                width: page.column_width
                height: page.trend_height
                statistics_page: page
                wide: page.trends_wide
                period_on_second_row: page.trend_period_on_second_row
            }
        }
    }
}
