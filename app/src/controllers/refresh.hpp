#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "main_window.hpp"

// Which screens show what a write changed, in one table. After a successful write a
// controller names the kind of change; the screens that show it now are reloaded (the
// side bar's accounts are always on screen), the others are left alone: every way of
// showing a page loads it (the side bar's navigation and `show_page`), so a hidden page
// is never shown with figures older than the last write. A choice that lists stored data
// on a part no page load reaches (a settings section remembered as the page's tab) is fed
// at every change of what it lists, shown or not, so that it never offers what was before.
namespace quillmoor::app::controllers::refresh {

// What a write changed in the stored data.
enum class Change : std::uint8_t {
    ledger,      // a transaction, transfer or posted occurrence: created, changed, deleted, cancelled
    categories,  // categories or automatic category rules
    persons,     // the household's persons
    accounts,    // an account created, edited or deleted, or a reconciliation recorded
    budgets,     // budget lines
    schedules,   // scheduled payments and recurring transfers
    net_worth,   // assets, liabilities, valuations, loans and mortgages
    whole_file,  // anything at all: an import, a restore
};

// A reloadable part of the window, by the callback that loads it.
enum class Screen : std::uint8_t {
    accounts,            // load_accounts: the accounts page and the side bar's list
    dashboard,           // refresh_dashboard
    transactions,        // reload_transactions
    budgets,             // load_budget_month
    scheduled_payments,  // load_recurring_rules
    net_worth,           // load_net_worth
    statistics,          // load_statistics(true)
    import_targets,      // load_import_history: the import's target accounts and its history
    financial_calendar,  // show_calendar_current_month: the scheduled payments' calendar view
                         // (reload_calendar_month after a change, which keeps the month shown)
};

// The screens a change reloads, in the order they are loaded.
[[nodiscard]] std::span<const Screen> screens_of(Change change);

// The page a screen is shown on.
[[nodiscard]] MainWindow::Page page_of(Screen screen);

// Whether the screen is on view: the side bar's accounts and the choices fed whatever
// shows always are, the others while their page is the current one (the calendar while
// its page shows that view).
[[nodiscard]] bool on_view(const MainWindow& window, Screen screen);

// What a choice offers of the stored data.
enum class Listed : std::uint8_t { accounts, categories, persons };

// A choice of stored data the window offers: the window's list it shows (by its property
// name and its reader), what it lists and the screen whose load fills it.
struct ChoiceFeed {
    std::string_view list;
    RecordListModel* (MainWindow::*rows)() const;
    Listed listed;
    Screen screen;
};

// Every choice of stored data the screens' loads fill: each follows the changes of what it
// lists through the screens of those changes.
[[nodiscard]] std::span<const ChoiceFeed> choice_feeds();

// The change that alters what a choice lists.
[[nodiscard]] Change change_of(Listed listed);

// Runs the window's load callback of the screen.
void load(MainWindow& window, Screen screen);

// After a successful write: reloads the screens of the change that are on view, each keeping
// what it shows. Call on the UI thread.
void after_change(MainWindow& window, Change change);

// Shows a page as the side bar does: makes it current and loads it.
void show_page(MainWindow& window, MainWindow::Page page);

// Whether the screen's load reads today (its figures, periods, months or due dates are of the
// day it loads on): every screen of a page does; a choice fed whatever shows does not.
[[nodiscard]] bool reads_today(Screen screen);

// The local date has turned with the program open. A screen on view that reads today keeps
// what it shows, figures, periods and months, until the user acts on it (a write's reload, a
// load the user asks for) or comes back to it (its page shown again): each of those reads the
// new day, and nothing on screen changes while nobody touches it, but for the calendar's today
// mark, which says what day it is and moves. The others on view load again.
void after_day_turn(MainWindow& window);

}  // namespace quillmoor::app::controllers::refresh
