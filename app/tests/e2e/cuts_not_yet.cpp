// The texts the pictures of the end-to-end cases still find cut, each with what is left to
// do: any other cut fails its case at once, and one met by every run of its cases and no
// longer found fails it too.
#include "e2e/end_to_end_support.hpp"

namespace quillmoor::app::e2e {

const std::vector<CutNotYet>& cuts_not_yet() {
    static const std::vector<CutNotYet> list = {
        {"FocusInViewTest.TheFocusIsAlwaysInViewAndEveryPanelOpensAtItsTopAndReadsToItsEnd/",
         "transactions_page/list_column/table_loader/card/horizontal_scroll/rows/",
         "at some presses of Tab through the Transactions list at display scale 1.5, the account column is elided "
         "while the label column keeps room to spare: the columns are measured from every loaded row (the long "
         "labels further down), while the rows in view hold short labels; the rule is to measure the rows in view",
         false},
    };
    return list;
}

}  // namespace quillmoor::app::e2e
