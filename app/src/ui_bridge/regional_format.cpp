#include "regional_format.hpp"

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
    locale_index_ = index;
    emit locale_index_changed();
}

}  // namespace quillmoor::app
