pragma Singleton
import QtQml

// What the window's editors hold that is not saved, kept outside the pages: only the page
// shown exists, while an editor stays open through visits to other pages. Each editor keeps
// here, under its name, the values it opened with, so that its page made again measures
// from that opening and not from what was typed before the visit; and whether it holds
// changes now, so that leaving the program knows whether anything typed would be lost.
QtObject {
    id: root

    // Name → { opening, taken, unsaved, asking }.
    property var editors: ({})
    // Some editor holds changes; some editor's question is up.
    property bool unsaved: false
    property bool asking: false

    // The values `name` took when it opened `opening`, or "" where it took none.
    function taken(name: string, opening: string): string {
        const editor = root.editors[name]
        return editor && editor.opening === opening ? editor.taken : ""
    }

    function remember(name: string, opening: string, taken: string) {
        const editor = root.editors[name] ?? { unsaved: false, asking: false }
        editor.opening = opening
        editor.taken = taken
        root.editors[name] = editor
    }

    function set_state(name: string, unsaved: bool, asking: bool) {
        const editor = root.editors[name] ?? { opening: "", taken: "" }
        editor.unsaved = unsaved
        editor.asking = asking
        root.editors[name] = editor
        root.sum_up()
    }

    function forget(name: string) {
        delete root.editors[name]
        root.sum_up()
    }

    function sum_up() {
        const all = Object.values(root.editors)
        root.unsaved = all.some(editor => editor.unsaved)
        root.asking = all.some(editor => editor.asking)
    }
}
