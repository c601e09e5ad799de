#include "quillmoor/application/transaction_list_load.hpp"

#include <tuple>
#include <utility>

#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/asset_service.hpp"
#include "quillmoor/application/category_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/application/mortgage_payment_service.hpp"
#include "quillmoor/application/transaction_service_queries.hpp"

namespace quillmoor::application::transaction_list_load {

namespace {

using storage::transaction_page::TransactionPage;
using storage::transaction_page::TransactionPageCursor;

[[nodiscard]] TransactionPageCursor position_of(const storage::transaction_page::PagedTransaction& item) {
    return TransactionPageCursor{item.header().transaction_date(), item.header().id()};
}

// The list shows the newest first: a row comes after `last` when it stands before it in
// (date, id) order.
[[nodiscard]] bool comes_after(const TransactionPageCursor& row, const TransactionPageCursor& last) {
    return std::tie(row.transaction_date, row.id) < std::tie(last.transaction_date, last.id);
}

// The pages from the first down to `through`, as one page.
Result<TransactionPage> list_through(storage::Connection& connection,
                                     transaction_service::TransactionListRequest page_request,
                                     const Request::Through& through) {
    TransactionPage whole;
    for (;;) {
        auto page = transaction_service::list_page(connection, page_request);
        if (!page) return fail(std::move(page.error()));
        for (auto& item : page->items) {
            const TransactionPageCursor row = position_of(item);
            if (whole.items.size() >= through.most || (through.last && comes_after(row, *through.last))) {
                whole.has_more = true;
                break;
            }
            whole.items.push_back(std::move(item));
        }
        // Down to the last row shown, the page's last: what follows is for the next page.
        const bool reached_last =
            !whole.items.empty() && through.last && position_of(whole.items.back()) == *through.last;
        if (whole.has_more || reached_last || !page->has_more || !page->next_cursor) {
            whole.has_more = whole.has_more || page->has_more;
            break;
        }
        page_request.cursor = page->next_cursor;
    }
    if (whole.has_more && !whole.items.empty()) whole.next_cursor = position_of(whole.items.back());
    return whole;
}

}  // namespace

Result<ListLoad> load(storage::Executor executor, const Request& request) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<ListLoad> {
        ListLoad loaded;
        // The household's lists, read here or taken over from the previous chunk below.
        const auto read_lists = [&]() -> Result<bool> {
            auto accounts = account_service::list_accounts(connection);
            if (!accounts) {
                if (accounts.error().kind() == ApplicationError::Kind::HouseholdNotFound) return false;
                return fail(std::move(accounts.error()));
            }
            loaded.accounts = std::move(*accounts);
            auto categories = category_service::list_categories(connection);
            if (!categories) return fail(std::move(categories.error()));
            loaded.categories = std::move(*categories);
            auto assets = asset_service::list_assets(connection);
            if (!assets) return fail(std::move(assets.error()));
            loaded.assets = std::move(*assets);
            if (request.chunk) {
                // A chunk holds thousands of rows, the household a few payments: all of them
                // are read, the map then holds payments beyond the chunk, which no row looks up.
                auto mortgage = mortgage_payment_service::every_payment_category(connection);
                if (!mortgage) return fail(std::move(mortgage.error()));
                loaded.mortgage_categories = std::move(*mortgage);
            }
            return true;
        };
        // Taken over only for a walk without an account to choose, so the page read first
        // is the one the lists would have chosen.
        const ListLoad* previous =
            request.chunk && request.splits != nullptr && !request.choose_account ? request.previous : nullptr;
        if (previous == nullptr) {
            auto read = read_lists();
            if (!read) return fail(std::move(read.error()));
            if (!*read) return loaded;
        }
        if (request.choose_account) loaded.account = request.choose_account(loaded.accounts);
        if (loaded.account && *loaded.account >= loaded.accounts.size()) loaded.account.reset();

        transaction_service::TransactionListRequest page_request{request.cursor};
        if (loaded.account) page_request.account_id = loaded.accounts[*loaded.account].id();
        page_request.category = request.category;
        auto page = request.chunk ? transaction_service::list_chunk(connection, page_request, request.splits)
                    : request.through && !request.cursor ? list_through(connection, page_request, *request.through)
                                                         : transaction_service::list_page(connection, page_request);
        if (!page) return fail(std::move(page.error()));
        loaded.page = std::move(*page);
        if (previous != nullptr) {
            // The page has been read in this transaction: while the snapshot is still
            // current no write has reached the file since the previous chunk's lists were
            // read, and they are this state's.
            if (request.splits->current()) {
                // Copied, not moved: the previous chunk may still be being written out.
                loaded.accounts = previous->accounts;
                loaded.categories = previous->categories;
                loaded.assets = previous->assets;
                loaded.mortgage_categories = previous->mortgage_categories;
            } else if (auto read = read_lists(); !read) {
                return fail(std::move(read.error()));
            } else if (!*read) {
                return ListLoad{};
            }
        }

        std::vector<domain::EntityId> standard_ids;
        std::vector<domain::EntityId> planned_ids;
        for (const auto& item : loaded.page.items) {
            if (item.standard() != nullptr) standard_ids.push_back(item.header().id());
            if (item.header().status() == domain::TransactionStatus::Planned) planned_ids.push_back(item.header().id());
        }
        standard_ids.insert(standard_ids.end(), request.shown_standard_ids.begin(), request.shown_standard_ids.end());
        planned_ids.insert(planned_ids.end(), request.shown_planned_ids.begin(), request.shown_planned_ids.end());
        // Only the rows shown need their provenance: the household's whole map walks
        // every transaction it has, at every page.
        if (!planned_ids.empty()) {
            auto household = household_service::current_household(connection);
            if (!household) return fail(std::move(household.error()));
            auto provenance =
                storage::transaction_page::planned_provenance_of(connection, household->id(), planned_ids);
            if (!provenance) return fail(std::move(provenance.error()));
            loaded.provenance = std::move(*provenance);
        }
        if (!request.chunk) {
            auto mortgage = mortgage_payment_service::payment_categories(connection, standard_ids);
            if (!mortgage) return fail(std::move(mortgage.error()));
            loaded.mortgage_categories = std::move(*mortgage);
        }
        return loaded;
    });
}

}  // namespace quillmoor::application::transaction_list_load
