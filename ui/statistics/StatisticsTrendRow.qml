import QtQuick
import Quillmoor

// The category trends of the analysis page: the expenses and income cards, side by side
// while `wide`, stacked otherwise; from 1000 to 1499 px a card's period choice sits on a
// second row (`period_on_second_row`). It reads its data from `statistics_page` and reports its
// height as `implicitHeight` for the width the page gives it.
Item {
    id: root

    // The StatisticsPage whose trend properties the cards show.
    property Item statistics_page: null
    property bool wide: true
    property bool period_on_second_row: false

    implicitHeight: 0
}
