#include "controllers/settings/backup_controller.hpp"

#include <optional>
#include <string>
#include <utility>

#include "backup_messages.hpp"
#include "controllers/common/held_text.hpp"
#include "controllers/settings/backup_controller/backup_texts.hpp"
#include "file_browser_records.hpp"
#include "quillmoor/application/backup_service.hpp"
#include "quillmoor/storage/backup_restore.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers {

namespace fs = std::filesystem;
using namespace backup_controller;
using file_browser::BrowseAction;

struct BackupController::Shared {
    Shared(storage::Database database, RestartAfterRestore restart_hooks)
        : service(std::move(database)), data_folder(service.database.path().parent_path()),
          chooser(file_browser::new_state(file_browser::first_folder(file_browser::ChooserKind::backups, data_folder),
                                          file_browser::load_favorites())),
          shown_folder(data_folder), restart(std::move(restart_hooks)) {}

    storage::BackupService service;
    fs::path data_folder;
    file_browser::SharedChooser chooser;
    // Read and written on the UI thread only (handlers and posted results), so no lock.
    // The backup last checked successfully for a restore; the restore works on it.
    std::optional<storage::BackupInspection> selected;
    // The folder the chooser last showed: a new backup is written there.
    fs::path shown_folder;
    // The lines the tab showed when the chooser opened (its status, its result), which the
    // chooser's lines take the place of: leaving the chooser gives them back, whatever it
    // refused meanwhile; a backup chosen to restore or one written lets them go.
    struct TabLines {
        QString status;
        QString success;
    };
    std::optional<TabLines> left_tab;
    // The number of the latest inspection, creation or restore.
    std::atomic<std::uint64_t> operation{0};
    // A restore is being prepared, or was prepared and the program is ending to carry it
    // out: one restore per confirmation, whatever presses arrive meanwhile.
    bool restoring = false;
    RestartAfterRestore restart;
};

namespace {

std::string std_text(const QString& text) { return text.toUtf8().toStdString(); }
fs::path path_of(const QString& text) { return fs::path(std_text(text)); }
QString error_text(storage::BackupErrorKind kind) { return text_of(backup_error_message(kind).fr); }

constexpr common::StatusLine backup_status{&MainWindow::get_backup_status_text, &MainWindow::set_backup_status_text};

// The field the line's refusal stands under follows the line: none once it shows no refusal.
void name_refused_field(MainWindow& window) {
    window.set_backup_refused_field(static_cast<int>(common::held_field<RefusedField>(window, backup_status)));
}

// The chooser's line, which names no field: a refused file name it replaces is no longer held.
void show_status(MainWindow& window, const QString& text) {
    common::forget_held_text(window, backup_status);
    window.set_backup_status_text(text);
    name_refused_field(window);
}

// The refusal of the typed file name, held with its field until a name that reads is typed.
void refuse_name(MainWindow& window, std::string_view text) {
    common::show_held_refusal(window, backup_status, common::sentence_refusal(RefusedField::file_name, text));
    name_refused_field(window);
}

// A backup's summary (its date, size and contents), worded again at a change of language.
void show_summary(MainWindow& window, common::StatusLine line, const storage::BackupInspection& backup) {
    common::show_held_text(window, line,
                           [backup](DataLanguage language) { return format_backup_summary(backup, language); });
}

}  // namespace

void show_automatic_backup_report(const ControllerContext& context,
                                  const storage::automatic_backup::ScheduleReport& report) {
    context.post([shown = automatic_backup_texts(report)](MainWindow& window) {
        window.set_auto_backup_detail_text(text_of(shown.detail));
        window.set_auto_backup_status_text(text_of(shown.status));
    });
}

void show_automatic_backup_ended(const ControllerContext& context) {
    context.post([](MainWindow& window) {
        window.set_auto_backup_status_text(error_text(storage::BackupErrorKind::BackupCreationFailed));
    });
}

BackupController::BackupController(ControllerContext context, storage::Database database, RestartAfterRestore restart)
    : context_(std::move(context)), shared_(std::make_shared<Shared>(std::move(database), std::move(restart))) {}

void BackupController::register_callbacks() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const BackupController self = *this;
    window->on_open_backup_create([self] { self.open_file_chooser(true); });
    window->on_open_backup_restore([self] { self.open_file_chooser(false); });
    window->on_backup_browse_place([self](const QString& path) { self.browse(BrowseAction::open, path); });
    window->on_backup_browse_path([self](const QString& text) { self.set_browse_filter(text); });
    window->on_backup_browse_parent([self](int kind, const QString& path) {
        if (const auto action = file_browser::browse_action_of(kind)) self.browse(*action, path);
    });
    window->on_backup_browse_refresh([self](bool show_hidden) { self.set_show_hidden(show_hidden); });
    window->on_backup_choose_file([self](const QString& path, bool is_folder) { self.choose_entry(path, is_folder); });
    window->on_create_backup([self](const QString& name) { self.create(name); });
    // A refused name, missing or not, goes once the name typed reads.
    QObject::connect(window, &MainWindow::backup_file_name_changed, window, [window] {
        const bool reads = checked_backup_name(std_text(window->get_backup_file_name())).has_value();
        common::withdraw_mended_refusals(*window, backup_status, [reads](const common::HeldText&) { return reads; });
        name_refused_field(*window);
    });
    window->on_close_backup_dialog([self] { self.close_dialog(); });
    window->on_restore_backup([self] { self.restore(); });
}

std::uint64_t BackupController::begin_operation() const { return ++shared_->operation; }

void BackupController::open_file_chooser(bool create) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr || window->get_backup_busy()) return;
    if (!window->get_backup_dialog_open()) {
        shared_->left_tab = Shared::TabLines{window->get_backup_status_text(), window->get_backup_success_text()};
    }
    show_status(*window, QString());
    {
        const std::lock_guard lock{shared_->chooser.mutex};
        shared_->chooser.state.search_text.clear();
        shared_->chooser.state.show_hidden = false;
    }
    window->set_backup_success_text(QString());
    window->set_backup_chooser_mode(create);
    window->set_backup_dialog_open(true);
    window->set_restore_confirm_open(false);
    // The backup chosen before to restore stays on the tab until another is chosen.
    if (create) window->set_backup_file_name(text_of(storage::timestamped_name("quillmoor")));
    browse(BrowseAction::refresh, QString());
}

void BackupController::browse(BrowseAction action, const QString& path) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr || window->get_restore_in_progress() || !window->get_backup_dialog_open()) return;
    auto request = file_browser::begin_browse(shared_->chooser, action, std_text(path));
    if (!request) return;
    window->set_backup_busy(true);
    // No words of its own: the page says the one loading word while a folder is read.
    window->set_backup_progress_text(QString());
    // The open data file is no backup to restore: choosing it could only be refused.
    const bool restoring = !window->get_backup_chooser_mode();
    context_.runner->spawn_blocking([context = context_, shared = shared_, request = std::move(*request), restoring] {
        auto result = file_browser::run_browse(request, file_browser::backup_mode, shared->data_folder);
        if (result && restoring) file_browser::leave_out(result->listing, shared->service.database.path());
        context.post([shared, request, result = std::move(result)](MainWindow& window) {
            if (!file_browser::is_latest(shared->chooser, request) || !window.get_backup_dialog_open()) return;
            window.set_backup_busy(false);
            if (!result) {
                show_status(window, text_of(folder_unreadable_text));
                return;
            }
            (void)file_browser::commit_browse(shared->chooser, request, result->listing);
            window.set_backup_folder_path(text_of(result->listing.folder.string()));
            window.set_backup_entries(file_browser::entry_records(result->listing.entries));
            window.set_backup_places(file_browser::place_records(result->places));
            window.set_backup_path_parts(file_browser::segment_records(result->segments));
            shared->shown_folder = result->listing.folder;
            show_status(window, QString());
        });
    });
}

void BackupController::set_browse_filter(const QString& text) const {
    {
        const std::lock_guard lock{shared_->chooser.mutex};
        shared_->chooser.state.search_text = std_text(text);
    }
    browse(BrowseAction::refresh, QString());
}

void BackupController::set_show_hidden(bool show_hidden) const {
    {
        const std::lock_guard lock{shared_->chooser.mutex};
        shared_->chooser.state.show_hidden = show_hidden;
    }
    browse(BrowseAction::refresh, QString());
}

void BackupController::choose_entry(const QString& path, bool is_folder) const {
    if (is_folder) {
        browse(BrowseAction::open, path);
        return;
    }
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    if (window->get_backup_chooser_mode()) {
        window->set_backup_file_name(text_of(path_of(path).filename().string()));
    } else {
        inspect_selected(path);
    }
}

void BackupController::close_dialog() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    // A listing still running is answered into a closed chooser: drop it.
    ++shared_->chooser.request_counter;
    if (window->get_restore_in_progress() || !window->get_backup_dialog_open()) return;
    window->set_backup_dialog_open(false);
    window->set_backup_busy(false);
    // What the status says while the chooser is open is said in the chooser (a refused name,
    // a folder that cannot be listed): it goes with it rather than stay on the tab behind, and
    // the tab is left as it was before the chooser opened.
    const std::optional<Shared::TabLines> left = std::exchange(shared_->left_tab, std::nullopt);
    show_status(*window, left ? left->status : QString());
    if (left) window->set_backup_success_text(left->success);
}

void BackupController::inspect_selected(const QString& path) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr || window->get_backup_busy()) return;
    shared_->selected.reset();
    shared_->left_tab.reset();
    window->set_backup_success_text(QString());
    window->set_backup_selected_summary(QString());
    window->set_backup_selected_path(QString());
    window->set_restore_confirm_open(false);
    window->set_backup_busy(true);
    window->set_backup_progress_text(text_of(checking_text));
    show_status(*window, QString());
    window->set_backup_dialog_open(false);
    const std::uint64_t number = begin_operation();
    context_.runner->spawn([context = context_, shared = shared_, number, chosen = path_of(path)] {
        auto inspected = application::backup_service::inspect_for_restore(shared->service, chosen);
        context.post([shared, number, inspected = std::move(inspected)](MainWindow& window) {
            if (shared->operation.load() != number) return;
            window.set_backup_busy(false);
            if (!inspected) {
                show_status(window, error_text(inspected.error()));
                return;
            }
            show_summary(window, {&MainWindow::get_backup_selected_summary, &MainWindow::set_backup_selected_summary},
                         *inspected);
            window.set_backup_selected_path(text_of(inspected->path.string()));
            shared->selected = *inspected;
        });
    });
}

void BackupController::create(const QString& file_name) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr || window->get_backup_busy()) return;
    if (!window->get_backup_chooser_mode() || !window->get_backup_dialog_open()) return;
    auto name = checked_backup_name(std_text(file_name));
    if (!name) {
        refuse_name(*window, name.error());
        return;
    }
    fs::path destination = shared_->shown_folder / *name;
    // The tab's lines of before the chooser opened stay kept until the backup is written: a
    // name the write refuses opens the chooser again, which Escape still leaves for the tab as
    // it was.
    window->set_backup_success_text(QString());
    window->set_backup_busy(true);
    window->set_backup_progress_text(text_of(creating_text));
    window->set_backup_dialog_open(false);
    show_status(*window, QString());
    ++shared_->chooser.request_counter;
    const std::uint64_t number = begin_operation();
    context_.runner->spawn([context = context_, shared = shared_, number, destination = std::move(destination)] {
        auto created = application::backup_service::create_manual_backup(shared->service, destination);
        context.post([shared, number, created = std::move(created)](MainWindow& window) {
            if (shared->operation.load() != number) return;
            window.set_backup_busy(false);
            if (!created) {
                // The chooser opens again so that another name or folder can be chosen; a name
                // already taken is the name field's refusal, heard there.
                window.set_backup_dialog_open(true);
                if (created.error() == storage::BackupErrorKind::DestinationExists) {
                    refuse_name(window, backup_error_message(created.error()).fr);
                } else {
                    show_status(window, error_text(created.error()));
                }
                return;
            }
            window.set_backup_dialog_open(false);
            shared->left_tab.reset();
            show_summary(window, {&MainWindow::get_backup_summary_text, &MainWindow::set_backup_summary_text},
                         *created);
            window.set_backup_success_text(text_of(created_text));
        });
    });
}

void BackupController::restore() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr || shared_->restoring || window->get_backup_busy() || !window->get_restore_confirm_open() ||
        window->get_backup_dialog_open()) {
        return;
    }
    std::optional<storage::BackupInspection> confirmed = shared_->selected;
    if (!confirmed) return;
    shared_->restoring = true;
    window->set_backup_busy(true);
    window->set_restore_in_progress(true);
    window->set_restore_confirm_open(false);
    window->set_backup_progress_text(text_of(restoring_text));
    show_status(*window, QString());
    window->set_backup_success_text(QString());
    const std::uint64_t number = begin_operation();
    context_.runner->spawn([context = context_, shared = shared_, number, confirmed = std::move(*confirmed)] {
        // The service checks the file again and refuses it when it changed since its check.
        auto prepared = application::backup_service::prepare_restore(shared->service, confirmed.path, confirmed);
        context.post([shared, number, prepared = std::move(prepared)](MainWindow& window) {
            if (shared->operation.load() != number) return;
            if (!prepared) {
                shared->restoring = false;
                window.set_backup_busy(false);
                window.set_restore_in_progress(false);
                show_status(window, error_text(prepared.error()));
                return;
            }
            // The busy state and the overlay stay until the window closes.
            window.set_backup_progress_text(text_of(restarting_text));
            shared->restart.requested->store(true);
            if (shared->restart.end_event_loop) shared->restart.end_event_loop();
        });
    });
}

}  // namespace quillmoor::app::controllers
