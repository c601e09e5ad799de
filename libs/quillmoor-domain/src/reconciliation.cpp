/*
 * Finds the earliest reconciliation whose statement balance differs from the sum of the entries up
 * to its date. Both inputs are sorted through lists of pointers, so the caller's spans keep their
 * order. An empty optional means that the balances agree, while an error comes from the summing.
 */
#include "quillmoor/domain/reconciliation.hpp"

#include <vector>

#include "quillmoor/domain/collection_routines.hpp"
#include "quillmoor/domain/sort_orders.hpp"

namespace quillmoor::domain {

std::expected<std::optional<AccountReconciliation>, DomainError> match_sorted_records(
    std::span<const AccountReconciliation> reconciliations, std::span<const EntryAmount> entries) {
    std::vector<const AccountReconciliation*> checkpoints;
    checkpoints.reserve(reconciliations.size());
    for (const auto& reconciliation : reconciliations) checkpoints.push_back(&reconciliation);
    sort_reconciliations_by_date(checkpoints);
    std::vector<const EntryAmount*> movements;
    movements.reserve(entries.size());
    for (const auto& entry : entries) movements.push_back(&entry);
    sort_movements_by_date(movements);

    int128 sum = 0;
    std::size_t next = 0;
    for (const AccountReconciliation* checkpoint : checkpoints) {
        // The index and the sum carry over between checkpoints. With 100 on the 1st and 50 on the
        // 5th, a statement of the 3rd is compared with 100 and one of the 5th with 150.
        for (; next < movements.size() && movements[next]->date <= checkpoint->statement_date; ++next) {
            auto added = sum_money_in_currency(sum, std::span{&movements[next]->amount, 1},
                                               checkpoint->statement_balance.currency);
            if (!added) return std::unexpected(std::move(added.error()));
            sum = *added;
        }
        if (sum != checkpoint->statement_balance.amount_minor) return *checkpoint;
    }
    return std::optional<AccountReconciliation>{};
}

}  // namespace quillmoor::domain
