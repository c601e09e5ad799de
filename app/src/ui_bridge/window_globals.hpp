#pragma once

#include <QtCore/qobject.h>
#include <QtQml/qqmlengine.h>

namespace quillmoor::app {

class CalendarSupport;
class RegionalFormat;
class StylePalette;
class Theme;
class UiLanguage;

// The globals of one window: every window has its own engine, and the engine's
// singletons are these instances, so two windows never share a Theme. Popups live in
// their window's engine and so read the same instances.
class WindowGlobals : public QObject {
    Q_OBJECT

public:
    // The engine's globals, created with their defaults on first use.
    static WindowGlobals* of(QQmlEngine* engine);

    Theme* theme() const { return theme_; }
    StylePalette* style_palette() const { return style_palette_; }
    RegionalFormat* regional_format() const { return regional_format_; }
    UiLanguage* ui_language() const { return ui_language_; }
    CalendarSupport* calendar_support() const { return calendar_support_; }

    // Sets the palette's colour scheme from the theme: dark for the Dark theme, else light.
    void apply_color_scheme();

private:
    explicit WindowGlobals(QQmlEngine* engine);

    Theme* theme_;
    StylePalette* style_palette_;
    RegionalFormat* regional_format_;
    UiLanguage* ui_language_;
    CalendarSupport* calendar_support_;
};

}  // namespace quillmoor::app
