/*
 * Holds the current locale index and turns it, or one passed in, into an entry of the shared
 * format table from which dates and figures are described.
 */
#include "regional_format.hpp"

#include <algorithm>

#include "regional_formats.hpp"
#include "window_globals.hpp"

namespace quillmoor::app {

RegionalFormat::RegionalFormat(QObject* parent) : QObject(parent) {}

RegionalFormat* RegionalFormat::create(QQmlEngine* qml_engine, QJSEngine*) {
    return WindowGlobals::of(qml_engine)->regional_format();
}

void RegionalFormat::set_locale_index(int index) {
    if (index == locale_index_) {
        return;
    }
    // Kept as given, even out of range; format_of bounds it at each read.
    locale_index_ = index;
    emit locale_index_changed();
}

namespace {

const regional::Format& format_of(int index) {
    // Bounded before the narrowing cast, which would wrap 257 to 1, en-US; 255 lies past the
    // table, so format_at falls back to the first format.
    return regional::format_at(index < 0 ? std::uint8_t{0} : static_cast<std::uint8_t>(std::min(index, 255)));
}

}  // namespace

bool RegionalFormat::month_first() const { return regional::month_first(format_of(locale_index_)); }

QString RegionalFormat::date_separator() const {
    return QString(QLatin1Char(regional::date_separator(format_of(locale_index_))));
}

QString RegionalFormat::decimal_example(int hundredths, int locale_index, bool grouped) const {
    // An example is never negative: a field's example shows how its figures are written.
    const auto magnitude = static_cast<unsigned>(std::max(hundredths, 0));
    // A copy, because the table's entry is constant and the separator may be cleared below.
    regional::Format format = format_of(locale_index);
    if (!grouped) {
        format.group_separator = '\0';
    }
    // With decimals on, 5 hundredths read "0,05" in fr-FR.
    return QString::fromStdString(regional::figure(magnitude, true, format));
}

}  // namespace quillmoor::app
