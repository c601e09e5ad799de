import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "import_columns.js" as ImportColumns
import "../widgets/list_models.js" as ListModels
import "../widgets/refusals.js" as Refusals
import "../widgets/scroll_into_view.js" as ScrollIntoView

// The Imports tab: the import card (target account, file, column mapping, status and
// result lines), the preview of the analysed file, the history of earlier imports and,
// above everything while it is open, the confirmation of an import of the valid rows
// only. It holds no data of its own: its members carry the window's names, the
// settings page links the edited ones both ways and feeds the others, and its signals
// are the window's callbacks of the same names.
Rectangle {
    id: root

    // Edited here, linked both ways with the window.
    property int import_account_index: 0
    property int import_amount_type_index: 0
    property int import_amount_column: 2
    property int import_debit_column: 2
    property int import_credit_column: 3
    property int import_date_column: 0
    property int import_label_column: 1
    property int import_category_column: 0
    property int import_reference_column: 0
    property int import_delimiter_index: 0
    property int import_date_format_index: 0
    property bool import_has_header: true

    // Shown as the window holds them (the messages already translated).
    property var import_accounts: null
    property string import_file_name: ""
    property string import_status_text: ""
    // The field the status line refuses (ImportRefusedFields): its refusal stands under it, and
    // the refusals of other fields kept beside it (by field number) stand under theirs.
    property int import_refused_field: ImportRefusedFields.none
    property var import_kept_refusals: []
    function refusal_of(field) {
        return Refusals.under(field, root.import_refused_field, root.import_status_text, root.import_kept_refusals)
    }
    // The result line of the last import.
    property string import_file_message: ""
    // The notice of the preview.
    property string import_error_text: ""
    property string import_summary_text: ""
    // How many rows an import would write.
    property int import_has_matched_occurrences: 0
    // The order the analysis supposed for the dates, none telling it (GuessedDateOrders).
    property int import_guessed_date_order: GuessedDateOrders.none
    property var import_preview_rows: null
    // The rows' amount texts, once per shape (digits written 0), their column measured by them.
    property var import_amount_shapes: null
    property bool import_preview_state: false
    property bool import_busy: false
    property var import_history: null
    // The file's column names, then "Aucune" followed by them.
    property var import_column_names: null
    property var import_optional_column_names: null

    // Room left at the top of the scrolled content for the page's heading and tabs, which
    // scroll away with the section (`scrolled`: how far the section is scrolled).
    property real top_room: 0
    readonly property real scrolled: (scroller.contentItem as Flickable).contentY
    // The view that scrolls the section (and with it the page's heading and tabs).
    readonly property Flickable scrolling_view: scroller.contentItem as Flickable
    // Back to the page's top, its heading and tabs in view.
    function show_page_top() {
        ScrollIntoView.back_to_start(scroller.contentItem as Flickable)
    }

    // The confirmation is the form's own affair: a new form starts without it.
    property bool confirm_open: false

    signal open_csv_chooser()
    // A change of the target account or of the mapping: the last analysis no longer holds.
    signal confirm_import_valid_rows()
    signal analyze_csv()
    signal import_csv()

    readonly property real content_width: Math.max(0, root.width - 18)
    // The refusal said last (a field's, the file's, the analysis', the import's) and how many
    // were said: each is brought into view as it comes (refusal_in_view).
    // (A message slot or a text: what they share is their `text`.)
    property var refusal_said: null
    property int refusals_said: 0
    function show_message(slot, shown) {
        if (shown && slot.text !== "") {
            root.refusal_said = slot
            ++root.refusals_said
        }
    }
    readonly property bool has_preview: root.import_preview_rows !== null && root.import_preview_rows.count > 0
    readonly property bool has_history: root.import_history !== null && root.import_history.count > 0
    // The widest file name, account and count of the history, at the rows' font, again at
    // every change of its rows.
    readonly property var history_needs: {
        const needs = { file: 0, account: 0, count: 0 }
        const count = root.import_history?.revision !== null ? ListModels.row_count(root.import_history) : 0
        for (let i = 0; i < count; ++i) {
            const row = ListModels.row_at(root.import_history, i)
            needs.file = Math.max(needs.file, history_metrics.advanceWidth(String(row.file_name)) + 1)
            needs.account = Math.max(needs.account, history_metrics.advanceWidth(String(row.account_name)) + 1)
            needs.count = Math.max(needs.count, history_metrics.advanceWidth(String(row.row_count)) + 1)
        }
        return needs
    }
    FontMetrics {
        id: history_metrics
    }

    objectName: "imports_section"
    color: Theme.background
    // Once a file's rows are imported and the form is empty again, the next file is chosen.
    readonly property Item key_fallback: choose_button

    // The place of the refusal of `field` (ImportRefusedFields).
    function refusal_slot_of(field): Item {
        return field === ImportRefusedFields.account ? account_field.refusal_slot
             : field === ImportRefusedFields.file ? file_refusal
             : field === ImportRefusedFields.none ? status_line
             : field === ImportRefusedFields.import_action ? preview_table.refusal_slot
             : mapping.refusal_slot_of(field)
    }

    // Made anew while a refusal is held (the page or the tab shown again), the section brings
    // it into view, as when it came.
    Component.onCompleted: {
        const slot = root.refusal_slot_of(root.import_refused_field)
        if (slot !== null && root.import_status_text !== "") root.show_message(slot, true)
    }

    // Where a press of the form leaves the keyboard. The section is no surface, yet its presses
    // are answered as a form's keys answer them (`FormKeys`, not a surface): a refusal the press
    // brings (at once, or once the work it started answers) takes the keyboard to the control
    // that mends it, and that focus is its announcement with the refusal as the control's
    // description: the refused choice, "Choisir un fichier" for a file that does not read,
    // "Analyser le fichier" for a refusal of the analysis naming no field, the import's button
    // for a write that failed. A refusal that comes without a press (a language switch, a
    // reload) moves nothing.
    FormKeys {
        id: section_keys
        surface: false
    }
    function press(action) {
        section_keys.pressed()
        action()
        // Refused before any work started: no answer will end an analysis or an import.
        if (!root.import_busy) {
            root.analysis_awaited = false
            root.import_awaited = false
        }
    }

    QQC.ScrollView {
        id: scroller
        objectName: "scroller"
        anchors.fill: parent
        contentWidth: root.content_width
        contentHeight: Math.max(root.height, column.implicitHeight)
        clip: true

        Column {
            id: column
            width: root.content_width
            spacing: 22

            Item {
                objectName: "top_room"
                visible: root.top_room > 0
                width: root.content_width
                height: Math.max(0, root.top_room - column.spacing)
            }

            ImportCardFrame {
                id: import_card
                objectName: "import_card"
                width: root.content_width

                SectionHeading {
                    width: import_card.inner_width
                    title: qsTr("Importer des transactions CSV")
                }

                Item {
                    id: fields
                    objectName: "fields_row"
                    readonly property var widths: ImportColumns.field_widths(import_card.inner_width, fields.account_need,
                                                                             fields.file_need)
                    // The box holds its longest account on two lines beside its arrow; the file's
                    // part, its name on one line beside the button.
                    readonly property real account_need: account_field.box.two_line_width()
                    readonly property real file_need: Math.ceil(file_metrics.advanceWidth(file_name.text)) + 2 + 8
                                                      + choose_button.implicitWidth
                    width: import_card.inner_width
                    height: fields.widths.stacked ? file_field.y + file_field.implicitHeight
                                                  : Math.max(account_field.implicitHeight, file_field.implicitHeight)

                    FontMetrics {
                        id: file_metrics
                        font: file_name.font
                    }

                    ImportChoice {
                        id: account_field
                        objectName: "account_choice"
                        width: fields.widths.account
                        caption: qsTr("Compte cible")
                        choices: root.import_accounts
                        chosen: root.import_account_index
                        refusal: root.refusal_of(ImportRefusedFields.account)
                        // "Choisissez un compte et un fichier CSV." (or, with no account yet, where
                        // one is made) on a line or two: five lines kept for it would leave a band
                        // under the box once it goes.
                        refusal_lines: 2
                        onRefusal_shown: root.show_message(account_field.refusal_slot, true)
                        onPicked: (index) => {
                            root.import_account_index = index
                            root.confirm_import_valid_rows()
                        }
                    }

                    Column {
                        id: file_field
                        x: fields.widths.file_x
                        y: fields.widths.stacked ? account_field.implicitHeight + 12 : 0
                        width: fields.widths.file
                        spacing: 4

                        Text {
                            objectName: "file_caption"
                            width: file_field.width
                            text: qsTr("Fichier")
                            textFormat: Text.PlainText
                            font.pixelSize: 12
                            font.weight: 600
                            color: Theme.text_muted
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        Item {
                            width: file_field.width
                            height: 34

                            Text {
                                id: file_name
                                objectName: "file_name"
                                width: Math.max(0, parent.width - choose_button.width - 8)
                                height: 34
                                text: root.import_file_name !== "" ? root.import_file_name : qsTr("Aucun fichier sélectionné")
                                textFormat: Text.PlainText
                                // Short of room beside the button, it takes two lines before it elides.
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                verticalAlignment: Text.AlignVCenter
                                color: Theme.text_muted
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                            }
                            Button {
                                id: choose_button
                                objectName: "choose_button"
                                x: parent.width - width
                                height: 34
                                text: qsTr("Choisir un fichier")
                                // A file read during an import would be cleared by its result.
                                // An analysis only reads: the button keeps the keyboard it holds
                                // (given back by the chooser), which greyed and given back again
                                // would be scrolled into view over the preview its press brought.
                                // Another file chosen meanwhile sets that analysis' answer aside.
                                enabled: !root.import_busy || root.analysis_awaited
                                onClicked: root.open_csv_chooser()
                            }
                        }
                        // No room until the first refusal of a file, then kept while one shows.
                        // A file is no field: its refusal is an alert, told by the button
                        // that chooses another.
                        MessageSlot {
                            id: file_refusal
                            name: "file_refusal"
                            alert: true
                            refuses: choose_button
                            width: file_field.width
                            room_from_first_message: true
                            pixel_size: 12
                            // A file not in UTF-8 is told how to save it again: up to five
                            // lines in the body's face rather than shrinking.
                            lines: 5
                            text: root.refusal_of(ImportRefusedFields.file)
                            onTextChanged: root.show_message(file_refusal, true)
                        }
                    }
                }

                // The form, the preview and the confirmation stay built while the tab is shown
                // and only show or hide: an import's result that clears the form must not tear
                // down a tree the scene is still laying out.
                ImportMappingForm {
                    id: mapping
                    objectName: "mapping_form"
                    visible: root.import_file_name !== ""
                    width: import_card.inner_width
                    import_column_names: root.import_column_names
                    import_optional_column_names: root.import_optional_column_names
                    import_busy: root.import_busy
                    import_guessed_date_order: root.import_guessed_date_order
                    import_refused_field: root.import_refused_field
                    import_status_text: root.import_status_text
                    import_kept_refusals: root.import_kept_refusals
                    onRefusal_shown: (slot) => root.show_message(slot, true)
                    Binding on import_amount_type_index { value: root.import_amount_type_index }
                    onImport_amount_type_indexChanged: root.import_amount_type_index = mapping.import_amount_type_index
                    Binding on import_amount_column { value: root.import_amount_column }
                    onImport_amount_columnChanged: root.import_amount_column = mapping.import_amount_column
                    Binding on import_debit_column { value: root.import_debit_column }
                    onImport_debit_columnChanged: root.import_debit_column = mapping.import_debit_column
                    Binding on import_credit_column { value: root.import_credit_column }
                    onImport_credit_columnChanged: root.import_credit_column = mapping.import_credit_column
                    Binding on import_date_column { value: root.import_date_column }
                    onImport_date_columnChanged: root.import_date_column = mapping.import_date_column
                    Binding on import_label_column { value: root.import_label_column }
                    onImport_label_columnChanged: root.import_label_column = mapping.import_label_column
                    Binding on import_category_column { value: root.import_category_column }
                    onImport_category_columnChanged: root.import_category_column = mapping.import_category_column
                    Binding on import_reference_column { value: root.import_reference_column }
                    onImport_reference_columnChanged: root.import_reference_column = mapping.import_reference_column
                    Binding on import_delimiter_index { value: root.import_delimiter_index }
                    onImport_delimiter_indexChanged: root.import_delimiter_index = mapping.import_delimiter_index
                    Binding on import_date_format_index { value: root.import_date_format_index }
                    onImport_date_format_indexChanged: root.import_date_format_index = mapping.import_date_format_index
                    Binding on import_has_header { value: root.import_has_header }
                    onImport_has_headerChanged: root.import_has_header = mapping.import_has_header
                    onAnalyze_csv: root.press(() => root.analyze_csv())
                    onOptions_changed: root.confirm_import_valid_rows()
                }

                // Below the mapping's buttons, the refusal or else the result, in lines kept
                // while there is neither: the preview below stays where it is when one comes
                // or goes. Scrolled into view when it appears or changes.
                Item {
                    objectName: "message_place"
                    width: import_card.inner_width
                    height: status_line.implicitHeight

                    // A refusal of the analysis names no field: it stands under the analysis's
                    // button, at the form's right, an alert that the button tells.
                    MessageSlot {
                        id: status_line
                        name: "status_line"
                        alert: true
                        refuses: mapping.visible ? mapping.analysis_button : null
                        width: parent.width
                        height: parent.height
                        horizontal_alignment: Text.AlignRight
                        text: root.refusal_of(ImportRefusedFields.none)
                        onTextChanged: root.show_message(status_line, true)
                    }
                    MessageSlot {
                        id: result_line
                        name: "result_line"
                        shown: root.import_status_text === ""
                        width: parent.width
                        height: parent.height
                        text: root.import_file_message
                        color: Theme.success
                    }
                }
            }

            ImportPreviewTable {
                id: preview_table
                objectName: "preview_table"
                visible: root.has_preview
                width: root.content_width
                room_height: scroller.height
                // The form from the analysis' button down, which stays in view above the preview
                // it brought.
                room_above: mapping.visible ? import_card.height - 16 - mapping.y - mapping.analysis_button.y
                                              + column.spacing : 0
                import_preview_rows: root.import_preview_rows
                import_amount_shapes: root.import_amount_shapes
                import_summary_text: root.import_summary_text
                import_error_text: root.import_error_text
                import_refusal: root.refusal_of(ImportRefusedFields.import_action)
                onRefusal_shown: root.show_message(preview_table.refusal_slot, true)
                import_has_matched_occurrences: root.import_has_matched_occurrences
                import_preview_state: root.import_preview_state
                import_busy: root.import_busy
                onImport_csv: root.press(() => root.import_csv())
                onConfirmation_wanted: root.confirm_open = true
            }

            ImportCardFrame {
                id: history_card
                objectName: "history_card"
                width: root.content_width

                SectionHeading {
                    width: history_card.inner_width
                    title: qsTr("Historique des imports")
                }

                Text {
                    objectName: "history_empty"
                    visible: !root.has_history
                    width: history_card.inner_width
                    text: qsTr("Aucun import enregistré.")
                    textFormat: Text.PlainText
                    color: Theme.text_muted
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                Repeater {
                    objectName: "history_rows"
                    model: root.import_history
                    // qmllint disable unqualified
                    delegate: ImportHistoryRow {
                        width: history_card.inner_width
                        needs: root.history_needs
                    }
                    // qmllint enable unqualified
                }
            }
        }
    }

    // The analysis' answer, the preview of the file read, laid out below the form. Only a press
    // of "Analyser le fichier" is answered there: the same preview analysed again in another
    // language moves no page.
    property bool analysis_awaited: false
    property int analyses_answered: 0
    onAnalyze_csv: root.analysis_awaited = true
    onImport_busyChanged: {
        if (!root.import_busy && root.import_awaited) {
            root.import_awaited = false
            ++root.imports_answered
        }
        if (!root.import_busy && root.analysis_awaited) {
            root.analysis_awaited = false
            ++root.analyses_answered
            // The preview brought into view scrolls the button that asked for it away: its
            // keyboard goes on to the import the preview leads to when a key pressed it. A click
            // leaves the keyboard on the button clicked, and the page shows the preview from its
            // top rather than the import's button at its foot.
            if (mapping.analysis_button.focused && KeyActivators.handed_on_reason() === Qt.TabFocusReason)
                keyboard_to_import.restart()
        }
    }
    Timer {
        id: keyboard_to_import
        interval: 0
        onTriggered: if (root.import_status_text === "") preview_table.take_import_focus()
    }
    // A refusal, under the field or the button it refuses, brought into view as it comes and
    // again while it stands when the tab's panel opens.
    AnswerInView {
        objectName: "refusal_in_view"
        target: root.refusal_said
        shown: root.refusal_said ? root.refusal_said.text !== "" : false
        answer: root.refusals_said
        shown_when_made: true
    }
    AnswerInView {
        target: preview_table
        shown: root.analyses_answered > 0
        answer: root.analyses_answered
    }

    // The result line answers the import pressed, each time, though it reads as the last one
    // ("1 transaction importée dans Courant." after another file of one row); its text worded
    // again in another language is no answer, and moves no page.
    property bool import_awaited: false
    property int imports_answered: 0
    onImport_csv: root.import_awaited = true
    AnswerInView {
        target: result_line
        shown: root.imports_answered > 0 && root.import_status_text === "" && root.import_file_message !== ""
        answer: root.imports_answered
    }

    ImportConfirmDialog {
        objectName: "confirm_dialog"
        anchors.fill: parent
        visible: root.confirm_open
        import_has_matched_occurrences: root.import_has_matched_occurrences
        import_error_text: root.import_error_text
        import_busy: root.import_busy
        onCancelled: root.confirm_open = false
        onConfirmed: {
            root.confirm_open = false
            root.press(() => root.import_csv())
        }
    }
}
