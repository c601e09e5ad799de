#include "controllers/refresh.hpp"

#include <array>

namespace quillmoor::app::controllers::refresh {

namespace {

using enum Screen;

// Every figure that sums posted amounts (balances, the dashboard, budgets, statistics,
// net worth) moves with the ledger; scheduled payments show their posted occurrences.
constexpr std::array ledger_screens{accounts,           dashboard, transactions, budgets,
                                    scheduled_payments, net_worth, statistics};
// Category names show in the list, the budget lines, the schedules and the statistics.
constexpr std::array category_screens{dashboard, transactions, budgets, scheduled_payments, statistics};
// Owners show beside the accounts and the assets.
constexpr std::array person_screens{accounts, dashboard, net_worth};
constexpr std::array account_screens{accounts,           dashboard, transactions, budgets,
                                     scheduled_payments, net_worth, statistics};
constexpr std::array budget_screens{dashboard, budgets};
constexpr std::array schedule_screens{dashboard, transactions, scheduled_payments};
constexpr std::array net_worth_screens{accounts, dashboard, transactions, net_worth, statistics};
constexpr std::array all_screens{accounts, dashboard, transactions, budgets, scheduled_payments, net_worth, statistics};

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
    }
    return Page::dashboard;
}

bool on_view(const MainWindow& window, Screen screen) {
    return screen == accounts || window.get_current_page() == page_of(screen);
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
    }
}

void after_change(MainWindow& window, Change change) {
    for (const Screen screen : screens_of(change)) {
        if (on_view(window, screen)) load(window, screen);
    }
}

void show_page(MainWindow& window, MainWindow::Page page) {
    window.set_current_page(page);
    for (const Screen screen : all_screens) {
        if (page_of(screen) == page) load(window, screen);
    }
}

}  // namespace quillmoor::app::controllers::refresh
