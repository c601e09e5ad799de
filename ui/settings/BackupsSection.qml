import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/loading.js" as Loading

// The Backups tab: the automatic backup's state, a manual backup, and the restore of a
// chosen, checked backup after a confirmation; then the running operation's progress and
// the last error and success. A bag of properties and signals named like the window's
// members: the settings page links them (the four messages already translated) and
// forwards the three signals. Only `restore_confirm_open` is written here.
Item {
    id: root

    // Edited here; the host links it both ways.
    property bool restore_confirm_open: false

    // Shown as they come.
    property string data_folder_path: ""
    property string auto_backup_status_text: ""
    property string auto_backup_detail_text: ""
    property bool backup_busy: false
    property string backup_summary_text: ""
    property string backup_status_text: ""
    // Whether the last outcome, a refusal or a success, answers a restore (the last chooser
    // opened was a restore's, or the program has just restarted from one), not a new backup:
    // it then stands under the restore card.
    property bool backup_outcome_of_restore: false
    property string backup_selected_summary: ""
    property bool restore_journal_kept: false
    property string backup_progress_text: ""
    property string backup_success_text: ""

    // Where the keyboard starts on the tab, and goes when the control holding it goes: the
    // restore card's button once the program opened again from a restore (its outcome said
    // under it), else the backup's. None while a backup operation runs: every button of the tab
    // is disabled then, and the keyboard waits on the page for the one the work came from.
    readonly property Item key_fallback: root.backup_busy ? null
                                         : root.backup_outcome_of_restore ? choose_backup_button : create_backup_button

    signal open_backup_create()
    signal open_backup_restore()
    signal restore_backup()

    readonly property real content_width: Math.max(0, root.width - 18)
    readonly property bool automatic_backup_failing: root.auto_backup_status_text !== ""
    // Two cards side by side, or in a narrow page (display scale 1.5) one under the other, so
    // that their buttons keep their labels whole.
    readonly property bool stacked_cards: (root.content_width - 16) / 2 < 320
    readonly property real card_width: root.stacked_cards ? root.content_width : Math.max(0, (root.content_width - 16) / 2)

    Flickable {
        id: scroller
        objectName: "scroll_area"
        anchors.fill: parent
        clip: true
        contentWidth: root.content_width
        contentHeight: Math.max(scroller.height, content.height)
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds

        QQC.ScrollBar.vertical: QQC.ScrollBar {
            objectName: "vertical_bar"
            policy: content.height > scroller.height ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff
        }

        Column {
            id: content
            objectName: "content_column"
            width: root.content_width
            spacing: 16

            // Loaded children read the enclosing component's ids (the bound-component pragma
            // breaks Loader on Qt 6.4), which qmllint cannot see.
            // qmllint disable unqualified
            Loader {
                objectName: "restore_journal_notice"
                active: root.restore_journal_kept
                visible: active
                width: content.width
                sourceComponent: Text {
                    width: content.width
                    text: qsTr("Un ancien journal de restauration sans destinataire identifié a été conservé. Aucune récupération automatique de ce journal n’a été effectuée.")
                    wrapMode: Text.WordWrap
                    color: Theme.warning
                    // A notice that stands for no field: read out as it shows.
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: text
                }
            }

            BackupCard {
                id: automatic_card
                objectName: "automatic_backup_card"
                width: content.width
                height: automatic_card.content_height
                trailing_filler: false

                Item {
                    objectName: "automatic_heading_row"
                    width: parent.width
                    height: Math.max(automatic_title.implicitHeight, 24)

                    Text {
                        id: automatic_title
                        objectName: "automatic_title"
                        height: parent.height
                        text: qsTr("Sauvegarde automatique")
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: 17
                        font.weight: 700
                        color: Theme.text
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Rectangle {
                        objectName: "state_badge"
                        x: automatic_title.implicitWidth + 10
                        y: Math.max(parent.height - 24, 0) / 2
                        width: badge_label.implicitWidth + 20
                        height: 24
                        radius: 12
                        color: root.automatic_backup_failing ? Theme.warning_soft : Theme.success_soft

                        Text {
                            id: badge_label
                            objectName: "state_badge_label"
                            x: (parent.width - implicitWidth) / 2
                            y: (24 - implicitHeight) / 2
                            text: qsTr("Activée")
                            font.pixelSize: 12
                            font.weight: 600
                            color: root.automatic_backup_failing ? Theme.warning : Theme.success
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }
                }
                Text {
                    objectName: "last_success_line"
                    width: parent.width
                    text: root.auto_backup_detail_text !== ""
                          ? LabelledText.labelled(qsTr("Dernière sauvegarde réussie"), root.auto_backup_detail_text, UiLanguage.index)
                          : qsTr("Aucune sauvegarde automatique vérifiée pour le moment.")
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: Theme.text
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Text {
                    objectName: "schedule_line"
                    width: parent.width
                    text: qsTr("Chaque jour, dans le dossier de la base · 10 dernières conservées")
                    wrapMode: Text.WordWrap
                    font.pixelSize: 12
                    color: Theme.text_muted
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Text {
                    objectName: "folder_line"
                    width: parent.width
                    text: root.data_folder_path
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 12
                    color: Theme.disabled_text
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Loader {
                    objectName: "automatic_backup_unavailable_notice"
                    active: root.automatic_backup_failing
                    visible: active
                    width: parent.width
                    sourceComponent: Text {
                        text: qsTr("Sauvegarde automatique indisponible. Les sauvegardes précédentes sont conservées. Nouvelle tentative dans une heure.")
                              + "\n" + root.auto_backup_status_text
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        color: Theme.warning
                        Accessible.role: Accessible.AlertMessage
                        Accessible.name: text
                    }
                }
            }

            Item {
                objectName: "cards_row"
                width: content.width
                height: root.stacked_cards ? backup_card.content_height + 16 + restore_card.content_height
                                           : Math.max(backup_card.content_height, restore_card.content_height)

                BackupCard {
                    id: backup_card
                    objectName: "backup_card"
                    width: root.card_width
                    height: root.stacked_cards ? backup_card.content_height : parent.height

                    Text {
                        objectName: "backup_title"
                        width: parent.width
                        text: qsTr("Sauvegarder mes données")
                        wrapMode: Text.WordWrap
                        font.pixelSize: 17
                        font.weight: 700
                        color: Theme.text
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Text {
                        objectName: "backup_description"
                        width: parent.width
                        text: qsTr("Les sauvegardes locales ne sont pas chiffrées. Conservez-les dans un emplacement privé.")
                        wrapMode: Text.WordWrap
                        color: Theme.text_muted
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Button {
                        id: create_backup_button
                        objectName: "create_backup_button"
                        refusal: root.backup_outcome_of_restore ? "" : root.backup_status_text
                        width: Math.min(implicitWidth, parent.width)
                        height: 34
                        primary: true
                        text: qsTr("Créer une sauvegarde")
                        enabled: !root.backup_busy
                        onClicked: root.open_backup_create()
                    }
                    Loader {
                        objectName: "created_backup_summary"
                        active: root.backup_summary_text !== ""
                        visible: active
                        width: parent.width
                        sourceComponent: BackupInfoBox {
                            text: root.backup_summary_text
                        }
                    }
                }

                BackupCard {
                    id: restore_card
                    objectName: "restore_card"
                    x: root.stacked_cards ? 0 : root.card_width + 16
                    y: root.stacked_cards ? backup_card.content_height + 16 : 0
                    width: root.card_width
                    height: root.stacked_cards ? restore_card.content_height : parent.height

                    Text {
                        objectName: "restore_title"
                        width: parent.width
                        text: qsTr("Restaurer une sauvegarde")
                        wrapMode: Text.WordWrap
                        font.pixelSize: 17
                        font.weight: 700
                        color: Theme.text
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Text {
                        objectName: "restore_description"
                        width: parent.width
                        text: qsTr("La restauration remplacera les données actuellement ouvertes.")
                        wrapMode: Text.WordWrap
                        color: Theme.text_muted
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Button {
                        id: choose_backup_button
                        objectName: "choose_backup_button"
                        refusal: root.backup_outcome_of_restore ? root.backup_status_text : ""
                        width: Math.min(implicitWidth, parent.width)
                        height: 34
                        text: qsTr("Choisir une sauvegarde")
                        enabled: !root.backup_busy
                        onClicked: root.open_backup_restore()
                    }
                    Loader {
                        id: chosen_backup_summary
                        objectName: "chosen_backup_summary"
                        active: root.backup_selected_summary !== ""
                        visible: active
                        width: parent.width
                        sourceComponent: BackupInfoBox {
                            text: root.backup_selected_summary
                        }
                    }
                    Loader {
                        id: restore_chosen_backup_action
                        objectName: "restore_chosen_backup_action"
                        active: root.backup_selected_summary !== ""
                        visible: active
                        width: parent.width
                        height: active ? 34 : 0
                        sourceComponent: Item {
                            height: 34
                            Button {
                                objectName: "restore_chosen_button"
                                width: implicitWidth
                                height: 34
                                primary: true
                                text: qsTr("Restaurer cette sauvegarde")
                                enabled: !root.backup_busy
                                onClicked: root.restore_confirm_open = true
                            }
                        }
                    }
                }
            }

            Loader {
                objectName: "backup_progress_line"
                active: root.backup_busy
                visible: active
                width: content.width
                sourceComponent: Text {
                    // What the operation does, or the one loading word while a folder is read.
                    text: Loading.value_or_word(root.backup_progress_text === "", root.backup_progress_text,
                                                UiLanguage.index)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.text_muted
                    // What the backup is doing, of no field: read out as it shows.
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: text
                }
            }
            Loader {
                id: backup_error_line
                objectName: "backup_error_line"
                active: root.backup_status_text !== ""
                visible: active
                // Under the card of the action it refuses; stacked, the restore card is the lower.
                x: !root.stacked_cards && root.backup_outcome_of_restore ? root.card_width + 16 : 0
                width: root.stacked_cards ? content.width : root.card_width
                // Read out as it shows, and told by the button of the card it refuses.
                sourceComponent: Text {
                    text: root.backup_status_text
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: Theme.error
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: text
                }
            }
            Loader {
                id: backup_success_line
                objectName: "backup_success_line"
                active: root.backup_success_text !== ""
                visible: active
                // Under the card of the action it answers, as a refusal.
                x: !root.stacked_cards && root.backup_outcome_of_restore ? root.card_width + 16 : 0
                width: root.stacked_cards ? content.width : root.card_width
                sourceComponent: Text {
                    text: root.backup_success_text
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: Theme.success
                    // A result, of no field: read out as it shows, as the refusal above it.
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: text
                }
            }
            // qmllint enable unqualified
        }
    }

    // The outcome said (a refusal, else a success), below the cards' buttons, with the button
    // that asked for it above it in view: brought into view as it comes, or as the section is
    // made while it stands (the outcome of a restore is said as the window opens), and again
    // while the cards above it still grow as the section's figures arrive, or the view is shown
    // again or given its height.
    AnswerInView {
        target: backup_error_line
        shown: backup_error_line.active
        shown_when_made: true
        kept_in_view: true
    }
    AnswerInView {
        target: backup_success_line
        shown: backup_success_line.active && !backup_error_line.active
        shown_when_made: true
        kept_in_view: true
    }

    // The chosen backup's answer: what it holds, and the button that restores it under it.
    AnswerInView {
        target: chosen_backup_summary
        through: restore_chosen_backup_action
        shown: root.backup_selected_summary !== ""
        answer: root.backup_selected_summary
    }

    // qmllint disable unqualified
    Loader {
        objectName: "restore_confirm_dialog"
        active: root.restore_confirm_open
        anchors.fill: parent
        sourceComponent: BackupRestoreConfirmDialog {
            section: root
        }
    }
    // qmllint enable unqualified
}
