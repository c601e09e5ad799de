/*
 * Runs the start-up window, where the user creates a data file, opens one or restores a backup.
 * run_startup_window fills a Context, installs handlers that each hold a copy of it, runs the
 * window's own event loop and returns whether a new instance is wanted. Handlers start on the UI
 * thread, give file work to the runtime, and get the result back through post, which applies it on
 * the UI thread. A restore takes two passes through check_choice: the first accepts the backup and
 * switches the window to restore_location, the second uses the destination.
 */
#include "startup/startup_window_controller.hpp"

#include <atomic>
#include <expected>
#include <mutex>
#include <optional>
#include <thread>

#include <QtCore/QPointer>
#include <QtQuick/QQuickWindow>

#include "app_state.hpp"
#include "controllers/common/followed_proposal.hpp"
#include "controllers/controller_context.hpp"
#include "desktop_window.hpp"
#include "file_browser.hpp"
#include "file_browser_records.hpp"
#include "platform/data_folder.hpp"
#include "quillmoor/domain/text.hpp"
#include "shared_messages.hpp"
#include "startup/startup_choice.hpp"
#include "startup/startup_window_view.hpp"
#include "startup_window.hpp"
#include "text_of.hpp"
#include "ui_language.hpp"

namespace quillmoor::app::startup {

namespace {

constexpr std::string_view checking_text = "Vérification du fichier…";
constexpr std::string_view folder_unreadable_text = folder_unreadable_message.fr;
constexpr std::string_view bad_extension_text = "Utilisez l’extension .sqlite ou .db.";
constexpr std::string_view name_too_long_text = "Ce nom de fichier est trop long : raccourcissez-le.";
// The longest name a folder entry takes, in bytes (NAME_MAX).
constexpr std::size_t longest_file_name = 255;
constexpr std::string_view choose_destination_text = "Choisissez où enregistrer la base restaurée.";
constexpr std::string_view language_not_stored_text = "Impossible de mémoriser la langue.";
constexpr auto default_file_name = "quillmoor.sqlite";

// The window's texts go to the file functions as UTF-8 bytes, so the length limit on names counts
// bytes and not letters: an "é" counts for two.
std::string std_text(const QString& text) { return text.toUtf8().toStdString(); }
std::filesystem::path path_of(const QString& text) { return std::filesystem::path(std_text(text)); }

// Runs `apply` on the UI thread while the window exists.
void post(QPointer<StartupWindow> window, std::function<void(StartupWindow&)> apply) {
    controllers::event_loop_poster()([window, apply = std::move(apply)] {
        // The pointer is tested when the call runs, not when it is posted: the window may have
        // been destroyed while the job was working, and the result is then dropped.
        if (StartupWindow* const target = window.data()) apply(*target);
    });
}

// What every handler of one start-up window shares.
struct Context {
    // Handlers and jobs capture copies of this struct. The plain members must therefore be set
    // before install makes those copies, while whatever changes later sits behind a shared_ptr
    // that all the copies share.
    std::shared_ptr<task_runtime::TaskRuntime> runtime;
    std::filesystem::path state_file;
    std::optional<std::filesystem::path> data_folder;
    QPointer<StartupWindow> window;
    // Taken when the Context is made, so it must be made on the UI thread; otherwise here() would
    // answer null to the handlers.
    std::thread::id ui_thread = std::this_thread::get_id();
    std::shared_ptr<file_browser::SharedChooser> chooser;
    // Guards selected_backup. Hold it only to copy or replace the path.
    std::shared_ptr<std::mutex> backup_mutex = std::make_shared<std::mutex>();
    // Empty until a backup has been accepted; check_choice then passes it along with the
    // destination.
    std::shared_ptr<std::optional<std::filesystem::path>> selected_backup =
        std::make_shared<std::optional<std::filesystem::path>>();
    std::shared_ptr<std::atomic<bool>> relaunch_requested = std::make_shared<std::atomic<bool>>(false);
    // Ends the window's own event loop (the window is hidden).
    std::shared_ptr<std::function<void()>> end_loop = std::make_shared<std::function<void()>>();
    // The file name the line refuses while `refused_field` names it.
    std::shared_ptr<QString> refused_name = std::make_shared<QString>();
    // The file of the listing the line refuses while `refused_field` names the chosen file.
    std::shared_ptr<QString> refused_path = std::make_shared<QString>();
    // The name a restore proposes for the data file it makes: one still free in the folder
    // listed, found again in each folder the chooser opens while the user has not typed one,
    // so that the chooser never refuses a name it proposed as taken.
    std::shared_ptr<controllers::common::FollowedProposal> restored_name =
        std::make_shared<controllers::common::FollowedProposal>();

    // Gives null on any other thread and once the window is gone, so a handler tests the result
    // before it touches the window.
    [[nodiscard]] StartupWindow* here() const {
        return std::this_thread::get_id() == ui_thread ? window.data() : nullptr;
    }
};

// The line of a folder, a file chosen or a step: it names no field, so a refused file name it
// replaces is no longer held. A notice says what to do next and refuses nothing.
void show_status(StartupWindow& window, const QString& text, bool notice = false) {
    // With the field back at none, file_name_changed and file_selected leave this new text alone.
    window.set_refused_field(static_cast<int>(StartupRefusedField::none));
    window.set_status_is_notice(notice);
    window.set_status_message(text);
}

// The refusal of the file name typed: held, as its French source text, until another name
// reads.
void refuse_file_name(const Context& context, StartupWindow& window, std::string_view message, const QString& name) {
    *context.refused_name = name;
    window.set_status_is_notice(false);
    window.set_status_message(text_of(message));
    // Set last, when the refused name and the text are in place, because file_name_changed starts
    // comparing names as soon as the field says file_name.
    window.set_refused_field(static_cast<int>(StartupRefusedField::file_name));
}

// The refusal of the file chosen in the listing: held until another entry is selected, so it
// is never read as said of the file selected next.
void refuse_chosen_file(const Context& context, StartupWindow& window, std::string_view message, const QString& path) {
    *context.refused_path = path;
    window.set_status_is_notice(false);
    window.set_status_message(text_of(message));
    window.set_refused_field(static_cast<int>(StartupRefusedField::chosen_file));
}

// Copies one finished listing into the window. Entries, places, path and navigation flags come
// from the same browse, so they must be applied together or the buttons would not match the folder
// shown.
void apply_listing(StartupWindow& window, const file_browser::BrowseResult& result,
                   const file_browser::NavigationFlags& flags) {
    window.set_entries(file_browser::entry_records(result.listing.entries));
    window.set_places(file_browser::place_records(result.places));
    window.set_path_segments(file_browser::segment_records(result.segments));
    window.set_folder_path(text_of(result.listing.folder.string()));
    window.set_can_go_back(flags.can_go_back);
    window.set_can_go_forward(flags.can_go_forward);
    window.set_folder_is_favorite(flags.folder_is_favorite);
}

// Lists a folder in three stages: begin_browse prepares a request here, the blocking pool reads
// the disk, and the posted part commits the result to the chooser and shows it.
void browse(const Context& context, file_browser::BrowseAction action, const QString& path) {
    StartupWindow* const window = context.here();
    if (window == nullptr) return;
    // Read now, on the UI thread; the job gets only the mode and the `restoring` flag made from it
    // and does not touch the window.
    const int kind = window->get_choice_kind();
    auto request = file_browser::begin_browse(*context.chooser, action, std_text(path));
    if (!request) return;
    window->set_busy(true);
    // Only the first step of a restore looks for backups. The restore destination uses the data
    // file mode, since a data file is what it will make.
    const file_browser::ChooserMode mode = kind == static_cast<int>(StartupChoice::import_backup)
                                               ? file_browser::backup_mode
                                               : file_browser::data_file_mode;
    const bool restoring = kind == static_cast<int>(StartupChoice::restore_location);
    context.runtime->spawn_blocking([context, request = std::move(*request), mode, restoring] {
        auto result = file_browser::run_browse(request, mode, context.data_folder);
        // The favorites are stored whether or not the folder could be listed, and a failure to
        // store them is not reported.
        if (request.action == file_browser::BrowseAction::add_favorite ||
            request.action == file_browser::BrowseAction::remove_favorite) {
            (void)app_state::set_favorite_directories(context.state_file, request.favorites);
        }
        std::optional<std::string> free_name;
        // Looked up in the same job because it depends on the folder just listed and reads the
        // disk.
        if (result && restoring) free_name = free_data_file_name(result->listing.folder);
        post(context.window, [context, request, result = std::move(result),
                              free_name = std::move(free_name)](StartupWindow& target) {
            // A slow folder may answer after the user has opened another one. Such an old result
            // must not replace the newer listing, nor clear the busy state that belongs to the
            // newer request.
            if (!file_browser::is_latest(*context.chooser, request) || !target.get_chooser_open()) return;
            target.set_busy(false);
            // Returns before commit_browse, so the chooser and the window keep the last folder
            // that could be read.
            if (!result) {
                show_status(target, text_of(folder_unreadable_text));
                return;
            }
            apply_listing(target, *result, file_browser::commit_browse(*context.chooser, request, result->listing));
            // The choice is tested again because it may have changed while the job ran, and a name
            // the user has typed is left alone.
            if (free_name && context.restored_name->stands() &&
                target.get_choice_kind() == static_cast<int>(StartupChoice::restore_location)) {
                // Must come before the field is set: setting it signals a change, and
                // field_changed has to recognise the name as the proposal and not as something
                // typed.
                context.restored_name->propose(text_of(*free_name));
                target.set_entered_file_name(text_of(*free_name));
            }
        });
    });
}

// Applies the result of a check: a refusal goes back to the chooser, Ready ends the window, and an
// accepted backup moves on to the choice of a destination.
void apply_outcome(const Context& context, StartupWindow& window, StartupOutcome outcome,
                   const std::filesystem::path& checked) {
    window.set_busy(false);
    switch (outcome.kind) {
    case StartupOutcome::Kind::Failed:
        // The chooser is opened so that the user can correct the name or pick another file.
        window.set_chooser_open(true);
        if (outcome.refused_field == StartupRefusedField::file_name) {
            // Holds the name as it stands in the field, since that is what file_name_changed
            // compares with later.
            refuse_file_name(context, window, outcome.message, window.get_entered_file_name());
        } else if (outcome.refused_field == StartupRefusedField::chosen_file) {
            refuse_chosen_file(context, window, outcome.message, text_of(checked.string()));
        } else {
            show_status(window, text_of(outcome.message));
        }
        break;
    case StartupOutcome::Kind::Ready:
        // Stored before the loop is ended, because run_startup_window reads it as soon as the loop
        // returns.
        context.relaunch_requested->store(true);
        window.set_chooser_open(false);
        // An empty std::function throws when called, so it is tested first.
        if (*context.end_loop) (*context.end_loop)();
        break;
    case StartupOutcome::Kind::RestoreSourceAccepted: {
        // The lock covers only this block; it is released before the window's properties are set,
        // as setting them runs other handlers.
        std::lock_guard lock(*context.backup_mutex);
        *context.selected_backup = std::move(outcome.backup);
    }
        // From here on a submitted name is checked as the restore destination, with the backup
        // stored above.
        window.set_choice_kind(static_cast<int>(StartupChoice::restore_location));
        // Recorded before the field is set, for the same reason as in browse; while it stands,
        // each folder opened may replace it with a free name.
        context.restored_name->propose(text_of(outcome.restored_name));
        window.set_entered_file_name(text_of(outcome.restored_name));
        show_status(window, text_of(choose_destination_text), true);
        window.set_chooser_open(true);
        break;
    }
}

// Has the runtime check and carry out the choice, then hands the outcome to apply_outcome. `path`
// is the chosen file or the one to be made, depending on `kind`.
void check_choice(const Context& context, int kind, std::filesystem::path path) {
    StartupWindow* const window = context.here();
    // A window that is already busy ignores the request, so a second click cannot start the same
    // work twice.
    if (window == nullptr || window->get_busy()) return;
    window->set_busy(true);
    show_status(*window, text_of(checking_text));
    std::optional<std::filesystem::path> backup;
    {
        std::lock_guard lock(*context.backup_mutex);
        // Copied under the lock, so the job works on its own path even if another backup is
        // accepted later.
        backup = *context.selected_backup;
    }
    context.runtime->spawn([context, kind, path = std::move(path), backup = std::move(backup)] {
        auto outcome = open_data_file(kind, path, context.state_file, backup);
        // The lambda is mutable so that the outcome can be moved out of it; `path` is copied, as a
        // refusal needs it to name the chosen file.
        post(context.window, [context, outcome = std::move(outcome), path](StartupWindow& target) mutable {
            apply_outcome(context, target, std::move(outcome), path);
        });
    });
}

void begin_choice(const Context& context, int kind) {
    StartupWindow* const window = context.here();
    if (window == nullptr || window->get_busy()) return;
    window->set_choice_kind(kind);
    {
        // Held only for the two fields and released before browse starts to work with the same
        // chooser. Clearing them keeps a search from the previous choice from hiding entries in
        // this one.
        std::lock_guard lock(context.chooser->mutex);
        context.chooser->state.search_text.clear();
        context.chooser->state.show_hidden = false;
    }
    // The default name set next is not a followed proposal, so opening another folder does not
    // change it.
    context.restored_name->drop();
    window->set_entered_file_name(QString::fromLatin1(default_file_name));
    show_status(*window, QString());
    // Opened before browse is called, because a listing that arrives while the chooser is closed
    // is dropped.
    window->set_chooser_open(true);
    browse(context, file_browser::BrowseAction::refresh, QString());
}

// Handles an entry chosen in the listing: a folder is opened, and what a file means depends on the
// current choice.
void choose_entry(const Context& context, const QString& path, bool is_folder) {
    StartupWindow* const window = context.here();
    if (window == nullptr) return;
    if (is_folder) {
        browse(context, file_browser::BrowseAction::open, path);
        return;
    }
    const int kind = window->get_choice_kind();
    // When a file is to be made, an existing one only lends its name: "/data/budget.sqlite" puts
    // "budget.sqlite" in the field and nothing is checked yet. For the other choices the file
    // itself is what the user wants, so it is checked at once.
    if (kind != static_cast<int>(StartupChoice::create) && kind != static_cast<int>(StartupChoice::restore_location)) {
        check_choice(context, kind, path_of(path));
        return;
    }
    window->set_entered_file_name(text_of(path_of(path).filename().string()));
}

// The data file's name as typed, once it reads: a plain name, ".sqlite" added when it has no
// extension, of the extension .sqlite or .db; else the French refusal.
std::expected<std::string, std::string_view> data_file_name(const QString& typed) {
    auto plain = file_browser::plain_file_name(std_text(typed));
    if (!plain) return std::unexpected(plain.error());
    std::string name = std::move(*plain);
    // "budget" becomes "budget.sqlite". A name with a dot anywhere is taken to have an extension
    // already, so "budget.old" is left as it is and refused below.
    if (name.find('.') == std::string::npos) name += ".sqlite";
    // Taken after the last dot, so "budget.2.DB" gives "DB". A dot is sure to be there, as the
    // line above adds one if needed.
    std::string extension = name.substr(name.rfind('.') + 1);
    // Only the copy is put in lower case, and only for A to Z: "DB" passes as "db" while the file
    // keeps the spelling typed.
    for (char& c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (extension != "sqlite" && extension != "db") return std::unexpected(bad_extension_text);
    // Said before the file is made, which would fail for it without saying why.
    if (name.size() > longest_file_name) return std::unexpected(name_too_long_text);
    return name;
}

void submit_file_name(const Context& context, const QString& typed) {
    StartupWindow* const window = context.here();
    if (window == nullptr) return;
    auto name = data_file_name(typed);
    if (!name) {
        // Keeps the text as typed, not the completed name, because the field is compared with it
        // at each change.
        refuse_file_name(context, *window, name.error(), typed);
        return;
    }
    // The file goes in the folder the window shows, and the name is the completed one.
    check_choice(context, window->get_choice_kind(), path_of(window->get_folder_path()) / *name);
}

// A refused file name goes once the name typed reads and is not the one refused (a name
// taken is refused only once the file is looked for).
void file_name_changed(const Context& context) {
    StartupWindow* const window = context.here();
    if (window == nullptr || window->get_refused_field() != static_cast<int>(StartupRefusedField::file_name)) return;
    const QString typed = window->get_entered_file_name();
    // After "budget" was refused as taken, "budget2" clears the line, but "budget.txt" leaves it,
    // since that name does not read either.
    if (typed != *context.refused_name && data_file_name(typed)) show_status(*window, QString());
}

// A refusal of the file chosen goes once another entry of the listing is selected.
void file_selected(const Context& context, const QString& path) {
    StartupWindow* const window = context.here();
    if (window == nullptr || window->get_refused_field() != static_cast<int>(StartupRefusedField::chosen_file)) return;
    // Selecting the refused file again keeps its refusal on show.
    if (path != *context.refused_path) show_status(*window, QString());
}

void select_language(const Context& context, int index) {
    StartupWindow* const window = context.here();
    if (window == nullptr) return;
    const auto code = app_state::language_code(index);
    // An index with no language code changes nothing.
    if (!code) return;
    window->set_language_index(index);
    select_ui_language(text_of(*code));
    // The window has already changed language by now. A failed write only means the choice may not
    // be there at the next start, so the user is told and can go on.
    if (!app_state::set_language(context.state_file, *code)) {
        show_status(*window, text_of(language_not_stored_text));
    }
}

void install(const Context& context, StartupWindow& window) {
    window.on_begin_choice([context](int kind) { begin_choice(context, kind); });
    window.on_select_language([context](int index) { select_language(context, index); });
    window.on_choose_file([context](const QString& path, bool is_folder) { choose_entry(context, path, is_folder); });
    window.on_submit_file_name([context](const QString& name) { submit_file_name(context, name); });
    window.on_select_file([context](const QString& path) { file_selected(context, path); });
    // The window is also the receiver, so the connection ends with it. The proposal is told of the
    // change first, then the refusal is looked at again.
    QObject::connect(&window, &StartupWindow::entered_file_name_changed, &window, [context] {
        if (StartupWindow* const target = context.here())
            context.restored_name->field_changed(target->get_entered_file_name());
        file_name_changed(context);
    });
    window.on_browse_parent([context](int action, const QString& path) {
        // The window sends the action as a number; one that names no browse action is ignored.
        if (const auto named = file_browser::browse_action_of(action)) browse(context, *named, path);
    });
    window.on_chooser_closed([context] {
        if (StartupWindow* const target = context.here()) {
            target->set_chooser_open(false);
            show_status(*target, QString());
        }
    });
    window.on_quit([context] {
        if (context.here() == nullptr) return;
        context.relaunch_requested->store(true);
        if (*context.end_loop) (*context.end_loop)();
    });
    window.on_browse_place([context](const QString& path) { browse(context, file_browser::BrowseAction::open, path); });
    window.on_browse_path([context](const QString& path) { browse(context, file_browser::BrowseAction::open, path); });
    window.on_browse_refresh([context](bool) { browse(context, file_browser::BrowseAction::refresh, QString()); });
}

}  // namespace

std::filesystem::path startup_folder_for(const std::filesystem::path& folder) {
    return file_browser::first_folder(file_browser::ChooserKind::data_file, folder);
}

// Blocks until the window's loop ends. True asks the caller to start a new instance, false ends
// the program, and an error means that the view could not be made or run.
std::expected<bool, QString> run_startup_window(std::shared_ptr<task_runtime::TaskRuntime> runtime,
                                                const StartupWindowRequest& request, const WindowHooks& hooks) {
    const auto state = app_state::read(request.state_file);
    // An unreadable state file counts as an empty one, so the window still opens, without
    // favorites.
    const app_state::AppState known = state ? *state : app_state::AppState{};
    const std::string_view language = app_state::system_language(known);
    // Also true when no language is stored, so a first start records the one it found. A failed
    // write is ignored here, as the window can do without it.
    if (known.language != std::string(language)) (void)app_state::set_language(request.state_file, language);
    select_ui_language(text_of(language));

    StartupWindow window;
    window.set_language_index(app_state::language_index(language));
    window.set_status_message(text_of(request.message));
    window.set_can_return(request.chooser_requested);
    window.set_folder_path(text_of(request.first_folder.string()));

    Context context;
    context.runtime = std::move(runtime);
    context.state_file = request.state_file;
    // If there is no data folder the member stays empty, and browse passes it on like that.
    if (auto folder = platform::data_folder()) context.data_folder = std::move(*folder);
    context.window = &window;
    context.chooser = std::make_shared<file_browser::SharedChooser>(
        file_browser::new_state(request.first_folder, known.favorite_directories));
    // Called once the plain members are filled, as the handlers copy them now. end_loop is filled
    // later, when the view exists, and still reaches them because it is shared.
    install(context, window);

    desktop_window::size_fixed_window(window);

    auto view = StartupWindowView::create(window);
    // The error returns before any loop has run, so no new instance is asked for.
    if (!view) return std::unexpected(view.error());
    *context.end_loop = [shown = QPointer<QQuickWindow>(&(*view)->view().window())] {
        if (shown) shown->hide();
    };
    desktop_window::place_fixed((*view)->view().window(), window);
    if (hooks.startup_window) hooks.startup_window(window);
    // Returns once the window is hidden, which is what end_loop does.
    auto ran = (*view)->run();
    if (!ran) return std::unexpected(ran.error());
    return context.relaunch_requested->load();
}

}  // namespace quillmoor::app::startup
