#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/asset.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/transaction_page.hpp"
#include "quillmoor/storage/transaction_page_splits.hpp"
#include "quillmoor/storage/transaction_repository_provenance.hpp"

// Everything one page of the Transactions list shows, read in one read scope: the
// household's accounts, categories and assets, the page under the filters, and the
// provenance and mortgage classification of the rows shown. A write between two of
// these reads can never make a page whose rows name accounts or categories another
// read did not see.
namespace quillmoor::application::transaction_list_load {

// Chooses, among the household's accounts as read, the one the list is filtered on;
// none for all accounts.
struct ListLoad;

using ChooseAccount = std::function<std::optional<std::size_t>(const std::vector<domain::Account>&)>;

struct Request {
    // None for the first page.
    std::optional<storage::transaction_page::TransactionPageCursor> cursor{};
    ChooseAccount choose_account;
    std::optional<storage::transaction_page::TransactionCategoryFilter> category;
    // The rows shown above a next page: their provenance and mortgage classification
    // are read again with the page's, so every row shown agrees with the same state.
    std::vector<domain::EntityId> shown_standard_ids{};
    std::vector<domain::EntityId> shown_planned_ids{};
    // The rows of a list that is shown again in place after a write: from the first, page
    // after page in the one read scope, down to the position of the last row it showed
    // (kept whether or not that row is still stored), or to the end of the list when it
    // showed its end; never more than `most` rows. The page then holds them all, and says
    // whether rows follow. Ignored for a chunk and with a cursor.
    struct Through {
        std::optional<storage::transaction_page::TransactionPageCursor> last;
        std::size_t most = 0;
    };
    std::optional<Through> through{};
    // A chunk of a walk over the whole list (up to TRANSACTION_CHUNK_MAX rows) in place
    // of a page.
    bool chunk = false;
    // For a chunk: splits read ahead, used while still current.
    storage::transaction_page::SplitSnapshot* splits = nullptr;
    // For a chunk with `splits` and no account to choose: the previous chunk's load, whose
    // accounts, categories, assets and payment categories are copied into this one while
    // the snapshot says the file has not changed since; read again otherwise. Only read.
    const ListLoad* previous = nullptr;
};

struct ListLoad {
    std::vector<domain::Account> accounts;
    std::vector<domain::Category> categories;  // in the service's order
    std::vector<domain::Asset> assets;
    // The position in `accounts` of the account the page is filtered on.
    std::optional<std::size_t> account;
    storage::transaction_page::TransactionPage page;
    // For the planned rows of the page and the planned rows shown.
    storage::transaction_repository::PlannedProvenanceMap provenance;
    // For the standard rows of the page and those shown: the stored category of each
    // mortgage payment among them (for a chunk, of every payment of the household).
    std::unordered_map<domain::EntityId, std::optional<domain::EntityId>> mortgage_categories;
};

// The load; a data file without a household lists nothing and is no failure.
[[nodiscard]] Result<ListLoad> load(storage::Executor executor, const Request& request);

}  // namespace quillmoor::application::transaction_list_load
