import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "figure_size.js" as FigureSize

// One key figure: a header row with a small tinted icon badge and a title, the figure in
// large bold type and a caption under it. 96 px high; the badge shows from 200 px of width
// and the figure takes 22 px type from 230 px. With `framed` the card draws its own
// shadowed frame; without it the page's card frame holds it. The figure is an amount and
// shrinks to fit its width rather than being cut. The title stays on its one line: a long
// one (a 1280-px window's cards are about 190 px wide) first shrinks, to no less than 10 px,
// and elides only beyond that. A long caption first shrinks as far, then wraps whole onto
// more lines, the card growing under it; the cards of a row take their most caption lines.
// A row of cards draws its figures at one size: it reads each card's `one_line_width` and
// `lines_width` (the figure's natural widths at the card's full size, on one line and one
// currency to a line), then sets `value_size`, `value_broken` (one amount per line, for a
// figure of several currencies too long for one readable line) and `figure_lines` (the
// row's most lines, so the cards of a row are equally high).
Item {
    id: root

    property string title: ""
    property string value: ""
    property string caption: ""
    property url icon: ""
    property color icon_color: Theme.accent
    property color value_color: Theme.text
    property bool framed: false
    // The least size a long caption shrinks to before it elides; a page whose cards are
    // narrower than the dashboard's lets it go smaller.
    property int caption_minimum_size: 10

    readonly property bool show_badge: root.width >= 200
    readonly property int value_font_size: root.width >= 230 ? 22 : 20
    readonly property real content_width: Math.max(0, root.width - 26)
    // The room this card's title takes at the least size the card shrinks it to (10 px), and
    // that of its caption (at `caption_minimum_size`) or its figure at the least size of a key
    // figure (20 px), whichever is wider: a page that lays its cards out by their least width
    // reads them here, and least_width_for gives the card's width for them.
    readonly property real least_title_width: least_title_measure.advanceWidth
    // (Read through the metrics' font, so the width follows it once it is set.)
    readonly property real least_caption_width: Math.max(least_caption_measure.advanceWidth,
        least_value_measure.font.pixelSize > 0 ? least_value_measure.advanceWidth(root.value) + 1 : 0)
    // The narrowest card in which a title `title` px wide and a caption `caption` px wide stand
    // whole: its insets (26) and frame (2), and the badge's room (32) on a card of 200 or more.
    function least_width_for(title, caption) {
        const least = Math.ceil(Math.max(title, caption)) + 26 + 2
        return least >= 200 ? Math.ceil(Math.max(title + 32, caption)) + 26 + 2 : least
    }

    // The sizes at which this card's title, caption and figure fit its width, within their
    // least sizes; a row of cards (its cards at one y under one parent) draws its figures at
    // the least of its cards', and the cards under one parent, in every row, their titles
    // and captions at the least of theirs.
    readonly property real title_fit: root.fit_size(12, title_measure.advanceWidth, Math.max(0, root.content_width - (root.show_badge ? 32 : 0)), 10)
    readonly property real caption_fit: root.fit_size(12, caption_measure.advanceWidth, root.content_width, root.caption_minimum_size)
    readonly property real value_fit: root.fit_size(root.value_font_size, root.one_line_width, root.content_width, 20)
    readonly property real title_size: FigureSize.least_of(root.parent ? root.parent.children : [], "title_fit",
                                                           root.title_fit)
    readonly property real caption_size: FigureSize.least_of(root.parent ? root.parent.children : [], "caption_fit",
                                                             root.caption_fit)
    // The caption's lines at its size, and the most of the cards of its row.
    readonly property int caption_lines: caption_lines_measure.lineCount
    readonly property int caption_row_lines: root.row_most("caption_lines")
    function fit_size(size, natural, room, least) {
        return FigureSize.fit_size(size, natural, room, least)
    }
    // The row of cards it stands in, where its parent places rows by their cards' heights
    // (which follow their row's captions): cards of one `row` are one row without reading
    // back the y their heights set. Left at -1, cards at one y are one row.
    property int row: -1
    function same_row(card) {
        return root.row >= 0 && card.row !== undefined ? card.row === root.row : Math.abs(card.y - root.y) < 0.5
    }
    function row_most(name) {
        let most = root[name]
        const siblings = root.parent ? root.parent.children : []
        for (let i = 0; i < siblings.length; ++i) {
            const card = siblings[i]
            if (card !== root && card.visible && card[name] !== undefined && root.same_row(card)) {
                most = Math.max(most, card[name])
            }
        }
        return most
    }
    function row_least(name) {
        let least = root[name]
        const siblings = root.parent ? root.parent.children : []
        for (let i = 0; i < siblings.length; ++i) {
            const card = siblings[i]
            if (card !== root && card.visible && card[name] !== undefined && root.same_row(card)) {
                least = Math.min(least, card[name])
            }
        }
        return least
    }

    property real value_size: root.row_least("value_fit")
    property bool value_broken: false
    // The amounts of a figure of several currencies, as the figure joins them.
    readonly property var value_parts: root.value.split(" · ")
    readonly property int value_line_count: root.value_broken ? root.value_parts.length : 1
    property int figure_lines: root.value_line_count
    readonly property real one_line_width: one_line_measure.implicitWidth
    readonly property real lines_width: lines_measure.implicitWidth

    implicitHeight: 96 + Math.max(0, root.figure_lines - 1) * implicit_line.implicitHeight
                    + Math.max(0, root.caption_row_lines - 1) * caption_lines_measure.line_height
    height: implicitHeight

    Loader {
        active: root.framed
        anchors.fill: parent
        sourceComponent: Item {
            CardShadow {
                anchors.fill: parent
                radius: 12
                blur: Theme.dark ? 18 : 14
                offset_y: 2
                color: Theme.shadow
            }
            Rectangle {
                objectName: "frame"
                anchors.fill: parent
                radius: 12
                color: Theme.surface
                border.width: 1
                border.color: Theme.separator
            }
        }
    }

    Item {
        id: header_row
        objectName: "header_row"
        x: 14
        y: 12
        width: root.content_width
        height: 24

        // The loaded badge reads the card by id, which qmllint cannot see.
        // qmllint disable unqualified
        Loader {
            id: badge_loader
            active: root.show_badge
            sourceComponent: Rectangle {
                objectName: "badge"
                width: 24
                height: 24
                radius: 7
                color: Qt.rgba(root.icon_color.r, root.icon_color.g, root.icon_color.b,
                               Math.min(1, Math.max(0, root.icon_color.a * (Theme.dark ? 0.22 : 0.12))))

                ColorizedImage {
                    objectName: "badge_icon"
                    x: 5
                    y: 5
                    width: 14
                    height: 14
                    source: root.icon
                    color: root.icon_color
                    Accessible.role: Accessible.Graphic
                }
            }
        }
        // qmllint enable unqualified

        Text {
            objectName: "title"
            x: root.show_badge ? 32 : 0
            width: Math.max(0, header_row.width - x)
            height: 24
            text: root.title
            textFormat: Text.PlainText
            font.pixelSize: root.title_size
            font.weight: 600
            color: Theme.text_muted
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Column {
        objectName: "figure_column"
        x: 14
        y: 42
        width: root.content_width

        Text {
            objectName: "value"
            width: root.content_width
            height: implicit_line.implicitHeight * root.value_line_count
            text: root.value_broken ? root.value_parts.join("\n") : root.value
            textFormat: Text.PlainText
            font.pixelSize: root.value_size
            font.weight: 700
            color: root.value_color
            fontSizeMode: Text.HorizontalFit
            // The smaller of a key figure's two sizes: a row too narrow for its figures at it
            // takes fewer cards to a line.
            minimumPixelSize: 20
            maximumLineCount: root.value_line_count
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "caption"
            width: root.content_width
            text: root.caption
            textFormat: Text.PlainText
            font.pixelSize: root.caption_size
            color: Theme.caption_text
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    TextMetrics {
        id: title_measure
        font.pixelSize: 12
        font.weight: 600
        text: root.title
    }
    TextMetrics {
        id: caption_measure
        font.pixelSize: 12
        text: root.caption
    }
    TextMetrics {
        id: least_title_measure
        font.pixelSize: 10
        font.weight: 600
        text: root.title
    }
    TextMetrics {
        id: least_caption_measure
        font.pixelSize: root.caption_minimum_size
        text: root.caption
    }
    FontMetrics {
        id: least_value_measure
        font.pixelSize: 20
        font.weight: 700
    }
    // The caption laid out as drawn, for its count of lines.
    Text {
        id: caption_lines_measure
        readonly property real line_height: lineCount > 0 ? implicitHeight / lineCount : 0
        visible: false
        width: root.content_width
        text: root.caption
        textFormat: Text.PlainText
        font.pixelSize: root.caption_size
        wrapMode: Text.WordWrap
        maximumLineCount: 3
    }
    // The figure's one-line height at the size drawn, so a shrunk figure keeps its place.
    Text {
        id: implicit_line
        visible: false
        text: "0"
        font.pixelSize: root.value_size
        font.weight: 700
    }
    // The figure's natural widths at the card's full size.
    Text {
        id: one_line_measure
        visible: false
        text: root.value
        textFormat: Text.PlainText
        font.pixelSize: root.value_font_size
        font.weight: 700
    }
    Text {
        id: lines_measure
        visible: false
        text: root.value_parts.join("\n")
        textFormat: Text.PlainText
        font.pixelSize: root.value_font_size
        font.weight: 700
    }
}
