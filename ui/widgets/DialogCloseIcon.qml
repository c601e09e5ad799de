import QtQuick
import Quillmoor

// The × in a dialog's header. It closes the dialog as its footer's "Fermer" does, and is heard
// with the dialog's title ("Fermer — Tableau d’amortissement"): two buttons of one dialog never
// share a name, so a screen reader tells the header's from the footer's.
IconButton {
    // The title drawn in the dialog's header.
    property string dialog_title: ""

    way_out: WaysOut.cancelled
    width: 34
    height: 34
    icon: "qrc:/qt/qml/Quillmoor/icons/close.svg"
    accessible_label: qsTr("Fermer")
    row_summary: dialog_title
}
