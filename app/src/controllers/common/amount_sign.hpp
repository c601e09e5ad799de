#pragma once

#include <cstdint>

#include "editor_values.hpp"

// The side of an amount as a table row or a calendar event shows it: the colour of a signed
// amount, which of the credit and debit columns holds it.
namespace quillmoor::app::controllers::common {

// As the rows' `amount_sign` and `direction` hold it (QML reads the same list as AmountSigns).
enum class AmountSign : int { QUILLMOOR_AMOUNT_SIGNS(QUILLMOOR_ENUMERATOR) };

// The side of the amount an editor holds, as the transaction and rule editors send it.
enum class EditorDirection : int { QUILLMOOR_EDITOR_DIRECTIONS(QUILLMOOR_ENUMERATOR) };

// The side of an amount in minor units (or of its sign, -1, 0 or 1): positive money in,
// negative money out, none for zero.
[[nodiscard]] constexpr int sign_shown(std::int64_t amount) noexcept {
    return static_cast<int>(amount > 0 ? AmountSign::positive : amount < 0 ? AmountSign::negative : AmountSign::none);
}

}  // namespace quillmoor::app::controllers::common
