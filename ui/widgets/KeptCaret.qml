import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// Where a one-line field's keyboard goes as the field takes it: the one rule of every text and
// date field of the program. Its value is the program's proposal (today's date in a new
// transaction, a new account's zero balance: the form says so by `proposed`), a stored value, or
// what the user typed.
// - Reached by Tab or Shift+Tab, or as the field a surface opens on, the field holds its value
//   selected whole, so that what is typed replaces it (the desktop's habit).
// - Given back (a question answered, its page shown again, a refusal, a list closed), it holds
//   what the user left: the caret and the selection as they stood when the keyboard went, for
//   the text it held then, so that the next key goes on with the typing.
// - A click puts the caret where it lands, save on a proposal the user has not typed in: the
//   click selects it whole once answered (unless the press dragged a selection of its own), so
//   the selection shows that typing replaces it, and Backspace or an arrow acts on it as on any
//   selection.
QtObject {
    id: root

    // The text input it keeps the caret of.
    required property QQC.TextField field
    // Whether the form holds the field's text as its own proposal, not a stored value.
    property bool proposed: false
    // Whether the text is the user's: typed (or picked from the field's list) since the program
    // last wrote it. A proposal typed in is the user's value.
    readonly property bool typed: root.typed_text !== null && root.typed_text === root.field.text
    readonly property bool holds_proposal: root.proposed && !root.typed
    // A field that masks its text (a password) keeps no copy of it: nothing here, and so nothing
    // a note of the page carries across a visit, holds what was typed. It knows that the field
    // still holds the text it left the caret in while no change came with the keyboard away.
    readonly property bool masked: root.field.echoMode !== TextInput.Normal

    // Private: the text the user last typed; where the caret and the selection's other end
    // stood in the text `left_text` while the field held the keyboard; a click on a proposal
    // that selects it once released.
    property var typed_text: null
    property var left_text: null
    property int left_caret: 0
    property int left_anchor: 0
    property bool left_masked: false
    property bool select_on_release: false
    property bool arriving: false

    // Noted only while the field holds the keyboard: the field that loses it drops its selection
    // and shows its start, which is not where the user left it.
    function note() {
        const input = root.field
        if (!input.activeFocus || root.arriving) return
        if (root.masked) root.left_masked = true
        else root.left_text = input.text
        root.left_caret = input.cursorPosition
        root.left_anchor = input.selectionStart === input.cursorPosition ? input.selectionEnd : input.selectionStart
    }

    // Called as the field takes the active focus. The selection Tab makes over what the user
    // typed is the program's, not where the user left the typing: a field given back after Tab
    // passed through it still holds the caret the user left.
    function arrive() {
        const input = root.field
        const left_here = root.masked ? root.left_masked
                                      : root.left_text !== null && root.left_text === input.text
        let kept = false
        root.arriving = true
        root.select_on_release = false
        if (KeyActivators.moved_by_tab()) {
            input.selectAll()
            kept = left_here && root.typed
        } else if (input.focusReason === Qt.MouseFocusReason) {
            // The click places its caret as it takes the keyboard, on its press or its release:
            // the proposal is selected once the click is answered.
            root.select_on_release = root.holds_proposal
            root.clicked_since_arrival = true
            if (root.holds_proposal) root.after_click.restart()
        } else if (left_here) {
            if (root.left_anchor === root.left_caret) input.cursorPosition = root.left_caret
            else input.select(root.left_anchor, root.left_caret)
        } else {
            input.selectAll()
        }
        root.arriving = false
        if (!kept) root.note()
    }

    // Called once the click that focused the field is answered, and as its press is released.
    function released() {
        const input = root.field
        if (root.select_on_release && input.activeFocus && input.selectedText === "" && root.holds_proposal) {
            input.selectAll()
        }
        root.select_on_release = false
    }

    // Once the turn of the click is over.
    readonly property Timer after_click: Timer {
        interval: 0
        onTriggered: root.released()
    }
    // A first click on the proposal of the field holding the keyboard, once the field has placed
    // its caret on the release: the proposal selected whole, unless the press dragged a selection.
    // A click after that one places the caret where it lands, as in any text.
    property bool pressed_on_proposal: false
    property bool clicked_since_arrival: false
    readonly property Timer after_press: Timer {
        interval: 0
        onTriggered: {
            const input = root.field
            if (input.activeFocus && input.selectedText === "" && root.holds_proposal) input.selectAll()
        }
    }

    readonly property Connections watch: Connections {
        target: root.field
        function onCursorPositionChanged() { root.note() }
        function onSelectionStartChanged() { root.note() }
        function onSelectionEndChanged() { root.note() }
        // What the field writes itself for the user while the keyboard is elsewhere (a day
        // picked in its calendar) is the user's too: given back, the caret goes after it.
        function onTextEdited() {
            const input = root.field
            if (root.masked) return
            root.typed_text = input.text
            if (!input.activeFocus) {
                root.left_text = input.text
                root.left_caret = input.length
                root.left_anchor = input.length
            }
        }
        function onTextChanged() { if (!root.field.activeFocus) root.left_masked = false }
        function onActiveFocusChanged() {
            root.clicked_since_arrival = false
            if (root.field.activeFocus) root.arrive()
        }
        // The first press on a proposal in a field the program gave the keyboard (a typed path
        // shown with the keyboard in it) selects it whole once released, as a click that brings
        // the keyboard does.
        function onPressed() {
            root.pressed_on_proposal = root.field.activeFocus && root.holds_proposal && !root.clicked_since_arrival
        }
        function onReleased() {
            root.released()
            if (root.pressed_on_proposal) root.after_press.restart()
            root.pressed_on_proposal = false
            root.clicked_since_arrival = root.field.activeFocus
        }
    }
}
