import QtQuick
import Quillmoor
import "loading.js" as Loading
import "row_arrival.js" as RowArrival

// The "Charger plus" under a list that shows its rows a page at a time, while more rows
// exist (`shown`): its press asks for them (`more`), and the keyboard goes to the first of the
// rows they add to `list`, its first control, brought into view, as the press came (ringed
// after a key, its ring waiting for the next key after a click): the user reads on where the
// list grew, not from the page's top.
Loader {
    id: root

    // The list (a ListView) the rows are added to.
    required property ListView list
    property bool shown: false
    // A page of rows is being read: the button says so and takes no press.
    property bool busy: false

    signal more()

    // The rows the list had as the press asked for more, while the rows it asked for are still
    // to come; -1 else.
    property int first_new: -1

    active: root.shown
    height: 38

    function take_first_new() {
        const row = root.first_new
        if (row < 0 || !root.list || root.list.count <= row) return
        root.first_new = -1
        RowArrival.bring_into_view(root.list, row, ListView.Contain)
        const line = root.list.itemAtIndex(row)
        if (!line) return
        // The line's first control is the next Tab stop after the line, inside it.
        const control = line.nextItemInFocusChain(true)
        for (let up = control ? control.parent : null; up; up = up.parent) {
            if (up === line) {
                KeyActivators.take_keyboard_as_pressed(control)
                return
            }
        }
    }

    // The list makes its rows as their model gives them: the first new one is there once the
    // count has grown past the rows it had.
    Connections {
        target: root.first_new >= 0 ? root.list : null
        function onCountChanged() {
            root.take_first_new()
        }
    }

    // qmllint disable unqualified
    sourceComponent: Item {
        PlainTextButton {
            objectName: "load_more_button"
            height: Math.max(38, implicitHeight)
            text: Loading.value_or_word(root.busy, qsTr("Charger plus"), UiLanguage.index)
            enabled: !root.busy
            // "Chargement…" is drawn disabled while a page loads.
            palette.disabled.buttonText: Theme.disabled_text
            onClicked: {
                root.first_new = root.list ? root.list.count : -1
                root.more()
            }
        }
    }
    // qmllint enable unqualified
}
