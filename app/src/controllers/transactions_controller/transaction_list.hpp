#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controllers/transactions_controller/page_state.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/storage/transaction_page.hpp"

// The list of the Transactions page: pages under the account and category filters.
namespace quillmoor::app::controllers::transactions_controller {

inline constexpr std::string_view transactions_load_failed_text = "Impossible de charger les transactions.";

// The category filter of the list: a whole group, or one category.
using CategoryFilter = storage::transaction_page::TransactionCategoryFilter;

// One entry of the category filter choices.
struct FilterOption {
    std::string label;
    CategoryFilter key;

    friend bool operator==(const FilterOption&, const FilterOption&) = default;
};

// The first entries of the three filter lists, in the language.
[[nodiscard]] std::string all_accounts_label(DataLanguage language);
[[nodiscard]] std::string all_categories_label(DataLanguage language);
[[nodiscard]] std::string all_subcategories_label(DataLanguage language);

// The groups (none when a group mixes kinds) and the ungrouped categories, by
// the display sort key of their labels; equal keys keep groups first, then list order.
[[nodiscard]] std::vector<FilterOption> top_level_filter_options(const std::vector<domain::Category>& categories,
                                                                 DataLanguage language);
// The categories of a group other than its head, by display sort key; none for a
// category key.
[[nodiscard]] std::vector<FilterOption> subcategory_filter_options(const std::vector<domain::Category>& categories,
                                                                   const CategoryFilter& key, DataLanguage language);
// The filter that the category entry and the subcategory entry choose among the choices
// `shown`; a subcategory entry beyond the list, or of another group, keeps the whole group.
[[nodiscard]] std::optional<CategoryFilter> chosen_category_filter(const ShownFilterChoices& shown, int category_entry,
                                                                   int subcategory_entry);

// The position in `accounts` of the account the list is filtered on: by id text,
// else by name, else the choice entry (1 for the first account); none for all.
[[nodiscard]] std::optional<std::size_t> resolve_account_filter(const std::vector<domain::Account>& accounts,
                                                                std::string_view id_text, std::string_view name,
                                                                int entry);

class TransactionList : public PagePart {
public:
    using PagePart::PagePart;

    // Loads the first page again (append false) or the next one (append true, only
    // while the page is idle and more rows exist). Only the latest reload's result
    // is shown; a next page continues from the last page shown.
    void load_page(bool append) const;
    // Loads the list again after stored data changed. While the page shows rows loaded
    // under the filters it still holds, also once the page is shown again after a visit to
    // another page, it loads the rows down to the last one shown (all of them when the list
    // showed its end) and gives each row to the item that showed its record: the list keeps
    // its loaded rows, its scroll position and the keyboard on the row acted on. Otherwise it
    // loads the first page. The category suggester is rebuilt at the next opening of the editor.
    void reload_after_change() const;
    // The category filter entry chosen on the page; the subcategory entry resets.
    void set_filter(int entry) const;
    // The account filter entry chosen on the page (0 all accounts).
    void set_account_filter(int entry) const;
    // Writes the filter boxes and the rows again in the window's language from the last
    // load, each box on the account, group and category it was on.
    void reword_list() const;
    // Opens the Transactions page on one account.
    void show_account_transactions(const QString& account_id) const;

private:
    // What a load reads: the first page, the page after the rows shown, or the rows shown
    // again in their places.
    enum class Reach : std::uint8_t { first_page, next_page, rows_shown };
    struct ListResult;
    void load(Reach reach) const;
    void apply_page(MainWindow& window, ListResult result) const;
    [[nodiscard]] ListFilters filters_shown(MainWindow& window) const;
    // Keeps the editor's account and the transfer's source, destination and asset on the
    // same accounts and asset after `accounts` replaced `previous`.
    void remap_account_choices(MainWindow& window, const std::vector<domain::Account>& previous,
                               const std::vector<domain::Account>& accounts) const;
};

}  // namespace quillmoor::app::controllers::transactions_controller
