.pragma library

// Reading the lists that widgets are given: the window's list models (a count and get(row))
// or plain arrays, as hosts and tests pass them.

function row_count(model) {
    if (!model) {
        return 0
    }
    if (Array.isArray(model)) {
        return model.length
    }
    // A table is given its rows in place (a save, a language change): a binding that reads the
    // rows through here follows the list model's change count, so that it measures and lays out
    // the rows as they are now, not as the model was installed.
    void model.revision
    return model.count !== undefined ? model.count : 0
}

// The whole row (a record or a text); null outside the list.
function row_at(model, index) {
    if (index < 0 || index >= row_count(model)) {
        return null
    }
    return Array.isArray(model) ? model[index] : model.get(index)
}

// The rows `first` to `last` of `model` (a list model or an array) that it holds, in order:
// none where `first` is below 0. `revision`, the list model's change count, is passed by the
// calling binding so that it follows rows changed in their slots.
function rows_between(model, first, last, revision) {
    const rows = []
    if (first < 0) {
        return rows
    }
    const end = Math.min(last, row_count(model) - 1)
    for (let i = first; i <= end; ++i) {
        rows.push(row_at(model, i))
    }
    return rows
}

// Every row of `model`, in order (see rows_between).
function rows_of(model, revision) {
    return rows_between(model, 0, row_count(model) - 1, revision)
}

// The longest text (by characters) of one field over the rows; "" for no rows.
function longest_text(model, field) {
    let longest = ""
    const count = row_count(model)
    for (let i = 0; i < count; ++i) {
        const text = text_of(row_at(model, i), field)
        if (text.length > longest.length) {
            longest = text
        }
    }
    return longest
}

// The widest of one field's texts over the rows as `metrics` (a font metrics) draws them, in
// pixels; 0 for no rows. Texts of one length differ in width ("CHF" beside "€"): a column
// measured by its longest text by characters may still cut or shrink a wider one.
function widest_advance(metrics, model, field) {
    let widest = 0
    for (const text of texts(model, field)) {
        widest = Math.max(widest, metrics.advanceWidth(text))
    }
    return widest
}

// The text `field` (a member's name, or a function of the row) gives `row`; "" where it gives
// none.
function text_of(row, field) {
    const value = !row || field === undefined ? undefined : typeof field === "function" ? field(row) : row[field]
    return value === undefined || value === null ? "" : String(value)
}

// The texts of one field (see text_of) over the rows, "" where a row has none.
function texts(model, field) {
    const result = []
    const count = row_count(model)
    for (let i = 0; i < count; ++i) {
        result.push(text_of(row_at(model, i), field))
    }
    return result
}

// Some fields of every row, row by row: what an editor's rows hold, to compare with what
// they held. `revision` is the list model's change count, passed by the calling binding so
// that it follows rows changed in their slots (a typed split amount, a ticked owner).
function field_values(model, fields, revision) {
    const values = []
    const count = row_count(model)
    for (let i = 0; i < count; ++i) {
        const row = row_at(model, i)
        values.push(fields.map(field => row && row[field] !== undefined ? row[field] : null))
    }
    return values
}
