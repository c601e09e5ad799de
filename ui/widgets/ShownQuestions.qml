pragma Singleton
import QtQml

// The questions shown in the window now. A question covers the area of the host that asks it;
// while any is up, the window's other parts (the side bar, the settings page's heading and
// margins) lie under a shade of their own and take no click, so the whole window waits for the
// answer.
QtObject {
    id: root

    property var shown: []
    // Some question shown covers only its host's area (a page, a section): the rest of the
    // window shades itself. A question laid over the whole window shades it all itself.
    readonly property bool any: root.shown.some(card => !card.covers_window)

    function set_shown(card: var, is_shown: bool) {
        const others = root.shown.filter(other => other !== card)
        root.shown = is_shown ? others.concat([card]) : others
    }
}
