import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/radio_walk.js" as RadioWalk

// The Appearance tab: five theme tiles, the hint that the choice comes back at the next
// launch, and the window's theme error. Choosing a tile recolours everything at once and
// asks the window to store it; choosing the theme already in use stores nothing.
Item {
    id: section

    property int theme_index: 0
    property string theme_error: ""

    signal save_appearance_theme(int theme_index)

    readonly property var theme_names: [qsTr("Bleu"), qsTr("Vert"), qsTr("Violet"), qsTr("Cuivre"), qsTr("Sombre")]

    function choose(index) {
        if (index === section.theme_index) return
        section.theme_index = index
        section.save_appearance_theme(index)
    }

    Column {
        id: column
        width: section.width
        spacing: 12

        SettingsText {
            objectName: "heading"
            width: column.width
            text: qsTr("Thème")
            font.pixelSize: 17
            font.weight: 600
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        // The tiles take a second row where the section is narrower than the five of them
        // (display scale 1.5): none lies past the window's edge.
        // The tiles are one radio group: the arrows move from the tile holding the keyboard to the
        // one before or after it and choose it, the keyboard going with them.
        Flow {
            objectName: "tile_row"
            width: column.width
            spacing: 8
            Keys.onPressed: (event) => {
                let at = -1
                for (let i = 0; i < tiles.count; ++i) {
                    if (tiles.itemAt(i)?.holds_keyboard) {
                        at = i
                    }
                }
                const next = at < 0 ? -1 : RadioWalk.reached(tiles.count, at, event.key, Qt)
                if (next < 0) {
                    event.accepted = false
                    return
                }
                event.accepted = true
                const tile = tiles.itemAt(next)
                tile.take_keyboard_by_tab()
                section.choose(next)
            }
            Repeater {
                id: tiles
                model: 5
                // qmllint disable unqualified
                ThemeTile {
                    required property int index
                    objectName: "theme_tile_" + index
                    theme_index: index
                    label: section.theme_names[index]
                    selected: section.theme_index === index
                    onChosen: (chosen_index) => section.choose(chosen_index)
                }
                // qmllint enable unqualified
            }
        }
        SettingsText {
            objectName: "hint"
            width: column.width
            text: qsTr("Le thème sélectionné est restauré au prochain lancement.")
            color: Theme.text_muted
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        SettingsText {
            objectName: "theme_error"
            visible: section.theme_error !== ""
            width: column.width
            text: section.theme_error
            color: Theme.error
            wrapMode: Text.WordWrap
            // A refusal of no field: read out as it shows.
            Accessible.role: Accessible.AlertMessage
        }
    }
}
