import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/loading.js" as Loading
import "../widgets/list_models.js" as ListModels
import "../widgets/count_words.js" as CountWords

// The dashboard: the page header, five key figures, the error line, the charts (three
// cards in a row from a page width of 1400, else two above the distribution), and the
// recent operations beside the coming payments and this month's budgets. The page shows
// what its host binds and asks for other pages through its signals.
// Delegates, inline components and loaded children read this file's ids (the bound-component
// pragma breaks Loader on Qt 6.4), which qmllint cannot see.
// qmllint disable unqualified
Item {
    id: page

    property real page_width: width
    property real page_height: height
    property string message_text: ""
    property bool busy: false
    property string total_balance_text: "—"
    property string account_count_text: "0"
    property bool balances_by_currency: false
    property string planned_count_text: "0"
    property string income_text: "—"
    property string expenses_text: "—"
    property string net_text: "—"
    property var distribution: null
    property string distribution_currency_text: ""
    property string distribution_note_text: ""
    property string distribution_total_text: "—"
    property var income_expense_series: null
    property var category_series: null
    property var recent_operations: null
    property bool recent_busy: false
    // The dashboard's own figures are being read (from the start until the first result).
    property bool figures_busy: false
    property var upcoming_payments: null
    property var budget_lines: null
    // How many coming payments and budget lines there are beyond the ones the cards were given
    // (they list the first few): each card counts them under its lines.
    property int upcoming_more_count: 0
    property int budgets_more_count: 0

    signal open_budgets()
    signal open_scheduled_payments()
    // A recent line opened: the transactions page, with that transaction in view.
    signal open_transactions(string transaction_id)

    readonly property bool wide: page.page_width >= 1400
    readonly property real content_width: Math.max(page.page_width - 18, 0) - 48
    // Five key figures to a row while each gets 180 px and every figure fits its card at the
    // least size of a key figure, else three, two or one (a window at display scale 1.5 is
    // 853 px wide), each cell `kpi_width` wide and 12 px apart.
    readonly property int kpi_columns: {
        const figures = []
        for (let i = 0; i < 5; ++i) figures.push(String(page.key_figure(i).value))
        for (const columns of [5, 3, 2]) {
            const room = (page.content_width - (columns - 1) * 12) / columns
            if (columns === 5 && room < 180) continue
            // A few pixels to spare for the rounding of the drawn glyphs.
            // (Read through the metrics' font, so the choice follows it once it is set.)
            const fits = text => least_figure_metrics.font.pixelSize > 0
                                 && least_figure_metrics.advanceWidth(text) + 1 <= room - 26
            if (figures.every(figure => fits(figure) || figure.split(" · ").every(fits))) return columns
        }
        return 1
    }
    FontMetrics {
        id: least_figure_metrics
        font.pixelSize: page.readable_figure_size
        font.weight: 700
    }
    readonly property real kpi_width: Math.max(0, (page.content_width - (page.kpi_columns - 1) * 12)
                                                  / page.kpi_columns)
    // Per card: the size its figure is drawn at, whether its amounts go one to a line, and
    // its row's most lines (the cards of a row are as high as the one of most lines).
    readonly property var kpi_layout: page.layout_key_figures(kpi_repeater.count, page.kpi_columns)
    readonly property int kpi_rows: Math.ceil(kpi_repeater.count / page.kpi_columns)
    readonly property real kpi_block_height: page.kpi_row_y(page.kpi_rows) - (page.kpi_rows > 0 ? 12 : 0)
    readonly property real banner_y: 102 + page.kpi_block_height + 18
    readonly property real banner_height: page.message_text !== "" ? banner.implicitHeight : 0
    readonly property real charts_y: page.banner_y + (page.message_text !== "" ? page.banner_height + 18 : 0)
    // Below two 360-px chart cards side by side (a window at display scale 1.5) the two
    // charts stand one under the other, so that their titles and notes stay whole.
    readonly property bool stacked_charts: !page.wide && (page.content_width - 14) / 2 < 360
    readonly property real narrow_charts_height: page.stacked_charts ? 2 * 276 + 14 : 276
    // The wide row's three cards are as high as the ring's card needs (a ring large enough
    // for its total, and its note), 276 px at the least.
    readonly property real wide_charts_height: Math.max(276, wide_charts.implicitHeight)
    readonly property real charts_height: page.wide ? page.wide_charts_height
                                                    : page.narrow_charts_height + 14 + narrow_distribution.height
    readonly property real lower_y: page.charts_y + page.charts_height + 18
    readonly property real viewport_height: Math.max(page.page_height, page.wide ? 840 : 1080)
    readonly property real base_lower_height: Math.max(290, page.viewport_height - 24 - page.lower_y)
    // "Budgets du mois" and "À venir" are each as tall as their lines (the few the dashboard
    // keeps, with the count of the others), so none hides behind a scroll bar: the lower block
    // grows, and the page scrolls, when the column needs more than the window leaves it, and
    // "À venir" takes what the column has beyond that. Without rows each card holds its empty
    // state whole, its message wrapped inside the card.
    readonly property bool budgets_listed: ListModels.row_count(page.budget_lines) > 0
    readonly property real budgets_card_height: page.budgets_listed ? budgets_card.natural_height
        : Math.max((page.base_lower_height - 14) / 2, budgets_card.natural_height)
    readonly property real column_width: page.wide ? (page.content_width - 28) / 3 : (page.content_width - 14) / 3
    // Where the right-hand column would be too narrow for a card's title beside its button and
    // a row's detail beside its amount (a window at display scale 1.5), the three lower cards
    // stand one under the other, each as wide as the page: the recent operations, then the
    // coming payments and the month's budgets, each as tall as its rows.
    readonly property bool stacked_lower: !page.wide && page.column_width < 260
    readonly property real stacked_recent_height: 340
    readonly property real stacked_upcoming_height: Math.max(200, upcoming_card.natural_height)
    readonly property real stacked_budgets_height: page.budgets_listed ? budgets_card.natural_height
                                                                       : Math.max(200, budgets_card.natural_height)
    readonly property real lower_height: page.stacked_lower
        ? page.stacked_recent_height + 14 + page.stacked_upcoming_height + 14 + page.stacked_budgets_height
        : Math.max(page.base_lower_height, page.budgets_card_height + 14 + upcoming_card.natural_height)
    readonly property real chart_card_width: page.wide ? (page.content_width - 28) / 3
                                                       : page.stacked_charts ? page.content_width
                                                                             : (page.content_width - 14) / 2

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    QQC.ScrollView {
        id: scroller
        objectName: "dashboard_scroll"
        anchors.fill: parent
        contentWidth: Math.max(page.page_width - 18, 0)
        contentHeight: page.lower_y + page.lower_height + 24
        QQC.ScrollBar.horizontal.policy: QQC.ScrollBar.AlwaysOff
        QQC.ScrollBar.vertical.policy: scroller.contentHeight > scroller.height ? QQC.ScrollBar.AlwaysOn
                                                                                 : QQC.ScrollBar.AlwaysOff

        Item {
            objectName: "dashboard_content"
            width: scroller.contentWidth
            height: scroller.contentHeight

            PageHeader {
                objectName: "dashboard_header"
                x: 24
                y: 24
                width: page.content_width
                height: 60
                title: qsTr("Dashboard")
                subtitle: qsTr("Votre situation financière en un coup d’œil.")
            }

            // The five key figures (`key_figure(0)` to `key_figure(4)`) from y 102, 96 px high
            // unless a figure takes more lines.
            Item {
                objectName: "kpi_row"
                x: 24
                y: 102
                width: page.content_width
                height: page.kpi_block_height

                Repeater {
                    id: kpi_repeater
                    model: 5
                    delegate: KeyFigureCard {
                        required property int index
                        readonly property var figure: page.key_figure(index)
                        row: Math.floor(index / page.kpi_columns)

                        objectName: "key_figure_" + index
                        x: (index % page.kpi_columns) * (page.kpi_width + 12)
                        y: page.kpi_row_y(row)
                        width: page.kpi_width
                        framed: true
                        value_size: page.kpi_layout.sizes[index] ?? value_font_size
                        value_broken: page.kpi_layout.broken[index] ?? false
                        figure_lines: page.kpi_layout.lines[index] ?? 1
                        title: figure.title
                        value: figure.value
                        caption: figure.caption
                        icon: figure.icon
                        icon_color: figure.icon_color
                        value_color: figure.value_color
                    }
                }
            }

            Text {
                id: banner
                objectName: "dashboard_banner"
                visible: page.message_text !== ""
                x: 24
                y: page.banner_y
                width: page.content_width
                text: page.message_text
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: 13
                color: Theme.error
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }

            Loader {
                id: wide_charts
                objectName: "charts_wide"
                active: page.wide
                x: 24
                y: page.charts_y
                width: page.content_width
                height: page.wide_charts_height
                sourceComponent: Item {
                    implicitHeight: wide_distribution.content_height

                    DashboardIncomeCard {
                        x: 0
                        width: page.chart_card_width
                        height: page.wide_charts_height
                        series: page.income_expense_series
                        busy: page.figures_busy
                    }
                    DashboardCategoryCard {
                        x: page.chart_card_width + 14
                        width: page.chart_card_width
                        height: page.wide_charts_height
                        series: page.category_series
                        busy: page.figures_busy
                    }
                    DashboardDistributionCard {
                        id: wide_distribution
                        x: 2 * (page.chart_card_width + 14)
                        width: page.chart_card_width
                        minimum_height: page.wide_charts_height
                        slices: page.distribution
                        currency: page.distribution_currency_text
                        total_text: page.distribution_total_text
                        note: page.distribution_note_text
                        busy: page.figures_busy
                    }
                }
            }

            // The narrow distribution card stays measured while the wide layout shows, so the
            // narrow block's height is known the moment the page narrows.
            Item {
                objectName: "charts_narrow"
                visible: !page.wide
                x: 24
                y: page.charts_y
                width: page.content_width
                height: page.charts_height

                Loader {
                    active: !page.wide
                    width: parent.width
                    height: page.narrow_charts_height
                    sourceComponent: Item {
                        DashboardIncomeCard {
                            x: 0
                            width: page.chart_card_width
                            series: page.income_expense_series
                            busy: page.figures_busy
                        }
                        DashboardCategoryCard {
                            x: page.stacked_charts ? 0 : page.chart_card_width + 14
                            y: page.stacked_charts ? 276 + 14 : 0
                            width: page.chart_card_width
                            series: page.category_series
                            busy: page.figures_busy
                        }
                    }
                }
                DashboardDistributionCard {
                    id: narrow_distribution
                    objectName: "narrow_distribution_card"
                    y: page.narrow_charts_height + 14
                    width: Math.max(page.content_width, 0)
                    minimum_height: 236
                    slices: page.wide ? null : page.distribution
                    currency: page.distribution_currency_text
                    total_text: page.distribution_total_text
                    note: page.distribution_note_text
                    busy: page.figures_busy
                }
            }

            Item {
                objectName: "dashboard_lower"
                x: 24
                y: page.lower_y
                width: page.content_width
                height: page.lower_height

                DashboardRecentCard {
                    objectName: "recent_card"
                    x: 0
                    width: page.stacked_lower ? page.content_width
                                              : Math.max(0, page.content_width - 14 - page.column_width)
                    height: page.stacked_lower ? page.stacked_recent_height : page.lower_height
                    rows: page.recent_operations
                    busy: page.recent_busy
                    onOpen_transactions: (transaction_id) => page.open_transactions(transaction_id)
                }
                DashboardListCard {
                    id: upcoming_card
                    objectName: "upcoming_card"
                    x: page.stacked_lower ? 0 : page.content_width - page.column_width
                    y: page.stacked_lower ? page.stacked_recent_height + 14 : 0
                    width: page.stacked_lower ? page.content_width : page.column_width
                    height: page.stacked_lower ? page.stacked_upcoming_height
                                               : page.lower_height - 14 - page.budgets_card_height
                    title: qsTr("À venir")
                    action_text: qsTr("Échéances")
                    // Until the figures are read, the card claims no list, empty or not.
                    empty_text: Loading.value_or_word(page.figures_busy,
                                                      qsTr("Aucune échéance prévue dans les 30 prochains jours."),
                                                      UiLanguage.index)
                    empty_icon: "qrc:/qt/qml/Quillmoor/icons/account_card.svg"
                    rows: page.upcoming_payments
                    more_count: page.upcoming_more_count
                    onAction_clicked: page.open_scheduled_payments()
                }
                DashboardListCard {
                    id: budgets_card
                    objectName: "budgets_card"
                    x: page.stacked_lower ? 0 : page.content_width - page.column_width
                    y: page.stacked_lower ? page.lower_height - page.stacked_budgets_height
                                          : page.lower_height - page.budgets_card_height
                    width: page.stacked_lower ? page.content_width : page.column_width
                    height: page.stacked_lower ? page.stacked_budgets_height : page.budgets_card_height
                    title: qsTr("Budgets du mois")
                    action_text: qsTr("Budgets")
                    empty_text: Loading.value_or_word(page.figures_busy, qsTr("Aucun budget défini pour ce mois."),
                                                      UiLanguage.index)
                    empty_icon: "qrc:/qt/qml/Quillmoor/icons/nav_budgets.svg"
                    rows: page.budget_lines
                    more_count: page.budgets_more_count
                    onAction_clicked: page.open_budgets()
                }
            }
        }
    }

    // The figures of one row of key figures take one size: the largest, up to the cards'
    // full size, at which every figure of the row fits its card on one line. Where that is
    // below the least size of a key figure, every figure of several currencies in the row
    // shows one amount to a line and the size is the largest at which every line fits; the
    // row is then as tall as its figure of most lines.
    readonly property real readable_figure_size: 20
    function layout_key_figures(count, columns) {
        const sizes = []
        const broken = []
        const lines = []
        const rows = []
        const fit = (width, card) => width > 0 ? card.value_font_size * card.content_width / width
                                               : card.value_font_size
        for (let first = 0; first < count; first += columns) {
            const cards = []
            for (let i = first; i < Math.min(count, first + columns); ++i) {
                const card = kpi_repeater.itemAt(i)
                if (card) cards.push({ index: i, card: card })
            }
            let size = Infinity
            for (const c of cards) size = Math.min(size, c.card.value_font_size, fit(c.card.one_line_width, c.card))
            rows.push({ cards: cards, size: size })
        }
        // Currencies are joined one way on the whole page: where one row must put a figure's
        // amounts one to a line, every figure of several currencies does, in every row.
        const breaking = rows.some(row => row.size < page.readable_figure_size)
        for (const row of rows) {
            let size = row.size
            let most_lines = 1
            if (breaking) {
                size = Infinity
                for (const c of row.cards) {
                    c.broken = c.card.value_parts.length > 1
                    size = Math.min(size, c.card.value_font_size,
                                    fit(c.broken ? c.card.lines_width : c.card.one_line_width, c.card))
                    if (c.broken) most_lines = Math.max(most_lines, c.card.value_parts.length)
                }
            }
            size = row.cards.length > 0 ? Math.max(page.readable_figure_size, Math.floor(size)) : 20
            for (const c of row.cards) {
                sizes[c.index] = size
                broken[c.index] = c.broken === true
                lines[c.index] = most_lines
            }
        }
        return { sizes: sizes, broken: broken, lines: lines }
    }
    // The top of a row of key figures: the rows above, each as high as its first card, 12 px apart.
    function kpi_row_y(row) {
        let y = 0
        for (let r = 0; r < row; ++r) {
            const first = kpi_repeater.itemAt(r * page.kpi_columns)
            y += (first ? first.height : 96) + 12
        }
        return y
    }

    // "1 compte", "3 comptes": the singular for one.
    function account_count_words(count_text) {
        return CountWords.singular(count_text) ? qsTr("%1 compte").arg(count_text) : qsTr("%1 comptes").arg(count_text)
    }

    // The five key figures, left to right: balances, planned, income, expenses, net. While
    // its figures are read a card says so, in the text's colour, rather than claim a count
    // or an amount.
    function key_figure(index) {
        switch (index) {
        case 0:
            return {
                title: qsTr("Solde des comptes"),
                value: Loading.value_or_word(page.busy, page.total_balance_text, UiLanguage.index),
                // While the accounts load the value says so, and a count not read yet is not
                // claimed as none.
                caption: page.busy && Number(page.account_count_text) === 0 ? ""
                         : page.account_count_words(page.account_count_text) + " · "
                           + (page.balances_by_currency ? qsTr("Par devise") : qsTr("Comptabilisé")),
                icon: "qrc:/qt/qml/Quillmoor/icons/wallet.svg",
                icon_color: Theme.accent,
                value_color: Theme.text
            }
        case 1:
            return {
                title: qsTr("Opérations prévues"),
                value: Loading.value_or_word(page.figures_busy, page.planned_count_text, UiLanguage.index),
                caption: qsTr("Dans les 30 prochains jours"),
                icon: "qrc:/qt/qml/Quillmoor/icons/calendar.svg",
                icon_color: Theme.warning,
                value_color: Theme.text
            }
        case 2:
            return {
                title: qsTr("Revenus · 31 jours"),
                value: Loading.value_or_word(page.figures_busy, page.income_text, UiLanguage.index),
                caption: qsTr("Hors virements"),
                icon: "qrc:/qt/qml/Quillmoor/icons/account_cash.svg",
                icon_color: Theme.success,
                value_color: page.figures_busy ? Theme.text : Theme.success
            }
        case 3:
            return {
                title: qsTr("Dépenses · 31 jours"),
                value: Loading.value_or_word(page.figures_busy, page.expenses_text, UiLanguage.index),
                caption: qsTr("Comptabilisées"),
                icon: "qrc:/qt/qml/Quillmoor/icons/account_card.svg",
                icon_color: Theme.error,
                value_color: page.figures_busy ? Theme.text : Theme.error
            }
        default:
            return {
                title: qsTr("Net · 31 jours"),
                value: Loading.value_or_word(page.figures_busy, page.net_text, UiLanguage.index),
                caption: qsTr("Revenus moins dépenses"),
                icon: "qrc:/qt/qml/Quillmoor/icons/transfer.svg",
                icon_color: Theme.teal,
                value_color: Theme.text
            }
        }
    }
}
