.pragma library
.import "list_models.js" as ListModels

// Measuring a table's texts: the rooms its cells and titles take, which the column rule
// (table_columns.js) reads from its records as `need`, `word`, `least` and `floor`.

// A cell's padding: 6 px either side of its text.
var cell_padding = 12

// The widest a column grows for its texts: a longer text wraps there (two lines of it hold the
// longest label or name).
var widest_text_room = 320

// The share of a text's one-line width its longer line takes on two: a little more than half,
// for a line breaks between words.
var second_line_share = 0.55

// The least characters a text of a column that gives way shows before its ellipsis.
var least_shown_characters = 12

// A column title's size and weight (TableHeader, TableTitleMetrics), and the least pixel size
// it shrinks to: a step below its own, the most a text may shrink before it reads smaller
// than the titles beside it.
var title_pixel_size = 12
var title_weight = 600
var least_title_pixel_size = 10

// A column title's padding: a cell's, and two pixels for its wrapping.
var title_padding = 14

// A status badge's text in its cell: 4 px either side inside the badge, the badge 4 px either
// side inside the cell, and two pixels for the rounding.
var badge_padding = 18

// A state on the badge of its tone: 8 px either side inside the badge, beyond the cell's padding.
var tone_badge_padding = 16

// What the last letter of a text draws beyond its advance at the size of `metrics` (the stem
// of a "t" or an "f", a caron), which a Text counts in its width and elides for: the letter's
// box is rounded out to whole pixels, so this never falls short of it. By letter and font,
// for a table measures thousands of texts ending in a few letters.
var overhangs = ({})

function overhang(metrics, letter) {
    const font = metrics.font
    const key = [font.family, font.pixelSize, font.pointSize, font.weight, font.italic, letter].join("|")
    if (overhangs[key] === undefined) {
        const box = metrics.tightBoundingRect(letter)
        overhangs[key] = Math.max(0, Math.ceil(box.x + box.width - metrics.advanceWidth(letter)))
    }
    return overhangs[key]
}

// The width `text` takes drawn on one line at the size of `metrics`: its advance and what its
// last letter draws beyond it.
function drawn_width(metrics, text) {
    const letters = Array.from(String(text).replace(/\s+$/, ""))
    const advance = metrics.advanceWidth(String(text))
    return letters.length > 0 ? advance + overhang(metrics, letters[letters.length - 1]) : advance
}

// The room a user's text takes in a cell: its one-line width at the cell's size and
// weight (`advance`, a font metrics' measure) and the cell's padding, up to the widest room,
// beyond which it wraps onto a second line.
function text_room(advance) {
    return Math.min(Math.ceil(advance) + cell_padding, widest_text_room)
}

// The room a text takes on one line in a cell, whole at its size: an amount never wraps,
// and a column that gives way knows from it when its text takes two lines.
function figure_room(advance) {
    return Math.ceil(advance) + cell_padding
}

// The room of the longest word of `text` in a cell at the size of `metrics`, with the pixel
// a drawn line may take beyond its measured advance (as a two-line text's room has it): a
// column brought down to its longest word keeps that word whole.
function word_room(metrics, text) {
    let word = 0
    for (const part of String(text).split(/\s+/)) {
        word = Math.max(word, metrics.advanceWidth(part))
    }
    return Math.ceil(word) + cell_padding + 1
}

// The width of the longest part of `text` that a wrapped line keeps whole, at the size of
// `metrics` (a FontMetrics), with the pixel a drawn line may take beyond its measured advance:
// a line breaks at a space or after a hyphen. A text at least that wide breaks between its
// words; a narrower one would cut a word, and is elided instead.
function longest_word(metrics, text) {
    let word = 0
    for (const part of String(text).replace(/-/g, "- ").split(/\s+/)) {
        word = Math.max(word, metrics.advanceWidth(part))
    }
    return Math.ceil(word) + 1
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
    return Math.ceil(best) + cell_padding + 1
}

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
        if (high + cell_padding + 2 <= room) {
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
        room = Math.max(room, high + cell_padding + 2)
    }
    return room
}

// The least room in a cell at the size of `metrics` in which each of `texts` that ends in a mark
// kept whole (`ends`, one a text: " (archivé)", or "" for none) shows the first twelve characters
// of what stands before its mark, the ellipsis and the mark whole, as the cell draws it (on two
// lines broken between words, or on one where its first word is wider than the cell); 0 for no
// marked texts.
function least_kept_end_room(metrics, texts, ends) {
    let room = 0
    texts.forEach((text, index) => {
        const whole = String(text)
        const end = String(ends[index] || "")
        if (end === "" || !whole.endsWith(end)) {
            return
        }
        const before = whole.slice(0, whole.length - end.length).trim()
        const shown = before.length > least_shown_characters
                    ? before.substring(0, least_shown_characters).trim() + "\u2026" + end : whole
        const two_lines = least_two_line_room(metrics, shown)
        const first_word = word_room(metrics, whole.trim().split(/\s+/)[0])
        room = Math.max(room, first_word <= two_lines ? two_lines
                                                      : Math.min(first_word, drawn_width(metrics, shown) + cell_padding + 2))
    })
    return room
}

// The longest line of a title on two lines at the size of `metrics`: its longest word, and
// half the title when that is longer.
function title_line(metrics, title) {
    let word = 0
    for (const part of String(title).split(" ")) {
        word = Math.max(word, metrics.advanceWidth(part))
    }
    return Math.max(word, metrics.advanceWidth(String(title)) / 2)
}

// The room of a column title at the header's size (`metrics`, a font metrics of it): its
// longest word, and half the title when it is longer, for the title wraps onto two lines.
function title_room(metrics, title) {
    return Math.ceil(title_line(metrics, title)) + title_padding
}

// The room of a column title shrunk to the least readable size, on two lines: its longest
// word, or half the title when that is longer, measured at the header's size (`metrics`) and
// scaled down, with a pixel to spare for the rounding of the shrunk size.
function least_title_room(metrics, title) {
    return Math.ceil(title_line(metrics, title) * least_title_pixel_size / metrics.font.pixelSize) + 1
           + title_padding
}

// The room of the actions column's title: centred with no padding, at the header's size
// (`metrics`; one title row, one size), with two pixels to spare.
function actions_title_room(metrics, title) {
    return Math.ceil(metrics.advanceWidth(String(title))) + 2
}

// The records `columns` with the rooms each record that has `metrics` and names a member as its
// role (or, where its role is a function, its `measured_role`: a member, or a function of the
// row giving the text to measure; a record whose texts end in a mark kept whole, `kept_end`, is
// measured on its role, the mark with its text) does not give itself, measured on the texts that
// role shows of `rows` (a list model or an array):
//   need   its widest text drawn on one line (drawn_width) with the cell's padding, or on its badge where the record
//          says `badge` or `tone`; where it says `two_lines`, the least room in which each of its
//          texts takes two lines. Given `title_metrics` (the header's size), a column that keeps
//          its width, or whose record says `holds_title`, is no narrower than its title's room;
//   word   for a column that gives way, the longest word of its texts;
//   least  for a column that gives way, the room of twelve characters of each (and where the record
//          says `kept_end`, of twelve characters before each text's mark, the ellipsis and the mark);
//   two_line_room
//          for a column that gives way, the least room in which each of its texts takes two lines
//          (least_two_line_room): where a text breaks matters, so that "Girokonto → Tagesgeld
//          Sparkonto" wants the room of its longer line, well over half its one-line room;
//   floor  where the record says `title_shrinks` (a long title over short texts), its widest
//          text on one line, or its title at the least readable size where that is more; where
//          it says `tone`, its need: a state keeps its words on one line on its badge.
// A record's `icon_room` is added to the rooms of the texts drawn after its icon: every text, or
// where its `icon` is a function of the row, those of the rows it gives an icon. The records
// given are unchanged.
function measured(columns, rows, title_metrics) {
    // Read here, so that a binding measuring a table measures again once the titles' metrics
    // have their font (a metrics object whose font is bound is measured before it is set).
    const title_font = title_metrics ? title_metrics.font : null
    return (columns || []).map(column => {
        // A text that ends in a mark kept whole (`kept_end`: " (archivé)") is measured as it is
        // drawn, its mark with it.
        const role = !column ? undefined
                   : typeof column.role === "string" || typeof column.kept_end === "function" ? column.role
                   : column.measured_role
        if (!column || !column.metrics || (typeof role !== "string" && typeof role !== "function")) {
            return column
        }
        const gives = column.gives_way !== undefined && column.gives_way >= 0
        // A record measured already (by its page) is left as it is, its rows not read again.
        if (column.need !== undefined && (!gives || (column.word !== undefined && column.least !== undefined))
                && (!(column.tone || column.title_shrinks) || column.floor !== undefined)) {
            return column
        }
        const metrics = column.metrics
        const texts = ListModels.texts(rows, role)
        // A text whole on its one line: in the cell, or on its badge.
        const one_line_room = (advance) => column.badge ? Math.ceil(advance) + badge_padding
                                         : column.tone ? text_room(advance) + tone_badge_padding
                                         : figure_room(advance)
        // The texts drawn after the icon, and the others.
        const after_icon = []
        const plain = []
        const icon = column.icon_room || 0
        const icon_of_row = typeof column.icon === "function" ? column.icon : null
        texts.forEach((text, index) => {
            const row = icon > 0 && icon_of_row ? ListModels.row_at(rows, index) : null
            const has_icon = icon > 0 && (!icon_of_row || (row !== null && String(icon_of_row(row) || "") !== ""))
            if (has_icon) {
                after_icon.push(text)
            } else {
                plain.push(text)
            }
        })
        // (A loop, not a spread: a list holds thousands of rows.)
        const widest = (list) => list.reduce((most, text) => Math.max(most, drawn_width(metrics, text)), 0)
        const with_icon = (room, list) => list.length > 0 ? room + icon : 0
        const copy = Object.assign({}, column)
        if (copy.need === undefined) {
            copy.need = column.two_lines
                ? texts.reduce((most, text) => Math.max(most, least_two_line_room(metrics, text)), 0)
                : one_line_room(Math.max(widest(plain), with_icon(widest(after_icon), after_icon)))
            if (title_font && (!gives || column.holds_title) && column.title !== undefined) {
                copy.need = Math.max(copy.need, title_room(title_metrics, column.title))
            }
        }
        if (gives && copy.word === undefined) {
            copy.word = Math.max(word_room(metrics, plain.join(" ")),
                                 with_icon(word_room(metrics, after_icon.join(" ")), after_icon))
        }
        if (gives && copy.two_line_room === undefined) {
            const two_lines = (list) => list.reduce((most, text) => Math.max(most, least_two_line_room(metrics, text)),
                                                    0)
            copy.two_line_room = Math.max(two_lines(plain), with_icon(two_lines(after_icon), after_icon))
        }
        if (gives && copy.least === undefined) {
            copy.least = Math.max(least_shown_room(metrics, plain),
                                  with_icon(least_shown_room(metrics, after_icon), after_icon))
            // A text that ends in a mark kept whole keeps the mark and the start of what stands
            // before it.
            if (typeof column.kept_end === "function") {
                const ends = texts.map((text, index) => column.kept_end(ListModels.row_at(rows, index)))
                copy.least = Math.max(copy.least, least_kept_end_room(metrics, texts, ends))
            }
        }
        if (column.tone && copy.floor === undefined) {
            copy.floor = copy.need
        }
        if (column.title_shrinks && copy.floor === undefined) {
            copy.floor = Math.max(one_line_room(widest(texts)),
                                  title_metrics && column.title !== undefined
                                      ? least_title_room(title_metrics, column.title) : 0)
        }
        return copy
    })
}
