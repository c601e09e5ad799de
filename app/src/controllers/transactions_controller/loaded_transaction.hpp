#pragma once

#include <concepts>
#include <cstdint>
#include <optional>

#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/transaction.hpp"

namespace quillmoor::app::controllers::transactions_controller {

// What the editor's detail load keeps of the transaction it opened: its identifier and
// the value its save needs.
template <typename Record>
concept LoadedTransactionRecord = requires(const Record& record) {
    { record.transaction_id } -> std::convertible_to<domain::EntityId>;
    { record.save_value } -> std::convertible_to<std::uint64_t>;
};

// The correction context of a posted scheduled payment opened in the editor: the row as
// listed, the occurrence it realises and the number of corrections it had when read.
struct LoadedTransaction {
    domain::EntityId transaction_id;
    std::uint64_t save_value = 0;
    domain::EntityId recurring_rule_id;
    domain::CalendarDate occurrence_date;
    domain::StandardTransaction listed;
};

// The saved value, when the editor edits an existing transaction and the cell holds the
// record of that very transaction; none otherwise.
template <LoadedTransactionRecord Record>
[[nodiscard]] std::optional<std::uint64_t> check_loaded_transaction(bool editing, const domain::EntityId& id,
                                                                    const std::optional<Record>& cell) {
    if (editing && cell && cell->transaction_id == id) return cell->save_value;
    return std::nullopt;
}

}  // namespace quillmoor::app::controllers::transactions_controller
