import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// Back to the program without choosing another data file (shown when the program was
// started to switch data files).
Button {
    objectName: "return_action"
    height: 36
    text: qsTr("Retour à l’application")
}
