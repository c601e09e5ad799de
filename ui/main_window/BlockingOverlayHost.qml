import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The window-level overlay: a message of the window, or the progress of a restore in the
// interface's language.
Item {
    id: host
    required property MainWindow mw

    BlockingOverlay {
        id: overlay
        objectName: "blocking_overlay"
        width: host.width
        height: host.height
        has_message: host.mw.blocking_message !== ""
        // The progress line is a French back-end text, shown in the interface's language.
        message: host.mw.blocking_message !== ""
                 ? host.mw.blocking_message
                 : BackendMessages.translate_backend_message(host.mw.backup_progress_text, UiLanguage.index)
        onDismiss: host.mw.dismiss_blocking_message()
    }

    Component.onCompleted: overlay.take_keyboard_as_pressed()
}
