.pragma library
.import "table_columns.js" as TableColumns

// How a row's buttons are heard: by their action and by the row they act on. A screen reader
// that lands on a row's "Modifier" after a save or a deletion must tell which line holds the
// keyboard, and forty "Modifier" in one table tell nothing.

// The button's accessible name: its action, then the row's summary ("Modifier — Loyer").
function named(action, summary) {
    const said = String(summary || "").trim()
    return said !== "" ? action + " — " + said : action
}

// The texts that say something, one after the other ("Loyer, 05/01/2027, −950,00 €").
function joined(texts) {
    return (texts || []).map((text) => String(text === undefined || text === null ? "" : text).trim())
        .filter((text) => text !== "").join(", ")
}

// What a table's row says of itself, in a few words, from the texts it shows one a column of
// `layout` (TableColumns.cell_texts): the row's name (its emphasised column), then the texts of
// the columns whose record says `summary` (a date, an amount) where the name alone would not
// tell two rows apart; the first text shown where no column is emphasised.
function summary(layout, texts) {
    texts = texts || []
    const said = []
    let named_by = -1
    for (let i = 0; i < texts.length; ++i) {
        if (TableColumns.record(layout, i).emphasis && texts[i] !== "") {
            named_by = i
            said.push(texts[i])
            break
        }
    }
    for (let i = 0; i < texts.length; ++i) {
        if (i !== named_by && TableColumns.record(layout, i).summary && texts[i] !== "") {
            said.push(texts[i])
        }
    }
    if (said.length === 0) {
        const first = texts.find((text) => text !== "")
        return first !== undefined ? first : ""
    }
    return joined(said)
}
