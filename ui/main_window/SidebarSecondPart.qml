import QtQuick
import QtQuick.Controls as QQC

// Stands in for the accounts section while there is no account, so that the divider and
// the last two entries stay at the bottom of the side bar.
Item {
}
