// The texts the pictures of the end-to-end cases still find cut, each with what is left to
// do: any other cut fails its case at once, and one met by every run of its cases and no
// longer found fails it too.
#include "e2e/end_to_end_support.hpp"

namespace quillmoor::app::e2e {

const std::vector<CutNotYet>& cuts_not_yet() {
    // The Dashboard's recent operations at 853 px wide, in German, once a mortgage payment is
    // posted: its label and its kind keep 9 to 11 characters. The card's columns are to share
    // the room the row has, the label's first. Only the second start of the case shows them.
    static const std::vector<CutNotYet> list = {
        {.cases = "LandingWalkTest.TheKeyboardLandsOnEachMomentsPlaceInView/de_1280x720_scale_1_5",
         .cut = "/cell_1/cell_text/text \"Immobilienkredit · Prêt de la famille",
         .why = "a posted mortgage payment's label in the recent operations' narrow column",
         .every_time = false},
        {.cases = "LandingWalkTest.TheKeyboardLandsOnEachMomentsPlaceInView/de_1280x720_scale_1_5",
         .cut = "/cell_3/cell_text/text \"Überweisung\"",
         .why = "a transfer's kind in the recent operations' narrow column",
         .every_time = false},
    };
    return list;
}

}  // namespace quillmoor::app::e2e
