import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The toolkit's push button for texts that come from the data file: its own label would
// render markup (and loads the pictures a text names), this one shows the text as it is.
QQC.Button {
    id: control

    // Named by its text and pressed like a click by assistive technology, however late
    // accessibility is switched on (the toolkit names a button only when its text is set
    // while accessibility is active).
    Accessible.name: control.text
    Accessible.onPressAction: if (control.enabled) control.clicked()

    contentItem: Text {
        objectName: "label"
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.palette.buttonText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
