import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The toolkit's push button for texts that come from the data file: its own label would
// render markup (and loads the pictures a text names), this one shows the text as it is.
// It is drawn in the theme's button colours (the toolkit's own stay grey in every theme);
// `highlighted` gives the primary look.
QQC.Button {
    id: control

    // A text that does not fit goes onto a second line, then in a smaller size, rather than
    // lose its end (a stored name the user must read whole).
    property bool fits_whole: false
    // How pressing it ends the dialog, panel, editor or question it stands in (WaysOut).
    property int way_out: WaysOut.none
    // The lines a text that fits whole may take before it shrinks.
    property int most_lines: 2
    // The frame's colour at rest; a field drawn as a button (the category choice) takes the
    // fields' frame.
    property color frame_color: Theme.border

    // Named by its text and pressed like a click by assistive technology, however late
    // accessibility is switched on (the toolkit names a button only when its text is set
    // while accessibility is active).
    Accessible.name: control.text
    Accessible.onPressAction: if (control.enabled) control.clicked()

    // Reached by the keyboard, Return and Enter press it as Space does, as on every button of
    // the program (the toolkit's button answers Space alone).
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            control.clicked()
        } else {
            event.accepted = false
        }
    }

    // The toolkit's least size, so that layouts sized by it keep their geometry.
    background: Rectangle {
        objectName: "background"
        implicitWidth: 80
        implicitHeight: 24
        radius: 6
        color: !control.enabled ? Theme.surface_muted
             : control.highlighted ? (control.down ? Theme.button_primary_pressed
                                    : control.hovered ? Theme.button_primary_hovered : Theme.button_primary)
             : control.down || control.hovered ? Theme.accent_soft
             : Theme.button_secondary_fill
        border.width: control.highlighted ? 0 : 1
        border.color: control.visualFocus ? Theme.accent : control.frame_color
    }
    contentItem: Text {
        objectName: "label"
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: !control.enabled ? Theme.disabled_text
             : control.highlighted ? Theme.button_primary_label : Theme.button_label
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: control.fits_whole ? Text.ElideNone : Text.ElideRight
        maximumLineCount: control.fits_whole ? control.most_lines : 1
        wrapMode: control.fits_whole ? Text.Wrap : Text.NoWrap
        fontSizeMode: control.fits_whole ? Text.Fit : Text.FixedSize
        minimumPixelSize: 9
    }
}
