.pragma library

// The refusal that stands under `field` of a form that holds one per field: the one its line
// shows while the line names that field, else the one kept for the field beside it (a list of
// texts by field number, empty where a field holds none).
function under(field, refused_field, shown, kept) {
    if (refused_field === field) return shown
    return (kept && kept[field]) || ""
}

// The first of a form's `rows` ([its refusal's words, the slot that shows them, the field
// they refuse], in the form's order) that holds a refusal, as [slot, field], or null: what
// the form's RefusalInView brings into view.
function first_shown(rows) {
    for (const [words, slot, field] of rows) {
        if (words !== "" && slot && slot.visible) return [slot, field]
    }
    return null
}
