import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The General tab: the product line, the language, regional format and main currency,
// the data file with "Ouvrir un autre fichier", and the opening password. A bag of the
// window's members: the page links each one, and forwards each signal to the callback of
// its name.
Item {
    id: section

    property string data_file_path: ""
    property int language_index: 0
    property int regional_format_choice: 0
    property int currency_index: 0
    property string preferences_error_text: ""
    property bool open_password_enabled: false
    property bool open_password_state_known: false
    property bool open_password_state_failed: false
    property int open_password_mode: 0
    property int open_password_notice: 0
    property int open_password_error: 0
    property bool open_password_busy: false
    property string open_password_current_text: ""
    property string open_password_new_text: ""
    property string open_password_confirm_text: ""
    // Writes that must finish before the program may start again on another file.
    property bool import_busy: false
    property bool backup_busy: false

    signal save_international_preferences(int language_index, int regional_format_index, int currency_index)
    signal set_open_password()
    signal remove_open_password()
    signal request_relaunch()
    signal load_open_password_state()

    // The section's acts: each takes away the notice of the one before (the password's). Opening
    // the password's form takes it too.
    readonly property var acts: ["save_international_preferences", "set_open_password", "remove_open_password"]
    property ActNotices act_notices: ActNotices {
        objectName: "act_notices"
        page: section
        acts: section.acts
        notices: ["password_notice"]
        onForget: section.open_password_notice = 0
    }

    // What the opening-password form holds that is not saved, so that Quit and the window's close
    // ask before dropping a typed password, as every editor does. It measures whether each field
    // holds something, never the typed text: no password is kept beyond the form's fields and the
    // members the controller reads (a field that masks its text keeps no copy of it either).
    EditorChanges {
        id: password_changes
        objectName: "password_changes"
        name: "opening_password"
        open: section.open_password_mode !== OpenPasswordModes.closed
        opening: String(section.open_password_mode)
        values: [section.open_password_current_text !== "", section.open_password_new_text !== "",
                 section.open_password_confirm_text !== ""]
    }

    // The column keeps 18 px free at the right for the scroll bar.
    readonly property real content_width: Math.max(Math.max(section.width, 50) - 18, 0)
    readonly property bool writes_running: section.open_password_busy || section.import_busy || section.backup_busy
    readonly property var currency_names: [qsTr("EUR — Euro"), qsTr("USD — Dollar américain"),
        qsTr("GBP — Livre sterling"), qsTr("CHF — Franc suisse"), qsTr("CAD — Dollar canadien"),
        qsTr("BRL — Réal brésilien"), qsTr("JPY — Yen japonais")]

    // One handler for the three boxes: the three values travel together. Picking the entry
    // already shown writes nothing.
    function choose(which, index) {
        if (index < 0) return
        if (which === 0) {
            if (index === section.language_index) return
            section.language_index = index
        } else if (which === 1) {
            if (index === section.regional_format_choice) return
            section.regional_format_choice = index
        } else {
            if (index === section.currency_index) return
            section.currency_index = index
        }
        section.save_international_preferences(section.language_index, section.regional_format_choice,
                                               section.currency_index)
    }

    function notice_text(code) {
        if (code === 1) return qsTr("Mot de passe défini.")
        if (code === 2) return qsTr("Mot de passe modifié.")
        return qsTr("Mot de passe supprimé.")
    }

    // A section shorter than its form (display scale 1.5) ends its view under the last row it
    // holds whole, so that no row shows cut in half above the free room at the page's foot;
    // the rest scrolls into view. A first row taller than half the view keeps the whole height.
    readonly property real view_height: {
        const room = section.height
        if (column.implicitHeight <= room + 0.5) return room
        let bottom = 0
        for (let i = 0; i < column.children.length; ++i) {
            const row = column.children[i]
            if (!row.visible || row.height <= 0) continue
            if (row.y + row.height > room + 0.5) break
            bottom = row.y + row.height
        }
        return bottom > room / 2 ? bottom : room
    }

    QQC.ScrollView {
        id: scroll
        objectName: "general_scroll"
        width: section.width
        height: section.view_height
        contentWidth: section.content_width
        contentHeight: column.implicitHeight
        QQC.ScrollBar.horizontal.policy: QQC.ScrollBar.AlwaysOff
        QQC.ScrollBar.vertical.policy: column.implicitHeight > scroll.height ? QQC.ScrollBar.AlwaysOn
                                                                             : QQC.ScrollBar.AlwaysOff
        clip: true

        Column {
            id: column
            width: section.content_width
            spacing: 12

            SettingsText {
                objectName: "product_name"
                width: column.width
                text: "Quillmoor"
                font.pixelSize: 17
                font.weight: 600
                maximumLineCount: 1
            }
            SettingsText {
                objectName: "description"
                width: column.width
                text: qsTr("Gestion financière locale · données enregistrées sur cet appareil.")
                color: Theme.text_muted
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            ChoiceRow {
                objectName: "language_row"
                width: column.width
                label: qsTr("Langue")
                choices: ["Français", "English", "Español", "Português", "Deutsch"]
                chosen: section.language_index
                onPicked: (index) => section.choose(0, index)
            }
            ChoiceRow {
                objectName: "regional_format_row"
                width: column.width
                label: qsTr("Format régional")
                choices: ["France", "United States", "España", "Portugal", "Deutschland"]
                chosen: section.regional_format_choice
                onPicked: (index) => section.choose(1, index)
            }
            SettingsText {
                objectName: "regional_format_note"
                width: column.width
                text: qsTr("Le format régional choisi s’applique au prochain démarrage.")
                font.pixelSize: 12
                color: Theme.text_muted
                wrapMode: Text.WordWrap
            }
            ChoiceRow {
                objectName: "currency_row"
                width: column.width
                label: qsTr("Devise principale")
                choices: section.currency_names
                chosen: section.currency_index
                onPicked: (index) => section.choose(2, index)
            }
            MessageSlot {
                name: "preferences_error"
                width: column.width
                lines: 1
                text: section.preferences_error_text
            }
            SettingsText {
                objectName: "data_file_heading"
                width: column.width
                text: qsTr("Fichier de données")
                font.weight: 600
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            SettingsText {
                objectName: "data_file_path"
                width: column.width
                text: section.data_file_path
                color: Theme.text_muted
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            }
            Button {
                objectName: "relaunch_button"
                text: qsTr("Ouvrir un autre fichier")
                // Starting again ends this process: never while a write still runs.
                enabled: !section.writes_running
                onClicked: section.request_relaunch()
            }
            Rectangle {
                objectName: "separator"
                width: column.width
                height: 1
                color: Theme.border_subtle
            }
            SettingsText {
                objectName: "password_heading"
                width: column.width
                text: qsTr("Mot de passe d’ouverture")
                font.weight: 600
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            SettingsText {
                objectName: "password_status"
                width: column.width
                text: section.open_password_state_failed
                      ? qsTr("Impossible de lire l’état du mot de passe d’ouverture.")
                      : !section.open_password_state_known ? ""
                      : section.open_password_enabled ? qsTr("Ce fichier demande un mot de passe à l’ouverture.")
                      : qsTr("Aucun mot de passe : ce fichier s’ouvre directement.")
                visible: text !== ""
                color: section.open_password_state_failed ? Theme.error : Theme.text_muted
                wrapMode: Text.WordWrap
            }
            SettingsText {
                objectName: "password_note"
                width: column.width
                text: qsTr("Le mot de passe protège l’ouverture dans Quillmoor ; le fichier de données n’est pas chiffré. Un mot de passe oublié ne peut pas être récupéré.")
                font.pixelSize: 12
                color: Theme.text_muted
                wrapMode: Text.WordWrap
            }
            Button {
                objectName: "password_retry_button"
                visible: section.open_password_state_failed
                text: qsTr("Réessayer")
                onClicked: section.load_open_password_state()
            }
            Row {
                objectName: "password_actions"
                // The actions give way to the form they open.
                readonly property bool form_section: true
                // A password set or removed, the button that opened the form gives way to the
                // one that changes it or sets one: that one takes the keyboard back.
                readonly property Item key_fallback: section.open_password_enabled ? change_password_button
                                                                                   : set_password_button
                spacing: 10
                visible: section.open_password_mode === OpenPasswordModes.closed && section.open_password_state_known
                Button {
                    id: set_password_button
                    objectName: "set_password_button"
                    visible: !section.open_password_enabled
                    text: qsTr("Définir un mot de passe")
                    onClicked: section.open_form(OpenPasswordModes.edit)
                }
                Button {
                    id: change_password_button
                    objectName: "change_password_button"
                    visible: section.open_password_enabled
                    text: qsTr("Modifier le mot de passe")
                    onClicked: section.open_form(OpenPasswordModes.edit)
                }
                Button {
                    objectName: "remove_password_button"
                    visible: section.open_password_enabled
                    text: qsTr("Supprimer le mot de passe")
                    onClicked: section.open_form(OpenPasswordModes.remove)
                }
                // What the last change did, beside the buttons that made it: nothing moves
                // when it appears or goes.
                MessageSlot {
                    name: "password_notice"
                    shown: section.open_password_notice !== 0
                    width: Math.max(0, column.width - x)
                    height: 34
                    lines: 1
                    vertical_alignment: Text.AlignVCenter
                    text: section.notice_text(section.open_password_notice)
                    color: Theme.success
                }
            }
            Loader {
                id: password_panel
                objectName: "password_panel"
                active: section.open_password_mode !== OpenPasswordModes.closed
                visible: active
                width: column.width
                // A refusal the form holds is brought into view with its field by the form
                // itself; the form without one is the answer below.
                onLoaded: section.password_opened_refused = (password_panel.item as OpeningPasswordPanel).refused_items() !== null
                // qmllint disable unqualified
                sourceComponent: OpeningPasswordPanel {
                    host: section
                }
                // qmllint enable unqualified
            }
        }
    }


    // The password form opens at the end of the section: it is brought into view whole as it
    // opens or turns to another change (set, change, remove), so its fields, message and buttons
    // are where the user is looking. Once in view it stays where it is: a message that comes in
    // it moves nothing, and a form the column above moves is left where it is. A form that opens
    // with a refusal shows that refusal with its field instead (its RefusalInView).
    property bool password_opened_refused: false
    AnswerInView {
        target: password_panel
        shown: password_panel.item !== null && !section.password_opened_refused
        answer: section.open_password_mode
    }

    function open_form(mode) {
        section.open_password_notice = 0
        section.open_password_error = 0
        section.open_password_mode = mode
    }
}
