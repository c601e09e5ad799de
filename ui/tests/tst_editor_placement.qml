import QtQuick
import QtTest
import Quillmoor
import "qrc:/qt/qml/Quillmoor/widgets/editor_placement.js" as EditorPlacement
import "qrc:/qt/qml/Quillmoor/widgets/table_columns.js" as TableColumns

// Whether an editor lies over its page or stands beside the content, at the edges where the
// content stops holding beside it.
TestCase {
    name: "EditorPlacement"

    // A table whose label and category give way, with a state, two amounts and an edit button.
    readonly property var table: TableColumns.layout([
        { title: "Date", width: 96, need: 96 },
        { title: "Libellé", width: 150, flex: 3, gives_way: 2, need: 300, word: 90, least: 110 },
        { title: "Catégorie", width: 110, flex: 2, gives_way: 1, need: 200, word: 80, least: 100 },
        { title: "Rapprochement", width: 180, align: "center", need: 110, floor: 80 },
        { title: "Crédit", width: 144, align: "right", need: 120 },
        { title: "Débit", width: 144, align: "right", need: 120 }
    ], 130, { compact_actions_width: 44 })
    // A narrower one: three columns and the edit button.
    readonly property var small_table: TableColumns.layout([
        { title: "Date", width: 96, need: 96 },
        { title: "Libellé", width: 150, flex: 3, gives_way: 1, need: 300, word: 90, least: 110 },
        {}, {}, {},
        { title: "Montant", width: 144, align: "right", need: 120 }
    ], 130, { compact_actions_width: 44 })
    readonly property real least: TableColumns.least_held_width(table)
    // The page on which a 390 px editor leaves the table, inside its frame and beside its
    // scroll bar, exactly its least.
    readonly property real page_at_least: least + 20 + 48 + 390 + 16

    function test_the_editor_lies_over_the_page_where_a_table_stops_holding_data() {
        return [
            { tag: "closed, on a page too narrow", open: false, page: 400, contents: "framed", over: false },
            { tag: "at the table's least", open: true, page: 0, contents: "framed", over: false },
            { tag: "one pixel short", open: true, page: -1, contents: "framed", over: true },
            { tag: "a wide page", open: true, page: 600, contents: "framed", over: false },
            // What the table gives up of its room counts: without frame and scroll bar it still holds.
            { tag: "one pixel short, nothing given up", open: true, page: -1, contents: "bare", over: false },
            { tag: "either of two tables short", open: true, page: -1, contents: "two", over: true },
            { tag: "both of two tables holding", open: true, page: 0, contents: "two", over: false },
            // A card sharing its row with another is judged on its own room.
            { tag: "a card on half the row", open: true, page: 0, contents: "half", over: true },
            // Content that is no table: its least width beside the editor.
            { tag: "other content at its least", open: true, page: 0, contents: "least", over: false },
            { tag: "other content one pixel short", open: true, page: -1, contents: "least", over: true },
        ]
    }
    function test_the_editor_lies_over_the_page_where_a_table_stops_holding(data) {
        const page = data.open ? page_at_least + data.page : data.page
        const framed = { layout: table, inset: EditorPlacement.frame + EditorPlacement.scroll_reserve }
        const contents = {
            framed: [framed],
            bare: [{ layout: table }],
            two: [{ layout: small_table, inset: EditorPlacement.frame }, framed],
            half: [{ layout: table, room: (EditorPlacement.room_beside(page, 390) - 22) / 2 }],
            least: [{ least: least + 20 }],
        }[data.contents]
        compare(EditorPlacement.over_page(data.open, page, 390, contents), data.over)
    }

    // Beside the content the editor takes its width and the gap; over the page, or closed,
    // none.
    function test_the_editor_takes_its_width_from_the_content_only_beside_it_data() {
        return [
            { tag: "beside", open: true, over: false, taken: 406 },
            { tag: "over the page", open: true, over: true, taken: 0 },
            { tag: "closed", open: false, over: false, taken: 0 },
        ]
    }
    function test_the_editor_takes_its_width_from_the_content_only_beside_it(data) {
        compare(EditorPlacement.taken_beside(data.open, data.over, 390), data.taken)
        compare(EditorPlacement.room_beside(1280, 390), 1280 - 48 - 390 - 16)
    }
}
