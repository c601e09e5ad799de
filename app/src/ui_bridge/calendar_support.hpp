#pragma once

#include <QtCore/qobject.h>
#include <QtCore/qstring.h>
#include <QtCore/qvariant.h>
#include <QtQml/qqmlengine.h>

#include <functional>

namespace quillmoor::app {

// The calendar popup's global: it asks the program for the view of one month. A view is
// a map {title, days (42 integers, Monday first, 0 outside the month), month, year}, and
// the view of a date its `day`; the empty view (no handler installed, or a month out of
// range) has an empty title, no days and month and year 0.
class CalendarSupport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using ForMonth = std::function<QVariantMap(int year, int month)>;
    using ForDate = std::function<QVariantMap(const QString& date_text)>;
    using InFull = std::function<QString(const QString& date_text)>;

    explicit CalendarSupport(QObject* parent);

    static CalendarSupport* create(QQmlEngine* qml_engine, QJSEngine* js_engine);

    // Installing both handlers tells the bindings that used the callbacks to ask again.
    void on_month_view_for_month(ForMonth handler);
    void on_month_view_for_date(ForDate handler);
    void on_written_in_full(InFull handler);

    Q_INVOKABLE QVariantMap month_view_for_month(int year, int month) const;
    Q_INVOKABLE QVariantMap month_view_for_date(const QString& date_text) const;
    // A typed date whose year was written short, as the program reads it, in full; "" for
    // any other text (the field keeps what was typed).
    Q_INVOKABLE QString written_in_full(const QString& date_text) const;

    [[nodiscard]] static QVariantMap empty_view();

signals:
    void callbacks_changed();

private:
    ForMonth for_month_;
    ForDate for_date_;
    InFull in_full_;
};

}  // namespace quillmoor::app
