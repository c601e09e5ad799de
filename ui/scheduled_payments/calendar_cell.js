.pragma library

// The amount lines of a day cell of the month grid, as plain arithmetic the cell, the grid
// (whose week rows grow to their tallest day when the view scrolls) and their tests share.
// Every line is drawn at the cell's one size: a sum takes the first of its forms that stands
// whole on one line (the full amount, then tenths of a thousand, a million..., below a
// thousand whole units). A sum no form of which stands on the line is never broken (its
// currency would stand alone): it joins the lines the cell counts in its "+N", and the sums
// after it that do stand still take their lines.

// The first line's top in the cell, below the day's number, and the height of a line.
const first_line_y = 27
const line_height = 16

// Each marker of a day (its full_text, short_text and least_text) as { text, lines, fits }
// in a line `width` px wide at the size of `metrics`: `fits` is false when not even its
// shortest form stands on the line.
function marker_forms(markers, metrics, width) {
    const forms = []
    for (const marker of markers || []) {
        const least = marker.least_text ? marker.least_text : marker.short_text
        let form = null
        for (const text of [marker.full_text, marker.short_text, least]) {
            if (form === null && text && metrics.advanceWidth(text) <= width) {
                form = { text: text, lines: 1, fits: true }
            }
        }
        forms.push(form !== null ? form : { text: least, lines: 1, fits: false })
    }
    return forms
}

// The indexes of the `forms` shown in `line_room` lines, in their order: every one that
// stands on a line while lines are left. Those that stand on no line, and those beyond the
// room, are counted in the cell's "+N".
function shown_indexes(forms, line_room) {
    const shown = []
    let used = 0
    for (let i = 0; i < forms.length; ++i) {
        if (forms[i].fits && used + forms[i].lines <= line_room) {
            used += forms[i].lines
            shown.push(i)
        }
    }
    return shown
}

// The lines a cell `height` px high has room for.
function line_room(height) {
    return Math.max(0, Math.floor((height - first_line_y - 1) / line_height))
}

// The height a cell needs to show every one of `forms` that can be shown.
function wanted_height(forms) {
    let lines = 0
    for (const form of forms) {
        if (form.fits) {
            lines += form.lines
        }
    }
    return first_line_y + lines * line_height + 1
}
