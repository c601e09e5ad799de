#pragma once

#include <QtCore/qobject.h>
#include <QtQml/qqmlengine.h>

namespace quillmoor::app {

// The window's regional format: position in "fr-FR", "en-US", "es-ES", "pt-PT", "de-DE",
// by which screens choose date patterns and number examples. One instance per engine.
class RegionalFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(int locale_index READ locale_index WRITE set_locale_index NOTIFY locale_index_changed)

public:
    explicit RegionalFormat(QObject* parent);

    static RegionalFormat* create(QQmlEngine* qml_engine, QJSEngine* js_engine);

    int locale_index() const { return locale_index_; }
    Q_INVOKABLE void set_locale_index(int index);

signals:
    void locale_index_changed();

private:
    int locale_index_ = 0;
};

// The name under which the main window's public interface knows this global.
using RegionalSettings = RegionalFormat;

}  // namespace quillmoor::app
