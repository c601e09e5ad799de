import QtQuick
import QtQuick.Controls as QQC

// An entry of a combo box whose entries are stored names (accounts, assets, categories):
// shown as plain text, never as markup (the toolkit's own entries would render "<b>…</b>"
// or load an image).
QQC.ItemDelegate {
    id: entry

    required property QQC.ComboBox combo
    required property int index

    width: ListView.view ? ListView.view.width : entry.combo.width
    text: entry.combo.textAt(entry.index)
    highlighted: entry.combo.highlightedIndex === entry.index
    hoverEnabled: entry.combo.hoverEnabled
    contentItem: Text {
        text: entry.text
        textFormat: Text.PlainText
        font: entry.font
        color: entry.highlighted ? entry.palette.highlightedText : entry.palette.text
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
    Accessible.name: entry.text
}
