#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "controllers/common/held_text.hpp"
#include "controllers/controller_context.hpp"
#include "controllers/error_message.hpp"
#include "controllers/transactions_controller/loaded_transaction.hpp"
#include "controllers/transactions_controller/split_totals.hpp"
#include "editor_values.hpp"
#include "file_browser.hpp"
#include "language_table.hpp"
#include "quillmoor/application/category_suggestion.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/asset.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/mortgage_payment_repository.hpp"
#include "quillmoor/storage/transaction_page.hpp"
#include "quillmoor/storage/transaction_repository_provenance.hpp"

// What the Transactions page and its editor remember between callbacks. It is read and
// written on the UI thread only: by the handlers and by the closures a job posts back. A
// job is handed owned copies of what it needs and never reads this.
namespace quillmoor::app::controllers::transactions_controller {

// The part of the transaction editor a refusal stands under (the transfer form's amount and
// date as the transaction's, a loan payment's correction its three parts); `none` stands
// above the footer.
enum class RefusedField : std::uint8_t { QUILLMOOR_TRANSACTION_REFUSED_FIELDS(QUILLMOOR_ENUMERATOR) };

// The status line the editor's refusals stand on.
inline constexpr common::StatusLine transactions_status{&MainWindow::get_transactions_status_text,
                                                        &MainWindow::set_transactions_status_text,
                                                        &MainWindow::set_transactions_kept_refusals};

// The occurrence behind each entry of the editor's occurrence picker, same order.
struct OccurrenceLink {
    domain::CalendarDate occurrence_date;
    domain::EntityId recurring_rule_id;

    friend bool operator==(const OccurrenceLink&, const OccurrenceLink&) = default;
};

// The filters behind the entries of the category and subcategory choices as the page shows
// them (entry n is key n - 1), the subcategories being those of `parent`: an entry means the
// category it showed, whatever a change of language or a reload does to the order.
struct ShownFilterChoices {
    std::vector<storage::transaction_page::TransactionCategoryFilter> categories;
    std::vector<storage::transaction_page::TransactionCategoryFilter> subcategories;
    std::optional<storage::transaction_page::TransactionCategoryFilter> parent;
};

// The filters a load of the list reads, as the page holds them: the account filter's entry,
// name and id, and the category filter its two choices make.
struct ListFilters {
    int account_entry = 0;
    std::string account_name;
    std::string account_id;
    std::optional<storage::transaction_page::TransactionCategoryFilter> category;

    friend bool operator==(const ListFilters&, const ListFilters&) = default;
};

struct PageState {
    // The list: the number of the latest reload (a result of another number is dropped),
    // where the next page starts, every row of the loaded pages in page order, and the
    // household's accounts, assets and categories (in the service's order) as the list
    // last loaded them.
    std::uint64_t page_generation = 0;
    std::optional<storage::transaction_page::TransactionPageCursor> page_cursor;
    std::vector<storage::transaction_page::PagedTransaction> listed;
    std::vector<domain::Account> accounts;
    std::vector<domain::Asset> assets;
    std::vector<domain::Category> categories;
    // What else the rows were composed from, so that a change of language composes them
    // again without a reload.
    storage::transaction_repository::PlannedProvenanceMap provenance;
    std::unordered_map<domain::EntityId, std::optional<domain::EntityId>> mortgage_categories;
    std::optional<domain::EntityId> filtered_on;
    ShownFilterChoices shown_filters;
    // The filters the rows shown were loaded under, none before a load, after a failed one
    // and once the page is shown anew: a reload after a write under the same filters shows
    // the rows loaded again in place, where the user left them.
    std::optional<ListFilters> loaded_under;
    // The filters the rows listed answer, kept while the page is hidden and after a failed
    // load (those rows stay listed): a load under other filters marks them stale until its
    // answer replaces them.
    std::optional<ListFilters> listed_under;

    // The page's two parts of its busy state (the window's `transactions_busy`), each set and
    // cleared by its own work: a save or deletion of the page runs (another waits for its
    // result); a page of the list is being read.
    bool writing = false;
    bool list_busy = false;
    // The transaction the last deletion or cancellation of the list removed.
    std::optional<domain::EntityId> removed_from_list;

    // The editor: its openings are counted, so that a result closes it only while it
    // still shows the opening its action started from; the id a save of the new
    // transaction stores it under; the correction context of the scheduled payment it
    // shows; the category behind each category choice n (entry n - 1).
    std::uint64_t editor_opening = 0;
    std::optional<domain::EntityId> new_transaction_id;
    std::optional<LoadedTransaction> loaded_transaction;
    // The stored label of the transaction the editor opened: its field shows it in the
    // window's language, and a save of the field as shown keeps the stored words.
    std::optional<std::string> editor_stored_label;
    std::vector<domain::EntityId> editor_category_ids;
    // Where the editor's refusal names a confirmed statement or opening of an account: that
    // account and the first date an entry of it may take. The refusal goes once the date
    // typed reaches it, or the transaction is moved to another account.
    struct RefusedDateBound {
        domain::EntityId account_id;
        domain::CalendarDate first_allowed;
    };
    std::optional<RefusedDateBound> refused_date_bound;
    // A stored transaction's or transfer's change that a confirmed statement refused (its date
    // or an account moved into the period the statement vouches for): the account (a
    // transfer's source and destination) and date refused. The refusal stands under the date
    // and goes once either is changed; the next save checks again.
    struct RefusedReconciledChange {
        domain::EntityId account_id;
        domain::CalendarDate date;
        std::optional<domain::EntityId> destination_id{};
    };
    std::optional<RefusedReconciledChange> refused_reconciled_change;
    // A withdrawal from a financial asset refused as larger than its value: the asset and the
    // amount withdrawn. The value is not known here, so the refusal goes once a smaller
    // amount, another asset or another kind of transfer is chosen; the next save checks again.
    struct RefusedWithdrawal {
        domain::EntityId asset_id;
        std::int64_t amount_minor = 0;
    };
    std::optional<RefusedWithdrawal> refused_withdrawal;
    // The household's category suggester, rebuilt off the UI thread at an opening after
    // the list reloaded (every change of stored data reloads it).
    std::optional<application::category_suggestion::CategorySuggestionIndex> suggestion_index;
    bool suggestions_stale = true;
    // Stops the build that runs: its long read would hold back the commit of a write.
    std::stop_source suggestion_stop;
    // The split lines as typed and the amount they split.
    std::vector<SplitLine> split_lines;
    QString split_total_text;

    // Provenance: makes an answer for an earlier editor content harmless; the
    // occurrences the last applied search offered, in picker order.
    std::uint64_t occurrence_generation = 0;
    std::vector<OccurrenceLink> occurrence_links;

    // Transfers: the account behind each destination choice and the asset behind each
    // asset choice; the key of the next asset transfer (renewed at each opening and
    // success); the id a save of the new transfer stores it under.
    std::vector<domain::EntityId> transfer_destination_ids;
    std::vector<domain::EntityId> transfer_asset_ids;
    domain::EntityId asset_operation_key = domain::EntityId::generate();
    std::optional<domain::EntityId> new_transfer_id;

    // Mortgage payment correction: the payment the editor's correction section shows, as
    // read when the editor opened it, and the category behind each category choice n.
    std::optional<storage::MortgagePaymentRecord> mortgage_correction;
    std::vector<domain::EntityId> mortgage_category_ids;

    // Export of the list: the dialog's folder chooser, first on the user's documents.
    file_browser::SharedChooser export_chooser{
        file_browser::new_state(file_browser::first_folder(file_browser::ChooserKind::transaction_export), {})};
};

// The entry `index` of `list`, none outside it.
template <typename T>
[[nodiscard]] std::optional<T> entry_at(const std::vector<T>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return std::nullopt;
    return list[static_cast<std::size_t>(index)];
}

// What every part of the page holds: the window it serves, the data file and the page's
// state. A part is cheap to copy: handlers and posted closures hold copies, and one part
// reaches another through part<Other>().
class PagePart {
public:
    PagePart(ControllerContext context, storage::Database database, std::shared_ptr<PageState> page)
        : context_(std::move(context)), database_(std::move(database)), page_(std::move(page)) {}

protected:
    // The page's busy state: a write or a list load runs. Each sets and clears its own flag,
    // so the end of one never gives the footer back while the other still runs.
    void publish_busy(MainWindow& window) const { window.set_transactions_busy(page_->writing || page_->list_busy); }

    // Shows the editor's refusal in the window's language and holds it under its field, so
    // that a reload of the list or a change of language words it again rather than dropping it.
    void hold_refusal(MainWindow& window, common::FieldRefusal<RefusedField> refusal) const;
    void hold_refusal(MainWindow& window, std::function<std::string(DataLanguage)> wording,
                      RefusedField field = RefusedField::none) const;
    // The same for a service's refusal, worded by `words`, under the field `fields` gives its kind.
    void hold_service_refusal(MainWindow& window, const application::ApplicationError& error, ErrorMessage* words,
                              std::span<const common::ErrorField<RefusedField>> fields) const;
    // The editor's status line after the list reloaded: an open editor keeps its refusal,
    // the held one worded in the window's language; with the editor closed it is empty.
    void restore_editor_refusal(MainWindow& window) const;
    // Lets go each refusal the editor holds, the one its line shows and those kept beside it,
    // whose cause `mended` finds mended; the others stay under their fields.
    void withdraw_mended(MainWindow& window, const std::function<bool(const common::HeldText&)>& mended) const {
        common::withdraw_mended_refusals(window, transactions_status, mended);
    }

    template <typename Part>
    [[nodiscard]] Part part() const {
        return Part{context_, database_, page_};
    }

    ControllerContext context_;
    storage::Database database_;
    std::shared_ptr<PageState> page_;
};

}  // namespace quillmoor::app::controllers::transactions_controller
