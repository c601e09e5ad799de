/*
 * Looks up the window's colours and background picture in the theme table by the current theme
 * index, and works out readable variants of a colour. Setting the index emits the change signal.
 * The methods that take a theme index of their own use that one and not the stored one.
 */
#include "theme.hpp"

#include <cmath>

#include "colour_contrast.hpp"
#include "theme_colors.hpp"
#include "window_globals.hpp"

namespace quillmoor::app {

namespace {

// Ignores the alpha byte of the table value and gives an opaque colour; rgba keeps it, for the
// translucent roles.
QColor rgb(const ThemeRow& row, int theme_index) { return QColor::fromRgb(pick(row, theme_index)); }
QColor rgba(const ThemeRow& row, int theme_index) { return QColor::fromRgba(pick(row, theme_index)); }

// How finely a colour is moved toward the text colour: in twentieths of the way.
constexpr int kReadableSteps = 20;

// Whole 8-bit steps, as the colour is drawn: the contrast judged is the one shown.
QColor mixed(const QColor& from, const QColor& to, double share) {
    // From 200 toward 27 with a share of 0.05 this gives 191.35, drawn as 191.
    const auto part = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return QColor::fromRgb(part(from.red(), to.red()), part(from.green(), to.green()), part(from.blue(), to.blue()));
}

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

// Each role of the list becomes one getter that reads the row of the same name in theme_table.
#define QUILLMOOR_THEME_DEFINE_GETTER(role, row) \
    QColor Theme::role() const { return rgb(theme_table.role, theme_index_); }
QUILLMOOR_THEME_COLOURS(QUILLMOOR_THEME_DEFINE_GETTER)
#undef QUILLMOOR_THEME_DEFINE_GETTER
#define QUILLMOOR_THEME_DEFINE_TRANSLUCENT_GETTER(role, row) \
    QColor Theme::role() const { return rgba(theme_table.role, theme_index_); }
QUILLMOOR_THEME_TRANSLUCENT_COLOURS(QUILLMOOR_THEME_DEFINE_TRANSLUCENT_GETTER)
#undef QUILLMOOR_THEME_DEFINE_TRANSLUCENT_GETTER

QUrl Theme::background_image() const {
    return QUrl(QString::fromLatin1(theme_picture_urls[static_cast<std::size_t>(theme_column(theme_index_))]));
}
bool Theme::dark() const { return is_dark_theme(theme_index_); }
QColor Theme::accent_of(int theme_index) const { return rgb(theme_table.accent, theme_index); }
QColor Theme::category_color(int colour_index, int theme_index) const {
    return QColor::fromRgb(category_colour(colour_index, theme_index));
}
// Returns the colour nearest to `ink` that has enough contrast on `ground`, going toward the
// theme's text colour. At step 5 the share is 0.25, so a channel of 200 heading for 0 is tried as
// 150.
QColor Theme::readable_on(const QColor& ink, const QColor& ground, int theme_index) const {
    const QColor text = rgb(theme_table.text, theme_index);
    for (int step = 0; step < kReadableSteps; ++step) {
        // Step 0 tries `ink` untouched, so a colour that is already readable is returned exactly
        // as given.
        const QColor tried = step == 0 ? ink : mixed(ink, text, static_cast<double>(step) / kReadableSteps);
        if (contrast_ratio(tried, ground) >= kReadableTextContrast) return tried;
    }
    // The last resort after 19 twentieths of the way; its own contrast is not measured.
    return text;
}

}  // namespace quillmoor::app
