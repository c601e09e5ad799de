import QtQuick
import QtTest
import Quillmoor
import "qrc:/qt/qml/Quillmoor/widgets/table_measure.js" as TableMeasure

// The rooms of a table's texts: twelve characters of each, and the rooms measured records take
// from the texts their role shows.
TestCase {
    name: "TableMeasure"

    FontMetrics {
        id: cell_metrics
        font.pixelSize: 14
        font.weight: 600
    }
    TextMetrics {
        id: elided
        font: cell_metrics.font
        elide: Text.ElideRight
    }

    // In the least room of a column's texts each shows at least its first twelve characters
    // before the ellipsis, on two lines broken between words (one line when its first word is
    // wider), or the whole of a shorter one; a few pixels less and one shows fewer.
    function test_least_shown_room() {
        const texts = ["Abonnement de la famille Lefèvre", "Courses", "Ménage"]
        const room = TableMeasure.least_shown_room(cell_metrics, texts)
        for (const text of texts) {
            verify(TableMeasure.two_line_shown(cell_metrics, text.split(" "), room - 14) >= Math.min(text.length, 12),
                   text)
        }
        verify(TableMeasure.two_line_shown(cell_metrics, texts[0].split(" "), room - 18) < 12, "the least room")
        verify(room < Math.ceil(cell_metrics.advanceWidth("Abonnement d\u2026")) + 12, "less than one line needs")
        // One word: one line, elided.
        const word = "Schwarzenbergerstraßenverwaltung"
        elided.text = word
        elided.elideWidth = TableMeasure.least_shown_room(cell_metrics, [word]) - 14
        compare(elided.elidedText, word.substring(0, 12) + "\u2026")
        compare(TableMeasure.least_shown_room(cell_metrics, []), 0, "no rows, no room")
        compare(TableMeasure.least_shown_room(cell_metrics, ["Ménage"]),
                Math.ceil(cell_metrics.advanceWidth("Ménage")) + 14, "a short text whole")
    }

    FontMetrics {
        id: figure_metrics
        font.pixelSize: 14
    }
    FontMetrics {
        id: title_metrics
        font.pixelSize: 12
        font.weight: 600
    }

    // A record with its cells' metrics takes its rooms from the texts its role shows: a name
    // that gives way its widest text, longest word, twelve characters of each and the room in
    // which each takes two lines; a figure its widest text, or its title's room where that is
    // more; what a record gives itself stays.
    function test_rooms_measured_from_the_role_data() {
        const rows = [{ name: "Courses", amount: "1 250,00 €", state: "Dans les limites" },
                      { name: "Abonnement de la famille", amount: "−8,10 €", state: "Dépassé" }]
        const widest = (field, metrics) => Math.max(...rows.map(row => TableMeasure.drawn_width(metrics, row[field])))
        // The least room in which each of `texts` takes two lines, `icon` px more.
        const two_lines = (texts, icon) => Math.max(...texts.map(text => TableMeasure.least_two_line_room(cell_metrics,
                                                                                                          text)))
                                           + (icon || 0)
        return [
            { tag: "a name that gives way", rows: rows,
              record: { title: "Catégorie", role: "name", gives_way: 0, metrics: cell_metrics },
              need: TableMeasure.figure_room(widest("name", cell_metrics)),
              word: TableMeasure.word_room(cell_metrics, "Abonnement"),
              least: TableMeasure.least_shown_room(cell_metrics, ["Courses", "Abonnement de la famille"]),
              two_line_room: two_lines(["Courses", "Abonnement de la famille"]) },
            { tag: "a figure, wider than its title", rows: rows,
              record: { title: "Solde", role: "amount", align: "right", metrics: figure_metrics },
              need: TableMeasure.figure_room(widest("amount", figure_metrics)) },
            { tag: "a figure under a title wider than its texts", rows: [{ amount: "1 €" }],
              record: { title: "Remboursement", role: "amount", align: "right", metrics: figure_metrics },
              need: TableMeasure.title_room(title_metrics, "Remboursement") },
            { tag: "a name whose record gives its own rooms", rows: rows,
              record: { role: "name", gives_way: 0, metrics: cell_metrics, need: 90, word: 50, least: 70 },
              need: 90, word: 50, least: 70 },
            { tag: "no rows: a name that gives way leaves its title to its floor", rows: [],
              record: { title: "Catégorie", role: "name", gives_way: 0, metrics: cell_metrics },
              need: TableMeasure.figure_room(0), word: TableMeasure.word_room(cell_metrics, ""), least: 0,
              two_line_room: 0 },
            { tag: "a column its page measures", rows: rows,
              record: { title: "État", role: "state", need: 120 }, need: 120 },
            { tag: "a role that is a function, measured on the member it names", rows: rows,
              record: { title: "Actif", role: (row) => row.name + " (archivé)", measured_role: "name", gives_way: 0,
                        metrics: cell_metrics },
              need: TableMeasure.figure_room(widest("name", cell_metrics)),
              word: TableMeasure.word_room(cell_metrics, "Abonnement"),
              least: TableMeasure.least_shown_room(cell_metrics, ["Courses", "Abonnement de la famille"]),
              two_line_room: two_lines(["Courses", "Abonnement de la famille"]) },
            { tag: "a name after its icon, whose title's room it holds", rows: [{ name: "Or" }],
              record: { title: "Désignation du compte", role: "name", gives_way: 0, icon_room: 20, holds_title: true,
                        metrics: cell_metrics },
              need: TableMeasure.title_room(title_metrics, "Désignation du compte"),
              word: TableMeasure.word_room(cell_metrics, "Or") + 20,
              least: TableMeasure.least_shown_room(cell_metrics, ["Or"]) + 20, two_line_room: two_lines(["Or"], 20) },
            { tag: "a name after its icon", rows: rows,
              record: { title: "Nom", role: "name", gives_way: 0, icon_room: 20, holds_title: true, metrics: cell_metrics },
              need: TableMeasure.figure_room(widest("name", cell_metrics) + 20),
              word: TableMeasure.word_room(cell_metrics, "Abonnement") + 20,
              least: TableMeasure.least_shown_room(cell_metrics, ["Courses", "Abonnement de la famille"]) + 20,
              two_line_room: two_lines(["Courses", "Abonnement de la famille"], 20) },
            { tag: "a role that is a function", rows: rows,
              record: { title: "État", role: (row) => row.state, metrics: cell_metrics } },
            // The icon takes room beside the texts of the rows that draw it only.
            { tag: "a label after the icon some rows draw", rows: transfer_rows,
              record: { title: "Libellé", role: "label", gives_way: 0, metrics: cell_metrics, icon_room: 20,
                        icon: row => row.is_transfer ? "transfer.svg" : "" },
              need: TableMeasure.figure_room(Math.max(TableMeasure.drawn_width(cell_metrics, "Boulangerie de la gare"),
                                                      TableMeasure.drawn_width(cell_metrics, "Vers épargne") + 20)),
              word: Math.max(TableMeasure.word_room(cell_metrics, "Boulangerie"),
                             TableMeasure.word_room(cell_metrics, "épargne") + 20),
              least: Math.max(TableMeasure.least_shown_room(cell_metrics, ["Boulangerie de la gare"]),
                              TableMeasure.least_shown_room(cell_metrics, ["Vers épargne"]) + 20),
              two_line_room: Math.max(two_lines(["Boulangerie de la gare"]), two_lines(["Vers épargne"], 20)) },
            { tag: "a label after an icon no row draws", rows: [transfer_rows[0]],
              record: { title: "Libellé", role: "label", gives_way: 0, metrics: cell_metrics, icon_room: 20,
                        icon: row => row.is_transfer ? "transfer.svg" : "" },
              need: TableMeasure.figure_room(TableMeasure.drawn_width(cell_metrics, "Boulangerie de la gare")),
              word: TableMeasure.word_room(cell_metrics, "Boulangerie"),
              least: TableMeasure.least_shown_room(cell_metrics, ["Boulangerie de la gare"]),
              two_line_room: two_lines(["Boulangerie de la gare"]) },
            { tag: "no rows: an icon takes no room", rows: [],
              record: { title: "Libellé", role: "label", gives_way: 0, metrics: cell_metrics, icon_room: 20,
                        icon: row => row.is_transfer ? "transfer.svg" : "" },
              need: TableMeasure.figure_room(0), word: TableMeasure.word_room(cell_metrics, ""), least: 0,
              two_line_room: 0 },
            // A date keeps its title's room with no rows, as with them.
            { tag: "no rows: a column that keeps its width holds its title", rows: [],
              record: { title: "Date", role: "date", metrics: figure_metrics },
              need: TableMeasure.title_room(title_metrics, "Date") },
            { tag: "texts on two lines, each broken where its longer line is shortest", rows: status_rows,
              record: { title: "Échéance", role: "status", align: "center", two_lines: true, metrics: figure_metrics },
              need: Math.max(TableMeasure.least_two_line_room(figure_metrics, "Active 3,10 % · 05/06/2026"),
                             TableMeasure.least_two_line_room(figure_metrics, "Suspendue"),
                             TableMeasure.title_room(title_metrics, "Échéance")) },
            { tag: "no rows: texts on two lines under their title", rows: [],
              record: { title: "Échéance", role: "status", align: "center", two_lines: true, metrics: figure_metrics },
              need: TableMeasure.title_room(title_metrics, "Échéance") },
            // A long title over short dates: the column comes down to its dates' room, its title
            // shrunk, but never below its title at the least readable size.
            { tag: "a long title over short texts shrinks to them", rows: [{ end: "01/05/2036" }, { end: "—" }],
              record: { title: "Voraussichtliches Ende", role: "end", align: "center", title_shrinks: true,
                        metrics: figure_metrics },
              need: TableMeasure.title_room(title_metrics, "Voraussichtliches Ende"),
              floor: Math.max(TableMeasure.figure_room(TableMeasure.drawn_width(figure_metrics, "01/05/2036")),
                              TableMeasure.least_title_room(title_metrics, "Voraussichtliches Ende")) },
            { tag: "no rows: a shrinking title at its least", rows: [],
              record: { title: "Voraussichtliches Ende", role: "end", align: "center", title_shrinks: true,
                        metrics: figure_metrics },
              need: TableMeasure.title_room(title_metrics, "Voraussichtliches Ende"),
              floor: TableMeasure.least_title_room(title_metrics, "Voraussichtliches Ende") },
            { tag: "a shrinking title whose record gives its floor", rows: [{ end: "01/05/2036" }],
              record: { title: "Fin", role: "end", title_shrinks: true, floor: 30, metrics: figure_metrics },
              need: Math.max(TableMeasure.figure_room(TableMeasure.drawn_width(figure_metrics, "01/05/2036")),
                             TableMeasure.title_room(title_metrics, "Fin")),
              floor: 30 },
            { tag: "a status on its badge", rows: [{ status: "En retard" }, { status: "À venir" }, { status: "" }],
              record: { title: "Statut", role: "status", badge: true, align: "center", metrics: figure_metrics },
              need: Math.max(Math.ceil(TableMeasure.drawn_width(figure_metrics, "En retard")) + TableMeasure.badge_padding,
                             TableMeasure.title_room(title_metrics, "Statut")) },
            // A badge whose text a function gives only some rows, under a long title.
            { tag: "a badge whose text a function gives", rows: [{ gap: "05/03/2025" }, { gap: "" }],
              record: { title: "Rapprochement des relevés", role: gap_text, measured_role: gap_text, badge: true,
                        title_shrinks: true, metrics: figure_metrics },
              need: Math.max(Math.ceil(TableMeasure.drawn_width(figure_metrics, "Écart au 05/03/2025")) + TableMeasure.badge_padding,
                             TableMeasure.title_room(title_metrics, "Rapprochement des relevés")),
              floor: Math.max(Math.ceil(TableMeasure.drawn_width(figure_metrics, "Écart au 05/03/2025")) + TableMeasure.badge_padding,
                              TableMeasure.least_title_room(title_metrics, "Rapprochement des relevés")) },
            // A state keeps its words on one line on the badge of its tone: its floor is its room.
            { tag: "a state on the badge of its tone", rows: [{ percent: 85 }, { percent: 20 }],
              record: { title: "État", role: state_text, measured_role: state_text, tone: true, align: "center",
                        metrics: figure_metrics },
              need: Math.max(TableMeasure.text_room(TableMeasure.drawn_width(figure_metrics, "Dans les limites"))
                                 + TableMeasure.tone_badge_padding,
                             TableMeasure.title_room(title_metrics, "État")),
              floor: Math.max(TableMeasure.text_room(TableMeasure.drawn_width(figure_metrics, "Dans les limites"))
                                  + TableMeasure.tone_badge_padding,
                              TableMeasure.title_room(title_metrics, "État")) }
        ]
    }

    function state_text(row) {
        return row.percent >= 80 ? "À surveiller" : "Dans les limites"
    }

    function gap_text(row) {
        return row.gap !== "" ? "Écart au " + row.gap : ""
    }

    readonly property var transfer_rows: [{ label: "Boulangerie de la gare", is_transfer: false },
                                          { label: "Vers épargne", is_transfer: true }]
    readonly property var status_rows: [{ status: "Active 3,10 % · 05/06/2026" }, { status: "Suspendue" }]

    function test_rooms_measured_from_the_role(data) {
        const given = Object.assign({}, data.record)
        const [record] = TableMeasure.measured([data.record], data.rows, title_metrics)
        compare(record.need, data.need, "need")
        compare(record.word, data.word, "word")
        compare(record.least, data.least, "least")
        compare(record.two_line_room, data.two_line_room, "two-line room")
        compare(record.floor, data.floor, "floor")
        compare(record.role, data.record.role, "the rest of the record kept")
        compare(data.record, given, "the record given unchanged")
    }

    Text {
        id: drawn
        elide: Text.ElideRight
    }

    // A column measured from its texts holds each whole on one line, its last letter too where
    // it is drawn beyond its advance (the stem of a "t" or an "f", a caron), in the cells' font.
    function test_measured_texts_are_whole_in_their_room_data() {
        return [
            { tag: "a name ending in a t", texts: ["Immobilienkredit", "Courant"], weight: 400 },
            { tag: "an f and a k in the emphasised weight", texts: ["Golf", "Kiosk"], weight: 600 },
            { tag: "a caron", texts: ["Lo\u010f"], weight: 400 }
        ]
    }

    function test_measured_texts_are_whole_in_their_room(data) {
        drawn.font.pixelSize = 14
        drawn.font.weight = data.weight
        const metrics = Qt.createQmlObject("import QtQuick; FontMetrics { font.pixelSize: 14; font.weight: "
                                           + data.weight + " }", drawn)
        const [record] = TableMeasure.measured([{ title: "", role: "name", metrics: metrics }],
                                               data.texts.map(text => ({ name: text })), null)
        for (const text of data.texts) {
            drawn.text = text
            drawn.width = record.need - TableMeasure.cell_padding
            verify(!drawn.truncated, text + " whole in " + drawn.width + " px, drawn " + drawn.implicitWidth)
        }
        metrics.destroy()
    }
}
