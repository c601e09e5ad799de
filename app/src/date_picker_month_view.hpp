#pragma once

#include <QtCore/qvariant.h>

#include "calendar.hpp"
#include "main_window.hpp"

namespace quillmoor::app {
class CalendarSupport;
}

namespace quillmoor::app::calendar {

// The month view as the calendar popup reads it: {title, days, month, year}.
[[nodiscard]] QVariantMap to_variant(const MonthViewData& view);

// Installs both month-view callbacks on the main window's calendar global (on the UI
// thread); the view of a typed date also holds its `day` (today's where the text is no
// date), where the popup's keyboard starts. Titles follow the main window's language while
// it exists and the call comes from the UI thread; otherwise they are French.
void install_month_view_handlers(CalendarSupport& support, MainWindowWeak window);

}  // namespace quillmoor::app::calendar
