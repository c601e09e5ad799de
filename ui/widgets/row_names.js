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

// The minus sign an amount is heard with when the eye reads it as money out by where or how it
// is drawn, not by a sign of its own: in the debit column, or in a signed column coloured as a
// loss (`negative`, the row's amount_sign). An expense is then never heard in an income's words.
function heard_amount(record, text, negative) {
    const out = record.colour === "debit" || (record.colour === "signed" && negative === true)
    return out && !/^[-\u2212+]/.test(text) ? "\u2212" + text : text
}

// What a table's row says of itself, in a few words, from the texts it shows one a column of
// `layout` (TableColumns.cell_texts): the row's name (its emphasised column), then the texts of
// the columns whose record says `summary` (a date, an amount with its sign, heard_amount) where
// the name alone would not tell two rows apart; the first text shown where no column is
// emphasised. `negative` says the row's amount is money out (its amount_sign).
function summary(layout, texts, negative) {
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
        const record = TableColumns.record(layout, i)
        if (i !== named_by && record.summary && texts[i] !== "") {
            said.push(heard_amount(record, String(texts[i]), negative))
        }
    }
    if (said.length === 0) {
        const first = texts.find((text) => text !== "")
        return first !== undefined ? first : ""
    }
    return joined(said)
}

// What a keyed row says of itself: it has no button to carry its summary, so it is heard whole,
// each text it shows after its column's title ("Date: 05/01/2027, Libellé: Loyer, Montant:
// −950,00 €"), an amount with its sign (heard_amount); a column without a title gives its text
// alone, an empty cell nothing.
function whole(layout, texts, negative) {
    texts = texts || []
    const titles = TableColumns.titles_of_layout(layout)
    const said = []
    for (let i = 0; i < texts.length; ++i) {
        const text = String(texts[i] === undefined || texts[i] === null ? "" : texts[i]).trim()
        if (text === "") continue
        const heard = heard_amount(TableColumns.record(layout, i), text, negative)
        const title = String(titles[i] || "").trim()
        said.push(title !== "" ? title + ": " + heard : heard)
    }
    return joined(said)
}
