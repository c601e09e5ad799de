import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The line icon of an account type: 0 checking, 1 savings, 2 cash, 3 credit card; any
// other type shows a pie chart.
ColorizedImage {
    property int account_type: 0

    width: 16
    height: 16
    color: Theme.text_muted
    source: account_type === 0 ? "qrc:/qt/qml/Quillmoor/icons/account_checking.svg"
          : account_type === 1 ? "qrc:/qt/qml/Quillmoor/icons/account_savings.svg"
          : account_type === 2 ? "qrc:/qt/qml/Quillmoor/icons/account_cash.svg"
          : account_type === 3 ? "qrc:/qt/qml/Quillmoor/icons/account_card.svg"
          : "qrc:/qt/qml/Quillmoor/icons/account_other.svg"
    Accessible.role: Accessible.Graphic
}
