import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The line icon of an account type: checking, savings, cash, credit card; any other type
// shows a pie chart.
ColorizedImage {
    property int account_type: 0

    width: 16
    height: 16
    color: Theme.text_muted
    source: account_type === AccountTypes.checking ? "qrc:/qt/qml/Quillmoor/icons/account_checking.svg"
          : account_type === AccountTypes.savings ? "qrc:/qt/qml/Quillmoor/icons/account_savings.svg"
          : account_type === AccountTypes.cash ? "qrc:/qt/qml/Quillmoor/icons/account_cash.svg"
          : account_type === AccountTypes.credit_card ? "qrc:/qt/qml/Quillmoor/icons/account_card.svg"
          : "qrc:/qt/qml/Quillmoor/icons/account_other.svg"
    Accessible.role: Accessible.Graphic
}
