#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

#include "controllers/common/held_text.hpp"
#include "controllers/transactions_controller.hpp"
#include "controllers/transactions_controller/export_file.hpp"
#include "controllers/transactions_controller/transaction_rows.hpp"
#include "controllers/transactions_controller/transactions_view.hpp"
#include "file_browser_records.hpp"
#include "format.hpp"
#include "platform/local_time.hpp"
#include "quillmoor/application/transaction_export.hpp"
#include "quillmoor/application/transaction_list_load.hpp"
#include "quillmoor/application/transaction_service_queries.hpp"
#include "quillmoor/domain/text.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers {

namespace transactions_controller {

namespace {

bool is_csv(std::string_view extension) {
    if (extension.size() != 3) return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(extension[0]) == 'c' && lower(extension[1]) == 's' && lower(extension[2]) == 'v';
}

}  // namespace

std::expected<std::string, std::string_view> export_file_name(std::string_view typed) {
    auto plain = file_browser::plain_file_name(typed);
    if (!plain) return plain;
    std::string name = std::move(*plain);
    if (name.find('.') == std::string::npos) name += ".csv";
    if (!is_csv(std::string_view{name}.substr(name.rfind('.') + 1))) return std::unexpected(export_extension_text);
    return name;
}

std::array<std::string, 7> export_header(DataLanguage language) {
    static constexpr domain::PerLanguage<std::array<std::string_view, 7>> headers{
        .fr = {"Date", "Libellé", "Compte", "Catégorie", "Montant", "Devise", "Statut"},
        .en = {"Date", "Label", "Account", "Category", "Amount", "Currency", "Status"},
        .es = {"Fecha", "Concepto", "Cuenta", "Categoría", "Importe", "Moneda", "Estado"},
        .pt = {"Data", "Descrição", "Conta", "Categoria", "Montante", "Moeda", "Estado"},
        .de = {"Datum", "Bezeichnung", "Konto", "Kategorie", "Betrag", "Währung", "Status"},
    };
    std::array<std::string, 7> out;
    const auto& chosen = pick_language(headers, language);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = std::string{chosen[i]};
    return out;
}

std::string export_done_text(std::size_t count, std::string_view name, DataLanguage language) {
    // The words before the file's name and after it, for one and for any other count.
    struct Words {
        LanguageTable before;
        LanguageTable after;
    };
    static constexpr Words one{{.fr = " transaction exportée dans ",
                                .en = " transaction exported to ",
                                .es = " movimiento exportado a ",
                                .pt = " operação exportada para ",
                                .de = " Buchung nach "},
                               {.fr = ".", .en = ".", .es = ".", .pt = ".", .de = " exportiert."}};
    static constexpr Words many{{.fr = " transactions exportées dans ",
                                 .en = " transactions exported to ",
                                 .es = " movimientos exportados a ",
                                 .pt = " operações exportadas para ",
                                 .de = " Buchungen nach "},
                                {.fr = ".", .en = ".", .es = ".", .pt = ".", .de = " exportiert."}};
    const Words& words = takes_singular(count) ? one : many;
    return format::format_count(count) + std::string{pick_language(words.before, language)} + std::string{name} +
           std::string{pick_language(words.after, language)};
}

namespace {

constexpr common::StatusLine export_status{&MainWindow::get_export_status_text, &MainWindow::set_export_status_text};

// The field the line's refusal stands under follows the line: none once it shows no refusal.
void name_refused_field(MainWindow& window) {
    window.set_export_refused_field(static_cast<int>(common::held_field<ExportRefusedField>(window, export_status)));
}

// The chooser's line, which names no field: a refused name it replaces is no longer held.
void show_status(MainWindow& window, const QString& text) {
    common::forget_held_text(window, export_status);
    window.set_export_status_text(text);
    name_refused_field(window);
}

// The refusal of the typed name, held with its field until a name that reads is typed.
void refuse_name(MainWindow& window, std::string_view text) {
    common::show_held_refusal(window, export_status, common::sentence_refusal(ExportRefusedField::file_name, text));
    name_refused_field(window);
}

// What the page's filters select, as the list reads them.
struct ExportFilter {
    int account_entry = 0;
    std::string account_name;
    std::string account_id;
    std::optional<CategoryFilter> category;
};

// How an export ended, and how many rows it wrote.
struct ExportOutcome {
    std::optional<std::string_view> failure;  // none: written
    std::size_t lines = 0;
};

// A stopped export is never shown: only the window's end stops one.
constexpr std::string_view export_stopped_text = export_write_failed_text;

// Writes every transaction the filters select, newest first, as the new file `name` of
// `folder`, in chunks straight from the data file into the file. Each chunk (its rows,
// the accounts, categories and assets that name them, their provenance and mortgage
// categories) is read in one read transaction of its own, so a save waits at most for
// one chunk, never for the whole list. The file is thus not one state of the data file:
// each row is written whole as one state had it, a row saved during the export is
// written when it sorts after the rows already written, and since the chunks follow the
// list's keyset order (date, then id) no row is written twice or skipped that stays in
// the file throughout. A stop (the program quitting) ends the export between two
// chunks; nothing is then left in the folder.
ExportOutcome write_export(const storage::Database& database, const ExportFilter& filter, DataLanguage language,
                           const std::filesystem::path& folder, const std::string& name, const std::stop_token& stop) {
    const auto failure_of = [](ExportWrite written) {
        return written == ExportWrite::AlreadyExists ? export_exists_text : export_write_failed_text;
    };
    auto file = ExportFile::create(folder, name);
    if (!file) return {failure_of(file.error())};
    std::string bytes = application::transaction_export::csv_start(export_header(language));
    application::transaction_list_load::Request request{
        .choose_account =
            [&filter](const std::vector<domain::Account>& accounts) {
                return resolve_account_filter(accounts, filter.account_id, filter.account_name, filter.account_entry);
            },
        .category = filter.category,
        .chunk = true,
    };
    // The whole list reads every split: they are read ahead, in stored order, on a thread of
    // their own while the first chunks look theirs up entry by entry; the chunks after use
    // them. Should that read fail or a write come meanwhile, the chunks read their own.
    // While nothing is written meanwhile, each chunk also takes over the previous one's
    // accounts, categories and assets.
    std::unique_ptr<storage::transaction_page::SplitSnapshot> splits;
    std::jthread reading_splits;  // stopped and joined before `splits` goes
    if (filter.account_id.empty() && filter.account_name.empty() && filter.account_entry < 1 && !filter.category) {
        splits = application::transaction_service::watch_splits(database);
        reading_splits = std::jthread{
            [&database, snapshot = splits.get()](const std::stop_token& own) { (void)snapshot->read(database, own); }};
        request.choose_account = nullptr;  // no account to choose
    }
    request.splits = splits.get();
    // A chunk's lines are made and written on a thread of their own while the next chunk
    // is read. That thread only reads its chunk's load, which the next read also only
    // reads (its lists are copied from it), and owns `bytes` and `file` until waited on.
    const auto write_chunk = [&bytes, &file, language](const application::transaction_list_load::ListLoad& load,
                                                       std::optional<domain::EntityId> account_filter) {
        const TransactionRowContext context{load.accounts,   load.categories,          load.assets,
                                            load.provenance, load.mortgage_categories, account_filter,
                                            language};
        application::transaction_export::append_csv_lines(bytes, export_rows_in_list_order(load.page.items, context));
        const bool appended = file->append(bytes);
        bytes.clear();
        return appended;
    };
    std::optional<application::transaction_list_load::ListLoad> written_load;
    // Declared last, so that any return waits for the writing before what it uses goes.
    std::future<bool> writing;
    std::optional<domain::EntityId> filtered_on;
    std::size_t lines = 0;
    for (bool first = true;; first = false) {
        if (stop.stop_requested()) return {export_stopped_text};
        auto loaded = application::transaction_list_load::load(database, request);
        if (!loaded) return {transactions_load_failed_text};
        std::optional<domain::EntityId> account_filter;
        if (loaded->account) account_filter = loaded->accounts[*loaded->account].id();
        // The account the list is filtered on went away meanwhile: the rest would be every account's.
        if (first) filtered_on = account_filter;
        if (account_filter != filtered_on) return {transactions_load_failed_text};

        // The previous chunk is written before its load gives way to this one.
        if (writing.valid() && !writing.get()) return {export_write_failed_text};
        const bool more = loaded->page.has_more && loaded->page.next_cursor;
        if (more) request.cursor = loaded->page.next_cursor;
        lines += loaded->page.items.size();  // one line per transaction
        written_load = std::move(*loaded);
        request.previous = &*written_load;
        writing = std::async(std::launch::async, write_chunk, std::cref(*written_load), account_filter);
        if (!more) break;
    }
    if (!writing.get()) return {export_write_failed_text};
    if (stop.stop_requested()) return {export_stopped_text};
    if (const ExportWrite written = std::move(*file).finish(); written != ExportWrite::Written) {
        return {failure_of(written)};
    }
    return {std::nullopt, lines};
}

file_browser::BrowseAction browse_action(int code) {
    using enum file_browser::BrowseAction;
    switch (code) {
    case static_cast<int>(open): return open;
    case static_cast<int>(back): return back;
    case static_cast<int>(forward): return forward;
    case static_cast<int>(parent_folder): return parent_folder;
    // Never a favourite change: this chooser lists, it keeps no favourites.
    default: return refresh;
    }
}

}  // namespace

void ExportDialog::open_transactions_export() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    // The page's line of the last export stays until another export is written: leaving the
    // chooser finds the page as it was.
    show_status(*window, QString());
    window->set_export_file_name(text_of("quillmoor-transactions-" + platform::local_today().to_iso() + ".csv"));
    window->set_export_dialog_open(true);
    // The folder last listed, taken from the state itself so a name that is not UTF-8 survives.
    browse_export_folder(static_cast<int>(file_browser::BrowseAction::refresh), QString());
}

void ExportDialog::browse_export_folder(int code, const QString& path) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr || !window->get_export_dialog_open() || window->get_export_busy()) return;
    auto request = file_browser::begin_browse(page_->export_chooser, browse_action(code), path.toStdString());
    if (!request) return;
    window->set_export_busy(true);
    context_.runner->spawn_blocking([self = *this, request = std::move(*request)] {
        auto listed = file_browser::run_browse(request, file_browser::csv_mode, std::nullopt);
        self.context_.post([self, request, listed = std::move(listed)](MainWindow& target) {
            if (!file_browser::is_latest(self.page_->export_chooser, request) || !target.get_export_dialog_open()) {
                return;
            }
            target.set_export_busy(false);
            if (!listed) {
                show_status(target, text_of(folder_unreadable_text));
                return;
            }
            (void)file_browser::commit_browse(self.page_->export_chooser, request, listed->listing);
            target.set_export_folder_path(text_of(listed->listing.folder.native()));
            target.set_export_entries(file_browser::entry_records(listed->listing.entries));
            target.set_export_places(file_browser::place_records(listed->places));
            target.set_export_path_parts(file_browser::segment_records(listed->segments));
            show_status(target, QString());
        });
    });
}

void ExportDialog::file_name_changed() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const bool reads = export_file_name(window->get_export_file_name().toStdString()).has_value();
    common::withdraw_mended_refusals(*window, export_status, [reads](const common::HeldText&) { return reads; });
    name_refused_field(*window);
}

void ExportDialog::close_transactions_export() const {
    MainWindow* const window = context_.window_here();
    // A running export or listing keeps the dialog: its result still lands there.
    if (window == nullptr || window->get_export_busy()) return;
    window->set_export_dialog_open(false);
}

void ExportDialog::export_transactions(const QString& file_name) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr || window->get_export_busy() || !window->get_export_dialog_open()) return;
    auto name = export_file_name(file_name.toStdString());
    if (!name) {
        refuse_name(*window, name.error());
        return;
    }
    std::filesystem::path folder;
    {
        const std::lock_guard lock{page_->export_chooser.mutex};
        folder = page_->export_chooser.state.current_folder;
    }
    const DataLanguage language = window->language();
    ExportFilter filter{window->get_account_filter_active(), window->get_account_filter_name().toStdString(),
                        window->get_account_filter_id().toStdString(), std::nullopt};
    filter.category = chosen_category_filter(page_->shown_filters, view(*window).category_filter_index(),
                                             view(*window).subcategory_filter_index());
    window->set_export_busy(true);
    show_status(*window, QString());
    // The page's line of the last export stays until this one is written: a name the write
    // refuses keeps the chooser open, and leaving it finds the page as it was.

    // A quit stops the export: the window goes before the program waits for its jobs.
    std::stop_source stop;
    QObject::connect(window, &QObject::destroyed, [stop]() mutable { stop.request_stop(); });
    // Long: on the blocking pool, so the workers stay free for the screens' reads.
    context_.runner->spawn_blocking([self = *this, name = std::move(*name), folder = std::move(folder),
                                     filter = std::move(filter), language, stop = stop.get_token()] {
        const ExportOutcome outcome = write_export(self.database_, filter, language, folder, name, stop);
        self.context_.post([name, outcome](MainWindow& target) {
            target.set_export_busy(false);
            if (outcome.failure) {
                // A name already taken is the typed name's fault: another one mends it.
                if (*outcome.failure == export_exists_text) {
                    refuse_name(target, *outcome.failure);
                } else {
                    show_status(target, text_of(*outcome.failure));
                }
                return;
            }
            target.set_export_dialog_open(false);
            constexpr common::StatusLine done_line{&MainWindow::get_export_message, &MainWindow::set_export_message};
            common::show_held_text(target, done_line, [lines = outcome.lines, name](DataLanguage language) {
                return export_done_text(lines, name, language);
            });
        });
    });
}

}  // namespace transactions_controller

}  // namespace quillmoor::app::controllers
