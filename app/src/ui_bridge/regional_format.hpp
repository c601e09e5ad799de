#pragma once

#include <QtCore/qobject.h>
#include <QtQml/qqmlengine.h>

namespace quillmoor::app {

// The window's regional format: position in "fr-FR", "en-US", "es-ES", "pt-PT", "de-DE"
// (regional_formats.hpp). Screens read from it how a date is ordered and separated and how a
// figure they give as an example is written, never the index itself: what they show is then
// what the program writes and reads back. One instance per engine.
class RegionalFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(int locale_index READ locale_index WRITE set_locale_index NOTIFY locale_index_changed)
    // Whether a date begins with its month ("03/05/2025").
    Q_PROPERTY(bool month_first READ month_first NOTIFY locale_index_changed)
    // What stands between a date's day, month and year: "/", "." in de-DE.
    Q_PROPERTY(QString date_separator READ date_separator NOTIFY locale_index_changed)

public:
    explicit RegionalFormat(QObject* parent);

    static RegionalFormat* create(QQmlEngine* qml_engine, QJSEngine* js_engine);

    int locale_index() const { return locale_index_; }
    Q_INVOKABLE void set_locale_index(int index);
    bool month_first() const;
    QString date_separator() const;

    // The figure of `hundredths` as the regional format of `locale_index` writes it, as a
    // field's example: 12542 is "125,42", "125.42" in en-US. The format is an argument
    // (`RegionalFormat.locale_index`) so that a binding calling it is evaluated again when
    // the format changes. An ungrouped example ("350000,00") shows a large amount as it is most
    // simply typed, without the format's thousands separators.
    Q_INVOKABLE QString decimal_example(int hundredths, int locale_index, bool grouped = true) const;

signals:
    void locale_index_changed();

private:
    int locale_index_ = 0;
};

// The name under which the main window's public interface knows this global.
using RegionalSettings = RegionalFormat;

}  // namespace quillmoor::app
