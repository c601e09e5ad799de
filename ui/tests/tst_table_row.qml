import QtQuick
import QtTest
import Quillmoor
import "qrc:/qt/qml/Quillmoor/widgets/table_columns.js" as TableColumns
import "qrc:/qt/qml/Quillmoor/widgets/table_measure.js" as TableMeasure
import "patience.js" as Patience

Item {
    id: scene
    width: 1100
    height: 300

    property int escapes: 0
    Keys.onEscapePressed: scene.escapes += 1

    readonly property var transactions_layout: ({
        centered: [false, false, false, false, false, false],
        flex: [0, 3, 2, 2, 0, 0],
        min_widths: [96, 150, 110, 110, 144, 144],
        right_aligned: [false, false, false, false, true, true],
        actions_width: 100
    })

    Component {
        id: row_component
        TableRow {
            x: 0
            y: 40
            width: 1000
        }
    }

    readonly property var texts: ["05/03/2025", "Boulangerie", "Alimentation", "Compte courant", "12,50", "3,20"]

    // The transactions' columns with the one-line room of their texts: a long label, a
    // category, a long account, two amounts; short of room the account, category and label
    // give way.
    readonly property var giving_texts: ["Un libellé d'opération bancaire beaucoup trop long pour sa colonne",
                                         "Alimentation", "Compte courant Dubois-Martin", "−12 345,67 €"]
    readonly property var giving_layout: {
        const room = (metrics, text) => TableMeasure.figure_room(metrics.advanceWidth(text))
        const amount = room(body_metrics, scene.giving_texts[3])
        const layout = TableColumns.with_least_widths(scene.transactions_layout, [
            0, room(emphasis_metrics, scene.giving_texts[0]), room(body_metrics, scene.giving_texts[1]),
            room(body_metrics, scene.giving_texts[2]), amount, amount], [
            0, TableMeasure.word_room(emphasis_metrics, scene.giving_texts[0]),
            TableMeasure.word_room(body_metrics, scene.giving_texts[1]),
            TableMeasure.word_room(body_metrics, scene.giving_texts[2]), 0, 0])
        layout.give_way = [3, 2, 1]
        // Room for the German "✎ Bearbeiten".
        layout.actions_width = 130
        return layout
    }

    FontMetrics {
        id: body_metrics
        font.pixelSize: 14
    }

    FontMetrics {
        id: emphasis_metrics
        font.pixelSize: 14
        font.weight: 600
    }

    Component {
        id: spy_component
        SignalSpy {}
    }

    TestCase {
        name: "TableRow"
        when: windowShown

        function same_colour(actual, expected, message) {
            verify(Qt.colorEqual(actual, expected), (message || "") + ": " + actual + " is not " + expected)
        }

        // A row of the given properties; without a source or texts of its own it shows the
        // default texts.
        function make(properties) {
            const given = Object.assign({}, properties || {})
            if (given.cells === undefined && given.source === undefined) {
                given.cells = scene.texts
            }
            const row = createTemporaryObject(row_component, scene, given)
            verify(row)
            return row
        }

        function spy(target, signal_name) {
            return createTemporaryObject(spy_component, scene, { target: target, signalName: signal_name })
        }

        function cell(row, index) {
            return findChild(row, "cell_" + index)
        }

        function cell_text(row, index) {
            const loader = findChild(cell(row, index), "cell_text")
            return loader.item ? findChild(loader.item, "text") : null
        }

        function part(row, index, name) {
            return findChild(cell(row, index), name)
        }

        function action(row, name) {
            return findChild(row, name)
        }

        // The row's six default texts with `changes` ({ index: text }) in place.
        function texts_with(changes) {
            return scene.texts.map((text, index) => changes[index] !== undefined ? changes[index] : text)
        }

        // `layout` whose column records say what each cell shows (`parts`, six at most).
        function with_parts(layout, parts) {
            return Object.assign({}, layout, { records: parts })
        }

        // Six columns sharing the width but the fifth, `width` px wide, which holds the status
        // badge; the same with the sixth holding the tone badge, or the fifth the progress bar.
        function badge_layout(width) {
            return TableColumns.layout([{ flex: 1 }, { flex: 1 }, { flex: 1 }, { flex: 1 },
                                        { width: width, badge: true }, { flex: 1 }])
        }
        function tone_layout(width) {
            return TableColumns.layout([{ flex: 1 }, { flex: 1 }, { flex: 1 }, { flex: 1 }, { flex: 1 },
                                        { width: width, tone: true }])
        }
        function progress_layout(width) {
            return TableColumns.layout([{ flex: 1 }, { flex: 1 }, { flex: 1 }, { flex: 1 },
                                        { width: width, progress: true }, { flex: 1 }])
        }

        // The icon loader of a cell's text, null while the text is not loaded.
        function icon_of(row, index) {
            const loader = findChild(cell(row, index), "cell_text")
            return loader.item ? findChild(loader.item, "cell_icon") : null
        }

        function cleanup() {
            Theme.theme_index = 0
            UiLanguage.select("")
            scene.escapes = 0
            mouseMove(scene, 1090, 290)
        }

        function test_default_row() {
            const row = make({})
            compare(row.height, 42)
            for (let i = 0; i < TableColumns.column_count; ++i) {
                verify(cell_text(row, i), "text of " + i)
                verify(!part(row, i, "status_badge").active)
                verify(!part(row, i, "tone_badge").active)
                verify(!part(row, i, "progress").active)
            }
            compare(cell_text(row, 3).text, "Compte courant")
            const separator = findChild(row, "separator")
            compare(separator.y, 41)
            compare(separator.height, 1)
            compare(separator.width, 1000)
            for (const name of ["edit_action", "history_action", "delete_action", "post_action"]) {
                verify(!action(row, name).active, name)
            }
        }

        function test_cells_follow_the_column_rule() {
            const row = make({ columns: scene.transactions_layout })
            const starts = [12, 108, 310.29, 455.14, 600, 744]
            const widths = [96, 202.29, 144.86, 144.86, 144, 144]
            for (let i = 0; i < TableColumns.column_count; ++i) {
                fuzzyCompare(cell(row, i).x, starts[i], 0.01, "x of " + i)
                fuzzyCompare(cell(row, i).width, widths[i], 0.01, "width of " + i)
                fuzzyCompare(cell_text(row, i).x, 6, 0.01)
                fuzzyCompare(cell_text(row, i).width, widths[i] - 12, 0.01)
            }
            compare(cell_text(row, 4).horizontalAlignment, Text.AlignRight)
            compare(cell_text(row, 1).horizontalAlignment, Text.AlignLeft)
            row.y = 200
            fuzzyCompare(cell(row, 2).x, starts[2], 0.01, "moving the row moves nothing inside it")
            compare(findChild(row, "separator").y, 41)
        }

        function test_compact_row() {
            const row = make({ compact: true })
            compare(row.height, 32)
            compare(findChild(row, "separator").y, 31)
            same_colour(row.color, Theme.surface_muted)
            compare(cell(row, 2).height, 32)
            compare(cell_text(row, 0).font.weight, 700)
            compare(cell_text(row, 0).font.pixelSize, 12)
            mouseMove(row, 500, 16)
            tryVerify(() => row.hovered)
            same_colour(row.color, Theme.surface_muted, "a compact row shows no hover colour")
        }

        function test_weights_follow_the_emphasised_column() {
            const row = make({ columns: TableColumns.layout([{}, { emphasis: true }]) })
            compare(cell_text(row, 1).font.weight, 600)
            compare(cell_text(row, 0).font.weight, 400)
            compare(cell_text(row, 1).font.pixelSize, 14)
            row.columns = TableColumns.layout([{}, {}, {}, { emphasis: true }])
            compare(cell_text(row, 3).font.weight, 600)
            compare(cell_text(row, 1).font.weight, 400)
            row.columns = TableColumns.default_layout()
            for (let i = 0; i < TableColumns.column_count; ++i) {
                compare(cell_text(row, i).font.weight, 400, "no record, no emphasis: " + i)
            }
        }

        function test_hover_and_click() {
            const row = make({})
            const edits = spy(row, "edit")
            same_colour(row.color, Theme.surface)
            mouseMove(row, 500, 20)
            tryVerify(() => row.hovered)
            same_colour(row.color, Theme.hover)
            Theme.theme_index = 4
            same_colour(row.color, Theme.hover, "Dark hover")
            mouseClick(row, 500, 20)
            compare(edits.count, 1)
        }

        function test_interactive_badge_turns_the_row_click_off() {
            const row = make({ status_badge_interactive: true, show_edit: true,
                               columns: with_parts(scene.transactions_layout, [{}, {}, {}, {}, { badge: true }]) })
            const edits = spy(row, "edit")
            mouseMove(row, 300, 20)
            mouseClick(row, 300, 20)
            compare(edits.count, 0)
            verify(!row.hovered)
            same_colour(row.color, Theme.surface)
            const edit = action(row, "edit_action").item
            mouseClick(edit, 40, 15)
            compare(edits.count, 1, "the edit action still raises edit")
        }

        // Text colour rules in their order: danger, credit and debit amounts, tone, sign; each
        // column takes only those its record names.
        function test_text_colours_data() {
            const amounts = [{}, {}, {}, {}, { colour: "credit" }, { colour: "debit" }]
            const signed = [{}, {}, {}, {}, {}, { colour: "signed" }]
            const toned = [{}, {}, {}, {}, {}, { tone: true, colour: "signed" }]
            return [
                { tag: "default", parts: [], row: { amount_sign: 1, status_tone: 2, danger: true },
                  colours: ["text", "text", "text", "text", "text", "text"] },
                { tag: "amounts by side", parts: amounts, row: { amount_sign: 2 },
                  colours: ["text", "text", "text", "text", "success", "error"] },
                { tag: "amounts without sign are muted", parts: amounts, row: { amount_sign: 0 },
                  colours: ["text", "text", "text", "text", "text_muted", "text_muted"] },
                { tag: "danger wins over amounts",
                  parts: [{}, {}, {}, {}, { colour: "credit", danger: true }, { colour: "debit" }],
                  row: { amount_sign: 1, danger: true }, colours: ["text", "text", "text", "text", "error", "error"] },
                { tag: "no danger, the amount's colour",
                  parts: [{}, {}, {}, {}, { colour: "credit", danger: true }, { colour: "debit" }],
                  row: { amount_sign: 1, danger: false },
                  colours: ["text", "text", "text", "text", "success", "error"] },
                { tag: "warning tone", parts: toned, row: { status_tone: 1 },
                  colours: ["text", "text", "text", "text", "text", "warning"] },
                { tag: "the tone wins over the sign", parts: toned, row: { status_tone: 2, amount_sign: 1 },
                  colours: ["text", "text", "text", "text", "text", "error"] },
                { tag: "good tone", parts: toned, row: { status_tone: 0 },
                  colours: ["text", "text", "text", "text", "text", "success"] },
                { tag: "amounts win over the tone",
                  parts: [{}, {}, {}, {}, { colour: "credit" }, { colour: "debit", tone: true }],
                  row: { status_tone: 1, amount_sign: 1 }, colours: ["text", "text", "text", "text", "success", "error"] },
                { tag: "by sign without tone", parts: toned, row: { amount_sign: 1 },
                  colours: ["text", "text", "text", "text", "text", "success"] },
                { tag: "negative signed", parts: [{}, { danger: true }, {}, {}, {}, { colour: "signed" }],
                  row: { amount_sign: 2, danger: true }, colours: ["text", "error", "text", "text", "text", "error"] },
                { tag: "a signed amount of no sign", parts: signed, row: { amount_sign: 0 },
                  colours: ["text", "text", "text", "text", "text", "text"] },
            ]
        }

        function test_text_colours(data) {
            const row = make(Object.assign({ columns: TableColumns.layout(data.parts) }, data.row))
            for (const theme of [0, 2, 4]) {
                Theme.theme_index = theme
                for (let i = 0; i < TableColumns.column_count; ++i) {
                    same_colour(cell_text(row, i).color, Theme[data.colours[i]], "cell " + i + " theme " + theme)
                }
            }
        }

        // Nothing is cut: a long label wraps within the row, a long figure shrinks.
        function test_long_texts_are_shown_whole_data() {
            return [
                { tag: "label", index: 1, text: "Un libellé d'opération bancaire beaucoup trop long pour sa colonne" },
                { tag: "one long word", index: 2, text: "Alimentation-Restauration" },
                { tag: "amount", index: 5, text: "−1 234 567 890,12 €" },
            ]
        }

        function test_long_texts_are_shown_whole(data) {
            const changes = {}
            changes[data.index] = data.text
            const row = make({ columns: scene.transactions_layout, cells: texts_with(changes) })
            const text = cell_text(row, data.index)
            verify(!text.truncated)
            verify(text.paintedWidth <= text.width + 0.5, text.paintedWidth + " > " + text.width)
            verify(text.paintedHeight <= text.height + 1, text.paintedHeight + " > " + text.height)
            compare(row.height, 42)
        }

        // Short of room the account, then the category, then the label wrap onto two lines at
        // their size, and only then are they elided together (whole in a tooltip); the amounts
        // and the edit button stay whole, in the row, at the body size.
        function test_short_of_room_data() {
            // lines: of the label, category and account while they are whole.
            return [
                { tag: "room to spare", width: 1200, lines: [2, 1, 1], cut: [false, false, false] },
                { tag: "the account wraps", width: 1040, lines: [2, 1, 2], cut: [false, false, false] },
                // Elided, the three share what is short in proportion to what each has above its
                // least: the long label gives its part rather than leave the account at its least.
                { tag: "the label, the category and the account elided together", width: 880, lines: [0, 0, 0],
                  cut: [true, true, true] },
                { tag: "all elided", width: 700, lines: [0, 0, 0], cut: [true, true, true] },
            ]
        }

        function test_short_of_room(data) {
            verify(UiLanguage.select("de"))
            const row = make({ width: data.width, columns: scene.giving_layout, show_edit: true,
                               cells: texts_with({ 1: scene.giving_texts[0], 2: scene.giving_texts[1],
                                                   3: scene.giving_texts[2], 4: scene.giving_texts[3],
                                                   5: scene.giving_texts[3] }) })
            const actions_start = data.width - 12 - TableColumns.actions_width(scene.giving_layout)
            for (let i = 0; i < TableColumns.column_count; ++i) {
                verify(cell(row, i).x + cell(row, i).width <= actions_start + 0.5,
                       "column " + i + " ends before the actions: " + (cell(row, i).x + cell(row, i).width))
            }
            for (const index of [4, 5]) {
                const amount = cell_text(row, index)
                compare(amount.font.pixelSize, 14)
                verify(amount.paintedWidth >= body_metrics.advanceWidth(scene.giving_texts[3]) - 0.5,
                       "amount " + index + " at its size: " + amount.paintedWidth)
                verify(amount.paintedWidth <= amount.width + 0.5)
            }
            const edit = action(row, "edit_action")
            const label = findChild(edit.item, "label")
            compare(label.width, Math.ceil(label.implicitWidth), "the edit label whole")
            verify(edit.x >= actions_start && edit.x + edit.item.width <= data.width - 12 + 0.5,
                   "the edit button in the actions column: " + edit.x)
            // Columns 1, 2, 3: label, category, account.
            for (let k = 0; k < 3; ++k) {
                const text = cell_text(row, k + 1)
                compare(text.font.pixelSize, 14, "column " + (k + 1) + " keeps its size")
                if (!data.cut[k]) {
                    compare(text.lineCount, data.lines[k], "lines of column " + (k + 1))
                }
                compare(text.truncated, data.cut[k], "column " + (k + 1) + " elided")
                compare(part(row, k + 1, "cut_tooltip").active, data.cut[k], "tooltip of column " + (k + 1))
            }
        }

        // Short of room, the row draws its edit button as the pencil alone, the words in a
        // tooltip, before any of its texts gives way (a little short, the pencil's room is enough
        // to keep them whole), and keeps every column and the button inside its width.
        function test_edit_button_gives_up_its_words_before_the_texts_data() {
            return [
                { tag: "room for the words", short: -10, compact: false, cut: false },
                { tag: "a little short: the words go, the texts stay whole", short: 40, compact: true, cut: false },
                { tag: "far short", short: 600, compact: true, cut: true },
            ]
        }

        function test_edit_button_gives_up_its_words_before_the_texts(data) {
            verify(UiLanguage.select("de"))
            const layout = Object.assign({}, scene.giving_layout)
            layout.compact_actions_width = 56
            // The width at which every column has its texts' room and no more.
            const at_room = 24 + 130 + layout.min_widths.reduce(
                (sum, width, i) => sum + (layout.needs[i] > 0 ? Math.min(width, layout.needs[i]) : width), 0)
            const width = at_room - data.short
            const row = make({ width: width, columns: layout, show_edit: true,
                               cells: texts_with({ 1: scene.giving_texts[0], 2: scene.giving_texts[1],
                                                   3: scene.giving_texts[2], 4: scene.giving_texts[3],
                                                   5: scene.giving_texts[3] }) })
            const edit = action(row, "edit_action")
            const label = findChild(edit.item, "label")
            compare(label.text, data.compact ? "✎" : "✎ Bearbeiten")
            compare(label.width, Math.ceil(label.implicitWidth), "the label whole")
            compare(findChild(edit.item, "edit_tooltip").active, data.compact, "the words in a tooltip")
            compare(edit.item.Accessible.name, "Bearbeiten — " + row.accessible_summary)
            const actions_start = width - 12 - (data.compact ? 56 : 130)
            verify(edit.x >= actions_start - 0.5 && edit.x + edit.item.width <= width - 12 + 0.5,
                   "the edit button in the actions column: " + edit.x)
            const last = cell(row, 5)
            verify(last.x + last.width <= actions_start + 0.5, "the amounts before the actions: " + (last.x + last.width))
            verify(cell_text(row, 5).fontInfo.pixelSize >= 9, "an amount readable")
            compare([1, 2, 3].some(k => cell_text(row, k).truncated), data.cut, "a text elided")
        }

        // A text that gives way takes two lines while its first word fits the column, a longer
        // word further on elided on the second line; a first word too long takes one line.
        function test_a_long_word_is_elided_on_the_last_line_data() {
            return [
                { tag: "a long word further on", text: "Compte de la famille Lefèvre-Dubois-Martinez à Saint-Rémy",
                  lines: 2 },
                { tag: "a long first word", text: "Lefèvre-Dubois-Martinez à Saint-Rémy", lines: 1 },
            ]
        }

        function test_a_long_word_is_elided_on_the_last_line(data) {
            const row = make({ width: 640, columns: scene.giving_layout, cells: texts_with({ 1: data.text }) })
            const text = cell_text(row, 1)
            verify(emphasis_metrics.advanceWidth("Lefèvre-Dubois-Martinez") > text.width, "the word is wider: " + text.width)
            compare(text.lineCount, data.lines)
            verify(text.truncated)
            verify(text.paintedWidth <= text.width + 0.5, text.paintedWidth + " > " + text.width)
        }

        // A column's kept end (an item's " (archivé)") stays whole: short of room the text before
        // it gives way, and the tooltip shows the whole text.
        function test_a_kept_end_stays_whole_while_the_text_before_it_gives_way() {
            const layout = Object.assign({}, scene.giving_layout)
            layout.records = [{}, { kept_end: item => item.archived ? " (archivé)" : "" }, {}, {}, {}, {}]
            const whole = scene.giving_texts[0] + " (archivé)"
            const row = make({ width: 700, columns: layout, source: { archived: true }, cells: texts_with({ 1: whole }) })
            const text = cell_text(row, 1)
            verify(text.text.endsWith("… (archivé)"), text.text)
            verify(text.text.length < whole.length, text.text)
            verify(!text.truncated, "the mark is drawn whole: " + text.text)
            verify(part(row, 1, "cut_tooltip").active, "the whole text in its tooltip")
            // With room, the whole text.
            row.width = 2400
            tryCompare(text, "text", whole)
        }

        // A transfer's route keeps both its accounts and the arrow between them: short of room
        // each name gives way (the longer first), never the destination elided off the end.
        function test_a_route_keeps_both_ends_while_its_names_give_way_data() {
            return [
                { tag: "a long source, a short destination", from: "Compte joint de la famille Oliveira-Schneider a Lisboa",
                  to: "Sparbuch", to_whole: true, width: 900 },
                { tag: "a short source, a long destination", from: "Courant",
                  to: "Livret d'épargne de la famille Oliveira-Schneider a Lisboa", from_whole: true, width: 900 },
                { tag: "two long names", from: "Compte joint de la famille Oliveira-Schneider a Lisboa",
                  to: "Livret d'épargne de la famille Lefèvre-Dubois-Martinez à Saint-Rémy", width: 900 },
                { tag: "a narrow column", from: "Compte joint de la famille Oliveira-Schneider a Lisboa",
                  to: "Sparbuch", width: 640 },
            ]
        }

        function test_a_route_keeps_both_ends_while_its_names_give_way(data) {
            const layout = Object.assign({}, scene.giving_layout)
            layout.records = [{}, { route: item => item.from !== "" ? [item.from, item.to] : null }, {}, {}, {}, {}]
            const whole = data.from + " → " + data.to
            const row = make({ width: data.width, columns: layout, source: { from: data.from, to: data.to },
                               cells: texts_with({ 1: whole }) })
            const text = cell_text(row, 1)
            verify(!text.truncated, "the route is drawn whole as shown: " + text.text)
            verify(text.text.length < whole.length, text.text)
            const ends = text.text.split(" → ")
            compare(ends.length, 2, "one arrow between the two names: " + text.text)
            const kept = (shown, name, whole_name) => whole_name ? shown === name
                                                                 : shown.endsWith("…") && name.startsWith(shown.slice(0, -1))
            verify(kept(ends[0], data.from, !!data.from_whole), "the source: " + ends[0])
            verify(kept(ends[1], data.to, !!data.to_whole), "the destination: " + ends[1])
            verify(ends[0].length >= 4 && ends[1].length >= 4, "each name keeps some of its letters: " + text.text)
            verify(part(row, 1, "cut_tooltip").active, "the whole route in its tooltip")
            // With room, the whole route; a row of no route elides as before.
            row.width = 2400
            tryCompare(text, "text", whole)
            row.width = data.width
            row.source = { from: "", to: "" }
            tryCompare(text, "text", whole)
            verify(text.truncated, "a plain text is elided at its end")
        }

        function test_an_elided_text_is_whole_in_its_tooltip() {
            const row = make({ width: 700, columns: scene.giving_layout, cells: texts_with({ 1: scene.giving_texts[0] }) })
            const loader = part(row, 1, "cut_tooltip")
            verify(loader.active)
            loader.item.show_delay = 0
            const clicks = spy(row, "edit")
            mouseMove(row, cell(row, 1).x + 20, 20)
            tryVerify(() => loader.item.shown)
            compare(findChild(loader.item, "tooltip_text").text,
                    "Un libellé d'opération bancaire beaucoup trop long pour sa colonne")
            mouseClick(row, cell(row, 1).x + 20, 20)
            compare(clicks.count, 1, "a click on the text still opens the row")
            verify(!part(row, 4, "cut_tooltip").active, "an amount has no tooltip")
        }

        function test_stored_texts_are_plain() {
            const row = make({ cells: texts_with({ 1: "<b>gras</b>", 4: "<i>x</i>" }),
                               columns: with_parts(TableColumns.default_layout(), [{}, {}, {}, {}, { badge: true }]) })
            compare(cell_text(row, 1).textFormat, Text.PlainText)
            compare(findChild(part(row, 4, "status_badge").item, "status_badge_text").textFormat, Text.PlainText)
        }

        function test_changing_a_text_rebuilds_the_cells() {
            const row = make({})
            const before = cell(row, 0)
            row.cells = texts_with({ 2: "Transport" })
            const after = cell(row, 0)
            verify(before !== after, "a new set of cells")
            compare(cell_text(row, 2).text, "Transport")
            compare(cell_text(row, 0).text, "05/03/2025")
        }

        // Each cell shows what its column's role reads of the row's source: a member by name or
        // a function of the source; a column without a role, or a member the source lacks, shows
        // nothing. A change of the source's member reaches the cell.
        function test_cells_read_the_source_by_the_columns_roles() {
            const source = createTemporaryQmlObject(
                "import QtQuick; QtObject { property string label: 'Loyer'; property int amount: 1250;"
                + " property bool archived: false }", scene)
            const row = make({ source: source, columns: TableColumns.layout([
                { role: "label" },
                { role: item => item.label + (item.archived ? " (archivé)" : "") },
                {},
                { role: "amount" },
                { role: "missing" }
            ]) })
            const shown = () => [0, 1, 2, 3, 4, 5].map(index => cell_text(row, index).text)
            compare(shown(), ["Loyer", "Loyer", "", "1250", "", ""])
            source.label = "Courses"
            source.archived = true
            compare(shown(), ["Courses", "Courses (archivé)", "", "1250", "", ""])
            row.source = null
            compare(shown(), ["", "", "", "", "", ""])
        }

        function test_cell_icon_takes_twenty_pixels() {
            const icon_url = "qrc:/qt/qml/Quillmoor/icons/nav_transactions.svg"
            const records = [{ width: 96 }, { width: 150, flex: 3, icon: item => item.transfer ? icon_url : "" },
                             { width: 110, flex: 2 }, { width: 110, flex: 2 }, { width: 144, align: "right" },
                             { width: 144, align: "right" }]
            const row = make({ columns: TableColumns.layout(records, 100), source: { transfer: true } })
            const icon = icon_of(row, 1)
            verify(icon.active)
            compare(icon.x, 6)
            compare(icon.item.children[0].y, 13)
            compare(icon.item.children[0].source, icon_url)
            compare(cell_text(row, 1).x, 26)
            fuzzyCompare(cell_text(row, 1).width, 202.29 - 12 - 20, 0.01)
            verify(!icon_of(row, 0).active, "only the column whose record draws one")
            row.source = { transfer: false }
            verify(!icon_of(row, 1).active)
            compare(cell_text(row, 1).x, 6)
        }

        // Action placement in a 1000 px row: (W - 12) - A is the actions column's left end.
        function test_action_positions_data() {
            return [
                { tag: "edit alone, centred", flags: { show_edit: true }, A: 100, compact: false,
                  expected: { edit_action: [894, 6] } },
                { tag: "edit and delete", flags: { show_edit: true, show_delete: true }, A: 132, compact: false,
                  expected: { edit_action: [856, 6], delete_action: [950, 4] } },
                { tag: "history and edit", flags: { show_edit: true, show_history: true }, A: 132, compact: false,
                  expected: { history_action: [860, 4], edit_action: [900, 6] } },
                { tag: "delete alone", flags: { show_delete: true }, A: 60, compact: false,
                  expected: { delete_action: [950, 4] } },
                { tag: "post, centred", flags: { show_post: true }, A: 100, compact: false,
                  expected: { post_action: [921, 4] } },
                { tag: "compact row", flags: { show_edit: true, show_delete: true }, A: 132, compact: true,
                  expected: { edit_action: [856, 1], delete_action: [950, -1] } },
            ]
        }

        function test_action_positions(data) {
            const properties = Object.assign({ compact: data.compact, columns: {
                flex: [1, 1, 1, 1, 1, 1], actions_width: data.A } }, data.flags)
            const row = make(properties)
            for (const name of ["edit_action", "history_action", "delete_action", "post_action"]) {
                const loader = action(row, name)
                const place = data.expected[name]
                compare(loader.active, place !== undefined, name)
                if (place) {
                    compare(loader.x, place[0], name + " x")
                    compare(loader.y, place[1], name + " y")
                }
            }
        }

        function test_actions_raise_their_callbacks_and_come_and_go() {
            const row = make({ show_edit: true, show_history: true, show_delete: true, show_post: true,
                               columns: { flex: [1, 1, 1, 1, 1, 1], actions_width: 200 } })
            const signals = { edit: spy(row, "edit"), history: spy(row, "history"), remove: spy(row, "remove"),
                              post: spy(row, "post") }
            mouseClick(action(row, "history_action").item, 17, 17)
            mouseClick(action(row, "delete_action").item, 17, 17)
            mouseClick(action(row, "post_action").item, 17, 17)
            // The post button is drawn over the middle of the edit button in so narrow a column.
            mouseClick(action(row, "edit_action").item, 10, 15)
            for (const name in signals) {
                compare(signals[name].count, 1, name)
            }
            row.show_delete = false
            verify(!action(row, "delete_action").item)
            row.show_delete = true
            verify(action(row, "delete_action").item)
        }

        function test_action_labels_and_tooltips_data() {
            return [
                { tag: "fr", code: "", edit: "Modifier", edit_text: "✎ Modifier", del: "Supprimer",
                  post: "Comptabiliser cette échéance", history: "Historique de valorisation" },
                { tag: "de", code: "de", edit: "Bearbeiten", edit_text: "✎ Bearbeiten", del: "Löschen",
                  post: "Diese Fälligkeit buchen", history: "Bewertungsverlauf" },
                { tag: "en", code: "en", edit: "Edit", edit_text: "✎ Edit", del: "Delete",
                  post: "Post this scheduled payment", history: "Valuation history" },
                { tag: "es", code: "es", edit: "Editar", edit_text: "✎ Editar", del: "Eliminar",
                  post: "Contabilizar este vencimiento", history: "Historial de valoraciones" },
                { tag: "pt", code: "pt", edit: "Editar", edit_text: "✎ Editar", del: "Eliminar",
                  post: "Registar esta prestação", history: "Histórico de avaliações" },
            ]
        }

        function test_action_labels_and_tooltips(data) {
            verify(UiLanguage.select(data.code))
            const row = make({ show_edit: true, show_history: true, show_delete: true, show_post: true,
                               columns: { flex: [1, 1, 1, 1, 1, 1], actions_width: 200 } })
            const edit = action(row, "edit_action").item
            // Heard by its action and its row.
            verify(row.accessible_summary !== "")
            compare(edit.Accessible.name, data.edit + " — " + row.accessible_summary)
            compare(edit.text, data.edit_text)
            compare(edit.Accessible.role, Accessible.Button)
            // The label keeps its natural width centred between 4 px paddings, in a button at
            // least 88 wide: no language cuts or shrinks it.
            const label = findChild(edit, "label")
            const natural = Math.ceil(label.implicitWidth)
            compare(label.width, natural)
            verify(!label.truncated)
            compare(edit.width, Math.max(88, natural + 2 + 8))
            verify(label.x + label.width <= edit.width - 4 + 0.5, "the label inside its button")
            const history = action(row, "history_action").item
            compare(history.Accessible.name, data.history + " — " + row.accessible_summary)
            compare(history.tooltip, data.history)
            const remove = action(row, "delete_action").item
            compare(remove.Accessible.name, data.del + " — " + row.accessible_summary)
            compare(remove.tooltip, "", "the delete button has no tooltip")
            compare(action(row, "post_action").item.tooltip, data.post)
            row.history_label = "Historique du solde"
            compare(history.tooltip, "Historique du solde")
        }

        // Each of a row's controls is heard with the row it acts on: its figures too, each
        // after its column's title, as the eye reads them beside it (an account's balance, a
        // budget's planned, spent and remaining amounts); a refusal standing on one takes that
        // place while it stands.
        function test_a_rows_controls_are_heard_with_its_figures() {
            const row = make({ show_edit: true, show_history: true, show_delete: true, show_post: true,
                               columns: { flex: [1, 1, 1, 1, 1, 1], actions_width: 200 } })
            verify(row.heard_whole !== "")
            for (const text of scene.texts) {
                verify(row.heard_whole.indexOf(text) >= 0, "the row heard without " + text)
            }
            for (const name of ["edit_action", "history_action", "delete_action", "post_action"]) {
                compare(action(row, name).item.Accessible.description, row.heard_whole, name)
            }
            row.post_refusal = "Le relevé du 03/01/2027 est confirmé."
            compare(action(row, "post_action").item.Accessible.description, "Le relevé du 03/01/2027 est confirmé.")
            // A state badge that takes clicks (a rule's "Active") is one of the row's controls too.
            const badge_row = make({ status_badge_interactive: true, cells: texts_with({ 4: "Active" }),
                                     columns: badge_layout(200) })
            const touch = findChild(part(badge_row, 4, "status_badge").item, "status_badge_touch")
            verify(touch.item, "the badge takes clicks")
            compare(touch.item.Accessible.description, badge_row.heard_whole)
            verify(badge_row.heard_whole.indexOf("Boulangerie") >= 0, badge_row.heard_whole)
        }

        function test_edit_button_look_and_keys() {
            const row = make({ show_edit: true })
            const edits = spy(row, "edit")
            const button = action(row, "edit_action").item
            compare(button.width, 88)
            compare(button.height, 30)
            compare(button.radius, 6)
            for (const theme of [0, 4]) {
                Theme.theme_index = theme
                same_colour(button.color, Theme.surface_muted, "fill " + theme)
                same_colour(button.border.color, Theme.border, "border " + theme)
                same_colour(findChild(button, "label").color, Theme.text, "label " + theme)
            }
            mouseMove(button, 40, 15)
            tryVerify(() => button.hovered)
            same_colour(button.color, Theme.accent_soft, "hovered")
            same_colour(button.border.color, Theme.border, "hover changes only the fill")
            mouseClick(button, 40, 15)
            compare(edits.count, 1)
            verify(button.focused, "a click gives the button the keyboard")
            verify(!findChild(button, "focus_ring").active, "its ring waits for a key")
            scene.forceActiveFocus()
            findChild(button, "focus_scope").forceActiveFocus(Qt.TabFocusReason)
            const ring = findChild(button, "focus_ring")
            verify(ring.active)
            compare(ring.x, 1)
            compare(ring.width, 86)
            same_colour(ring.item.border.color, Theme.accent)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Return)
            compare(edits.count, 3)
            keyClick(Qt.Key_Escape)
            compare(scene.escapes, 1, "other keys pass on")
            button.Accessible.pressAction()
            compare(edits.count, 4)
        }

        // A badge that takes clicks shows it is a button: the pointing hand and a frame in its
        // tone under the pointer, a tooltip naming what a click does, the focus ring where the
        // keyboard is, in both themes. A badge that takes none shows none of it.
        function test_interactive_badge_shows_it_is_a_button_data() {
            return [
                { tag: "light", theme: 0 },
                { tag: "dark", theme: 4 },
            ]
        }

        function test_interactive_badge_shows_it_is_a_button(data) {
            Theme.theme_index = data.theme
            const row = make({ cells: texts_with({ 4: "Active" }), columns: badge_layout(200),
                               status_badge_interactive: true, status_badge_success: true,
                               status_badge_tooltip: "Désactiver la règle" })
            const badge = part(row, 4, "status_badge").item
            const touch = findChild(badge, "status_badge_touch").item
            compare(findChild(badge, "status_badge_hover").cursorShape, Qt.PointingHandCursor)
            compare(badge.border.width, 0)
            waitForRendering(row)
            mouseMove(badge, 20, 12)
            mouseMove(badge, 22, 12)
            tryVerify(() => badge.hovered)
            compare(badge.border.width, 1, "a frame under the pointer")
            same_colour(badge.border.color, Theme.success, "hover frame")
            const tip = findChild(badge, "status_badge_tooltip").item
            verify(tip, "a tooltip names what a click does")
            compare(tip.text, "Désactiver la règle")
            tryVerify(() => tip.shown, Patience.ms)
            compare(touch.Accessible.name, "Active · Désactiver la règle — " + row.accessible_summary)
            mouseMove(scene, 1, 1)
            tryVerify(() => !badge.hovered)
            const ring = findChild(badge, "focus_ring")
            verify(!ring.active)
            findChild(badge, "status_badge_focus").forceActiveFocus(Qt.TabFocusReason)
            verify(ring.active && ring.item.visible, "the focus ring")
            same_colour(ring.item.border.color, Theme.accent, "ring")
            const clicks = spy(row, "status_clicked")
            keyClick(Qt.Key_Return)
            compare(clicks.count, 1)

            const still = make({ cells: texts_with({ 4: "Active" }), columns: badge_layout(200),
                                 status_badge_tooltip: "Désactiver la règle" })
            const plain = part(still, 4, "status_badge").item
            verify(!findChild(plain, "status_badge_touch").item)
            verify(!findChild(plain, "status_badge_tooltip").item, "no tooltip on a badge that takes no click")
        }

        function test_status_badge_geometry_and_tones_data() {
            return [
                { tag: "warning", flags: {}, fill: "warning_soft", text: "warning" },
                { tag: "danger", flags: { status_badge_danger: true }, fill: "button_danger_fill", text: "error" },
                { tag: "success", flags: { status_badge_success: true }, fill: "success_soft", text: "success" },
                { tag: "success wins", flags: { status_badge_success: true, status_badge_danger: true },
                  fill: "success_soft", text: "success" },
            ]
        }

        function test_status_badge_geometry_and_tones(data) {
            // Column 5 of this layout is 60 px wide.
            const row = make(Object.assign({ cells: texts_with({ 4: "Actif" }), columns: badge_layout(60) },
                                           data.flags))
            verify(!part(row, 4, "cell_text").active, "no plain text under the badge")
            verify(part(row, 3, "cell_text").active)
            const badge = part(row, 4, "status_badge").item
            compare(badge.width, 52)
            compare(badge.x, 4)
            compare(badge.y, 9)
            compare(badge.height, 24)
            for (const theme of [0, 4]) {
                Theme.theme_index = theme
                same_colour(badge.color, Theme[data.fill], "fill " + theme)
                same_colour(findChild(badge, "status_badge_text").color, Theme[data.text], "text " + theme)
            }
            compare(badge.border.width, 0)
            row.columns = badge_layout(200)
            compare(badge.width, 104)
            compare(badge.x, 48)
            row.compact = true
            compare(badge.y, 4)
        }

        function test_interactive_status_badge() {
            const row = make({ status_badge_interactive: true, cells: texts_with({ 4: "Active" }),
                               columns: badge_layout(200) })
            const clicks = spy(row, "status_clicked")
            const badge = part(row, 4, "status_badge").item
            const touch = findChild(badge, "status_badge_touch")
            verify(touch.active)
            compare(touch.item.Accessible.role, Accessible.Button)
            compare(touch.item.Accessible.name, "Active — " + row.accessible_summary)
            mouseClick(badge, 50, 12)
            compare(clicks.count, 1)
            verify(findChild(badge, "status_badge_focus").activeFocus)
            const ring = findChild(badge, "focus_ring")
            verify(!ring.active, "the ring of the badge a click focused waits for a key")
            keyClick(Qt.Key_Return)
            compare(clicks.count, 2)
            verify(ring.active && ring.item.visible, "the focused badge draws its ring")
            same_colour(ring.item.border.color, Theme.accent)
            keyClick(Qt.Key_A)
            compare(clicks.count, 2)
            keyClick(Qt.Key_Escape)
            compare(scene.escapes, 1, "other keys pass on")
            row.status_badge_interactive = false
            verify(!touch.active)
            compare(badge.border.width, 0)
        }

        function test_plain_badge_leaves_the_click_to_the_row() {
            const row = make({ cells: texts_with({ 4: "Actif" }), columns: badge_layout(200) })
            const edits = spy(row, "edit")
            const clicks = spy(row, "status_clicked")
            const badge = part(row, 4, "status_badge").item
            mouseClick(badge, 50, 12)
            compare(edits.count, 1)
            compare(clicks.count, 0)
            verify(!findChild(badge, "status_badge_focus").enabled)
        }

        function test_tone_badge_data() {
            return [
                { tag: "good", tone: 0, fill: "success_soft" },
                { tag: "warning", tone: 1, fill: "warning_soft" },
                { tag: "bad", tone: 2, fill: "button_danger_fill" },
                { tag: "above two", tone: 5, fill: "success_soft" },
            ]
        }

        function test_tone_badge(data) {
            const row = make({ status_tone: data.tone, columns: tone_layout(200) })
            const badge = part(row, 5, "tone_badge").item
            verify(badge)
            verify(part(row, 5, "cell_text").active, "the text stays over the badge")
            compare(badge.width, 120)
            compare(badge.x, 40)
            compare(badge.y, 9)
            for (const theme of [1, 4]) {
                Theme.theme_index = theme
                same_colour(badge.color, Theme[data.fill], "theme " + theme)
            }
            row.columns = tone_layout(50)
            compare(badge.width, 42)
            compare(badge.x, 4)
            row.compact = true
            compare(badge.y, 4)
            verify(!part(row, 4, "tone_badge").active)
            row.status_tone = -1
            verify(!part(row, 5, "tone_badge").active)
        }

        // A 112 px cell gives a 100 px track from x 6; the fill is centred on it.
        function test_progress_bar_data() {
            return [
                { tag: "empty", percent: 0, fill_x: 50, fill_width: 0, flags: {}, colour: "success" },
                { tag: "half", percent: 50, fill_x: 25, fill_width: 50, flags: {}, colour: "success" },
                { tag: "partial", percent: 23, fill_x: 38.5, fill_width: 23, flags: {}, colour: "success" },
                { tag: "full", percent: 100, fill_x: 0, fill_width: 100, flags: {}, colour: "success" },
                { tag: "over the track", percent: 150, fill_x: -25, fill_width: 150, flags: {}, colour: "success" },
                { tag: "warning", percent: 80, fill_x: 10, fill_width: 80, flags: { progress_warning: true },
                  colour: "warning" },
                { tag: "over wins", percent: 120, fill_x: -10, fill_width: 120,
                  flags: { progress_warning: true, progress_over: true }, colour: "error" },
            ]
        }

        function test_progress_bar(data) {
            const row = make(Object.assign({ progress_percent: data.percent, columns: progress_layout(112) },
                                           data.flags))
            const track = part(row, 4, "progress").item
            verify(track)
            verify(part(row, 4, "cell_text").active, "the text stays")
            compare(track.x, 6)
            compare(track.y, 37)
            compare(track.width, 100)
            compare(track.height, 3)
            const fill = findChild(track, "progress_fill")
            compare(fill.x, data.fill_x)
            compare(fill.width, data.fill_width)
            for (const theme of [0, 4]) {
                Theme.theme_index = theme
                same_colour(track.color, Theme.border_subtle, "track " + theme)
                same_colour(fill.color, Theme[data.colour], "fill " + theme)
            }
            row.compact = true
            compare(track.y, 27)
            row.columns = progress_layout(10)
            compare(track.width, 0)
            row.progress_percent = -1
            verify(!part(row, 4, "progress").active)
        }
    }
}
