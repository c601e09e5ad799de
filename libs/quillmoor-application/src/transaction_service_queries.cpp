/*
 * Read side of the transactions: pages, larger chunks and account balances, each for the current
 * household. Both listings go through list_with, which looks up the household, turns the request
 * into a storage query and leaves the loading to the function passed in.
 */
#include "quillmoor/application/transaction_service_queries.hpp"

#include <utility>

#include "quillmoor/application/household_service.hpp"

namespace quillmoor::application::transaction_service {
namespace {

// The household and the page read from one state of the file.
template <typename Load>
Result<storage::transaction_page::TransactionPage> list_with(storage::Executor executor,
                                                             const TransactionListRequest& request, Load load) {
    // When the caller passes its own connection, as the list load does, the page belongs to the
    // same read as the caller's other lists.
    return executor.read_consistently(
        [&](storage::Connection& connection) -> Result<storage::transaction_page::TransactionPage> {
            auto household = household_service::current_household(connection);
            if (!household) return fail(std::move(household.error()));
            // No period is set, so date limits do not narrow these listings. The request's cursor,
            // account and category pass through unchanged.
            const storage::transaction_page::TransactionPageQuery query{
                .household_id = household->id(),
                .cursor = request.cursor,
                .page_size = request.page_size,
                .account_id = request.account_id,
                .category = request.category,
                .period = std::nullopt,
                .probe_more = true,
            };
            return load(connection, query);
        });
}

}  // namespace

Result<storage::transaction_page::TransactionPage> list_page(storage::Executor executor,
                                                             const TransactionListRequest& request) {
    return list_with(executor, request, [](storage::Connection& connection, const auto& query) {
        return storage::transaction_page::load_page(connection, query);
    });
}

// The snapshot stays the caller's: only the pointer is captured, and it is passed on as it stands,
// null included.
Result<storage::transaction_page::TransactionPage> list_chunk(storage::Executor executor,
                                                              const TransactionListRequest& request,
                                                              storage::transaction_page::SplitSnapshot* splits) {
    return list_with(executor, request, [splits](storage::Connection& connection, const auto& query) {
        return storage::transaction_page::load_chunk(connection, query, splits);
    });
}

std::unique_ptr<storage::transaction_page::SplitSnapshot> watch_splits(const storage::Database& database) {
    return storage::transaction_page::SplitSnapshot::watch(database);
}

// Sums in the database first and turns to the entries themselves only when that sum gives no
// answer.
Result<AccountBalances> account_balances(storage::Executor executor) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<AccountBalances> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        auto summed = storage::transaction_page::account_balances(connection, household->id());
        if (!summed) return fail(std::move(summed.error()));
        // An empty inner value means overflow, not failure. Entries of 9223372036854775807, 1 and
        // -5 overflow at the second step, although their total, 9223372036854775803, fits in 64
        // bits.
        if (*summed) return std::move(**summed);
        // SQLite's 64-bit SUM overflowed on the way; the final balances may still fit.
        return storage::transaction_page::posted_entry_balances(connection, household->id());
    });
}

}  // namespace quillmoor::application::transaction_service
