import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The typed path, in place of the path bar after Ctrl+L; Enter opens it. It takes the
// focus at once so that the user can type. The folder it opens on is a proposal: a click on it
// selects it whole until the user types.
FormTextField {
    objectName: "path_input"
    selectByMouse: true
    proposed: true
    Component.onCompleted: forceActiveFocus()
}
