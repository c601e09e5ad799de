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
    }

    // Taken once the turn that opened the item is over: the controller fills its values
    // one by one after naming it.
    property Timer later: Timer {
        interval: 0
        onTriggered: root.take()
    }
    onOpenChanged: root.later.restart()
    onOpeningChanged: root.later.restart()
}
