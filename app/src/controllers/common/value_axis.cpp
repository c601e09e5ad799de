#include "controllers/common/value_axis.hpp"

#include <algorithm>
#include <array>
#include <limits>

namespace quillmoor::app::controllers::common {

using domain::int128;

namespace {

constexpr int128 largest = std::numeric_limits<std::int64_t>::max();

// Division rounding toward minus and plus infinity.
int128 floor_div(int128 value, int128 by) { return value >= 0 ? value / by : -((-value + by - 1) / by); }
int128 ceil_div(int128 value, int128 by) { return value >= 0 ? (value + by - 1) / by : -(-value / by); }

}  // namespace

std::vector<int128> ValueAxis::labels() const {
    std::vector<int128> values;
    for (int128 value = bottom; value <= top; value += step) values.push_back(value);
    return values;
}

int ValueAxis::from_top(int128 value) const {
    const int128 span = std::max<int128>(top - bottom, 1);
    return static_cast<int>((top - value) * 1000 / span);
}

ValueAxis round_value_axis(int128 lowest, int128 highest, int intervals, int128 unit) {
    intervals = std::max(intervals, 1);
    unit = std::max<int128>(unit, 1);
    const int128 low = std::min<int128>(lowest, 0);
    const int128 high = std::max<int128>(highest, 0);
    // 1, 2, 2.5 and 5 times a power of ten of the unit, the least that covers the values in
    // `intervals` steps; 2.5 only where it is a whole number of minor units.
    for (int128 power = unit; power <= largest; power *= 10) {
        const std::array<int128, 4> steps{power, 2 * power, power % 2 == 0 ? power * 5 / 2 : 2 * power, 5 * power};
        for (const int128 step : steps) {
            const int128 bottom = floor_div(low, step) * step;
            const int128 top = std::max<int128>(ceil_div(high, step) * step, bottom + step);
            if ((top - bottom) / step <= intervals) return ValueAxis{bottom, top, step};
        }
    }
    return ValueAxis{low, std::max<int128>(high, low + 1), std::max<int128>(high - low, 1)};
}

}  // namespace quillmoor::app::controllers::common
