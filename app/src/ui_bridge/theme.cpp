#include "theme.hpp"

#include "theme_colors.hpp"
#include "window_globals.hpp"

namespace quillmoor::app {

namespace {

QColor rgb(const ThemeRow& row, int theme_index) { return QColor::fromRgb(pick(row, theme_index)); }

}  // namespace

Theme::Theme(QObject* parent) : QObject(parent) {}

Theme* Theme::create(QQmlEngine* qml_engine, QJSEngine*) { return WindowGlobals::of(qml_engine)->theme(); }

void Theme::set_theme_index(int index) {
    if (index == theme_index_) {
        return;
    }
    theme_index_ = index;
    emit theme_index_changed();
}

QColor Theme::background() const { return rgb(theme_table.background, theme_index_); }
QColor Theme::border_subtle() const { return rgb(theme_table.border_subtle, theme_index_); }
QColor Theme::border() const { return rgb(theme_table.border, theme_index_); }
QColor Theme::separator() const { return dark() ? rgb(theme_table.separator, theme_index_) : border_subtle(); }
QColor Theme::teal() const { return rgb(theme_table.teal, theme_index_); }
QColor Theme::violet() const { return rgb(theme_table.violet, theme_index_); }
QUrl Theme::background_image() const {
    return QUrl(QString::fromLatin1(theme_picture_urls[static_cast<std::size_t>(theme_column(theme_index_))]));
}
QColor Theme::error() const { return rgb(theme_table.error, theme_index_); }
QColor Theme::success() const { return rgb(theme_table.success, theme_index_); }
QColor Theme::accent() const { return rgb(theme_table.accent, theme_index_); }
QColor Theme::accent_soft() const { return rgb(theme_table.accent_soft, theme_index_); }
QColor Theme::surface() const { return rgb(theme_table.surface, theme_index_); }
QColor Theme::surface_muted() const { return rgb(theme_table.surface_muted, theme_index_); }
QColor Theme::hover() const { return rgb(theme_table.hover, theme_index_); }
QColor Theme::text() const { return rgb(theme_table.text, theme_index_); }
QColor Theme::text_muted() const { return rgb(theme_table.text_muted, theme_index_); }
QColor Theme::hover_background() const { return rgb(theme_table.hover_background, theme_index_); }
bool Theme::dark() const { return is_dark_theme(theme_index_); }

QColor Theme::button_primary() const { return rgb(push_button_table.primary, theme_index_); }
QColor Theme::button_primary_hovered() const { return rgb(push_button_table.primary_hovered, theme_index_); }
QColor Theme::button_primary_pressed() const { return rgb(push_button_table.primary_pressed, theme_index_); }
QColor Theme::button_danger_fill() const { return rgb(push_button_table.danger_fill, theme_index_); }
QColor Theme::button_secondary_fill() const { return rgb(push_button_table.secondary_fill, theme_index_); }
QColor Theme::button_label() const { return rgb(push_button_table.label, theme_index_); }
QColor Theme::button_disabled() const { return rgb(push_button_table.disabled, theme_index_); }

}  // namespace quillmoor::app
