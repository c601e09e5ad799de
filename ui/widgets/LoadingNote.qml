import QtQuick
import Quillmoor
import "loading.js" as Loading

// The word a screen says while its answer comes, where that answer will stand (a list's header,
// a chart's status line, an empty table), in every screen alike: `loading.js` holds it.
Text {
    // The answer is coming: the note shows.
    property bool busy: false

    visible: busy
    text: Loading.word(UiLanguage.index)
    textFormat: Text.PlainText
    color: Theme.text_muted
    font.pixelSize: 13
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
