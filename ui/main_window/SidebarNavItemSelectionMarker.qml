import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The accent bar at the left edge of the selected side-bar entry.
Rectangle {
    x: 0
    y: 10
    width: 3
    height: 20
    radius: 2
    color: Theme.accent
}
