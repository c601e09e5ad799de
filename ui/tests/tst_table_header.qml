import QtQuick
import QtTest
import Quillmoor
import "qrc:/qt/qml/Quillmoor/widgets/table_columns.js" as TableColumns
import "qrc:/qt/qml/Quillmoor/widgets/table_measure.js" as TableMeasure

Item {
    id: scene
    width: 1100
    height: 200

    readonly property var transactions_layout: ({
        centered: [false, false, false, false, false, false],
        flex: [0, 3, 2, 2, 0, 0],
        min_widths: [96, 150, 110, 110, 144, 144],
        right_aligned: [false, false, false, false, true, true],
        actions_width: 100
    })

    FontMetrics {
        id: title_metrics
        font.pixelSize: 12
        font.weight: 600
    }

    // A cell's text at the body size, for the rooms measured with its metrics.
    Text {
        id: body_text
        readonly property FontMetrics font_metrics: FontMetrics { font.pixelSize: 14 }
        visible: false
        font.pixelSize: 14
        wrapMode: Text.WordWrap
    }

    Component {
        id: header_component
        TableHeader {
            width: 1000
            titles: ["Date", "Libellé", "Catégorie", "Compte", "Crédit", "Débit"]
        }
    }

    Component {
        id: bare_header_component
        TableHeader {
            width: 1000
        }
    }

    TestCase {
        name: "TableHeader"
        when: windowShown

        function same_colour(actual, expected, message) {
            verify(Qt.colorEqual(actual, expected), (message || "") + ": " + actual + " is not " + expected)
        }

        function make(properties) {
            const header = createTemporaryObject(header_component, scene, properties || {})
            verify(header)
            return header
        }

        function title(header, index) {
            return findChild(header, "title_" + index)
        }

        function cleanup() {
            Theme.theme_index = 0
            UiLanguage.select("")
        }

        // Starts and widths of the six columns under the column rule; each title keeps
        // 6 px of room on both sides of its column.
        function test_titles_stand_over_their_columns_data() {
            return [
                { tag: "default layout", layout: undefined, inset: 0,
                  starts: [12, 107.11, 392.44, 487.56, 582.67, 677.78],
                  widths: [95.11, 285.33, 95.11, 95.11, 95.11, 310.22] },
                { tag: "transactions layout", layout: scene.transactions_layout, inset: 0,
                  starts: [12, 108, 310.29, 455.14, 600, 744],
                  widths: [96, 202.29, 144.86, 144.86, 144, 144] },
                { tag: "transactions layout beside a scroll bar", layout: scene.transactions_layout, inset: 18,
                  starts: [12, 108, 302.57, 442.29, 582, 726],
                  widths: [96, 194.57, 139.71, 139.71, 144, 144] },
                { tag: "narrower than the base widths", layout: scene.transactions_layout, inset: 300,
                  starts: [12, 108, 258, 368, 478, 622],
                  widths: [96, 150, 110, 110, 144, 144] },
            ]
        }

        function test_titles_stand_over_their_columns(data) {
            const properties = { trailing_inset: data.inset }
            if (data.layout) {
                properties.columns = data.layout
            }
            const header = make(properties)
            compare(header.height, 38)
            for (let i = 0; i < TableColumns.column_count; ++i) {
                const cell = title(header, i)
                fuzzyCompare(cell.x, data.starts[i] + 6, 0.01, "x of " + i)
                fuzzyCompare(cell.width, data.widths[i] - 12, 0.01, "width of " + i)
                compare(cell.height, 38)
            }
        }

        // The six titles come as a list, or from the column records of the header's layout;
        // a free slot of the records stays untitled.
        function test_titles_given_or_from_records_data() {
            const records = [{ title: "Date" }, { title: "Libellé" }, {}, { title: "Compte" }, {}, { title: "Montant" }]
            return [
                { tag: "given", bare: false, properties: {},
                  texts: ["Date", "Libellé", "Catégorie", "Compte", "Crédit", "Débit"] },
                { tag: "a list of records", bare: false, properties: { titles: TableColumns.titles(records) },
                  texts: ["Date", "Libellé", "", "Compte", "", "Montant"] },
                { tag: "the layout's records", bare: true, properties: { columns: TableColumns.layout(records, 100) },
                  texts: ["Date", "Libellé", "", "Compte", "", "Montant"] },
                { tag: "a layout without records", bare: true, properties: { columns: TableColumns.default_layout() },
                  texts: ["", "", "", "", "", ""] },
            ]
        }

        function test_titles_given_or_from_records(data) {
            const header = createTemporaryObject(data.bare ? bare_header_component : header_component, scene,
                                                 data.properties)
            for (let i = 0; i < TableColumns.column_count; ++i) {
                compare(title(header, i).text, data.texts[i], "title " + i)
            }
        }

        function test_least_width_of_the_columns() {
            compare(TableColumns.base_table_width(TableColumns.default_layout()), 144)
            compare(TableColumns.base_table_width(scene.transactions_layout), 878)
            compare(TableColumns.base_table_width({}), 24)
            compare(TableColumns.base_table_width(null), 24)
            compare(TableColumns.base_table_width({ min_widths: [10, 10, 10, 10, 10, 10, 500] }), 84,
                    "only six columns count")
        }

        // Short of room, the measured columns first come down to their texts' room, then the
        // account, the category and the label give way in that order to a little more than
        // half (two lines),
        // then to their least; the date, the amounts and the actions never do.
        function test_columns_give_way_in_order_data() {
            return [
                { tag: "room to spare", available: 1000, widths: [96, 226.57, 127.71, 137.71, 144, 144] },
                { tag: "amounts down to their figures", available: 900,
                  widths: [96, 200, 106.12, 120, 126.94, 126.94] },
                { tag: "the account wraps", available: 800, widths: [96, 200, 100, 80, 100, 100] },
                { tag: "then the category and the label", available: 700, widths: [96, 147, 61, 72, 100, 100] },
                { tag: "all at their least, then the amounts shrink", available: 500, widths: [96, 40, 40, 40, 80, 80] },
            ]
        }

        function test_columns_give_way_in_order(data) {
            const layout = TableColumns.with_least_widths(scene.transactions_layout, [0, 200, 100, 120, 100, 100])
            layout.give_way = [3, 2, 1]
            const widths = TableColumns.column_widths(layout, data.available)
            for (let i = 0; i < TableColumns.column_count; ++i) {
                fuzzyCompare(widths[i], data.widths[i], 0.01, "column " + i)
            }
            const least = data.widths.reduce((sum, width) => sum + width, 124)
            fuzzyCompare(TableColumns.table_width(layout, data.available), Math.max(data.available, least), 0.01,
                         "the table is as wide as its view unless the columns that stay need more")
            compare(TableColumns.table_width(scene.transactions_layout, 700), 878,
                    "a table whose columns never give way is as wide as their base widths")
        }

        // A column that gives way comes down no narrower than its title at the least readable
        // size, and an amount's no narrower than its own: the titles over the least columns are
        // whole, on two lines or shrunk, never elided nor below 9 px.
        function test_titles_whole_over_columns_at_their_least_data() {
            return [
                { tag: "German", width: 420, titles: ["Datum", "Bezeichnung", "Kategorie", "Konto", "Einnahme",
                                                      "Ausgabe"] },
                { tag: "long words", width: 420, titles: ["Datum", "Verbindlichkeit", "Vermögenswert", "Kontoinhaber",
                                                          "Voraussichtlich", "Restschuld"] },
                // With room for the titles at their size, the account does not take its title
                // below it while the label still has room to give.
                { tag: "German with room for the titles", width: 760, size: 12,
                  titles: ["Datum", "Bezeichnung", "Kategorie", "Konto", "Einnahme", "Ausgabe"] },
            ]
        }

        function test_titles_whole_over_columns_at_their_least(data) {
            const fitted = TableColumns.with_least_widths(scene.transactions_layout, [0, 200, 100, 120, 140, 140])
            fitted.give_way = [3, 2, 1]
            const layout = TableColumns.with_title_floors(fitted, title_metrics, data.titles)
            const header = make({ width: data.width, columns: layout, titles: data.titles })
            for (let i = 1; i < TableColumns.column_count; ++i) {
                const cell = title(header, i)
                verify(!cell.truncated, data.titles[i] + " whole")
                verify(cell.fontInfo.pixelSize >= (data.size || 9), data.titles[i] + " at " + cell.fontInfo.pixelSize + " px")
                verify(cell.paintedWidth <= cell.width + 0.5, data.titles[i] + " inside its column")
            }
            compare(fitted.floors, undefined, "the layout it was given is unchanged")
        }

        // The least room of a text on two lines breaks it where its longer line is shortest:
        // in that room it takes two lines, in a pixel less than a line's share it takes three.
        function test_least_two_line_room_data() {
            return [
                { tag: "a state", text: "Aktiv · 3,60 % · 01/01/2027" },
                { tag: "a long first word", text: "Innerhalb der Grenzen" },
                { tag: "one word", text: "Überschritten" },
            ]
        }

        function test_least_two_line_room(data) {
            const room = TableMeasure.least_two_line_room(body_text.font_metrics, data.text)
            body_text.text = data.text
            body_text.width = room - 12
            compare(body_text.lineCount, data.text.indexOf(" ") < 0 ? 1 : 2, "two lines in its room")
            verify(body_text.paintedWidth <= body_text.width + 0.5)
            if (data.text.indexOf(" ") >= 0) {
                body_text.width = room - 12 - 16
                verify(body_text.lineCount > 2, "more lines in less room")
            }
        }

        // A long title over short texts ("Voraussichtliches Ende" over dates) keeps its size
        // while the table has room and while the text columns can give way; only then does it
        // come down to its floor, before the amounts give up any of their size.
        function test_a_long_title_shrinks_last_but_before_the_amounts_data() {
            return [
                { tag: "room to spare", available: 1000, title_size: 12 },
                { tag: "short of room", available: 540, title_size: TableMeasure.least_title_pixel_size },
            ]
        }

        function test_a_long_title_shrinks_last_but_before_the_amounts(data) {
            const end = "Voraussichtliches Ende"
            const least = TableMeasure.least_title_room(title_metrics, end)
            const fitted = TableColumns.with_least_widths({
                centered: [false, false, false, false, true, false],
                flex: [3, 2, 0, 0, 0, 0],
                min_widths: [140, 100, 100, 100, 100, 0],
                right_aligned: [false, false, true, true, false, false],
                actions_width: 100
            }, [300, 200, 130, 90, TableMeasure.title_room(title_metrics, end), 0], [90, 60, 0, 0, 0, 0])
            fitted.give_way = [1, 0]
            fitted.floors = [0, 0, 0, 0, least, 0]
            const widths = TableColumns.column_widths(fitted, data.available)
            verify(widths[2] >= 130 - 0.01, "the amount keeps its room: " + widths[2])
            verify(widths[3] >= 90 - 0.01, "the monthly payment keeps its room: " + widths[3])
            verify(widths[4] >= least - 0.01, "the title column at its floor at the least: " + widths[4])
            const header = make({ width: data.available, columns: fitted, titles: ["", "", "", "", end, ""] })
            const title_cell = title(header, 4)
            verify(!title_cell.truncated)
            compare(title_cell.fontInfo.pixelSize, data.title_size)
            verify(title_cell.paintedWidth <= title_cell.width + 0.5)
        }

        function test_actions_title_over_the_actions_column() {
            const header = make({ columns: scene.transactions_layout })
            const actions = findChild(header, "actions_title")
            compare(actions.x, 888)
            compare(actions.width, 100)
            compare(actions.text, "Actions")
            header.trailing_inset = 18
            compare(actions.x, 870)
            const without = make({})
            compare(findChild(without, "actions_title").text, "")
        }

        function test_actions_title_in_the_five_languages_data() {
            return [
                { tag: "fr", code: "", text: "Actions" },
                { tag: "de", code: "de", text: "Aktionen" },
                { tag: "en", code: "en", text: "Actions" },
                { tag: "es", code: "es", text: "Acciones" },
                { tag: "pt", code: "pt", text: "Ações" },
            ]
        }

        function test_actions_title_in_the_five_languages(data) {
            const header = make({ columns: scene.transactions_layout })
            verify(UiLanguage.select(data.code))
            const actions = findChild(header, "actions_title")
            compare(actions.text, data.text)
            verify(actions.implicitWidth <= actions.width, "fits its column")
        }

        function test_alignment_centred_beats_right() {
            const layout = {
                centered: [true, false, false, false, false, true],
                flex: [1, 1, 1, 1, 1, 1],
                min_widths: [],
                right_aligned: [true, false, false, true, false, true],
                actions_width: 0
            }
            const header = make({ columns: layout })
            const expected = [Text.AlignHCenter, Text.AlignLeft, Text.AlignLeft, Text.AlignRight, Text.AlignLeft,
                              Text.AlignHCenter]
            for (let i = 0; i < TableColumns.column_count; ++i) {
                compare(title(header, i).horizontalAlignment, expected[i], "column " + i)
            }
        }

        function test_missing_lists_and_entries_count_as_nothing() {
            const header = make({ columns: { flex: [1] } })
            fuzzyCompare(title(header, 0).width, 1000 - 24 - 12, 0.01)
            compare(title(header, 1).width, 0)
            compare(findChild(header, "actions_title").text, "")
        }

        function test_long_title_shrinks_and_empty_title_kept() {
            const header = make({ titles: ["Rapprochement", "", "", "", "", ""] })
            // A room it holds only shrunk, yet no smaller than the least readable size.
            header.columns = { min_widths: [104, 0, 0, 0, 0, 0], flex: [0, 1, 1, 1, 1, 1] }
            const first = title(header, 0)
            verify(!first.truncated)
            compare(first.lineCount, 1)
            verify(first.fontInfo.pixelSize < 12 && first.fontInfo.pixelSize >= TableMeasure.least_title_pixel_size,
                   first.fontInfo.pixelSize + " px")
            verify(first.paintedWidth <= first.width + 0.5, first.paintedWidth + " > " + first.width)
            compare(title(header, 1).text, "")
            header.titles = ["Rapprochement", "Libellé", "", "", "", ""]
            compare(title(header, 1).text, "Libellé")
        }

        // A title longer than its column goes onto two lines at about its size, not onto one
        // line shrunk to a few pixels ("Voraussichtliches Ende" in a date column).
        function test_a_long_title_wraps_rather_than_shrinks() {
            const header = make({ titles: ["", "", "", "", "Voraussichtliches Ende", ""] })
            header.columns = { min_widths: [96, 100, 100, 100, 130, 100], flex: [0, 1, 0, 0, 0, 0] }
            const end = title(header, 4)
            compare(end.lineCount, 2)
            verify(end.paintedWidth >= 11 / 12 * title_metrics.advanceWidth("Voraussichtliches") - 0.5,
                   "the title at about its size: " + end.paintedWidth)
            verify(end.paintedWidth <= end.width + 0.5 && end.paintedHeight <= end.height + 1)
        }

        function test_colours_follow_the_theme_data() {
            return [{ tag: "Blue", index: 0 }, { tag: "Copper", index: 3 }, { tag: "Dark", index: 4 }]
        }

        function test_colours_follow_the_theme(data) {
            const header = make({ columns: scene.transactions_layout })
            Theme.theme_index = data.index
            same_colour(header.color, Theme.surface_muted, "band")
            same_colour(title(header, 2).color, Theme.text_muted, "title")
            same_colour(findChild(header, "actions_title").color, Theme.text_muted, "actions")
            compare(title(header, 2).font.weight, 600)
            compare(title(header, 2).font.pixelSize, 12)
        }

        function test_titles_are_accessible_texts() {
            const header = make({})
            compare(title(header, 1).Accessible.role, Accessible.StaticText)
            compare(title(header, 1).Accessible.name, "Libellé")
        }
    }
}
