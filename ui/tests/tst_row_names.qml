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

    // The two ways a table draws an amount's side: in a credit or a debit column, or in one
    // column coloured by the row's sign.
    readonly property var sided_columns: TableColumns.layout([
        { title: "Date", role: "date", width: 96, summary: true },
        { title: "Libellé", role: "label", emphasis: true, width: 130, flex: 3 },
        { title: "Crédit", role: "credit", colour: "credit", width: 110, align: "right", summary: true },
        { title: "Débit", role: "debit", colour: "debit", width: 110, align: "right", summary: true }
    ], 100)
    readonly property var signed_columns: TableColumns.layout([
        { title: "Date", role: "date", width: 96, summary: true },
        { title: "Libellé", role: "label", emphasis: true, width: 130, flex: 3 },
        { title: "Montant", role: "amount", colour: "signed", width: 110, align: "right", summary: true }
    ], 100)

    Component {
        id: row_component
        TableRow {
            width: 1000
            show_edit: true
        }
    }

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

        // An expense and an income of the same words are heard apart: money out is heard with
        // its minus sign, however the table draws its side (its column, or its colour), and an
        // amount that carries its own sign is heard with that sign once.
        function test_an_amount_is_heard_with_its_sign_data() {
            const day = "02/01/2027"
            const label = "Nationwide mortgage"
            const figure = "1 234 567,89 £"
            return [
                { tag: "in the debit column", columns: scene.sided_columns, sign: AmountSigns.negative,
                  source: { date: day, label: label, credit: "", debit: figure },
                  heard: label + ", " + day + ", \u2212" + figure },
                { tag: "in the credit column", columns: scene.sided_columns, sign: AmountSigns.positive,
                  source: { date: day, label: label, credit: figure, debit: "" },
                  heard: label + ", " + day + ", " + figure },
                { tag: "coloured as money out", columns: scene.signed_columns, sign: AmountSigns.negative,
                  source: { date: day, label: label, amount: figure },
                  heard: label + ", " + day + ", \u2212" + figure },
                { tag: "coloured as money in", columns: scene.signed_columns, sign: AmountSigns.positive,
                  source: { date: day, label: label, amount: figure },
                  heard: label + ", " + day + ", " + figure },
                { tag: "its own sign", columns: scene.signed_columns, sign: AmountSigns.negative,
                  source: { date: day, label: label, amount: "\u2212" + figure },
                  heard: label + ", " + day + ", \u2212" + figure },
            ]
        }

        function test_an_amount_is_heard_with_its_sign(data) {
            const row = createTemporaryObject(row_component, scene, { columns: data.columns, source: data.source,
                                                                      amount_sign: data.sign })
            verify(row)
            compare(row.accessible_summary, data.heard)
            compare(row.Accessible.name, data.heard)
        }

        function test_a_row_is_heard_by_its_name_then_what_tells_it_apart() {
            tryVerify(() => rows.count === scene.occurrences.length)
            compare(rows.itemAt(0).accessible_summary, "Loyer, 05/01/2027, −950,00 €")
            compare(rows.itemAt(2).accessible_summary, "Loyer, 05/03/2027, −980,00 €")
        }
    }
}
