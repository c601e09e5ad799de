#include "input_watch.hpp"

#include <QtCore/qcoreapplication.h>
#include <QtCore/qpointer.h>
#include <QtGui/qevent.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include "presses.hpp"
#include "row_walk.hpp"
#include "window_keeper.hpp"

namespace quillmoor::app::keyboard {

namespace {

// A toolkit control focused by a click shows its focus only once it is reached by a key:
// after any key (Escape closing its list, a letter choosing an entry) the user is on the
// keyboard and sees where it is.
void show_focus_after_key(const QPointer<QQuickWindow>& window) {
    if (!window) return;
    QQuickItem* control = window->activeFocusItem();
    for (int level = 0; control != nullptr && level < 3 && !control->inherits("QQuickControl"); ++level) {
        control = control->parentItem();
    }
    if (control == nullptr || !control->inherits("QQuickControl") || control->property("visualFocus").toBool() ||
        !control->hasActiveFocus()) {
        return;
    }
    control->setProperty("focusReason", static_cast<int>(Qt::TabFocusReason));
}

// A key pressed: what a key opens comes from where the keyboard is, not from the last click,
// and the control a click focused shows its focus from now on.
void mark_key_press(QQuickWindow* window, const QKeyEvent& key) {
    note_key_input(key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab);
    if (window != nullptr) {
        QMetaObject::invokeMethod(
            window, [window = QPointer(window)] { show_focus_after_key(window); }, Qt::QueuedConnection);
    }
}

// One key is one press: its release goes only where its press went. A key that opened a
// surface, or moved the keyboard otherwise, does nothing more where the keyboard went (Space
// on "+ Transaction" would open the list of the editor's first choice as it comes up: a choice
// opens its list on the release).
class OneKeyOnePress {
public:
    // Notes the key pressed and what held the keyboard as it was pressed.
    void pressed(QQuickWindow* window, const QKeyEvent& key) {
        if (!key.isAutoRepeat()) pressed_ = {window, key.key(), window->activeFocusItem()};
    }
    // Whether the release of `key` is dropped: the keyboard moved since its press.
    bool drops_release(QQuickWindow* window, const QKeyEvent& key) {
        if (window == nullptr || key.isAutoRepeat() || pressed_.window != window || pressed_.key != key.key()) {
            return false;
        }
        const bool moved = window->activeFocusItem() != pressed_.focus.data();
        pressed_ = {};
        return moved;
    }

private:
    // The last key pressed and not yet released, and what held the keyboard as it was pressed.
    struct PressedKey {
        QPointer<QQuickWindow> window;
        int key = 0;
        QPointer<QQuickItem> focus;
    };
    PressedKey pressed_;
};

// The application's filter over every window's input, whether or not a surface is there yet:
// each kind of input goes to the part that answers it.
class InputWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* const window = qobject_cast<QQuickWindow*>(watched);
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonRelease && window != nullptr) {
            note_click_release(window, *static_cast<const QMouseEvent*>(event));
        }
        if (type == QEvent::MouseButtonPress) {
            // The user is on the mouse.
            note_pointer_input();
            note_act(window);
        }
        if (type == QEvent::KeyPress) {
            const auto& key = *static_cast<const QKeyEvent*>(event);
            note_act(window);
            mark_key_press(window, key);
            if (window != nullptr) {
                keys_.pressed(window, key);
                if (walk_rows(*window, key)) return true;
            }
        }
        if (type == QEvent::KeyRelease && keys_.drops_release(window, *static_cast<const QKeyEvent*>(event))) {
            return true;
        }
        // Each window's keeper, made as the window is first shown or used.
        const bool first_use = type == QEvent::Expose || type == QEvent::KeyPress || type == QEvent::MouseButtonPress ||
                               type == QEvent::FocusIn;
        if (first_use && window != nullptr) keeper_of(window);
        return false;
    }

private:
    OneKeyOnePress keys_;
};

}  // namespace

void watch_inputs() {
    static InputWatch* watch = nullptr;
    if (watch == nullptr && QCoreApplication::instance() != nullptr) {
        watch = new InputWatch(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watch);
    }
}

}  // namespace quillmoor::app::keyboard
