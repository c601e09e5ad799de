import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import QtQuick.Window
import Quillmoor

// The window that asks for the opening password of a protected data file. It checks
// nothing: the password goes to `uw.unlock`, and the answer comes back as `checking` and
// `error_kind`.
Window {
    id: root

    required property UnlockWindow uw

    // The keyboard focus is scrolled into view wherever it goes.
    FocusInView {}

    readonly property real card_width: Math.min(root.width - 36, 460)
    readonly property real card_height: Math.min(root.height - 24, 470)
    readonly property real inner_width: root.card_width - 48

    width: 760
    height: 640
    title: "Quillmoor"
    color: Theme.background
    minimumWidth: root.uw.minimum_width
    minimumHeight: root.uw.minimum_height

    palette.window: StylePalette.window
    palette.windowText: StylePalette.window_text
    palette.base: StylePalette.base
    palette.text: StylePalette.text
    palette.button: StylePalette.button
    palette.buttonText: StylePalette.button_text
    palette.mid: StylePalette.mid
    palette.light: StylePalette.light
    palette.highlight: StylePalette.accent
    palette.highlightedText: StylePalette.accent_text
    palette.placeholderText: StylePalette.placeholder_text

    // This window always shows the Copper theme; the user can type at once.
    Component.onCompleted: {
        Theme.theme_index = 3
        password_field.forceActiveFocus()
    }

    CardShadow {
        objectName: "card_shadow"
        x: card.x
        y: card.y
        width: card.width
        height: card.height
        color: Theme.tinted_shadow
    }

    Rectangle {
        id: card
        objectName: "card"
        x: (root.width - root.card_width) / 2
        y: (root.height - root.card_height) / 2
        width: root.card_width
        height: root.card_height
        radius: 12
        border.width: 1
        border.color: Theme.border_subtle
        color: Theme.surface

        StartCardScroller {
            id: scroller
            column: column
            padding: 24

            ColumnLayout {
                id: column
                x: 24
                y: 24
                width: root.inner_width
                // Below the least height the logo leaves, the card scrolls.
                height: Math.max(scroller.height - 48, column.implicitHeight - (110 - 48))
                spacing: 10

                // The logo gives up height first: in a small window (display scale 1.5) a refusal's
                // line would otherwise push the buttons off the card.
                Item {
                    id: logo_cell
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredHeight: 110
                    Layout.minimumHeight: 48
                    Layout.maximumHeight: 110
                    Image {
                        objectName: "logo"
                        x: (parent.width - width) / 2
                        width: logo_cell.height
                        height: logo_cell.height
                        // A fixed picture: the Copper theme's, whatever the theme index.
                        source: "qrc:/qt/qml/Quillmoor/images/theme_copper.png"
                        sourceSize.width: 220
                        sourceSize.height: 220
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                        mipmap: true
                        Accessible.role: Accessible.Graphic
                    }
                }

                UnlockCardText {
                    objectName: "title"
                    text: qsTr("Fichier protégé")
                    font.pixelSize: 22
                    font.weight: 700
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.text
                }
                UnlockCardText {
                    objectName: "file_label"
                    text: root.uw.file_label
                    textFormat: Text.PlainText
                    // A long file name is shortened in its middle, keeping its extension.
                    elide: Text.ElideMiddle
                    horizontalAlignment: Text.AlignHCenter
                }
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 4
                    Layout.minimumHeight: 4
                    Layout.maximumHeight: 4
                }
                UnlockCardText {
                    id: field_label
                    objectName: "field_label"
                    text: qsTr("Mot de passe")
                }

                FormTextField {
                    id: password_field
                    objectName: "password_field"
                    Layout.fillWidth: true
                    Layout.minimumWidth: password_field.implicitWidth > root.inner_width ? password_field.implicitWidth : 0
                    Layout.preferredHeight: 38
                    Layout.minimumHeight: 38
                    Layout.maximumHeight: 38
                    echoMode: TextInput.Password
                    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                    enabled: !root.uw.checking
                    text: root.uw.password
                    onTextEdited: {
                        root.uw.password = password_field.text
                        root.uw.error_kind = 0
                    }
                    onAccepted: root.uw.submit_password()
                    Accessible.passwordEdit: true
                    accessible_name: field_label.text
                }

                // The error line's room is kept while there is no error: the buttons stay under
                // the pointer when it comes or goes. A longer line shrinks to its room.
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.ceil(error_metrics.height * 2)
                    Layout.minimumHeight: Layout.preferredHeight
                    Layout.maximumHeight: Layout.preferredHeight

                    FontMetrics {
                        id: error_metrics
                        font.pixelSize: 13
                    }
                    Loader {
                        id: error_text
                        objectName: "error_text"
                        active: root.uw.error_kind !== UnlockErrorKinds.none
                        visible: error_text.active
                        width: parent.width
                        height: parent.height
                        // qmllint disable unqualified
                        sourceComponent: UnlockErrorText {
                            id: error_line
                            width: root.inner_width
                            height: error_text.height
                            font.pixelSize: 13
                            minimumPixelSize: 9
                            fontSizeMode: Text.Fit
                            error_kind: root.uw.error_kind
                            // The line refuses the password typed: heard at the field.
                            Binding {
                                target: password_field
                                property: "refusal"
                                value: error_line.text
                            }
                        }
                        // qmllint enable unqualified
                    }
                }

                Item { Layout.fillHeight: true }

                Button {
                    objectName: "unlock_button"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 40
                    Layout.minimumHeight: 40
                    Layout.maximumHeight: 40
                    primary: true
                    text: root.uw.checking ? qsTr("Vérification…") : qsTr("Déverrouiller")
                    enabled: !root.uw.checking && root.uw.password !== ""
                    onClicked: root.uw.submit_password()
                }
                Button {
                    objectName: "other_file_button"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 36
                    Layout.minimumHeight: 36
                    Layout.maximumHeight: 36
                    text: qsTr("Ouvrir un autre fichier")
                    enabled: !root.uw.checking
                    onClicked: root.uw.open_other_file()
                }
            }
        }
    }
}
