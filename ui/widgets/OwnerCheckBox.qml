import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// A person offered as an owner of an account, an asset or a liability: the name is the
// user's own text, shown plain, and a long one wraps onto further lines rather than lose
// its end.
FormCheckBox {
    id: root

    contentItem: Text {
        leftPadding: root.indicator.width + root.spacing
        text: root.text
        textFormat: Text.PlainText
        font.pixelSize: 13
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }
}
