#pragma once

#include <cstdint>
#include <vector>

#include "quillmoor/storage/transaction_page.hpp"

namespace quillmoor::storage::transaction_page {

// The household's latest operations, for a list of recent activity, in the order of the
// Transactions list's pages: the newest date first, then the larger id. Planned operations dated after
// `today` are left out: they are still to come, not activity. At most `count` (capped
// at TRANSACTION_PAGE_MAX); openings and cancelled postings are left out as on a page.
[[nodiscard]] Result<std::vector<PagedTransaction>> recent_operations(Executor executor,
                                                                      const domain::EntityId& household_id,
                                                                      domain::CalendarDate today, std::uint16_t count);
// Its statement with its bound values, for its query plan.
[[nodiscard]] PageStatement recent_operations_statement(const domain::EntityId& household_id,
                                                        domain::CalendarDate today, std::uint16_t count);

}  // namespace quillmoor::storage::transaction_page
