#include <filesystem>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "controllers/transactions_controller.hpp"
#include "controllers/transactions_controller/transactions_view.hpp"
#include "controllers/transactions_controller/export_file.hpp"
#include "controllers/transactions_controller/transaction_rows.hpp"
#include "file_browser_records.hpp"
#include "platform/local_time.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/asset_service.hpp"
#include "quillmoor/application/category_service.hpp"
#include "quillmoor/application/mortgage_payment_service.hpp"
#include "quillmoor/application/planned_provenance.hpp"
#include "quillmoor/application/transaction_export.hpp"
#include "quillmoor/application/transaction_service_queries.hpp"
#include "quillmoor/domain/text.hpp"

namespace quillmoor::app::controllers {

namespace transactions_controller {

namespace {

std::size_t language_slot(int language) {
    return language >= 1 && language <= 4 ? static_cast<std::size_t>(language) : 0;
}

bool is_csv(std::string_view extension) {
    if (extension.size() != 3) return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(extension[0]) == 'c' && lower(extension[1]) == 's' && lower(extension[2]) == 'v';
}

}  // namespace

std::expected<std::string, std::string_view> export_file_name(std::string_view typed) {
    std::string name{domain::trim_whitespace(typed)};
    if (!file_browser::is_valid_file_name(name)) return std::unexpected(export_name_invalid_text);
    // A name whose only dot is its first character (".csv") has no extension.
    if (name.find('.', 1) == std::string::npos) name += ".csv";
    if (!is_csv(std::string_view{name}.substr(name.rfind('.') + 1))) return std::unexpected(export_extension_text);
    return name;
}

std::array<std::string, 7> export_header(int language) {
    static constexpr std::array<std::array<std::string_view, 7>, 5> headers{{
        {"Date", "Libellé", "Compte", "Catégorie", "Montant", "Devise", "Statut"},
        {"Date", "Label", "Account", "Category", "Amount", "Currency", "Status"},
        {"Fecha", "Concepto", "Cuenta", "Categoría", "Importe", "Moneda", "Estado"},
        {"Data", "Descrição", "Conta", "Categoria", "Montante", "Moeda", "Estado"},
        {"Datum", "Bezeichnung", "Konto", "Kategorie", "Betrag", "Währung", "Status"},
    }};
    std::array<std::string, 7> out;
    const auto& chosen = headers[language_slot(language)];
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = std::string{chosen[i]};
    return out;
}

std::string export_done_text(std::size_t count, std::string_view name, int language) {
    const std::string number = std::to_string(count);
    const std::string file{name};
    switch (language_slot(language)) {
        case 1: return number + " transactions exported to " + file + ".";
        case 2: return number + " transacciones exportadas a " + file + ".";
        case 3: return number + " transações exportadas para " + file + ".";
        case 4: return number + " Buchungen nach " + file + " exportiert.";
        default: return number + " transactions exportées dans " + file + ".";
    }
}

namespace {

// What the page's filters select, as the list reads them.
struct ExportFilter {
    int account_entry = 0;
    std::string account_name;
    std::string account_id;
    std::optional<CategoryFilter> category;
};

struct ExportContent {
    std::string bytes;
    std::size_t lines = 0;
};

// Every transaction the filters select, over all pages, as the file's bytes.
application::Result<ExportContent> export_content(const storage::Database& database, const ExportFilter& filter,
                                                  int language) {
    namespace services = application;
    auto accounts = services::account_service::list_accounts(database);
    if (!accounts) return std::unexpected(accounts.error());
    auto categories = services::category_service::list_categories(database);
    if (!categories) return std::unexpected(categories.error());
    auto assets = services::asset_service::list_assets(database);
    if (!assets) return std::unexpected(assets.error());
    auto provenance = services::planned_provenance::list(database);
    if (!provenance) return std::unexpected(provenance.error());

    std::optional<domain::EntityId> account_filter;
    if (const auto position =
            resolve_account_filter(*accounts, filter.account_id, filter.account_name, filter.account_entry)) {
        account_filter = (*accounts)[*position].id();
    }
    services::transaction_service::TransactionListRequest request;
    request.account_id = account_filter;
    request.category = filter.category;
    std::vector<storage::transaction_page::PagedTransaction> items;
    while (true) {
        auto page = services::transaction_service::list_page(database, request);
        if (!page) return std::unexpected(page.error());
        items.insert(items.end(), std::make_move_iterator(page->items.begin()),
                     std::make_move_iterator(page->items.end()));
        if (!page->has_more || !page->next_cursor) break;
        request.cursor = page->next_cursor;
    }
    std::vector<domain::EntityId> standard_ids;
    for (const auto& item : items) {
        if (item.standard() != nullptr) standard_ids.push_back(item.header().id());
    }
    auto mortgage = services::mortgage_payment_service::payment_categories(database, standard_ids);
    if (!mortgage) return std::unexpected(mortgage.error());

    const TransactionRowContext context{*accounts, *categories, *assets, *provenance, *mortgage, account_filter,
                                        language};
    const auto lines = export_rows(build_rows(items, context));
    return ExportContent{application::transaction_export::export_csv(export_header(language), lines), lines.size()};
}

file_browser::BrowseAction browse_action(int code) {
    switch (code) {
        case 0: return file_browser::BrowseAction::Open;
        case 1: return file_browser::BrowseAction::Back;
        case 2: return file_browser::BrowseAction::Forward;
        case 3: return file_browser::BrowseAction::Parent;
        // Never a favourite change: this chooser lists, it keeps no favourites.
        default: return file_browser::BrowseAction::Refresh;
    }
}

}  // namespace


void ExportDialog::open_transactions_export() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    window->set_export_status_text(QString());
    window->set_export_message(QString());
    window->set_export_file_name(
        QString::fromStdString("quillmoor-transactions-" + platform::local_today().to_iso() + ".csv"));
    window->set_export_dialog_open(true);
    // The folder last listed, taken from the state itself so a name that is not UTF-8 survives.
    browse_export_folder(static_cast<int>(file_browser::BrowseAction::Refresh), QString());
}

void ExportDialog::browse_export_folder(int code, const QString& path) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr || !window->get_export_dialog_open() || window->get_export_state()) return;
    auto request = file_browser::begin_browse(page_->export_chooser, browse_action(code), path.toStdString());
    if (!request) return;
    window->set_export_state(true);
    context_.runner->spawn_blocking([self = *this, request = std::move(*request)] {
        auto listed = file_browser::run_browse(request, file_browser::csv_mode, std::nullopt);
        self.context_.post([self, request, listed = std::move(listed)](MainWindow& target) {
            if (!file_browser::is_latest(self.page_->export_chooser, request) || !target.get_export_dialog_open()) {
                return;
            }
            target.set_export_state(false);
            if (!listed) {
                target.set_export_status_text(text_of(folder_unreadable_text));
                return;
            }
            (void)file_browser::commit_browse(self.page_->export_chooser, request, listed->listing);
            target.set_export_folder_path(QString::fromStdString(listed->listing.folder.native()));
            target.set_export_entries(file_browser::entry_records(listed->listing.entries));
            target.set_export_places(file_browser::place_records(listed->places));
            target.set_export_path_parts(file_browser::segment_records(listed->segments));
            target.set_export_status_text(QString());
        });
    });
}

void ExportDialog::close_transactions_export() const {
    MainWindow* const window = context_.window_here();
    // A running export or listing keeps the dialog: its result still lands there.
    if (window == nullptr || window->get_export_state()) return;
    window->set_export_dialog_open(false);
}

void ExportDialog::export_transactions(const QString& file_name) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr || window->get_export_state() || !window->get_export_dialog_open()) return;
    auto name = export_file_name(file_name.toStdString());
    if (!name) {
        window->set_export_status_text(text_of(name.error()));
        return;
    }
    std::filesystem::path folder;
    {
        const std::lock_guard lock{page_->export_chooser.mutex};
        folder = page_->export_chooser.state.current_folder;
    }
    const int language = window->get_language_index();
    ExportFilter filter{window->get_account_filter_active(), window->get_account_filter_name().toStdString(),
                        window->get_account_filter_id().toStdString(), std::nullopt};
    filter.category = chosen_category_filter(page_->categories, view(*window).category_filter_index(),
                                             view(*window).subcategory_filter_index(), language);
    window->set_export_state(true);
    window->set_export_status_text(QString());

    const auto finish = [](const ExportDialog& self, std::string name, std::size_t lines,
                           std::optional<std::string_view> failure) {
        self.context_.post([name = std::move(name), lines, failure](MainWindow& target) {
            target.set_export_state(false);
            if (failure) {
                target.set_export_status_text(text_of(*failure));
                return;
            }
            target.set_export_dialog_open(false);
            target.set_export_message(text_of(export_done_text(lines, name, target.get_language_index())));
        });
    };
    context_.runner->spawn([self = *this, name = std::move(*name), folder = std::move(folder),
                            filter = std::move(filter), language, finish]() mutable {
        auto content = export_content(self.database_, filter, language);
        if (!content) {
            finish(self, std::move(name), 0, transactions_load_failed_text);
            return;
        }
        self.context_.runner->spawn_blocking([self, name = std::move(name), folder = std::move(folder),
                                              content = std::move(*content), finish]() mutable {
            const ExportWrite written = write_export_file(folder, name, content.bytes);
            const std::optional<std::string_view> failure =
                written == ExportWrite::Written         ? std::nullopt
                : written == ExportWrite::AlreadyExists ? std::optional{export_exists_text}
                                                        : std::optional{export_write_failed_text};
            finish(self, std::move(name), content.lines, failure);
        });
    });
}

}  // namespace transactions_controller

}  // namespace quillmoor::app::controllers
