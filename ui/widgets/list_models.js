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
    return model.count !== undefined ? model.count : 0
}

// The whole row (a record or a text); null outside the list.
function row_at(model, index) {
    if (index < 0 || index >= row_count(model)) {
        return null
    }
    return Array.isArray(model) ? model[index] : model.get(index)
}
