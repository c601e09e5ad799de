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
}
