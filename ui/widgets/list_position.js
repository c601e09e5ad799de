.pragma library
.import Quillmoor 1.0 as Quillmoor

// A reload hands a list a new model (a switch, a posting, another page's change, a folder's
// new listing). Put in as it is, the list would jump back to its first row; here the rows
// come back where the user had scrolled them, as far as the new rows reach. That is the
// window's own move (ViewPlace): the keyboard handed to a row of the new model is still
// brought into view in the list.
function replace_model(list, model) {
    const offset = list.contentY - list.originY
    list.model = model
    list.forceLayout()
    const room = Math.max(0, list.contentHeight - list.height)
    Quillmoor.ViewPlace.place(list, list.originY + Math.min(Math.max(offset, 0), room))
}
