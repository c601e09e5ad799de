/*
 * Supplies the calendar popup with month views as string-keyed variant maps. The handlers turn
 * typed text or a year and month into a view, in a language looked up again at each call, and
 * to_variant packs the result.
 */
#include "date_picker_month_view.hpp"

#include <QtCore/qvariantlist.h>

#include <thread>

#include "calendar_support.hpp"
#include "format.hpp"
#include "platform/local_time.hpp"
#include "text_of.hpp"

namespace quillmoor::app::calendar {

QVariantMap to_variant(const MonthViewData& view) {
    QVariantList days;
    days.reserve(static_cast<qsizetype>(view.days.size()));
    for (const int day : view.days) days.append(day);
    return {{QStringLiteral("title"), text_of(view.title)},
            {QStringLiteral("days"), days},
            {QStringLiteral("month"), view.month},
            {QStringLiteral("year"), view.year}};
}

void install_month_view_handlers(CalendarSupport& support, MainWindowWeak window) {
    const auto ui_thread = std::this_thread::get_id();
    const auto language = [ui_thread, window] {
        // The thread test comes before window.data(), so a call from another thread gets French
        // without touching the window.
        if (std::this_thread::get_id() != ui_thread) return DataLanguage::French;
        const MainWindow* const main_window = window.data();
        return main_window != nullptr ? main_window->language() : DataLanguage::French;
    };
    support.on_month_view_for_month(
        [language](int year, int month) { return to_variant(month_view(year, month, language())); });
    support.on_month_view_for_date([language](const QString& text) {
        const std::string typed = text.toStdString();
        // One reading of today serves both the view and the day below, so the two agree even when
        // midnight passes between them.
        const domain::CalendarDate today = platform::local_today();
        QVariantMap view = to_variant(month_view_for_text(typed, language(), today));
        // The day the popup's keyboard starts from: the typed one, or today.
        if (view.value(QStringLiteral("month")).toInt() != 0) {
            // A view whose month is 0 is returned without a `day` key.
            view.insert(QStringLiteral("day"), static_cast<int>(date_of_text(typed, today).day()));
        }
        return view;
    });
    // Text that short_year_in_full cannot complete gives a null QString, so the caller sees an
    // empty result.
    support.on_written_in_full([](const QString& text) {
        const auto full = format::short_year_in_full(text.toStdString());
        return full ? text_of(*full) : QString();
    });
}

}  // namespace quillmoor::app::calendar
