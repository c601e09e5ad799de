.pragma library

// Whether a count takes the singular word beside it, by the UI language's code: one alone
// in most languages, zero too in French ("0 actif", "0 assets"). The controllers' counts
// follow the same rule.
function singular(count, language_code) {
    const number = Number(count)
    return language_code === "" || language_code === "fr" ? number <= 1 : number === 1
}
