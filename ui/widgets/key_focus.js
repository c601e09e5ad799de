.pragma library

// A one-line field holds one value, proposed by the program or typed by the user. Reached from
// the keyboard (Tab, Shift+Tab, or the field a surface opens on) its text is selected whole, so
// that what is typed replaces it rather than go on after it; a click puts the cursor where it
// lands. Call as the field takes the active focus.
function select_on_key_focus(field) {
    if (field.focusReason !== Qt.MouseFocusReason) field.selectAll()
}
