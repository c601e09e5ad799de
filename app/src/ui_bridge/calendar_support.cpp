/*
 * Passes the calendar popup's calls on to the handlers the program installs, and answers with an
 * empty text or view where none is installed. The handlers are called directly, so the caller
 * waits for the answer. A month view handler is stored before callbacks_changed is emitted, so a
 * binding that asks again on the signal already reaches the new one.
 */
#include "calendar_support.hpp"

#include <QtCore/qvariantlist.h>

#include <utility>

#include "window_globals.hpp"

namespace quillmoor::app {

CalendarSupport::CalendarSupport(QObject* parent) : QObject(parent) {}

CalendarSupport* CalendarSupport::create(QQmlEngine* qml_engine, QJSEngine*) {
    return WindowGlobals::of(qml_engine)->calendar_support();
}

void CalendarSupport::on_month_view_for_month(ForMonth handler) {
    for_month_ = std::move(handler);
    emit callbacks_changed();
}

void CalendarSupport::on_month_view_for_date(ForDate handler) {
    for_date_ = std::move(handler);
    emit callbacks_changed();
}

// Emits no callbacks_changed, unlike the two view handlers: a binding is not told to ask for its
// text again.
void CalendarSupport::on_written_in_full(InFull handler) { in_full_ = std::move(handler); }

QString CalendarSupport::written_in_full(const QString& date_text) const {
    return in_full_ ? in_full_(date_text) : QString();
}

QVariantMap CalendarSupport::month_view_for_month(int year, int month) const {
    return for_month_ ? for_month_(year, month) : empty_view();
}

QVariantMap CalendarSupport::month_view_for_date(const QString& date_text) const {
    return for_date_ ? for_date_(date_text) : empty_view();
}

QVariantMap CalendarSupport::empty_view() {
    return {{QStringLiteral("title"), QString()},
            {QStringLiteral("days"), QVariantList()},
            {QStringLiteral("month"), 0},
            {QStringLiteral("year"), 0}};
}

}  // namespace quillmoor::app
