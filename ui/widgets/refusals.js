.pragma library

// The refusal that stands under `field` of a form that holds one per field: the one its line
// shows while the line names that field, else the one kept for the field beside it (a list of
// texts by field number, empty where a field holds none).
function under(field, refused_field, shown, kept) {
    if (refused_field === field) return shown
    return (kept && kept[field]) || ""
}
