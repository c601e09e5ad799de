import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "list_models.js" as ListModels
import "field_caption.js" as FieldCaption
import "scroll_into_view.js" as ScrollIntoView
import "choice_list.js" as ChoiceList

// The category choice field: a full-width push button showing the chosen label, which
// opens a list of the first label (unless `offers_first` is off) and the options and
// headers of `items`. A choice writes
// `current_index`, raises `selected` with it, then closes the list. The list is built anew
// at each opening and dropped when it closes.
// With `bounds` set, the list opens on the preferred side (`open_upwards`) when it fits
// within that item, else on the side with more room, shortened to it, so that it never
// covers what lies outside (an editor's header and its close button). The list opens with the
// keyboard on the chosen entry (the first where none is), named by the field's caption; Up
// and Down walk its entries, Return or Space chooses one, and Escape closes it without a change.
Item {
    id: root

    property int current_index: 0
    property var labels: []
    property var items: null
    property bool open_upwards: false
    // Whether the list offers the first label ("no category") as a choice; a field whose
    // save refuses it shows it only as the field's text.
    property bool offers_first: true
    // The item the open list stays within (null: none, the list keeps its full height).
    property Item bounds: null
    // Whether the field grows to show a long label on as many lines as it needs (up to four)
    // at its size, rather than keep 38 px and shrink it.
    property bool grows: false

    // What assistive technology names the field and its open list by: the caption drawn beside
    // it (its chosen label is its value, always heard as its description); a field that draws
    // none sets its own.
    property string caption: FieldCaption.caption_of(root)
    // The refusal standing under the field, handed on by its slot (`MessageSlot.refuses`):
    // heard after the chosen label while it stands, and the field a form's keys take the
    // keyboard to after a refused press.
    property string refusal: ""

    // The list this field showed last (null: none).
    property QQC.Popup popup_id: null

    readonly property int item_count: ListModels.row_count(root.items)
    readonly property real popup_width: Math.max(root.width, 220)
    readonly property real popup_height: Math.min(34 * root.item_count + (root.offers_first ? 40 : 4), 400)
    // Where the list opened last, below (4 under the field) or above it, and its height there.
    property real popup_y: root.height + 4
    property real popup_shown_height: root.popup_height

    // The chosen label; one too wide for the field that names its group first
    // ("Abonnement/factures › Internet") is cut in the group's name, so that two
    // subcategories of a long group still read apart; a field that grows shows it whole on
    // its lines while their words fit them. A group cut to fewer than three letters names
    // nothing: a subcategory with no room for that, or too wide on its own, is shown alone
    // and whole, on two lines and smaller if it must (its group is still read out by
    // assistive technology).
    readonly property string full_label: root.label_at(root.current_index)
    readonly property int group_end: root.full_label.lastIndexOf(" › ")
    readonly property bool whole_on_lines: root.grows && whole_lines.lineCount <= 4
                                           && whole_lines.contentWidth <= field.availableWidth + 0.5
    readonly property bool too_wide: root.group_end >= 0 && whole_label.advanceWidth > field.availableWidth
                                     && !root.whole_on_lines
    readonly property bool group_shown: group_part.elidedText.replace("\u2026", "").trim().length >= 3
    readonly property string shown_label: !root.too_wide ? root.full_label
                                        : subcategory_part.advanceWidth < field.availableWidth && root.group_shown
                                          ? group_part.elidedText + subcategory_part.text
                                          : root.full_label.substring(root.group_end + 3)

    signal selected(int index)

    TextMetrics {
        id: whole_label
        font: field.font
        text: root.full_label
    }
    TextMetrics {
        id: subcategory_part
        font: field.font
        text: root.group_end < 0 ? "" : root.full_label.substring(root.group_end)
    }
    TextMetrics {
        id: group_part
        font: field.font
        elide: Text.ElideRight
        elideWidth: Math.max(0, field.availableWidth - subcategory_part.advanceWidth - 1)
        text: root.group_end < 0 ? "" : root.full_label.substring(0, root.group_end)
    }

    // The whole label broken between its words, at the field's size.
    Text {
        id: whole_lines
        visible: false
        width: field.availableWidth
        text: root.full_label
        textFormat: Text.PlainText
        font: field.font
        wrapMode: Text.WordWrap
    }

    // The label as the field wraps it, measured at the field's size.
    Text {
        id: label_measure
        visible: false
        width: field.availableWidth
        text: root.shown_label
        textFormat: Text.PlainText
        font: field.font
        wrapMode: Text.Wrap
        maximumLineCount: 4
    }
    readonly property real field_height: root.grows
        ? Math.max(38, Math.ceil(label_measure.implicitHeight) + field.topPadding + field.bottomPadding) : 38

    implicitHeight: root.field_height
    height: root.field_height

    function label_at(index) {
        const row = ListModels.row_at(root.labels, index)
        if (row === undefined || row === null) {
            return ""
        }
        return typeof row === "object" && row.display !== undefined ? String(row.display) : String(row)
    }

    function place_popup() {
        const wanted = root.popup_height
        if (!root.bounds) {
            root.popup_shown_height = wanted
            root.popup_y = root.open_upwards ? -wanted - 4 : root.height + 4
            return
        }
        const top = root.mapToItem(root.bounds, 0, 0).y
        const above = top - 4
        const below = root.bounds.height - top - root.height - 4
        const preferred = root.open_upwards ? above : below
        const other = root.open_upwards ? below : above
        const upwards = preferred >= wanted || preferred >= other ? root.open_upwards : !root.open_upwards
        const room = Math.max(0, upwards ? above : below)
        root.popup_shown_height = Math.min(wanted, room)
        root.popup_y = upwards ? -root.popup_shown_height - 4 : root.height + 4
    }

    // A list still shown is closed, never stacked under the new one.
    function open_popup() {
        root.place_popup()
        const shown = root.popup_id
        root.popup_id = popup_component.createObject(frame)
        if (shown) {
            shown.close()
        }
        root.popup_id.open()
    }

    function close_popup() {
        const shown = root.popup_id
        root.popup_id = null
        if (shown) {
            shown.close()
        }
    }

    function choose(value) {
        root.current_index = value
        root.selected(value)
        root.close_popup()
    }

    Rectangle {
        id: frame
        objectName: "frame"
        anchors.fill: parent
        color: Theme.surface
        border.width: 1
        border.color: Theme.field_border
        radius: 6

        PlainTextButton {
            id: field
            objectName: "field_button"
            width: root.width
            height: root.height
            enabled: root.enabled
            fits_whole: true
            most_lines: root.grows ? 4 : 2
            frame_color: Theme.field_border
            text: root.shown_label
            // A choice, not an action: heard as a box named by its caption, the whole chosen
            // label (its group too, which a narrow field may leave out) as its value.
            Accessible.role: Accessible.ComboBox
            // The toolkit writes its button's role over this one as assistive technology starts
            // to listen (a written value, which no binding follows): the choice takes its own back.
            Accessible.onRoleChanged: if (field.Accessible.role !== Accessible.ComboBox) field.Accessible.role = Accessible.ComboBox
            Accessible.name: FieldCaption.named(root.caption, "", root.full_label)
            Accessible.description: FieldCaption.described(root.full_label, root.refusal)
            onClicked: root.open_popup()
            // Heard expandable, expanded while its list is open, its expand action opening the
            // list as a click does (`ui_bridge/choice_elements`).
            readonly property bool expanded: root.popup_id !== null && root.popup_id.visible
            function expand() {
                field.forceActiveFocus(Qt.MouseFocusReason)
                root.open_popup()
            }
        }
    }

    Component {
        id: popup_component

        // qmllint disable unqualified
        QQC.Popup {
            id: popup
            objectName: "category_list"
            x: 0
            y: root.popup_y
            width: root.popup_width
            height: root.popup_shown_height
            padding: 0
            margins: 0
            // Takes the keyboard while open, so that Escape closes it.
            focus: true
            closePolicy: QQC.Popup.CloseOnPressOutside | QQC.Popup.CloseOnEscape
            onClosed: popup.destroy()
            // The keyboard on the entry chosen, so that it is heard at once and the arrows walk
            // on from it.
            onOpened: {
                const entries = popup.entries()
                const chosen = entries.find((entry) => entry.value === root.current_index)
                popup.focus_entry(chosen ?? entries[0] ?? null)
            }

            function entries() {
                return ChoiceList.entries(first_entry, rows)
            }

            function focus_entry(entry) {
                if (!entry) {
                    return
                }
                entry.button.forceActiveFocus(Qt.TabFocusReason)
                ScrollIntoView.show(scroller.contentItem, entry.button)
            }

            // One entry up or down from the one holding the keyboard, held at the list's ends.
            function step(by) {
                const entries = popup.entries()
                const at = entries.findIndex((entry) => entry.button.activeFocus)
                const next = at < 0 ? 0 : Math.max(0, Math.min(entries.length - 1, at + by))
                popup.focus_entry(entries[next] ?? null)
            }
            // A popup is heard as a dialog, and without a name unless its item is given one: the
            // open list is named by its field.
            Binding {
                target: popup.contentItem ? popup.contentItem.parent : null
                property: "Accessible.name"
                value: FieldCaption.named(root.caption, "", root.full_label)
            }

            background: Rectangle {
                color: Theme.surface
                border.width: 1
                border.color: Theme.border_subtle
                radius: 6
            }

            QQC.ScrollView {
                id: scroller
                objectName: "scroller"
                anchors.fill: parent
                clip: true
                contentWidth: root.popup_width
                contentHeight: Math.max(root.popup_height, list.height)
                QQC.ScrollBar.horizontal.policy: QQC.ScrollBar.AlwaysOff

                Item {
                    width: root.popup_width
                    height: Math.max(root.popup_height, list.height)

                    Column {
                        id: list
                        objectName: "list"
                        width: root.popup_width
                        y: Math.max(0, (root.popup_height - list.height) / 2)
                        // The entries' buttons leave the arrows to the list.
                        Keys.onUpPressed: popup.step(-1)
                        Keys.onDownPressed: popup.step(1)

                        PlainTextButton {
                            id: first_entry
                            objectName: "first_entry"
                            visible: root.offers_first
                            width: Math.max(root.popup_width, implicitWidth)
                            height: 36
                            text: root.label_at(0)
                            Accessible.name: text
                            onClicked: root.choose(0)
                        }

                        Repeater {
                            id: rows
                            objectName: "rows"
                            model: root.items
                            delegate: CategoryChoiceRow {
                                list_width: root.popup_width
                                onChosen: (value) => root.choose(value)
                            }
                        }
                    }
                }
            }
        }
        // qmllint enable unqualified
    }

    Component.onDestruction: root.close_popup()
}
