.pragma library

// What every screen shows while its answer comes (a list's page, a chart, a card's figures, the
// forecast), so that one is not "Actualisation…" where another says "Calcul…" or fades its rows
// to a depth of its own: the one word, which `LoadingNote` draws where the answer will stand and
// a figure not read yet reads as, and the depth at which what the answer replaces stays drawn
// meanwhile. The language is an argument so that a binding calling it is evaluated again when
// the language changes.
function word(language_index) {
    return qsTranslate("Loading", "Chargement…")
}

// Rows or a chart of the answer before, kept under the word: drawn, not read as the answer.
const faded = 0.35

// `value` once it is read; the word while `busy`.
function value_or_word(busy, value, language_index) {
    return busy ? word(language_index) : value
}
