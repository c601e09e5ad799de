.pragma library
.import "list_models.js" as ListModels

// The column rule shared by table headers and table rows.
//
// A table is described one record per column, in the order the columns are drawn (at most
// `column_count`; an empty record `{}` keeps a slot free). A record says how its column takes
// room:
//   title      the column's title over it
//   width      its base width (0: it takes only its share of the free width)
//   flex       its share of the free width
//   align      "left" (the default), "right" (figures, which shrink last) or "center"
//   gives_way  its place in the order in which text columns give way short of room, the first
//              to give first; absent or -1 when it keeps its width
//   floor      the least width it comes down to (room for an icon, a badge or its title)
//   least      for a column that gives way, the room in which each of its texts shows at least
//              its first twelve characters (least_shown_room), below which it gives way only
//              when nothing else is left to give
//   need, word the room of its texts on one line and of their longest word; with either set,
//              the column is at least its texts' room
//   metrics    the font metrics of its cells: `measured` then takes its need, word and least
//              from the texts its role shows of the table's rows, where the record gives none
// and what its cells show of a row's `source` (a model row, or any object; see TableRow):
//   role       the source's member the cell shows, or a function of the source giving its text
//   emphasis   its text in the emphasised weight (the row's name)
//   icon       a function of the source giving the icon drawn before the text ("" for none)
//   badge      its text on a status badge (none while the text is empty)
//   progress   the row's progress bar under its text
//   tone       its text on a badge of the row's status tone, in that tone's colour
//   colour     "credit" or "debit": an amount in the colour of its side while the row's
//              amount_sign says which side holds it, muted when none; "signed": in the colour
//              of the row's amount_sign
//   danger     its text in the error colour while the row is in danger
//
// `layout` turns the records into the column layout that the rule, TableHeader and TableRow
// take: an object with lists of `column_count` entries (centered, flex, min_widths,
// right_aligned; a missing list or entry counts as 0 or false), the actions column's
// actions_width, the give-way order, floors, leasts, needs and words where the records give
// them, and the records themselves as `records`.

// The most columns a table has beside its actions.
var column_count = 6

// The layout of a table that describes no columns of its own: the rule's defaults.
function default_layout() {
    return {
        centered: [false, false, false, false, false, false],
        flex: [1, 3, 1, 1, 1, 2],
        min_widths: [0, 0, 0, 0, 0, 120],
        right_aligned: [false, false, false, false, false, true],
        actions_width: 0
    }
}

// The layout of a table described by `columns` (see the records above). `actions_width` is
// the room of the actions column (0 for none); `extra` adds other members of the layout as
// they are (compact_actions_width).
function layout(columns, actions_width, extra) {
    const result = {
        centered: [],
        flex: [],
        min_widths: [],
        right_aligned: [],
        actions_width: actions_width || 0,
        records: columns || []
    }
    const order = []
    const floors = []
    const leasts = []
    const needs = []
    const words = []
    let measured = false
    for (let i = 0; i < column_count; ++i) {
        const column = columns && i < columns.length && columns[i] ? columns[i] : {}
        result.centered.push(column.align === "center")
        result.flex.push(column.flex || 0)
        result.min_widths.push(column.width || 0)
        result.right_aligned.push(column.align === "right")
        if (column.gives_way !== undefined && column.gives_way >= 0) {
            order.push({ index: i, rank: column.gives_way })
        }
        floors.push(column.floor || 0)
        leasts.push(column.least || 0)
        needs.push(column.need || 0)
        words.push(column.word || 0)
        measured = measured || column.need !== undefined || column.word !== undefined
    }
    if (order.length > 0) {
        order.sort((a, b) => a.rank - b.rank)
        result.give_way = order.map(item => item.index)
    }
    if (floors.some(floor => floor > 0)) {
        result.floors = floors
    }
    if (leasts.some(least => least > 0)) {
        result.leasts = leasts
    }
    if (extra) {
        Object.assign(result, extra)
    }
    return measured ? with_least_widths(result, needs, words) : result
}

// The records `columns` with the rooms each record that has `metrics` and names a member as its
// role does not give itself, measured on the texts that role shows of `rows` (a list model or
// an array): `need`, its widest text on one line with the cell's padding (given
// `title_metrics`, at the header's size, a column that keeps its width is no narrower than its
// title's room); and where it gives way `word`, the longest word of its texts, and `least`,
// the room of twelve characters of each. The records given are unchanged.
function measured(columns, rows, title_metrics) {
    return (columns || []).map(column => {
        if (!column || !column.metrics || typeof column.role !== "string") {
            return column
        }
        const texts = ListModels.texts(rows, column.role)
        const gives = column.gives_way !== undefined && column.gives_way >= 0
        const copy = Object.assign({}, column)
        if (copy.need === undefined) {
            let widest = 0
            for (const text of texts) {
                widest = Math.max(widest, column.metrics.advanceWidth(text))
            }
            copy.need = figure_room(widest)
            if (title_metrics && !gives && column.title !== undefined) {
                copy.need = Math.max(copy.need, title_room(title_metrics, column.title))
            }
        }
        if (gives && copy.word === undefined) {
            copy.word = word_room(column.metrics, texts.join(" "))
        }
        if (gives && copy.least === undefined) {
            copy.least = least_shown_room(column.metrics, texts)
        }
        return copy
    })
}

// The record of column `index` of a layout built by `layout`, {} where it has none.
function record(layout, index) {
    const records = layout && Array.isArray(layout.records) ? layout.records : []
    return index < records.length && records[index] ? records[index] : {}
}

// The texts a row shows of `source`, one a column (see the records' `role`), "" where a column
// has no role or the source has no such member.
function cell_texts(layout, source) {
    const result = []
    for (let i = 0; i < column_count; ++i) {
        const role = record(layout, i).role
        const value = !source || role === undefined ? undefined
                    : typeof role === "function" ? role(source) : source[role]
        result.push(value === undefined || value === null ? "" : String(value))
    }
    return result
}

// The titles of a layout built by `layout`, one a column.
function titles_of_layout(layout) {
    return titles(layout ? layout.records : [])
}

// The titles of a table described one record per column, one a column, "" where a column
// has none.
function titles(columns) {
    const result = []
    for (let i = 0; i < column_count; ++i) {
        const column = columns && i < columns.length && columns[i] ? columns[i] : {}
        result.push(column.title !== undefined ? String(column.title) : "")
    }
    return result
}

function entry(list, index) {
    if (!list || index >= list.length) {
        return 0
    }
    const value = Number(list[index])
    return isFinite(value) ? value : 0
}

function flag(list, index) {
    return !!list && index < list.length && !!list[index]
}

function actions_width(layout) {
    return layout ? entry([layout.actions_width], 0) : 0
}

// The width the columns take at their base widths: the actions column, both 12 px margins
// and every base width.
function table_columns_metric_total(layout) {
    let sum = actions_width(layout) + 24
    for (let i = 0; i < column_count; ++i) {
        sum += entry(layout ? layout.min_widths : null, i)
    }
    return sum
}

// The text columns that give way when the table is short of room, the first to give first.
function give_way(layout) {
    return layout && Array.isArray(layout.give_way) ? layout.give_way : []
}

function gives_way(layout, index) {
    return give_way(layout).indexOf(index) >= 0
}

// The least width of a column that gives way: 40 px (a few letters and the ellipsis, its
// title likewise), or more where the table gives more (room for an icon).
function floor_width(layout, index) {
    return Math.max(40, entry(layout ? layout.floors : null, index))
}

// Takes up to `short` px from column `index` of `widths`, down to `least`; returns what is
// still short.
function take(widths, index, least, short) {
    const given = Math.min(short, Math.max(0, widths[index] - least))
    widths[index] -= given
    return short - given
}

// The width at which the texts of column `index` take two lines: a little more than half
// their one-line room (a line breaks between words) and at least their longest word, or
// half the column when it was not measured.
function two_line_room(layout, widths, index) {
    const need = entry(layout ? layout.needs : null, index)
    const half = need > 0 ? Math.ceil((need - 12) * 0.55) + 12 : Math.ceil(widths[index] / 2)
    // A line breaks inside a word only when that word is wider than the column: a text that
    // cannot take two lines between its words is elided instead.
    return Math.max(half, entry(layout ? layout.words : null, index))
}

// The room in which a column that gives way still shows twelve characters of each text, or
// its floor where that is more.
function least_shown_width(layout, index) {
    return Math.max(floor_width(layout, index), entry(layout ? layout.leasts : null, index),
                    entry(layout ? layout.title_floors : null, index))
}

// Where a column that gives way is still narrower than its texts' room, the measured columns
// that do not give way lend it what they have beyond their own texts' room: no column keeps
// room to spare while a text is elided.
function lend_spare_room(layout, widths) {
    // The columns whose texts are elided (a text whole on two lines wants nothing).
    const order = give_way(layout).filter(i => entry(layout.needs, i) > 0
                                               && widths[i] + 0.5 < two_line_room(layout, widths, i))
    let wanting = 0
    for (const i of order) {
        wanting += Math.max(0, entry(layout ? layout.needs : null, i) - widths[i])
    }
    let spare = 0
    for (let i = 0; i < column_count; ++i) {
        const need = entry(layout ? layout.needs : null, i)
        if (order.indexOf(i) < 0 && need > 0) {
            spare += Math.max(0, widths[i] - need)
        }
    }
    const lent = Math.min(wanting, spare)
    if (lent <= 0) {
        return
    }
    for (let i = 0; i < column_count; ++i) {
        const need = entry(layout.needs, i)
        if (order.indexOf(i) < 0 && need > 0) {
            widths[i] -= Math.max(0, widths[i] - need) * lent / spare
        }
    }
    for (const i of order) {
        widths[i] += Math.max(0, entry(layout.needs, i) - widths[i]) * lent / wanting
    }
}

// Whether a column that gives way is narrower than its texts take on two lines: they are elided.
function texts_cut(layout, widths) {
    return give_way(layout).some(i => entry(layout.needs, i) > 0 && widths[i] + 0.5 < two_line_room(layout, widths, i))
}

// The widths of the columns in `available` px. With room to spare every column has its
// base width and a share of the rest by its flex; a text column still narrower than its texts
// then takes what the others have beyond theirs (lend_spare_room). Short of room, first every measured column
// comes down to its texts' one-line room (nothing changes on screen; an empty column to its
// title). Then the edit button shows the pencil alone (column_widths, from the flag
// `texts_give_way` set here). Then the columns that give way, in their order, come down to half
// that (their texts wrap onto two lines), and then, in the same order, to the room of twelve
// characters of their texts and of their titles (their texts are elided, whole in a tooltip).
// Then a long title over short texts shrinks to its floor. Only when that is not enough do the
// text columns come down towards their least width together (fewer than twelve characters:
// their titles shrink), and the figures, to two thirds of their size at the most; when even that is not
// enough the table is wider than its view. States and actions never give way.
function fitted_widths(layout, available) {
    const widths = []
    for (let i = 0; i < column_count; ++i) {
        widths.push(entry(layout ? layout.min_widths : null, i))
    }
    const total = table_columns_metric_total(layout)
    if (total <= available) {
        let flex_sum = 0
        for (let i = 0; i < column_count; ++i) {
            flex_sum += entry(layout ? layout.flex : null, i)
        }
        // The free width is shared out as a single-precision length.
        const free = Math.fround(available - total)
        for (let i = 0; i < column_count; ++i) {
            widths[i] += entry(layout ? layout.flex : null, i) * free / Math.max(flex_sum, 1)
        }
        lend_spare_room(layout, widths)
        widths.texts_give_way = texts_cut(layout, widths)
        return widths
    }
    let short = total - available
    const order = give_way(layout)
    // A table whose columns never give way keeps their base widths (and scrolls sideways).
    if (order.length === 0) {
        return widths
    }
    let excess = 0
    const targets = []
    for (let i = 0; i < column_count; ++i) {
        const need = entry(layout ? layout.needs : null, i)
        const floor = order.indexOf(i) >= 0 ? floor_width(layout, i) : 0
        targets.push(need > 0 ? Math.min(widths[i], Math.max(need, floor)) : widths[i])
        excess += widths[i] - targets[i]
    }
    if (excess > 0) {
        const share = Math.min(short, excess) / excess
        for (let i = 0; i < column_count; ++i) {
            widths[i] -= (widths[i] - targets[i]) * share
        }
        short -= Math.min(short, excess)
    }
    if (short <= 0) {
        lend_spare_room(layout, widths)
    }
    // Whether the text columns have to give up any of their room (read by actions_compact).
    widths.texts_give_way = short > 0.5 || texts_cut(layout, widths)
    for (const i of order) {
        short = take(widths, i, Math.max(least_shown_width(layout, i), two_line_room(layout, widths, i)), short)
    }
    // Then to twelve characters of their texts and the room of their titles at the header's size.
    for (const i of order) {
        short = take(widths, i, least_shown_width(layout, i), short)
    }
    // Then a column that neither gives way nor holds figures, whose title is longer than its
    // texts, comes down to its floor (the title's room at the least readable size, or its
    // texts'): the title shrinks.
    for (let i = 0; i < column_count && short > 0; ++i) {
        if (order.indexOf(i) < 0 && !flag(layout ? layout.right_aligned : null, i)
                && entry(layout ? layout.floors : null, i) > 0) {
            short = take(widths, i, entry(layout.floors, i), short)
        }
    }
    // Only then to their least (fewer letters, their titles shrunk), each in proportion to what
    // it has above it, so that every one keeps what letters it can.
    let above = 0
    for (const i of order) {
        above += Math.max(0, widths[i] - floor_width(layout, i))
    }
    if (short > 0 && above > 0) {
        const share = Math.min(short, above) / above
        for (const i of order) {
            widths[i] -= Math.max(0, widths[i] - floor_width(layout, i)) * share
        }
        short -= Math.min(short, above)
    }
    // Only then, the table having no room left, do the figures shrink, to two thirds of their
    // size at the most.
    // (Never narrower than its floor, the longest word of its title.)
    const least_figure = (i) => Math.max(12 + Math.ceil(2 * (entry(layout.needs, i) - 12) / 3),
                                         entry(layout.floors, i))
    let spare = 0
    for (let i = 0; i < column_count; ++i) {
        if (flag(layout ? layout.right_aligned : null, i) && entry(layout ? layout.needs : null, i) > 12) {
            spare += Math.max(0, widths[i] - least_figure(i))
        }
    }
    if (short > 0 && spare > 0) {
        const share = Math.min(short, spare) / spare
        for (let i = 0; i < column_count; ++i) {
            if (flag(layout.right_aligned, i) && entry(layout.needs, i) > 12) {
                widths[i] -= Math.max(0, widths[i] - least_figure(i)) * share
            }
        }
    }
    return widths
}

// The least width in which a table holds every column with the edit button as the pencil
// alone, each text column at its least (twelve characters of its texts), its titles no smaller
// than the least readable size and its figures at their size.
function least_held_width(layout) {
    const least_layout = compact_layout(layout)
    let least = actions_width(least_layout) + 24
    const order = give_way(least_layout)
    for (let i = 0; i < column_count; ++i) {
        const need = entry(least_layout ? least_layout.needs : null, i)
        const base = entry(least_layout ? least_layout.min_widths : null, i)
        const floor = entry(least_layout ? least_layout.floors : null, i)
        least += order.indexOf(i) >= 0 ? Math.min(base, least_shown_width(least_layout, i))
               : floor > 0 && !flag(least_layout.right_aligned, i) ? Math.min(base, floor)
               : need > 0 ? Math.min(base, need) : base
    }
    return least
}

// Whether a table `available` px wide holds every column at its least (least_held_width). A
// table that does not is better covered by the panel beside it than squeezed.
function holds_at_least(layout, available) {
    return least_held_width(layout) <= available + 0.5
}

// The actions column with its edit button drawn as the pencil alone, when the layout offers
// one (`compact_actions_width`), else the whole column.
function compact_layout(layout) {
    const small = entry(layout ? [layout.compact_actions_width] : null, 0)
    if (small <= 0 || small >= actions_width(layout)) {
        return layout
    }
    const copy = Object.assign({}, layout)
    copy.actions_width = small
    return copy
}

// Whether a table `available` px wide draws its edit buttons as the pencil alone: when, its
// columns at their texts' room, its text columns would have to give way beside the whole
// button, and the layout offers it. The words go before any letter of a name.
function actions_compact(layout, available) {
    return compact_layout(layout) !== layout && !!fitted_widths(layout, available).texts_give_way
}

// The room of the actions column's title: centred with no padding, at the header's size
// (`metrics`; one title row, one size), with two pixels to spare.
function actions_title_room(metrics, title) {
    return Math.ceil(metrics.advanceWidth(String(title))) + 2
}

// The width of the actions column in a table `available` px wide.
function shown_actions_width(layout, available) {
    return actions_width(actions_compact(layout, available) ? compact_layout(layout) : layout)
}

// The widths of the columns in `available` px (see fitted_widths), beside the actions
// column as wide as it is shown.
function column_widths(layout, available) {
    return fitted_widths(actions_compact(layout, available) ? compact_layout(layout) : layout, available)
}

// The width of a table's content in a view `visible` px wide: the view's, unless the columns
// that never give way need more than it has (the view then scrolls sideways).
function table_width(layout, visible) {
    const least_layout = compact_layout(layout)
    const widths = fitted_widths(least_layout, 0)
    let least = actions_width(least_layout) + 24
    for (let i = 0; i < column_count; ++i) {
        least += widths[i]
    }
    return Math.max(visible, least)
}

// The width of column `index` in `available` px.
function table_column_metric_b(layout, available, index) {
    return column_widths(layout, available)[index]
}

// The left edge of column `index`: the 12 px margin and the widths of the columns before it.
function table_column_metric(layout, available, index) {
    const widths = column_widths(layout, available)
    let start = 12
    for (let i = 0; i < index; ++i) {
        start += widths[i]
    }
    return start
}

// Centred beats right-aligned; everything else is left-aligned.
function alignment(layout, index) {
    if (flag(layout ? layout.centered : null, index)) {
        return Qt.AlignHCenter
    }
    return flag(layout ? layout.right_aligned : null, index) ? Qt.AlignRight : Qt.AlignLeft
}

// A copy of `layout` whose column i is at least `least[i]` wide, the one-line room of its
// users' texts (`needs`): short of room, a column comes down to that before any text wraps.
// `words[i]`, the room of the longest word of a column that gives way, keeps it from
// breaking a word onto two lines.
// The record it was given is unchanged.
function with_least_widths(layout, least, words) {
    const copy = Object.assign({}, layout)
    copy.min_widths = []
    copy.needs = []
    copy.words = []
    for (let i = 0; i < column_count; ++i) {
        // A column grows to at most 320 px for its texts; a longer text wraps there.
        const room = Math.min(entry(least, i), 320)
        copy.min_widths.push(Math.max(entry(layout ? layout.min_widths : null, i), room))
        copy.needs.push(entry(least, i))
        copy.words.push(entry(words, i))
    }
    return copy
}

// The room a user's text takes in a cell: its one-line width at the cell's size and
// weight (`advance`, a font metrics' measure) and the cell's padding, up to 320 px, beyond
// which it wraps onto a second line (two lines of 320 hold the longest label or name).
function text_room(advance) {
    return Math.min(Math.ceil(advance) + 12, 320)
}

// The room a text takes on one line in a cell, whole at its size: an amount never wraps,
// and a column that gives way knows from it when its text takes two lines.
function figure_room(advance) {
    return Math.ceil(advance) + 12
}

// The actions column that holds an edit button whose label has `edit_label_room` px: after
// the history icon, before the delete icon, or alone and centred with 6 px on either side.
function actions_room(edit_label_room, with_history, with_delete) {
    const button = edit_label_room + 8
    if (with_history) {
        return 44 + button + 4
    }
    if (with_delete) {
        return button + 42
    }
    return button + 12
}

// The room of a column title at the header's size (`metrics`, a font metrics of it): its
// longest word, and half the title when it is longer, for the title wraps onto two lines.
function title_room(metrics, title) {
    let word = 0
    for (const part of String(title).split(" ")) {
        word = Math.max(word, metrics.advanceWidth(part))
    }
    return Math.ceil(Math.max(word, metrics.advanceWidth(String(title)) / 2)) + 14
}

// The least pixel size a column title shrinks to: below it the letters lose their shapes.
var least_title_pixel_size = 9

// The room of a column title shrunk to the least readable size, on two lines: its longest
// word, or half the title when that is longer, measured at the header's size (`metrics`) and
// scaled down, with a pixel to spare for the rounding of the shrunk size.
function least_title_room(metrics, title) {
    let word = 0
    for (const part of String(title).split(" ")) {
        word = Math.max(word, metrics.advanceWidth(part))
    }
    const longest = Math.max(word, metrics.advanceWidth(String(title)) / 2)
    return Math.ceil(longest * least_title_pixel_size / metrics.font.pixelSize) + 1 + 14
}

// A copy of `layout` in which a column that gives way or whose figures shrink never comes down
// below the room of its title (`given_titles`, one a column, else its records', at the header's
// size: `metrics`) at the least
// readable size: its cells may be elided, whole in a tooltip, or shrunk, the title over them is
// read whole. The record it was given is unchanged.
function with_title_floors(layout, metrics, given_titles) {
    // Without titles given, those of the layout's records.
    const titles = given_titles !== undefined ? given_titles : titles_of_layout(layout)
    const copy = Object.assign({}, layout)
    copy.floors = []
    // A column that gives way comes down to its title's room at the header's size before any
    // comes down to the least.
    copy.title_floors = []
    for (let i = 0; i < column_count; ++i) {
        const own = entry(layout ? layout.floors : null, i)
        const title = titles && i < titles.length ? String(titles[i]) : ""
        const narrows = gives_way(layout, i) || flag(layout ? layout.right_aligned : null, i)
        copy.floors.push(narrows && title !== "" ? Math.max(own, least_title_room(metrics, title)) : own)
        copy.title_floors.push(gives_way(layout, i) && title !== "" ? title_room(metrics, title) : 0)
    }
    return copy
}

// The room of `text` on two lines in a cell at the size of `metrics` (a state that may wrap):
// a little more than half its line, and at least its longest word.
function two_line_text_room(metrics, text) {
    return Math.max(word_room(metrics, text), Math.ceil(0.55 * metrics.advanceWidth(String(text))) + 12)
}

// The least room in which `text` takes two lines in a cell at the size of `metrics`: a line
// breaks at the space that leaves its longer line the shortest (a pixel to spare for the
// rounding), or one line when it has no space.
function least_two_line_room(metrics, text) {
    const words = String(text).split(" ")
    let best = metrics.advanceWidth(String(text))
    for (let k = 1; k < words.length; ++k) {
        best = Math.min(best, Math.max(metrics.advanceWidth(words.slice(0, k).join(" ")),
                                       metrics.advanceWidth(words.slice(k).join(" "))))
    }
    return Math.ceil(best) + 12 + 1
}

// The room of the longest word of `text` in a cell at the size of `metrics`.
function word_room(metrics, text) {
    let word = 0
    for (const part of String(text).split(/\s+/)) {
        word = Math.max(word, metrics.advanceWidth(part))
    }
    return Math.ceil(word) + 12
}

// The least characters a text of a column that gives way shows before its ellipsis.
var least_shown_characters = 12

// How many characters of `words` (a text split at its spaces) a cell's text `width` px wide at
// the size of `metrics` shows on two lines: the first broken after the words that fit it, the
// second elided. A text whose first word is wider than the line is shown on one line, elided.
function two_line_shown(metrics, words, width) {
    const elided_length = (text) => {
        let shown = 0
        while (shown < text.length && metrics.advanceWidth(text.substring(0, shown + 1) + "\u2026") <= width) {
            ++shown
        }
        return text.substring(0, shown).trim().length
    }
    const whole = words.join(" ")
    if (metrics.advanceWidth(words[0]) > width) {
        return elided_length(whole)
    }
    let count = 1
    while (count < words.length && metrics.advanceWidth(words.slice(0, count + 1).join(" ")) <= width) {
        ++count
    }
    const rest = words.slice(count).join(" ")
    if (metrics.advanceWidth(rest) <= width) {
        return whole.length
    }
    return words.slice(0, count).join(" ").length + elided_length(rest)
}

// The least room in a cell at the size of `metrics` in which each of `texts` shows at least its
// first twelve characters before its ellipsis (on two lines, broken between words, as a column
// that gives way shows it), or the whole of a shorter text; 0 for no texts.
function least_shown_room(metrics, texts) {
    let room = 0
    for (const text of texts || []) {
        const whole = String(text).trim()
        if (whole === "") {
            continue
        }
        // On one line, twelve characters and the ellipsis, or the whole text: room enough.
        const least = Math.min(whole.length, least_shown_characters)
        const start = whole.length > least_shown_characters
                    ? whole.substring(0, least_shown_characters) + "\u2026" : whole
        let high = Math.ceil(metrics.advanceWidth(start))
        if (high + 14 <= room) {
            continue
        }
        const words = whole.split(/\s+/)
        let low = 1
        while (low < high) {
            const middle = Math.floor((low + high) / 2)
            if (two_line_shown(metrics, words, middle) >= least) {
                high = middle
            } else {
                low = middle + 1
            }
        }
        // The cell's padding, and two pixels for the rounding of the drawn text.
        room = Math.max(room, high + 12 + 2)
    }
    return room
}

// A line too wide for its table on one row takes two: its texts and actions on the first, the
// records marked `second_row` (its figures) on the second, where they share the row's width.
function first_row_records(records) {
    return (records || []).filter(column => !column.second_row)
}

function second_row_records(records) {
    return (records || []).filter(column => column.second_row).map(column => Object.assign({ flex: 1 }, column))
}

// The layouts of a table's lines in `available` px: on one row (`one`) while the table holds
// there every column at its least (holds_at_least), else on two (`first` over `second`), each
// row then holding twelve characters of each text and its figures at their size. `fit(records,
// with_actions)` lays out records as the table does (its actions, its titles' floors).
function line_layouts(records, fit, available) {
    const one = fit(records, true)
    if (holds_at_least(one, available) || second_row_records(records).length === 0) {
        return { two_rows: false, one: one, first: one, second: null }
    }
    return { two_rows: true, one: one, first: fit(first_row_records(records), true),
             second: fit(second_row_records(records), false) }
}

// The width of a table's lines (`lines` from line_layouts) in `visible` px: the wider of its rows.
function lines_width(lines, visible) {
    if (!lines || !lines.two_rows) {
        return table_width(lines ? lines.one : null, visible)
    }
    return Math.max(table_width(lines.first, visible), table_width(lines.second, visible))
}
