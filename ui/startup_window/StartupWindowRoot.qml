import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import QtQuick.Window
import Quillmoor

// The start-up window: a card offering to create, open or restore a data file, with the
// language choice, the status line and, while a choice is in progress, the file chooser
// over the whole window. Everything it shows comes from `sw`; every action is a callback.
Window {
    id: root

    required property StartupWindow sw

    // The keyboard focus is scrolled into view wherever it goes.
    FocusInView {}

    readonly property real card_width: Math.min(root.width - 36, 620)
    readonly property real card_height: Math.min(root.height - 24, 600)
    readonly property real content_width: root.card_width - 40

    width: 760
    height: 640
    title: "Quillmoor"
    color: Theme.background
    minimumWidth: root.sw.minimum_width
    minimumHeight: root.sw.minimum_height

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

    // This window always shows the Copper theme, whatever the main window uses.
    // The window opens with the keyboard on the card's first action, a control from the start:
    // Return there creates, and the keys it leaves unused scroll a card taller than the window.
    Component.onCompleted: {
        Theme.theme_index = 3
        create_button.take_keyboard_by_tab()
    }

    // The message is why the window shows: it is brought into view whenever it comes or says
    // something new, and kept there as it moves or takes other lines.
    AnswerInView {
        objectName: "status_in_view"
        visible: false
        target: status_text
        shown: status_text.item !== null
        answer: root.sw.status_message
        kept_in_view: true
    }

    CardShadow {
        objectName: "card_shadow"
        x: card.x
        y: card.y
        width: card.width
        height: card.height
        color: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 51 / 255)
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

            ColumnLayout {
                id: column
                x: 20
                y: 20
                width: root.content_width
                // Below the least height the logo leaves, the card scrolls.
                height: Math.max(scroller.height - 40, column.implicitHeight - (150 - 72))
                spacing: 6

                RowLayout {
                    Layout.fillWidth: true
                    Layout.minimumHeight: 32
                    spacing: 0
                    Item { Layout.fillWidth: true }
                    ChoiceBox {
                        id: language_choice
                        objectName: "language_choice"
                        section_caption: qsTranslate("GeneralSection", "Langue")
                        Layout.preferredWidth: 150
                        Layout.minimumWidth: 150
                        Layout.maximumWidth: 150
                        Layout.minimumHeight: 32
                        // The names of the languages, in their own language.
                        model: ["Français", "English", "Español", "Português", "Deutsch"]
                        currentIndex: root.sw.language_index
                        onActivated: (index) => {
                            root.sw.language_index = index
                            root.sw.select_language(index)
                        }
                    }
                }

                Item {
                    id: logo_cell
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredHeight: 150
                    Layout.minimumHeight: 72
                    Layout.maximumHeight: 150
                    Image {
                        objectName: "logo"
                        x: (parent.width - width) / 2
                        width: logo_cell.height
                        height: logo_cell.height
                        // A fixed picture: the Copper theme's, whatever the theme index.
                        source: "qrc:/qt/qml/Quillmoor/images/theme_copper.png"
                        sourceSize.width: 300
                        sourceSize.height: 300
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                        mipmap: true
                        Accessible.role: Accessible.Graphic
                    }
                }

                StartupCardText {
                    objectName: "title"
                    text: qsTr("Bienvenue !")
                    font.pixelSize: 25
                    font.weight: 700
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.text
                }
                StartupCardText {
                    objectName: "subtitle"
                    text: qsTr("Choisissez comment commencer.")
                    horizontalAlignment: Text.AlignHCenter
                }

                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 5
                    Layout.minimumHeight: 5
                    Layout.maximumHeight: 5
                }

                Button {
                    id: create_button
                    objectName: "create_button"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 40
                    Layout.minimumHeight: 40
                    Layout.maximumHeight: 40
                    text: qsTr("Créer une base de données")
                    primary: true
                    onClicked: root.sw.begin_choice(0)
                }
                StartupCardText {
                    objectName: "create_description"
                    text: qsTr("Commencer avec un nouveau fichier.")
                    font.pixelSize: 12
                }
                Button {
                    objectName: "open_button"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 40
                    Layout.minimumHeight: 40
                    Layout.maximumHeight: 40
                    text: qsTr("Ouvrir une base existante")
                    onClicked: root.sw.begin_choice(1)
                }
                StartupCardText {
                    objectName: "open_description"
                    text: qsTr("Continuer avec un fichier existant.")
                    font.pixelSize: 12
                }
                Button {
                    objectName: "import_button"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 40
                    Layout.minimumHeight: 40
                    Layout.maximumHeight: 40
                    text: qsTr("Importer une sauvegarde")
                    onClicked: root.sw.begin_choice(2)
                }
                StartupCardText {
                    objectName: "import_description"
                    text: qsTr("Restaurer un fichier .qmbackup ou une sauvegarde automatique.")
                    font.pixelSize: 12
                }

                Loader {
                    id: status_text
                    objectName: "status_text"
                    active: root.sw.status_message !== ""
                    visible: status_text.active
                    Layout.fillWidth: true
                    Layout.preferredHeight: status_text.implicitHeight
                    Layout.minimumHeight: status_text.Layout.preferredHeight
                    // qmllint disable unqualified
                    sourceComponent: StartupStatusText {
                        width: root.content_width
                        text: root.sw.status_text(root.sw.status_message, UiLanguage.index)
                        // While the window waits on a long step its line says what is under way.
                        busy: root.sw.busy || root.sw.status_is_notice
                    }
                    // qmllint enable unqualified
                }

                Loader {
                    id: return_button
                    objectName: "return_button"
                    active: root.sw.can_return
                    visible: return_button.active
                    Layout.fillWidth: true
                    Layout.preferredHeight: 36
                    Layout.minimumHeight: 36
                    Layout.maximumHeight: 36
                    // qmllint disable unqualified
                    sourceComponent: StartupReturnButton {
                        width: root.content_width
                        onClicked: root.sw.quit()
                    }
                    // qmllint enable unqualified
                }

                // Takes what the cells leave free, so that they keep their natural heights.
                Item { Layout.fillHeight: true }
            }
        }
    }

    Loader {
        id: chooser
        objectName: "chooser"
        active: root.sw.chooser_open
        width: root.width
        height: root.height
        // qmllint disable unqualified
        sourceComponent: StartupFileChooserHost {
            sw: root.sw
            width: root.width
            height: root.height
        }
        // qmllint enable unqualified
    }
}
