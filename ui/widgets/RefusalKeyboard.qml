import QtQml
import QtQuick

// Where a refusal leaves the keyboard, the same in every form. Only a refusal that answers a
// press of the form's action (its footer's button, Return in one of its fields) takes the
// keyboard to the field it names, brought into view with it: the field pressed from may be
// scrolled away with the keyboard in it. Any other refusal (one a check raises again at each
// edit, coming and going while the user types in another field, or the same refusal placed
// again as the form re-flows) stands under its field and leaves the keyboard where it is, so
// that every key lands in the field the user types in and Tab goes on from there.
// The form runs its action through `press` (and places a refusal still standing after it),
// tells `refusal_changed` whenever the refusal it shows changes, and moves the keyboard, once
// the refusal is placed, only where `take_keyboard` says so.
QtObject {
    id: root

    // True while the work the action started runs (its button and fields disabled): the
    // press's refusal may come once that work answers.
    property bool busy: false

    // Private: a press is being answered, and the refusal shown came from one and has not
    // taken the keyboard yet.
    property bool answering: false
    property bool keyboard_wanted: false

    // Runs the form's action as the answer to a press: a refusal it leaves standing, new or
    // the same as before, takes the keyboard once placed.
    function press(action) {
        root.answering = true
        root.keyboard_wanted = true
        action()
        if (!root.busy) root.answering = false
    }
    // The refusal shown changed: it takes the keyboard once placed only if it answers a press.
    function refusal_changed() {
        root.keyboard_wanted = root.answering
    }
    // Whether the keyboard goes to the refused field now; it does once for each press.
    function take_keyboard() {
        const wanted = root.keyboard_wanted
        root.keyboard_wanted = false
        return wanted
    }

    // The work's answer sets the refusal and ends the busy state in one turn, in either order:
    // the press is answered once that turn is over.
    onBusyChanged: if (!root.busy && root.answering) root.answer_turn.restart()
    property Timer answer_turn: Timer {
        interval: 0
        onTriggered: if (!root.busy) root.answering = false
    }
}
