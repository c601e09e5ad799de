import QtQuick
import QtTest
import "qrc:/qt/qml/Quillmoor/widgets/box_layout.js" as BoxLayout

TestCase {
    name: "BoxLayout"

    function cell(min, pref, max, stretch) {
        return BoxLayout.cell(min, pref, max, stretch)
    }

    // Each row: the cells, the length, the options, then the expected [pos, size] per cell.
    function test_solve_data() {
        const text = (width) => cell(width, width, undefined, 0)
        const swatch = cell(10, 10, 10, 1)
        const filler = cell(0, 0, undefined, 1)
        return [
            { tag: "two cards side by side share the rest equally (804 px)",
              cells: [cell(0, 300, undefined, 1), cell(0, 300, undefined, 1)], length: 804, options: { spacing: 12 },
              expected: [[0, 396], [408, 396]] },
            { tag: "two cards at 1134 px",
              cells: [cell(0, 200, undefined, 1), cell(0, 200, undefined, 1)], length: 1134, options: { spacing: 12 },
              expected: [[0, 561], [573, 561]] },
            { tag: "two trend columns at 934 px, 16 apart",
              cells: [cell(0, 330, undefined, 1), cell(0, 330, undefined, 1)], length: 934, options: { spacing: 16 },
              expected: [[0, 459], [475, 459]] },
            { tag: "unequal preferred widths keep their difference",
              cells: [cell(0, 350, undefined, 1), cell(0, 250, undefined, 1)], length: 804, options: { spacing: 12 },
              expected: [[0, 446], [458, 346]] },
            { tag: "filter bar 700 px with the inline period",
              cells: [cell(160, 200, undefined, 1), cell(160, 200, undefined, 1), BoxLayout.fixed(170)], length: 700,
              options: { spacing: 10 }, expected: [[0, 255], [265, 255], [530, 170]] },
            { tag: "filter bar 700 px with the period on a second row",
              cells: [cell(160, 200, undefined, 1), cell(160, 200, undefined, 1)], length: 700, options: { spacing: 10 },
              expected: [[0, 345], [355, 345]] },
            { tag: "chart row: fixed axis column, plot takes the rest",
              cells: [cell(72, 72, 72, 1), cell(0, 0, undefined, 1)], length: 500, options: { spacing: 10 },
              expected: [[0, 72], [82, 418]] },
            { tag: "legend packed left, the filler takes the rest (swatches stay 10)",
              cells: [text(110), swatch, text(80), swatch, text(85), filler], length: 600, options: { spacing: 8 },
              expected: [[0, 110], [118, 10], [136, 80], [224, 10], [242, 85], [335, 265]] },
            { tag: "legend wider than its row runs past the end",
              cells: [text(110), swatch, text(80), filler], length: 150, options: { spacing: 8 },
              expected: [[0, 110], [118, 10], [136, 80], [224, 0]] },
            { tag: "summary: figures and spacer share the spare width half each",
              cells: [cell(12, 300, undefined, 1), text(100), filler], length: 600, options: { spacing: 8 },
              expected: [[0, 392], [400, 100], [508, 92]] },
            { tag: "summary narrower than preferred: only the figures shrink",
              cells: [cell(12, 300, undefined, 1), text(100), filler], length: 250, options: { spacing: 8 },
              expected: [[0, 134], [142, 100], [250, 0]] },
            { tag: "summary far too narrow: the figures stop at their minimum",
              cells: [cell(12, 300, undefined, 1), text(100), filler], length: 50, options: { spacing: 8 },
              expected: [[0, 12], [20, 100], [128, 0]] },
            { tag: "without stretch a too short row shrinks each cell by its room above its minimum",
              cells: [cell(50, 100, undefined, 0), cell(50, 150, undefined, 0)], length: 200, options: {},
              expected: [[0, 250 / 3], [250 / 3, 350 / 3]] },
            { tag: "a maximum hands the rest to the other cells",
              cells: [cell(0, 0, 50, 1), cell(0, 0, undefined, 1)], length: 300, options: {},
              expected: [[0, 50], [50, 250]] },
            { tag: "stretch factors weigh the shares",
              cells: [cell(0, 0, undefined, 1), cell(0, 0, undefined, 3)], length: 400, options: {},
              expected: [[0, 100], [100, 300]] },
            { tag: "five legend rows centred in 300 px",
              cells: [BoxLayout.fixed(26), BoxLayout.fixed(26), BoxLayout.fixed(26), BoxLayout.fixed(26),
                      BoxLayout.fixed(26)], length: 300, options: { spacing: 4, align: 0.5 },
              expected: [[77, 26], [107, 26], [137, 26], [167, 26], [197, 26]] },
            { tag: "fallback: note, three rows, filler",
              cells: [BoxLayout.fixed(15), BoxLayout.fixed(24), BoxLayout.fixed(24), BoxLayout.fixed(24), filler],
              length: 200, options: { spacing: 8 },
              expected: [[0, 15], [23, 24], [55, 24], [87, 24], [119, 81]] },
            { tag: "padding at both ends",
              cells: [BoxLayout.fixed(20), filler], length: 290, options: { spacing: 8, start: 14, end: 12 },
              expected: [[14, 20], [42, 236]] },
            { tag: "cash stack: the chart takes what the summary leaves",
              cells: [cell(0, 0, undefined, 1), BoxLayout.fixed(18)], length: 290,
              options: { spacing: 8, start: 14, end: 12 }, expected: [[14, 238], [260, 18]] },
            { tag: "no cells", cells: [], length: 100, options: {}, expected: [] },
        ]
    }

    function test_solve(data) {
        const result = BoxLayout.solve(data.cells, data.length, data.options)
        compare(result.length, data.expected.length)
        for (let i = 0; i < result.length; ++i) {
            fuzzyCompare(result[i].pos, data.expected[i][0], 1e-6, "pos of cell " + i)
            fuzzyCompare(result[i].size, data.expected[i][1], 1e-6, "size of cell " + i)
        }
    }

    function test_summary_data() {
        return [
            { tag: "fallback with three rows and a 15 px note",
              cells: [BoxLayout.fixed(15), BoxLayout.fixed(24), BoxLayout.fixed(24), BoxLayout.fixed(24),
                      cell(0, 0, undefined, 1)], options: { spacing: 8 }, min: 119, pref: 119, max: Infinity },
            { tag: "five legend rows", cells: [BoxLayout.fixed(26), BoxLayout.fixed(26), BoxLayout.fixed(26),
                                               BoxLayout.fixed(26), BoxLayout.fixed(26)],
              options: { spacing: 4 }, min: 146, pref: 146, max: 146 },
            { tag: "filter bar minimum with the inline period",
              cells: [cell(160, 200, undefined, 1), cell(160, 200, undefined, 1), BoxLayout.fixed(170)],
              options: { spacing: 10 }, min: 510, pref: 590, max: Infinity },
            { tag: "padding counts", cells: [BoxLayout.fixed(18)], options: { start: 14, end: 12 },
              min: 44, pref: 44, max: 44 },
        ]
    }

    function test_summary(data) {
        const result = BoxLayout.summary(data.cells, data.options)
        compare(result.min, data.min)
        compare(result.pref, data.pref)
        compare(result.max, data.max)
    }

    function test_preferred_size_is_clamped() {
        const result = BoxLayout.solve([cell(40, 10, 60, 0), cell(0, 90, 60, 0)], 100, {})
        compare(result[0].size, 40)
        compare(result[1].size, 60)
        compare(result[1].pos, 40)
    }
}
