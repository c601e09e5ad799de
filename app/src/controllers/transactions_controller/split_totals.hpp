#pragma once

#include <expected>

#include "quillmoor/domain/error.hpp"
#include "quillmoor/domain/money.hpp"

namespace quillmoor::app::controllers::transactions_controller {

// `total` + `value` in the total's currency: CurrencyMismatch (the total's code on the
// left) for another currency, MoneyOverflow outside 64 bits; never a partial total.
[[nodiscard]] std::expected<domain::Money, domain::DomainError> add_to_total(const domain::Money& value,
                                                                            domain::Money total);

}  // namespace quillmoor::app::controllers::transactions_controller
