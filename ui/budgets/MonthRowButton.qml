import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// A push button of the budgets page's month row: as wide as its label and its padding ask,
// never narrower than it is tall, rather than the style's wide default that would make "‹"
// and "›" as broad as a worded button.
QQC.Button {
    implicitWidth: Math.max(32, implicitContentWidth + leftPadding + rightPadding)
    height: Math.max(32, implicitHeight)
}
