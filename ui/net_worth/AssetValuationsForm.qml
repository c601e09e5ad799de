import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/list_models.js" as ListModels
import "../widgets/row_names.js" as RowNames

// The net-worth editor's form of a stored asset: a valuation to record, the valuations
// recorded, and for a financial asset its tracked value and its movements, each reversible.
Column {
    id: root

    required property var page
    // The editor the form stands in: its refusals are shown under the fields they name.
    required property var editor

    spacing: 8

    readonly property int movement_count: ListModels.row_count(root.page.movements)
    readonly property int valuation_count: ListModels.row_count(root.page.valuations)
    // The columns of a movement row, 322 px wide with 8 px margins and 5 px between them: the
    // date 76, the type 65 and the amount 80, each wider where its longest text (or its title)
    // needs it at its size, and the account, elided, in what is left. Where that leaves an
    // account name fewer than twelve characters, the account takes a second line from under the
    // type, and so does the amount, at its right end, where the first line cannot hold it beside
    // the date and the type (`y` and `height` place a cell on its line).
    readonly property var movement_columns: root.movement_layout(root.page.movements)

    function movement_layout(model) {
        const room = (metrics, field, title, least) => Math.max(least,
            Math.ceil(metrics.advanceWidth(ListModels.longest_text(model, field))) + 2,
            Math.ceil(movement_title_metrics.advanceWidth(title)) + 2)
        const date = room(movement_metrics, "date_text", qsTr("Date"), 76)
        const kind = room(movement_metrics, "kind_label", qsTr("Type"), 65)
        const amount = room(movement_amount_metrics, "amount_text", qsTr("Montant"), 80)
        const kind_x = 8 + date + 5
        const beside = 314 - amount - 5 - (kind_x + kind + 5)
        const name = ListModels.longest_text(model, "account_name")
        const account_room = Math.ceil(movement_metrics.advanceWidth(
            name.length > 12 ? name.substring(0, 12) + "\u2026" : name)) + 2
        if (beside >= account_room) {
            const line = { y: 0, height: 42 }
            return [Object.assign({ x: 8, width: date }, line), Object.assign({ x: kind_x, width: kind }, line),
                    Object.assign({ x: kind_x + kind + 5, width: beside }, line),
                    Object.assign({ x: 314 - amount, width: amount }, line)]
        }
        const first = { y: 4, height: 17 }
        const second = { y: 21, height: 17 }
        const amount_below = beside < 0
        const account_width = 314 - kind_x - (amount_below ? amount + 5 : 0)
        return [Object.assign({ x: 8, width: date }, first), Object.assign({ x: kind_x, width: kind }, first),
                Object.assign({ x: kind_x, width: account_width, stacked: true }, second),
                Object.assign({ x: 314 - amount, width: amount }, amount_below ? second : first)]
    }
    FontMetrics {
        id: movement_metrics
        font.pixelSize: 12
    }
    FontMetrics {
        id: movement_amount_metrics
        font.pixelSize: 12
        font.weight: 600
    }
    FontMetrics {
        id: movement_title_metrics
        font.pixelSize: 12
    }

    // A financial asset's value replayed from its movements, then the latest one observed.
    Text {
        objectName: "tracked_value"
        // The asset's own figures: laid out at the opening.
        readonly property bool form_section: true
        visible: root.page.asset_is_financial
        width: parent.width
        text: LabelledText.labelled(qsTr("Valeur suivie"), root.page.tracked_value_text, UiLanguage.index)
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12
        font.weight: 700
        color: Theme.text
    }
    Text {
        objectName: "latest_valuation"
        readonly property bool form_section: true
        visible: root.page.asset_is_financial
        width: parent.width
        text: LabelledText.labelled(qsTr("Dernière valorisation constatée"), root.page.latest_valuation_text, UiLanguage.index)
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: 12
        color: Theme.text_muted
    }
    CaptionText { text: qsTr("Date de valorisation") }
    DateField {
        id: new_valuation_date
        objectName: "valuation_date_field"
        width: parent.width
        height: 38
        onEdited: root.page.valuation_date = new_valuation_date.text
        caption: qsTr("Date de valorisation")
    }
    MessageSlot {
        name: "new_valuation_date_refusal"
        refuses: new_valuation_date
        width: parent.width
        pixel_size: 12
        room_from_first_message: true
        text: root.editor.refusal_of(NetWorthRefusedFields.valuation_date)
    }
    Binding {
        target: new_valuation_date
        property: "text"
        value: root.page.valuation_date
    }
    CaptionText { text: qsTr("Valeur") }
    FormTextField {
        id: valuation_value_field
        objectName: "valuation_value_field"
        width: parent.width
        placeholderText: RegionalFormat.decimal_example(0, RegionalFormat.locale_index)
        text: root.page.valuation_value
        onTextEdited: root.page.valuation_value = text
        Accessible.name: qsTr("Valeur")
    }
    MessageSlot {
        name: "new_valuation_value_refusal"
        refuses: valuation_value_field
        width: parent.width
        pixel_size: 12
        room_from_first_message: true
        text: root.editor.refusal_of(NetWorthRefusedFields.initial_value)
    }
    Text {
        text: qsTr("Historique des valorisations")
        textFormat: Text.PlainText
        font.pixelSize: 14
        font.weight: 600
        color: Theme.text
    }
    Text {
        visible: root.valuation_count === 0
        text: qsTr("Aucune valorisation enregistrée.")
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: Theme.text_muted
    }
    // The valuations under their column titles ("Date", "Valeur"), newest first.
    Item {
        objectName: "valuation_history"
        visible: root.valuation_count > 0
        width: parent.width
        height: 36 + valuation_list.height
        // The column titles over the valuations, their value column lined up with the amounts.
        Rectangle {
            objectName: "valuation_header"
            width: parent.width
            height: 36
            color: Theme.surface_muted
            border.color: Theme.border
            Text {
                objectName: "date_title"
                x: 10
                width: 106
                height: 36
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Date")
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: 600
                color: Theme.text_muted
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
            }
            Text {
                objectName: "value_title"
                x: 124
                width: 188
                height: 36
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignRight
                text: qsTr("Valeur")
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: 600
                color: Theme.text_muted
            }
        }
        ListView {
            id: valuation_list
            objectName: "valuation_list"
            y: 36
            width: parent.width
            // Six rows at most; three for a financial asset, whose movements follow.
            height: Math.min(root.valuation_count * 42, root.page.asset_is_financial ? 126 : 252)
            clip: true
            model: root.page.valuations
            boundsBehavior: Flickable.StopAtBounds
            // Beyond six rows (three for a financial asset) the older valuations lie below: the bar
            // says so and drags them into view, in the 18 px the 322 px rows leave it.
            QQC.ScrollBar.vertical: QQC.ScrollBar {
                objectName: "valuation_scroll_bar"
                policy: valuation_list.contentHeight > valuation_list.height ? QQC.ScrollBar.AlwaysOn
                                                                             : QQC.ScrollBar.AlwaysOff
            }
            // qmllint disable unqualified
            delegate: Rectangle {
                id: valuation
                required property var model
                required property int index
                objectName: "valuation_" + valuation.index
                width: 322
                height: 42
                color: Theme.surface
                border.color: Theme.border_subtle
                Text {
                    objectName: "date"
                    x: 10
                    width: 106
                    height: 42
                    verticalAlignment: Text.AlignVCenter
                    text: valuation.model.date_text
                    textFormat: Text.PlainText
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 9
                    color: Theme.text
                }
                // A long value wraps inside its 188 px rather than widening the row.
                Text {
                    objectName: "value"
                    x: 124
                    width: 188
                    height: 42
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignRight
                    text: valuation.model.value_text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.text
                }
            }
            // qmllint enable unqualified
        }
    }
    Text {
        visible: root.page.asset_is_financial
        text: qsTr("Mouvements financiers")
        textFormat: Text.PlainText
        font.pixelSize: 14
        font.weight: 600
        color: Theme.text
    }
    Text {
        visible: root.page.asset_is_financial && root.movement_count === 0
        text: qsTr("Aucun mouvement enregistré.")
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: Theme.text_muted
    }
    // Date, type, account and amount, over the columns of the rows below.
    Item {
        objectName: "movement_header"
        visible: root.page.asset_is_financial && root.movement_count > 0
        width: 322
        height: 20
        Repeater {
            model: [qsTr("Date"), qsTr("Type"), qsTr("Compte"), qsTr("Montant")]
            // qmllint disable unqualified
            delegate: Text {
                required property int index
                required property string modelData
                // An account on a line of its own under the type needs no title.
                visible: !root.movement_columns[index].stacked
                x: root.movement_columns[index].x
                width: root.movement_columns[index].width
                horizontalAlignment: index === 3 ? Text.AlignRight : Text.AlignLeft
                text: modelData
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 12
                color: Theme.text_muted
            }
            // qmllint enable unqualified
        }
    }
    ListView {
        id: movement_list
        objectName: "movement_list"
        visible: root.page.asset_is_financial
        width: parent.width
        spacing: 4
        // 84 px a movement whatever its row's own height, at most 252 px: the list
        // keeps its height while a movement loses its reversal button.
        height: Math.min(84 * root.movement_count, 252)
        clip: true
        model: root.page.movements
        boundsBehavior: Flickable.StopAtBounds
        // The bar shows while the rows are taller than the list (their 322 px leave
        // 18 px for it); the list never scrolls sideways.
        QQC.ScrollBar.vertical: QQC.ScrollBar {
            objectName: "movement_scroll_bar"
            policy: movement_list.contentHeight > movement_list.height ? QQC.ScrollBar.AlwaysOn
                                                                       : QQC.ScrollBar.AlwaysOff
        }
        // qmllint disable unqualified
        delegate: Rectangle {
            id: movement
            required property var model
            required property int index
            objectName: "movement_" + movement.index
            width: 322
            height: movement.model.reversible ? 84 : 42
            radius: 6
            color: Theme.surface_muted
            component Cell: Text {
                property var column: ({ x: 0, width: 0, y: 0, height: 42 })
                x: column.x
                y: column.y
                width: column.width
                height: column.height
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Theme.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            // The date, the type and the amount have their columns' room; a long
            // account name is elided.
            Cell {
                objectName: "date"
                column: root.movement_columns[0]
                text: movement.model.date_text
                color: Theme.text_muted
            }
            Cell {
                objectName: "kind"
                column: root.movement_columns[1]
                text: movement.model.kind_label
            }
            Cell {
                objectName: "account"
                column: root.movement_columns[2]
                text: movement.model.account_name
                elide: Text.ElideRight
            }
            Cell {
                objectName: "amount"
                column: root.movement_columns[3]
                horizontalAlignment: Text.AlignRight
                text: movement.model.amount_text
                font.weight: 600
            }
            Button {
                objectName: "reverse_movement_" + movement.index
                visible: movement.model.reversible
                x: 0
                y: 46
                width: 322
                text: qsTr("Annuler le mouvement")
                // Heard with its movement, so that one movement's button is told from the next.
                accessible_label: RowNames.named(text, RowNames.joined([movement.model.date_text, movement.model.kind_label,
                                                                        movement.model.amount_text]))
                subtle: true
                onClicked: root.page.reverse_movement_id = movement.model.id
            }
        }
        // qmllint enable unqualified
    }
}
