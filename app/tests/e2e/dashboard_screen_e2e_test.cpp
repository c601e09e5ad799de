// The Dashboard of the real program, on a data file made through its own screens: the first
// user on Settings › Users, two accounts on Accounts (one in another currency), a purchase
// on Transactions; then the dashboard in a 1280 × 720 window (narrow charts) and a
// 1920 × 1080 one (wide charts), read back from the report and the screenshots.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include "app_state.hpp"
#include "controllers/accounts_controller/accounts_view.hpp"
#include "controllers/dashboard_controller/dashboard_view.hpp"
#include "e2e/end_to_end_support.hpp"
#include "theme_colors.hpp"
#include "window_test_support.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using controllers::accounts_controller::AccountsView;
using controllers::dashboard_controller::DashboardView;
using testing::near_colour;

QColor light_colour(ThemeRow ThemeTable::*role) { return QColor::fromRgb(pick(theme_table.*role, 0)); }

struct WindowSize {
    int width;
    int height;
    bool wide;  // the page beside the side bar is 1400 px or more
};

// Tab to the newest recent operation's line, ringed there, and `key` on it: the transactions open
// as a click opens them, the keyboard on that operation's row, the key doing nothing more there;
// then the dashboard again.
std::string recent_line_by(const std::string& key) {
    const std::string label = "recent line by " + key;
    return step({"tab_to", "dashboard_page/recent_row_0/row_keys"}) +
           step({"keyboard_on", label + " reached", "dashboard_page/recent_row_0"}) + step({"key", key}) +
           step({"wait", "current_page", "transactions"}) + step({"wait", "transactions_busy", "false"}) +
           step({"keyboard_on", label, "transactions_page/rows"}) + step({"click", "nav_dashboard"}) +
           step({"wait", "dashboard_busy", "false"}) + step({"wait_item", "dashboard_page/recent_row_0"});
}

// From the newest recent operation's line, Down walks to the next line, held there at the list's
// end, and Up back: the arrows never take the keyboard out of the list.
std::string recent_lines_by_arrows() {
    return step({"tab_to", "dashboard_page/recent_row_0/row_keys"}) + step({"key", "Down"}) +
           step({"keyboard_on", "recent line by Down", "dashboard_page/recent_row_1"}) + step({"key", "Down"}) +
           step({"keyboard_on", "recent line held at the end", "dashboard_page/recent_row_1"}) + step({"key", "Up"}) +
           step({"keyboard_on", "recent line by Up", "dashboard_page/recent_row_0"});
}

class DashboardScreenTest : public EndToEndTest, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        data_file_ = make_data_file();
        // A stored window size, which the program takes as it is when the monitor holds it.
        std::ofstream(folder_ / "appearance.theme")
            << "blue\nwindow-size=" << GetParam().width << "x" << GetParam().height << "\nwindow-maximized=false\n";
        ASSERT_TRUE(app_state::set_last_database_path(folder_ / "app-state.json", data_file_));
        name_shots("dashboard-" + std::to_string(GetParam().width) + "-");
    }
};

TEST_P(DashboardScreenTest, ShowsWhatTheScreensRecorded) {
    const std::string today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toStdString();
    const std::string yesterday = QDate::currentDate().addDays(-1).toString(QStringLiteral("dd/MM/yyyy")).toStdString();
    const std::string script =
        // The first user.
        first_user_steps() +
        // Two accounts: one with an opening balance, one in Swiss francs.
        step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
        step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
        step({"type", "editor_panel/name_field", "Courant"}) +
        step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
        step({"type", "editor_panel/opening_field", "250,00"}) + step({"click", "editor_panel/save_button"}) +
        step({"wait", "account_editor_mode", "false"}) + step({"wait", "accounts", "1"}) +
        step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
        step({"type", "editor_panel/name_field", "Livret suisse"}) +
        step({"choose", "editor_panel/currency_choice", "CHF"}) +
        step({"wait_item", "editor_panel/owner_0", "checked", "true"}) + step({"click", "editor_panel/save_button"}) +
        step({"wait", "account_editor_mode", "false"}) + step({"wait", "accounts", "2"}) +
        step({"wait", "accounts_busy", "false"}) +
        // A purchase today.
        step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
        step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
        step({"type", "editor_panel/date_field/line_edit", today}) +
        step({"type", "editor_panel/amount_field", "45,50"}) + step({"type", "editor_panel/label_field", "Courses"}) +
        step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
        step({"wait", "transactions_busy", "false"}) +
        // A payment planned for yesterday and never posted.
        step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
        step({"type", "editor_panel/date_field/line_edit", yesterday}) +
        step({"type", "editor_panel/amount_field", "89,00"}) +
        step({"type", "editor_panel/label_field", "Assurance habitation"}) +
        step({"choose", "editor_panel/status_field", "Prévue"}) +
        step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
        step({"wait", "transactions_busy", "false"}) +
        // The dashboard.
        step({"click", "nav_dashboard"}) + step({"wait", "dashboard_busy", "false"}) +
        step({"wait_item", "dashboard_page/recent_row_0"}) + step({"report", DashboardView::expenses_property}) +
        step({"report", DashboardView::distribution_currency_property}) +
        step({"report", AccountsView::dashboard_account_count_property}) + step({"report", "dashboard_recent"}) +
        step({"report_item", "dashboard_page/charts_wide", "active"}) +
        step({"geometry", "dashboard_page/recent_card"}) + step({"geometry", "dashboard_page/income_chart"}) +
        step({"geometry", "dashboard_page/distribution_chart"}) +
        step({"report_item", "dashboard_page/key_figure_0/caption", "text"}) +
        step({"report_item", "dashboard_page/key_figure_3/value", "text"}) +
        step({"report_item", "dashboard_page/key_figure_1/caption", "truncated"}) +
        step({"geometry", "dashboard_page/key_figure_0"}) + step({"geometry", "dashboard_page/key_figure_4"}) +
        step({"shot", shot("page")}) +
        // The planned payment says it is planned, the purchase nothing, in each language.
        step({"report_item", "dashboard_page/recent_row_1/status_badge_text", "text"}) +
        step({"gone", "dashboard_page/recent_row_0/status_badge_text"}) +
        step({"show_top", "dashboard_page/recent_card"}) + step({"fit", "dashboard recent fr"}) +
        step({"language", "de"}) +
        step({"wait_item", "dashboard_page/recent_row_1/status_badge_text", "text", "Geplant"}) +
        step({"fit", "dashboard recent de"}) + step({"language", "en"}) +
        step({"wait_item", "dashboard_page/recent_row_1/status_badge_text", "text", "Planned"}) +
        step({"fit", "dashboard recent en"}) + step({"language", "fr"}) + recent_lines_by_arrows() +
        recent_line_by("Return") + recent_line_by("Space") +
        // "Budgets" opens the budgets page as the side bar does.
        step({"click", "dashboard_page/budgets_card/list_card_action"}) + step({"wait", "current_page", "budgets"});
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, DashboardView::expenses_property).find('+'), std::string::npos);
    EXPECT_NE(reported(lines, DashboardView::expenses_property).find("45,50"), std::string::npos);
    EXPECT_EQ(reported(lines, DashboardView::distribution_currency_property), "EUR");
    EXPECT_EQ(reported(lines, AccountsView::dashboard_account_count_property), "2");
    EXPECT_EQ(reported(lines, "dashboard_recent"), "2");  // the openings are left out
    EXPECT_EQ(reported(lines, "dashboard_page/recent_row_1/status_badge_text.text"), "Prévue");
    int judged = 0;
    for (const auto& line : lines) {
        if (line.fields.front() == "fit") ++judged;
        if (line.fields.front() != "cut") continue;
        EXPECT_EQ(line.fields.back().find("recent_"), std::string::npos) << line.fields.back();
    }
    EXPECT_EQ(judged, 3);
    const std::string faults = faults_of(lines, {"astray", "unringed", "unseen"});
    EXPECT_TRUE(faults.empty()) << faults;
    EXPECT_EQ(labels_of(lines, "keyboard_on"),
              (std::set<std::string>{"recent line by Down", "recent line held at the end", "recent line by Up",
                                     "recent line by Return reached", "recent line by Return",
                                     "recent line by Space reached", "recent line by Space"}));
    EXPECT_EQ(reported(lines, "dashboard_page/charts_wide.active"), GetParam().wide ? "true" : "false");

    const QImage page = picture(shot("page"));
    // The chart cards stand above the fold in both windows.
    const QRect chart = geometry_of(lines, "dashboard_page/income_chart");
    ASSERT_TRUE(page.rect().contains(chart)) << chart.x() << "," << chart.y();
    // The expense bar, in the expense colour, just above its foot.
    const int plot_width = chart.width() - 92;
    EXPECT_PIXEL(page, QPoint(chart.x() + 92 + plot_width * 70 / 100, chart.bottom() - 48),
                 light_colour(&ThemeTable::error));
    // Under the income bar, at 0 %, the card's face.
    EXPECT_PIXEL(page, QPoint(chart.x() + 92 + plot_width * 32 / 100, chart.bottom() - 60),
                 light_colour(&ThemeTable::surface));
    EXPECT_EQ(page.width(), GetParam().width);
    EXPECT_EQ(page.height(), GetParam().height);
    // The page's margin beside the first card, beyond its shadow.
    EXPECT_PIXEL(page, QPoint(chart.x() - 38, chart.y() + chart.height() / 2), light_colour(&ThemeTable::background));
    // One account in euros: the ring's band is one slice of the first colour, its hole empty.
    const QRect ring = geometry_of(lines, "dashboard_page/distribution_chart");
    if (page.rect().contains(QPoint(ring.x() + 90, ring.y() + 90))) {
        EXPECT_PIXEL(page, QPoint(ring.x() + 90, ring.y() + 90 - 66), light_colour(&ThemeTable::slice_0));
        EXPECT_PIXEL(page, QPoint(ring.x() + 90 + 66, ring.y() + 90), light_colour(&ThemeTable::slice_0));
        EXPECT_PIXEL(page, QPoint(ring.x() + 90 - 25, ring.y() + 90 + 30), light_colour(&ThemeTable::surface));
    } else {
        EXPECT_FALSE(GetParam().wide) << "the wide ring stands above the fold";
    }
    // The five key figures in their row under the header, each in its own frame.
    EXPECT_EQ(reported(lines, "dashboard_page/key_figure_0/caption.text"), "2 comptes · Par devise");
    EXPECT_NE(reported(lines, "dashboard_page/key_figure_3/value.text").find("45,50"), std::string::npos);
    EXPECT_EQ(reported(lines, "dashboard_page/key_figure_1/caption.truncated"), "false");
    const QRect first_figure = geometry_of(lines, "dashboard_page/key_figure_0");
    const QRect last_figure = geometry_of(lines, "dashboard_page/key_figure_4");
    // At 1280 px the balance of two currencies does not fit its card on one line at a key
    // figure's least size: its amounts stand one to a line, the row one line higher.
    EXPECT_EQ(first_figure.height(), GetParam().wide ? 96 : 120);
    EXPECT_EQ(last_figure.height(), first_figure.height());
    EXPECT_EQ(last_figure.y(), first_figure.y());
    EXPECT_LT(first_figure.bottom(), chart.y());
    ASSERT_TRUE(page.rect().contains(last_figure));
    EXPECT_PIXEL(page, QPoint(last_figure.right() - 8, last_figure.bottom() - 8), light_colour(&ThemeTable::surface));
    EXPECT_PIXEL(page, QPoint(last_figure.x() + last_figure.width() / 2, last_figure.y()),
                 light_colour(&ThemeTable::separator));
    const QRect recent = geometry_of(lines, "dashboard_page/recent_card");
    if (page.rect().contains(recent)) {
        EXPECT_PIXEL(page, QPoint(recent.x() + 8, recent.bottom() - 8), light_colour(&ThemeTable::surface));
        EXPECT_PIXEL(page, QPoint(recent.x() + recent.width() / 2, recent.y()), light_colour(&ThemeTable::separator));
    } else {
        EXPECT_FALSE(GetParam().wide) << "the wide page shows its recent card whole";
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, DashboardScreenTest,
                         ::testing::Values(WindowSize{1280, 720, false}, WindowSize{1920, 1080, true}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// Three accounts in euros, Swiss francs and dollars with large balances, an income and a
// purchase on each: every key figure shows three amounts. In a 1280 × 720 window, a
// 1920 × 1080 one and a 1280 × 720 one at display scale 1.5, each figure is whole (all of
// its amounts, nothing running into the next card) and the figures of a row share a size.
struct ScaledWindow {
    int width;
    int height;
    const char* scale;
};

class DashboardThreeCurrenciesTest : public EndToEndTest, public ::testing::WithParamInterface<ScaledWindow> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        open_in_stored_window(GetParam().width, GetParam().height, GetParam().scale, "dashboard-three");
    }
};

std::string account_with_opening(const std::string& name, const std::string& currency, const std::string& opening,
                                 int count) {
    std::string steps = step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
                        step({"type", "editor_panel/name_field", name});
    if (!currency.empty()) steps += step({"choose", "editor_panel/currency_choice", currency});
    return steps + step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
           step({"type", "editor_panel/opening_field", opening}) + step({"click", "editor_panel/save_button"}) +
           step({"wait", "account_editor_mode", "false"}) + step({"wait", "accounts", std::to_string(count)}) +
           step({"wait", "accounts_busy", "false"});
}

std::string transaction_on(const std::string& account, const std::string& type, const std::string& amount,
                           const std::string& label, const std::string& day) {
    return step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
           step({"choose", "editor_panel/account_field", account}) + step({"choose", "editor_panel/type_field", type}) +
           step({"type", "editor_panel/date_field/line_edit", day}) +
           step({"type", "editor_panel/amount_field", amount}) + step({"type", "editor_panel/label_field", label}) +
           step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
           step({"wait", "transactions_busy", "false"});
}

// A reported number, or -1 when the property was not reported.
double number_or_none(const std::string& text) {
    try {
        return std::stod(text);
    } catch (const std::exception&) {
        return -1;
    }
}

TEST_P(DashboardThreeCurrenciesTest, EveryKeyFigureIsWholeAndARowKeepsOneSize) {
    const std::string today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toStdString();
    std::string script = first_user_steps() + step({"click", "nav_accounts"}) +
                         step({"wait", "accounts_busy", "false"}) + account_with_opening("Courant", "", "3772,00", 1) +
                         account_with_opening("Livret suisse", "CHF", "3682,80", 2) +
                         account_with_opening("Checking", "USD", "1839,75", 3) + step({"click", "nav_transactions"}) +
                         step({"wait", "transactions_busy", "false"});
    for (const char* account : {"Courant", "Livret suisse", "Checking"}) {
        script += transaction_on(account, "Revenu", "4000,00", "Salaire", today) +
                  transaction_on(account, "Dépense", "317,20", "Courses", today);
    }
    script += step({"click", "nav_dashboard"}) + step({"wait", "dashboard_busy", "false"}) +
              step({"wait_item", "dashboard_page/recent_row_0"});
    const char* const languages[] = {"fr", "de", "en", "es", "pt"};
    for (const char* language : languages) {
        // A change of language reads the page again: its figures are judged once they are in.
        script += step({"language", language}) + step({"wait", "dashboard_busy", "false"});
        for (int i = 0; i < 5; ++i) {
            const std::string card = "dashboard_page/key_figure_" + std::to_string(i);
            script += step({"geometry", card}) + step({"report_item", card, "value_size"});
            for (const char* property : {"text", "paintedWidth", "width", "paintedHeight", "height"}) {
                script += step({"report_item", card + "/value", property});
            }
            for (const char* part : {"/title", "/caption"}) {
                script += step({"report_item", card + part, "text"}) + step({"report_item", card + part, "truncated"});
            }
        }
        script += step({"shot", shot(std::string("page-") + language)});
    }
    std::vector<std::string> environment;
    if (std::string(GetParam().scale) != "1") environment.push_back(std::string("QT_SCALE_FACTOR=") + GetParam().scale);
    const auto lines = run_script(script, environment);

    const auto geometry = [&lines](const std::string& path, std::size_t nth) {
        std::size_t seen = 0;
        for (const auto& line : lines) {
            if (line.fields.size() == 6 && line.fields[0] == "geometry" && line.fields[1] == path && seen++ == nth) {
                return QRect(std::stoi(line.fields[2]), std::stoi(line.fields[3]), std::stoi(line.fields[4]),
                             std::stoi(line.fields[5]));
            }
        }
        ADD_FAILURE() << "no geometry of " << path;
        return QRect();
    };
    for (std::size_t n = 0; n < std::size(languages); ++n) {
        const std::string at = std::string(languages[n]) + " ";
        std::vector<QRect> cards;
        std::map<int, std::string> size_of_row;
        for (int i = 0; i < 5; ++i) {
            const std::string card = "dashboard_page/key_figure_" + std::to_string(i);
            const std::string value = card + "/value";
            const std::string text = reported(lines, value + ".text", n);
            if (i != 1) {
                for (const char* amount : {"€", "CHF", "$"}) {
                    EXPECT_NE(text.find(amount), std::string::npos)
                        << at << i << " \"" << text << "\" lacks " << amount;
                }
            }
            EXPECT_LE(number_or_none(reported(lines, value + ".paintedWidth", n)),
                      number_or_none(reported(lines, value + ".width", n)) + 0.5)
                << at << i << " \"" << text << "\" is cut";
            EXPECT_LE(number_or_none(reported(lines, value + ".paintedHeight", n)),
                      number_or_none(reported(lines, value + ".height", n)) + 0.5)
                << at << i << " \"" << text << "\" is cut below";
            for (const char* part : {"/title", "/caption"}) {
                EXPECT_EQ(reported(lines, card + part + ".truncated", n), "false")
                    << at << i << " \"" << reported(lines, card + part + ".text", n) << "\" elided";
            }
            cards.push_back(geometry(card, n));
            const std::string size = reported(lines, card + ".value_size", n);
            const auto [row, inserted] = size_of_row.emplace(cards.back().y(), size);
            EXPECT_EQ(size, row->second) << at << i << " takes its row's size";
            EXPECT_GE(number_or_none(size), 12) << at << i;
        }
        for (std::size_t i = 0; i < cards.size(); ++i) {
            for (std::size_t j = i + 1; j < cards.size(); ++j) {
                EXPECT_FALSE(cards[i].intersects(cards[j])) << at << i << " and " << j << " overlap";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, DashboardThreeCurrenciesTest,
                         ::testing::Values(ScaledWindow{1280, 720, "1"}, ScaledWindow{1920, 1080, "1"},
                                           ScaledWindow{1280, 720, "1.5"}),
                         [](const ::testing::TestParamInfo<ScaledWindow>& info) {
                             std::string name = std::to_string(info.param.width) + "x" +
                                                std::to_string(info.param.height) + "_scale_" + info.param.scale;
                             for (char& c : name) c = c == '.' ? '_' : c;
                             return name;
                         });

// Three accounts in Swiss francs, one of a billion beside two of a few thousand: the ring's
// legend and the side bar draw their amounts at one size, the long one whole; the key figures'
// titles and captions take one size in every row of cards; and every text of the page is shown
// whole at its kind's size (text_fit.hpp), in French and in German, in each window of the
// three-currency case.
class DashboardLargeBesideSmallTest : public DashboardThreeCurrenciesTest {};

TEST_P(DashboardLargeBesideSmallTest, ALegendAndTheSideBarDrawTheirAmountsAtOneSize) {
    std::string script = first_user_steps() + step({"click", "nav_accounts"}) +
                         step({"wait", "accounts_busy", "false"}) +
                         account_with_opening("Courant", "CHF", "3772,00", 1) +
                         account_with_opening("Réserve suisse", "CHF", "1234567794,62", 2) +
                         account_with_opening("Livret suisse", "CHF", "5000,00", 3) + step({"click", "nav_dashboard"}) +
                         step({"wait", "dashboard_busy", "false"});
    for (const char* language : {"fr", "de"}) {
        // A change of language reads the page again: its figures are judged once they are in.
        script += step({"language", language}) + step({"wait", "dashboard_busy", "false"});
        for (int i = 0; i < 5; ++i) {
            const std::string card = "dashboard_page/key_figure_" + std::to_string(i);
            script += step({"report_item", card, "title_size"}) + step({"report_item", card, "caption_size"});
        }
        script += step({"fit", std::string(language) + " dashboard"}) +
                  step({"shot", shot(std::string("large-beside-small-") + language)}) + step({"scroll_to_ends"}) +
                  step({"fit", std::string(language) + " dashboard scrolled"}) +
                  step({"shot", shot(std::string("large-beside-small-scrolled-") + language)});
    }
    const auto lines = run_script(script, scale_environment(GetParam().scale));
    const FitOutcome fit = fit_outcome(lines);
    EXPECT_EQ(fit.checked, 4) << "both languages were checked, at the page's top and scrolled to its end";
    EXPECT_TRUE(fit.cut.empty()) << fit.cut;
    // The key figures' titles and captions at one size in every row of cards.
    for (std::size_t n = 0; n < 2; ++n) {
        for (const char* part : {"title_size", "caption_size"}) {
            const std::string first = reported(lines, std::string("dashboard_page/key_figure_0.") + part, n);
            for (int i = 1; i < 5; ++i) {
                const std::string card = "dashboard_page/key_figure_" + std::to_string(i);
                EXPECT_EQ(reported(lines, card + "." + part, n), first) << n << " " << card << " " << part;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, DashboardLargeBesideSmallTest,
                         ::testing::Values(ScaledWindow{1280, 720, "1"}, ScaledWindow{1920, 1080, "1"},
                                           ScaledWindow{1280, 720, "1.5"}),
                         [](const ::testing::TestParamInfo<ScaledWindow>& info) {
                             return scaled_window_name(info.param.width, info.param.height, info.param.scale);
                         });

}  // namespace
}  // namespace quillmoor::app
