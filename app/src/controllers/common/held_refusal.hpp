#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "language_table.hpp"

namespace quillmoor::app::controllers::common {

// A refusal an editor shows, held as what was refused: its wording in any language, so that
// a reload of the page's lists or a change of language words it again instead of dropping
// it; the line last shown, and the opening of the editor it belongs to where the page counts
// its openings.
struct HeldRefusal {
    std::function<std::string(DataLanguage)> wording;
    std::string shown;
    std::uint64_t opening = 0;
};

}  // namespace quillmoor::app::controllers::common
