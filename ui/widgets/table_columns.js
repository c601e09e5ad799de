.pragma library
.import "table_measure.js" as TableMeasure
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
//   two_line_room
//              for a column that gives way, the least room in which each of its texts takes two
//              lines, broken between words as its cells break them; without it the rule takes a
//              little more than half the texts' one-line room
//   metrics    the font metrics of its cells: TableMeasure.measured then takes its need, word, least
//              and two-line room from the texts its role shows of the table's rows, where the record
//              gives none
//   icon_room  for `measured`, the room of the icon before its texts (those of the rows its
//              `icon` gives one)
//   two_lines  for `measured`, a column whose texts take two lines: its need the least room in
//              which each does
//   title_shrinks
//              for `measured`, a column whose long title over short texts shrinks before a figure
//              does: its floor its widest text, or its title at the least readable size
//   measured_role
//              for `measured`, the member whose texts it measures where its role is a function,
//              or a function of the source giving them
//   holds_title
//              for `measured`, a column that gives way whose texts' room is at least its title's
// and what its cells show of a row's `source` (a model row, or any object; see TableRow):
//   role       the source's member the cell shows, or a function of the source giving its text
//   emphasis   its text in the emphasised weight (the row's name)
//   icon       a function of the source giving the icon drawn before the text ("" for none)
//   badge      its text on a status badge (none while the text is empty); `measured` then
//              takes its need from its texts on their badges
//   progress   the row's progress bar under its text
//   tone       its text on a badge of the row's status tone, in that tone's colour; `measured`
//              then takes its need, and its floor, from its texts on one line on their badges
//   colour     "credit" or "debit": an amount in the colour of its side while the row's
//              amount_sign says which side holds it, muted when none; "signed": in the colour
//              of the row's amount_sign
//   danger     its text in the error colour while the row is in danger
//
// `layout` turns the records into the column layout that the rule, TableHeader and TableRow
// take: an object with lists of `column_count` entries (centered, flex, min_widths,
// right_aligned; a missing list or entry counts as 0 or false), the actions column's
// actions_width, the give-way order, floors, leasts, needs, words and two-line rooms
// (`two_line_rooms`) where the records give them, and the records themselves as `records`.

// The most columns a table has beside its actions.
var column_count = 6

// The table's margin before its first column and after its actions column.
var table_margin = 12

// The height of a table's band of titles and of one of its rows (a compact row is shorter).
var title_height = 38
var line_height = 42

// The least width of a column that gives way: a few letters and the ellipsis.
var least_give_way_width = 40

// The least share of their size figures shrink to, the table having no room left.
var least_figure_share = 2 / 3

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
    const two_line_rooms = []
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
        two_line_rooms.push(column.two_line_room || 0)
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
    if (two_line_rooms.some(room => room > 0)) {
        result.two_line_rooms = two_line_rooms
    }
    if (extra) {
        Object.assign(result, extra)
    }
    return measured ? with_least_widths(result, needs, words) : result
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
        result.push(ListModels.text_of(source, record(layout, i).role))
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

function base(layout, index) {
    return entry(layout ? layout.min_widths : null, index)
}

function need(layout, index) {
    return entry(layout ? layout.needs : null, index)
}

// The width the columns take at their base widths: the actions column, both margins and every
// base width.
function base_table_width(layout) {
    let sum = actions_width(layout) + 2 * table_margin
    for (let i = 0; i < column_count; ++i) {
        sum += base(layout, i)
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

// The least width of a column that gives way: a few letters and the ellipsis (its title
// likewise), or more where the table gives more (room for an icon).
function floor_width(layout, index) {
    return Math.max(least_give_way_width, entry(layout ? layout.floors : null, index))
}

// Takes up to `short` px from column `index` of `widths`, down to `least`; returns what is
// still short.
function take(widths, index, least, short) {
    const given = Math.min(short, Math.max(0, widths[index] - least))
    widths[index] -= given
    return short - given
}

// Takes up to `short` px from the columns `indices` together, each in proportion to its room
// above its floor (`room(i)`, what it may give), so that every one keeps what it can; returns
// what is still short.
function shrink_in_proportion(widths, indices, room, short) {
    let above = 0
    for (const i of indices) {
        above += room(i)
    }
    if (short > 0 && above > 0) {
        const share = Math.min(short, above) / above
        for (const i of indices) {
            widths[i] -= room(i) * share
        }
        short -= Math.min(short, above)
    }
    return short
}

// The width at which the texts of column `index` take two lines: the room measured for them
// (a line breaks between words, where the longer line is shortest), else a little more than
// half their one-line room, and at least their longest word; half the column when it was not
// measured. A text whose break falls far from its middle (two names either side of an arrow)
// wants its measured room: the estimate would leave its longer line elided.
function two_line_width(layout, widths, index) {
    const measured = entry(layout ? layout.two_line_rooms : null, index)
    if (measured > 0) {
        return Math.max(measured, entry(layout ? layout.words : null, index))
    }
    const room = need(layout, index)
    const padding = TableMeasure.cell_padding
    const half = room > 0 ? Math.ceil((room - padding) * TableMeasure.second_line_share) + padding
                          : Math.ceil(widths[index] / 2)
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

// Whether column `index` holds measured figures, which shrink last.
function shrinks_as_figure(layout, index) {
    return flag(layout ? layout.right_aligned : null, index) && need(layout, index) > TableMeasure.cell_padding
}

// The least a column of figures shrinks to: two thirds of its size at the most, never narrower
// than its floor (the longest word of its title).
function least_figure_width(layout, index) {
    const padding = TableMeasure.cell_padding
    return Math.max(padding + Math.ceil((need(layout, index) - padding) * least_figure_share),
                    entry(layout ? layout.floors : null, index))
}

// The widths the cascade's stages bring a column down to (fitted_widths), each the most it
// leaves the column with once the room it has to give is taken.
//
// First, a measured column at its texts' one-line room (a column that gives way no narrower
// than its floor, nor than its title's room at the header's size: short texts under a long
// title do not shrink it while every other column still has its texts whole; an empty column
// at its title's).
function one_line_width(layout, index) {
    const room = need(layout, index)
    const floor = gives_way(layout, index)
                ? Math.max(floor_width(layout, index), entry(layout ? layout.title_floors : null, index)) : 0
    return room > 0 ? Math.min(base(layout, index), Math.max(room, floor)) : base(layout, index)
}

// Then a column at its least held: one that gives way at twelve characters of its texts and its
// title's room at the header's size, one that neither gives way nor holds figures at its floor
// (a long title over short texts shrinks), the others at their texts' room. A table whose
// columns never give way keeps their base widths.
function held_width(layout, index) {
    if (give_way(layout).length === 0) {
        return base(layout, index)
    }
    const width = one_line_width(layout, index)
    if (gives_way(layout, index)) {
        return Math.min(width, least_shown_width(layout, index))
    }
    const floor = entry(layout ? layout.floors : null, index)
    return !flag(layout ? layout.right_aligned : null, index) && floor > 0 ? Math.min(width, floor) : width
}

// Last, the table having no room left: a column that gives way at its floor (fewer letters,
// its title shrunk), and figures at their least.
function squeezed_width(layout, index) {
    let width = held_width(layout, index)
    if (give_way(layout).length > 0 && gives_way(layout, index)) {
        width = Math.min(width, floor_width(layout, index))
    }
    if (give_way(layout).length > 0 && shrinks_as_figure(layout, index)) {
        width = Math.min(width, least_figure_width(layout, index))
    }
    return width
}

// The width of a table whose every column is at `width_of(layout, index)`, beside its actions
// column and its margins.
function table_width_at(layout, width_of) {
    let sum = actions_width(layout) + 2 * table_margin
    for (let i = 0; i < column_count; ++i) {
        sum += width_of(layout, i)
    }
    return sum
}

// The least a column keeps when it lends room to a text that is elided (lend_spare_room): its
// texts' room, and its title's room at the header's size (one_line_width): a column gives up
// only the room it has to spare, never its own title's.
function lender_width(layout, index) {
    return Math.max(need(layout, index), one_line_width(layout, index))
}

// Where a column that gives way is still narrower than its texts' room, the measured columns
// that do not give way lend it what they have beyond their own texts' and title's room: no
// column keeps room to spare while a text is elided.
function lend_spare_room(layout, widths) {
    // The columns whose texts are elided (a text whole on two lines wants nothing).
    const order = give_way(layout).filter(i => need(layout, i) > 0
                                               && widths[i] + 0.5 < two_line_width(layout, widths, i))
    let wanting = 0
    for (const i of order) {
        wanting += Math.max(0, need(layout, i) - widths[i])
    }
    let spare = 0
    for (let i = 0; i < column_count; ++i) {
        if (order.indexOf(i) < 0 && need(layout, i) > 0) {
            spare += Math.max(0, widths[i] - lender_width(layout, i))
        }
    }
    const lent = Math.min(wanting, spare)
    if (lent <= 0) {
        return
    }
    for (let i = 0; i < column_count; ++i) {
        if (order.indexOf(i) < 0 && need(layout, i) > 0) {
            widths[i] -= Math.max(0, widths[i] - lender_width(layout, i)) * lent / spare
        }
    }
    for (const i of order) {
        widths[i] += Math.max(0, need(layout, i) - widths[i]) * lent / wanting
    }
}

// Whether a column that gives way is narrower than its texts take on two lines: they are elided.
function texts_cut(layout, widths) {
    return give_way(layout).some(i => need(layout, i) > 0 && widths[i] + 0.5 < two_line_width(layout, widths, i))
}

// Whether column `index` neither gives way nor holds figures and has a floor: a long title
// over short texts, which shrinks to its floor (held_width) short of room.
function title_shrinks(layout, index, order) {
    return order.indexOf(index) < 0 && !flag(layout ? layout.right_aligned : null, index)
           && entry(layout ? layout.floors : null, index) > 0
}

// The room the columns of long titles over short texts have above their floors in `widths`.
function title_spare(layout, widths, order) {
    let spare = 0
    for (let i = 0; i < column_count; ++i) {
        if (title_shrinks(layout, i, order)) {
            spare += Math.max(0, widths[i] - held_width(layout, i))
        }
    }
    return spare
}

// Brings the columns of long titles over short texts down towards their floors by up to
// `short` px in all; returns what is still short.
function shrink_long_titles(layout, widths, order, short) {
    for (let i = 0; i < column_count && short > 0; ++i) {
        if (title_shrinks(layout, i, order)) {
            short = take(widths, i, held_width(layout, i), short)
        }
    }
    return short
}

// The widths of the columns in `available` px. With room to spare every column has its
// base width and a share of the rest by its flex; a text column still narrower than its texts
// then takes what the others have beyond theirs and their titles' (lend_spare_room). Short of
// room, first every measured column comes down to its texts' one-line room (one_line_width:
// nothing changes on screen; an empty column to its title). Then the edit button shows the
// pencil alone (column_widths, from the flag `texts_give_way` set here). Then the columns that
// give way, in their order, come down to half that (their texts wrap onto two lines). Where a
// long title over short texts shrinking to its floor then holds every text whole, it does: a
// column with room to spare gives it up before any text is cut. Else the columns that give
// way, in their order, come down to the room of twelve characters of their texts and of their
// titles (held_width: their texts are elided, whole in a tooltip), and then a long title over
// short texts shrinks to its floor. Only when that is not enough do the text columns come down towards their least width
// together (fewer than twelve characters: their titles shrink), and the figures, to two thirds
// of their size at the most (squeezed_width); when even that is not enough the table is wider
// than its view. States and actions never give way.
function fitted_widths(layout, available) {
    const widths = []
    for (let i = 0; i < column_count; ++i) {
        widths.push(base(layout, i))
    }
    const total = base_table_width(layout)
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
    const every_column = Array.from({ length: column_count }, (_, i) => i)
    short = shrink_in_proportion(widths, every_column, (i) => widths[i] - one_line_width(layout, i), short)
    if (short <= 0) {
        lend_spare_room(layout, widths)
    }
    // Whether the text columns have to give up any of their room (read by actions_compact).
    widths.texts_give_way = short > 0.5 || texts_cut(layout, widths)
    for (const i of order) {
        short = take(widths, i, Math.max(least_shown_width(layout, i), two_line_width(layout, widths, i)), short)
    }
    // Then, where that keeps every text whole, a column whose long title stands over short
    // texts (an empty column under a long title) gives up its room to spare: its title shrinks,
    // whole, rather than another column's text be elided.
    if (short > 0 && short <= title_spare(layout, widths, order)) {
        short = shrink_long_titles(layout, widths, order, short)
    }
    // Then to twelve characters of their texts and the room of their titles at the header's size,
    // together, each in proportion to what it has above that: a text elided keeps its share of
    // the room rather than one column come down to its twelve characters beside another that
    // keeps three times as many.
    short = shrink_in_proportion(widths, order, (i) => Math.max(0, widths[i] - held_width(layout, i)), short)
    // Then a column that neither gives way nor holds figures, whose title is longer than its
    // texts, comes down to its floor (the title's room at the least readable size, or its
    // texts'): the title shrinks.
    short = shrink_long_titles(layout, widths, order, short)
    // Only then to their least (fewer letters, their titles shrunk), each in proportion to what
    // it has above it, so that every one keeps what letters it can.
    short = shrink_in_proportion(widths, order, (i) => Math.max(0, widths[i] - floor_width(layout, i)), short)
    // Only then, the table having no room left, do the figures shrink.
    const figures = every_column.filter((i) => shrinks_as_figure(layout, i))
    shrink_in_proportion(widths, figures, (i) => Math.max(0, widths[i] - least_figure_width(layout, i)), short)
    return widths
}

// The least width in which a table holds every column with the edit button as the pencil
// alone, each text column at its least (twelve characters of its texts), its titles no smaller
// than the least readable size and its figures at their size: the cascade's widths once it has
// taken all it takes before any text shows fewer letters (held_width).
function least_held_width(layout) {
    return table_width_at(compact_layout(layout), held_width)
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

// A table's columns in `available` px, computed once for its header and all its rows:
//   widths           the columns' widths (see fitted_widths), beside the actions column as wide
//                    as it is shown
//   starts           the left edge of each column: the table's margin and the columns before it
//   actions_width    the actions column's width
//   compact_actions  whether its edit buttons show the pencil alone (actions_compact)
function fit(layout, available) {
    const full = fitted_widths(layout, available)
    const compact = compact_layout(layout) !== layout && !!full.texts_give_way
    const shown = compact ? compact_layout(layout) : layout
    const widths = compact ? fitted_widths(shown, available) : full
    const starts = []
    let start = table_margin
    for (let i = 0; i < column_count; ++i) {
        starts.push(start)
        start += widths[i]
    }
    return { widths: widths, starts: starts, actions_width: actions_width(shown), compact_actions: compact }
}

// The width of the actions column in a table `available` px wide.
function shown_actions_width(layout, available) {
    return fit(layout, available).actions_width
}

// The widths of the columns in `available` px (see fit).
function column_widths(layout, available) {
    return fit(layout, available).widths
}

// The width of a table's content in a view `visible` px wide: the view's, unless its columns
// at the least they come down to (squeezed_width) need more than it has (the view then scrolls
// sideways).
function table_width(layout, visible) {
    return Math.max(visible, table_width_at(compact_layout(layout), squeezed_width))
}

// The width of column `index` in `available` px.
function column_width(layout, available, index) {
    return column_widths(layout, available)[index]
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
        // A column grows to at most the widest room for its texts; a longer text wraps there.
        const room = Math.min(entry(least, i), TableMeasure.widest_text_room)
        copy.min_widths.push(Math.max(entry(layout ? layout.min_widths : null, i), room))
        copy.needs.push(entry(least, i))
        copy.words.push(entry(words, i))
    }
    return copy
}

// The least room of the edit button's label (EditLabelMetrics), the room of its label when it
// shows the pencil alone (short of room, its words in a tooltip), and the button's padding around its label
// (TableRowEditButton: 4 px on either side).
var least_edit_label_room = 80
var pencil_label_room = 22
var edit_button_padding = 8

// The history icon's room before the edit button and the gap between them; the delete icon's
// room after it; the margins of an edit button alone, 6 px on either side.
var history_icon_room = 44
var history_gap = 4
var delete_icon_room = 42
var lone_button_margins = 12

// The actions column that holds an edit button whose label has `edit_label_room` px: after
// the history icon, before the delete icon, or alone and centred.
function actions_room(edit_label_room, with_history, with_delete) {
    const button = edit_label_room + edit_button_padding
    if (with_history) {
        return history_icon_room + button + history_gap
    }
    if (with_delete) {
        return button + delete_icon_room
    }
    return button + lone_button_margins
}

// The same actions column with the edit button's pencil alone.
function compact_actions_room(with_history, with_delete) {
    return actions_room(pencil_label_room, with_history, with_delete)
}

// The least an actions column takes, however short its edit button's label: the edit button
// after the history icon, before the delete icon, or alone; and a column whose buttons are no
// edit button (an occurrence's posting), which holds its title.
var least_history_actions_room = 136
var least_delete_actions_room = 132
var least_edit_actions_room = 100
var least_other_actions_room = 72

// The actions column of a table whose rows have an edit button with a label `edit_label_room`
// px wide (EditLabelMetrics.room), after the history icon or before the delete icon: its room
// (actions_room), never under its least.
function edit_actions_room(edit_label_room, with_history, with_delete) {
    const least = with_history ? least_history_actions_room
                : with_delete ? least_delete_actions_room : least_edit_actions_room
    return Math.max(least, actions_room(edit_label_room, with_history, with_delete))
}

// The actions column of a table whose buttons are no edit button: its least, or its "Actions"
// title at the header's size (`title_metrics`) where that is wider.
function other_actions_room(title_metrics) {
    return Math.max(least_other_actions_room,
                    TableMeasure.title_room(title_metrics, qsTranslate("TableHeader", "Actions")))
}

// The layout of a table described by `records` as every table lays it out (see layout): an
// actions column of `actions` px (0 for none); where it has one and `compact` is more than 0,
// the pencil alone in `compact` px short of room, never narrower than the column's title; and
// each column no narrower than its title at the header's size (`title_metrics`;
// with_title_floors).
function table_layout(records, actions, compact, title_metrics) {
    const extra = actions > 0 && compact > 0 ? {
        compact_actions_width: Math.max(compact, TableMeasure.actions_title_room(title_metrics,
                                                                                qsTranslate("TableHeader", "Actions")))
    } : undefined
    return with_title_floors(layout(records, actions, extra), title_metrics)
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
        copy.floors.push(narrows && title !== "" ? Math.max(own, TableMeasure.least_title_room(metrics, title)) : own)
        copy.title_floors.push(gives_way(layout, i) && title !== "" ? TableMeasure.title_room(metrics, title) : 0)
    }
    return copy
}

