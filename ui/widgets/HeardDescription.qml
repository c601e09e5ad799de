import QtQml
import QtQuick

// What assistive technology hears as a text field's description: the refusal standing under
// it while one stands, else its hint. The toolkit's text field writes its placeholder there
// itself, each time the placeholder changes and as a screen reader starts to listen, over any
// binding: the description is put back after each such write.
QtObject {
    id: root

    required property Item field
    property string refusal: ""
    property string hint: ""
    readonly property string heard: root.refusal !== "" ? root.refusal : root.hint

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
