import QtQml
import QtQuick
import Quillmoor

// What an editor beside a list holds that is not saved: its values as they stood when the
// item opened, against its values now. A click elsewhere (another row, a new item, the
// shade around the editor) goes through `request`: it runs at once while nothing typed
// would be lost, and otherwise waits for the user's answer to the question the host shows
// while `asking` holds: `keep` goes on editing, `discard` drops what was typed and runs it.
// An editor with a `name` keeps its opening values in the window (`UnsavedEdits`): its page
// made again after a visit to another page measures from the item as it opened, not from
// what was typed before the visit.
QtObject {
    id: root

    // The editor's name in the window, one per editor.
    property string name: ""
    // Whether the editor is open, and what names the item it shows: a new item opened is
    // taken as it stands once the controller has filled it.
    property bool open: false
    property string opening: ""
    // The values the user edits: a list in a fixed order, or an object of named values that
    // `opened_values` gives back by the same names.
    property var values: []

    property string taken: ""
    // The values as the item opened, in the shape of `values` (a stored item's values as they
    // are stored, whatever was typed since); the values now until the item is taken.
    readonly property var opened_values: root.taken !== "" ? JSON.parse(root.taken) : root.values
    readonly property bool unsaved: root.open && root.taken !== "" && JSON.stringify(root.values) !== root.taken

    property var pending: null
    readonly property bool asking: root.pending !== null

    // Set once the page has given the editor its state, cleared as the page goes: the
    // changes around its making and its end are not the user's.
    property bool ready: false

    function take() {
        root.taken = root.open ? JSON.stringify(root.values) : ""
        if (root.name !== "" && root.taken !== "") UnsavedEdits.remember(root.name, root.opening, root.taken)
    }

    function request(action) {
        if (root.unsaved) {
            root.pending = action
        } else {
            action()
        }
    }

    function keep() {
        root.pending = null
    }

    function discard() {
        const action = root.pending
        root.pending = null
        root.taken = ""
        if (root.name !== "") UnsavedEdits.forget(root.name)
        if (action) action()
        // The item the action opened is taken as it stands, also where it is named as the
        // dropped one was (a new item after a new item).
        root.later.restart()
    }

    // An item opened is measured from the values it was taken with while the window keeps
    // them for this opening; otherwise it is taken once the turn that opened it is over.
    function reopened() {
        const kept = root.name !== "" && root.open ? UnsavedEdits.taken(root.name, root.opening) : ""
        root.taken = kept
        if (kept !== "") {
            root.later.stop()
        } else {
            if (root.name !== "") UnsavedEdits.forget(root.name)
            root.later.restart()
        }
    }

    // Taken once the turn that opened the item is over: the controller fills its values
    // one by one after naming it.
    property Timer later: Timer {
        interval: 0
        onTriggered: root.take()
    }
    // Nothing is unsaved until the item opened is taken.
    onOpenChanged: {
        if (root.ready) root.reopened()
    }
    onOpeningChanged: {
        if (root.ready) root.reopened()
    }
    onUnsavedChanged: {
        if (root.ready && root.name !== "") UnsavedEdits.set_state(root.name, root.unsaved, root.asking)
    }
    onAskingChanged: {
        if (root.ready && root.name !== "") UnsavedEdits.set_state(root.name, root.unsaved, root.asking)
    }
    Component.onCompleted: {
        root.ready = true
        root.reopened()
    }
    Component.onDestruction: {
        root.ready = false
        root.later.stop()
        // The question goes with its page; what was typed stays in the editor's state, and
        // an editor holding nothing typed is taken again as its page comes back.
        if (root.name === "") return
        if (root.unsaved) {
            UnsavedEdits.set_state(root.name, true, false)
        } else {
            UnsavedEdits.forget(root.name)
        }
    }
}
