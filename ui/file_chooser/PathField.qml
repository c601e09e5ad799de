import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The typed path, in place of the path bar after Ctrl+L; Enter opens it. It takes the
// focus at once so that the user can type.
FormTextField {
    objectName: "path_input"
    selectByMouse: true
    Component.onCompleted: forceActiveFocus()
}
