import QtQuick
import QtTest
import Quillmoor
import "patience.js" as Patience

// The split rows of the transaction editor are rebuilt whenever the controller publishes a
// new list of lines: at every opening, and at every line added or removed. Rebuilding them
// over and over, with the editor kept open or closed and opened again, must neither crash
// nor leave a row or a gap where the lines no longer are.
Item {
    id: scene
    width: 1200
    height: 800

    Component {
        id: page_component
        TransactionsPage {
            width: 1200
            height: 800
            editor_account_labels: ["Courant"]
            editor_category_labels: ["Aucune catégorie", "Alimentation", "Loisirs"]
            editor_category_items: [{ text: "Alimentation", value: 1, is_header: false },
                                    { text: "Loisirs", value: 2, is_header: false }]
            editor_date: "05/03/2025"
        }
    }

    Component {
        id: lines_component
        ListModel {}
    }

    TestCase {
        name: "TransactionEditorSplitRows"
        when: windowShown

        function lines(count) {
            const model = createTemporaryObject(lines_component, scene)
            for (let i = 0; i < count; ++i) {
                model.append({ text: String(10 + i), value: i % 3, is_header: false })
            }
            return model
        }

        function form(page) {
            const dialog = findChild(page, "editor_loader").item
            return dialog === null ? null : findChild(dialog, "section_loader").item
        }

        function top_in(item, column) {
            return item.mapToItem(column, 0, 0).y
        }

        // The rows of `count` lines, in order under the heading, 12 px apart, then the add
        // button, the totals and the place of their refusal; none left over from an earlier list.
        function laid_out(page, count) {
            const section = form(page)
            if (section === null) return false
            const column = findChild(section, "form_column")
            const rows = findChild(section, "split_rows")
            const heading = findChild(section, "splits_heading")
            const add = findChild(section, "add_split_button")
            if (rows.count !== count || heading.visible !== (count > 0)) return false
            let bottom = count > 0 ? top_in(heading, column) + heading.height : top_in(add, column) - 12
            for (let i = 0; i < count; ++i) {
                const row = rows.itemAt(i)
                if (row === null || row.width !== 340 || row.height !== 38 || row.amount !== String(10 + i)) return false
                if (top_in(row, column) !== bottom + 12) return false
                bottom = top_in(row, column) + row.height
            }
            return top_in(add, column) === bottom + 12 && column.implicitHeight === top_in(add, column) + add.height
                   + (count > 0 ? 12 + findChild(section, "splits_totals").height
                                  + 12 + findChild(section, "split_refusal").parent.height : 0)
        }

        // Each step publishes a list of another length; one in three closes the editor and
        // opens it again on the new list, as opening another transaction does.
        function test_rows_follow_every_new_list_of_lines() {
            const counts = [3, 1, 4, 0, 2, 5, 1, 3, 0, 4, 2, 6, 1, 0, 3, 5, 2, 4, 1, 3,
                            0, 2, 6, 1, 4, 3, 0, 5, 2, 1, 4, 0, 3, 6, 2, 5, 1, 0, 4, 2]
            const page = createTemporaryObject(page_component, scene, { editor_mode: 1, editor_split_lines: lines(2) })
            verify(page)
            tryVerify(() => laid_out(page, 2), Patience.ms, "the first two rows")
            for (let step = 0; step < counts.length; ++step) {
                const count = counts[step]
                const reopen = step % 3 === 2
                if (reopen) page.editor_mode = 0
                page.editor_split_lines = lines(count)
                if (reopen) page.editor_mode = 1
                tryVerify(() => laid_out(page, count), Patience.ms, "step " + step + ": " + count + " rows")
            }
        }

        // Several lists published within one turn of the event loop, the editor closed and
        // opened again between them: only the last list shows once the form is laid out.
        function test_rows_follow_a_burst_of_lists() {
            const page = createTemporaryObject(page_component, scene, { editor_mode: 1, editor_split_lines: lines(3) })
            verify(page)
            tryVerify(() => laid_out(page, 3), Patience.ms, "the first three rows")
            for (let round = 0; round < 12; ++round) {
                page.editor_split_lines = lines(round % 5)
                page.editor_mode = 0
                page.editor_split_lines = lines((round + 2) % 6)
                page.editor_mode = 1
                page.editor_split_lines = lines((round + 1) % 4)
                page.editor_split_lines = lines((round * 7) % 6)
                tryVerify(() => laid_out(page, (round * 7) % 6), Patience.ms, "round " + round)
            }
        }

        // Lines added and removed one at a time while the editor stays open.
        function test_rows_follow_lines_added_and_removed_in_place() {
            const model = lines(0)
            const page = createTemporaryObject(page_component, scene, { editor_mode: 1, editor_split_lines: model })
            verify(page)
            for (let round = 0; round < 3; ++round) {
                for (let i = 0; i < 4; ++i) {
                    model.append({ text: String(10 + i), value: 0, is_header: false })
                    tryVerify(() => laid_out(page, i + 1), Patience.ms, "round " + round + ": added line " + i)
                }
                for (let i = 3; i >= 0; --i) {
                    model.remove(i)
                    tryVerify(() => laid_out(page, i), Patience.ms, "round " + round + ": removed line " + i)
                }
            }
        }
    }
}
