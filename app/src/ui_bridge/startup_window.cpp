/*
 * Defines the start-up window's members from the property and callback lists of its header, and
 * passes status messages through the translation tables.
 */
#include "startup_window.hpp"

#include "startup_status_texts.hpp"
#include "text_of.hpp"

namespace quillmoor::app {

#define QUILLMOOR_IFACE_CLASS StartupWindow

StartupWindow::StartupWindow(QObject* parent)
    : QObject(parent){QUILLMOOR_STARTUP_PROPERTIES(QUILLMOOR_IFACE_IGNORE, QUILLMOOR_IFACE_CREATE_LIST)}

      StartupWindow::~StartupWindow() = default;

QString StartupWindow::status_text(const QString& message, int language_index) {
    // Must stay a named local: startup_status_line reads these bytes through a view.
    const QByteArray utf8 = message.toUtf8();
    return text_of(
        startup_status_line(std::string_view(utf8.constData(), utf8.size()), ui_language_slot(language_index)));
}

QUILLMOOR_STARTUP_PROPERTIES(QUILLMOOR_IFACE_DEFINE_VALUE, QUILLMOOR_IFACE_DEFINE_LIST)
QUILLMOOR_STARTUP_CALLBACKS(QUILLMOOR_IFACE_DEFINE_CALLBACK)

#undef QUILLMOOR_IFACE_CLASS

}  // namespace quillmoor::app
