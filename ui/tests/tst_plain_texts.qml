import QtQuick
import QtTest
import Quillmoor

// Stored and imported texts that look like markup are shown as typed by every widget that
// may carry them: none of their texts reads "<b>" as bold or "<img>" as an image.
Item {
    id: scene
    width: 900
    height: 600

    Component {
        id: table_row
        TableRow {
            width: 860
        }
    }
    Component {
        id: page_header
        PageHeader {
            width: 600
        }
    }
    Component {
        id: section_heading
        SectionHeading {
            width: 600
        }
    }
    Component {
        id: tab_button
        TabButton {}
    }
    Component {
        id: edit_button
        TableRowEditButton {}
    }
    Component {
        id: state_card
        StateCard {
            width: 600
            height: 300
        }
    }
    Component {
        id: editor_notice
        EditorNotice {}
    }
    Component {
        id: sidebar_row
        SidebarAccountRow {
            width: 220
            index: 0
        }
    }
    Component {
        id: day_detail
        CalendarDayDetail {
            width: 420
            height: 400
        }
    }
    Component {
        id: tooltip
        Tooltip {
            width: 100
            height: 30
        }
    }

    TestCase {
        name: "PlainTexts"
        when: windowShown

        // Every text item under `item` whose text holds `needle`.
        function texts_with(item, needle, found) {
            if (!item) {
                return found
            }
            if (typeof item.text === "string" && item.textFormat !== undefined && item.text.indexOf(needle) >= 0) {
                found.push(item)
            }
            for (let i = 0; i < item.children.length; ++i) {
                texts_with(item.children[i], needle, found)
            }
            return found
        }

        function test_markup_shown_as_typed_data() {
            return [
                { tag: "table row cells", component: table_row,
                  properties: { cells: ["<b>Loyer</b>", "<i>Courant</i>", "<u>Maison</u>", "<s>Prévue</s>",
                                        "<img src='x.png'>1,00 €"] },
                  needles: ["<b>Loyer</b>", "<i>Courant</i>", "<u>Maison</u>", "<s>Prévue</s>", "<img src='x.png'>"] },
                { tag: "page header", component: page_header,
                  properties: { title: "<b>Compte</b>", subtitle: "<img src='x.png'>Épargne" },
                  needles: ["<b>Compte</b>", "<img src='x.png'>Épargne"] },
                { tag: "section heading", component: section_heading, properties: { title: "<b>Actif</b>" },
                  needles: ["<b>Actif</b>"] },
                { tag: "tab button", component: tab_button, properties: { text: "<b>Onglet</b>" },
                  needles: ["<b>Onglet</b>"] },
                { tag: "row edit button", component: edit_button, properties: { text: "<b>Modifier</b>" },
                  needles: ["<b>Modifier</b>"] },
                { tag: "state card, centred", component: state_card, properties: { centred_text: "<b>Chargement</b>" },
                  needles: ["<b>Chargement</b>"] },
                { tag: "state card, title and message", component: state_card,
                  properties: { title: "<b>Aucun</b>", message: "<img src='x.png'>Fichier.csv" },
                  needles: ["<b>Aucun</b>", "<img src='x.png'>Fichier.csv"] },
                { tag: "editor notice", component: editor_notice,
                  properties: { text: "Impossible : <b>Épargne</b>" }, needles: ["<b>Épargne</b>"] },
                { tag: "side bar account", component: sidebar_row,
                  properties: { account: { id: "a", name: "<b>Livret</b>", balance_money: "<i>1,00</i>",
                                           currency: "EUR", balance_sign: 0, account_type: 1 } },
                  needles: ["<b>Livret</b>", "<i>1,00</i>"] },
                { tag: "calendar day detail", component: day_detail,
                  properties: { day_heading: "<b>5 mars</b>", status_text: "<i>Loyer</i> reporté" },
                  needles: ["<b>5 mars</b>", "<i>Loyer</i>"] },
                { tag: "tooltip", component: tooltip, properties: { text: "<b>Loyer de mars</b>" },
                  needles: ["<b>Loyer de mars</b>"], start: "tooltip_bubble" },
            ]
        }

        function test_markup_shown_as_typed(data) {
            const widget = createTemporaryObject(data.component, scene, data.properties)
            verify(widget, data.tag)
            // A popup's content lives outside the widget's items until it opens.
            const root = data.start ? findChild(widget, data.start).contentItem : widget
            for (const needle of data.needles) {
                const shown = texts_with(root, needle, [])
                verify(shown.length > 0, needle)
                for (const text of shown) {
                    compare(text.textFormat, Text.PlainText, needle)
                }
            }
        }
    }
}
