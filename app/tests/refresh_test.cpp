#include <gtest/gtest.h>
#include <QtCore/QMetaEnum>

#include <algorithm>
#include <string>
#include <vector>

#include "controllers/refresh.hpp"
#include "main_window.hpp"

namespace quillmoor::app {
namespace {

namespace refresh = controllers::refresh;
using Change = refresh::Change;
using Page = MainWindow::Page;

// Records which load callbacks ran, in order.
class RefreshTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_.on_load_accounts([this] { loads_.emplace_back("accounts"); });
        window_.on_refresh_dashboard([this] { loads_.emplace_back("dashboard"); });
        window_.on_reload_transactions([this] { loads_.emplace_back("transactions"); });
        window_.on_load_budget_month([this] { loads_.emplace_back("budgets"); });
        window_.on_load_recurring_rules([this] { loads_.emplace_back("scheduled_payments"); });
        window_.on_load_net_worth([this] { loads_.emplace_back("net_worth"); });
        window_.on_load_statistics([this](bool reload) { loads_.emplace_back(reload ? "statistics" : "statistics?"); });
        window_.on_load_import_history([this] { loads_.emplace_back("import_targets"); });
        window_.on_show_calendar_current_month([this] { loads_.emplace_back("financial_calendar"); });
        window_.on_reload_calendar_month([this] { loads_.emplace_back("financial_calendar in place"); });
        window_.on_mark_calendar_today([this] { loads_.emplace_back("today mark"); });
    }

    MainWindow window_;
    std::vector<std::string> loads_;
};

// The name the fixture records for the load of a screen.
std::string loaded_by(refresh::Screen screen) {
    using enum refresh::Screen;
    switch (screen) {
    case accounts: return "accounts";
    case dashboard: return "dashboard";
    case transactions: return "transactions";
    case budgets: return "budgets";
    case scheduled_payments: return "scheduled_payments";
    case net_worth: return "net_worth";
    case statistics: return "statistics";
    case import_targets: return "import_targets";
    case financial_calendar: return "financial_calendar";
    }
    return {};
}

struct AfterChangeCase {
    Change change;
    Page page;
    std::vector<std::string> loads;
};

TEST_F(RefreshTest, ReloadsTheSideBarAndTheCurrentPageWhenTheChangeShowsThere) {
    const std::vector<AfterChangeCase> cases{
        {Change::ledger, Page::transactions, {"accounts", "transactions"}},
        {Change::ledger, Page::dashboard, {"accounts", "dashboard"}},
        {Change::ledger, Page::analysis, {"accounts", "statistics"}},
        {Change::ledger, Page::accounts, {"accounts"}},
        {Change::ledger, Page::settings, {"accounts"}},
        {Change::categories, Page::settings, {}},
        {Change::categories, Page::budgets, {"budgets"}},
        {Change::categories, Page::net_worth, {}},
        {Change::persons, Page::settings, {"accounts"}},
        {Change::persons, Page::net_worth, {"accounts", "net_worth"}},
        {Change::budgets, Page::budgets, {"budgets"}},
        {Change::budgets, Page::transactions, {}},
        {Change::schedules, Page::scheduled_payments, {"scheduled_payments"}},
        {Change::net_worth, Page::net_worth, {"accounts", "net_worth"}},
        {Change::whole_file, Page::scheduled_payments, {"accounts", "scheduled_payments", "import_targets"}},
        {Change::whole_file, Page::settings, {"accounts", "import_targets"}},
        // The import's target accounts follow the accounts whatever page shows.
        {Change::accounts, Page::dashboard, {"accounts", "dashboard", "import_targets"}},
        {Change::accounts, Page::settings, {"accounts", "import_targets"}},
        {Change::ledger, Page::settings, {"accounts"}},
    };
    for (const AfterChangeCase& c : cases) {
        loads_.clear();
        window_.set_current_page(c.page);
        window_.set_scheduled_payments_view(MainWindow::ScheduledPaymentsView::list);
        refresh::after_change(window_, c.change);
        EXPECT_EQ(loads_, c.loads) << "change " << static_cast<int>(c.change) << " on page "
                                   << static_cast<int>(c.page);
    }
}

TEST_F(RefreshTest, EveryScreenOfEveryChangeReloadsWhenItsPageIsShown) {
    // A hidden page is not reloaded by a change; it must then be reloaded by every way
    // of showing it, so the table never leaves a screen without a load.
    // A screen fed whatever shows (a choice no page's showing loads) is reloaded by the change
    // itself on every page instead.
    for (const Change change : {Change::ledger, Change::categories, Change::persons, Change::accounts, Change::budgets,
                                Change::schedules, Change::net_worth, Change::whole_file}) {
        for (const refresh::Screen screen : refresh::screens_of(change)) {
            const Page page = refresh::page_of(screen);
            const Page elsewhere = page == Page::dashboard ? Page::accounts : Page::dashboard;
            // The calendar shows in its page's calendar view, which the page keeps.
            window_.set_scheduled_payments_view(screen == refresh::Screen::financial_calendar
                                                    ? MainWindow::ScheduledPaymentsView::calendar
                                                    : MainWindow::ScheduledPaymentsView::list);
            loads_.clear();
            window_.set_current_page(elsewhere);
            if (screen != refresh::Screen::accounts && refresh::on_view(window_, screen)) {
                refresh::after_change(window_, change);
                EXPECT_NE(std::ranges::find(loads_, loaded_by(screen)), loads_.end())
                    << "screen " << static_cast<int>(screen) << " fed whatever shows";
                continue;
            }
            refresh::show_page(window_, page);
            EXPECT_EQ(window_.get_current_page(), page);
            EXPECT_EQ(std::ranges::count(loads_, loaded_by(screen)), 1) << "screen " << static_cast<int>(screen);
        }
    }
}

// The calendar on view is read again in its own month after a change (an import is a
// change of the whole file); only the page's showing goes back to today's month.
TEST_F(RefreshTest, AChangeReadsTheCalendarOnViewInItsOwnMonth) {
    window_.set_scheduled_payments_view(MainWindow::ScheduledPaymentsView::calendar);
    window_.set_current_page(Page::scheduled_payments);
    for (const Change change : {Change::schedules, Change::whole_file, Change::ledger}) {
        loads_.clear();
        refresh::after_change(window_, change);
        EXPECT_EQ(std::ranges::count(loads_, "financial_calendar in place"), 1) << static_cast<int>(change);
        EXPECT_EQ(std::ranges::count(loads_, "financial_calendar"), 0) << static_cast<int>(change);
    }
    loads_.clear();
    refresh::show_page(window_, Page::scheduled_payments);
    EXPECT_EQ(std::ranges::count(loads_, "financial_calendar"), 1);
}

// Over midnight with the program open, every page of the window's list on view keeps what it
// shows (the calendar in its own view too): the turn loads no screen that reads today, and moves
// only the calendar's today mark, where the calendar is on view. The user's act (a write's
// reload) and coming back to the page (its showing) read the new day.
TEST_F(RefreshTest, AtTheDaysTurnEveryPageOnViewKeepsWhatItShowsUntilAnActOrItsShowing) {
    const QMetaEnum pages = QMetaEnum::fromType<Page>();
    ASSERT_GE(pages.keyCount(), 8);
    for (const auto view : {MainWindow::ScheduledPaymentsView::list, MainWindow::ScheduledPaymentsView::calendar}) {
        window_.set_scheduled_payments_view(view);
        for (int at = 0; at < pages.keyCount(); ++at) {
            const auto page = static_cast<Page>(pages.value(at));
            SCOPED_TRACE(std::string{pages.key(at)} +
                         (view == MainWindow::ScheduledPaymentsView::calendar ? " (calendar view)" : ""));
            window_.set_current_page(page);
            loads_.clear();
            refresh::after_day_turn(window_);
            for (const refresh::Screen screen : refresh::screens_of(Change::whole_file)) {
                if (!refresh::on_view(window_, screen)) continue;
                const bool kept = std::ranges::none_of(
                    loads_, [&](const std::string& load) { return load.starts_with(loaded_by(screen)); });
                EXPECT_EQ(kept, refresh::reads_today(screen)) << "screen " << static_cast<int>(screen);
            }
            EXPECT_EQ(std::ranges::count(loads_, "today mark"),
                      refresh::on_view(window_, refresh::Screen::financial_calendar) ? 1 : 0);
        }
    }
    // Every screen of a page reads today: only a choice fed whatever shows may load at the turn.
    for (const refresh::Screen screen : refresh::screens_of(Change::whole_file)) {
        EXPECT_EQ(refresh::reads_today(screen), screen != refresh::Screen::import_targets)
            << "screen " << static_cast<int>(screen);
    }
    window_.set_scheduled_payments_view(MainWindow::ScheduledPaymentsView::list);
    window_.set_current_page(Page::analysis);
    loads_.clear();
    refresh::after_change(window_, Change::ledger);
    EXPECT_EQ(std::ranges::count(loads_, "statistics"), 1) << "an act reads the new day";
    loads_.clear();
    refresh::show_page(window_, Page::analysis);
    EXPECT_EQ(loads_.size(), 1U) << "coming back reads the new day";
}

TEST_F(RefreshTest, ShowingSettingsLoadsNoScreen) {
    refresh::show_page(window_, Page::settings);
    EXPECT_EQ(window_.get_current_page(), Page::settings);
    EXPECT_TRUE(loads_.empty());
}

}  // namespace
}  // namespace quillmoor::app
