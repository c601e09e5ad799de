#pragma once

#include <QtCore/QString>

#include <functional>

#include <array>
#include <atomic>
#include <expected>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controllers/controller_context.hpp"
#include "file_browser.hpp"
#include "quillmoor/application/category_service.hpp"
#include "quillmoor/application/category_suggestion.hpp"
#include "quillmoor/application/error.hpp"
#include "quillmoor/application/planned_provenance.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/asset.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/mortgage_payment_repository.hpp"
#include "quillmoor/storage/transaction_page.hpp"
#include "quillmoor/storage/transaction_repository_provenance.hpp"
#include "controllers/transactions_controller/loaded_transaction.hpp"
#include "controllers/transactions_controller/split_totals.hpp"

// The Transactions page and its editor. It loads the list page by page under the account
// and category filters; opens the editor on a new transaction, a copy, a listed row or one read by id; keeps
// the split lines and their totals while typed; saves a transaction, a transfer between
// accounts or a movement to or from a financial asset, one write at a time, under the id
// drawn at the opening; searches the occurrences a planned operation may stand for and
// shows and confirms its provenance; corrects or cancels a posted mortgage payment;
// deletes a transaction or transfer, cancels a posted occurrence of a schedule and
// exports the listed transactions to a CSV file. The editor offers the categories the
// list last loaded.
namespace quillmoor::app::controllers {

namespace transactions_controller {

inline constexpr std::string_view operation_invalid_text = "Opération invalide. Actualisez la liste.";
inline constexpr std::string_view operation_not_found_text = "Opération introuvable. Actualisez la liste.";

// The line for a stored transaction that could not be read, or whose protection could
// not be checked; opening it again retries.
[[nodiscard]] std::string opening_failed_text(int language);

// The line of the Transactions page for a refused save, deletion or cancellation:
// a few refusals in the user's language, the others French for the window to translate.
[[nodiscard]] std::string service_error_text(const application::ApplicationError& error, int language);

inline constexpr std::string_view cancellation_reconciled_text =
    "Cette opération est protégée par un rapprochement confirmé. Son annulation est impossible.";

// The line for a refused cancellation of a posted scheduled payment.
[[nodiscard]] std::string cancellation_error_text(const application::ApplicationError& error, int language);

inline constexpr std::string_view select_account_text = "Sélectionnez un compte.";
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
[[nodiscard]] std::string all_accounts_label(int language);
[[nodiscard]] std::string all_categories_label(int language);
[[nodiscard]] std::string all_subcategories_label(int language);

// The groups (none when a group mixes kinds) and the ungrouped categories, by
// the display sort key of their labels; equal keys keep groups first, then list order.
[[nodiscard]] std::vector<FilterOption> top_level_filter_options(const std::vector<domain::Category>& categories,
                                                                 int language);
// The categories of a group other than its head, by display sort key; none for a
// category key.
[[nodiscard]] std::vector<FilterOption> subcategory_filter_options(const std::vector<domain::Category>& categories,
                                                                   const CategoryFilter& key, int language);
// The filter that the category entry and the subcategory entry choose; a
// subcategory entry beyond the list keeps the whole group.
[[nodiscard]] std::optional<CategoryFilter> chosen_category_filter(const std::vector<domain::Category>& categories,
                                                                   int category_entry, int subcategory_entry,
                                                                   int language);

// The position in `accounts` of the account the list is filtered on: by id text,
// else by name, else the choice entry (1 for the first account); none for all.
[[nodiscard]] std::optional<std::size_t> resolve_account_filter(const std::vector<domain::Account>& accounts,
                                                                std::string_view id_text, std::string_view name,
                                                                int entry);

// The categories of one kind that the editor offers, in display order: their ids,
// and labels that name the group before a category that does not head it
// ("Maison › Loyer").
struct CategoryChoiceItems {
    std::vector<domain::EntityId> ids;
    std::vector<std::string> labels;
};
[[nodiscard]] CategoryChoiceItems category_choice_items(const std::vector<domain::Category>& categories, bool expense,
                                                        int language);
// The same categories under their group headings (in capitals, value -1); each
// category carries its choice number, and a group's head that has other
// categories is chosen through none but keeps its number.
[[nodiscard]] std::vector<ChoiceData> category_choice_labels(const std::vector<domain::Category>& categories,
                                                             bool expense, int language);
// "Aucune catégorie" in the language.
[[nodiscard]] std::string no_category_label(int language);

// The occurrence behind each entry of the editor's occurrence picker, same order.
struct OccurrenceLink {
    domain::CalendarDate occurrence_date;
    domain::EntityId recurring_rule_id;

    friend bool operator==(const OccurrenceLink&, const OccurrenceLink&) = default;
};

inline constexpr std::string_view choose_provenance_text = "Choisissez la provenance de cette opération prévue.";
inline constexpr std::string_view choose_occurrence_text = "Sélectionnez une échéance à associer.";

// The provenance a planned transaction or transfer is saved with: the editor's
// choice (1 independent, 2 linked to the picked occurrence) resolved against the
// candidates of the last search, or the French refusal.
[[nodiscard]] std::expected<storage::transaction_repository::PlannedProvenance, std::string_view>
resolve_provenance_choice(int choice, int occurrence_index, const std::vector<OccurrenceLink>& links);

// Transfers between accounts and to or from financial assets.
inline constexpr std::string_view transfer_invalid_text = "Virement invalide. Actualisez la liste.";
inline constexpr std::string_view transfer_accounts_text = "Sélectionnez des comptes compatibles.";
inline constexpr std::string_view transfer_same_accounts_text =
    "Les comptes source et destination doivent être différents.";
inline constexpr std::string_view transfer_currencies_text = "Les virements multi-devises ne sont pas encore supportés.";
inline constexpr std::string_view transfer_amount_text = "Saisissez un montant positif valide.";
inline constexpr std::string_view transfer_default_label = "Virement interne";
inline constexpr std::string_view transfer_failed_text =
    "Virement impossible. Vérifiez les comptes, la devise et les champs.";
inline constexpr std::string_view asset_transfer_choice_text =
    "Sélectionnez un compte et un actif financier compatibles.";
inline constexpr std::string_view asset_transfer_date_text = "Date invalide.";
inline constexpr std::string_view asset_transfer_failed_text =
    "Virement patrimonial impossible. Vérifiez les champs et l'historique.";

// What a transfer from the account at `source_index` may go to: the other accounts of
// its currency and the household's financial assets of its currency that are not
// archived, each in list order; nothing without such an account.
struct TransferChoices {
    std::vector<domain::Account> destinations;
    std::vector<domain::Asset> assets;
};
[[nodiscard]] TransferChoices transfer_choices(const std::vector<domain::Account>& accounts,
                                               const std::vector<domain::Asset>& assets, int source_index);

// The line for a refused transfer between accounts.
[[nodiscard]] std::string transfer_error_text(const application::ApplicationError& error, int language);
// The line for a refused transfer to or from a financial asset.
[[nodiscard]] std::string_view asset_transfer_error_text(const application::ApplicationError& error);
// Occurrence search and planned provenance.
using OccurrenceCandidate = application::planned_provenance::OccurrenceCandidate;

inline constexpr std::string_view due_date_invalid_text = "Saisissez une date d\u2019échéance valide.";

// The notices under the provenance choice, written in the user's language.
enum class ProvenanceNotice : std::uint8_t { LoadFailed, NoCompatibleOccurrence, Confirmed, LinkFailed, Unknown };
[[nodiscard]] std::string provenance_notice_text(ProvenanceNotice notice, int language);

// One picker entry per candidate, same order: "05/03/2025 · Loyer · −650,00 € · 1a2b3c4d"
// (due date, the rule's label, the signed amount, the start of the rule's id).
[[nodiscard]] std::vector<std::string> occurrence_candidate_labels(const std::vector<OccurrenceCandidate>& candidates);

// Mortgage payment correction.
inline constexpr std::string_view payment_not_found_text = "Paiement introuvable. Actualisez la liste.";
inline constexpr std::string_view choose_payment_category_text = "Choisissez une catégorie de paiement valide.";
inline constexpr std::string_view invalid_payment_split_text =
    "Ventilation incorrecte : saisissez trois montants non négatifs.";
inline constexpr std::string_view payment_cancelled_text = "Paiement annulé. Actualisez la liste.";

// The three parts of a mortgage payment as typed, and their sum, in the payment's currency.
struct MortgageSplit {
    domain::Money principal;
    domain::Money interest;
    domain::Money insurance;
    domain::Money total;
};
// None when a text is not an amount without sign (zero allowed, at most the currency's
// decimals) or the sum overflows.
[[nodiscard]] std::optional<MortgageSplit> parse_mortgage_split(std::string_view principal, std::string_view interest,
                                                                std::string_view insurance,
                                                                const domain::Currency& currency);
// The line for a refused correction or cancellation of a mortgage payment (French, for
// the window to translate).
[[nodiscard]] std::string mortgage_payment_error_text(const application::ApplicationError& error, int language);

// Export of the list to a CSV file.
inline constexpr std::string_view export_name_invalid_text = "Choisissez un nom de fichier simple, sans chemin.";
inline constexpr std::string_view export_extension_text = "Utilisez l\u2019extension .csv.";
inline constexpr std::string_view export_exists_text = "Ce fichier existe déjà. Choisissez un autre nom.";
inline constexpr std::string_view export_write_failed_text = "Impossible d\u2019écrire le fichier d\u2019export.";
inline constexpr std::string_view folder_unreadable_text = "Impossible d\u2019ouvrir ce dossier.";

// The name the export is written under: the typed name trimmed, one plain file name,
// ".csv" added when it has no extension, any other extension than csv (in any case)
// refused; or the refusal.
[[nodiscard]] std::expected<std::string, std::string_view> export_file_name(std::string_view typed);
// The file's column titles in the language (0 fr, 1 en, 2 es, 3 pt, 4 de; others fr).
[[nodiscard]] std::array<std::string, 7> export_header(int language);
// The page's notice after `count` transactions went to the file `name`.
[[nodiscard]] std::string export_done_text(std::size_t count, std::string_view name, int language);

}  // namespace transactions_controller

class TransactionsController {
public:
    TransactionsController(ControllerContext context, storage::Database database);

    // Installs the handlers built so far. Call on the UI thread while the window exists.
    // Handlers share this controller's state, so it may be dropped after.
    void register_callbacks() const;

    // Loads the first page again (append false) or the next one (append true, only
    // while the page is idle and more rows exist). Only the latest reload's result
    // is shown; a next page continues from the last page shown.
    void load_page(bool append) const;
    // Loads the first page again after stored data changed; the category suggester is
    // rebuilt at the next opening of the editor.
    void reload_after_change() const;
    // The category filter entry chosen on the page; the subcategory entry resets.
    void set_filter(int entry) const;
    // The account filter entry chosen on the page (0 all accounts).
    void set_account_filter(int entry) const;
    // Opens the Transactions page on one account.
    void show_account_transactions(const QString& account_id) const;

    // Opens the editor on an empty expense dated today, on the account the list is
    // filtered on (else the first). The transaction's id is drawn here, so saving
    // the same opening twice cannot insert it twice.
    void new_transaction() const;
    // Opens the editor on a stored standard transaction, filled from its listed row (read by
    // id when the list does not hold it), locked until its protection is known; a transfer
    // opens the transfer editor, an asset transfer the net-worth page on its asset.
    void edit_transaction(const QString& transaction_id) const;
    // Chooses the category suggested for the description of a new single-category
    // transaction, unless the user chose one.
    void apply_category_suggestion(const QString& description) const;

    // Turns the stored transaction in the editor into a new posted copy dated today;
    // a mortgage payment, a locked or a reconciled transaction is not copied.
    void duplicate_transaction() const;
    // Closes the editor and opens the scheduled-payment editor on the stored,
    // editable, single-category transaction it showed, a month after its date.
    void make_recurring_from_transaction() const;

    // Offers the editor the categories of its direction (1 income, else expense),
    // keeping the chosen category by its id.
    void rebuild_editor_categories(int direction) const;

    // The refusal or failure line of the page: the page leaves its busy state and
    // shows `text` (French texts are translated by the window).
    static void show_error(MainWindow& window, std::string_view text);
    // The same for a service error, worded for the window's language.
    static void show_service_error(MainWindow& window, const application::ApplicationError& error);
    // Shows the stored provenance of the planned transaction or transfer just opened in
    // the editor; an answer for an earlier opening is dropped.
    void start_provenance_load(const domain::EntityId& transaction_id) const;
    // The provenance choice of the editor resolved against the last search's candidates.
    [[nodiscard]] std::expected<storage::transaction_repository::PlannedProvenance, std::string_view>
    resolve_provenance_choice(int choice, int occurrence_index) const;

    // Split lines of the editor and saving a transaction.
    // The handlers of the split lines: each changes the lines, shows them and computes
    // the summary again (an out-of-range row changes nothing). A line being typed is
    // updated in its row, so the field keeps the focus.
    void add_split_line() const;
    void remove_split_line(int row) const;
    void update_split_line(int row, int category_choice, const QString& amount) const;
    // The editor's amount as typed: the total the lines must add up to.
    void set_split_total_text(const QString& amount) const;
    // No split line and no total (a new opening, a saved transaction).
    void reset_splits() const;
    // Writes the total, allocated and remaining texts, the message and the complete
    // flag, in the currency of the editor's account (EUR when none is chosen).
    void refresh_split_summary() const;
    // Checks the editor's content in a fixed order and refuses with the first problem;
    // otherwise stores the transaction off the UI thread. A new transaction is stored
    // under the id drawn when the editor opened; one write of the page at a time.
    void save_transaction(int account_choice, const QString& date, int direction, const QString& amount,
                          const QString& description, int category_choice, int status, int provenance_choice,
                          int occurrence_index) const;
    // Occurrence search and planned provenance.
    // Looks up the occurrences on the typed due date that the planned transaction or
    // transfer in the editor may stand for; only the latest search is shown.
    void find_occurrences() const;
    // Records the provenance chosen for the stored planned transaction or transfer in the
    // editor, without touching the transaction itself.
    void confirm_planned_origin() const;

    // Deletes a transaction or transfer of the list; one write of the page at a time.
    void delete_transaction(const QString& transaction_id) const;

    // Cancels a posted occurrence of a scheduled payment that did not happen; the
    // transaction stays for the audit and leaves the list.
    void cancel_recurring_occurrence(const QString& transaction_id) const;

    // Transfers between accounts and to or from financial assets.
    // Offers the destinations and assets that fit the source account at `source_index`;
    // both choices go back to their first entry.
    void rebuild_transfer_choices(int source_index) const;
    // Opens the transfer editor empty, dated today, on the first account. The id a new
    // transfer is stored under and the key of an asset transfer are drawn here, so
    // saving the same opening twice stores it once.
    void new_transfer() const;
    // Creates or corrects the transfer in the editor (status 1 planned, else posted).
    void save_transfer(int source_index, int destination_index, const QString& date, const QString& amount,
                       const QString& description, int status, int provenance_choice, int occurrence_index) const;
    // Moves money from the account to the financial asset (kind 1) or back (kind 2).
    void record_asset_transfer(int kind, int account_index, int asset_index, const QString& date,
                               const QString& amount, const QString& description) const;

    // Mortgage payment correction.
    // Shows the sum of the three parts typed in the correction of the payment in the editor.
    void update_mortgage_split_total(const QString& principal, const QString& interest,
                                     const QString& insurance) const;
    // Stores a new split and category of the payment in the editor; three zero parts
    // open its cancellation confirmation instead. One write of the page at a time.
    void save_mortgage_payment_correction(const QString& transaction_id, const QString& principal,
                                          const QString& interest, const QString& insurance,
                                          int category_choice) const;
    // Cancels the payment in the editor as it was read: the transaction stays for the
    // audit, leaves the list, and its principal is owed again.
    void cancel_mortgage_payment(const QString& transaction_id) const;

    // Export of the list to a CSV file.
    // Opens the export dialog on a name dated today and lists the folder it was last in
    // (first the user's documents).
    void open_transactions_export() const;
    // Lists the folder of a navigation code (0 the path, 1 back, 2 forward, 3 parent,
    // any other the current folder again) while the dialog is open and idle; a request
    // made while one runs is dropped.
    void browse_export_folder(int code, const QString& path) const;
    // Closes the dialog unless an export or a listing runs.
    void close_transactions_export() const;
    // Writes every transaction the page's filters select, over all pages, to a new file
    // of the dialog's folder; an existing file is never touched.
    void export_transactions(const QString& file_name) const;

private:
    struct ListResult;
    struct Shared {
        // The number of the latest reload; a list result of another number is dropped.
        std::atomic<std::uint64_t> page_generation{0};
        std::mutex page_cursor_mutex;
        std::optional<storage::transaction_page::TransactionPageCursor> page_cursor;
        // The household's accounts and assets as the list last loaded them.
        std::mutex accounts_mutex;
        std::vector<domain::Account> accounts;
        std::mutex assets_mutex;
        std::vector<domain::Asset> assets;
        // Counts the openings of the editor: a result closes the editor only while it
        // still shows the opening its action started from.
        std::atomic<std::uint64_t> editor_opening{0};
        // Makes a provenance answer for an earlier editor content harmless.
        std::atomic<std::uint64_t> occurrence_generation{0};
        // The occurrences the last applied search offered, in picker order.
        std::mutex occurrence_links_mutex;
        std::vector<transactions_controller::OccurrenceLink> occurrence_links;
        // The destination account behind each destination choice of the transfer editor.
        std::mutex transfer_destination_ids_mutex;
        std::vector<domain::EntityId> transfer_destination_ids;
        // The correction context of the scheduled payment in the editor, if any.
        std::mutex loaded_transaction_mutex;
        std::optional<transactions_controller::LoadedTransaction> loaded_transaction;
        // The id a save of the new transaction in the editor stores it under.
        std::mutex new_transaction_id_mutex;
        std::optional<domain::EntityId> new_transaction_id;
        // The household's category suggester; rebuilt at an opening after the list
        // reloaded (every change of stored data reloads it), never on the UI thread.
        std::mutex suggestion_index_mutex;
        std::optional<application::category_suggestion::CategorySuggestionIndex> suggestion_index;
        std::atomic<bool> suggestions_stale{true};
        // The category behind each editor category choice n (entry n - 1).
        std::mutex editor_category_ids_mutex;
        std::vector<domain::EntityId> editor_category_ids;
        // Every row of the loaded pages, in page order.
        std::mutex listed_mutex;
        std::vector<storage::transaction_page::PagedTransaction> listed;

        // Split lines of the editor: the lines as typed and the amount they split.
        std::mutex split_lines_mutex;
        std::vector<transactions_controller::SplitLine> split_lines;
        std::mutex split_total_text_mutex;
        QString split_total_text;

        // A save or deletion of the page runs; another waits for its result.
        std::atomic<bool> writing{false};
        // The household's categories as the list last loaded them, in the service's order.
        std::mutex categories_mutex;
        std::vector<domain::Category> categories;
        // Transfers: the asset behind each asset choice of the transfer editor; the key of
        // the next asset transfer (renewed at each opening and success); the id a save of
        // the new transfer in the editor stores it under.
        std::mutex transfer_asset_ids_mutex;
        std::vector<domain::EntityId> transfer_asset_ids;
        std::mutex asset_operation_key_mutex;
        domain::EntityId asset_operation_key = domain::EntityId::generate();
        std::mutex new_transfer_id_mutex;
        std::optional<domain::EntityId> new_transfer_id;

        // Mortgage payment correction: the payment the editor's correction section shows,
        // as read when the editor opened it, and the category behind each of the
        // section's category choices n (entry n - 1).
        std::mutex mortgage_correction_mutex;
        std::optional<storage::MortgagePaymentRecord> mortgage_correction;
        std::mutex mortgage_category_ids_mutex;
        std::vector<domain::EntityId> mortgage_category_ids;

        // Export of the list: the dialog's folder chooser, first on the user's documents.
        file_browser::SharedChooser export_chooser{file_browser::new_state(file_browser::export_default_folder(), {})};
    };

    void apply_page(MainWindow& window, ListResult result) const;
    // Builds the suggester off the UI thread when stored data changed since the last build.
    void refresh_suggestions() const;
    // Forgets any occurrence search of the previous editor content and offers an
    // independent provenance dated `day`.
    void reset_provenance(MainWindow& window, const QString& day) const;
    // A new opening of the editor on a transaction not stored yet: its id is drawn now.
    void begin_new_opening() const;
    // Fills the editor from a stored standard transaction and starts its protection load
    // (and, when it is planned, the load of its stored provenance).
    void open_stored_transaction(MainWindow& window, const domain::StandardTransaction& row) const;
    // Keeps the editor's account and the transfer's source, destination and asset on the
    // same accounts and asset after `accounts` replaced `previous`.
    void remap_account_choices(MainWindow& window, const std::vector<domain::Account>& previous,
                               const std::vector<domain::Account>& accounts) const;
    // Starts a write of the page: none while another write runs (its result will leave the
    // busy state), else the page is busy and the editor opening the write started from.
    [[nodiscard]] std::optional<std::uint64_t> begin_page_write(MainWindow* window) const;
    using PageWrite = std::function<application::Result<void>(const storage::Database&, const domain::EntityId&)>;
    // A write of the page on one transaction: busy until its result; on success the
    // editor closes if it showed that transaction and the screens reload (with the
    // statistics and net worth when `wealth_changes`).
    void run_page_write(const QString& transaction_id, PageWrite work,
                        std::string (*error_text)(const application::ApplicationError&, int),
                        bool wealth_changes) const;
    // Transfers.
    struct TransferRequest;
    struct AssetTransferRequest;
    // Publishes the destinations and assets for `source_index`; the chosen ones stay
    // chosen while still offered, else the first entry is.
    void publish_transfer_choices(MainWindow& window, int source_index,
                                  const std::optional<domain::EntityId>& destination,
                                  const std::optional<domain::EntityId>& asset) const;
    // The same destination and asset again, for the source as remapped after a reload.
    void remap_transfer_choices(MainWindow& window) const;
    // Fills the transfer editor from a stored transfer.
    void open_stored_transfer(MainWindow& window, const domain::Transfer& transfer) const;
    // Shows the financial asset of an asset transfer on the net-worth page.
    static void open_asset_transfer(MainWindow& window,
                                    const storage::transaction_page::PagedAssetTransfer& row);
    void apply_transfer_result(MainWindow& window, const application::Result<domain::Transfer>& result,
                               std::uint64_t opening) const;
    void apply_asset_transfer_result(MainWindow& window, const application::Result<void>& outcome,
                                     std::uint64_t opening) const;

    // Mortgage payment correction.
    // Fills the correction section from the payment its opening read, or says why it could not.
    void apply_mortgage_payment(MainWindow& window,
                                const application::Result<storage::MortgagePaymentRecord>& loaded) const;
    // Forgets the payment of the previous editor content.
    void forget_mortgage_payment() const;
    // The payment the section shows, when it is the one named by `transaction_id`.
    [[nodiscard]] std::optional<storage::MortgagePaymentRecord> mortgage_payment_named(
        const QString& transaction_id) const;
    // Split lines of the editor and saving a transaction.
    // Shows `lines` as a new model of the window's split lines.
    static void publish_split_lines(MainWindow& window, const std::vector<transactions_controller::SplitLine>& lines);
    // Fills the lines from a stored transaction of two or more splits (none otherwise)
    // with `amount_text` as their total, offered the categories `ids`.
    void load_split_lines(const domain::StandardTransaction& row, const std::vector<domain::EntityId>& ids,
                          const QString& amount_text) const;
    // Moves each line's category from the choices `old_ids` to the same category in `new_ids`.
    void remap_split_lines(const std::vector<domain::EntityId>& old_ids,
                           const std::vector<domain::EntityId>& new_ids) const;
    // Whether the editor splits its amount (true when the lines cannot be read).
    [[nodiscard]] bool has_split_lines() const;
    struct SaveTransactionRequest;
    static application::Result<void> save_transaction_task(const storage::Database& database,
                                                           const SaveTransactionRequest& request);
    // The save's result: the editor closes only while it shows the opening the save
    // started from (`opening`); the screens reload either way.
    void apply_save_result(MainWindow& window, bool correction, std::uint64_t opening,
                           const application::Result<void>& outcome) const;
    // Occurrence search and planned provenance.
    struct OccurrenceSearch;
    using Candidates = application::Result<std::vector<transactions_controller::OccurrenceCandidate>>;
    void find_occurrences_task(const OccurrenceSearch& search) const;
    void apply_occurrences(MainWindow& window, const Candidates& found, std::uint64_t generation, int mode) const;
    void confirm_planned_origin_task(const domain::EntityId& transaction_id,
                                     const storage::transaction_repository::PlannedProvenance& selection,
                                     std::uint64_t generation) const;
    void apply_planned_origin(MainWindow& window, const application::Result<void>& outcome,
                              std::uint64_t generation) const;
    void load_provenance_task(const domain::EntityId& transaction_id, std::uint64_t generation) const;
    void apply_provenance(MainWindow& window,
                          const application::Result<storage::transaction_repository::PlannedProvenanceMap>& loaded,
                          std::uint64_t generation, const domain::EntityId& transaction_id) const;

    ControllerContext context_;
    storage::Database database_;
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace quillmoor::app::controllers
