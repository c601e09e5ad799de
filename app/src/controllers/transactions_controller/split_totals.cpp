#include "controllers/transactions_controller/split_totals.hpp"

namespace quillmoor::app::controllers::transactions_controller {

std::expected<domain::Money, domain::DomainError> add_to_total(const domain::Money& value, domain::Money total) {
    return domain::Money::checked_add(total, value);
}

}  // namespace quillmoor::app::controllers::transactions_controller
