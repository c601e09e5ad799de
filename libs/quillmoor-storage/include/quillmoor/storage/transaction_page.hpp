#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/transaction.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/transaction_repository_provenance.hpp"

// The household's transactions one page at a time, newest first, with the list's
// filters, each rebuilt into its ledger aggregate. Pages are keyset positions on
// (transaction date, id), so a deep page costs what the first one costs.
namespace quillmoor::storage::transaction_page {

class SplitSnapshot;

// Rows per page: a posted period (the statistics' walk) may take more, since
// its rows are the plainest to build.
inline constexpr std::uint16_t TRANSACTION_PAGE_MAX_POSTED = 500;
inline constexpr std::uint16_t TRANSACTION_PAGE_MAX = 200;
// Rows per chunk of a read of the whole list (the export): some tens of milliseconds
// of reading, so a chunk's read transaction never holds up a save for long.
inline constexpr std::uint16_t TRANSACTION_CHUNK_MAX = 5000;
// The preset of the household's category that books a mortgage payment without
// a category of its own.
inline constexpr std::string_view MORTGAGE_CATEGORY_PRESET_KEY = "credits_et_emprunts.credit_immobilier";

// The (date, id) of the last item of the previous page; the next page holds only
// rows strictly before it in list order.
struct TransactionPageCursor {
    domain::CalendarDate transaction_date;
    domain::EntityId id;

    friend bool operator==(const TransactionPageCursor&, const TransactionPageCursor&) = default;
};

// Standard transactions of one category group (matched byte for byte against
// `categories.group_name`) or of one category.
struct TransactionCategoryFilter {
    struct Group {
        std::string group_name;
        friend bool operator==(const Group&, const Group&) = default;
    };
    struct Category {
        domain::EntityId category_id;
        friend bool operator==(const Category&, const Category&) = default;
    };

    std::variant<Group, Category> value;

    [[nodiscard]] static TransactionCategoryFilter group(std::string group_name) {
        return TransactionCategoryFilter{Group{std::move(group_name)}};
    }
    [[nodiscard]] static TransactionCategoryFilter category(domain::EntityId category_id) {
        return TransactionCategoryFilter{Category{category_id}};
    }
    friend bool operator==(const TransactionCategoryFilter&, const TransactionCategoryFilter&) = default;
};

// One status within an inclusive date range. Posted keeps only posted standard
// transactions that are not mortgage payments (the rows income and expense
// figures are computed on); Planned keeps every planned transaction.
struct TransactionPeriodFilter {
    domain::TransactionStatus status;
    domain::CalendarDate from;
    domain::CalendarDate to;

    friend bool operator==(const TransactionPeriodFilter&, const TransactionPeriodFilter&) = default;
};

// The request. The data file comes with the executor handed to load_page.
struct TransactionPageQuery {
    domain::EntityId household_id;
    std::optional<TransactionPageCursor> cursor = std::nullopt;
    // Lowered to the page caps; 0 asks for one row.
    std::uint16_t page_size = TRANSACTION_PAGE_MAX;
    // Transactions with at least one entry on this account.
    std::optional<domain::EntityId> account_id = std::nullopt;
    std::optional<TransactionCategoryFilter> category = std::nullopt;
    std::optional<TransactionPeriodFilter> period = std::nullopt;
    // Reads one row beyond the page to learn whether another page follows.
    bool probe_more = true;
};

// An asset transfer: the bank side of a movement of a financial asset.
struct PagedAssetTransfer {
    domain::Transaction header;
    domain::TransactionEntry entry;
    domain::EntityId asset_id;
    domain::EntityId movement_id;

    friend bool operator==(const PagedAssetTransfer&, const PagedAssetTransfer&) = default;
};

// One item of a page: a standard transaction, a transfer or an asset transfer.
struct PagedTransaction {
    using Standard = domain::StandardTransaction;
    using Transfer = domain::Transfer;
    using AssetTransfer = PagedAssetTransfer;

    std::variant<Standard, Transfer, AssetTransfer> value;

    [[nodiscard]] const domain::Transaction& header() const noexcept {
        return std::visit(
            [](const auto& item) -> const domain::Transaction& {
                if constexpr (std::is_same_v<std::decay_t<decltype(item)>, AssetTransfer>) {
                    return item.header;
                } else {
                    return item.header();
                }
            },
            value);
    }
    [[nodiscard]] const Standard* standard() const noexcept { return std::get_if<Standard>(&value); }
    [[nodiscard]] const Transfer* transfer() const noexcept { return std::get_if<Transfer>(&value); }
    [[nodiscard]] const AssetTransfer* asset_transfer() const noexcept { return std::get_if<AssetTransfer>(&value); }

    friend bool operator==(const PagedTransaction&, const PagedTransaction&) = default;
};

struct TransactionPage {
    // Newest first: transaction date descending, then id text descending.
    std::vector<PagedTransaction> items;
    // The last item's position, present only when has_more and items is not empty.
    std::optional<TransactionPageCursor> next_cursor{};
    // More rows matched beyond this page; always false without probe_more.
    bool has_more = false;
};

// The page size actually served: 1 for 0, else at most 500 for a posted period
// and 200 otherwise.
[[nodiscard]] std::int64_t effective_limit(const TransactionPageQuery& query) noexcept;

// The page statement with its bound values, in placeholder order; exposed so its
// query plan can be checked against the schema's indexes.
struct PageStatement {
    std::string sql;
    std::vector<std::variant<std::string, std::int64_t>> parameters;
};
[[nodiscard]] PageStatement page_statement(const TransactionPageQuery& query);

// One page. Its rows, entries, splits and movement links are read inside one read
// transaction (on a connection already inside a transaction, that transaction
// serves) and built after it has ended. Nothing is skipped: a row that does not
// decode or whose shape does not fit its kind fails the page with Repository, a
// value the domain refuses fails it with that DomainError.
[[nodiscard]] Result<TransactionPage> load_page(Executor executor, const TransactionPageQuery& query);
// As load_page, with up to TRANSACTION_CHUNK_MAX rows whatever `query.page_size` asks:
// one chunk of a walk over the whole list, its own read transaction like a page. With a
// split snapshot (transaction_page_splits.hpp) ready and still current, its splits come
// from there.
[[nodiscard]] Result<TransactionPage> load_chunk(Executor executor, const TransactionPageQuery& query,
                                                 SplitSnapshot* splits = nullptr);

// The planned operations of an inclusive date range, for a list that shows only the
// earliest few and a count: how many there are (standard transactions and transfers;
// asset transfers are never planned), and the first `first` of each of the two kinds,
// oldest first (transaction date, then id text). Merged with other dated items, the
// earliest `first` of the whole are among these, so the rest of the range is never read.
struct PlannedRange {
    std::uint64_t count = 0;
    std::vector<domain::StandardTransaction> standard;
    std::vector<domain::Transfer> transfers;
};
[[nodiscard]] Result<PlannedRange> planned_range(Executor executor, const domain::EntityId& household_id,
                                                 domain::CalendarDate from, domain::CalendarDate to,
                                                 std::uint16_t first);

// planned_range's two statements with their bound values, for their query plans: the
// count, and the first rows of one kind ("standard" or "transfer").
[[nodiscard]] PageStatement planned_count_statement(const domain::EntityId& household_id, domain::CalendarDate from,
                                                    domain::CalendarDate to);
[[nodiscard]] PageStatement planned_first_statement(const domain::EntityId& household_id, domain::CalendarDate from,
                                                    domain::CalendarDate to, std::string_view kind,
                                                    std::uint16_t first);

// The recorded provenance of those of `transaction_ids` that are the household's and
// have one, for the planned rows of the pages shown: the household's whole map
// (transaction_repository::list_planned_provenance) walks every transaction it has.
// Read 500 ids per statement; a row that does not decode fails it all with Repository.
[[nodiscard]] Result<transaction_repository::PlannedProvenanceMap> planned_provenance_of(
    Executor executor, const domain::EntityId& household_id, std::span<const domain::EntityId> transaction_ids);

}  // namespace quillmoor::storage::transaction_page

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
