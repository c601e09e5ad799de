import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// An entry of a combo box whose entries are stored names (accounts, assets, categories):
// shown as plain text, never as markup (the toolkit's own entries would render "<b>…</b>"
// or load an image), and whole: a name longer than the list is wide goes on to further
// lines, so that its end (an account's currency) is read before it is chosen.
QQC.ItemDelegate {
    id: entry

    required property QQC.ComboBox combo
    required property int index

    width: ListView.view ? ListView.view.width : entry.combo.width
    text: entry.combo.textAt(entry.index)
    highlighted: entry.combo.highlightedIndex === entry.index
    hoverEnabled: entry.combo.hoverEnabled
    // The entry highlighted takes the theme's selection colours, not the toolkit's blue.
    background: Rectangle {
        objectName: "entry_background"
        color: entry.highlighted ? Theme.accent_soft : Theme.surface
    }
    contentItem: Text {
        objectName: "entry_text"
        text: entry.text
        textFormat: Text.PlainText
        font: entry.font
        color: entry.highlighted ? Theme.text : entry.enabled ? Theme.text : Theme.disabled_text
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
    }
    Accessible.name: entry.text
    // Chosen through assistive technology as a click chooses it: the box takes the entry,
    // raises its `activated` and closes its list.
    Accessible.onPressAction: entry.clicked()
}
