import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/scroll_into_view.js" as ScrollIntoView
import "../widgets/list_models.js" as ListModels

// The editor docked at the right of the management tab: a new asset (mode 1), an asset's
// valuations and, for a financial asset, its movements (mode 2), a new liability (mode 3),
// or a stored liability: its loan terms or its outstanding amount (mode 4). Title, close,
// scrolling body, the status line, then the delete and archive row and the action button.
Rectangle {
    id: root

    required property var page

    readonly property int mode: root.page.editor_mode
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

    // Docked along the page's right edge, from its top to its bottom: square corners.
    color: Theme.surface
    border.color: Theme.border

    Text {
        id: title
        objectName: "editor_title"
        x: 20
        y: 18
        width: close_button.x - 8 - title.x
        // The valuations' title names what the panel does; the asset's name stands in its table row.
        text: root.mode === NetWorthEditorModes.new_asset ? qsTr("Nouvel actif")
              : root.mode === NetWorthEditorModes.asset ? qsTr("Valorisation de l’actif")
              : root.mode === NetWorthEditorModes.new_liability ? qsTr("Nouveau passif")
              : root.page.loan_terms_loaded ? qsTr("Modifier le crédit immobilier") : qsTr("Capital restant dû")
        textFormat: Text.PlainText
        // A long title ("Bewertung des Vermögenswerts") goes onto a second line at its size
        // rather than lose its end; the body starts under it.
        wrapMode: Text.WordWrap
        font.pixelSize: 17
        font.weight: 700
        color: Theme.text
    }
    Button {
        id: close_button
        objectName: "close_editor"
        x: root.width - 20 - width
        y: 12
        text: qsTr("Fermer")
        subtle: true
        onClicked: root.page.editor_mode = NetWorthEditorModes.closed
    }

    // A refusal of a field stands in the slot under it, in the form; any other above the footer.
    readonly property int refused_field: root.page.status_text !== "" ? root.page.refused_field : NetWorthRefusedFields.none
    readonly property string refusal_shown: root.refused_field + " " + root.page.status_text

    function refusal_of(field) {
        return root.refused_field === field ? root.page.status_text : ""
    }
    // The slot of the form shown that holds the refusal, or null.
    function refusal_slot(item) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (!child.visible) continue
            if (child instanceof MessageSlot && child.holding && child.text === root.page.status_text) return child
            const found = root.refusal_slot(child)
            if (found) return found
        }
        return null
    }
    // Whether the refusal found its slot in the form shown; if not, it stands above the footer.
    property bool refusal_placed: false

    // The field a refusal names is brought into view with the refusal under it: its whole
    // row, or the slot under the owners.
    function show_refused_field() {
        const slot = root.refused_field !== NetWorthRefusedFields.none ? root.refusal_slot(form) : null
        root.refusal_placed = slot !== null
        if (!slot) return
        ScrollIntoView.arrange_up(slot, form)
        ScrollIntoView.show(body.contentItem, slot)
        if (slot.parent !== form && slot.parent.refusal !== undefined) ScrollIntoView.show(body.contentItem, slot.parent)
    }
    onRefusal_shownChanged: {
        root.refusal_placed = root.refused_field !== NetWorthRefusedFields.none
        if (root.refused_field !== NetWorthRefusedFields.none) refusal_shown_later.restart()
    }
    // Once the refusal's slot is filled and the form arranged: what it names is then placed.
    Timer {
        id: refusal_shown_later
        interval: 0
        onTriggered: root.show_refused_field()
    }

    // A refusal stands above the footer whose button it answers, taking its room from the
    // body's bottom: the fields keep their places when it appears or goes.
    Text {
        id: status
        objectName: "editor_status"
        x: 20
        y: footer.y - 8 - status.height
        width: root.width - 40
        visible: root.page.status_text !== "" && !root.refusal_placed
        text: root.page.status_text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: Theme.error
    }

    QQC.ScrollView {
        id: body
        x: 0
        y: title.y + title.height + 20
        width: root.width
        height: (status.visible ? status.y - 8 : footer.y) - body.y
        clip: true
        contentWidth: body.width - 18
        // The body's list of fields, by name: scripts that act as the user scroll it.
        Component.onCompleted: body.contentItem.objectName = "editor_body"
        // Shown whenever the form is taller than the body, so a long loan form says there is more.
        QQC.ScrollBar.vertical.policy: body.contentHeight > body.height ? QQC.ScrollBar.AlwaysOn
                                                                         : QQC.ScrollBar.AlwaysOff

        // The forms are 340 wide: 16 from the edge, the scroll bar's room on the right.
        Column {
            id: form
            x: 16
            width: body.width - 50
            spacing: 10

            // A new asset.
            Column {
                visible: root.mode === NetWorthEditorModes.new_asset
                width: form.width
                spacing: 8
                Text { text: qsTr("Nom"); textFormat: Text.PlainText; font.pixelSize: 12; font.weight: 600; color: Theme.text_muted }
                FormTextField {
                    objectName: "asset_name_field"
                    width: parent.width
                    text: root.page.asset_name
                    onTextEdited: root.page.asset_name = text
                    Accessible.name: qsTr("Nom")
                }
                Text { text: qsTr("Type"); textFormat: Text.PlainText; font.pixelSize: 12; font.weight: 600; color: Theme.text_muted }
                ChoiceBox {
                    id: kind_choice
                    objectName: "asset_kind_choice"
                    width: parent.width
                    model: [qsTr("Immobilier"), qsTr("Véhicule"), qsTr("Bien précieux"), qsTr("Autre"),
                            qsTr("Actif financier")]
                    currentIndex: root.page.asset_kind_index
                    onModelChanged: kind_choice.currentIndex = Qt.binding(() => root.page.asset_kind_index)
                    onActivated: (index) => root.page.asset_kind_index = index
                    Accessible.name: qsTr("Type")
                }
                // A financial asset: two notes under its kind.
                Repeater {
                    model: root.page.asset_kind_index === 4
                           ? [qsTr("N'ajoutez pas ici un compte déjà suivi dans Comptes : sa valeur serait comptée deux fois."),
                              qsTr("Pour effectuer un premier virement, enregistrez une valorisation initiale datée, éventuellement à zéro.")]
                           : []
                    // qmllint disable unqualified
                    delegate: Text {
                        required property int index
                        required property string modelData
                        objectName: "financial_asset_note_" + index
                        width: form.width
                        text: modelData
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 12
                        color: Theme.text_muted
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    // qmllint enable unqualified
                }
                Text { text: qsTr("Devise"); textFormat: Text.PlainText; font.pixelSize: 12; font.weight: 600; color: Theme.text_muted }
                FormTextField {
                    objectName: "asset_currency_field"
                    width: parent.width
                    text: root.page.asset_currency
                    onTextEdited: root.page.asset_currency = text
                    Accessible.name: qsTr("Devise")
                }
                MessageSlot {
                    name: "currency_refusal"
                    width: parent.width
                    pixel_size: 12
                    room_from_first_message: true
                    text: root.refusal_of(NetWorthRefusedFields.currency)
                }
                Text { text: qsTr("Date d’acquisition (facultative)"); textFormat: Text.PlainText; font.pixelSize: 12; font.weight: 600; color: Theme.text_muted }
                DateField {
                    id: acquisition_date
                    objectName: "asset_acquisition_date_field"
                    width: parent.width
                    height: 38
                    onEdited: root.page.asset_acquisition_date = acquisition_date.text
                    Accessible.name: qsTr("Date d’acquisition (facultative)")
                }
                MessageSlot {
                    name: "acquisition_date_refusal"
                    width: parent.width
                    pixel_size: 12
                    room_from_first_message: true
                    text: root.refusal_of(NetWorthRefusedFields.acquisition_date)
                }
                // A calendar pick writes the field itself; the page's value keeps following afterwards.
                Binding {
                    target: acquisition_date
                    property: "text"
                    value: root.page.asset_acquisition_date
                }
                Text { text: qsTr("Coût d’acquisition (facultatif)"); textFormat: Text.PlainText; font.pixelSize: 12; font.weight: 600; color: Theme.text_muted }
                FormTextField {
                    objectName: "asset_acquisition_cost_field"
                    width: parent.width
                    text: root.page.asset_acquisition_cost
                    onTextEdited: root.page.asset_acquisition_cost = text
                    Accessible.name: qsTr("Coût d’acquisition (facultatif)")
                }
                MessageSlot {
                    name: "acquisition_cost_refusal"
                    width: parent.width
                    pixel_size: 12
                    room_from_first_message: true
                    text: root.refusal_of(NetWorthRefusedFields.acquisition_cost)
                }
                Text {
                    objectName: "initial_valuation_heading"
                    width: parent.width
                    text: qsTr("Valorisation initiale (facultative)")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: Theme.text_muted
                }
                Text { text: qsTr("Date de valorisation"); textFormat: Text.PlainText; font.pixelSize: 12; font.weight: 600; color: Theme.text_muted }
                DateField {
                    id: initial_valuation_date
                    objectName: "asset_valuation_date_field"
                    width: parent.width
                    height: 38
                    onEdited: root.page.asset_valuation_date = initial_valuation_date.text
                    Accessible.name: qsTr("Date de valorisation")
                }
                MessageSlot {
                    name: "valuation_date_refusal"
                    width: parent.width
                    pixel_size: 12
                    room_from_first_message: true
                    text: root.refusal_of(NetWorthRefusedFields.valuation_date)
                }
                Binding {
                    target: initial_valuation_date
                    property: "text"
                    value: root.page.asset_valuation_date
                }
                Text { text: qsTr("Valeur actuelle"); textFormat: Text.PlainText; font.pixelSize: 12; font.weight: 600; color: Theme.text_muted }
                FormTextField {
                    objectName: "asset_value_field"
                    width: parent.width
                    text: root.page.asset_initial_value
                    onTextEdited: root.page.asset_initial_value = text
                    Accessible.name: qsTr("Valeur actuelle")
                }
                MessageSlot {
                    name: "value_refusal"
                    width: parent.width
                    pixel_size: 12
                    room_from_first_message: true
                    text: root.refusal_of(NetWorthRefusedFields.initial_value)
                }
                Text { text: qsTr("Propriétaires"); textFormat: Text.PlainText; font.pixelSize: 12; color: Theme.text_muted }
                Repeater {
                    model: root.page.asset_owner_choices
                    // qmllint disable unqualified
                    delegate: OwnerCheckBox {
                        id: owner
                        required property int index
                        required property var model
                        objectName: "asset_owner_" + owner.index
                        width: form.width
                        text: owner.model.name
                        // The row is updated in place: a Binding keeps following it after a click.
                        Binding on checked { value: owner.model.selected }
                        onToggled: root.page.toggle_owner(owner.model.id)
                        Accessible.name: owner.model.name
                    }
                    // qmllint enable unqualified
                }
            }

            // An asset's valuations and movements.
            Column {
                visible: root.mode === NetWorthEditorModes.asset
                width: form.width
                spacing: 8
                // A financial asset's value replayed from its movements, then the latest one observed.
                Text {
                    objectName: "tracked_value"
                    // The asset's own figures: laid out at the opening.
                    readonly property bool form_section: true
                    visible: root.page.asset_is_financial
                    width: parent.width
                    // "label : value" with the language's punctuation (only French spaces the colon).
                    text: qsTr("%1 : %2").arg(qsTr("Valeur suivie")).arg(root.page.tracked_value_text)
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
                    text: qsTr("%1 : %2").arg(qsTr("Dernière valorisation constatée")).arg(root.page.latest_valuation_text)
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: 12
                    color: Theme.text_muted
                }
                Text { text: qsTr("Date de valorisation"); textFormat: Text.PlainText; font.pixelSize: 12; font.weight: 600; color: Theme.text_muted }
                DateField {
                    id: new_valuation_date
                    objectName: "valuation_date_field"
                    width: parent.width
                    height: 38
                    onEdited: root.page.valuation_date = new_valuation_date.text
                    Accessible.name: qsTr("Date de valorisation")
                }
                MessageSlot {
                    name: "new_valuation_date_refusal"
                    width: parent.width
                    pixel_size: 12
                    room_from_first_message: true
                    text: root.refusal_of(NetWorthRefusedFields.valuation_date)
                }
                Binding {
                    target: new_valuation_date
                    property: "text"
                    value: root.page.valuation_date
                }
                Text { text: qsTr("Valeur"); textFormat: Text.PlainText; font.pixelSize: 12; font.weight: 600; color: Theme.text_muted }
                FormTextField {
                    objectName: "valuation_value_field"
                    width: parent.width
                    text: root.page.valuation_value
                    onTextEdited: root.page.valuation_value = text
                    Accessible.name: qsTr("Valeur")
                }
                MessageSlot {
                    name: "new_valuation_value_refusal"
                    width: parent.width
                    pixel_size: 12
                    room_from_first_message: true
                    text: root.refusal_of(NetWorthRefusedFields.initial_value)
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
                            subtle: true
                            onClicked: root.page.reverse_movement_id = movement.model.id
                        }
                    }
                    // qmllint enable unqualified
                }
            }

            // A new liability, then a stored liability or mortgage.
            LiabilityForm {
                objectName: "liability_form"
                visible: root.mode === NetWorthEditorModes.new_liability
                width: form.width
                page: root.page
            }
            MortgageEditor {
                objectName: "mortgage_editor"
                visible: root.mode === NetWorthEditorModes.liability
                width: form.width
                page: root.page
            }
        }
    }

    // The action button, then the archive and delete row under it, the delete button last at
    // its right end: the destructive action where every editor's footer has it.
    Column {
        id: footer
        x: 20
        y: root.height - footer.height - 16
        width: root.width - 40
        spacing: 8

        Button {
            id: editor_action
            objectName: "editor_action"
            width: footer.width
            // An archived mortgage's terms are shown only: nothing to save.
            visible: root.mode === NetWorthEditorModes.new_asset || root.mode === NetWorthEditorModes.asset
                     || root.mode === NetWorthEditorModes.new_liability
                     || (root.mode === NetWorthEditorModes.liability
                         && !(root.page.loan_terms_loaded && root.page.loan_archived))
            enabled: !((root.mode === NetWorthEditorModes.new_liability || root.mode === NetWorthEditorModes.liability)
                       ? root.page.liability_busy : root.page.asset_busy)
            primary: true
            text: root.mode === NetWorthEditorModes.new_asset ? qsTr("Créer l’actif")
                  : root.mode === NetWorthEditorModes.asset ? qsTr("Ajouter une valorisation")
                  : root.mode === NetWorthEditorModes.new_liability
                    ? (root.page.liability_busy ? qsTr("Enregistrement…") : qsTr("Créer le passif"))
                  : root.page.loan_terms_loaded ? qsTr("Enregistrer le crédit") : qsTr("Ajouter une valorisation")
            onClicked: {
                const page = root.page
                if (root.mode === NetWorthEditorModes.new_asset) {
                    page.create_asset(page.asset_name, page.asset_kind_index, page.asset_currency,
                                      page.asset_acquisition_date, page.asset_acquisition_cost,
                                      page.asset_valuation_date, page.asset_initial_value)
                } else if (root.mode === NetWorthEditorModes.asset) {
                    page.add_asset_valuation(page.editor_asset_id, page.valuation_date, page.valuation_value)
                } else if (root.mode === NetWorthEditorModes.new_liability) {
                    // A mortgage is stored with the detailed terms it was previewed with.
                    if (page.liability_kind_index === 0) {
                        page.create_detailed_mortgage()
                    } else {
                        page.create_liability(page.loan_name, page.liability_kind_index, page.liability_currency,
                                              page.loan_principal, page.loan_start_date, page.linked_asset_index,
                                              page.loan_outstanding, page.loan_valuation_date, page.loan_duration,
                                              page.loan_monthly_payment, page.loan_payment_day, page.loan_rate,
                                              page.loan_lender, page.loan_account_index, page.loan_linked_payment)
                    }
                } else if (page.loan_terms_loaded) {
                    if (page.loan_terms_detailed) {
                        page.save_detailed_mortgage()
                    } else {
                        page.save_simple_mortgage()
                    }
                } else {
                    page.add_liability_valuation(page.editor_liability_id, page.outstanding_date,
                                                 page.outstanding_amount)
                }
            }
        }
        Row {
            objectName: "item_actions"
            x: footer.width - width
            spacing: 8
            visible: root.mode === NetWorthEditorModes.asset || root.mode === NetWorthEditorModes.liability
            Button {
                objectName: "archive_item"
                text: qsTr("Archiver")
                subtle: true
                // One archiving at a time, and a liability not while its terms are locked.
                enabled: root.mode === NetWorthEditorModes.asset ? !root.page.asset_busy
                                         : !(root.page.liability_busy || root.page.loan_archived)
                onClicked: root.mode === NetWorthEditorModes.asset ? root.page.archive_asset(root.page.editor_asset_id)
                                           : root.page.archive_liability(root.page.editor_liability_id)
            }
            Button {
                objectName: "delete_item"
                text: qsTr("Supprimer")
                danger: true
                enabled: !root.page.liability_busy && !root.page.asset_busy && !root.page.loading
                onClicked: root.page.ask_delete(root.mode === NetWorthEditorModes.asset ? 1 : 2)
            }
        }
    }

    // Escape closes the editor as "Fermer" does; Return in a field runs the footer's action
    // (creates the item, adds the valuation, saves the loan).
    // Lying over the shaded page, the editor keeps Tab among its own controls: none of the
    // page's under the shade takes the keys.
    FormKeys {
        modal: root.page.editor_over_page
        enter_enabled: true
        onEscape_pressed: root.page.editor_mode = NetWorthEditorModes.closed
        onEnter_pressed: if (editor_action.visible && editor_action.enabled) editor_action.clicked()
    }
}
