import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor
import "../widgets/list_position.js" as ListPosition
import "../widgets/row_arrival.js" as RowArrival

// The program's own file chooser, drawn over its whole window: a path bar, the places, the
// listing of the current folder, a file-name field in save mode, a status line and the
// buttons. It never touches the file system: the host lists folders, fills the three models
// and `current_folder`, and answers the four signals.
// A screen reader hears it as a dialog named by its title, holding its listing's keys as well as
// its card, so nothing of the chooser lies outside it and nothing behind it is in the tree.
Item {
    id: dialog

    Accessible.role: Accessible.Dialog
    Accessible.name: dialog.title

    property string title: ""
    property string extension_hint: ""
    // The folder listed; the dialog reads it and never writes it.
    property string current_folder: ""
    // Models with the roles of PathSegmentData, PlaceData and FileEntryData.
    property var path_segments: null
    property var places: null
    property var entries: null
    property string status_text: ""
    property color status_color: Theme.status_notice
    // Whether the status line refuses the name typed, which then hears it as its description.
    property bool name_refused: false
    // Whether the status line refuses the file chosen in the listing (no file of the kind
    // opened, a damaged one). It refuses no field: it is an alert, read out as it shows, the
    // listing tells it as its description while it stands, and a press it answers takes the
    // keyboard to the listing, where another entry is chosen.
    property bool chosen_refused: false
    property bool busy: false
    property bool save_mode: false
    property string file_name: ""
    property string file_name_placeholder: ""
    property string confirm_label: qsTr("Enregistrer")

    // State shared by the dialog's parts.
    property string selected_path: ""
    property bool selected_is_folder: false
    property bool path_editing: false
    property string path_text: ""
    // The file last handed to the host, whose answer a refusal of the file chosen is. That
    // refusal belongs to this entry alone: it goes once another entry is selected or another
    // folder listed, so that it is never read or heard as said of another file.
    property string answered_path: ""
    readonly property bool chosen_refusal_stands: dialog.chosen_refused && dialog.answered_path !== ""
    // The line as shown: a refusal of a file chosen stands only while its entry is selected.
    readonly property string shown_status: dialog.chosen_refused && !dialog.chosen_refusal_stands
                                           ? "" : dialog.status_text

    readonly property int places_count: dialog.places ? dialog.places.count : 0
    readonly property int entries_count: dialog.entries ? dialog.entries.count : 0
    readonly property real card_width: Math.min(dialog.width - 28, 780)
    readonly property real card_height: Math.min(dialog.height - 24, 520)
    readonly property real inner_width: dialog.card_width - 36

    // kind: BrowseActions.open opens `path`, BrowseActions.parent_folder the parent of the
    // current folder (path empty).
    signal close_requested()
    signal navigate(int kind, string path)
    signal file_name_submitted(string name)
    signal entry_activated(string path, bool is_folder)

    // In save mode the name of the file to create is what the user types first.
    Component.onCompleted: {
        if (dialog.save_mode && file_name_field.item) {
            (file_name_field.item as FileNameField).take_keyboard_by_tab()
        } else {
            key_scope.forceActiveFocus()
        }
    }

    // A new listing keeps the scroll offset of the previous one, pulled back so that the
    // last row ends at the bottom edge when the new rows are fewer.
    onEntriesChanged: {
        // The entry holding the keyboard goes with the old listing: the listing's keys keep it,
        // as the press that opened the entry came.
        if (listing.activeFocus) key_scope.take_keyboard_as_pressed()
        ListPosition.replace_model(listing, dialog.entries)
    }

    onSelected_pathChanged: {
        if (dialog.selected_path !== dialog.answered_path) dialog.answered_path = ""
    }

    onCurrent_folderChanged: {
        dialog.answered_path = ""
        dialog.selected_path = ""
        dialog.selected_is_folder = false
        dialog.path_editing = false
    }

    // A press of the dialog's action (Ouvrir, Return, a double click on a file): a refusal of
    // the file chosen that answers it, once the host has answered, takes the keyboard to the
    // listing's keys (`FormKeys`, the listing naming them as its `key_target`); one that comes
    // without a press (a language switch) moves nothing.
    function press(action) {
        dialog_keys.pressed()
        action()
    }

    function request_close() {
        if (!dialog.busy) {
            dialog.close_requested()
        }
    }

    // A folder is opened (the host lists it), a file is chosen.
    function open_entry(path, is_folder) {
        if (dialog.busy) {
            return
        }
        if (is_folder) {
            dialog.navigate(BrowseActions.open, path)
        } else {
            dialog.hand_over(path, false)
        }
    }

    // The entry goes to the host, which answers a file later. A file handed over is the one
    // selected (an accessible press chooses it as a click does), and what the host answers
    // stands with it.
    function hand_over(path, is_folder) {
        if (!is_folder) {
            dialog.selected_path = path
            dialog.selected_is_folder = false
            dialog.answered_path = path
        }
        dialog.entry_activated(path, is_folder)
    }

    function open_selection() {
        if (dialog.selected_path !== "") {
            dialog.open_entry(dialog.selected_path, dialog.selected_is_folder)
        }
    }

    // Up and Down move the selection to the entry above or below (from none, to the first or the
    // last), as a click on it does, and bring it into view. The entry takes the keyboard, so that
    // a screen reader says which one it is; the listing's keys still answer there.
    function move_selection(step) {
        if (dialog.busy || listing.count === 0) {
            return
        }
        let current = -1
        for (let index = 0; index < listing.count && current < 0; ++index) {
            ViewPlace.place_at_index(listing, index, ListView.Contain) // placed by its screen: each entry made to read its path
            const row = listing.itemAtIndex(index) as FileEntryRow
            if (row && row.path === dialog.selected_path) current = index
        }
        const next = current < 0 ? (step > 0 ? 0 : listing.count - 1)
                                 : Math.max(0, Math.min(listing.count - 1, current + step))
        RowArrival.bring_into_view(listing, next, ListView.Contain)
        const row = listing.itemAtIndex(next) as FileEntryRow
        if (row) {
            row.click()
            row.forceActiveFocus()
        }
    }

    // The typed path is passed on as it is; the host decides what it means.
    function accept_typed_path() {
        dialog.navigate(BrowseActions.open, dialog.path_text)
        dialog.path_editing = false
        key_scope.take_keyboard_as_pressed()
    }

    function handle_key(event) {
        const control = (event.modifiers & Qt.ControlModifier) !== 0
        const shift = (event.modifiers & Qt.ShiftModifier) !== 0
        const alt = (event.modifiers & Qt.AltModifier) !== 0
        if (event.key === Qt.Key_Escape) {
            if (dialog.busy) {
                return false
            }
            dialog.close_requested()
            return true
        }
        if (control && !shift && event.key === Qt.Key_L) {
            dialog.path_text = dialog.current_folder
            dialog.path_editing = true
            return true
        }
        if (alt && event.key === Qt.Key_Up) {
            dialog.navigate(BrowseActions.parent_folder, "")
            return true
        }
        if (!alt && !control && (event.key === Qt.Key_Up || event.key === Qt.Key_Down)) {
            dialog.move_selection(event.key === Qt.Key_Down ? 1 : -1)
            return true
        }
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            if (dialog.selected_path === "" || dialog.busy) {
                return false
            }
            dialog.press(dialog.open_selection)
            return true
        }
        return false
    }

    Rectangle {
        id: backdrop
        objectName: "backdrop"
        anchors.fill: parent
        color: Theme.tinted_scrim

        // Nothing of the window underneath can be clicked while the dialog is open.
        ShadePressCatcher {
            surface: dialog
            covers_window: true
            onKeyboard_wanted: key_scope.take_keyboard_as_pressed()
        }
    }

    CardShadow {
        x: card.x
        y: card.y
        width: card.width
        height: card.height
        color: Theme.tinted_shadow
    }

    Rectangle {
        id: card
        objectName: "card"
        x: (dialog.width - dialog.card_width) / 2
        y: (dialog.height - dialog.card_height) / 2
        width: dialog.card_width
        height: dialog.card_height
        radius: 12
        border.width: 1
        border.color: Theme.border
        color: Theme.surface

        ColumnLayout {
            x: 18
            y: 18
            width: dialog.inner_width
            height: card.height - 36
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 34
                Layout.maximumHeight: 34
                spacing: 0
                Text {
                    objectName: "title"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    text: dialog.title
                    font.pixelSize: 17
                    font.weight: 700
                    color: Theme.text
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: dialog.title
                }
                DialogCloseIcon {
                    objectName: "close_button"
                    Layout.preferredWidth: 34
                    Layout.preferredHeight: 34
                    dialog_title: dialog.title
                    onClicked: dialog.request_close()
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 35
                Layout.minimumHeight: 35
                spacing: 8
                Button {
                    objectName: "parent_button"
                    Layout.preferredWidth: 36
                    Layout.maximumWidth: 36
                    Layout.preferredHeight: 34
                    Layout.alignment: Qt.AlignTop
                    text: "↑"
                    horizontal_padding: 0
                    enabled: !dialog.busy
                    accessible_label: qsTr("Dossier parent")
                    onClicked: dialog.navigate(BrowseActions.parent_folder, "")
                }
                PathBar {
                    id: path_bar
                    objectName: "path_bar"
                    Layout.fillWidth: true
                    Layout.maximumWidth: dialog.path_editing ? 0 : 10000
                    Layout.preferredHeight: 35
                    visible: !dialog.path_editing
                    segments: dialog.path_segments
                    busy: dialog.busy
                    onSegment_activated: (path) => dialog.navigate(BrowseActions.open, path)
                }
                Loader {
                    id: path_field
                    objectName: "path_field"
                    active: dialog.path_editing
                    visible: path_field.active
                    Layout.fillWidth: true
                    Layout.minimumHeight: 32
                    // qmllint disable unqualified
                    sourceComponent: PathField {
                        text: dialog.path_text
                        onTextEdited: dialog.path_text = text
                        onAccepted: dialog.accept_typed_path()
                    }
                    // qmllint enable unqualified
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 12
                Loader {
                    id: places_list
                    objectName: "places_list"
                    active: dialog.places_count > 0
                    visible: places_list.active
                    Layout.fillHeight: true
                    // Wider than its usual width where a place's name needs it (German): the
                    // list reports the width its widest built-in name needs.
                    property real places_needed_width: 0
                    readonly property real column_width: Math.max(dialog.inner_width < 640 ? 140 : 176,
                                                                  Math.ceil(places_list.places_needed_width))
                    Layout.preferredWidth: column_width
                    Layout.maximumWidth: column_width
                    // qmllint disable unqualified
                    sourceComponent: PlacesList {
                        places: dialog.places
                        current_folder: dialog.current_folder
                        busy: dialog.busy
                        onPlace_activated: (path) => dialog.navigate(BrowseActions.open, path)
                        onNeeded_widthChanged: places_list.places_needed_width = needed_width
                        Component.onCompleted: places_list.places_needed_width = needed_width
                        Component.onDestruction: places_list.places_needed_width = 0
                    }
                    // qmllint enable unqualified
                }
                Rectangle {
                    id: listing_panel
                    objectName: "listing_panel"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumWidth: 58
                    Layout.minimumHeight: 58
                    radius: 6
                    // The dialog's own keys move through the listing: while they hold the
                    // keyboard (Tab stops there) the listing is ringed as a focused field is.
                    readonly property bool keys_here: key_scope.ringed || listing.activeFocus
                    border.width: listing_panel.keys_here ? 2 : 1
                    border.color: listing_panel.keys_here ? Theme.accent : Theme.teal
                    color: Theme.surface
                    clip: true

                    // The dialog-wide keys, while no field of the dialog has the focus. They stand on the
                    // listing, which they move through: Tab reaches them between the places and the name
                    // field or the buttons, as the dialog is drawn, and they are heard where the listing is.
                    //
                    // They take the keyboard as a KeyActivator does, by the same rule
                    // (`RingedStop`): handed it by a press (a click on the shade, an entry opened, a
                    // typed path, a refusal), ringed after a key, their ring waiting for the next
                    // key after a click.
                    RingedStop {
                        id: key_scope
                        objectName: "key_scope"
                        anchors.fill: parent
                        onKey_pressed: (event) => event.accepted = dialog.handle_key(event)
                        // Reached by Tab before an entry is chosen, the keys are heard as the folder's list,
                        // with the refusal of the file chosen while it stands.
                        Accessible.role: Accessible.List
                        Accessible.name: dialog.current_folder
                        Accessible.description: listing.refusal
                        Accessible.focusable: true
                        // While these keys hold the keyboard, the listing's accent border is their ring.
                        Item {
                            objectName: "focus_ring"
                            readonly property Item item: listing_panel
                            visible: key_scope.ringed
                        }
                    }

                    ColumnLayout {
                        x: 4
                        y: 4
                        width: listing_panel.width - 8
                        height: listing_panel.height - 8
                        spacing: 0
                        ListView {
                            id: listing
                            objectName: "listing"
                            // An empty listing hides under the folder's notice.
                            visible: dialog.entries_count > 0
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            Layout.minimumWidth: 50
                            Layout.minimumHeight: 50
                            clip: true
                            boundsBehavior: Flickable.StopAtBounds
                            Component.onCompleted: listing.model = dialog.entries
                            Accessible.role: Accessible.List
                            // The refusal of the file chosen, which the line hands the listing
                            // while it stands: its keys and the entry holding the keyboard tell it,
                            // and its keys take the keyboard when it answers a press.
                            property string refusal: ""
                            readonly property Item key_target: key_scope
                            Accessible.description: listing.refusal
                            QQC.ScrollBar.vertical: QQC.ScrollBar {
                                policy: listing.contentHeight > listing.height ? QQC.ScrollBar.AlwaysOn
                                                                               : QQC.ScrollBar.AlwaysOff
                            }
                            // qmllint disable unqualified
                            delegate: FileEntryRow {
                                id: entry_row
                                width: listing.width
                                Accessible.description: entry_row.activeFocus && entry_row.path === dialog.answered_path
                                                        ? listing.refusal : ""
                                key_target: key_scope
                                ring: listing_panel
                                selected_path: dialog.selected_path
                                busy: dialog.busy
                                onEntry_clicked: (path, name, is_folder) => {
                                    dialog.selected_path = path
                                    dialog.selected_is_folder = is_folder
                                    if (dialog.save_mode && !is_folder) {
                                        dialog.file_name = name
                                    }
                                }
                                onEntry_opened: (path, is_folder) => dialog.press(() => dialog.open_entry(path, is_folder))
                                onActivated: (path, is_folder) => dialog.press(() => dialog.hand_over(path, is_folder))
                            }
                            // qmllint enable unqualified
                        }
                    }
                    // An empty or unreadable folder's notice lies over the listing's room, in
                    // the middle of the box, in place of the rows.
                    Loader {
                        id: folder_notice
                        objectName: "folder_notice"
                        active: dialog.entries_count === 0
                        visible: folder_notice.active
                        x: 4
                        y: 4
                        width: listing_panel.width - 8
                        height: listing_panel.height - 8
                        // qmllint disable unqualified
                        sourceComponent: FolderStateNotice {
                            busy: dialog.busy
                        }
                        // qmllint enable unqualified
                    }
                }
            }

            Loader {
                id: file_name_field
                objectName: "file_name_field"
                active: dialog.save_mode
                visible: file_name_field.active
                Layout.fillWidth: true
                // qmllint disable unqualified
                sourceComponent: FileNameField {
                    file_name: dialog.file_name
                    placeholder: dialog.file_name_placeholder
                    busy: dialog.busy
                    refusal: dialog.name_refused ? dialog.status_text : ""
                    onEdited: (text) => dialog.file_name = text
                    onSubmitted: dialog.file_name_submitted(dialog.file_name)
                }
                // qmllint enable unqualified
            }

            // The band is kept while no message shows, so that the listing and the name field
            // above it do not move or shrink under the pointer when one appears or goes. A
            // refusal of the file chosen stands under the listing it refuses, not under the places.
            Loader {
                id: status_view
                objectName: "status_view"
                active: dialog.shown_status !== ""
                Layout.fillWidth: true
                Layout.leftMargin: dialog.chosen_refusal_stands ? listing_panel.x : 0
                Layout.minimumWidth: 50
                Layout.preferredHeight: 42
                Layout.maximumHeight: 42
                // qmllint disable unqualified
                sourceComponent: StatusMessageView {
                    text: dialog.shown_status
                    text_color: dialog.status_color
                    alert: dialog.chosen_refusal_stands
                    refuses: dialog.chosen_refusal_stands ? listing : null
                }
                // qmllint enable unqualified
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 34
                Layout.maximumHeight: 34
                spacing: 10
                Text {
                    objectName: "extension_hint"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    text: dialog.extension_hint
                    font.pixelSize: 12
                    color: Theme.button_disabled
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: dialog.extension_hint
                }
                Button {
                    objectName: "cancel_button"
                    way_out: WaysOut.cancelled
                    Layout.preferredWidth: 110
                    Layout.maximumWidth: 110
                    Layout.preferredHeight: 34
                    text: qsTr("Annuler")
                    enabled: !dialog.busy
                    onClicked: dialog.close_requested()
                }
                Loader {
                    id: open_button
                    objectName: "open_button"
                    active: !dialog.save_mode
                    visible: open_button.active
                    Layout.preferredWidth: 120
                    Layout.maximumWidth: 120
                    Layout.preferredHeight: 34
                    // qmllint disable unqualified
                    sourceComponent: Button {
                        objectName: "open_action"
                        way_out: WaysOut.confirmed
                        primary: true
                        text: qsTr("Ouvrir")
                        enabled: !dialog.busy && dialog.selected_path !== ""
                        onClicked: dialog.press(dialog.open_selection)
                    }
                    // qmllint enable unqualified
                }
                Loader {
                    id: confirm_button
                    objectName: "confirm_button"
                    active: dialog.save_mode
                    visible: confirm_button.active
                    Layout.preferredWidth: 130
                    Layout.maximumWidth: 130
                    Layout.preferredHeight: 34
                    // qmllint disable unqualified
                    sourceComponent: Button {
                        objectName: "confirm_action"
                        way_out: WaysOut.confirmed
                        primary: true
                        text: dialog.confirm_label
                        enabled: !dialog.busy
                        onClicked: dialog.file_name_submitted(dialog.file_name)
                    }
                    // qmllint enable unqualified
                }
            }
        }
    }

    // Escape closes the dialog from any of its controls and fields (the typed path keeps
    // it: there Escape only leaves the text as it is); Tab goes round the dialog alone.
    FormKeys {
        id: dialog_keys
        takes_keyboard_itself: true
        onEscape_pressed: {
            if (!(path_field.item as Item)?.activeFocus) {
                dialog.request_close()
            }
        }
    }
}
