#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <stop_token>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/transaction_page.hpp"
#include "quillmoor/storage/transaction_page_balances.hpp"
#include "quillmoor/storage/transaction_page_splits.hpp"

// The read side of the transaction service: the list page, the posted balances
// of every account and one account of the current household.
namespace quillmoor::application::transaction_service {

using AccountBalances = storage::transaction_page::AccountBalances;

// What the list asks for; the household comes from the data file.
struct TransactionListRequest {
    std::optional<storage::transaction_page::TransactionPageCursor> cursor = std::nullopt;
    std::uint16_t page_size = storage::transaction_page::TRANSACTION_PAGE_MAX;
    std::optional<domain::EntityId> account_id = std::nullopt;
    std::optional<storage::transaction_page::TransactionCategoryFilter> category = std::nullopt;
};

// One page of the current household's list, without a period filter and with
// the probe for a further page. The page reader's failures come back unchanged.
[[nodiscard]] Result<storage::transaction_page::TransactionPage> list_page(storage::Executor executor,
                                                                           const TransactionListRequest& request);
// As list_page with up to TRANSACTION_CHUNK_MAX rows (page_size ignored), for a walk over the
// whole list: each chunk is one read transaction of a few milliseconds.
// With a split snapshot ready and still current, the chunk's splits come from it.
[[nodiscard]] Result<storage::transaction_page::TransactionPage> list_chunk(
    storage::Executor executor, const TransactionListRequest& request,
    storage::transaction_page::SplitSnapshot* splits = nullptr);
// Every split of the data file, to be read ahead (by its read(), on a thread of its own)
// for a walk over the whole list in chunks; it watches the file's writes from now on.
[[nodiscard]] std::unique_ptr<storage::transaction_page::SplitSnapshot> watch_splits(const storage::Database& database);

// The posted balance of every account of the current household. When the
// database's own sum overflows, the entries are summed in 128 bits, so only a
// final balance beyond 64 bits fails, with MoneyOverflow.
[[nodiscard]] Result<AccountBalances> account_balances(storage::Executor executor);

}  // namespace quillmoor::application::transaction_service
