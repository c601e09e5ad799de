pragma Singleton
import QtQuick
import QtQuick.Controls as QQC

// The eight pages by their values in MainWindow.current_page.
QtObject {
    readonly property int dashboard: 0
    readonly property int accounts: 1
    readonly property int transactions: 2
    readonly property int budgets: 3
    readonly property int scheduled_payments: 4
    readonly property int net_worth: 5
    readonly property int analysis: 6
    readonly property int settings: 7
}
