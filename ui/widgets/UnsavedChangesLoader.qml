import QtQuick
import Quillmoor

// The unsaved-changes question over its host (a page, a section) while `changes` waits for
// the user's answer to a click elsewhere. It takes the keyboard as it opens: Escape goes on
// editing.
Loader {
    id: root

    required property EditorChanges changes

    objectName: "unsaved_question_loader"
    active: root.changes.asking
    z: 10
    // A loaded component reads the enclosing ids (the bound-component pragma breaks Loader
    // on Qt 6.4), which qmllint cannot see.
    // qmllint disable unqualified
    sourceComponent: UnsavedChangesQuestion {
        onCancel: root.changes.keep()
        onConfirm: root.changes.discard()
    }
    // qmllint enable unqualified
}
