import QtQuick
import QtTest
import Quillmoor
import "qrc:/qt/qml/Quillmoor/widgets/table_columns.js" as TableColumns

// A table described one record per column gives the layout its lists described it with.
TestCase {
    name: "TableColumns"

    function test_layout_data() {
        return [
            {
                tag: "recent operations: free slots, a right-aligned amount, no actions",
                columns: [{ title: "Date", width: 96 }, { title: "Libellé", width: 120, flex: 2 }, {},
                          { title: "Compte", width: 90, flex: 1 }, {},
                          { title: "Montant", width: 144, align: "right" }],
                actions: 0,
                extra: null,
                expected: {
                    centered: [false, false, false, false, false, false],
                    flex: [0, 2, 0, 1, 0, 0],
                    min_widths: [96, 120, 0, 90, 0, 144],
                    right_aligned: [false, false, false, false, false, true],
                    actions_width: 0
                },
                titles: ["Date", "Libellé", "", "Compte", "", "Montant"]
            },
            {
                tag: "transactions: give-way order apart from the column order, a floor, the compact actions",
                columns: [{ title: "Date", width: 96 },
                          { title: "Libellé", width: 150, flex: 3, gives_way: 2, floor: 60 },
                          { title: "Catégorie", width: 110, flex: 2, gives_way: 1 },
                          { title: "Compte", width: 110, flex: 2, gives_way: 0 },
                          { title: "Crédit", width: 144, align: "right", gives_way: -1 },
                          { title: "Débit", width: 144, align: "right" }],
                actions: 100,
                extra: { compact_actions_width: 40 },
                expected: {
                    centered: [false, false, false, false, false, false],
                    flex: [0, 3, 2, 2, 0, 0],
                    min_widths: [96, 150, 110, 110, 144, 144],
                    right_aligned: [false, false, false, false, true, true],
                    actions_width: 100,
                    compact_actions_width: 40,
                    give_way: [3, 2, 1],
                    floors: [0, 60, 0, 0, 0, 0]
                },
                titles: ["Date", "Libellé", "Catégorie", "Compte", "Crédit", "Débit"]
            },
            {
                tag: "centred states beside right-aligned figures, fewer than six records",
                columns: [{ width: 200, flex: 3 }, { width: 100, flex: 2 }, { width: 90, flex: 1, align: "right" },
                          { width: 90, flex: 1, align: "right" }, { width: 80, flex: 1, align: "center" }],
                actions: 132,
                extra: null,
                expected: {
                    centered: [false, false, false, false, true, false],
                    flex: [3, 2, 1, 1, 1, 0],
                    min_widths: [200, 100, 90, 90, 80, 0],
                    right_aligned: [false, false, true, true, false, false],
                    actions_width: 132
                },
                titles: ["", "", "", "", "", ""]
            }
        ]
    }

    function test_layout(data) {
        const built = TableColumns.layout(data.columns, data.actions, data.extra)
        compare(built.records, data.columns, "the records kept for the rows and the header")
        const lists = Object.assign({}, built)
        delete lists.records
        compare(lists, data.expected)
        compare(TableColumns.titles(data.columns), data.titles)
        compare(TableColumns.titles_of_layout(built), data.titles)
    }

    // Short of room, the room is taken in one order: first from the columns wider than their
    // texts (the empty state column down to its title), then from the edit button's words,
    // then from the text columns (two lines, then twelve characters), then from a long title
    // over short texts, and only then do the texts show fewer characters and the figures shrink.
    function test_room_is_taken_in_order_data() {
        return [
            { tag: "every column at its texts' room", available: 1100, compact: false, holds: true,
              widths: [96, 300, 200, 110, 120, 120] },
            { tag: "the edit button's words go before any text gives way", available: 1050, compact: true, holds: true,
              widths: [96, 300, 200, 131.36, 127.32, 127.32] },
            { tag: "then the category and the label take two lines", available: 900, compact: true, holds: true,
              widths: [96, 270, 116, 110, 120, 120] },
            { tag: "then twelve characters, then the long title shrinks", available: 700, compact: true, holds: true,
              widths: [96, 110, 100, 86, 120, 120] },
            { tag: "then fewer characters in each, the amounts whole", available: 640, compact: true, holds: false,
              widths: [96, 80.92, 75.08, 80, 120, 120] },
            { tag: "and last the amounts", available: 560, compact: true, holds: false, widths: [96, 40, 40, 80, 118, 118] },
        ]
    }

    function test_room_is_taken_in_order(data) {
        const layout = TableColumns.layout([
            { title: "Date", width: 96, need: 96 },
            { title: "Libellé", width: 150, flex: 3, gives_way: 2, need: 300, word: 90, least: 110 },
            { title: "Catégorie", width: 110, flex: 2, gives_way: 1, need: 200, word: 80, least: 100 },
            // No row has a state: the column's need is its title's room, its floor the title shrunk.
            { title: "Rapprochement", width: 180, align: "center", need: 110, floor: 80 },
            { title: "Crédit", width: 144, align: "right", need: 120 },
            { title: "Débit", width: 144, align: "right", need: 120 }
        ], 130, { compact_actions_width: 44 })
        compare(TableColumns.actions_compact(layout, data.available), data.compact, "the pencil alone")
        compare(TableColumns.shown_actions_width(layout, data.available), data.compact ? 44 : 130)
        compare(TableColumns.holds_at_least(layout, data.available), data.holds, "twelve characters held")
        const widths = TableColumns.column_widths(layout, data.available)
        for (let i = 0; i < TableColumns.column_count; ++i) {
            fuzzyCompare(widths[i], data.widths[i], 0.01, "column " + i)
        }
    }

    // At its least held width a table holds every column at its least: each column that gives
    // way at twelve characters of its texts, or its texts whole where they are shorter, each
    // figure whole, and the columns within the width. A pixel less, and one of them gives up
    // a little of that (or the table is wider than its view): the width is the least.
    function test_the_least_held_width_is_the_cascades_least_data() {
        return [
            { tag: "short texts that give way stay whole on one line",
              columns: [{ title: "Nom", width: 150, flex: 1, gives_way: 0, need: 80, word: 60, least: 82 },
                        { title: "Solde", width: 144, align: "right", need: 100 }],
              actions: 100, extra: { compact_actions_width: 44 },
              least: 44 + 24 + 80 + 100, widths: [80, 100] },
            { tag: "long texts that give way show twelve characters",
              columns: [{ title: "Libellé", width: 150, flex: 3, gives_way: 1, need: 300, word: 90, least: 110 },
                        { title: "Catégorie", width: 110, flex: 2, gives_way: 0, need: 200, word: 80, least: 100 },
                        { title: "Montant", width: 144, align: "right", need: 120 }],
              actions: 0, extra: null, least: 24 + 110 + 100 + 120, widths: [110, 100, 120] },
            { tag: "an unmeasured column that gives way comes down to its floor",
              columns: [{ title: "Nom", width: 150, flex: 1, gives_way: 0, floor: 60 },
                        { title: "Date", width: 96, need: 96 }],
              actions: 0, extra: null, least: 24 + 60 + 96, widths: [60, 96] },
            { tag: "figures alone (a line's second row) keep their base widths",
              columns: [{ title: "Budget", width: 120, align: "right", need: 100 },
                        { title: "Dépensé", width: 120, align: "right", need: 90 }],
              actions: 0, extra: null, least: 24 + 120 + 120, widths: [120, 120] },
            { tag: "every stage: the edit button's words, two lines, twelve characters, a long title",
              columns: [{ title: "Date", width: 96, need: 96 },
                        { title: "Libellé", width: 150, flex: 3, gives_way: 2, need: 300, word: 90, least: 110 },
                        { title: "Catégorie", width: 110, flex: 2, gives_way: 1, need: 200, word: 80, least: 100 },
                        { title: "Rapprochement", width: 180, align: "center", need: 110, floor: 80 },
                        { title: "Crédit", width: 144, align: "right", need: 120 },
                        { title: "Débit", width: 144, align: "right", need: 120 }],
              actions: 130, extra: { compact_actions_width: 44 },
              least: 44 + 24 + 96 + 110 + 100 + 80 + 120 + 120, widths: [96, 110, 100, 80, 120, 120] }
        ]
    }

    function test_the_least_held_width_is_the_cascades_least(data) {
        const layout = TableColumns.layout(data.columns, data.actions, data.extra)
        const least = TableColumns.least_held_width(layout)
        compare(least, data.least, "the least held width")
        verify(TableColumns.holds_at_least(layout, least), "held at its least")
        const drawn = (available) => {
            const widths = TableColumns.column_widths(layout, available)
            return { widths: widths, width: widths.reduce((sum, width) => sum + width, 24)
                                              + TableColumns.shown_actions_width(layout, available) }
        }
        const at_least = drawn(least)
        verify(at_least.width <= least + 0.5, "the columns within the width: " + at_least.width)
        for (const [i, column] of data.columns.entries()) {
            fuzzyCompare(at_least.widths[i], data.widths[i], 0.01, "column " + i)
            if (column.align === "right" && column.need !== undefined) {
                verify(at_least.widths[i] + 0.01 >= column.need, "figure " + i + " whole")
            }
        }
        const narrower = drawn(least - 1)
        const gave = data.columns.some((column, i) => narrower.widths[i] + 0.01 < data.widths[i])
        verify(gave || narrower.width > least - 1 + 0.5, "a pixel less, and a column gives up some of its least")
        verify(!TableColumns.holds_at_least(layout, least - 1), "not held a pixel less")
    }

    // With room to spare, a label still elided in its column (wider than two of its lines)
    // takes what the state and the amount have beyond their texts; a label whole on one or two
    // lines leaves them their base widths.
    function test_a_long_label_takes_the_room_others_spare() {
        const layout = TableColumns.layout([
            { title: "Libellé", width: 150, flex: 1, gives_way: 0, need: 900 },
            { title: "Statut", width: 112, need: 80 },
            { title: "Montant", width: 144, align: "right", need: 120 }
        ], 0)
        const widths = TableColumns.column_widths(layout, 700)
        for (const [i, width] of [476, 80, 120, 0, 0, 0].entries()) {
            fuzzyCompare(widths[i], width, 0.01, "column " + i)
        }
        const short_label = TableColumns.layout([
            { title: "Libellé", width: 150, flex: 1, gives_way: 0, need: 500 },
            { title: "Statut", width: 112, need: 80 },
            { title: "Montant", width: 144, align: "right", need: 120 }
        ], 0)
        compare(TableColumns.column_widths(short_label, 700).slice(0, 3), [420, 112, 144], "on two lines")
    }

    // A transfer's accounts either side of an arrow break far from their text's middle: the
    // column keeps the two-line room measured for them, and the label beside it wraps instead
    // of the destination being elided; unmeasured, the rule estimates a little more than half
    // the one-line room.
    function test_a_text_takes_two_lines_in_its_measured_room_data() {
        return [
            { tag: "measured", two_line_room: 213, widths: [213, 156, 87] },
            { tag: "estimated", two_line_room: undefined, widths: [201, 168, 87] },
        ]
    }

    function test_a_text_takes_two_lines_in_its_measured_room(data) {
        const layout = TableColumns.layout([
            { title: "Compte", width: 75, flex: 1, gives_way: 0, need: 354, word: 85, least: 82,
              two_line_room: data.two_line_room },
            { title: "Libellé", width: 90, flex: 2, gives_way: 1, need: 177, word: 108, least: 109 },
            { title: "Montant", width: 95, align: "right", need: 87 }
        ], 0)
        const widths = TableColumns.column_widths(layout, 480)
        for (const [i, width] of data.widths.entries()) {
            fuzzyCompare(widths[i], width, 0.01, "column " + i)
        }
    }

    // Short names under a long title ("Verbindlichkeit" over "Auto"): the name column comes
    // down to its texts' room no narrower than its title's room at the header's size, so the
    // title keeps its size while the type beside it still shows its text whole; the title
    // shrinks only once every text column has given what it gives. The titles measured by a
    // stand-in of 7 px a letter at the header's 12 px.
    function test_a_long_title_over_short_names_keeps_its_size_while_the_texts_are_whole_data() {
        return [
            { tag: "a little short: the figure and the name give what they have beyond their room",
              available: 400, name_least: 119, type_whole: true },
            { tag: "shorter: the type gives way before the title shrinks", available: 380, name_least: 119,
              type_whole: false },
            { tag: "no room left: the title shrinks at last", available: 330, name_least: 94, type_whole: false },
        ]
    }

    function test_a_long_title_over_short_names_keeps_its_size_while_the_texts_are_whole(data) {
        const metrics = { font: { pixelSize: 12 }, advanceWidth: text => 7 * String(text).length }
        const layout = TableColumns.with_title_floors(TableColumns.layout([
            { title: "Verbindlichkeit", width: 140, flex: 3, gives_way: 1, need: 80, word: 70, least: 80 },
            { title: "Typ", width: 125, flex: 2, gives_way: 0, need: 127, word: 127, least: 100 },
            { title: "Restschuld", width: 145, align: "right", need: 120 }
        ], 0), metrics)
        const widths = TableColumns.column_widths(layout, data.available)
        verify(widths[0] + 0.01 >= data.name_least, "the name column at " + widths[0])
        compare(widths[1] + 0.01 >= 127, data.type_whole, "the type whole at " + widths[1])
        verify(widths[0] + widths[1] + widths[2] + 24 <= data.available + 0.5, "within the table")
    }

    // Measured records give what the page's own call of with_least_widths gave: each column at
    // least its texts' room, up to 320 px, and the rooms kept for the rule.
    function test_measured_columns() {
        const columns = [{ title: "Le libellé contient", width: 160, flex: 2, need: 250 },
                         { title: "Catégorie", width: 160, flex: 3, need: 400, word: 90 }]
        const by_hand = TableColumns.with_least_widths({
            centered: [false, false, false, false, false, false],
            flex: [2, 3, 0, 0, 0, 0],
            min_widths: [160, 160, 0, 0, 0, 0],
            right_aligned: [false, false, false, false, false, false],
            actions_width: 64,
            records: columns
        }, [250, 400, 0, 0, 0, 0], [0, 90, 0, 0, 0, 0])
        const built = TableColumns.layout(columns, 64)
        compare(built, by_hand)
        compare(built.min_widths, [250, 320, 0, 0, 0, 0])
        for (const width of [300, 700, 1200]) {
            compare(TableColumns.column_widths(built, width), TableColumns.column_widths(by_hand, width), "at " + width)
        }
    }

    // A column with room to spare gives it up before another column's title or text is cut: a
    // column lending room to an elided name keeps its own title's room (the owners' short names
    // under "Titulaires"), and an empty column under a long title shrinks its title, whole,
    // where that keeps the texts beside it whole on two lines. The titles measured by a
    // stand-in of 7 px a letter at the header's 12 px.
    function test_room_to_spare_goes_before_a_title_or_text_is_cut_data() {
        const accounts = [
            { title: "Compte", width: 150, flex: 3, gives_way: 1, need: 640, word: 100, least: 109 },
            { title: "Type", width: 100, flex: 1, gives_way: 2, need: 77, word: 77, least: 79 },
            { title: "Titulaires", width: 120, flex: 3, gives_way: 0, need: 40, word: 40, least: 42 }
        ]
        const labels = [
            { title: "Date", width: 96, need: 96 },
            { title: "Libellé", width: 150, flex: 3, gives_way: 2, need: 300, word: 90, least: 110 },
            { title: "Catégorie", width: 110, flex: 2, gives_way: 1, need: 200, word: 80, least: 100 },
            // No row has a state: the column's need is its title's room, its floor the title shrunk.
            { title: "Rapprochement", width: 180, align: "center", need: 110, floor: 80 },
            { title: "Crédit", width: 144, align: "right", need: 120 },
            { title: "Débit", width: 144, align: "right", need: 120 }
        ]
        return [
            { tag: "a lender keeps its title's room", columns: accounts, actions: 136, compact: 78, available: 583,
              widths: [320, 77, 84] },
            { tag: "an empty column's long title shrinks before a label is elided", columns: labels, actions: 130, compact: 44,
              available: 780,
              widths: [96, 171, 116, 89, 120, 120] },
            // Where the labels are elided whatever the empty column gives, they come down first.
            { tag: "the labels elided all the same", columns: labels, actions: 130, compact: 44, available: 700,
              widths: [96, 110, 100, 86, 120, 120] },
        ]
    }

    function test_room_to_spare_goes_before_a_title_or_text_is_cut(data) {
        const metrics = { font: { pixelSize: 12 }, advanceWidth: text => 7 * String(text).length }
        const layout = TableColumns.with_title_floors(TableColumns.layout(data.columns, data.actions,
                                                                          { compact_actions_width: data.compact }),
                                                      metrics)
        const widths = TableColumns.column_widths(layout, data.available)
        for (const [i, width] of data.widths.entries()) {
            fuzzyCompare(widths[i], width, 0.01, "column " + i)
        }
        verify(widths.reduce((sum, width) => sum + width, 24) + TableColumns.shown_actions_width(layout, data.available)
               <= data.available + 0.5, "within the table")
    }
}
