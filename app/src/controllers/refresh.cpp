#include "controllers/refresh.hpp"

#include <array>

namespace quillmoor::app::controllers::refresh {

namespace {

using enum Screen;

// Every figure that sums posted amounts (balances, the dashboard, budgets, statistics,
// net worth) moves with the ledger; scheduled payments and the calendar show their posted
// occurrences.
constexpr std::array ledger_screens{accounts,           dashboard, transactions, budgets,
                                    scheduled_payments, net_worth, statistics,   financial_calendar};
// Category names show in the list, the budget lines, the schedules and the statistics.
constexpr std::array category_screens{dashboard, transactions, budgets, scheduled_payments, statistics};
// Owners show beside the accounts and the assets.
constexpr std::array person_screens{accounts, dashboard, net_worth};
// The calendar's account filter lists the accounts. A write read again by the calendar on view
// keeps the month shown (reload_calendar_month).
constexpr std::array account_screens{accounts,  dashboard,  transactions,   budgets,           scheduled_payments,
                                     net_worth, statistics, import_targets, financial_calendar};
constexpr std::array budget_screens{dashboard, budgets};
constexpr std::array schedule_screens{dashboard, transactions, scheduled_payments, financial_calendar};
constexpr std::array net_worth_screens{accounts, dashboard, transactions, net_worth, statistics};
constexpr std::array all_screens{accounts,  dashboard,  transactions,   budgets,           scheduled_payments,
                                 net_worth, statistics, import_targets, financial_calendar};

#define QUILLMOOR_CHOICE_FEED(name, listed, screen) \
    ChoiceFeed { #name, &MainWindow::get_##name, Listed::listed, screen }
// The choices each screen's load fills, by what they list.
constexpr std::array feeds{
    QUILLMOOR_CHOICE_FEED(account_choices, accounts, accounts),
    QUILLMOOR_CHOICE_FEED(transaction_filter_accounts, accounts, transactions),
    QUILLMOOR_CHOICE_FEED(transaction_filter_a, categories, transactions),
    QUILLMOOR_CHOICE_FEED(statistics_analysis_accounts, accounts, statistics),
    QUILLMOOR_CHOICE_FEED(calendar_account_choices, accounts, financial_calendar),
    QUILLMOOR_CHOICE_FEED(import_accounts, accounts, import_targets),
    QUILLMOOR_CHOICE_FEED(account_owner_choices, persons, accounts),
    QUILLMOOR_CHOICE_FEED(asset_owner_choices, persons, net_worth),
    QUILLMOOR_CHOICE_FEED(liability_owner_choices, persons, net_worth),
};
#undef QUILLMOOR_CHOICE_FEED

// The screens that feed a choice whatever page shows: no showing of a page loads them.
constexpr bool fed_unshown(Screen screen) { return screen == import_targets; }

// Whether the screen shows with its page: the calendar only in its page's calendar view.
bool shown_with_page(const MainWindow& window, Screen screen) {
    return screen != financial_calendar ||
           window.get_scheduled_payments_view() == MainWindow::ScheduledPaymentsView::calendar;
}

}  // namespace

std::span<const Screen> screens_of(Change change) {
    switch (change) {
    case Change::ledger: return ledger_screens;
    case Change::categories: return category_screens;
    case Change::persons: return person_screens;
    case Change::accounts: return account_screens;
    case Change::budgets: return budget_screens;
    case Change::schedules: return schedule_screens;
    case Change::net_worth: return net_worth_screens;
    case Change::whole_file: return all_screens;
    }
    return all_screens;
}

MainWindow::Page page_of(Screen screen) {
    using Page = MainWindow::Page;
    switch (screen) {
    case accounts: return Page::accounts;
    case dashboard: return Page::dashboard;
    case transactions: return Page::transactions;
    case budgets: return Page::budgets;
    case scheduled_payments: return Page::scheduled_payments;
    case net_worth: return Page::net_worth;
    case statistics: return Page::analysis;
    case import_targets: return Page::settings;
    case financial_calendar: return Page::scheduled_payments;
    }
    return Page::dashboard;
}

bool on_view(const MainWindow& window, Screen screen) {
    return screen == accounts || fed_unshown(screen) ||
           (window.get_current_page() == page_of(screen) && shown_with_page(window, screen));
}

std::span<const ChoiceFeed> choice_feeds() { return feeds; }

Change change_of(Listed listed) {
    switch (listed) {
    case Listed::accounts: return Change::accounts;
    case Listed::categories: return Change::categories;
    case Listed::persons: return Change::persons;
    }
    return Change::whole_file;
}

void load(MainWindow& window, Screen screen) {
    switch (screen) {
    case accounts: window.load_accounts(); return;
    case dashboard: window.refresh_dashboard(); return;
    case transactions: window.reload_transactions(); return;
    case budgets: window.load_budget_month(); return;
    case scheduled_payments: window.load_recurring_rules(); return;
    case net_worth: window.load_net_worth(); return;
    case statistics: window.load_statistics(true); return;
    case import_targets: window.load_import_history(); return;
    case financial_calendar: window.show_calendar_current_month(); return;
    }
}

void after_change(MainWindow& window, Change change) {
    for (const Screen screen : screens_of(change)) {
        if (!on_view(window, screen)) continue;
        // The calendar on view keeps the month the user looks at, over midnight too: only its
        // page's showing goes back to today's month.
        if (screen == financial_calendar) {
            window.reload_calendar_month();
        } else {
            load(window, screen);
        }
    }
}

bool reads_today(Screen screen) { return screen != import_targets; }

void after_day_turn(MainWindow& window) {
    for (const Screen screen : all_screens) {
        if (!reads_today(screen) && on_view(window, screen)) load(window, screen);
    }
    // What the calendar on view shows stays, but its today mark states a fact: it moves.
    if (on_view(window, financial_calendar)) window.mark_calendar_today();
}

void show_page(MainWindow& window, MainWindow::Page page) {
    window.set_current_page(page);
    // A choice fed whatever shows already offers what is stored: its page's showing loads
    // nothing more of it.
    for (const Screen screen : all_screens) {
        if (page_of(screen) == page && !fed_unshown(screen) && shown_with_page(window, screen)) load(window, screen);
    }
}

}  // namespace quillmoor::app::controllers::refresh
