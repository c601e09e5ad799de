import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The About tab: name, version, description, the support card with the donation button
// (never wider than 760 px) and the storage note. The donation page is chosen by the
// regional format, not by the interface language.
Item {
    id: section

    property string app_version: ""
    property string donation_heading: ""
    property string donation_intro: ""
    property string donation_appeal: ""
    property string donation_note: ""
    property string donation_thanks: ""
    property string donation_title: ""
    property bool browser_open_failed: false
    property int regional_format_choice: 0

    signal open_donation_page(int regional_format_index)

    readonly property real card_width: Math.min(section.width, 760)
    readonly property real card_inner_width: Math.max(section.card_width - 40, 0)

    // In a short window (display scale 1.5) the tab scrolls down to the donation button.
    Flickable {
        id: about_scroll
        objectName: "about_scroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        clip: contentHeight > height
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        QQC.ScrollBar.vertical: QQC.ScrollBar {
            policy: about_scroll.contentHeight > about_scroll.height ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff
        }

        Column {
            id: column
            width: section.width
            spacing: 12

            SettingsText {
                objectName: "title"
                width: column.width
                text: "Quillmoor"
                font.pixelSize: 17
                font.weight: 600
                maximumLineCount: 1
            }
            SettingsText {
                objectName: "version"
                width: column.width
                text: qsTr("Version ") + section.app_version
                color: Theme.text_muted
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            SettingsText {
                objectName: "description"
                width: column.width
                text: qsTr("Application locale de gestion des finances personnelles.")
                color: Theme.text_muted
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            Rectangle {
                objectName: "support_card"
                width: section.card_width
                height: card_column.implicitHeight + 40
                radius: 6
                color: Theme.support_card
                border.width: 1
                border.color: Theme.support_card_border

                Column {
                    id: card_column
                    x: 20
                    y: 20
                    width: section.card_inner_width
                    spacing: 14

                    SettingsText {
                        objectName: "support_heading"
                        width: card_column.width
                        text: section.donation_heading
                        font.pixelSize: 17
                        font.weight: 700
                        color: Theme.support_heading
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                    SettingsText {
                        objectName: "donation_intro"
                        width: card_column.width
                        text: section.donation_intro
                        wrapMode: Text.WordWrap
                    }
                    SettingsText {
                        objectName: "donation_appeal"
                        width: card_column.width
                        text: section.donation_appeal
                        wrapMode: Text.WordWrap
                    }
                    SettingsText {
                        objectName: "donation_note"
                        width: card_column.width
                        text: section.donation_note
                        wrapMode: Text.WordWrap
                    }
                    SettingsText {
                        objectName: "donation_thanks"
                        width: card_column.width
                        text: section.donation_thanks
                        wrapMode: Text.WordWrap
                    }
                    Button {
                        objectName: "donation_button"
                        primary: true
                        text: section.donation_title
                        width: Math.min(implicitWidth, card_column.width)
                        onClicked: section.open_donation_page(section.regional_format_choice)
                    }
                    SettingsText {
                        objectName: "browser_error"
                        visible: section.browser_open_failed
                        width: card_column.width
                        text: qsTr("Impossible d’ouvrir le navigateur. Réessayez.")
                        color: Theme.error
                        wrapMode: Text.WordWrap
                        // A refusal of no field: read out as it shows.
                        Accessible.role: Accessible.AlertMessage
                    }
                }
            }
            SettingsText {
                objectName: "information_heading"
                width: column.width
                text: qsTr("Informations")
                font.weight: 600
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            SettingsText {
                objectName: "storage_note"
                width: column.width
                text: qsTr("Les données sont conservées sur cet appareil.")
                color: Theme.text_muted
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
    }
}
