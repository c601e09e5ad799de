/*
 * Loads the transaction list page by page under an account and a category filter and publishes
 * rows, filter choices and the editor's choices together. Filter setters write the window's boxes,
 * then load() reads those boxes, runs the query in a background task and posts the answer to
 * apply_page. A generation number in page_ decides which answer still counts. The boxes hold plain
 * positions, so page_->shown_filters keeps the filter behind each category entry and must be
 * replaced whenever the entries are. The lists and rows kept in page_ let a change of language
 * reword the page without another read.
 */
#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include "controllers/refresh.hpp"
#include "controllers/transactions_controller.hpp"
#include "controllers/transactions_controller/transaction_rows.hpp"
#include "controllers/transactions_controller/transactions_view.hpp"
#include "language_table.hpp"
#include "quillmoor/application/category_display.hpp"
#include "quillmoor/application/category_service.hpp"
#include "quillmoor/application/transaction_list_load.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers {

namespace transactions_controller {

namespace {

namespace display = application::category_display;

std::string pick(const LanguageTable& words, DataLanguage language) {
    return std::string{pick_language(words, language)};
}

// Orders options by the display sort key of their labels, equal keys in their present order.
void sort_by_label(std::vector<FilterOption>& options, DataLanguage language) {
    // Each key is computed once and paired with its position. The position breaks ties, which
    // keeps equal labels in order, and then tells which option to move. Every position occurs
    // once, so no option is moved twice.
    std::vector<std::tuple<std::string, std::size_t>> keys;
    keys.reserve(options.size());
    for (std::size_t i = 0; i < options.size(); ++i)
        keys.emplace_back(display::display_sort_key(options[i].label, language), i);
    std::ranges::sort(keys);
    std::vector<FilterOption> sorted;
    sorted.reserve(options.size());
    for (const auto& [key, index] : keys) sorted.push_back(std::move(options[index]));
    options = std::move(sorted);
}

// The leading "all" entry shifts the options by one: option 0 is entry 1, which is why entries are
// turned into positions with -1 throughout.
std::vector<QString> qtexts(std::string first, const std::vector<FilterOption>& options) {
    std::vector<QString> out;
    out.reserve(options.size() + 1);
    out.push_back(text_of(first));
    for (const auto& option : options) out.push_back(text_of(option.label));
    return out;
}

// With a first label the result serves the filter, where account 0 is entry 1. Without one it
// serves the editor, where account 0 is index 0.
std::vector<QString> account_names(const std::vector<domain::Account>& accounts, std::optional<std::string> first) {
    std::vector<QString> out;
    out.reserve(accounts.size() + 1);
    if (first) out.push_back(text_of(*first));
    for (const auto& account : accounts) out.push_back(text_of(account.name()));
    return out;
}

}  // namespace

std::string all_accounts_label(DataLanguage language) {
    return pick({.fr = "Tous les comptes",
                 .en = "All accounts",
                 .es = "Todas las cuentas",
                 .pt = "Todas as contas",
                 .de = "Alle Konten"},
                language);
}
std::string all_categories_label(DataLanguage language) {
    return pick({.fr = "Toutes les catégories",
                 .en = "All categories",
                 .es = "Todas las categorías",
                 .pt = "Todas as categorias",
                 .de = "Alle Kategorien"},
                language);
}
std::string all_subcategories_label(DataLanguage language) {
    return pick({.fr = "Toutes les sous-catégories",
                 .en = "All subcategories",
                 .es = "Todas las subcategorías",
                 .pt = "Todas as subcategorias",
                 .de = "Alle Unterkategorien"},
                language);
}

// A grouped category is represented by its group, so only groups and categories without one become
// entries. When the categories cannot be grouped, the ungrouped ones are still offered.
std::vector<FilterOption> top_level_filter_options(const std::vector<domain::Category>& categories,
                                                   DataLanguage language) {
    std::vector<FilterOption> options;
    // Groups that mix income and expense are offered by none of their names.
    if (auto groups = application::category_service::group_categories(categories)) {
        for (const auto& group : *groups) {
            options.push_back({display::group_display_name_by_key(group.group_name, categories, language),
                               CategoryFilter::group(group.group_name)});
        }
    }
    for (const auto& category : categories) {
        if (category.group_name()) continue;
        options.push_back(
            {display::category_display_name(category, language), CategoryFilter::category(category.id())});
    }
    // Groups and single categories are sorted together, so the order follows the labels in the
    // given language and not the kind of entry.
    sort_by_label(options, language);
    return options;
}

std::vector<FilterOption> subcategory_filter_options(const std::vector<domain::Category>& categories,
                                                     const CategoryFilter& key, DataLanguage language) {
    std::vector<FilterOption> options;
    const auto* group = std::get_if<CategoryFilter::Group>(&key.value);
    // A single category has nothing below it, so the second box then offers just its "all" entry.
    if (group == nullptr) return options;
    for (const auto& category : categories) {
        // A category without a group differs from any group name and is skipped here as well. The
        // group's root is left out too.
        if (category.group_name() != group->group_name || category.is_group_root()) continue;
        options.push_back(
            {display::category_display_name(category, language), CategoryFilter::category(category.id())});
    }
    sort_by_label(options, language);
    return options;
}

// Translates the two box positions into a filter. Entries 2 and 3 mean the second top-level filter
// narrowed to the third subcategory. With subcategory entry 0 the top-level filter stands alone,
// and a top-level entry of 0 gives no filter.
std::optional<CategoryFilter> chosen_category_filter(const ShownFilterChoices& shown, int category_entry,
                                                     int subcategory_entry) {
    const auto selection = entry_at(shown.categories, category_entry - 1);
    if (!selection || subcategory_entry < 0) return std::nullopt;
    // The subcategories belong to the parent they were published for. If the top-level box has
    // moved on since, a subcategory position would point into another group's list, so it is
    // ignored.
    if (subcategory_entry == 0 || shown.parent != *selection) return selection;
    return entry_at(shown.subcategories, subcategory_entry - 1).value_or(*selection);
}

// Gives the position in the account list for the most exact hint at hand: the id, then the name,
// then the box entry. A hint that is present but matches nothing ends the search, so an account
// that is gone means all accounts and not whichever one now stands at its old entry.
std::optional<std::size_t> resolve_account_filter(const std::vector<domain::Account>& accounts,
                                                  std::string_view id_text, std::string_view name, int entry) {
    const auto first = [&](auto&& matches) -> std::optional<std::size_t> {
        const auto found = std::ranges::find_if(accounts, matches);
        if (found == accounts.end()) return std::nullopt;
        return static_cast<std::size_t>(found - accounts.begin());
    };
    if (!id_text.empty()) return first([&](const domain::Account& a) { return a.id().to_string() == id_text; });
    if (!name.empty()) return first([&](const domain::Account& a) { return a.name() == name; });
    // Entry 2 means position 1. Entry 0, a negative entry and one past the end are not positions
    // and give no account.
    if (entry >= 1 && static_cast<std::size_t>(entry) <= accounts.size()) return static_cast<std::size_t>(entry - 1);
    return std::nullopt;
}

namespace {

// Writes the category choices and their entries so that they point at `filter`, and keeps
// the filter behind each entry in `shown`.
void publish_filter_choices(MainWindow& window, ShownFilterChoices& shown,
                            const std::vector<domain::Category>& categories,
                            const std::optional<CategoryFilter>& filter) {
    const DataLanguage language = window.language();
    auto options = top_level_filter_options(categories, language);
    // The top-level box shows groups, not the categories inside them. A filter on a grouped
    // category therefore selects its group there and the category itself in the second box.
    std::optional<CategoryFilter> top = filter;
    if (filter) {
        if (const auto* chosen = std::get_if<CategoryFilter::Category>(&filter->value)) {
            const auto found = std::ranges::find_if(
                categories, [&](const domain::Category& c) { return c.id() == chosen->category_id; });
            if (found != categories.end() && found->group_name()) top = CategoryFilter::group(*found->group_name());
        }
    }
    int top_index = 0;
    if (top) {
        const auto found = std::ranges::find_if(options, [&](const FilterOption& o) { return o.key == *top; });
        // A filter whose category or group is no longer offered leaves the box on entry 0, "all
        // categories".
        if (found != options.end()) top_index = 1 + static_cast<int>(found - options.begin());
    }
    view(window).set_category_filter_entries(qtexts(all_categories_label(language), options));
    view(window).set_category_filter_index(top_index);
    std::vector<FilterOption> subcategories;
    if (top) subcategories = subcategory_filter_options(categories, *top, language);
    int sub_index = 0;
    if (filter && std::holds_alternative<CategoryFilter::Category>(filter->value)) {
        // Found only when the category lies in the group chosen above. A category without a group
        // is already selected in the top-level box, and this one stays at 0.
        const auto found = std::ranges::find_if(subcategories, [&](const FilterOption& o) { return o.key == *filter; });
        if (found != subcategories.end()) sub_index = 1 + static_cast<int>(found - subcategories.begin());
    }
    const auto keys = [](const std::vector<FilterOption>& listed) {
        std::vector<CategoryFilter> out;
        out.reserve(listed.size());
        for (const auto& option : listed) out.push_back(option.key);
        return out;
    };
    // The keys are stored in the order of the labels shown, so entry n stands for key n - 1. The
    // parent is kept with them for the check in chosen_category_filter.
    shown = ShownFilterChoices{keys(options), keys(subcategories), top};
    view(window).set_subcategory_filter_entries(qtexts(all_subcategories_label(language), subcategories));
    view(window).set_subcategory_filter_index(sub_index);
}

}  // namespace

// Carries the answer of a background load together with what it was asked for, so that apply_page
// can tell whether it still counts and how to put its rows into the list.
struct TransactionList::ListResult {
    Reach reach = Reach::first_page;
    std::uint64_t generation = 0;
    std::optional<CategoryFilter> filter;
    application::Result<application::transaction_list_load::ListLoad> loaded;
};

// A snapshot of the boxes to compare with page_->loaded_under and page_->listed_under. The
// category goes in as a filter and not as a position, because positions shift when categories are
// added or reworded.
ListFilters TransactionList::filters_shown(MainWindow& window) const {
    return ListFilters{.account_entry = window.get_account_filter_active(),
                       .account_name = window.get_account_filter_name().toStdString(),
                       .account_id = window.get_account_filter_id().toStdString(),
                       .category = chosen_category_filter(page_->shown_filters, view(window).category_filter_index(),
                                                          view(window).subcategory_filter_index())};
}

void TransactionList::reload_after_change() const {
    // The suggester learns from the stored history: rebuilt at the next opening. A change
    // of filter or a next page changes nothing stored, and rebuilding for it would hold a
    // long read that a save right after would wait for.
    page_->suggestions_stale = true;
    MainWindow* const window = context_.window_here();
    // The rows can be refreshed where they are only if the last load succeeded under the filters
    // still shown. A failed load clears loaded_under, so the reload after it starts again at the
    // first page.
    const bool in_place = window != nullptr && !page_->listed.empty() && page_->loaded_under &&
                          *page_->loaded_under == filters_shown(*window);
    load(in_place ? Reach::rows_shown : Reach::first_page);
}

void TransactionList::load_page(bool append) const { load(append ? Reach::next_page : Reach::first_page); }

// Starts a load for one of three reaches: the first page, the page after the last row, or all rows
// already shown. What the task needs is copied into the request, because the window and page_ may
// change while it runs.
void TransactionList::load(Reach reach) const {
    MainWindow* const window = context_.window_here();
    const bool append = reach == Reach::next_page;
    std::uint64_t generation = 0;
    std::optional<storage::transaction_page::TransactionPageCursor> cursor;
    if (append) {
        // transactions_total_count holds whether more rows exist, as apply_page sets it, not a
        // number of rows. A next page is refused while a load is running, so the same page is not
        // asked for and appended twice.
        if (window == nullptr || window->get_transactions_busy() || !window->get_transactions_total_count()) return;
        // A next page keeps the present number, so any list started afresh in the meantime
        // outdates it. The other reaches raise the number and thereby drop every answer still on
        // its way.
        generation = page_->page_generation;
        cursor = page_->page_cursor;
    } else {
        generation = ++page_->page_generation;
    }
    page_->list_busy = true;
    int account_entry = 0;
    std::string account_name;
    std::string account_id;
    std::optional<CategoryFilter> filter;
    if (window != nullptr) {
        account_entry = window->get_account_filter_active();
        account_name = window->get_account_filter_name().toStdString();
        account_id = window->get_account_filter_id().toStdString();
        filter = chosen_category_filter(page_->shown_filters, view(*window).category_filter_index(),
                                        view(*window).subcategory_filter_index());
        // Rows listed under other filters than the boxes now show do not answer them: the
        // page shows them as such until this load's answer replaces them.
        if (!append) {
            window->set_transactions_stale(!page_->listed.empty() && page_->listed_under &&
                                           *page_->listed_under != filters_shown(*window));
        }
        publish_busy(*window);
        restore_editor_refusal(*window);
        window->set_transactions_notice_text(QString());
    }
    namespace list_load = application::transaction_list_load;
    // The account is chosen by a callback from the list it is given, not from page_->accounts, so
    // an account that moved or was removed is judged by that list. The callback owns its copies of
    // id, name and entry because it travels to the background task.
    list_load::Request request{.cursor = cursor,
                               .choose_account =
                                   [account_id = std::move(account_id), account_name = std::move(account_name),
                                    account_entry](const std::vector<domain::Account>& accounts) {
                                       return resolve_account_filter(accounts, account_id, account_name, account_entry);
                                   },
                               .category = filter,
                               .shown_standard_ids = {},
                               .shown_planned_ids = {}};
    // Down to the last row shown, which the next page continues from while more rows exist;
    // rows stored meanwhile above it come with them, within a page's worth.
    if (reach == Reach::rows_shown) {
        // With 120 rows shown, the limit is 120 plus one full page.
        request.through = list_load::Request::Through{
            .last = page_->page_cursor, .most = page_->listed.size() + storage::transaction_page::TRANSACTION_PAGE_MAX};
    }
    // The rows shown above a next page: their provenance and classification are read
    // again with the page's, from the same state of the file.
    if (append) {
        for (const auto& item : page_->listed) {
            // A planned standard transaction goes into both lists, a planned transfer only into
            // the second.
            if (item.standard() != nullptr) request.shown_standard_ids.push_back(item.header().id());
            if (item.header().status() == domain::TransactionStatus::Planned) {
                request.shown_planned_ids.push_back(item.header().id());
            }
        }
    }
    context_.runner->spawn([self = *this, reach, generation, filter = std::move(filter), request = std::move(request)] {
        ListResult result{reach, generation, filter, list_load::load(self.database_, request)};
        self.context_.post([self, result = std::move(result)](MainWindow& target) mutable {
            self.apply_page(target, std::move(result));
        });
    });
}

// Applies an answer in a fixed order: page_ first, then the choices that are positions in the new
// lists, then the rows. The filters in force are recorded at the end, once the boxes agree with
// what was loaded.
void TransactionList::apply_page(MainWindow& window, ListResult result) const {
    // An outdated answer returns before list_busy is cleared: the newer load that outdated it may
    // still be running and clears the flag itself.
    if (result.generation != page_->page_generation) return;
    page_->list_busy = false;
    const bool append = result.reach == Reach::next_page;
    if (!result.loaded) {
        // The rows and listed_under stay, so the old list remains on screen with the notice.
        // Clearing loaded_under alone makes the next reload after a change begin at the first
        // page.
        page_->loaded_under.reset();
        publish_busy(window);
        window.set_transactions_notice_text(text_of(transactions_load_failed_text));
        return;
    }
    application::transaction_list_load::ListLoad& loaded = *result.loaded;
    const DataLanguage language = window.language();
    page_->page_cursor = loaded.page.next_cursor;
    window.set_transactions_total_count(loaded.page.has_more);
    // Sorted before the categories are published and stored, so the filter boxes, the editor and
    // the rows all work from the same order.
    application::category_display::sort_by_shown_names(loaded.categories, language);
    publish_filter_choices(window, page_->shown_filters, loaded.categories, result.filter);

    std::vector<storage::transaction_page::PagedTransaction> listed;
    std::size_t shown_before = 0;
    // A next page is added behind the rows kept so far, while the other reaches replace them,
    // which leaves shown_before at 0.
    if (append) listed = page_->listed;
    shown_before = listed.size();
    listed.insert(listed.end(), loaded.page.items.begin(), loaded.page.items.end());
    page_->listed = listed;
    std::vector<domain::Account> previous;
    // The old accounts are taken out while the new ones go in, because remap_account_choices needs
    // both to follow an index from one list to the other.
    previous = std::exchange(page_->accounts, loaded.accounts);
    page_->categories = loaded.categories;
    page_->assets = loaded.assets;

    view(window).set_editor_accounts(account_names(loaded.accounts, std::nullopt));
    window.set_transaction_filter_accounts(account_names(loaded.accounts, all_accounts_label(language)));
    // The entry follows the account found in the new list: position 1 becomes entry 2. With no
    // account found it returns to entry 0.
    window.set_account_filter_active(loaded.account ? static_cast<int>(*loaded.account) + 1 : 0);
    window.set_account_filter_name(loaded.account ? text_of(loaded.accounts[*loaded.account].name()) : QString());
    remap_account_choices(window, previous, loaded.accounts);
    // Reads page_->categories, so it must come after they are replaced above.
    part<TransactionEditor>().offer_category_choices(window);

    std::optional<domain::EntityId> filtered_on;
    if (loaded.account) filtered_on = loaded.accounts[*loaded.account].id();
    const TransactionRowContext row_context{loaded.accounts,   loaded.categories,          loaded.assets,
                                            loaded.provenance, loaded.mortgage_categories, filtered_on,
                                            language};
    // Built for the whole list even for a next page, since provenance and classification were read
    // again for the rows above it.
    const auto rows = build_rows(listed, row_context);
    // Kept for reword_list, which builds the rows again from these values without a load.
    page_->provenance = loaded.provenance;
    page_->mortgage_categories = loaded.mortgage_categories;
    page_->filtered_on = filtered_on;
    // A next page continues after the last row shown, so the rows already shown
    // keep their places: appending them keeps the list where the user scrolled it.
    RecordListModel* const shown = window.get_transactions();
    // Appending requires the view to hold exactly the rows that came before this page. If the
    // counts differ, new rows would land behind the wrong ones, so the list is reset instead.
    const bool extend = append && shown != nullptr && static_cast<std::size_t>(shown->rowCount()) == shown_before &&
                        rows.size() >= shown_before;
    std::vector<TransactionData> data;
    data.reserve(rows.size() - (extend ? shown_before : 0));
    // With 50 rows shown and 100 built, the loop starts at 50 and converts only the new ones. In
    // the other cases it starts at 0.
    for (std::size_t i = extend ? shown_before : 0; i < rows.size(); ++i) data.push_back(to_transaction_data(rows[i]));
    // The rows shown again after a write go each to the item that showed its record, so the
    // view keeps its scroll position and the keyboard stays on the control it was on; the
    // view sees only the rows saved, deleted, created or moved.
    const bool in_place = result.reach == Reach::rows_shown && shown != nullptr;
    const bool published = in_place ? replace_model_rows_by(*shown, data, "id")
                           : extend ? append_to_model(*shown, data)
                                    : false;
    // Another filter, or the page's first load: the list starts at its top.
    if (!published) {
        // When appending was tried and did not work, data holds just the new rows. It is filled
        // again with all of them, since the reset replaces the whole list. After a failed
        // replacement it is complete already.
        if (extend) {
            data.clear();
            for (const auto& row : rows) data.push_back(to_transaction_data(row));
        }
        window.reset_transactions(std::move(data));
    }
    // Read after the boxes were updated above, so the snapshot holds the account's current name
    // and entry. An earlier one could differ from the boxes without any change by the user.
    page_->loaded_under = filters_shown(window);
    page_->listed_under = page_->loaded_under;
    window.set_transactions_stale(false);
    publish_busy(window);
    restore_editor_refusal(window);
    window.set_transactions_notice_text(QString());
}

void TransactionList::remap_account_choices(MainWindow& window, const std::vector<domain::Account>& previous,
                                            const std::vector<domain::Account>& accounts) const {
    // An index means the account it pointed at: a reload that adds or removes an
    // account must not move the editor onto another one.
    const auto remapped = [&](int index) {
        // An index outside the old list pointed at no account and is returned as it is. That
        // covers the first load, where the old list is still empty.
        if (index < 0 || static_cast<std::size_t>(index) >= previous.size()) return index;
        const auto& id = previous[static_cast<std::size_t>(index)].id();
        const auto found = std::ranges::find_if(accounts, [&](const domain::Account& a) { return a.id() == id; });
        // With accounts A, B and C, index 2 is C. If B is removed, C is found at 1 and the index
        // becomes 1. An account that is gone leads to index 0.
        return found == accounts.end() ? 0 : static_cast<int>(found - accounts.begin());
    };
    window.set_editor_account_index(remapped(window.get_editor_account_index()));
    view(window).set_transfer_source_index(remapped(view(window).transfer_source_index()));
    part<TransferEditor>().remap_transfer_choices(window);
}

void TransactionList::set_filter(int entry) const {
    if (MainWindow* const window = context_.window_here()) {
        view(*window).set_category_filter_index(std::max(entry, 0));
        // A subcategory position has no meaning under another top-level entry, so the second box
        // returns to "all subcategories".
        view(*window).set_subcategory_filter_index(0);
        std::vector<domain::Category> categories;
        categories = page_->categories;
        // The chosen group's subcategories appear before the list answers.
        const auto chosen = chosen_category_filter(page_->shown_filters, entry, 0);
        publish_filter_choices(*window, page_->shown_filters, categories, chosen);
    }
    // Comes after the boxes and shown_filters are written, because load() takes its filter from
    // both.
    load_page(false);
}

// Entry 0 stands for all accounts and entry 2 for the account at position 1. An entry with no
// account behind it clears name and id, which leaves the load with the entry alone to go by.
void TransactionList::set_account_filter(int entry) const {
    if (MainWindow* const window = context_.window_here()) {
        std::optional<domain::Account> chosen;
        if (entry >= 1) {
            if (static_cast<std::size_t>(entry) <= page_->accounts.size()) {
                chosen = page_->accounts[static_cast<std::size_t>(entry - 1)];
            }
        }
        window->set_account_filter_active(std::max(entry, 0));
        window->set_account_filter_name(chosen ? text_of(chosen->name()) : QString());
        // By id: two accounts may share a name.
        window->set_account_filter_id(chosen ? text_of(chosen->id().to_string()) : QString());
    }
    load_page(false);
}

void TransactionList::reword_list() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    // Held as a filter across the rewording: labels sort differently in another language, so the
    // same position could stand for another category afterwards. The publication below finds its
    // new position.
    const auto filter = chosen_category_filter(page_->shown_filters, view(*window).category_filter_index(),
                                               view(*window).subcategory_filter_index());
    publish_filter_choices(*window, page_->shown_filters, page_->categories, filter);
    // The accounts keep their order and only the "all accounts" label changes, so the entry is
    // written back unchanged once the labels are replaced.
    const int account_entry = window->get_account_filter_active();
    window->set_transaction_filter_accounts(account_names(page_->accounts, all_accounts_label(window->language())));
    window->set_account_filter_active(account_entry);
    const TransactionRowContext row_context{page_->accounts,   page_->categories,          page_->assets,
                                            page_->provenance, page_->mortgage_categories, page_->filtered_on,
                                            window->language()};
    std::vector<TransactionData> data;
    for (const auto& row : build_rows(page_->listed, row_context)) data.push_back(to_transaction_data(row));
    // The same rows in other words: each stays in its item, the list where it was.
    window->set_transactions(std::move(data));
}

void TransactionList::show_account_transactions(const QString& account_id) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) {
        load_page(false);
        return;
    }
    const std::string id_text = account_id.toStdString();
    std::optional<domain::Account> chosen;
    int position = 0;
    // Empty name and entry 0 leave the id as the only hint, so an unknown id yields no account.
    if (const auto index = resolve_account_filter(page_->accounts, id_text, {}, 0); index) {
        position = static_cast<int>(*index) + 1;
        chosen = page_->accounts[*index];
    }
    window->set_account_filter_active(position);
    // Set even when the account is not in the loaded list yet. The load looks at the id first and
    // searches the accounts it reads, so it can still find one that page_->accounts lacks.
    window->set_account_filter_id(account_id);
    window->set_account_filter_name(chosen ? text_of(chosen->name()) : QString());
    // The page loads as it is shown, under the filter just set.
    refresh::show_page(*window, MainWindow::Page::transactions);
}

}  // namespace transactions_controller

}  // namespace quillmoor::app::controllers
