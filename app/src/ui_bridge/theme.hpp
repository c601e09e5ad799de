#pragma once

#include <QtCore/qobject.h>
#include <QtCore/qurl.h>
#include <QtGui/qcolor.h>
#include <QtQml/qqmlengine.h>

#include "theme_colors.hpp"

#define QUILLMOOR_THEME_DECLARE_PROPERTY(role, row) Q_PROPERTY(QColor role READ role NOTIFY theme_index_changed)

namespace quillmoor::app {

// The window's colour theme: one index, every colour and the background picture bound to
// it. Each window's engine has its own instance (see WindowGlobals).
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(int theme_index READ theme_index WRITE set_theme_index NOTIFY theme_index_changed)
    QUILLMOOR_THEME_COLOURS(QUILLMOOR_THEME_DECLARE_PROPERTY)
    QUILLMOOR_THEME_TRANSLUCENT_COLOURS(QUILLMOOR_THEME_DECLARE_PROPERTY)
    Q_PROPERTY(QUrl background_image READ background_image NOTIFY theme_index_changed)

    // The names under which the main window's side bar knows some of these roles.
    Q_PROPERTY(QColor danger READ error NOTIFY theme_index_changed)
    Q_PROPERTY(QUrl logo READ background_image NOTIFY theme_index_changed)
    // True for the Dark theme: components choose their own two-way colours by it.
    Q_PROPERTY(bool dark READ dark NOTIFY theme_index_changed)

public:
    // No default constructor: Qt 6.4 would prefer it to create() and give the engine a
    // theme of its own instead of the window's.
    explicit Theme(QObject* parent);

    // The instance that belongs to the engine's window.
    static Theme* create(QQmlEngine* qml_engine, QJSEngine* js_engine);

    int theme_index() const { return theme_index_; }
    void set_theme_index(int index);

#define QUILLMOOR_THEME_DECLARE_GETTER(role, row) QColor role() const;
    QUILLMOOR_THEME_COLOURS(QUILLMOOR_THEME_DECLARE_GETTER)
    QUILLMOOR_THEME_TRANSLUCENT_COLOURS(QUILLMOOR_THEME_DECLARE_GETTER)
#undef QUILLMOOR_THEME_DECLARE_GETTER
    QUrl background_image() const;
    bool dark() const;
    // The accent colour of another theme than the active one (a theme tile's swatch); an
    // index outside the five gives Blue's.
    Q_INVOKABLE QColor accent_of(int theme_index) const;
    // The colour of a category row of the analysis page. Bindings pass Theme.theme_index
    // so that they follow a theme change.
    Q_INVOKABLE QColor category_color(int colour_index, int theme_index) const;
    // A coloured text on a tinted fill (a selected or a weekend day of the calendar): the
    // colour its kind gives, moved toward the theme's text colour only as far as it must go
    // to be read on that fill, so the kind still shows in its hue. Bindings pass
    // Theme.theme_index so that they follow a theme change.
    Q_INVOKABLE QColor readable_on(const QColor& ink, const QColor& ground, int theme_index) const;

signals:
    void theme_index_changed();

private:
    int theme_index_ = 0;
};

}  // namespace quillmoor::app
