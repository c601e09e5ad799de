#pragma once

#include <QtCore/qobject.h>
#include <QtGui/qcolor.h>
#include <QtQml/qqmlengine.h>

namespace quillmoor::app {

// The palette of the toolkit's standard widgets (text fields, combo boxes, scroll bars,
// popups). The program only chooses its colour scheme, which follows the theme, and reads
// three of its colours for the tooltip bubble. One instance per window's engine.
class StylePalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum ColorScheme { FollowSystem = 0, Dark = 1, Light = 2 };
    Q_ENUM(ColorScheme)

private:
    Q_PROPERTY(int color_scheme READ color_scheme WRITE set_color_scheme NOTIFY color_scheme_changed)
    Q_PROPERTY(bool dark READ dark NOTIFY color_scheme_changed)
    Q_PROPERTY(QColor alternate_background READ alternate_background NOTIFY color_scheme_changed)
    Q_PROPERTY(QColor border READ border NOTIFY color_scheme_changed)
    Q_PROPERTY(QColor foreground READ foreground NOTIFY color_scheme_changed)

    // The rest of the standard widgets' palette; the window root hands these to the toolkit.
    Q_PROPERTY(QColor window READ window NOTIFY color_scheme_changed)
    Q_PROPERTY(QColor window_text READ window_text NOTIFY color_scheme_changed)
    Q_PROPERTY(QColor base READ base NOTIFY color_scheme_changed)
    Q_PROPERTY(QColor text READ text NOTIFY color_scheme_changed)
    Q_PROPERTY(QColor button READ button NOTIFY color_scheme_changed)
    Q_PROPERTY(QColor button_text READ button_text NOTIFY color_scheme_changed)
    Q_PROPERTY(QColor mid READ mid NOTIFY color_scheme_changed)
    Q_PROPERTY(QColor light READ light NOTIFY color_scheme_changed)
    Q_PROPERTY(QColor shadow READ shadow NOTIFY color_scheme_changed)
    Q_PROPERTY(QColor placeholder_text READ placeholder_text NOTIFY color_scheme_changed)
    Q_PROPERTY(QColor accent READ accent NOTIFY color_scheme_changed)
    Q_PROPERTY(QColor accent_text READ accent_text NOTIFY color_scheme_changed)

public:
    explicit StylePalette(QObject* parent);

    static StylePalette* create(QQmlEngine* qml_engine, QJSEngine* js_engine);

    int color_scheme() const { return color_scheme_; }
    void set_color_scheme(int scheme);
    // Follows the chosen scheme, or the system's when the scheme follows the system.
    bool dark() const;

    QColor alternate_background() const;
    QColor border() const;
    QColor foreground() const;
    QColor window() const;
    QColor window_text() const;
    QColor base() const;
    QColor text() const;
    QColor button() const;
    QColor button_text() const;
    QColor mid() const;
    QColor light() const;
    QColor shadow() const;
    QColor placeholder_text() const;
    QColor accent() const;
    QColor accent_text() const;

signals:
    void color_scheme_changed();

private:
    int color_scheme_ = FollowSystem;
};

}  // namespace quillmoor::app
