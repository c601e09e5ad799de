import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// Shows nothing until its own screen lands; the main window already creates and destroys
// it under its condition.
Item {
    required property MainWindow mw
}
