#include "controllers/settings/import_controller.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <expected>
#include <utility>

#include "controllers/refresh.hpp"
#include "controllers/settings/import_controller/import_view.hpp"
#include "controllers/settings/import_controller_texts.hpp"
#include "file_browser_records.hpp"
#include "format.hpp"
#include "platform/data_folder.hpp"
#include "platform/local_time.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/category_display.hpp"

namespace quillmoor::app::controllers {

namespace csv = application::import_csv;
namespace texts = import_texts;
using application::ApplicationError;
using application::Result;
using application::category_suggestion::CategorySuggestionIndex;

namespace import_controller {

FormChoices read_form(const MainWindow& window) {
    FormChoices form;
    form.account_index = window.get_import_account_index();
    form.date_column = window.get_import_date_column();
    form.label_column = window.get_import_label_column();
    form.amount_type_index = window.get_import_amount_type_index();
    form.amount_column = window.get_import_amount_column();
    form.debit_column = window.get_import_debit_column();
    form.credit_column = window.get_import_credit_column();
    form.category_column = window.get_import_category_column();
    form.reference_column = window.get_import_reference_column();
    form.delimiter_index = window.get_import_delimiter_index();
    form.date_format_index = window.get_import_date_format_index();
    form.has_header = window.get_import_has_header();
    form.month_first_region = format::current_locale() == 1;
    return form;
}

csv::CsvDelimiter delimiter_of(int delimiter_index) {
    return delimiter_index == 1   ? csv::CsvDelimiter::Comma
           : delimiter_index == 2 ? csv::CsvDelimiter::Tab
                                  : csv::CsvDelimiter::Semicolon;
}

FormChoices guessed_choices(const csv::CsvColumnGuess& guess) {
    FormChoices form;
    const auto chosen = [](std::optional<std::size_t> found, int otherwise) {
        return found ? static_cast<int>(*found) : otherwise;
    };
    form.amount_type_index = guess.amount_column ? 0 : 1;
    form.date_column = static_cast<int>(guess.date_column);
    form.label_column = static_cast<int>(guess.label_column);
    form.amount_column = chosen(guess.amount_column, form.amount_column);
    form.debit_column = chosen(guess.debit_column, form.debit_column);
    form.credit_column = chosen(guess.credit_column, form.credit_column);
    // Choice 0 is "Aucune"; choice n is column n - 1.
    form.category_column = chosen(guess.category_column, -1) + 1;
    form.reference_column = chosen(guess.reference_column, -1) + 1;
    return form;
}

namespace {

std::optional<std::size_t> column(int index) {
    if (index < 0) return std::nullopt;
    return static_cast<std::size_t>(index);
}

// Choice 0 is "Aucune"; choice n is column n - 1.
std::optional<std::size_t> optional_choice(int choice) {
    if (choice <= 0) return std::nullopt;
    return static_cast<std::size_t>(choice - 1);
}

}  // namespace

std::optional<ImportOptions> import_options(const FormChoices& form, std::span<const domain::EntityId> targets) {
    if (form.account_index < 0 || static_cast<std::size_t>(form.account_index) >= targets.size()) return std::nullopt;
    if (form.date_column < 0 || form.label_column < 0) return std::nullopt;
    csv::CsvImportMapping mapping;
    mapping.date_column = static_cast<std::size_t>(form.date_column);
    mapping.label_column = static_cast<std::size_t>(form.label_column);
    if (form.amount_type_index == 0) {
        mapping.amount_column = column(form.amount_column);
    } else {
        mapping.debit_column = column(form.debit_column);
        mapping.credit_column = column(form.credit_column);
    }
    mapping.category_column = optional_choice(form.category_column);
    mapping.reference_column = optional_choice(form.reference_column);
    mapping.has_header = form.has_header;
    mapping.delimiter = delimiter_of(form.delimiter_index);
    mapping.date_format = form.date_format_index >= 0 && form.date_format_index <= 5
                              ? static_cast<csv::CsvDateFormat>(form.date_format_index)
                              : csv::CsvDateFormat::Auto;
    mapping.ambiguous_order =
        form.month_first_region ? csv::AmbiguousDateOrder::MonthFirst : csv::AmbiguousDateOrder::DayFirst;
    return ImportOptions{targets[static_cast<std::size_t>(form.account_index)], std::move(mapping)};
}

QString shown_cell(std::string_view text, qsizetype limit) {
    // A huge cell would otherwise be laid out whole on the UI thread. The bytes kept hold
    // at least `limit` whole characters, so the cut never falls inside the first ones.
    const std::size_t byte_limit = static_cast<std::size_t>(limit) * 4;
    const bool longer = text.size() > byte_limit;
    const QString shown = text_of(text.substr(0, std::min(text.size(), byte_limit)));
    if (!longer && shown.size() <= limit) return shown;
    qsizetype cut = std::min(limit, shown.size());
    if (cut > 0 && shown.at(cut - 1).isHighSurrogate()) --cut;
    return shown.left(cut) + QStringLiteral("…");
}

std::string shown_file_name(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    const QByteArray bytes(name.data(), static_cast<qsizetype>(name.size()));
    if (name.empty() || QString::fromUtf8(bytes).toUtf8() != bytes) return std::string(texts::unknown_file_name);
    return name;
}

namespace {

std::string category_text(const csv::ImportPreviewRow& row, DataLanguage language) {
    std::string name = row.category_name;
    if (!row.category_preset_key && name == csv::uncategorised_name) {
        name = std::string(pick_language(texts::uncategorised_word, language));
    }
    if (row.category_preset_key) {
        // A built-in category is shown in the language while it keeps its French name.
        const auto preset =
            application::category_display::preset_category_translation(*row.category_preset_key, language);
        if (preset && preset->french == name) name = std::string(preset->localized);
    }
    if (row.category_suggested && !name.empty()) {
        name += " · ";
        name += pick_language(texts::suggested_word, language);
    }
    return name;
}

ImportPreviewData preview_record(const csv::ImportPreviewRow& row, DataLanguage language, std::uint8_t locale) {
    ImportPreviewData record;
    record.row_text = QString::number(row.line);
    if (row.date) record.date_text = text_of(format::format_date(*row.date));
    record.label = shown_cell(row.label);
    record.category_text = shown_cell(category_text(row, language));
    if (row.amount) {
        record.amount_text =
            text_of(format::format_money(row.amount->amount_minor, row.amount->currency.code(), locale));
    }
    if (row.error) {
        record.status_text = shown_cell(texts::row_error_text(*row.error, row.line, language));
    } else if (row.ignored) {
        record.status_text = text_of(pick_language(texts::skipped_word, language));
    } else if (!row.note) {
        record.status_text = text_of(pick_language(texts::valid_word, language));
    } else {
        record.status_text = text_of(pick_language(texts::review_word, language));
    }
    record.status = row.ignored ? 1 : (!row.note && !row.error ? 0 : 2);
    return record;
}

int guessed_order_choice(const csv::ImportAnalysis& analysis) {
    if (!analysis.guessed_date_order) return 0;
    return *analysis.guessed_date_order == csv::AmbiguousDateOrder::MonthFirst ? 2 : 1;
}

}  // namespace

PreviewTexts preview_texts(const csv::ImportAnalysis& analysis, DataLanguage language, std::uint8_t locale) {
    PreviewTexts shown;
    shown.rows.reserve(analysis.rows.size());
    for (const csv::ImportPreviewRow& row : analysis.rows) shown.rows.push_back(preview_record(row, language, locale));
    const std::string code = analysis.currency.code();
    const std::size_t errors = analysis.error_count();
    shown.importable_rows = analysis.transactions.size();
    shown.summary = text_of(texts::import_preview_summary_message(
        analysis.rows.size(), shown.importable_rows, analysis.ignored_count(), errors,
        format::format_money(analysis.total_credits.amount_minor, code, locale),
        format::format_money(analysis.total_debits.amount_minor, code, locale),
        format::format_money(analysis.net_amount.amount_minor, code, locale), analysis.warning_count, language));
    // The reason that blocks the import comes first; the rows in error do not block it.
    if (analysis.possible_duplicate_count > 0) {
        std::string notice = texts::posted_matches_message(language);
        if (errors > 0) notice += " " + texts::import_remaining_errors_message(errors, language);
        shown.notice = text_of(notice);
    } else if (errors > 0) {
        shown.notice = text_of(texts::import_remaining_errors_message(errors, language));
    } else if (shown.importable_rows == 0) {
        shown.notice = text_of(texts::nothing_valid_text);
    }
    shown.importable = shown.importable_rows > 0 && analysis.possible_duplicate_count == 0;
    shown.guessed_order = guessed_order_choice(analysis);
    return shown;
}

QString account_label(const domain::Account& account) {
    return text_of(account.name() + " (" + account.currency().code() + ")");
}

std::vector<ImportHistoryData> history_rows(std::span<const csv::ImportHistoryEntry> entries) {
    std::vector<ImportHistoryData> rows;
    rows.reserve(entries.size());
    for (const csv::ImportHistoryEntry& entry : entries) {
        // The user's day: an import at 00:30 local time belongs to that local day.
        const auto seconds = std::chrono::floor<std::chrono::seconds>(entry.imported_at).time_since_epoch().count();
        const domain::CalendarDate day = platform::local_date_time(static_cast<std::time_t>(seconds)).date;
        rows.push_back(ImportHistoryData{shown_cell(entry.account_name), QString::number(entry.row_count),
                                         text_of(format::format_date(day)), shown_cell(entry.source_filename)});
    }
    return rows;
}

int default_target_index(std::span<const domain::EntityId> targets,
                         std::span<const csv::ImportHistoryEntry> newest_first) {
    if (!newest_first.empty()) {
        const auto found = std::ranges::find(targets, newest_first.front().account_id);
        if (found != targets.end()) return static_cast<int>(found - targets.begin());
    }
    return 0;
}

int remapped_index(std::span<const domain::EntityId> before, int index, std::span<const domain::EntityId> after) {
    if (index < 0 || static_cast<std::size_t>(index) >= before.size()) return index;
    const auto found = std::ranges::find(after, before[static_cast<std::size_t>(index)]);
    return found == after.end() ? -1 : static_cast<int>(found - after.begin());
}

}  // namespace import_controller

using namespace import_controller;

// Touched on the UI thread only: by the handlers and by the posted results.
struct ImportController::State {
    struct LoadedFile {
        std::string file_name;
        // Shared with the analyses and the import; its identity tells whose result is whose.
        std::shared_ptr<const std::string> contents;
        // The options of the last analysis of this file that can be imported.
        std::optional<ImportOptions> analysed;
        // The first record as each delimiter splits it, by delimiter code; empty for a
        // delimiter that cannot split the file. The column choices are composed from it
        // again for another delimiter, a header ticked or unticked, or another language.
        csv::CsvFirstRecords first_records;
        // What the column choices show: the first record split with this delimiter,
        // named by its texts (a header line) or by number.
        csv::CsvDelimiter named_by_delimiter = csv::CsvDelimiter::Semicolon;
        bool named_by_header = false;
        // The column choices the user left each delimiter with, by delimiter code: picking
        // that delimiter again gives them back; one never picked takes the guess of its split.
        std::array<std::optional<FormChoices>, 3> choices_by_delimiter{};

        [[nodiscard]] std::span<const std::string> named_record() const {
            return first_records[static_cast<std::size_t>(named_by_delimiter)];
        }
    };

    std::vector<domain::EntityId> targets;
    std::vector<std::string> target_names;
    std::optional<LoadedFile> loaded;
    std::shared_ptr<const CategorySuggestionIndex> suggestions;
    // Numbers the analyses and imports: the busy flag belongs to the latest.
    std::uint64_t work_requests = 0;
    std::uint64_t history_loads = 0;
};

namespace {

std::shared_ptr<file_browser::SharedChooser> new_chooser() {
    std::filesystem::path first;
    if (const char* profile = std::getenv("USERPROFILE"); profile != nullptr && *profile != '\0') {
        first = profile;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        first = home;
    } else {
        std::error_code ignored;
        first = std::filesystem::current_path(ignored);
    }
    return std::make_shared<file_browser::SharedChooser>(
        file_browser::new_state(std::move(first), file_browser::load_favorites()));
}

void clear_preview(MainWindow& window) {
    window.set_import_preview_state(false);
    window.set_import_preview_rows(std::vector<ImportPreviewData>{});
    window.set_import_summary_text(QString());
    window.set_import_guessed_date_order(0);
}

// The column choices of a file in `language`, one per field of its first record: with a
// header line the record's texts, without one "Colonne 1", "Colonne 2"…; then the same
// after "Aucune".
void show_column_names(MainWindow& window, std::span<const std::string> first_record, bool header,
                       DataLanguage language) {
    std::vector<QString> names;
    names.reserve(first_record.size());
    const std::string column{pick_language(texts::column_word, language)};
    for (std::size_t i = 0; i < first_record.size(); ++i) {
        names.push_back(header ? shown_cell(first_record[i], 200) : text_of(column + std::to_string(i + 1)));
    }
    std::vector<QString> with_none{text_of(pick_language(texts::no_column_word, language))};
    with_none.insert(with_none.end(), names.begin(), names.end());
    import_controller::view(window).set_column_names(std::move(names), std::move(with_none));
}

// Writes the column choices of the form, the amount type with them; the column lists are
// the window's already.
void set_column_choices(MainWindow& window, const FormChoices& form) {
    window.set_import_amount_type_index(form.amount_type_index);
    window.set_import_date_column(form.date_column);
    window.set_import_label_column(form.label_column);
    window.set_import_amount_column(form.amount_column);
    window.set_import_debit_column(form.debit_column);
    window.set_import_credit_column(form.credit_column);
    window.set_import_category_column(form.category_column);
    window.set_import_reference_column(form.reference_column);
}

void apply_columns(MainWindow& window, const csv::CsvFileLayout& layout) {
    window.set_import_delimiter_index(static_cast<int>(layout.delimiter));
    window.set_import_has_header(layout.has_header);
    window.set_import_date_format_index(0);
    // The models first, so the choices' indexes below fall on the new lists.
    show_column_names(window, layout.first_record, layout.has_header, window.language());
    set_column_choices(window, guessed_choices(layout));
}

struct ReadFile {
    std::string file_name;
    std::shared_ptr<const std::string> contents;
    csv::CsvFileLayout layout;
};

// Reads a chosen file off the UI thread: a refusal is its message in `language`.
std::expected<ReadFile, std::string> read_chosen_file(const std::string& path, DataLanguage language) {
    auto bytes = csv::read_import_file(path);
    if (!bytes) return std::unexpected(std::string(csv::message(bytes.error())));
    auto layout = csv::read_csv_file(*bytes);
    if (!layout) return std::unexpected(texts::import_failure_text(layout.error(), language));
    return ReadFile{shown_file_name(path), std::make_shared<const std::string>(std::move(*bytes)), std::move(*layout)};
}

}  // namespace

ImportController::ImportController(ControllerContext context, storage::Database database)
    : context_(std::move(context)), database_(std::move(database)), state_(std::make_shared<State>()),
      chooser_(new_chooser()) {}

void ImportController::register_callbacks() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const ImportController self = *this;
    window->on_load_import_history([self] { self.load_history(); });
    // The form's texts are composed in the window's language: a change of language
    // composes the column choices and an analysed preview again.
    QObject::connect(window, &MainWindow::language_index_changed, window, [self] {
        MainWindow* const here = self.context_.window_here();
        if (here == nullptr || !self.state_->loaded) return;
        const State::LoadedFile& file = *self.state_->loaded;
        show_column_names(*here, file.named_record(), file.named_by_header, here->language());
        if (!here->get_import_summary_text().isEmpty()) self.analyze();
    });
    window->on_open_csv_chooser([self] { self.open_chooser(); });
    window->on_csv_choose_file([self](const QString& path, bool is_folder) { self.choose_file(path, is_folder); });
    window->on_csv_browse_parent([self](int code, const QString& path) {
        if (code >= 0 && code <= 6) self.browse(static_cast<file_browser::BrowseAction>(code), path);
    });
    window->on_csv_browse_path([self](const QString& text) {
        {
            std::lock_guard lock(self.chooser_->mutex);
            self.chooser_->state.search_text = text.toStdString();
        }
        self.browse(file_browser::BrowseAction::Refresh, QString());
    });
    window->on_csv_browse_refresh([self](bool show_hidden) {
        {
            std::lock_guard lock(self.chooser_->mutex);
            self.chooser_->state.show_hidden = show_hidden;
        }
        self.browse(file_browser::BrowseAction::Refresh, QString());
    });
    window->on_analyze_csv([self] { self.analyze(); });
    window->on_import_csv([self] { self.import_file(); });
    window->on_confirm_import_valid_rows([self] { self.invalidate(); });
}

void ImportController::load_history() const {
    if (context_.window_here() == nullptr) return;
    const std::uint64_t number = ++state_->history_loads;
    context_.runner->spawn([context = context_, database = database_, state = state_, number] {
        struct Loaded {
            std::vector<domain::EntityId> ids;
            std::vector<std::string> names;
            std::vector<QString> labels;
            std::vector<ImportHistoryData> rows;
            int default_index = 0;
        };
        auto loaded = [&]() -> Result<Loaded> {
            auto accounts = application::account_service::list_accounts(database);
            if (!accounts) return std::unexpected(std::move(accounts.error()));
            auto history = csv::list_import_history(database);
            if (!history) return std::unexpected(std::move(history.error()));
            Loaded result;
            for (const domain::Account& account : *accounts) {
                result.ids.push_back(account.id());
                result.names.push_back(account.name());
                result.labels.push_back(account_label(account));
            }
            result.rows = history_rows(*history);
            result.default_index = default_target_index(result.ids, *history);
            return result;
        }();
        context.post([state, number, loaded = std::move(loaded)](MainWindow& window) mutable {
            // An older load arriving after a newer one would show an older list.
            if (number != state->history_loads) return;
            if (!loaded) {
                window.set_import_status_text(text_of(texts::history_failed_text));
                return;
            }
            // A first list opens on the account imported into last; later ones keep the choice.
            const int index = state->targets.empty()
                                  ? loaded->default_index
                                  : remapped_index(state->targets, window.get_import_account_index(), loaded->ids);
            state->targets = std::move(loaded->ids);
            state->target_names = std::move(loaded->names);
            window.set_import_accounts(std::move(loaded->labels));
            window.set_import_account_index(index);
            window.set_import_history(std::move(loaded->rows));
        });
    });
}

void ImportController::open_chooser() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    {
        std::lock_guard lock(chooser_->mutex);
        chooser_->state.search_text.clear();
        chooser_->state.show_hidden = false;
    }
    window->set_csv_chooser_path(QString());
    window->set_csv_chooser_open(true);
    browse(file_browser::BrowseAction::Refresh, QString());
}

void ImportController::browse(file_browser::BrowseAction action, const QString& path) const {
    if (context_.window_here() == nullptr) return;
    auto request = file_browser::begin_browse(*chooser_, action, path.toStdString());
    if (!request) return;
    context_.runner->spawn_blocking([context = context_, chooser = chooser_, request = std::move(*request)] {
        std::optional<std::filesystem::path> data_folder;
        if (auto folder = platform::data_folder()) data_folder = std::move(*folder);
        auto result = file_browser::run_browse(request, file_browser::csv_mode, data_folder);
        context.post([chooser, request, result = std::move(result)](MainWindow& window) {
            if (!file_browser::is_latest(*chooser, request) || !window.get_csv_chooser_open()) return;
            if (!result) {
                window.set_import_status_text(text_of(texts::folder_failed_text));
                return;
            }
            (void)file_browser::commit_browse(*chooser, request, result->listing);
            window.set_csv_chooser_folder_path(QString::fromStdString(result->listing.folder.string()));
            window.set_import_entries(file_browser::entry_records(result->listing.entries));
            window.set_import_places(file_browser::place_records(result->places));
            window.set_import_path_parts(file_browser::segment_records(result->segments));
            window.set_import_status_text(QString());
        });
    });
}

void ImportController::choose_file(const QString& path, bool is_folder) const {
    if (context_.window_here() == nullptr) return;
    if (is_folder) {
        browse(file_browser::BrowseAction::Open, path);
        return;
    }
    context_.runner->spawn_blocking(
        [context = context_, state = state_, path = path.toStdString(), language = context_.window_here()->language()] {
            auto read = read_chosen_file(path, language);
            context.post([state, read = std::move(read)](MainWindow& window) {
                // The chooser was closed meanwhile: the user no longer waits for this file.
                if (!window.get_csv_chooser_open()) return;
                if (!read) {
                    // The form and preview of the file chosen before would read as this one's.
                    state->loaded.reset();
                    window.set_import_file_name(QString());
                    clear_preview(window);
                    window.set_import_has_matched_occurrences(0);
                    window.set_import_error_text(QString());
                    window.set_import_file_message(QString());
                    window.set_import_status_text(text_of(read.error()));
                    return;
                }
                // The column choices first show the file as it was read.
                state->loaded =
                    State::LoadedFile{read->file_name, read->contents, std::nullopt, read->layout.first_records};
                state->loaded->named_by_delimiter = read->layout.delimiter;
                state->loaded->named_by_header = read->layout.has_header;
                apply_columns(window, read->layout);
                window.set_import_file_name(text_of(read->file_name));
                window.set_csv_chooser_open(false);
                clear_preview(window);
                window.set_import_error_text(QString());
                window.set_import_file_message(QString());
                window.set_import_status_text(QString());
            });
        });
}

void ImportController::analyze() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    // One analysis or import at a time.
    if (window->get_import_busy()) return;
    auto options = import_options(read_form(*window), state_->targets);
    if (!options) {
        window->set_import_status_text(text_of(texts::choose_account_text));
        return;
    }
    if (!state_->loaded) return;
    const State::LoadedFile& file = *state_->loaded;
    const std::uint64_t number = ++state_->work_requests;
    window->set_import_busy(true);
    window->set_import_preview_state(false);
    window->set_import_error_text(QString());
    window->set_import_status_text(QString());
    context_.runner->spawn([context = context_, database = database_, state = state_, number,
                            options = std::move(*options), name = file.file_name, contents = file.contents,
                            language = window->language(), locale = format::current_locale()] {
        auto loaded = application::category_suggestion::load_suggestions(database);
        // Without the suggestions the preview is still right, only without suggested categories.
        auto suggestions =
            std::make_shared<const CategorySuggestionIndex>(loaded ? std::move(*loaded) : CategorySuggestionIndex{});
        const csv::ImportRequest request{options.account_id, name, *contents, options.mapping, *suggestions};
        auto analysis = csv::analyze_import(database, request);
        std::expected<PreviewTexts, ApplicationError> shown =
            analysis ? std::expected<PreviewTexts, ApplicationError>(preview_texts(*analysis, language, locale))
                     : std::unexpected(std::move(analysis.error()));
        context.post([state, number, options = std::move(options), contents, suggestions = std::move(suggestions),
                      shown = std::move(shown), language](MainWindow& window) mutable {
            state->suggestions = std::move(suggestions);
            if (number == state->work_requests) window.set_import_busy(false);
            // A result for another file, or for a form changed meanwhile, is not shown.
            if (!state->loaded || state->loaded->contents != contents) return;
            const auto now = import_options(read_form(window), state->targets);
            if (!now || *now != options) return;
            if (!shown) {
                window.set_import_status_text(text_of(texts::import_failure_text(shown.error(), language)));
                window.set_import_preview_state(false);
                return;
            }
            state->loaded->analysed = shown->importable ? std::optional<ImportOptions>(options) : std::nullopt;
            window.set_import_preview_rows(std::move(shown->rows));
            window.set_import_summary_text(shown->summary);
            window.set_import_has_matched_occurrences(static_cast<int>(shown->importable_rows));
            window.set_import_error_text(shown->notice);
            window.set_import_guessed_date_order(shown->guessed_order);
            window.set_import_preview_state(shown->importable);
        });
    });
}

void ImportController::import_file() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    if (window->get_import_busy()) return;
    auto options = import_options(read_form(*window), state_->targets);
    if (!options || !state_->loaded) return;
    const State::LoadedFile& file = *state_->loaded;
    if (!file.analysed || *file.analysed != *options) {
        window->set_import_preview_state(false);
        window->set_import_status_text(text_of(texts::options_changed_text));
        return;
    }
    const std::uint64_t number = ++state_->work_requests;
    window->set_import_busy(true);
    window->set_import_status_text(QString());
    std::optional<std::string> account_name;
    if (const auto found = std::ranges::find(state_->targets, options->account_id); found != state_->targets.end()) {
        account_name = state_->target_names[static_cast<std::size_t>(found - state_->targets.begin())];
    }
    auto suggestions = state_->suggestions ? state_->suggestions : std::make_shared<const CategorySuggestionIndex>();
    const ImportController self = *this;
    context_.runner->spawn([self, context = context_, database = database_, state = state_, number,
                            options = std::move(*options), name = file.file_name, contents = file.contents,
                            account_name = std::move(account_name), suggestions = std::move(suggestions),
                            language = window->language()] {
        const csv::ImportRequest request{options.account_id, name, *contents, options.mapping, *suggestions};
        auto batch = csv::commit_import(database, request);
        context.post(
            [self, state, number, contents, account_name, language, batch = std::move(batch)](MainWindow& window) {
                if (number == state->work_requests) window.set_import_busy(false);
                if (!batch) {
                    window.set_import_status_text(text_of(texts::import_failure_text(batch.error(), language)));
                    return;
                }
                // The form is cleared only while it still shows the imported file.
                if (state->loaded && state->loaded->contents == contents) {
                    state->loaded.reset();
                    window.set_import_file_name(QString());
                    clear_preview(window);
                    window.set_import_error_text(QString());
                }
                const std::string_view shown_name = account_name ? std::string_view(*account_name)
                                                                 : pick_language(texts::unnamed_account_word, language);
                window.set_import_file_message(
                    text_of(texts::import_result_message(batch->row_count, shown_name, language)));
                refresh::after_change(window, refresh::Change::whole_file);
                self.load_history();
            });
    });
}

void ImportController::invalidate() const {
    if (state_->loaded) state_->loaded->analysed.reset();
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    // The column choices follow the delimiter and the header line picked: the first record
    // split with that delimiter, named by its texts when it is a header line, as a file
    // read with them is. Another delimiter takes back the choices the user left it with,
    // or the guess of its split the first time; the choices of the one left are kept for it.
    if (state_->loaded) {
        State::LoadedFile& file = *state_->loaded;
        const csv::CsvDelimiter delimiter = delimiter_of(window->get_import_delimiter_index());
        const bool header = window->get_import_has_header();
        if (file.named_by_delimiter != delimiter || file.named_by_header != header) {
            const csv::CsvDelimiter left = file.named_by_delimiter;
            file.named_by_delimiter = delimiter;
            file.named_by_header = header;
            show_column_names(*window, file.named_record(), header, window->language());
            if (left != delimiter) {
                auto& choices = file.choices_by_delimiter;
                choices[static_cast<std::size_t>(left)] = read_form(*window);
                const std::optional<FormChoices>& kept = choices[static_cast<std::size_t>(delimiter)];
                set_column_choices(*window,
                                   kept ? *kept : guessed_choices(csv::guess_columns(file.named_record(), header)));
            }
        }
    }
    // The rows and totals belong to the account and mapping they were analysed with: they
    // go, and the line under the form says why, until the next analysis.
    const RecordListModel* rows = window->get_import_preview_rows();
    const bool had_result = (rows != nullptr && rows->count() > 0) || !window->get_import_status_text().isEmpty();
    clear_preview(*window);
    window->set_import_has_matched_occurrences(0);
    window->set_import_error_text(QString());
    if (state_->loaded && had_result) window->set_import_status_text(text_of(texts::options_changed_text));
}

}  // namespace quillmoor::app::controllers
