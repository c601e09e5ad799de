import QtQuick
import Quillmoor

// The category breakdown of the analysis page: the expenses and income cards, side by side
// while `wide`, stacked otherwise. It reads its data from `statistics_page` and takes the size the
// page gives it (the page computes the breakdown's height from the row counts).
Item {
    id: root

    // The StatisticsPage whose breakdown properties the cards show.
    property Item statistics_page: null
    property bool wide: true
}
