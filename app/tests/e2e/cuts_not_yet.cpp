// The texts the pictures of the end-to-end cases still find cut, each with what is left to
// do: any other cut fails its case at once, and one met by every run of its cases and no
// longer found fails it too.
#include "e2e/end_to_end_support.hpp"

namespace quillmoor::app::e2e {

const std::vector<CutNotYet>& cuts_not_yet() {
    static const std::vector<CutNotYet> list = {};
    return list;
}

}  // namespace quillmoor::app::e2e
