#pragma once

#include <cstdint>
#include <vector>

#include "quillmoor/domain/checked.hpp"

// The value axis of a chart of amounts: labels at round steps (1, 2, 2.5 or 5 times a power
// of ten of the currency's unit), from a multiple of the step at or under the lowest value
// to one at or over the highest, zero always among them. An axis whose values are never
// negative starts at zero, one whose values are never positive ends there: no label names
// an amount of a sign that nothing on the chart has.
namespace quillmoor::app::controllers::common {

struct ValueAxis {
    domain::int128 bottom = 0;
    domain::int128 top = 0;
    domain::int128 step = 1;

    // bottom, bottom + step, … top.
    [[nodiscard]] std::vector<domain::int128> labels() const;
    // Halfway from bottom to top: the middle label of a three-label axis.
    [[nodiscard]] domain::int128 middle() const { return bottom + (top - bottom) / 2; }
    // Where `value` lies, in thousandths of the axis from its top.
    [[nodiscard]] int from_top(domain::int128 value) const;
};

// An axis over `lowest` … `highest` (minor units; `unit` minor units make one of the
// currency, 100 or 1 for the yen) in at most `intervals` steps.
[[nodiscard]] ValueAxis round_value_axis(domain::int128 lowest, domain::int128 highest, int intervals,
                                         domain::int128 unit);

}  // namespace quillmoor::app::controllers::common
