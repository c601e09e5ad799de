#pragma once

#include <vector>

#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/transaction.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/transaction_page.hpp"

// The posted transactions that income and expense figures are computed on. A
// mortgage payment is one bank debit, but only its interest and insurance are
// spending (the principal lowers the debt), so it is replaced by a standard
// transaction of that part alone.
namespace quillmoor::storage::transaction_page {

// For the household and the inclusive range: every posted standard transaction
// that is not a mortgage payment (walked page by page, newest first), then one
// standard transaction per posted mortgage payment of the range, carrying
// -(interest + insurance) on the payment's bank entry and, when the payment has a
// category (its own, else the household's mortgage preset category), one split of
// that amount whose id is the entry's. Payments of principal only are left out.
// Each page is its own read; the mortgage payments are one further read. Any
// failure fails the whole list: a failed page unchanged, a row that does not
// decode Repository, an overflow of interest + insurance MoneyOverflow, a value
// the domain refuses that DomainError.
[[nodiscard]] Result<std::vector<domain::StandardTransaction>> mortgage_payment_rows(
    Executor executor, const domain::EntityId& household_id, domain::CalendarDate from, domain::CalendarDate to);

}  // namespace quillmoor::storage::transaction_page
