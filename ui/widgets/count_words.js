.pragma library

// Whether a count takes the singular word beside it: one alone, in every language ("1 actif",
// "0 actifs", "0 assets"). The controllers' counts follow the same rule.
function singular(count) {
    return Number(count) === 1
}
