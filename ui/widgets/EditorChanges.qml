import QtQml
import QtQuick

// What an editor beside a list holds that is not saved: its values as they stood when the
// item opened, against its values now. A click elsewhere (another row, a new item, the
// shade around the editor) goes through `request`: it runs at once while nothing typed
// would be lost, and otherwise waits for the user's answer to the question the host shows
// while `asking` holds: `keep` goes on editing, `discard` drops what was typed and runs it.
QtObject {
    id: root

    // Whether the editor is open, and what names the item it shows: a new item opened is
    // taken as it stands once the controller has filled it.
    property bool open: false
    property string opening: ""
    // The values the user edits, in any fixed order.
    property var values: []

    property string taken: ""
    readonly property bool unsaved: root.open && root.taken !== "" && JSON.stringify(root.values) !== root.taken

    property var pending: null
    readonly property bool asking: root.pending !== null

    function take() {
        root.taken = root.open ? JSON.stringify(root.values) : ""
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
        if (action) action()
        // The item the action opened is taken as it stands, also where it is named as the
        // dropped one was (a new item after a new item).
        root.later.restart()
    }

    // Taken once the turn that opened the item is over: the controller fills its values
    // one by one after naming it.
    property Timer later: Timer {
        interval: 0
        onTriggered: root.take()
    }
    // Nothing is unsaved until the item opened is taken.
    onOpenChanged: {
        root.taken = ""
        root.later.restart()
    }
    onOpeningChanged: {
        root.taken = ""
        root.later.restart()
    }
}
