import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The accent bar at the left edge of the selected side-bar entry; its Loader places it.
Rectangle {
    width: 3
    height: 20
    radius: 2
    color: Theme.accent
}
