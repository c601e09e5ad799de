import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor
import "../widgets/list_models.js" as ListModels
import "../widgets/refusals.js" as Refusals

// Where a planned transaction or transfer comes from: unknown, independent, or linked to
// one occurrence of a recurring rule found by a search near a due date. A stored item can
// have its provenance confirmed at once, without saving the rest of the editor.
ColumnLayout {
    id: root

    required property var page
    // The stored item the confirmation acts on (empty for a new one: no confirmation).
    property string stored_id: ""

    spacing: 8

    EditorField {
        label: qsTr("Provenance de la prévision")

        EditorChoice {
            id: provenance_choice
            objectName: "provenance_choice"
            // The choices in the order of `choices`.
            readonly property var choices: [ProvenanceChoices.unknown, ProvenanceChoices.independent,
                                            ProvenanceChoices.linked]
            model: [qsTr("Inconnue"), qsTr("Indépendante"), qsTr("Liée à une échéance")]
            chosen: provenance_choice.choices.indexOf(root.page.planned_provenance_choice)
            onPicked: (index) => root.page.planned_provenance_choice = provenance_choice.choices[index]
        }
    }

    ColumnLayout {
        objectName: "occurrence_search"
        visible: root.page.planned_provenance_choice === ProvenanceChoices.linked
        spacing: 8

        EditorField {
            label: qsTr("Date de l’échéance")

            DateField {
                id: occurrence_date
                objectName: "occurrence_date"
                Layout.preferredWidth: 340
                Layout.preferredHeight: 38
                text: root.page.occurrence_due_date
                // The item's own day, proposed until a stored link gives its occurrence's date.
                proposed: root.page.occurrence_due_date_proposed
                onEdited: root.page.occurrence_due_date = text
                // Return looks for the occurrences near the date typed, as the button under
                // it does; it never saves the editor around it.
                answers_return: true
                onAccepted: root.page.find_occurrences()
            }

            // A due date the search does not read is refused here, under it.
            MessageSlot {
                name: "occurrence_date_refusal"
                refuses: occurrence_date
                Layout.preferredWidth: 340
                pixel_size: 12
                text: Refusals.under(TransactionRefusedFields.occurrence_date, root.page.transactions_refused_field,
                                     root.page.transactions_status_text, root.page.transactions_kept_refusals)
            }
        }

        PlainTextButton {
            objectName: "find_occurrences_button"
            Layout.preferredWidth: 340
            Layout.minimumHeight: 32
            text: qsTr("Chercher les échéances")
            onClicked: root.page.find_occurrences()
        }

        EditorField {
            objectName: "occurrence_picker"
            visible: ListModels.row_count(root.page.occurrence_candidates) > 0
            label: qsTr("Échéance à associer")

            EditorChoice {
                objectName: "occurrence_choice"
                model: root.page.occurrence_candidates
                chosen: root.page.occurrence_index
                onPicked: (index) => root.page.occurrence_index = index
            }
        }
    }

    // The search's answer has its two lines kept: "Confirmer la provenance" below stays
    // under the pointer when it comes or goes.
    MessageSlot {
        name: "occurrence_note"
        Layout.preferredWidth: 340
        text: root.page.occurrence_message
        color: Theme.warning
    }

    PlainTextButton {
        objectName: "confirm_origin_button"
        visible: root.stored_id !== ""
        Layout.preferredWidth: 340
        Layout.minimumHeight: 32
        text: qsTr("Confirmer la provenance")
        enabled: !root.page.transactions_busy && root.page.planned_provenance_choice !== ProvenanceChoices.unknown
        onClicked: root.page.confirm_planned_origin()
    }
}
