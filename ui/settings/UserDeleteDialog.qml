import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The question before a person is removed from the household's users.
ConfirmDialog {
    title: qsTr("Supprimer cet utilisateur ?")
    message: qsTr("Cet utilisateur sera retiré de la liste.")
    note: qsTr("Un utilisateur lié à des comptes ou à des éléments de patrimoine ne peut pas être supprimé.")
}
