import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/loading.js" as Loading
import "../widgets/editor_placement.js" as EditorPlacement

// The Users tab: the household's persons (users), the first-user form while there is none,
// adding one more in a side panel and deleting one after a confirmation. A bag of the
// window's members; the household controller answers the signals.
Item {
    id: section

    property var persons: null
    property bool persons_busy: false
    property string persons_status_text: ""
    // The failure is one a new attempt can mend: the line offers "Réessayer".
    property bool persons_status_retry: false
    // The user whose deletion `persons_status_text` refuses: said under that user's row.
    property string persons_refused_id: ""
    property bool add_person_form_open: false
    property string new_person_name: ""

    signal add_person(string display_name)
    signal delete_person(string person_id)
    signal load_household_persons()

    // The person whose deletion waits for confirmation, and the name its question gives;
    // lost when the tab is left.
    property string pending_delete_id: ""
    property string pending_delete_name: ""

    // The household has no person yet: the first-user form stays while a users operation runs,
    // so that a refused name keeps its field and the keyboard.
    property bool persons_required: false

    readonly property int person_count: section.persons ? section.persons.count : 0
    readonly property bool first_user_shown: section.person_count === 0
                                             && (section.persons_required || !section.persons_busy)
    // A refusal of what the first-user form asked is the form's own, under its name; a failure
    // that trying again can mend keeps the banner and its "Réessayer".
    readonly property bool first_user_holds_messages: section.first_user_shown && !section.persons_status_retry
    readonly property bool panel_shown: section.add_person_form_open && section.person_count > 0
    readonly property real panel_width: Math.max(360, Math.min(380, section.width - 16))
    // Beside the panel the list keeps what it leaves, unless that is too narrow for the names
    // and the list's button (display scale 1.5): the panel then lies over the section, under a
    // shade, and the list keeps the whole width.
    // The section has no margins of its own: the list's room is the section less the panel
    // and the gap before it.
    readonly property real least_column_width: 440
    readonly property bool editor_over_page: EditorPlacement.over_page(section.panel_shown, section.width,
                                                                       section.panel_width, [
        { least: section.least_column_width, room: section.width - EditorPlacement.editor_gap - section.panel_width }])
    readonly property real column_width: section.panel_shown && !section.editor_over_page
                                         ? Math.max(section.width - EditorPlacement.editor_gap - section.panel_width, 0) : section.width

    // What the add-user form holds that is not saved: "Ajouter un utilisateur" again (an empty
    // form) and the shade around the form lying over the list ask before dropping a typed name.
    // The first-user form holds a name the same way: leaving the program asks before dropping
    // it, as it does for every editor.
    EditorChanges {
        id: editor_changes
        objectName: "editor_changes"
        name: "users"
        open: section.panel_shown || section.first_user_shown
        opening: section.first_user_shown ? "first" : "more"
        values: [section.new_person_name]
    }

    Column {
        id: column
        objectName: "users_column"
        width: section.column_width
        spacing: 14

        SettingsText {
            objectName: "intro"
            width: column.width
            text: qsTr("Les utilisateurs permettent d'indiquer à qui appartiennent les comptes et les éléments de patrimoine.")
            color: Theme.text_muted
            wrapMode: Text.WordWrap
        }
        Item {
            objectName: "note_row"
            width: column.width
            height: Math.max(note.implicitHeight, refreshing.implicitHeight)
            // The loading word has its room at the right while no reload runs: the note keeps
            // its lines and the list below its place when one starts.
            SettingsText {
                id: note
                objectName: "note"
                width: Math.max(column.width - refreshing.implicitWidth - 10, 0)
                text: qsTr("Quillmoor nécessite au moins un utilisateur.")
                color: Theme.text_muted
                wrapMode: Text.WordWrap
            }
            SettingsText {
                id: refreshing
                objectName: "refreshing"
                visible: section.persons_busy
                x: note.width + 10
                text: Loading.word(UiLanguage.index)
                font.pixelSize: 12
                color: Theme.text_muted
            }
        }
        // The banner's place is kept while there is no message: the list below stays under
        // the pointer when a refusal comes or goes. The first-user form holds its own refusals
        // under its name: the banner takes room above it only for a failure that trying again
        // can mend, so that the card stays whole in the least window at display scale 1.5.
        Item {
            objectName: "banner_place"
            visible: !section.first_user_holds_messages
            width: column.width
            height: banner.implicitHeight

            UsersStatusBanner {
                id: banner
                objectName: "status_banner"
                // While the add form or the first-user form shows, its refusals are the form's own.
                visible: section.persons_status_text !== "" && !section.panel_shown && !section.first_user_holds_messages
                         && section.persons_refused_id === ""
                width: parent.width
                text: section.persons_status_text
                retry_shown: section.persons_status_retry
                onRetry: section.load_household_persons()
            }
        }
        Loader {
            objectName: "first_user_form"
            active: section.first_user_shown
            visible: active
            width: column.width
            height: 180
            // qmllint disable unqualified
            sourceComponent: FirstUserForm {
                busy: section.persons_busy
                message: section.first_user_holds_messages ? section.persons_status_text : ""
                Binding on name { value: section.new_person_name }
                onNameChanged: section.new_person_name = name
                onAdd: (name) => section.add_person(name)
            }
            // qmllint enable unqualified
        }
        Loader {
            id: users_list
            objectName: "users_list"
            // What the section has left under the parts above the list.
            readonly property real room: Math.max(section.height - users_list.y, 50)
            active: section.person_count > 0
            visible: active
            width: column.width
            // qmllint disable unqualified
            sourceComponent: UsersList {
                room: users_list.room
                persons: section.persons
                refused_id: section.persons_refused_id
                refusal_text: section.persons_refused_id !== "" ? section.persons_status_text : ""
                // A new form replaces the one showing: closing it first takes its name and
                // its refusal with it.
                onAdd_requested: editor_changes.request(() => {
                    section.add_person_form_open = false
                    section.new_person_name = ""
                    section.add_person_form_open = true
                })
                onDelete_requested: (person_id, person_name) => {
                    section.pending_delete_name = person_name
                    section.pending_delete_id = person_id
                }
            }
            // qmllint enable unqualified
        }
    }

    EditorShade {
        visible: section.editor_over_page
        x: -24
        width: section.width + 48
        height: section.height
        onClicked_beside: editor_changes.request(() => section.add_person_form_open = false)
    }

    Loader {
        objectName: "add_user_form"
        active: section.panel_shown
        x: section.width - section.panel_width
        width: section.panel_width
        height: section.height
        // qmllint disable unqualified
        sourceComponent: AddUserForm {
            modal: section.editor_over_page
            opener: users_list.item ? (users_list.item as UsersList).add_button : null
            busy: section.persons_busy
            message: section.persons_status_text
            Binding on name { value: section.new_person_name }
            onNameChanged: section.new_person_name = name
            onAdd: (name) => section.add_person(name)
            onClose: section.add_person_form_open = false
        }
        // qmllint enable unqualified
    }

    Loader {
        objectName: "delete_user_dialog"
        active: section.pending_delete_id !== ""
        anchors.fill: parent
        // qmllint disable unqualified
        sourceComponent: UserDeleteDialog {
            person_name: section.pending_delete_name
            onCancel: section.pending_delete_id = ""
            onConfirm: {
                const id = section.pending_delete_id
                section.pending_delete_id = ""
                section.delete_person(id)
            }
        }
        // qmllint enable unqualified
    }

    // Over the section and its margins.
    UnsavedChangesLoader {
        changes: editor_changes
        x: -24
        width: section.width + 48
        height: section.height
    }
}
