/*
 * Checks the month data that a date picker gets through its QML engine's `CalendarSupport`. Until
 * handlers are installed, each query answers with the empty view. Once they are, a query gives a
 * title, month, year and day cells, with the title's language depending on the calling thread and
 * on whether the main window still exists.
 */
#include <QtCore/qvariantlist.h>
#include <QtQml/qqmlengine.h>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "calendar_support.hpp"
#include "date_picker_month_view.hpp"
#include "format.hpp"
#include "window_globals.hpp"

namespace quillmoor::app {
namespace {

QString title(const QVariantMap& view) { return view.value(QStringLiteral("title")).toString(); }

TEST(CalendarSupportTest, EachWindowHasItsOwnGlobalAndItAnswersTheEmptyViewUntilInstalled) {
    QQmlEngine engine;
    CalendarSupport* support = CalendarSupport::create(&engine, nullptr);
    ASSERT_NE(support, nullptr);
    EXPECT_EQ(support, WindowGlobals::of(&engine)->calendar_support());
    QQmlEngine other;
    EXPECT_NE(CalendarSupport::create(&other, nullptr), support);

    EXPECT_EQ(support->month_view_for_month(2025, 1), CalendarSupport::empty_view());
    EXPECT_EQ(support->month_view_for_date(QStringLiteral("31/12/2024")), CalendarSupport::empty_view());
}

TEST(CalendarSupportTest, InstalledHandlersFollowTheMainWindowsLanguageOnTheUiThreadOnly) {
    // Index 0 gives the French titles expected below wherever the window's own language, index 1
    // (English), does not apply.
    format::set_current_locale(0);
    QQmlEngine engine;
    CalendarSupport& support = *WindowGlobals::of(&engine)->calendar_support();
    auto window = std::make_unique<MainWindow>(nullptr);
    window->set_language_index(1);

    int changes = 0;
    QObject::connect(&support, &CalendarSupport::callbacks_changed, [&] { ++changes; });
    calendar::install_month_view_handlers(support, window.get());
    EXPECT_GE(changes, 1);

    // Month 0 rolls back into the year before: (2025, 0) becomes month 12 of 2024.
    const QVariantMap december = support.month_view_for_month(2025, 0);
    EXPECT_EQ(title(december), QStringLiteral("December 2024"));
    EXPECT_EQ(december.value(QStringLiteral("month")).toInt(), 12);
    EXPECT_EQ(december.value(QStringLiteral("year")).toInt(), 2024);
    const QVariantList days = december.value(QStringLiteral("days")).toList();
    ASSERT_EQ(days.size(), 42);
    // Weeks start on Monday, so a Sunday the 1st falls in the seventh cell, index 6, and cells
    // before it hold 0.
    EXPECT_EQ(days.at(6).toInt(), 1);  // 1 December 2024 is a Sunday
    EXPECT_EQ(days.at(0).toInt(), 0);

    EXPECT_EQ(title(support.month_view_for_date(QStringLiteral("31/12/2024"))), QStringLiteral("December 2024"));
    EXPECT_EQ(support.month_view_for_month(10000, 1), calendar::to_variant(calendar::MonthViewData{}));

    QVariantMap from_worker;
    // The join comes before `from_worker` is read, so the two threads never touch it together.
    std::thread worker([&] { from_worker = support.month_view_for_month(2025, 1); });
    worker.join();
    EXPECT_EQ(title(from_worker), QStringLiteral("Janvier 2025"));

    // The handlers outlast the window they were given and must still answer, now in French.
    window.reset();
    EXPECT_EQ(title(support.month_view_for_month(2025, 1)), QStringLiteral("Janvier 2025"));
}

}  // namespace
}  // namespace quillmoor::app
