#include "unlock_window.hpp"

namespace quillmoor::app {

#define QUILLMOOR_IFACE_CLASS UnlockWindow

UnlockWindow::UnlockWindow(QObject* parent) : QObject(parent) {}

// The QML side is gone by now: overwrite the buffer without telling anyone.
UnlockWindow::~UnlockWindow() {
    m_password.fill(QChar(u'\0'));
    m_password.clear();
}

void UnlockWindow::submit_password() {
    if (m_checking || m_password.isEmpty()) {
        return;
    }
    // A copy: the handler typically clears the field while the password is being checked.
    const QString password = m_password;
    unlock(password);
}

void UnlockWindow::wipe_password() {
    // Only the window's own buffer can be overwritten; a copy the handler took is its own.
    if (!m_password.isEmpty()) {
        m_password.fill(QChar(u'\0'));
    }
    set_password(QString());
}

QUILLMOOR_UNLOCK_PROPERTIES(QUILLMOOR_IFACE_DEFINE_VALUE, QUILLMOOR_IFACE_DEFINE_LIST)
QUILLMOOR_UNLOCK_CALLBACKS(QUILLMOOR_IFACE_DEFINE_CALLBACK)

#undef QUILLMOOR_IFACE_CLASS

}  // namespace quillmoor::app
