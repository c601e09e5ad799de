import QtQuick
import QtTest
import Quillmoor
import "patience.js" as Patience

// A press on a part of a surface that no control takes (its title, the band under its ×, a
// margin, a gap in its footer) stops at the surface: it never reaches the shade laid under an
// editor over its page, nor anything behind, even through a page's part that lets presses on
// (a refusal dismissed by any press). A press on the shade beside the surface still reaches it.
Item {
    id: scene
    width: 700
    height: 400

    property int beside: 0
    property int behind: 0
    property int passed_on: 0
    // The part over everything goes with the first press it lets on, as a refusal dismissed by
    // a press elsewhere does.
    property bool goes_with_press: false
    property bool dismissal_shown: true

    MouseArea {
        objectName: "page_behind"
        anchors.fill: parent
        onClicked: scene.behind++
    }
    EditorShade {
        anchors.fill: parent
        onClicked_beside: scene.beside++
    }
    Rectangle {
        id: surface
        objectName: "surface"
        x: 300
        width: 390
        height: 400
        Text {
            objectName: "title"
            x: 16
            y: 16
            text: "Nouvelle opération"
        }
        Button {
            objectName: "close_button"
            x: 340
            y: 16
            text: "×"
        }
        FormTextField {
            objectName: "field"
            x: 16
            y: 80
            width: 200
        }
        Button {
            objectName: "save_button"
            x: 16
            y: 350
            text: "Enregistrer"
        }
        FormKeys {}
    }
    // A part of the page over everything that lets every press go on to what lies under it.
    MouseArea {
        anchors.fill: parent
        enabled: scene.dismissal_shown
        onPressed: (mouse) => {
            scene.passed_on++
            if (scene.goes_with_press) scene.dismissal_shown = false
            mouse.accepted = false
        }
    }

    TestCase {
        name: "SurfacePresses"
        when: windowShown

        function init() {
            scene.beside = 0
            scene.behind = 0
            scene.passed_on = 0
            scene.dismissal_shown = true
        }

        function test_a_press_on_no_control_stays_in_the_surface_data() {
            const places = [
                {tag: "title", x: 40, y: 24},
                {tag: "band under the ×", x: 360, y: 62},
                {tag: "left margin", x: 4, y: 200},
                {tag: "between fields", x: 300, y: 90},
                {tag: "footer gap", x: 250, y: 370},
                {tag: "bottom corner", x: 386, y: 396},
            ]
            const rows = []
            for (const goes of [false, true]) {
                for (const place of places) {
                    rows.push({tag: place.tag + (goes ? ", the part over it going" : ""), x: place.x, y: place.y,
                               goes: goes})
                }
            }
            return rows
        }
        function test_a_press_on_no_control_stays_in_the_surface(data) {
            const field = findChild(surface, "field")
            field.forceActiveFocus()
            tryVerify(() => field.activeFocus, Patience.ms)
            scene.goes_with_press = data.goes
            mouseClick(surface, data.x, data.y)
            compare(scene.passed_on, 1, "the press went by the page's part over it")
            compare(scene.beside, 0, "the press reached the shade")
            compare(scene.behind, 0, "the press reached the page")
            verify(field.activeFocus, "the keyboard left the field")
        }

        // The judge is seen to fail: the shade beside the surface still answers a press.
        function test_a_press_beside_the_surface_reaches_the_shade() {
            mouseClick(scene, 150, 200)
            compare(scene.beside, 1)
            compare(scene.behind, 0)
        }
    }
}
