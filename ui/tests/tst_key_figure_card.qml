import QtQuick
import QtTest
import Quillmoor
import "patience.js" as Patience
import "contrast.js" as Contrast

Item {
    id: scene
    width: 800
    height: 300

    Component {
        id: card_component
        KeyFigureCard {
            width: 260
            title: "Solde des comptes"
            value: "1 234,56 €"
            caption: "3 comptes · Comptabilisé"
            icon: "qrc:/qt/qml/Quillmoor/icons/wallet.svg"
        }
    }

    Component {
        id: row_component
        Item {
            width: 400
            height: 200
            KeyFigureCard {
                width: 150
                title: "Budget"
                value: "1,00 €"
                caption: "Previsto"
            }
            KeyFigureCard {
                x: 162
                width: 150
                title: "Gastado"
                value: "1,00 €"
                caption: "Operaciones contabilizadas"
            }
        }
    }

    // Two rows of cards under one parent: the second row's one card has a long title and a
    // long caption.
    Component {
        id: two_rows_component
        Item {
            width: 400
            height: 300
            KeyFigureCard {
                width: 190
                row: 0
                title: "Kontostand"
                value: "0,00 €"
                caption: "Gebucht"
            }
            KeyFigureCard {
                x: 202
                width: 190
                row: 0
                title: "Einnahmen"
                value: "0,00 €"
                caption: "Letzte 31 Tage"
            }
            KeyFigureCard {
                y: 120
                width: 190
                row: 1
                title: "Prognostizierter Kontostand"
                value: "0,00 €"
                caption: "Geplante Zahlungen eingerechnet"
            }
        }
    }

    TestCase {

        id: test_case
        name: "KeyFigureCard"
        when: windowShown

        function make(properties) {
            const card = createTemporaryObject(card_component, scene, properties || {})
            verify(card)
            return card
        }

        function cleanup() {
            Theme.theme_index = 0
        }

        function test_badge_and_figure_size_follow_the_width_data() {
            return [
                { tag: "199", width: 199, badge: false, title_x: 0, size: 20 },
                { tag: "199.9", width: 199.9, badge: false, title_x: 0, size: 20 },
                { tag: "200", width: 200, badge: true, title_x: 32, size: 20 },
                { tag: "229", width: 229, badge: true, title_x: 32, size: 20 },
                { tag: "229.9", width: 229.9, badge: true, title_x: 32, size: 20 },
                { tag: "230", width: 230, badge: true, title_x: 32, size: 22 },
            ]
        }

        function test_badge_and_figure_size_follow_the_width(data) {
            const card = make({ width: data.width })
            compare(card.height, 96)
            compare(findChild(card, "badge") !== null, data.badge)
            const title = findChild(card, "title")
            compare(title.x, data.title_x)
            compare(title.width, data.width - 26 - data.title_x)
            compare(findChild(card, "header_row").x, 14)
            compare(findChild(card, "header_row").y, 12)
            compare(findChild(card, "figure_column").y, 42)
            compare(findChild(card, "value").font.pixelSize, data.size)
        }

        function test_badge_comes_and_goes_with_the_width() {
            const card = make({ width: 250 })
            verify(findChild(card, "badge"))
            card.width = 180
            tryVerify(() => findChild(card, "badge") === null)
            compare(findChild(card, "title").x, 0)
            card.width = 200
            verify(findChild(card, "badge"))
        }

        // A figure a little too long for its card shrinks to fit it, never below a key
        // figure's least size (20 px): a row too narrow for it at that size takes fewer cards.
        function test_texts_stay_on_one_line_and_the_figure_shrinks_rather_than_cut() {
            const card = make({ width: 260, value: "1 234 567 890,12 €",
                                title: "Dépenses comptabilisées sur les trente et un derniers jours",
                                caption: "Revenus moins dépenses sur les trente et un derniers jours" })
            const value = findChild(card, "value")
            compare(value.elide, Text.ElideNone)
            compare(value.fontSizeMode, Text.HorizontalFit)
            verify(card.one_line_width > value.width)
            verify(value.paintedWidth <= value.width + 0.5)
            verify(value.fontInfo.pixelSize >= 20 && value.fontInfo.pixelSize < 22, value.fontInfo.pixelSize)
            compare(value.lineCount, 1)
            verify(findChild(card, "title").truncated)
            // The caption wraps whole under the figure instead.
            verify(!findChild(card, "caption").truncated)
            card.width = 200
            card.value = "1 000 000,00 € · 200,00 CHF"
            compare(value.fontInfo.pixelSize, 20)
        }

        // A caption a little too long for its line shrinks to fit it (a 1280-px window's
        // dashboard cards are 189 px wide), to no less than 10 px; a longer one wraps whole
        // onto more lines (the budget cards beside the line panel are about 150 px wide), and
        // the card grows under it, never cutting a word.
        function test_a_long_caption_shrinks_then_wraps_whole_data() {
            return [
                { tag: "short", width: 189, caption: "Hors virements", shrinks: false, lines: 1 },
                { tag: "a little long", width: 189, caption: "Rendimentos menos despesas", shrinks: true, lines: 1 },
                { tag: "Spanish budget card", width: 150, caption: "Operaciones contabilizadas", shrinks: true,
                  lines: 2 },
                { tag: "far too long", width: 189, caption: "Revenus moins dépenses sur les trente et un derniers jours",
                  shrinks: true, lines: 2 },
            ]
        }

        function test_a_long_caption_shrinks_then_wraps_whole(data) {
            const card = make({ width: data.width, caption: data.caption })
            const caption = findChild(card, "caption")
            Patience.settle(test_case, card)
            Patience.compare_soon(test_case, () => caption.lineCount, data.lines)
            verify(!caption.truncated, caption.text)
            compare(caption.fontInfo.pixelSize < 12, data.shrinks, "at " + caption.fontInfo.pixelSize + " px")
            verify(caption.fontInfo.pixelSize >= 10, "at " + caption.fontInfo.pixelSize + " px")
            verify(caption.paintedWidth <= caption.width + 0.5, caption.paintedWidth + " > " + caption.width)
            // The caption keeps its place under the figure, inside the card grown for its lines.
            const value = findChild(card, "value")
            compare(caption.y, value.y + value.height)
            verify(findChild(card, "figure_column").y + caption.y + caption.height <= card.height - 10,
                   (findChild(card, "figure_column").y + caption.y + caption.height) + " in " + card.height)
            compare(card.height > 96, data.lines > 1)
        }

        // The cards of a row are as high as the one whose caption takes the most lines.
        function test_a_row_takes_its_most_caption_lines() {
            const row = createTemporaryObject(row_component, scene)
            verify(row)
            waitForRendering(row)
            const short_card = row.children[0]
            const long_card = row.children[1]
            compare(long_card.caption_lines, 2)
            compare(short_card.caption_lines, 1)
            verify(long_card.height > 96)
            compare(short_card.height, long_card.height)
        }

        // The cards under one parent draw their titles and their captions at one size, in
        // every row: the least their cards fit at.
        function test_every_row_takes_the_least_title_and_caption_size() {
            const rows = createTemporaryObject(two_rows_component, scene)
            verify(rows)
            waitForRendering(rows)
            const long_card = rows.children[2]
            verify(long_card.title_fit < 12, "the long title needs less than 12 px: " + long_card.title_fit)
            verify(long_card.caption_fit < 12, "the long caption needs less than 12 px: " + long_card.caption_fit)
            for (let i = 0; i < 3; ++i) {
                const card = rows.children[i]
                compare(findChild(card, "title").fontInfo.pixelSize, long_card.title_fit, card.title)
                compare(findChild(card, "caption").fontInfo.pixelSize, long_card.caption_fit, card.caption)
                verify(!findChild(card, "title").truncated, card.title + " whole")
            }
        }

        function test_narrow_card_gives_no_negative_widths() {
            const card = make({ width: 20 })
            compare(findChild(card, "value").width, 0)
            compare(findChild(card, "caption").width, 0)
        }

        function test_frame_only_when_asked() {
            compare(findChild(make({}), "frame"), null)
            const framed = make({ framed: true })
            const frame = findChild(framed, "frame")
            verify(frame)
            compare(frame.radius, 12)
            compare(frame.border.width, 1)
        }

        function test_colours_data() {
            return [{ tag: "Blue", index: 0, alpha: 0.12 }, { tag: "Green", index: 1, alpha: 0.12 },
                    { tag: "Dark", index: 4, alpha: 0.22 }]
        }

        function test_colours(data) {
            const card = make({ framed: true, icon_color: Qt.binding(function() { return Theme.accent }) })
            Theme.theme_index = data.index
            const frame = findChild(card, "frame")
            verify(Qt.colorEqual(frame.color, Theme.surface))
            verify(Qt.colorEqual(frame.border.color, Theme.separator))
            verify(Qt.colorEqual(findChild(card, "title").color, Theme.text_muted))
            verify(Qt.colorEqual(findChild(card, "value").color, Theme.text))
            verify(Qt.colorEqual(findChild(card, "caption").color, Theme.caption_text))
            // Quieter than the title, yet read at 4.5 : 1 on the card.
            const ratio = Contrast.ratio(findChild(card, "caption").color, frame.color)
            verify(ratio >= 4.5, ratio + " : 1")
            const badge = findChild(card, "badge")
            fuzzyCompare(badge.color.a, data.alpha, 0.005)
            fuzzyCompare(badge.color.r, Theme.accent.r, 0.005)
            fuzzyCompare(badge.color.b, Theme.accent.b, 0.005)
            verify(Qt.colorEqual(findChild(card, "badge_icon").color, Theme.accent))
        }

        function test_value_colour_is_the_callers() {
            const card = make({ value_color: Qt.binding(function() { return Theme.error }) })
            verify(Qt.colorEqual(findChild(card, "value").color, Theme.error))
            Theme.theme_index = 4
            verify(Qt.colorEqual(findChild(card, "value").color, Theme.error))
            verify(!Qt.colorEqual(findChild(card, "value").color, Theme.text))
        }
    }
}
