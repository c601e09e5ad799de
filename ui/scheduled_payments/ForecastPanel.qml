import QtQuick
import Quillmoor
import "../widgets/loading.js" as Loading
import "../widgets/list_models.js" as ListModels
import "../widgets/table_measure.js" as TableMeasure
import "../widgets/list_position.js" as ListPosition
import "list_tab_layout.js" as ListTabLayout

// The cash-flow forecast of one account: the section heading, then the controls row (an
// empty cell, the account and horizon choices, "Actualiser"; a pick refreshes at once), the
// four key figures in equal slots, and the table of the expected movements with the
// balance after each. The panel is as high as its rows and the table it is given.
Item {
    id: root

    onEntriesChanged: ListPosition.replace_model(list, root.entries)

    property var account_labels: null
    property int account_index: 0
    property int horizon_index: 0
    property bool busy: false
    // The page's lists are being loaded: the forecast is computed once they are.
    property bool page_busy: false
    // The answer is coming: the figures and the empty table say the one loading word, not a
    // dash or "no flow" that would read as the answer.
    readonly property bool answer_coming: root.busy || root.page_busy
    property string current_text: "—"
    property string inflows_text: "—"
    property string outflows_text: "—"
    property string projected_text: "—"
    property var entries: null
    // Why the forecast shows no figures (an ambiguous one names the planned transactions to
    // review). A notice, not a refusal: it stands in the table's empty place, in the note tone.
    property string notice_text: ""
    // The forecast table card's height, which the list tab's column gives it.
    property real table_height: 182

    // The texts of the four cards, each in the current language.
    readonly property var figure_texts: [
        { title: qsTr("Solde actuel"), caption: qsTr("Comptabilisé à aujourd’hui") },
        { title: qsTr("Entrées prévues"), caption: qsTr("Planifiées et récurrentes") },
        { title: qsTr("Sorties prévues"), caption: qsTr("Planifiées et récurrentes") },
        { title: qsTr("Solde projeté"), caption: qsTr("À la fin de l’horizon") }
    ]
    // The narrowest card in which every card's title and caption stand whole, shrunk as far as
    // the card shrinks them, and its figure fits at the least size of a key figure: below it the
    // cards go two by two. The cards share one width, so it is that of the widest title and the
    // widest caption or figure together.
    readonly property real least_card: {
        let title = 0
        let caption = 0
        for (let i = 0; i < cards.count; ++i) {
            const card = cards.itemAt(i)
            if (card) {
                title = Math.max(title, card.least_title_width)
                caption = Math.max(caption, card.least_caption_width)
            }
        }
        const first = cards.itemAt(0)
        return first ? first.least_width_for(title, caption) : 0
    }
    readonly property int figures_rows: ListTabLayout.figures_rows(root.width, root.least_card)
    readonly property int figures_per_row: root.figures_rows === 1 ? 4 : 2
    readonly property real slot_width: (root.width - (root.figures_per_row - 1) * 8) / root.figures_per_row
    readonly property real figures_y: 28 + 12 + root.controls_height + 12
    readonly property real figures_height: ListTabLayout.figures_height(root.figures_rows)
    readonly property real table_y: root.figures_y + root.figures_height + 12
    readonly property var controls: ListTabLayout.controls(root.width, refresh_button.implicitWidth)
    // The account choice takes what it needs of the empty cell before it, so that a long
    // account name stands on one line, whole; where the row cannot give it that, the choice
    // has a row of its own over the horizon and the button.
    readonly property real account_wanted: {
        const labels = root.account_labels
        let longest = 0
        const count = labels ? (labels.length !== undefined ? labels.length : ListModels.row_count(labels)) : 0
        for (let i = 0; i < count; ++i) {
            const label = labels.length !== undefined ? labels[i] : ListModels.row_at(labels, i)
            longest = Math.max(longest, choice_metrics.advanceWidth(String(label)))
        }
        // The text's paddings, the field's and its arrow.
        return Math.ceil(longest) + 8 + 12 + 28
    }
    readonly property bool controls_stacked: root.account_wanted > root.controls.account_x - 8 + root.controls.choice_width
                                             && root.account_wanted <= root.width
    readonly property real controls_height: root.controls_stacked ? 2 * 34 + 8 : 34
    readonly property real account_extra: Math.max(0, Math.min(root.controls.account_x - 8,
                                                               root.account_wanted - root.controls.choice_width))
    // The labels take the room of the longest one, up to a bound, the dates, sources and
    // figures theirs whole at their size. Short of room the sources, then the labels give way
    // (two lines, then elided); the amounts and balances never do. Where an entry cannot hold
    // on one row, its date, amount and balance take a second row under its source and label.
    readonly property var column_records: TableMeasure.measured([
        { title: qsTr("Date"), role: "date", width: 84, second_row: true, metrics: body_metrics },
        { title: qsTr("Source"), role: "source", width: 90, flex: 1, gives_way: 0, metrics: body_metrics },
        { title: qsTr("Libellé"), role: "label", emphasis: true, width: 120, flex: 3, gives_way: 1,
          metrics: cell_metrics },
        { title: qsTr("Montant"), role: "amount", width: 144, align: "right", second_row: true, metrics: body_metrics },
        {},
        { title: qsTr("Solde après opération"), role: "balance_after", width: 155, align: "right", second_row: true,
          metrics: body_metrics }
    ], root.entries, list.header_metrics)
    // The table's layout (it has no actions).
    readonly property var columns: list.columns

    signal account_picked(int index)
    signal horizon_picked(int index)
    signal refresh()

    implicitHeight: root.table_y + root.table_height
    height: implicitHeight

    FontMetrics {
        id: choice_metrics
        font: account_choice.font
    }
    FontMetrics {
        id: body_metrics
        font.pixelSize: 14
    }
    FontMetrics {
        id: cell_metrics
        font.pixelSize: 14
        font.weight: 600
    }

    SectionHeading {
        objectName: "forecast_heading"
        width: root.width
        title: qsTr("Prévision de trésorerie")
    }

    Item {
        objectName: "forecast_controls"
        y: 40
        width: root.width
        height: root.controls_height

        EditorChoice {
            id: account_choice
            objectName: "forecast_account"
            section_caption: qsTr("Compte")
            x: root.controls_stacked ? 0 : root.controls.account_x - root.account_extra
            width: root.controls_stacked ? root.width : root.controls.choice_width + root.account_extra
            height: 34
            model: root.account_labels
            chosen: root.account_index
            onPicked: (index) => root.account_picked(index)
        }
        EditorChoice {
            objectName: "forecast_horizon"
            section_caption: qsTr("Horizon")
            x: root.controls_stacked ? 0 : root.controls.horizon_x
            y: root.controls_stacked ? 34 + 8 : 0
            width: root.controls_stacked ? root.width - 8 - refresh_button.width : root.controls.choice_width
            height: 34
            model: [qsTr("30 jours"), qsTr("60 jours"), qsTr("90 jours")]
            chosen: root.horizon_index
            onPicked: (index) => root.horizon_picked(index)
        }
        Button {
            id: refresh_button
            objectName: "forecast_refresh"
            x: root.controls_stacked ? root.width - width : root.controls.button_x
            y: root.controls_stacked ? 34 + 8 : 0
            width: implicitWidth
            height: 34
            text: Loading.value_or_word(root.busy, qsTr("Actualiser"), UiLanguage.index)
            enabled: !root.busy
            onClicked: root.refresh()
        }
    }

    Repeater {
        id: cards
        model: root.figure_texts
        // qmllint disable unqualified
        delegate: KeyFigureCard {
            required property int index
            required property var modelData
            objectName: "forecast_card_" + index
            x: (index % root.figures_per_row) * (root.slot_width + 8)
            y: root.figures_y + Math.floor(index / root.figures_per_row) * (96 + 8)
            width: root.slot_width
            framed: true
            icon: "qrc:/qt/qml/Quillmoor/icons/wallet.svg"
            title: modelData.title
            caption: modelData.caption
            value: Loading.value_or_word(root.answer_coming, [root.current_text, root.inflows_text, root.outflows_text,
                                                              root.projected_text][index], UiLanguage.index)
        }
        // qmllint enable unqualified
    }

    Rectangle {
        objectName: "forecast_table"
        y: root.table_y
        width: root.width
        height: root.table_height
        radius: 12
        color: Theme.surface
        border.width: 1
        border.color: Theme.separator
        clip: true

        TableList {
            id: list
            x: 1
            y: 1
            width: parent.width - 2
            // The whole card, less its borders.
            height: Math.max(parent.height - 2, 0)
            records: root.column_records
            header_name: "forecast_header"
            // The titles, beside the scroll bar, lay out their own columns.
            trailing_inset: 18
            Component.onCompleted: ListPosition.replace_model(list, root.entries)

            // qmllint disable unqualified
            delegate: TableLine {
                id: row
                required property int index
                required property var model
                row_name: "forecast_row_" + row.index
                width: list.contentWidth
                lines: list.lines
                fits: list.line_fits
                source: row.model
            }
            // qmllint enable unqualified
        }

        Text {
            objectName: "forecast_empty"
            visible: list.count === 0 && root.notice_text === ""
            x: 16
            y: (list.headerItem ? list.headerItem.height : 38) + 14
            width: parent.width - 32
            // Until the answer comes, the table says it is coming, not that nothing will.
            text: Loading.value_or_word(root.answer_coming, qsTr("Aucun flux futur sur cette période."), UiLanguage.index)
            color: Theme.text_muted
            font.pixelSize: 13
            wrapMode: Text.Wrap
        }
        // It names the user's own labels: plain text, and shrunk rather than cut when long.
        Text {
            id: notice
            objectName: "forecast_notice"
            visible: root.notice_text !== ""
            x: 16
            y: (list.headerItem ? list.headerItem.height : 38) + 14
            width: parent.width - 32
            height: Math.max(parent.height - y - 12, 0)
            text: root.notice_text
            textFormat: Text.PlainText
            color: Theme.warning
            font.pixelSize: 13
            font.weight: 600
            minimumPixelSize: 9
            fontSizeMode: Text.Fit
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: root.notice_text
        }
    }

    // Why the forecast shows no figures is the answer of the account or horizon picked: brought
    // into view under the four cards it leaves blank as it comes, and again while the lists
    // above it still grow. The page visited, or computing its forecast as it shows, stays where
    // the user left it, its top on a first visit.
    AnswerInView {
        target: notice
        shown: root.notice_text !== ""
        answer: root.notice_text
        kept_in_view: true
    }
}
