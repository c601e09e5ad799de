import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The outline of the side-bar entry that holds the keyboard focus.
Rectangle {
    color: "transparent"
    border.width: 1
    border.color: Theme.accent
    radius: 6
}
