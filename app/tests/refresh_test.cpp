#include <gtest/gtest.h>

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
    }

    MainWindow window_;
    std::vector<std::string> loads_;
};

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
        {Change::whole_file, Page::scheduled_payments, {"accounts", "scheduled_payments"}},
        {Change::whole_file, Page::settings, {"accounts"}},
    };
    for (const AfterChangeCase& c : cases) {
        loads_.clear();
        window_.set_current_page(c.page);
        refresh::after_change(window_, c.change);
        EXPECT_EQ(loads_, c.loads) << "change " << static_cast<int>(c.change) << " on page "
                                   << static_cast<int>(c.page);
    }
}

TEST_F(RefreshTest, EveryScreenOfEveryChangeReloadsWhenItsPageIsShown) {
    // A hidden page is not reloaded by a change; it must then be reloaded by every way
    // of showing it, so the table never leaves a screen without a load.
    for (const Change change : {Change::ledger, Change::categories, Change::persons, Change::accounts, Change::budgets,
                                Change::schedules, Change::net_worth, Change::whole_file}) {
        for (const refresh::Screen screen : refresh::screens_of(change)) {
            loads_.clear();
            window_.set_current_page(Page::settings);
            refresh::show_page(window_, refresh::page_of(screen));
            EXPECT_EQ(window_.get_current_page(), refresh::page_of(screen));
            EXPECT_EQ(loads_.size(), 1U) << "screen " << static_cast<int>(screen);
        }
    }
}

TEST_F(RefreshTest, ShowingSettingsLoadsNoScreen) {
    refresh::show_page(window_, Page::settings);
    EXPECT_EQ(window_.get_current_page(), Page::settings);
    EXPECT_TRUE(loads_.empty());
}

}  // namespace
}  // namespace quillmoor::app
