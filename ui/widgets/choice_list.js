.pragma library

// Where a combo box's list opens, in the field's coordinates: below the field when the
// whole list fits there, otherwise on the side with more room (above: its bottom on the
// field's top). Never laid over the field: the entry under the pointer that opened it would
// take the highlight from the entry chosen. The window's margin keeps the list off its edges.
function list_y(field_top_in_window, field_height, list_height, window_height, margin) {
    const below = window_height - margin - (field_top_in_window + field_height)
    const above = field_top_in_window - margin
    if (list_height <= below || below >= above) {
        return field_height
    }
    return -Math.min(list_height, above)
}

// The list's height on the side `list_y` chose: whole when it fits there, otherwise cut to
// the room on that side. A list left taller than that room was pushed back into the window
// by the toolkit, over its own field.
function list_height(field_top_in_window, field_height, list_height, window_height, margin) {
    const below = window_height - margin - (field_top_in_window + field_height)
    const above = field_top_in_window - margin
    const room = list_y(field_top_in_window, field_height, list_height, window_height, margin) >= 0 ? below : above
    return Math.max(0, Math.min(list_height, room))
}

// The entries of a category list a user can choose, in the list's order, each with its value
// and its button: the first label where `first` is shown, then every option of the rows of
// `rows` (a Repeater of CategoryChoiceRow) below its group's header.
function entries(first, rows) {
    const found = []
    if (first && first.visible) {
        found.push({ value: 0, button: first })
    }
    for (let i = 0; rows && i < rows.count; ++i) {
        const row = rows.itemAt(i)
        const button = row && !row.is_header ? row.option : null
        if (button) {
            found.push({ value: row.value, button: button })
        }
    }
    return found
}
