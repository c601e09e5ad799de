import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "field_caption.js" as FieldCaption
import "choice_list.js" as ChoiceList
import "list_models.js" as ListModels
import "table_measure.js" as TableMeasure

// The toolkit's combo box as every choice of the program shows it: entries as plain text
// (they name stored accounts, assets and categories) in the theme's colours, a disabled
// choice's text in the theme's disabled colour, and the list opening beside the field, not
// over it.
QQC.ComboBox {
    id: root

    // The caption of the labelled row it stands in: its name for assistive technology. The
    // toolkit's box offers a screen reader no value of its own (no text, no value, no entries
    // while closed), so the chosen entry is always its description, heard after the name, even
    // where the entry bears the caption's own word (a column "Date" chosen for "Date").
    readonly property string caption: FieldCaption.caption_of(root)
    // What a choice that draws no caption beside it is named by (a filter, a section's chooser):
    // the caption its section would draw for it. Its value alone would tell the reader what is
    // chosen, never what is being chosen.
    property string section_caption: ""
    // The refusal standing under the choice, handed on by its slot (`MessageSlot.refuses`):
    // heard after the entry while it stands, and the field a form's keys take the keyboard to
    // after a refused press.
    property string refusal: ""
    Accessible.name: FieldCaption.named(root.caption, root.section_caption, root.displayText)
    Accessible.description: FieldCaption.described(root.displayText, root.refusal)
    // Heard expandable, expanded while its list is open, with the expand action, which opens
    // the list as a click on the box does (the interface of `ui_bridge/choice_elements` reads
    // both); an entry of the open list is chosen by its press action as a click chooses it
    // (`PlainTextChoiceEntry`).
    readonly property bool expanded: root.popup.visible
    function expand() {
        root.forceActiveFocus(Qt.MouseFocusReason)
        root.popup.open()
    }

    // Where the field lies in the window, read as its list opens.
    property real top_in_window: 0
    // The open list's height with every entry shown.
    readonly property real list_natural_height: root.popup.contentItem.implicitHeight + root.popup.topPadding
                                                + root.popup.bottomPadding

    // Below the field, or above it where the window has no room below, cut to the room on
    // that side (the list then scrolls). Laid over the field
    // (the toolkit's place), its first entry lay under the pointer that opened it and took
    // the highlight from the entry chosen.
    popup.y: ChoiceList.list_y(root.top_in_window, root.height, root.list_natural_height, root.Window.height,
                               root.popup.bottomMargin)
    popup.height: ChoiceList.list_height(root.top_in_window, root.height, root.list_natural_height,
                                         root.Window.height, root.popup.bottomMargin)
    popup.onAboutToShow: root.top_in_window = root.mapToItem(null, 0, 0).y
    // The field, its arrow and its open list in the theme's colours: the toolkit draws them
    // from these roles, which otherwise keep its own grey in every theme.
    // By group: a colour set for every group would also take the disabled one's place.
    palette.active.button: Theme.surface
    palette.inactive.button: Theme.surface
    palette.active.buttonText: Theme.text
    palette.inactive.buttonText: Theme.text
    palette.window: Theme.surface
    palette.windowText: Theme.text
    palette.base: Theme.surface
    palette.text: Theme.text
    palette.highlight: Theme.accent
    palette.highlightedText: Theme.button_primary_label
    palette.disabled.button: Theme.surface_muted
    palette.disabled.buttonText: Theme.disabled_text

    // The chosen entry whole, as plain text (a stored name): on two lines when one is too
    // short, and only then smaller, never run under the arrow (a sixty-character name holds
    // in a box 260 wide; narrower, its end is elided).
    contentItem: Text {
        objectName: "choice_text"
        leftPadding: 4
        rightPadding: 4
        text: root.displayText
        textFormat: Text.PlainText
        font: root.font
        color: root.palette.buttonText
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        fontSizeMode: Text.Fit
        minimumPixelSize: 9
        elide: Text.ElideRight
    }

    // The least width in which the box holds its longest choice on two lines beside its arrow
    // (its text's padding, two pixels for the rounding, and the box's own padding); 0 without
    // choices. A form that lays its box beside other fields gives it at least this.
    function two_line_width() {
        let longest = ""
        for (let i = 0; i < ListModels.row_count(root.model); ++i) {
            const choice = String(ListModels.row_at(root.model, i) ?? "")
            if (choice.length > longest.length) {
                longest = choice
            }
        }
        return longest === "" ? 0
                              : TableMeasure.least_two_line_room(choice_metrics, longest) - TableMeasure.cell_padding
                                + root.contentItem.leftPadding + root.contentItem.rightPadding + 2
                                + root.leftPadding + root.rightPadding
    }
    FontMetrics {
        id: choice_metrics
        font: root.font
    }

    // The field's frame, as every field of a form draws it: the toolkit's is a shade darker
    // than the window, which cannot be told from a dark panel.
    background: Rectangle {
        objectName: "choice_frame"
        implicitWidth: 120
        implicitHeight: 24
        radius: 6
        color: root.enabled ? Theme.surface : Theme.surface_muted
        border.width: 1
        border.color: root.visualFocus || root.down ? Theme.accent : Theme.field_border
    }

    // The entry reads the combo box by id, which qmllint cannot see in a delegate.
    // qmllint disable unqualified
    delegate: PlainTextChoiceEntry {
        combo: root
    }
    // qmllint enable unqualified
}
