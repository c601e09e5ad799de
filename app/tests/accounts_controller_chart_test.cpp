#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "controller_fixture.hpp"
#include "controllers/accounts_controller.hpp"
#include "controllers/accounts_controller/accounts_view.hpp"
#include "controllers/accounts_controller/balance_chart.hpp"
#include "format.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/household_service.hpp"

namespace quillmoor::app {
namespace {

using controllers::AccountsController;
namespace chart = controllers::accounts_controller;
using application::BalancePoint;
using domain::CalendarDate;

const CalendarDate today = *CalendarDate::from_ymd(2026, 3, 31);

domain::Currency currency(std::string_view code) { return *domain::Currency::parse(code); }
CalendarDate day(int year, unsigned month, unsigned d) { return *CalendarDate::from_ymd(year, month, d); }
std::string money(domain::int128 minor, std::string_view code = "EUR") {
    return format::format_money(minor, code, format::current_locale());
}

// Month-end points of 2025 from the balances given; -1 leaves a point without balance.
std::vector<BalancePoint> points(const std::vector<std::int64_t>& balances) {
    std::vector<BalancePoint> out;
    for (std::size_t i = 0; i < balances.size(); ++i) {
        const unsigned month = static_cast<unsigned>(i % 12 + 1);
        const int year = 2025 + static_cast<int>(i / 12);
        BalancePoint point{day(year, month, CalendarDate::days_in_month(year, month)), std::nullopt};
        if (balances[i] != -1) point.balance = domain::Money{currency("EUR"), balances[i]};
        out.push_back(point);
    }
    return out;
}

std::vector<std::string> texts(const std::vector<ChartValueData>& values) {
    std::vector<std::string> out;
    for (const auto& value : values) out.push_back(value.text.toStdString());
    return out;
}
std::vector<int> positions(const std::vector<ChartValueData>& values) {
    std::vector<int> out;
    for (const auto& value : values) out.push_back(value.position);
    return out;
}

struct ScaleCase {
    const char* name;
    std::vector<std::int64_t> balances;
    std::vector<domain::int128> axis;  // bottom to top
    int zero_line;
    std::vector<int> heights;  // of the points with a balance
};

// The amounts along the axis are round steps from zero or below it to the highest balance
// or above it; balances never below zero read no amount below zero.
TEST(BalanceChartViewTest, TheValueRangeHoldsZeroInRoundSteps) {
    const std::vector<ScaleCase> cases{
        {"equal balances", {1000, 1000, 1000}, {0, 250, 500, 750, 1000}, -1, {0, 0, 0}},
        {"equal negative balances", {-800, -800}, {-800, -600, -400, -200, 0}, 0, {1000, 1000}},
        {"across zero", {-500, 1500}, {-500, 0, 500, 1000, 1500}, 750, {1000, 0}},
        {"all negative: hanging from the top edge", {-800, -100}, {-800, -600, -400, -200, 0}, 0, {1000, 125}},
        {"a single zero", {0}, {0, 100}, -1, {1000}},
        {"never negative, from zero",
         {0, 125525640012, 156907050000},
         {0, 50000000000, 100000000000, 150000000000, 200000000000},
         -1,
         {1000, 372, 215}},
    };
    for (const auto& c : cases) {
        const auto view = chart::balance_chart_view(points(c.balances), "EUR", format::current_locale());
        ASSERT_TRUE(view) << c.name;
        std::vector<std::string> axis;
        for (const auto value : c.axis) axis.push_back(money(value));
        EXPECT_EQ(texts(view->amounts), axis) << c.name;
        EXPECT_EQ(view->zero_line, c.zero_line) << c.name;
        std::vector<int> heights;
        for (const auto& point : view->points) heights.push_back(point.value);
        EXPECT_EQ(heights, c.heights) << c.name;
        EXPECT_EQ(view->amounts.front().position, 1000) << c.name;
        EXPECT_EQ(view->amounts.back().position, 0) << c.name;
    }
}

TEST(BalanceChartViewTest, PositionsLabelsAndFiguresAlongTheTime) {
    // One point: in the middle, and the change is a zero amount.
    const auto single = chart::balance_chart_view(points({2500}), "EUR", format::current_locale());
    ASSERT_TRUE(single);
    EXPECT_EQ(single->points.at(0).x, 500);
    EXPECT_EQ(positions(single->periods), (std::vector<int>{500}));
    EXPECT_EQ(single->change_text.toStdString(), money(0));

    // Twelve months, the fifth unknown: the line starts again after the gap and the
    // unknown point has no bar; the date labels stand at the quartiles.
    std::vector<std::int64_t> year{100, 200, 300, 400, -1, 600, 50, 800, 900, 1000, 1100, 700};
    const auto view = chart::balance_chart_view(points(year), "EUR", format::current_locale());
    ASSERT_TRUE(view);
    ASSERT_EQ(view->points.size(), 11u);
    EXPECT_EQ(view->points.at(0).x, 0);
    EXPECT_EQ(view->points.at(4).x, 5 * 1000 / 11);
    EXPECT_EQ(view->points.back().x, 1000);
    EXPECT_EQ(view->points.back().text.toStdString(), money(700));
    ASSERT_EQ(view->line.size(), 1u);
    const std::string commands = view->line[0].text.toStdString();
    EXPECT_EQ(commands.rfind(" M ", 0), 0u) << commands;
    EXPECT_EQ(std::count(commands.begin(), commands.end(), 'M'), 2) << commands;
    EXPECT_EQ(std::count(commands.begin(), commands.end(), 'L'), 9) << commands;
    EXPECT_EQ(texts(view->periods), (std::vector<std::string>{"01/25", "03/25", "06/25", "09/25", "12/25"}));
    EXPECT_EQ(positions(view->periods), (std::vector<int>{0, 2 * 1000 / 11, 5 * 1000 / 11, 8 * 1000 / 11, 1000}));
    // Eleven known points: only the first, the last, the lowest and the highest are marked.
    std::vector<std::string> marked;
    for (const auto& point : view->points) {
        if (point.emphasized) marked.push_back(point.text.toStdString());
    }
    EXPECT_EQ(marked, (std::vector<std::string>{money(100), money(50), money(1100), money(700)}));
    EXPECT_EQ(view->start_text.toStdString(), money(100));
    EXPECT_EQ(view->end_text.toStdString(), money(700));
    EXPECT_EQ(view->change_text.toStdString(), money(600));

    // Fewer than seven known points are all marked.
    const auto few = chart::balance_chart_view(points({1, 2, 3}), "EUR", format::current_locale());
    ASSERT_TRUE(few);
    for (const auto& point : few->points) EXPECT_TRUE(point.emphasized);
}

TEST(BalanceChartViewTest, UnknownEndsShowADashAndNoKnownPointShowsNothing) {
    const auto late = chart::balance_chart_view(points({-1, -1, 300}), "EUR", format::current_locale());
    ASSERT_TRUE(late);
    EXPECT_EQ(late->start_text.toStdString(), "—");
    EXPECT_EQ(late->change_text.toStdString(), "—");
    EXPECT_EQ(late->end_text.toStdString(), money(300));
    EXPECT_EQ(late->points.at(0).x, 1000);
    EXPECT_FALSE(chart::balance_chart_view(points({-1, -1}), "EUR", format::current_locale()));
    EXPECT_FALSE(chart::balance_chart_view({}, "EUR", format::current_locale()));
}

TEST(BalanceChartRequestTest, TheChoiceRowNamesTheCurrency) {
    const std::vector<QString> codes{"EUR", "USD"};
    struct Case {
        std::vector<QString> choices;
        int index;
        std::optional<std::string> expected;
    };
    const std::vector<Case> cases{
        {codes, 1, "USD"}, {codes, 0, "EUR"}, {codes, -3, "EUR"}, {codes, 2, std::nullopt}, {{}, 0, std::nullopt}};
    for (const auto& c : cases) {
        const auto request = chart::balance_chart_request(c.choices, c.index, "CHF", 4);
        EXPECT_EQ(request.currency, c.expected) << c.index;
        EXPECT_EQ(request.main_currency, "CHF");
        EXPECT_EQ(request.period_index, 4);
    }
}

class AccountsChartTest : public testing::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        ASSERT_TRUE(application::household_service::create_household(database(), "Foyer"));
        auto ann = application::household_service::add_person(database(), "Ann");
        ASSERT_TRUE(ann);
        ann_ = ann->id();
        window().set_main_currency("EUR");
        window().set_current_page(MainWindow::Page::accounts);
        AccountsController{context(), database(), [] { return today; }, {}}.register_callbacks();
    }

    // A new account's opening is dated on `opened_on`; without one it counts from its first entry.
    std::string account(const std::string& name, std::string_view code, std::int64_t opening = 0,
                        CalendarDate opened_on = today) {
        auto created = application::account_service::create_account(
            database(), {name, domain::AccountType::Checking, currency(code), {ann_}, ""},
            domain::Money{currency(code), opening}, opened_on);
        EXPECT_TRUE(created.has_value());
        return created ? created->id().to_string() : std::string();
    }
    void chart_now() {
        window().load_balance_chart();
        runner().run_until_idle();
    }
    // The page's members that the window names generically.
    controllers::accounts_controller::AccountsView page() { return controllers::accounts_controller::view(window()); }
    std::vector<std::string> labels() {
        std::vector<std::string> out;
        const RecordListModel* model = page().chart_currencies();
        for (int i = 0; model != nullptr && i < model->count(); ++i)
            out.push_back(model->row<QString>(i).toStdString());
        return out;
    }
    std::vector<std::string> bar_texts() {
        std::vector<std::string> out;
        const RecordListModel* model = page().chart_bars();
        for (int i = 0; model != nullptr && i < model->count(); ++i) {
            out.push_back(model->row<ChartTickData>(i).text.toStdString());
        }
        return out;
    }
    int count(const RecordListModel* model) { return model == nullptr ? 0 : model->count(); }
    std::string message() { return window().get_balance_chart_message().toStdString(); }

    domain::EntityId ann_ = domain::EntityId::generate();
};

TEST_F(AccountsChartTest, TheChosenCurrencyIsDrawnOverThePeriod) {
    const std::string joint = account("Joint", "EUR");
    posted(joint, "2025-06-01", 10000);
    posted(account("Dollars", "USD"), "2025-01-01", 5000);
    posted(joint, "2026-02-10", -2500);
    window().set_balance_chart_period_index(0);  // January to 31 March 2026
    chart_now();

    EXPECT_FALSE(window().get_balance_chart_busy());
    EXPECT_EQ(message(), "");
    EXPECT_EQ(labels(), (std::vector<std::string>{"EUR", "USD"}));
    EXPECT_EQ(page().chart_currency_index(), 0);
    EXPECT_EQ(bar_texts(), (std::vector<std::string>{money(10000), money(7500), money(7500)}));
    EXPECT_EQ(count(page().chart_time_axis()), 3);
    EXPECT_EQ(count(page().chart_line()), 1);
    // 0 to 100,00 € in steps of 25,00 €.
    EXPECT_EQ(count(page().chart_amount_axis()), 5);
    EXPECT_EQ(window().get_balance_chart_zero_line(), -1);
    EXPECT_EQ(page().chart_start_text().toStdString(), money(10000));
    EXPECT_EQ(page().chart_end_text().toStdString(), money(7500));
    EXPECT_EQ(page().chart_change_text().toStdString(), money(-2500));
    EXPECT_FALSE(page().chart_partial());
    EXPECT_EQ(page().chart_opened().toStdString(), "");

    page().set_chart_currency_index(1);
    chart_now();
    EXPECT_EQ(page().chart_currency_index(), 1);
    EXPECT_EQ(bar_texts(), (std::vector<std::string>{money(5000, "USD"), money(5000, "USD"), money(5000, "USD")}));
}

TEST_F(AccountsChartTest, ALoadOfTheListOnThePageAsksForTheChartToo) {
    posted(account("Joint", "EUR"), "2025-01-01", 10000);
    window().set_current_page(MainWindow::Page::transactions);
    window().load_accounts();
    runner().run_until_idle();
    EXPECT_EQ(count(page().chart_currencies()), 0) << "no chart behind another page";
    window().set_current_page(MainWindow::Page::accounts);
    window().load_accounts();
    EXPECT_TRUE(window().get_balance_chart_busy());
    runner().run_until_idle();
    EXPECT_EQ(labels(), (std::vector<std::string>{"EUR"}));
    EXPECT_EQ(count(page().chart_bars()), 12);
}

TEST_F(AccountsChartTest, MessagesInsteadOfTheChart) {
    // A deleted currency's choice falls back to the first one; without account nothing is drawn.
    chart_now();
    EXPECT_EQ(labels(), std::vector<std::string>{});
    EXPECT_EQ(message(), "");
    EXPECT_EQ(count(page().chart_bars()), 0);

    // The previous year lies before the opening: no point is known, and none asks for an
    // opening, since the account has one.
    account("Joint", "EUR", 10000);
    window().set_balance_chart_period_index(6);
    chart_now();
    EXPECT_EQ(message(), chart::chart_before_accounts_text);
    EXPECT_TRUE(page().chart_partial());
    EXPECT_EQ(count(page().chart_bars()), 0);

    // A period outside the list fails: the models empty, the choices stay.
    window().set_balance_chart_period_index(5);
    chart_now();
    EXPECT_EQ(message(), "");
    const std::string drawn_start = page().chart_start_text().toStdString();
    window().set_balance_chart_period_index(9);
    chart_now();
    EXPECT_EQ(message(), chart::chart_unavailable_text);
    EXPECT_FALSE(window().get_balance_chart_busy());
    EXPECT_EQ(count(page().chart_bars()), 0);
    EXPECT_EQ(count(page().chart_time_axis()), 0);
    EXPECT_EQ(labels(), (std::vector<std::string>{"EUR"}));
    EXPECT_EQ(page().chart_start_text().toStdString(), drawn_start);
}

// An account made with a zero opening stores none: it starts with its first entry, as an
// account with an opening starts with its opening, so the months before every account's
// start stay gaps and the period has no start balance.
TEST_F(AccountsChartTest, AnAccountOpenedAtZeroCountsFromItsFirstEntry) {
    account("Courant", "EUR", 100000, day(2025, 9, 30));
    const std::string savings = account("Livret", "EUR");
    posted(savings, "2026-03-31", -2000);
    window().set_balance_chart_period_index(2);  // April 2025 to March 2026
    chart_now();
    EXPECT_EQ(message(), "");
    EXPECT_TRUE(page().chart_partial());
    // September 2025 to March 2026: Courant from its opening, Livret's fee in March.
    EXPECT_EQ(bar_texts(), (std::vector<std::string>{money(100000), money(100000), money(100000), money(100000),
                                                     money(100000), money(100000), money(98000)}));
    EXPECT_EQ(page().chart_start_text().toStdString(), "—");
    EXPECT_EQ(page().chart_end_text().toStdString(), money(98000));
    EXPECT_EQ(page().chart_change_text().toStdString(), "—");

    // A card whose first entry comes after the period: no point of it is known, and it
    // asks for no opening, since it was opened at zero.
    posted(account("Carte", "USD"), "2026-04-15", -500);
    window().set_balance_chart_period_index(0);  // January to March 2026
    chart_now();
    page().set_chart_currency_index(1);
    chart_now();
    EXPECT_EQ(labels(), (std::vector<std::string>{"EUR", "USD"}));
    EXPECT_EQ(message(), chart::chart_before_accounts_text);
    EXPECT_TRUE(page().chart_partial());
    EXPECT_EQ(count(page().chart_bars()), 0);
}

// An account opened at zero within the period brings its first entry in as if it were a
// change: over three months, where Courant makes every point known, the chart says its
// history is partial as it does over twelve; over the previous year, before it, it does not.
TEST_F(AccountsChartTest, AnAccountOpenedAtZeroWithinThePeriodMakesItsHistoryPartial) {
    account("Courant", "EUR", 100000, day(2024, 5, 2));
    posted(account("Livret", "EUR"), "2026-02-16", 108339);
    // The badge names what makes the history partial, as the analysis page's note does.
    struct Case {
        int period;
        std::vector<std::string> bars;
        bool partial;
        std::string opened;
    };
    const std::vector<Case> cases{
        {0, {money(100000), money(208339), money(208339)}, true, "Livret (16/02/2026)"},  // January to March 2026
        {2, {}, true, "Livret (16/02/2026)"},                                             // April 2025 to March 2026
        {6, {}, false, ""},                                                               // 2025
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        window().set_balance_chart_period_index(c.period);
        chart_now();
        EXPECT_EQ(message(), "");
        if (!c.bars.empty()) {
            EXPECT_EQ(bar_texts(), c.bars);
        }
        EXPECT_EQ(page().chart_partial(), c.partial);
        EXPECT_EQ(page().chart_opened().toStdString(), c.opened);
    }
    window().set_balance_chart_period_index(0);
    chart_now();
    EXPECT_EQ(page().chart_change_text().toStdString(), money(108339));
}

TEST_F(AccountsChartTest, OnlyTheNewestChartIsShownWhateverTheOrderOfArrival) {
    posted(account("Joint", "EUR"), "2025-01-01", 10000);
    posted(account("Dollars", "USD"), "2025-01-01", 5000);
    struct Order {
        const char* name;
        std::vector<std::size_t> jobs;  // which of the queued jobs runs next
        std::vector<std::size_t> results;
        bool newest_first;  // the dollars' result is applied before the euros'
    };
    // The first request asks for euros, the second for dollars.
    const std::vector<Order> orders{
        {"in order", {0, 0}, {0, 0}, false},
        {"newest job first", {1, 0}, {0, 0}, true},
        {"newest result first", {0, 0}, {1, 0}, true},
        {"newest job first, oldest result first", {1, 0}, {1, 0}, false},
    };
    for (const auto& order : orders) {
        page().set_chart_currencies(std::vector<QString>{"EUR", "USD"});
        page().set_chart_currency_index(0);
        window().load_balance_chart();
        page().set_chart_currency_index(1);
        window().load_balance_chart();
        for (const std::size_t job : order.jobs) ASSERT_TRUE(runner().jobs().run(job)) << order.name;
        ASSERT_EQ(runner().ui().size(), 2u) << order.name;
        ASSERT_TRUE(runner().ui().run(order.results[0])) << order.name;
        const bool newest_first = order.newest_first;
        // The older result alone changes nothing and leaves the chart loading.
        EXPECT_EQ(window().get_balance_chart_busy(), !newest_first) << order.name;
        ASSERT_TRUE(runner().ui().run(order.results[1])) << order.name;
        EXPECT_FALSE(window().get_balance_chart_busy()) << order.name;
        EXPECT_EQ(page().chart_currency_index(), 1) << order.name;
        EXPECT_EQ(bar_texts().at(0), money(5000, "USD")) << order.name;
    }
}

TEST_F(AccountsChartTest, AResultForAClosedWindowIsDropped) {
    account("Joint", "EUR");
    window().load_balance_chart();
    runner().jobs().run_all();
    close_window();
    EXPECT_EQ(runner().ui().run_all(), 1u);
}

}  // namespace
}  // namespace quillmoor::app
