#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

#include "window_interface.hpp"

// The unlock window's state. `error_kind`: why the last attempt failed, a value of
// QUILLMOOR_UNLOCK_ERROR_KINDS (editor_values.hpp); a value off the list reads as a file that
// cannot be read.
#define QUILLMOOR_UNLOCK_PROPERTIES(VALUE, LIST) \
    VALUE(bool, checking, false)                 \
    VALUE(int, error_kind, 0)                    \
    VALUE(QString, password, QString())          \
    VALUE(QString, file_label, QString())        \
    VALUE(qreal, minimum_width, 0)               \
    VALUE(qreal, minimum_height, 0)              \
    VALUE(qreal, preferred_width, 0)             \
    VALUE(qreal, preferred_height, 0)

#define QUILLMOOR_UNLOCK_CALLBACKS(CALLBACK)                      \
    CALLBACK(void, unlock, (const QString& password), (password)) \
    CALLBACK(void, open_other_file, (), ())

namespace quillmoor::app {

// The interface object of the window that asks for the opening password of a protected
// data file. It checks nothing itself: it hands the typed password to the start-up code
// and shows what that code reports back.
class UnlockWindow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the unlock window is created by the program")

public:
    explicit UnlockWindow(QObject* parent = nullptr);
    ~UnlockWindow() override;

    UnlockWindow(const UnlockWindow&) = delete;
    UnlockWindow& operator=(const UnlockWindow&) = delete;

    [[nodiscard]] QPointer<UnlockWindow> as_weak() { return QPointer<UnlockWindow>(this); }

    // Enter in the password field and the unlock button: hands the password over, unless a
    // check is already running or nothing was typed. The password is passed as typed,
    // spaces included.
    Q_INVOKABLE void submit_password();

    // Overwrites the typed password: the window is done with it.
    void wipe_password();

    QUILLMOOR_UNLOCK_PROPERTIES(QUILLMOOR_IFACE_DECLARE_VALUE, QUILLMOOR_IFACE_DECLARE_LIST)
    QUILLMOOR_UNLOCK_CALLBACKS(QUILLMOOR_IFACE_DECLARE_CALLBACK)
};

}  // namespace quillmoor::app
