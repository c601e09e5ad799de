import QtQuick
import QtTest
import Quillmoor
import "qrc:/qt/qml/Quillmoor/widgets/table_columns.js" as TableColumns

// A row's buttons are heard by their action and their row: in a table of one rule's
// occurrences, all of one label, no two buttons of any action share a name, and each says its
// action first. The actions are every action a row shows (its loaders named "*_action") and
// its interactive badge: an action added without its row's summary fails here.
Item {
    id: scene
    width: 1100
    height: 400

    // A rule coming due month after month: its label alike on every row, its date and amount
    // telling the rows apart.
    readonly property var occurrences: [
        { id: 1, date: "05/01/2027", label: "Loyer", account: "Courant", amount: "−950,00 €", status: "Prévue" },
        { id: 2, date: "05/02/2027", label: "Loyer", account: "Courant", amount: "−950,00 €", status: "Prévue" },
        { id: 3, date: "05/03/2027", label: "Loyer", account: "Courant", amount: "−980,00 €", status: "Prévue" }
    ]
    readonly property var columns: TableColumns.layout([
        { title: "Date", role: "date", width: 96, summary: true },
        { title: "Libellé", role: "label", emphasis: true, width: 130, flex: 3 },
        { title: "Compte", role: "account", width: 100 },
        { title: "Montant", role: "amount", width: 110, align: "right", summary: true },
        { title: "Statut", role: "status", badge: true, width: 112, align: "center" }
    ], 260)

    Column {
        id: table
        y: 20
        width: 1000
        Repeater {
            id: rows
            model: scene.occurrences
            TableRow {
                required property var modelData
                width: 1000
                columns: scene.columns
                source: modelData
                show_edit: true
                show_delete: true
                show_history: true
                show_post: true
                status_badge_interactive: true
                status_badge_tooltip: "Désactiver la règle"
            }
        }
    }

    TestCase {
        name: "RowNames"
        when: windowShown

        // What each row's buttons are heard as: the element that stands for each (its key
        // activator), by the loader or badge it lies in, row by row.
        function heard_buttons(row) {
            const heard = []
            const visit = (item, part) => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    const name = child.objectName || ""
                    const inner = name.endsWith("_action") || name === "status_badge" ? name : part
                    if (child.key_activator === true && inner !== "") {
                        heard.push({ part: inner, name: child.Accessible.name })
                    }
                    visit(child, inner)
                }
            }
            visit(row, "")
            return heard
        }

        function test_no_two_buttons_of_a_table_share_a_name() {
            tryVerify(() => rows.count === scene.occurrences.length)
            const names = {}
            let parts = null
            for (let r = 0; r < rows.count; ++r) {
                const row = rows.itemAt(r)
                compare(row.Accessible.role, Accessible.Row)
                compare(row.Accessible.name, row.accessible_summary)
                const heard = heard_buttons(row)
                const shown = heard.map((button) => button.part).sort().join(",")
                if (parts === null) {
                    parts = shown
                    // Edit, delete, history, post and the badge.
                    compare(heard.length, 5, shown)
                } else {
                    compare(shown, parts, "every row shows the same actions")
                }
                for (const button of heard) {
                    verify(!(button.name in names), "\"" + button.name + "\" is heard on two rows")
                    names[button.name] = true
                    verify(button.name.endsWith(" — " + row.accessible_summary),
                           button.part + ": \"" + button.name + "\" does not say its row")
                    verify(button.name.length > row.accessible_summary.length + 3,
                           button.part + ": \"" + button.name + "\" says no action")
                }
            }
        }

        function test_a_row_is_heard_by_its_name_then_what_tells_it_apart() {
            tryVerify(() => rows.count === scene.occurrences.length)
            compare(rows.itemAt(0).accessible_summary, "Loyer, 05/01/2027, −950,00 €")
            compare(rows.itemAt(2).accessible_summary, "Loyer, 05/03/2027, −980,00 €")
        }
    }
}
