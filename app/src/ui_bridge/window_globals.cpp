/*
 * Builds one window's set of singleton objects on first request and ties their lifetime to the
 * engine through QObject parentage. Theme changes are passed on to the style palette as light or
 * dark.
 */
#include "window_globals.hpp"

#include "calendar_support.hpp"
#include "input_watch.hpp"
#include "regional_format.hpp"
#include "style_palette.hpp"
#include "theme.hpp"
#include "theme_colors.hpp"
#include "ui_language.hpp"

namespace quillmoor::app {

namespace {

// The engine must not delete what its window owns.
template <typename T>
T* owned_by_window(T* object) {
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

}  // namespace

WindowGlobals* WindowGlobals::of(QQmlEngine* engine) {
    // The engine's direct children serve as the registry: the constructor parents the new object
    // to the engine, so the next call finds it and callers delete nothing.
    if (auto* existing = engine->findChild<WindowGlobals*>(QString(), Qt::FindDirectChildrenOnly)) {
        return existing;
    }
    return new WindowGlobals(engine);
}

WindowGlobals::WindowGlobals(QQmlEngine* engine)
    : QObject(engine), theme_(owned_by_window(new Theme(this))),
      style_palette_(owned_by_window(new StylePalette(this))),
      regional_format_(owned_by_window(new RegionalFormat(this))), ui_language_(owned_by_window(new UiLanguage(this))),
      calendar_support_(owned_by_window(new CalendarSupport(this))) {
    connect(theme_, &Theme::theme_index_changed, this, &WindowGlobals::apply_color_scheme);
    TranslationContext::instance().attach_engine(engine);
    keyboard::watch_inputs();
}

void WindowGlobals::apply_color_scheme() {
    // Index 4 selects Dark; 0 to 3, and an index outside the table such as 7, select Light.
    style_palette_->set_color_scheme(is_dark_theme(theme_->theme_index()) ? StylePalette::Dark : StylePalette::Light);
}

}  // namespace quillmoor::app
