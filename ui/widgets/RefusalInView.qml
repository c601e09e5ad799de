import QtQuick
import Quillmoor

// The one way a form brings a refusal into view: the form names the slot that shows the
// refusal and the field it refuses (`refused`, a pair [slot, field], or null while none
// stands: `Refusals.first_shown` picks it from the form's fields in their order) and says what
// it refuses (`answer`, its field and its words). The two come into view together as the
// refusal comes, again while it stands when its panel opens, when the language changes, when
// the form is laid out anew or its view given another height (AnswerInView).
AnswerInView {
    id: root

    property var refused: null

    // It draws nothing and takes no room: no control of the form.
    visible: false

    target: root.refused ? root.refused[0] : null
    field: root.refused ? root.refused[1] : null
    shown: root.refused !== null
    shown_when_made: true
}
