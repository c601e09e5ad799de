/*
 * Checks the link between StatisticsView and the QML item named statistics_page in both
 * directions, inside a real main window. cases() builds a table of writes, each with the page
 * property and value expected after it, and the first test runs that table row by row. The second
 * test goes the other way: it sets page properties and raises page signals by name, then looks at
 * the view's getters and handlers. Values written earlier stay in the window while later rows run,
 * so the roles are given counts and numbers that tell them apart.
 */
#include <gtest/gtest.h>

#include <QtCore/qmetaobject.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "controllers/statistics_controller/statistics_view.hpp"
#include "main_window.hpp"
#include "main_window_fixture.hpp"
#include "main_window_records.hpp"
#include "main_window_view.hpp"
#include "record_list_model.hpp"
#include "window_test_support.hpp"

// The analysis page's generic window names are paired with roles twice: in C++ by the
// statistics view, in QML by the page's host. Each case writes through the view and reads
// the page property of the same role, so the two pairings cannot drift apart unseen (the
// controller tests read through the view, and would agree with a wrong pairing).
namespace quillmoor::app {
namespace {

using controllers::statistics_controller::StatisticsView;

// Builds `count` value-initialised rows. Their contents are never compared, only how many arrive,
// so no sample records are needed. `count` must not be negative: the cast to std::size_t would
// turn -1 into a huge size. The table below uses 1 to 29.
template <typename Row>
std::vector<Row> rows(int count) {
    return std::vector<Row>(static_cast<std::size_t>(count));
}
// Gives each entry a text of its own, so labels(2) holds "Choix 0" and "Choix 1"; a count of 0
// gives an empty list.
std::vector<QString> labels(int count) {
    std::vector<QString> out;
    for (int i = 0; i < count; ++i) out.push_back(QStringLiteral("Choix %1").arg(i));
    return out;
}

// A write through the view and what the page's property of that role then holds: the
// value itself, or for a list the number of rows (each list gets a count of its own).
struct Case {
    // Must be spelled exactly as the QML property, since it is looked up by name at run time and
    // the compiler cannot check it.
    std::string page_property;
    std::function<void(const StatisticsView&)> write;
    // Holds an int, a bool or, for the texts, a QString that QVariant decodes from the UTF-8
    // literal. For a list it is the row count as an int, not the list.
    QVariant shown;
    bool list = false;
};

// No two lists share a row count: the single ones have 1 to 10, the expense card 11 to 19, the
// income card 21 to 29. A write that lands in another role's list therefore leaves a wrong count
// behind. Flags cannot be told apart by value, but each is read right after its own write: if
// cash_busy and cash_partial were crossed, writing the first would leave cash_busy as it was, and
// the check fails provided it started false.
std::vector<Case> cases() {
    // `count` is both the argument of the write and the expected result, so the two cannot
    // disagree.
    const auto list = [](std::string property, int count, std::function<void(const StatisticsView&, int)> write) {
        return Case{std::move(property), [write, count](const StatisticsView& view) { write(view, count); }, count,
                    true};
    };
    // The written value sits inside `write` and the expected one in `shown`, so a change to one,
    // such as 412 for cash_zero_y, has to be made in both.
    const auto value = [](std::string property, QVariant shown, std::function<void(const StatisticsView&)> write) {
        return Case{std::move(property), std::move(write), std::move(shown), false};
    };
    std::vector<Case> out{
        list("currency_choices", 2, [](const StatisticsView& v, int n) { v.set_currencies(labels(n)); }),
        value("currency_index", 1, [](const StatisticsView& v) { v.set_currency_index(1); }),
        value("cash_busy", true, [](const StatisticsView& v) { v.set_cash_busy(true); }),
        value("cash_partial", true, [](const StatisticsView& v) { v.set_cash_partial(true); }),
        list("cash_line", 1, [](const StatisticsView& v, int n) { v.set_cash_line(rows<ChartBarData>(n)); }),
        list("cash_markers", 3, [](const StatisticsView& v, int n) { v.set_cash_markers(rows<ChartTickData>(n)); }),
        list("cash_value_axis", 4,
             [](const StatisticsView& v, int n) { v.set_cash_value_axis(rows<ChartValueData>(n)); }),
        list("cash_date_axis", 5,
             [](const StatisticsView& v, int n) { v.set_cash_date_axis(rows<ChartValueData>(n)); }),
        value("cash_zero_y", 412, [](const StatisticsView& v) { v.set_cash_zero_y(412); }),
        list("history_bars", 6,
             [](const StatisticsView& v, int n) { v.set_history_bars(rows<StatisticsMonthData>(n)); }),
        list("history_month_labels", 7,
             [](const StatisticsView& v, int n) { v.set_history_month_labels(rows<ChartValueData>(n)); }),
        list("history_value_ticks", 8,
             [](const StatisticsView& v, int n) { v.set_history_value_ticks(rows<ChartValueData>(n)); }),
        value("history_zero_y", 333, [](const StatisticsView& v) { v.set_history_zero_y(333); }),
        value("history_note_visible", true, [](const StatisticsView& v) { v.set_history_note_shown(true); }),
        value("breakdown_period_index", 4, [](const StatisticsView& v) { v.set_breakdown_period_index(4); }),
        list("expense_breakdown_rows", 9,
             [](const StatisticsView& v, int n) { v.set_expense_breakdown_rows(rows<StatisticsMortgageData>(n)); }),
        list("income_breakdown_rows", 10,
             [](const StatisticsView& v, int n) { v.set_income_breakdown_rows(rows<StatisticsMortgageData>(n)); }),
        value("expense_breakdown_message", "dépenses",
              [](const StatisticsView& v) { v.set_expense_breakdown_note("dépenses"); }),
        value("income_breakdown_message", "revenus",
              [](const StatisticsView& v) { v.set_income_breakdown_note("revenus"); }),
        value("breakdown_busy", true, [](const StatisticsView& v) { v.set_breakdowns_busy(true); }),
        value("breakdown_total_text", "total", [](const StatisticsView& v) { v.set_breakdown_income_total("total"); }),
        value("breakdown_flag", true, [](const StatisticsView& v) { v.set_income_ring_unavailable(true); }),
        value("partial_history", true, [](const StatisticsView& v) { v.set_partial_history(true); }),
    };
    // The two trend cards, expenses then income, each with counts
    // and values of its own.
    for (const bool income : {false, true}) {
        // The base keeps the cards apart: expense bars get 10 + 6 = 16 rows, income bars 20 + 6 =
        // 26. New offsets must stay small and unused, since an expense offset of 11 would give 21,
        // the income card's category count.
        const int k = income ? 20 : 10;
        // Joins prefix and role to the page's spelling: "bars" gives expense_trend_bars or
        // income_trend_bars.
        const auto name = [income](const char* role) {
            return std::string(income ? "income_trend_" : "expense_trend_") + role;
        };
        // The writes capture `income` and `k` by value because they run after this loop has ended,
        // from the vector that cases() returns.
        const std::vector<Case> card{
            list(name("categories"), k + 1,
                 [income](const StatisticsView& v, int n) { v.set_trend_categories(income, labels(n)); }),
            value(name("category_index"), k + 2,
                  [income, k](const StatisticsView& v) { v.set_trend_category_index(income, k + 2); }),
            list(name("subcategories"), k + 3,
                 [income](const StatisticsView& v, int n) { v.set_trend_subcategories(income, labels(n)); }),
            value(name("subcategory_index"), k + 4,
                  [income, k](const StatisticsView& v) { v.set_trend_subcategory_index(income, k + 4); }),
            value(name("period_index"), k + 5,
                  [income, k](const StatisticsView& v) { v.set_trend_period_index(income, k + 5); }),
            value(name("message"), income ? "b" : "a",
                  [income](const StatisticsView& v) { v.set_trend_message(income, income ? "b" : "a"); }),
            value(name("busy"), true, [income](const StatisticsView& v) { v.set_trend_busy(income, true); }),
            list(name("bars"), k + 6,
                 [income](const StatisticsView& v, int n) { v.set_trend_bars(income, rows<ChartTickData>(n)); }),
            list(name("line"), k + 9,
                 [income](const StatisticsView& v, int n) { v.set_trend_line(income, rows<ChartBarData>(n)); }),
            list(
                name("value_ticks"), k + 7,
                [income](const StatisticsView& v, int n) { v.set_trend_value_ticks(income, rows<ChartValueData>(n)); }),
            value(name("label_width"), 80 + k,
                  [income, k](const StatisticsView& v) { v.set_trend_label_width(income, 80 + k); }),
            value(name("zero_y"), 500 + k,
                  [income, k](const StatisticsView& v) { v.set_trend_zero_y(income, 500 + k); }),
            list(name("period_labels"), k + 8,
                 [income](const StatisticsView& v, int n) {
                     v.set_trend_period_labels(income, rows<ChartValueData>(n));
                 }),
            value(name("note_shown"), true,
                  [income](const StatisticsView& v) { v.set_trend_note_shown(income, true); }),
            value(name("current_period"), true,
                  [income](const StatisticsView& v) { v.set_trend_current_period(income, true); }),
        };
        out.insert(out.end(), card.begin(), card.end());
    }
    return out;
}

// The analysis page in the real main window, on the offscreen platform with every Qt
// warning failing the test.
class StatisticsPageViewTest : public testing::MainWindowFixture<> {
protected:
    // An ASSERT inside a helper returns from that helper alone, so each call is wrapped; otherwise
    // the set-up would go on after a failed opening. A fatal failure here also keeps the test body
    // from running.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(open_view());
        mw_.set_current_page(MainWindow::Page::analysis);
        ASSERT_NO_FATAL_FAILURE(show_at(1280, 800));
    }

    // Walks the items under the window's content and keeps the first one with the name. The null
    // test is what ignores later matches, as the callback has no way to end the walk. The result
    // is null when nothing matches, so callers assert before using it, and they do not own it.
    QObject* page() const {
        QObject* found = nullptr;
        testing::for_each_item(view_->window().contentItem(), [&](QQuickItem& item) {
            if (found == nullptr && item.objectName() == QLatin1String("statistics_page")) found = &item;
        });
        return found;
    }
};

TEST_F(StatisticsPageViewTest, EveryRoleTheViewWritesReachesThePagePropertyOfThatRole) {
    QObject* const shown = page();
    ASSERT_NE(shown, nullptr);
    const StatisticsView view = controllers::statistics_controller::view(mw_);
    for (const Case& c : cases()) {
        // QObject::property gives an invalid QVariant for an unknown name. Testing that before the
        // write reports a misspelled or removed property as such and not as a wrong value.
        ASSERT_TRUE(shown->property(c.page_property.c_str()).isValid()) << c.page_property;
        c.write(view);
        // Settling between write and read leaves room for updates that pass through the event
        // loop.
        testing::settle();
        const QVariant value = shown->property(c.page_property.c_str());
        if (c.list) {
            // The conversion gives null when the property holds some other type, so the pointer is
            // asserted before the count is read through it.
            auto* const model = value.value<RecordListModel*>();
            ASSERT_NE(model, nullptr) << c.page_property;
            EXPECT_EQ(model->count(), c.shown.toInt()) << c.page_property;
        } else {
            // An EXPECT lets the remaining rows run, so several crossed pairs can be reported in
            // one run.
            EXPECT_EQ(value, c.shown) << c.page_property;
        }
    }
}

// The choices the user makes on the page are what the view reads, and each of the page's
// signals reaches the handler the view installed for it.
TEST_F(StatisticsPageViewTest, ThePagesChoicesAndSignalsReachTheViewsRoles) {
    QObject* const shown = page();
    ASSERT_NE(shown, nullptr);
    const StatisticsView view = controllers::statistics_controller::view(mw_);
    // page property, value the user picks, what the view reads
    const std::vector<std::tuple<const char*, int, std::function<int()>>> choices{
        {"currency_index", 3, [&] { return view.currency_index(); }},
        {"breakdown_period_index", 5, [&] { return view.breakdown_period_index(); }},
        {"expense_trend_category_index", 6, [&] { return view.trend_category_index(false); }},
        {"income_trend_category_index", 7, [&] { return view.trend_category_index(true); }},
        {"expense_trend_subcategory_index", 8, [&] { return view.trend_subcategory_index(false); }},
        {"income_trend_subcategory_index", 9, [&] { return view.trend_subcategory_index(true); }},
        {"expense_trend_period_index", 1, [&] { return view.trend_period_index(false); }},
        {"income_trend_period_index", 0, [&] { return view.trend_period_index(true); }},
    };
    // setProperty returns false when the item declares no such property, so a misspelling stops
    // the test here. The eight picks all differ, so a getter tied to another property already set
    // by this loop returns a different number.
    for (const auto& [property, picked, read] : choices) {
        ASSERT_TRUE(shown->setProperty(property, picked)) << property;
        testing::settle();
        EXPECT_EQ(read(), picked) << property;
    }

    std::vector<std::string> raised;
    // Makes a handler that records its own name. The name is copied into the handler, since the
    // argument is gone by the time the signal comes, while the log is shared by reference so that
    // all handlers write to the same one.
    const auto note = [&raised](std::string what) { return [&raised, what] { raised.push_back(what); }; };
    view.on_breakdown_period_chosen(note("breakdown period"));
    // Both cards are served by the same installing methods, so the flag is all that separates
    // them; the prefix in the recorded name shows which registration answered.
    for (const bool income : {false, true}) {
        const std::string card = income ? "income " : "expense ";
        view.on_trend_category_chosen(income, note(card + "category"));
        view.on_trend_subcategory_chosen(income, note(card + "subcategory"));
        view.on_trend_period_chosen(income, note(card + "period"));
    }
    // page signal, handler it reaches
    const std::vector<std::pair<const char*, std::string>> page_signals{
        {"breakdown_period_changed", "breakdown period"},
        {"expense_trend_category_changed", "expense category"},
        {"expense_trend_subcategory_changed", "expense subcategory"},
        {"expense_trend_period_changed", "expense period"},
        {"income_trend_category_changed", "income category"},
        {"income_trend_subcategory_changed", "income subcategory"},
        {"income_trend_period_changed", "income period"},
    };
    for (const auto& [signal, handler] : page_signals) {
        raised.clear();
        // Raises the signal by name; the result is false when the page has no method of that name
        // callable without arguments.
        ASSERT_TRUE(QMetaObject::invokeMethod(shown, signal)) << signal;
        // The whole log is compared, so no call, a second call or a call to the other card's
        // handler each fails. After income_trend_period_changed it must hold "income period" and
        // nothing else.
        EXPECT_EQ(raised, std::vector<std::string>{handler}) << signal;
    }
}

}  // namespace
}  // namespace quillmoor::app
