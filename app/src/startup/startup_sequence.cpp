/*
 * Takes the program from its arguments to its exit: app_main picks a data file, opens it, asks for
 * the password when one is stored, and hands it to run_main_window. That function brings the
 * stored language, currency and theme into the main window, installs the page controllers, runs
 * the event loop and answers with a Next value. app_main stays the owner of the opened database:
 * it stops the runtime, closes the file and only then acts on that value, since a new instance
 * must find the file released. A file that cannot be opened leads to the start-up window through
 * Start::choose.
 */
#include "startup/startup_sequence.hpp"

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include <QtCore/QCoreApplication>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtQuick/QQuickWindow>

#include "app_state.hpp"
#include "appearance.hpp"
#include "calendar_support.hpp"
#include "controllers/accounts_controller.hpp"
#include "controllers/budgets_controller.hpp"
#include "controllers/controller_context.hpp"
#include "controllers/dashboard_controller.hpp"
#include "controllers/day_turn.hpp"
#include "controllers/financial_calendar_controller.hpp"
#include "controllers/net_worth_controller.hpp"
#include "controllers/recurring_controller.hpp"
#include "controllers/settings/backup_controller.hpp"
#include "controllers/settings/categories_controller.hpp"
#include "controllers/settings/household_controller.hpp"
#include "controllers/settings/import_controller.hpp"
#include "controllers/settings/international_preferences_controller.hpp"
#include "controllers/settings/open_password_controller.hpp"
#include "controllers/shell_callbacks.hpp"
#include "controllers/statistics_controller.hpp"
#include "controllers/statistics_controller/statistics_analysis_controller.hpp"
#include "controllers/transactions_controller.hpp"
#include "date_picker_month_view.hpp"
#include "desktop_window.hpp"
#include "format.hpp"
#include "main_window.hpp"
#include "main_window_view.hpp"
#include "platform/local_time.hpp"
#include "platform/process.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/storage/backup_automatic.hpp"
#include "quillmoor/storage/backup_error.hpp"
#include "quillmoor/storage/backup_restore.hpp"
#include "quillmoor/storage/international_preferences.hpp"
#include "quillmoor/storage/open_password.hpp"
#include "startup/startup.hpp"
#include "startup/startup_progress.hpp"
#include "startup/startup_window_controller.hpp"
#include "startup/unlock.hpp"
#include "text_of.hpp"
#include "ui_language.hpp"
#include "window_globals.hpp"

namespace quillmoor::app {

namespace {

using Exit = std::expected<void, std::string>;
using storage::backup_restore::PendingRestoreOutcome;

constexpr std::string_view cannot_open_file_text = "Impossible d’ouvrir ce fichier.";
// Said when no variable of the environment names the folder of the program's own files: the
// user reads it in a terminal, before any window, in the language of the system.
constexpr LanguageTable no_data_folder_texts{
    .fr =
        "Aucun dossier pour les données de Quillmoor : ni LOCALAPPDATA, ni XDG_DATA_HOME, ni HOME n’indique de "
        "dossier. Définissez HOME (votre dossier personnel) ou LOCALAPPDATA, puis relancez Quillmoor.",
    .en =
        "No folder for Quillmoor’s data: none of LOCALAPPDATA, XDG_DATA_HOME and HOME names a folder. Set HOME "
        "(your home folder) or LOCALAPPDATA, then start Quillmoor again.",
    .es =
        "No hay carpeta para los datos de Quillmoor: ni LOCALAPPDATA, ni XDG_DATA_HOME, ni HOME indican una "
        "carpeta. Defina HOME (su carpeta personal) o LOCALAPPDATA y vuelva a iniciar Quillmoor.",
    .pt =
        "Não há pasta para os dados do Quillmoor: nem LOCALAPPDATA, nem XDG_DATA_HOME, nem HOME indicam uma "
        "pasta. Defina HOME (a sua pasta pessoal) ou LOCALAPPDATA e volte a iniciar o Quillmoor.",
    .de =
        "Kein Ordner für die Daten von Quillmoor: Weder LOCALAPPDATA noch XDG_DATA_HOME noch HOME nennt einen "
        "Ordner. Setzen Sie HOME (Ihren persönlichen Ordner) oder LOCALAPPDATA und starten Sie Quillmoor erneut."};
constexpr std::string_view rolled_back_text = "La restauration a échoué. Vos données précédentes ont été restaurées.";
constexpr std::string_view not_prepared_text =
    "La restauration n’a pas pu être préparée ou la sauvegarde est invalide. Vos données précédentes sont inchangées.";
// A table rather than one French text, because show_restore_outcome picks the language itself
// before it adds the path of the recovery backup to the end.
constexpr LanguageTable restored_prefixes{.fr = "Restauration terminée. Sauvegarde de secours : ",
                                          .en = "Restore complete. Recovery backup: ",
                                          .es = "Restauración completada. Copia de recuperación: ",
                                          .pt = "Restauro concluído. Cópia de recuperação: ",
                                          .de = "Wiederherstellung abgeschlossen. Sicherheitskopie: "};

// Gives a QString error of the views the same debug form as the other errors of app_main: the
// message "no screen" becomes Toolkit("no screen").
std::unexpected<std::string> toolkit_error(const QString& message) {
    return std::unexpected("Toolkit(\"" + message.toStdString() + "\")");
}

// Only starts the new process; this one ends when the caller returns from app_main. By then the
// caller must have closed the data file, or never have opened it, because the new instance takes
// its lock.
Exit relaunch(bool with_chooser) {
    if (auto started = platform::relaunch(with_chooser); !started) return std::unexpected(started.error().debug());
    return {};
}

// What app_main settles once and each later step needs. The hooks are held by reference, so a
// Start must not outlive the call of app_main that made it.
struct Start {
    std::shared_ptr<task_runtime::TaskRuntime> runtime;
    std::filesystem::path state_file;
    const WindowHooks& hooks;

    // The start-up window, then a new instance when it asks for one.
    Exit choose(const std::filesystem::path& folder, std::string message, bool chooser_requested) const {
        // The folder is only where the search begins: startup_folder_for turns it into the one the
        // window first lists.
        startup::StartupWindowRequest request{state_file, startup::startup_folder_for(folder), std::move(message),
                                              chooser_requested};
        auto relaunch_requested = startup::run_startup_window(runtime, request, hooks);
        if (!relaunch_requested) return toolkit_error(relaunch_requested.error());
        // The window does not open the chosen file for this process. A new instance goes through
        // the whole start again, this time without asking for the chooser.
        if (*relaunch_requested) return relaunch(false);
        return {};
    }
};

// Tells the user on the backups page how a pending restore ended. It changes the current page and
// section, so it must run before any step that has a stronger claim on them.
void show_restore_outcome(MainWindow& window, const PendingRestoreOutcome& opened) {
    using Kind = PendingRestoreOutcome::Kind;
    // An ordinary start has nothing to report, so the page and section the window would show stay
    // as they are.
    if (opened.kind == Kind::Opened) return;
    window.set_current_page(MainWindow::Page::settings);
    window.set_settings_section(MainWindow::SettingsSection::backups);
    switch (opened.kind) {
    case Kind::Restored: {
        const std::string_view prefix = pick_language(restored_prefixes, window.language());
        // Without a recovery snapshot the path part is empty and the text ends after the prefix.
        window.set_backup_success_text(
            text_of(prefix) + text_of(opened.recovery_snapshot ? opened.recovery_snapshot->string() : std::string()));
        break;
    }
    case Kind::RolledBack: window.set_backup_status_text(text_of(rolled_back_text)); break;
    case Kind::Abandoned: window.set_backup_status_text(text_of(not_prepared_text)); break;
    // Sets a flag instead of a status text: the data file did open, and it is the journal that is
    // still there.
    case Kind::OpenedWithLegacyJournal: window.set_restore_journal_kept(true); break;
    case Kind::Opened: break;
    }
}

// What follows the main window's event loop.
enum class Next : std::uint8_t { exit, choose_another_file, restart_after_restore };

// Steps from the opened data file to the end of the main window's event loop, and what
// the user asked for next. The data file is closed by the caller.
std::expected<Next, std::string> run_main_window(const Start& start, const std::filesystem::path& chosen,
                                                 const PendingRestoreOutcome& opened) {
    // A reference into the outcome app_main owns. The controllers and the backup schedule work on
    // it, so app_main must keep the outcome alive and unclosed until this function has returned.
    const storage::Database& database = opened.database;
    auto& runtime = *start.runtime;

    // block_on holds this thread until the work is done, so the steps below find the household and
    // the categories in place.
    if (!runtime.block_on([&] { return startup::ensure_household_and_categories(database); })) {
        return std::unexpected(startup::household_error().debug());
    }
    auto state = app_state::read(start.state_file);
    if (!state) return std::unexpected(state.error().debug());
    // The path is recorded only when the state file has none, so a remembered path is never
    // replaced here.
    if (!state->last_database_path) {
        if (auto recorded = app_state::set_last_database_path(start.state_file, chosen); !recorded) {
            return std::unexpected(recorded.error().debug());
        }
    }
    // The lambda turns the storage error into its debug text on the way out. The count itself is
    // used further down, to decide whether the user must first add a person.
    auto persons = runtime.block_on([&]() -> std::expected<std::size_t, std::string> {
        auto counted = application::household_service::count_persons_at_startup(database);
        if (!counted) return std::unexpected(counted.error().debug());
        return *counted;
    });
    if (!persons) return std::unexpected(persons.error());

    MainWindow window;
    auto preferences = runtime.block_on([&] { return storage::international_preferences::load(database); });
    if (!preferences) return std::unexpected(preferences.error().debug());
    // Read again rather than reused, since the step above may have written to the file after the
    // first read.
    state = app_state::read(start.state_file);
    if (!state) return std::unexpected(state.error().debug());
    // The language of the state file wins over the one in the data file, but only if it is a known
    // two-letter code. With "en" in the state file and "fr" in the data file, the data file is
    // changed to "en"; an unknown code leaves it at "fr".
    if (state->language && state->language->size() == 2 &&
        std::ranges::find(app_state::languages, *state->language) != app_state::languages.end() &&
        *state->language != preferences->language()) {
        // Only the language changes; the locale and the main currency are carried over from the
        // stored preferences.
        auto replaced = storage::InternationalPreferences::create(*state->language, preferences->locale(),
                                                                  preferences->main_currency().code());
        // If the combination is refused, the stored preferences stay in use and the start goes on.
        // A failed save, in contrast, ends it.
        if (replaced) {
            if (auto saved =
                    runtime.block_on([&] { return storage::international_preferences::save(database, *replaced); });
                !saved) {
                return std::unexpected(saved.error().debug());
            }
            preferences = std::move(*replaced);
        }
    }
    if (!select_ui_language(text_of(preferences->language()))) {
        return std::unexpected("Io { kind: InvalidInput, message: \"unsupported language\" }");
    }
    namespace prefs = controllers::international_preferences;
    // The position in locale_codes is the form in which the formatter, the view and the window's
    // regional choice all take the locale.
    const int locale_index = prefs::index_of(prefs::locale_codes, preferences->locale());
    const std::string currency(preferences->main_currency().code());
    format::set_current_locale(static_cast<std::uint8_t>(locale_index));
    window.set_language_index(app_state::language_index(preferences->language()));
    window.set_currency_index(prefs::index_of(prefs::main_currency_codes, currency));
    window.set_main_currency(text_of(currency));

    // Created after the language, the number format and the currency are set, so the view is built
    // on their final values.
    auto view = MainWindowView::create(window);
    if (!view) return toolkit_error(view.error());
    (*view)->set_locale_index(locale_index);
    // A plain pointer for the calls below; `view` remains the owner and lives until this function
    // returns.
    MainWindowView* const shown = view->get();

    const auto context = controllers::program_context(window, start.runtime);
    window.set_regional_format_choice(locale_index);
    controllers::InternationalPreferencesController(context, database, start.state_file, prefs::program_hooks())
        .register_callbacks();
    // Derived from the path of the data file, not from the state file, so theme and window
    // geometry go with the data file that is open.
    const std::filesystem::path appearance_file = appearance::appearance_path_for(chosen);
    const auto theme = appearance::theme_at_start(appearance_file);
    window.set_theme_index(theme.theme_index);
    // A notice does not stop the theme from being applied: the index is set in either case and the
    // text is shown beside it.
    if (!theme.notice.empty()) window.set_theme_error(text_of(theme.notice));
    const auto stored_geometry = appearance::load_window_geometry(appearance_file);
    controllers::shell::install_window_callbacks(context, appearance_file, controllers::shell::program_hooks());
    calendar::install_month_view_handlers(*WindowGlobals::of(&shown->engine())->calendar_support(), &window);

    window.set_app_version(QString::fromLatin1(program_version));
    window.set_data_file_path(text_of(chosen.string()));
    // Shared with the exit callbacks, which set it during the event loop; its value is read once
    // the loop has ended.
    auto restart_with_chooser = std::make_shared<std::atomic<bool>>(false);
    // The program's own end (the user's answer given, a restart after a restore, the window
    // hidden) ends the event loop at once: a quit would first close the windows, and the
    // main window refuses a close while an editor holds changes, to ask the user.
    const auto end_event_loop = [] { QCoreApplication::exit(0); };
    controllers::shell::install_exit_callbacks(window, restart_with_chooser, end_event_loop);
    const auto folder = chosen.parent_path();
    // A data file given as a bare name such as "budget.sqlite" has an empty parent path, which is
    // shown as "." for the current folder.
    window.set_data_folder_path(folder.empty() ? QStringLiteral(".") : text_of(folder.string()));
    // Comes before the check for persons on purpose: when a restore has something to report and
    // the file has no person, the users section set below replaces the backups section, while the
    // restore text stays set.
    show_restore_outcome(window, opened);
    if (*persons == 0) {
        window.set_persons_required(true);
        window.set_current_page(MainWindow::Page::settings);
        window.set_settings_section(MainWindow::SettingsSection::users);
    }

    controllers::RestartAfterRestore restart_after_restore;
    // Must be filled in before install_page_controllers passes the object on to the backup
    // controller.
    restart_after_restore.end_event_loop = end_event_loop;
    install_page_controllers(context, database, restart_after_restore);

    // Closing the window ends the program as quitting does.
    QQuickWindow& platform_window = shown->window();
    // Showing the window also sends this signal, with true, which is ignored; only hiding ends the
    // loop.
    QObject::connect(&platform_window, &QWindow::visibleChanged, &platform_window, [end_event_loop](bool visible) {
        if (!visible) end_event_loop();
    });
    // The size is set before the window is shown, its position only after.
    desktop_window::apply_initial_window_size(window, stored_geometry, platform_window.devicePixelRatio());
    if (auto visible = shown->show(); !visible) return toolkit_error(visible.error());
    // Starts from the stored geometry and follows the window through the event loop; its current
    // value is what gets saved after the loop.
    desktop_window::GeometryTracker geometry(platform_window, stored_geometry);
    desktop_window::place_main_window(platform_window, window, stored_geometry);

    // Once the window shows, on the blocking pool: the day's backup reads the whole file.
    storage::automatic_backup::ScheduleOptions schedule_options;
    // The closure holds its own reference to the runtime, so the schedule can start its loop
    // without relying on a variable of this function.
    schedule_options.spawn = [runtime = start.runtime](std::function<void()> loop) {
        (void)runtime->spawn_blocking(std::move(loop));
    };
    auto schedule = storage::automatic_backup::AutomaticBackupSchedule::start(
        database,
        [context](const storage::automatic_backup::ScheduleReport& report) {
            controllers::show_automatic_backup_report(context, report);
        },
        [context] { controllers::show_automatic_backup_ended(context); }, std::move(schedule_options));
    // Called with everything installed and the window visible, just before the loop starts.
    if (start.hooks.main_window) start.hooks.main_window(window);
    // Blocks until end_event_loop or another exit. The loop's normal end gives code 0, since
    // end_event_loop passes 0.
    const int code = QGuiApplication::exec();

    (void)appearance::save_window_geometry(appearance_file, geometry.current());
    // Needs the database open, so it runs here and not in app_main after the close. Like the
    // geometry, it is done before the exit code is looked at, so a loop that ended with an error
    // still gets both.
    schedule.backup_at_exit();
    if (code != 0) return std::unexpected("Toolkit(\"the event loop ended with code " + std::to_string(code) + "\")");
    // Tested before the chooser flag: if both were set, the prepared restore wins and the new
    // instance starts without the chooser.
    if (restart_after_restore.requested->load()) return Next::restart_after_restore;
    return restart_with_chooser->load() ? Next::choose_another_file : Next::exit;
}

}  // namespace

// Passes on a default RestartAfterRestore that this function does not keep, so no one here reads
// its flag later. run_main_window uses the other form because it needs that flag after the loop.
void install_page_controllers(const controllers::ControllerContext& context, const storage::Database& database) {
    install_page_controllers(context, database, controllers::RestartAfterRestore{});
}

// The controllers are locals and temporaries, gone when this function returns. What stays is what
// register_callbacks has attached, so a handler must not keep a pointer to its controller. Where a
// first load follows, the callbacks are registered before it.
void install_page_controllers(const controllers::ControllerContext& context, const storage::Database& database,
                              const controllers::RestartAfterRestore& restart) {
    const controllers::HouseholdController household(context, database);
    household.register_callbacks();
    household.load_persons();
    controllers::OpenPasswordController(context, database).register_callbacks();
    const controllers::TransactionsController transactions(context, database);
    transactions.register_callbacks();
    transactions.load_page(false);
    controllers::CategoriesController(context, database).register_callbacks();
    controllers::BackupController(context, database, restart).register_callbacks();
    // local_today is handed over as a function, not as a date, so a program left open past
    // midnight can ask for the new day.
    const controllers::AccountsController accounts(context, database, platform::local_today, [](const QString& text) {
        // The clipboard pointer is tested first; without a clipboard the copy does nothing.
        if (QClipboard* const clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
    });
    accounts.register_callbacks();
    accounts.load_accounts();
    controllers::ImportController(context, database).register_callbacks();
    controllers::BudgetsController(context, database, platform::local_today).register_callbacks();
    const controllers::RecurringController recurring(context, database, platform::local_today);
    recurring.register_callbacks();
    recurring.load_rules();
    controllers::FinancialCalendarController(context, database, platform::local_today).register_callbacks();
    const controllers::DashboardController dashboard(context, database);
    dashboard.register_callbacks();
    dashboard.refresh();
    controllers::NetWorthController(context, database, platform::local_today).register_callbacks();
    controllers::StatisticsController(context, database, platform::local_today).register_callbacks();
    controllers::StatisticsAnalysisController(context, database, controllers::statistics_analysis::service_analysis(),
                                              platform::local_today)
        .register_callbacks();
    // The pages read today at each load: when the date turns, those on view load again.
    if (MainWindow* const window = context.window_here()) controllers::watch_day_turn(*window);
}

Exit app_main(std::span<const std::string> arguments, const WindowHooks& hooks) {
    // Shared because the windows, the controller context and the backup schedule each hold a
    // reference to it.
    auto runtime = std::make_shared<task_runtime::TaskRuntime>();
    // Whatever way the program ends, the pools stop here, on the thread that owns them.
    const std::unique_ptr<task_runtime::TaskRuntime, void (*)(task_runtime::TaskRuntime*)> stop_at_exit{
        runtime.get(), [](task_runtime::TaskRuntime* owned) { owned->shutdown(); }};
    auto default_path = app_paths::default_database_path();
    if (!default_path) {
        // With no data folder there is no state file to read a language from, so an empty AppState
        // leaves the choice to the system's language.
        const int language = app_state::language_index(app_state::system_language(app_state::AppState{}));
        return std::unexpected(std::string{pick_language(no_data_folder_texts, domain::language_from_index(language))});
    }
    auto state_file = app_state::app_state_path();
    if (!state_file) return std::unexpected(state_file.error().debug());
    const Start start{runtime, *state_file, hooks};

    // The result of reading the state file is passed on as it is, error included, so an unreadable
    // state file does not end the program here.
    const DataFileChoice choice = startup::choose_database_path_at_start(app_state::read(*state_file), *default_path);
    const bool chooser_requested = std::ranges::any_of(
        arguments, [](const std::string& argument) { return argument == platform::choose_database_argument; });
    if (!choice.path || chooser_requested) {
        // The message explains why no file could be chosen. When a path exists and the user merely
        // asked for the chooser, it stays empty.
        std::string message = !choice.path && choice.message ? std::string(*choice.message) : std::string();
        return start.choose(default_path->parent_path(), std::move(message), chooser_requested);
    }

    const std::filesystem::path chosen = *choice.path;
    // For a file that was chosen but could not be used: the window opens near that file, with the
    // reason, and not as a chooser the user asked for.
    const auto back_to_chooser = [&](std::string_view message) {
        return start.choose(chosen.parent_path(), std::string(message), false);
    };
    auto at_start = startup::open_data_file_showing_progress(runtime, *state_file, chosen, hooks);
    auto& opened = at_start.opened;
    // Looked at before the error: a user who quit during the opening gets no start-up window, and
    // a file that did open by then is closed first.
    if (at_start.quit_asked) {
        if (opened) storage::backup_gate::close_database(std::move(opened->database));
        return {};
    }
    if (!opened) return back_to_chooser(startup::remembered_file_error_text(opened.error(), chosen));

    auto hash = runtime->block_on([&] { return storage::open_password::load_password_hash(opened->database); });
    // A failed read of the hash is treated like a file that does not open. It is closed before the
    // chooser appears, because the user may choose the same file again.
    if (!hash) {
        storage::backup_gate::close_database(std::move(opened->database));
        return back_to_chooser(cannot_open_file_text);
    }
    // No stored hash means no password, and the main window follows directly.
    if (*hash) {
        auto outcome = unlock::run_unlock_window(runtime, *state_file, chosen, std::move(**hash), hooks);
        // Everything except Unlocked leaves here, and the file is closed first on each of these
        // ways out: an error of the window, another file asked for, or a plain quit.
        if (!outcome || *outcome != unlock::UnlockOutcome::Unlocked) {
            storage::backup_gate::close_database(std::move(opened->database));
            if (!outcome) return toolkit_error(outcome.error());
            if (*outcome == unlock::UnlockOutcome::ChooseAnotherFile) return relaunch(true);
            return {};
        }
    }

    // Whatever the main window's run gives, the data file is closed before the program
    // ends or starts again, so the next instance can take its lock.
    auto ran = run_main_window(start, chosen, *opened);
    // No job may still read or write the file once it closes.
    runtime->shutdown();
    storage::backup_gate::close_database(std::move(opened->database));
    // Reported only now, so that an error in the main window's run does not skip the shutdown and
    // the close above.
    if (!ran) return std::unexpected(ran.error());
    // After a prepared restore the new instance starts as the user left it: it applies the
    // journal before it opens the data file.
    if (*ran == Next::restart_after_restore) return relaunch(false);
    if (*ran == Next::choose_another_file) return relaunch(true);
    return {};
}

}  // namespace quillmoor::app
