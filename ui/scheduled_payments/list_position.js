.pragma library

// A reload hands the lists of this page new models (a switch, a posting, another page's
// change). Put in as they are, the list would jump back to its first row; here the rows
// come back where the user had scrolled them, as far as the new rows reach.
function replace_model(list, model) {
    const offset = list.contentY - list.originY
    list.model = model
    list.forceLayout()
    const room = Math.max(0, list.contentHeight - list.height)
    list.contentY = list.originY + Math.min(Math.max(offset, 0), room)
}
