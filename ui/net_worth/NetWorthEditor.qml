import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/refusals.js" as Refusals

// The editor docked at the right of the management tab, the frame of its four forms: a new
// asset (mode 1, NewAssetForm), an asset's valuations and, for a financial asset, its
// movements (mode 2, AssetValuationsForm), a new liability (mode 3, LiabilityForm), or a
// stored liability: its loan terms or its outstanding amount (mode 4, MortgageEditor). Title,
// close, scrolling body, the status line and where a refusal stands, then the delete and
// archive row and the action button.
Rectangle {
    id: root

    required property var page

    readonly property int mode: root.page.editor_mode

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
        way_out: WaysOut.cancelled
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
        return Refusals.under(field, root.refused_field, root.page.status_text, root.page.kept_refusals)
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
    // The slot of the form shown that holds the refusal, brought into view with what it names:
    // its whole row, or the field right above it in a form's own column (the body may have been
    // scrolled down past it); a refusal of no field of its own (the owners' list) names the
    // control that mends it. Null while the refusal stands above the footer.
    readonly property var refusal_in_view: {
        const slot = root.refused_field !== NetWorthRefusedFields.none ? root.refusal_slot(form) : null
        if (!slot) return null
        if (slot.parent !== form && slot.parent.refusal !== undefined) return [slot, slot.parent]
        const field = slot.alert && slot.refuses ? slot.refuses : root.item_before(slot)
        return [slot, field ? field : slot]
    }
    // Whether the refusal found its slot in the form shown; if not, it stands above the footer.
    readonly property bool refusal_placed: root.refusal_in_view !== null
    // A press that leaves the refusal as it stood brings it into view again.
    property int action_presses: 0
    RefusalInView {
        objectName: "refusal_in_view"
        refused: root.refusal_in_view
        answer: root.refusal_shown + " " + root.action_presses
        // A loan's row checked again at each edit keeps its room from the start.
        checked_as_typed: root.refusal_in_view !== null && root.refusal_in_view[0].parent.refusal_room_kept === true
    }
    // The footer's action of the form shown: creates the item, adds the valuation, saves the loan.
    function run_action() {
        const page = root.page
        if (root.mode === NetWorthEditorModes.new_asset) {
            page.create_asset(page.asset_name, page.asset_kind_index, page.asset_currency,
                              page.asset_acquisition_date, page.asset_acquisition_cost,
                              page.asset_valuation_date, page.asset_initial_value)
        } else if (root.mode === NetWorthEditorModes.asset) {
            page.add_asset_valuation(page.editor_asset_id, page.valuation_date, page.valuation_value)
        } else if (root.mode === NetWorthEditorModes.new_liability) {
            // A mortgage is stored with the detailed terms it was previewed with.
            if (page.liability_kind_index === LiabilityKindChoices.mortgage) {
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
    // The item drawn just before `item` among its parent's children (a repeater or an empty
    // loader draws nothing), or null.
    function item_before(item) {
        let before = null
        for (let i = 0; i < item.parent.children.length; ++i) {
            const child = item.parent.children[i]
            if (child === item) return before
            if (child.visible && child.height > 0) before = child
        }
        return null
    }
    // What the body and a refusal keep clear above the footer, as the other editors do: the
    // form's last button (the mortgage's schedule) scrolled to the end stands apart from the
    // footer's action.
    readonly property int footer_gap: 12

    // A refusal stands above the footer whose button it answers, taking its room from the
    // body's bottom: the fields keep their places when it appears or goes.
    Text {
        id: status
        objectName: "editor_status"
        x: 20
        y: footer.y - root.footer_gap - status.height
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
        height: (status.visible ? status.y - 8 : footer.y - root.footer_gap) - body.y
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
            NewAssetForm {
                objectName: "new_asset_form"
                visible: root.mode === NetWorthEditorModes.new_asset
                width: form.width
                page: root.page
                editor: root
            }

            // An asset's valuations and movements.
            AssetValuationsForm {
                objectName: "asset_valuations_form"
                visible: root.mode === NetWorthEditorModes.asset
                width: form.width
                page: root.page
                editor: root
            }

            // A new liability, then a stored liability or mortgage.
            LiabilityForm {
                objectName: "liability_form"
                visible: root.mode === NetWorthEditorModes.new_liability
                width: form.width
                page: root.page
                editor: root
            }
            MortgageEditor {
                objectName: "mortgage_editor"
                visible: root.mode === NetWorthEditorModes.liability
                width: form.width
                page: root.page
                editor: root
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
            // A loan's terms saved close the editor; a valuation added keeps its history open.
            way_out: root.mode === NetWorthEditorModes.new_asset || root.mode === NetWorthEditorModes.new_liability
                     ? WaysOut.created
                     : root.mode === NetWorthEditorModes.liability && root.page.loan_terms_loaded ? WaysOut.saved
                     : WaysOut.none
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
                // A press refused hands the keyboard to the field the refusal names (`FormKeys`),
                // brought into view with its refusal: the field pressed from could be scrolled
                // away with the keyboard in it. A refusal the loan form raises as the user types
                // in another field leaves the keyboard there.
                editor_keys.pressed()
                root.run_action()
                // A refusal the press leaves as it stood is placed again, and takes the keyboard.
                ++root.action_presses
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
                enabled: !root.page.liability_busy && !root.page.asset_busy && !root.page.busy
                onClicked: root.page.ask_delete(root.mode === NetWorthEditorModes.asset ? NetWorthDeleteKinds.asset : NetWorthDeleteKinds.liability)
            }
        }
    }

    // Escape closes the editor as "Fermer" does; Return in a field runs the footer's action
    // (creates the item, adds the valuation, saves the loan).
    // Lying over the shaded page, the editor keeps Tab among its own controls: none of the
    // page's under the shade takes the keys.
    FormKeys {
        id: editor_keys
        modal: root.page.editor_over_page
        shows: root.mode + " " + root.page.editor_asset_id + " " + root.page.editor_liability_id
        shows_stored: root.mode === NetWorthEditorModes.asset || root.mode === NetWorthEditorModes.liability
        enter_enabled: true
        onEscape_pressed: root.page.editor_mode = NetWorthEditorModes.closed
        onEnter_pressed: if (editor_action.visible && editor_action.enabled) editor_action.clicked()
    }
}
