import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The question before a person is removed from the household's users, named as the list
// shows it, so that the user sees whom the answer removes.
ConfirmDialog {
    property string person_name: ""

    title: qsTr("Supprimer cet utilisateur ?")
    message: qsTr("\"%1\" sera retiré de la liste.").arg(person_name)
    note: qsTr("Un utilisateur lié à des comptes ou à des éléments de patrimoine ne peut pas être supprimé.")
}
