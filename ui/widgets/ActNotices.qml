import QtQuick

// What a page says of its user's last act (a rule switched, a month copied, a password set)
// goes with the next act on that page, whichever it is — a post, a save, a new item, a delete —
// not only with an act that happens to reload what the notice names. The page names its acts,
// the signals it raises for them, once in `acts`; every notice of the page forgets on
// `forget`, raised as an act starts and before its result comes. An act that brings a notice
// of its own sets it after.
QtObject {
    id: root

    required property QtObject page
    required property var acts
    // The notices that go, by their object names, for the walks over every page's notices.
    property var notices: []

    signal forget()

    Component.onCompleted: {
        for (const act of root.acts) {
            const raised = root.page[act]
            if (raised === undefined || raised.connect === undefined) {
                console.error("ActNotices: the page raises no act named " + act)
                continue
            }
            raised.connect(() => root.forget())
        }
    }
}
