import QtQml
import QtQuick

// What assistive technology hears as a text field's description: the refusal standing under
// it while one stands, else the notice beside it (why a locked field takes no change), else
// its hint while it is empty (a filled field's hint, "0,00" under
// "3 250,00", would be heard as a second value). The toolkit's text field writes its placeholder there
// itself, each time the placeholder changes and as a screen reader starts to listen, over any
// binding: the description is put back after each such write.
QtObject {
    id: root

    required property Item field
    property string refusal: ""
    property string hint: ""
    property string notice: ""
    // What the field holds: its hint is heard only while it holds nothing.
    property string value: ""
    readonly property string heard: root.refusal !== "" ? root.refusal : root.notice !== "" ? root.notice
                                    : root.value === "" ? root.hint : ""

    function tell() {
        if (root.field && root.field.Accessible.description !== root.heard) root.field.Accessible.description = root.heard
    }

    onHeardChanged: root.tell()
    Component.onCompleted: root.tell()

    property Connections written: Connections {
        target: root.field ? root.field.Accessible : null
        function onDescriptionChanged() { root.tell() }
    }
}
