#include "controllers/settings/import_controller.hpp"

#include <algorithm>
#include <array>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controllers/common/held_text.hpp"
#include "controllers/refresh.hpp"
#include "controllers/settings/import_controller/column_choices.hpp"
#include "controllers/settings/import_controller/import_form.hpp"
#include "controllers/settings/import_controller/import_history.hpp"
#include "controllers/settings/import_controller/import_preview.hpp"
#include "controllers/settings/import_controller/import_texts.hpp"
#include "controllers/settings/import_controller/shown_text.hpp"
#include "file_browser_records.hpp"
#include "format.hpp"
#include "platform/data_folder.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/category_suggestion.hpp"
#include "quillmoor/application/import_csv.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers {

namespace csv = application::import_csv;
namespace texts = import_texts;
using application::ApplicationError;
using application::Result;
using application::category_suggestion::CategorySuggestionIndex;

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
    // The form the last analysis or import that reached the service read: a refusal of its
    // answer stands until what it read of its field changes. None once its file is gone.
    std::optional<FormChoices> answered;
};

namespace {

// The form holds a refusal per field: the one the line shows, the others beside it.
constexpr common::StatusLine import_status{&MainWindow::get_import_status_text, &MainWindow::set_import_status_text,
                                           &MainWindow::set_import_kept_refusals};
constexpr common::StatusLine import_result_line{&MainWindow::get_import_file_message,
                                                &MainWindow::set_import_file_message};

using texts::RefusedField;

// The chooser's own line. What it says concerns the chooser alone (a folder that did not open,
// a file of its listing refused): the form behind it keeps its file, its mapping, its preview
// and its refusals, so that a way out of the chooser finds the form as it was.
constexpr common::StatusLine chooser_line{&MainWindow::get_csv_chooser_status_text,
                                          &MainWindow::set_csv_chooser_status_text};

void say_in_chooser(MainWindow& window, std::function<std::string(DataLanguage)> wording, bool refuses_file) {
    window.set_csv_chooser_file_refused(refuses_file);
    common::show_held_text(window, chooser_line, std::move(wording));
}

void clear_chooser_line(MainWindow& window) {
    common::drop_held_text(window, chooser_line);
    window.set_csv_chooser_status_text(QString());
    window.set_csv_chooser_file_refused(false);
}

// The field the line's refusal stands under follows the line: none once it shows no refusal.
void name_refused_field(MainWindow& window) {
    window.set_import_refused_field(static_cast<int>(common::held_field<RefusedField>(window, import_status)));
}

// A line of the form's own (a result, a folder that did not open, an empty line) stands under
// the form's buttons and ends every refusal the form held.
void say(MainWindow& window, const QString& text) {
    common::clear_held_line(window, import_status);
    window.set_import_refused_field(static_cast<int>(RefusedField::none));
    window.set_import_status_text(text);
}

// A refusal under its field, held by the window so that a change of language words it again,
// until it is mended or replaced; the refusals of other fields stay beside it.
void refuse(MainWindow& window, std::function<std::string(DataLanguage)> wording, RefusedField field,
            common::Mending mending) {
    window.set_import_refused_field(static_cast<int>(field));
    common::show_held_refusal(
        window, import_status,
        common::FieldRefusal<RefusedField>{.field = field, .wording = std::move(wording), .mending = mending});
}

void refuse(MainWindow& window, std::string_view text, RefusedField field) {
    refuse(
        window, [text = std::string(text)](DataLanguage) { return text; }, field, common::Mending::press);
}

// A refusal of the service's answer; one that names no field of the form stands where the
// press it answers was made (`unnamed`).
void refuse(MainWindow& window, const ApplicationError& error, RefusedField unnamed = RefusedField::none) {
    const RefusedField field = texts::refused_field_of(error);
    refuse(
        window, [error](DataLanguage language) { return texts::import_failure_text(error, language); },
        field == RefusedField::none ? unnamed : field, common::Mending::press);
}

// The column choices name columns of the chosen file only while its delimiter splits it: before
// a file is read, or under a delimiter that cannot split it, they are not judged, and the
// analysis says what of the file does not read.
bool columns_named(const ImportController::State& state) {
    return state.loaded && !state.loaded->named_record().empty();
}

std::function<std::string(DataLanguage)> wording_of(const FormFault& fault) {
    if (!fault.shared) {
        return [text = fault.no_account_yet ? no_account_yet_message.fr : texts::choose_account_text](DataLanguage) {
            return std::string(text);
        };
    }
    return [error = ApplicationError{*fault.shared}](DataLanguage language) {
        return texts::import_failure_text(error, language);
    };
}

// Lets go each refusal whose cause is mended, the others staying under their fields: one of
// the form's own check once its field passes it (or fails it for another reason), one of the
// service's answer once what the service read of its field changed.
void withdraw_mended_refusals(MainWindow& window, const ImportController::State& state) {
    const FormChoices form = read_form(window);
    common::withdraw_mended_refusals(window, import_status, [&](const common::HeldText& held) {
        const auto field = static_cast<RefusedField>(held.field);
        if (held.mending == common::Mending::reading) {
            const FieldVerdict verdict = field_verdict(form, state.targets, columns_named(state), field);
            return verdict.judged && (!verdict.fault || wording_of(*verdict.fault)(window.language()) != held.shown);
        }
        return state.answered && !reads_alike(*state.answered, form, field);
    });
    name_refused_field(window);
}

// A press the form's own check refuses: each field's fault under it, the earliest on the line;
// a refusal the service gave a field the check finds no fault in stays beside them until its
// own mending.
void refuse_faults(MainWindow& window, const ImportController::State& state, const std::vector<FormFault>& faults) {
    withdraw_mended_refusals(window, state);
    for (auto fault = faults.rbegin(); fault != faults.rend(); ++fault)
        refuse(window, wording_of(*fault), fault->field, common::Mending::reading);
}

// What reaches the service answers alone: the refusals the form held go.
void clear_refusals(MainWindow& window) { say(window, QString()); }

std::shared_ptr<file_browser::SharedChooser> new_chooser() {
    return std::make_shared<file_browser::SharedChooser>(file_browser::new_state(
        file_browser::first_folder(file_browser::ChooserKind::csv_import), file_browser::load_favorites()));
}

void clear_preview(MainWindow& window) {
    window.set_import_preview_state(false);
    window.set_import_preview_rows(std::vector<ImportPreviewData>{});
    window.set_import_amount_shapes({});
    window.set_import_summary_text(QString());
    window.set_import_guessed_date_order(static_cast<int>(GuessedDateOrder::none));
}

struct ReadFile {
    std::string file_name;
    std::shared_ptr<const std::string> contents;
    csv::CsvFileLayout layout;
};

// Reads a chosen file off the UI thread: a refusal is its wording in any language, so that it
// is held under the file's name and said again after a change of language.
std::expected<ReadFile, std::function<std::string(DataLanguage)>> read_chosen_file(const std::string& path) {
    auto bytes = csv::read_import_file(path);
    if (!bytes) {
        return std::unexpected([text = std::string(csv::message(bytes.error()))](DataLanguage) { return text; });
    }
    auto layout = csv::read_csv_file(*bytes);
    if (!layout) {
        return std::unexpected([error = std::move(layout.error())](DataLanguage language) {
            return texts::import_failure_text(error, language);
        });
    }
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
        if (here == nullptr) return;
        if (!self.state_->loaded) return;
        const State::LoadedFile& file = *self.state_->loaded;
        show_column_names(*here, file.named_record(), file.named_by_header, here->language());
        if (!here->get_import_summary_text().isEmpty()) self.analyze();
    });
    window->on_open_csv_chooser([self] { self.open_chooser(); });
    window->on_csv_choose_file([self](const QString& path, bool is_folder) { self.choose_file(path, is_folder); });
    window->on_csv_browse_parent([self](int code, const QString& path) {
        if (const auto action = file_browser::browse_action_of(code)) self.browse(*action, path);
    });
    window->on_csv_browse_path([self](const QString& text) {
        {
            std::lock_guard lock(self.chooser_->mutex);
            self.chooser_->state.search_text = text.toStdString();
        }
        self.browse(file_browser::BrowseAction::refresh, QString());
    });
    window->on_csv_browse_refresh([self](bool show_hidden) {
        {
            std::lock_guard lock(self.chooser_->mutex);
            self.chooser_->state.show_hidden = show_hidden;
        }
        self.browse(file_browser::BrowseAction::refresh, QString());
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
                refuse(window, texts::history_failed_text, RefusedField::none);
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
            // The account made meanwhile and picked mends a form refused for want of one.
            withdraw_mended_refusals(window, *state);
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
    clear_chooser_line(*window);
    window->set_csv_chooser_open(true);
    browse(file_browser::BrowseAction::refresh, QString());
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
                say_in_chooser(
                    window, [](DataLanguage) { return std::string(texts::folder_failed_text); }, false);
                return;
            }
            (void)file_browser::commit_browse(*chooser, request, result->listing);
            window.set_csv_chooser_folder_path(text_of(result->listing.folder.string()));
            window.set_import_entries(file_browser::entry_records(result->listing.entries));
            window.set_import_places(file_browser::place_records(result->places));
            window.set_import_path_parts(file_browser::segment_records(result->segments));
            // A folder listed takes the line of one that did not open, and of a file refused
            // in the folder before.
            clear_chooser_line(window);
        });
    });
}

void ImportController::choose_file(const QString& path, bool is_folder) const {
    if (context_.window_here() == nullptr) return;
    if (is_folder) {
        browse(file_browser::BrowseAction::open, path);
        return;
    }
    // The refusal of a file chosen before is that file's: it goes before this one is read.
    clear_chooser_line(*context_.window_here());
    context_.runner->spawn_blocking([context = context_, state = state_, path = path.toStdString()] {
        auto read = read_chosen_file(path);
        context.post([state, read = std::move(read)](MainWindow& window) {
            // The chooser was closed meanwhile: the user no longer waits for this file.
            if (!window.get_csv_chooser_open()) return;
            if (!read) {
                // A refused file is not chosen: it is refused in the chooser, beside its entry,
                // and the form keeps the file chosen before.
                say_in_chooser(window, std::move(read.error()), true);
                return;
            }
            // The column choices first show the file as it was read.
            state->loaded =
                State::LoadedFile{read->file_name, read->contents, std::nullopt, read->layout.first_records};
            state->loaded->named_by_delimiter = read->layout.delimiter;
            state->loaded->named_by_header = read->layout.has_header;
            apply_columns(window, read->layout);
            window.set_import_file_name(text_of(read->file_name));
            clear_chooser_line(window);
            window.set_csv_chooser_open(false);
            clear_preview(window);
            window.set_import_error_text(QString());
            window.set_import_file_message(QString());
            // A new file is a new form: nothing refused of the one before stays.
            state->answered.reset();
            clear_refusals(window);
        });
    });
}

void ImportController::analyze() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    // One analysis or import at a time.
    if (window->get_import_busy()) return;
    const FormChoices form = read_form(*window);
    // Every field judged, none stopping the others: each fault stands under its field.
    if (const auto faults = form_faults(form, state_->targets, columns_named(*state_)); !faults.empty())
        return refuse_faults(*window, *state_, faults);
    if (!state_->loaded) return;
    auto options = import_options(form, state_->targets);
    if (!options) return;
    const State::LoadedFile& file = *state_->loaded;
    const std::uint64_t number = ++state_->work_requests;
    window->set_import_busy(true);
    window->set_import_preview_state(false);
    window->set_import_error_text(QString());
    state_->answered = form;
    clear_refusals(*window);
    context_.runner->spawn([context = context_, database = database_, state = state_, number,
                            options = std::move(*options), name = file.file_name, contents = file.contents,
                            language = window->language(), locale = format::current_locale()] {
        auto loaded = application::category_suggestion::load_suggestions(database);
        // Without the suggestions the preview is still right, only without suggested categories.
        auto suggestions =
            std::make_shared<const CategorySuggestionIndex>(loaded ? std::move(*loaded) : CategorySuggestionIndex{});
        const csv::ImportRequest request{options.account_id, name, *contents, options.mapping, *suggestions};
        auto analysis = csv::analyze_import(database, request);
        std::expected<ReadyPreview, ApplicationError> shown =
            analysis ? std::expected<ReadyPreview, ApplicationError>(ready_preview(*analysis, language, locale))
                     : std::unexpected(std::move(analysis.error()));
        context.post([state, number, options = std::move(options), contents, suggestions = std::move(suggestions),
                      shown = std::move(shown), runner = context.runner](MainWindow& window) mutable {
            state->suggestions = std::move(suggestions);
            if (number == state->work_requests) window.set_import_busy(false);
            // A result for another file, or for a form changed meanwhile, is not shown.
            if (!state->loaded || state->loaded->contents != contents) return;
            const auto now = import_options(read_form(window), state->targets);
            if (!now || *now != options) return;
            if (!shown) {
                refuse(window, shown.error());
                window.set_import_preview_state(false);
                return;
            }
            state->loaded->analysed = shown->texts.importable ? std::optional<ImportOptions>(options) : std::nullopt;
            // A long file's earlier rows are freed by a worker, not by the UI thread.
            QList<QVariant> earlier = show_preview(window, std::move(*shown));
            if (!earlier.isEmpty()) runner->spawn([earlier = std::move(earlier)]() mutable { earlier = {}; });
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
        say(*window, text_of(texts::options_changed_text));
        return;
    }
    const std::uint64_t number = ++state_->work_requests;
    window->set_import_busy(true);
    state_->answered = read_form(*window);
    clear_refusals(*window);
    std::optional<std::string> account_name;
    if (const auto found = std::ranges::find(state_->targets, options->account_id); found != state_->targets.end()) {
        account_name = state_->target_names[static_cast<std::size_t>(found - state_->targets.begin())];
    }
    auto suggestions = state_->suggestions ? state_->suggestions : std::make_shared<const CategorySuggestionIndex>();
    context_.runner->spawn([context = context_, database = database_, state = state_, number,
                            options = std::move(*options), name = file.file_name, contents = file.contents,
                            account_name = std::move(account_name), suggestions = std::move(suggestions)] {
        const csv::ImportRequest request{options.account_id, name, *contents, options.mapping, *suggestions};
        auto batch = csv::commit_import(database, request);
        context.post([state, number, contents, account_name, batch = std::move(batch)](MainWindow& window) {
            if (number == state->work_requests) window.set_import_busy(false);
            if (!batch) {
                // The write that failed answers the preview's import button.
                refuse(window, batch.error(), RefusedField::import_action);
                return;
            }
            // The form is cleared only while it still shows the imported file.
            if (state->loaded && state->loaded->contents == contents) {
                state->loaded.reset();
                state->answered.reset();
                window.set_import_file_name(QString());
                clear_preview(window);
                window.set_import_error_text(QString());
            }
            common::show_held_text(
                window, import_result_line, [count = batch->row_count, account_name](DataLanguage shown_in) {
                    const std::string_view shown_name = account_name
                                                            ? std::string_view(*account_name)
                                                            : pick_language(texts::unnamed_account_word, shown_in);
                    return texts::import_result_message(count, shown_name, shown_in);
                });
            // The history and the target accounts reload with the rest of the window.
            refresh::after_change(window, refresh::Change::whole_file);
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
    // go, and the line under the form says why, until the next analysis. A refusal of a field
    // says more: it stays until its own mending, and one mended leaves its place empty.
    const common::HeldText* const shown = common::held_text(*window, import_status);
    const bool field_refused =
        shown != nullptr && shown->refusal && shown->field != static_cast<int>(RefusedField::none);
    const RecordListModel* rows = window->get_import_preview_rows();
    const bool had_result =
        (rows != nullptr && rows->count() > 0) || (!field_refused && !window->get_import_status_text().isEmpty());
    withdraw_mended_refusals(*window, *state_);
    clear_preview(*window);
    window->set_import_has_matched_occurrences(0);
    window->set_import_error_text(QString());
    if (state_->loaded && had_result && common::held_refusals(*window, import_status).empty())
        say(*window, text_of(texts::options_changed_text));
}

}  // namespace quillmoor::app::controllers
