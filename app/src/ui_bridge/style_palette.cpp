/*
 * Supplies the standard widgets' colours, most of them as a light and a dark value chosen at each
 * read by dark(). The only state is the colour scheme: setting it emits the one change signal that
 * the properties share, and bindings then read their colours again. With no fixed scheme, the
 * lightness of the system's window colour decides.
 */
#include "style_palette.hpp"

#include <QtGui/qguiapplication.h>
#include <QtGui/qpalette.h>

#include "window_globals.hpp"

namespace quillmoor::app {

namespace {

// Both values are 0xAARRGGBB and the alpha byte counts: 0xFFF0F0F0 is opaque, whereas 0x00F0F0F0
// would be invisible.
QColor by_scheme(bool dark, QRgb light_value, QRgb dark_value) {
    return QColor::fromRgba(dark ? dark_value : light_value);
}

// Replaces whatever alpha `rgb` had, so plain 0xRRGGBB values can be given; 0x000000 with 115
// becomes 0x73000000.
constexpr QRgb with_alpha(QRgb rgb, int alpha) { return qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), alpha); }

// Qt 6.4 has no colour-scheme query: a dark system palette is one with a dark window colour.
bool system_is_dark() {
    // Without a GUI application there is no palette to ask, and the scheme counts as light.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return false;
    }
    // Lightness runs from 0 to 255: a window of 0x202020 gives 32 and is dark, one of 0xEFEFEF
    // gives 239 and is light.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

}  // namespace

StylePalette::StylePalette(QObject* parent) : QObject(parent) {}

StylePalette* StylePalette::create(QQmlEngine* qml_engine, QJSEngine*) {
    return WindowGlobals::of(qml_engine)->style_palette();
}

void StylePalette::set_color_scheme(int scheme) {
    if (scheme == color_scheme_) {
        // An unchanged value emits nothing, which spares every bound colour a new evaluation.
        return;
    }
    color_scheme_ = scheme;
    emit color_scheme_changed();
}

bool StylePalette::dark() const {
    switch (color_scheme_) {
    case Dark: return true;
    case Light: return false;
    // Takes FollowSystem and any other number, as the setter does not limit the range.
    default: return system_is_dark();
    }
}

QColor StylePalette::alternate_background() const { return by_scheme(dark(), 0xFFF0F0F0, 0xFF2C2C2C); }
QColor StylePalette::border() const { return by_scheme(dark(), with_alpha(0x000000, 115), with_alpha(0xFFFFFF, 20)); }
QColor StylePalette::foreground() const { return by_scheme(dark(), with_alpha(0x000000, 230), 0xFFFFFFFF); }
QColor StylePalette::window() const { return by_scheme(dark(), 0xFFEFEFEF, 0xFF202020); }
QColor StylePalette::window_text() const { return by_scheme(dark(), 0xFF1B1B1B, 0xFFFFFFFF); }
QColor StylePalette::base() const { return by_scheme(dark(), 0xFFFFFFFF, 0xFF2B2B2B); }
QColor StylePalette::text() const { return by_scheme(dark(), 0xFF1B1B1B, 0xFFFFFFFF); }
QColor StylePalette::button() const { return by_scheme(dark(), 0xFFFBFBFB, 0xFF373737); }
QColor StylePalette::button_text() const { return by_scheme(dark(), 0xFF1B1B1B, 0xFFFFFFFF); }
QColor StylePalette::mid() const { return by_scheme(dark(), 0xFFB8B8B8, 0xFF5A5A5A); }
QColor StylePalette::light() const { return by_scheme(dark(), 0xFFFFFFFF, 0xFF4A4A4A); }
QColor StylePalette::shadow() const { return by_scheme(dark(), 0xFF767676, 0xFF000000); }
QColor StylePalette::placeholder_text() const { return by_scheme(dark(), 0xFF767676, 0xFFA0A0A0); }
QColor StylePalette::accent() const {
    // The system accent where the platform reports one, as the standard widgets expect.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        // Does not depend on color_scheme_: a fixed dark or light scheme leaves the accent as it
        // is.
        return QGuiApplication::palette().color(QPalette::Highlight);
    }
    return QColor::fromRgb(0x308CC6);
}
QColor StylePalette::accent_text() const { return QColor::fromRgb(0xFFFFFF); }

}  // namespace quillmoor::app
