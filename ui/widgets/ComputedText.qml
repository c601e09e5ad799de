import QtQuick
import Quillmoor

// A text the program computes for the user from what they typed (a loan's monthly payment,
// its end, its totals, its past terms), drawn muted under the fields it follows from. A screen
// reader reads it in its place among them, and hears it change: its name follows the figure.
// A form lists its computed texts (`computed_texts`), each heard whatever it says.
Text {
    width: parent ? parent.width : 0
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    color: Theme.text_muted
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
