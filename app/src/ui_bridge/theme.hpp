#pragma once

#include <QtCore/qobject.h>
#include <QtCore/qurl.h>
#include <QtGui/qcolor.h>
#include <QtQml/qqmlengine.h>

namespace quillmoor::app {

// The window's colour theme: one index, every colour and the background picture bound to
// it. Each window's engine has its own instance (see WindowGlobals).
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(int theme_index READ theme_index WRITE set_theme_index NOTIFY theme_index_changed)
    Q_PROPERTY(QColor background READ background NOTIFY theme_index_changed)
    Q_PROPERTY(QColor border_subtle READ border_subtle NOTIFY theme_index_changed)
    Q_PROPERTY(QColor border READ border NOTIFY theme_index_changed)
    Q_PROPERTY(QColor separator READ separator NOTIFY theme_index_changed)
    Q_PROPERTY(QColor teal READ teal NOTIFY theme_index_changed)
    Q_PROPERTY(QColor violet READ violet NOTIFY theme_index_changed)
    Q_PROPERTY(QUrl background_image READ background_image NOTIFY theme_index_changed)
    Q_PROPERTY(QColor error READ error NOTIFY theme_index_changed)
    Q_PROPERTY(QColor success READ success NOTIFY theme_index_changed)
    Q_PROPERTY(QColor accent READ accent NOTIFY theme_index_changed)
    Q_PROPERTY(QColor accent_soft READ accent_soft NOTIFY theme_index_changed)
    Q_PROPERTY(QColor surface READ surface NOTIFY theme_index_changed)
    Q_PROPERTY(QColor surface_muted READ surface_muted NOTIFY theme_index_changed)
    Q_PROPERTY(QColor hover READ hover NOTIFY theme_index_changed)
    Q_PROPERTY(QColor text READ text NOTIFY theme_index_changed)
    Q_PROPERTY(QColor text_muted READ text_muted NOTIFY theme_index_changed)

    // The names under which the main window's side bar knows some of these roles.
    Q_PROPERTY(QColor hover_background READ hover_background NOTIFY theme_index_changed)
    Q_PROPERTY(QColor danger READ error NOTIFY theme_index_changed)
    Q_PROPERTY(QUrl logo READ background_image NOTIFY theme_index_changed)
    // True for the Dark theme: components choose their own two-way colours by it.
    Q_PROPERTY(bool dark READ dark NOTIFY theme_index_changed)

    // The push button's fixed colours.
    Q_PROPERTY(QColor button_primary READ button_primary NOTIFY theme_index_changed)
    Q_PROPERTY(QColor button_primary_hovered READ button_primary_hovered NOTIFY theme_index_changed)
    Q_PROPERTY(QColor button_primary_pressed READ button_primary_pressed NOTIFY theme_index_changed)
    Q_PROPERTY(QColor button_danger_fill READ button_danger_fill NOTIFY theme_index_changed)
    Q_PROPERTY(QColor button_secondary_fill READ button_secondary_fill NOTIFY theme_index_changed)
    Q_PROPERTY(QColor button_label READ button_label NOTIFY theme_index_changed)
    Q_PROPERTY(QColor button_disabled READ button_disabled NOTIFY theme_index_changed)

public:
    // No default constructor: Qt 6.4 would prefer it to create() and give the engine a
    // theme of its own instead of the window's.
    explicit Theme(QObject* parent);

    // The instance that belongs to the engine's window.
    static Theme* create(QQmlEngine* qml_engine, QJSEngine* js_engine);

    int theme_index() const { return theme_index_; }
    void set_theme_index(int index);

    QColor background() const;
    QColor border_subtle() const;
    QColor border() const;
    QColor separator() const;
    QColor teal() const;
    QColor violet() const;
    QUrl background_image() const;
    QColor error() const;
    QColor success() const;
    QColor accent() const;
    QColor accent_soft() const;
    QColor surface() const;
    QColor surface_muted() const;
    QColor hover() const;
    QColor text() const;
    QColor text_muted() const;
    QColor hover_background() const;
    bool dark() const;

    QColor button_primary() const;
    QColor button_primary_hovered() const;
    QColor button_primary_pressed() const;
    QColor button_danger_fill() const;
    QColor button_secondary_fill() const;
    QColor button_label() const;
    QColor button_disabled() const;

signals:
    void theme_index_changed();

private:
    int theme_index_ = 0;
};

}  // namespace quillmoor::app
