#pragma once

#include <QtCore/qobject.h>
#include <QtCore/qpointer.h>

#include <optional>

class QEvent;
class QQuickItem;

namespace quillmoor::app {

// Makes a double click one click on a window: the second press of a double click reaches no
// item. The first click often closes an editor, a dialog or a panel, or changes what a
// button stands for; without the guard the second press lands on whatever now sits under
// the pointer (a row's edit button behind the closed editor) or presses the same button
// again; the release, without its press, clicks nothing. The press goes through where a
// double click means something: over a text field (a word is selected) and over an item
// that opens on it (a folder of the file chooser), which says so with a true
// `opens_on_double_click` property.
//
// Return (or Enter) and Space pressed twice within a double click's time are one press too:
// the first often closes a dialog and hands the keyboard to the button that opened it, which
// the second would press again (the dialog opening once more over the line the first press
// left). A held key is one press. Only a text takes every Space (typed), and only a
// multi-line text every Return (a new line).
//
// A control that only moves a view (a month forward, a month back) writes nothing, ends
// nothing and stays where it is: there each press is the user's own and moves one step, the
// second click of a double click and a second Return or Space as the first. It says so with a
// true `only_moves_view` property; the second press goes through only to the control that
// took the first.
//
// The guard sees the window's events before any filter of the window's own: each surface's
// keys (FormKeys) watch the window too and take a field's Return as the form's main action,
// and that first Return must count as much as one a button answers.
class SingleClickGuard : public QObject {
public:
    // Installs a guard, owned by `window`, for it.
    static void install_on(QObject& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit SingleClickGuard(QObject& window);

    bool drops_press(QObject* watched, QEvent* event) const;
    void note_release(QEvent* event);
    bool drops_key(QObject* watched, QEvent* event);

    // A press of Return, Enter or Space that went through: when, by the events' own clock,
    // and the control moving a view it went to, if it went to one.
    struct KeyPress {
        quint64 time;
        QPointer<const QQuickItem> view_mover;
    };

    QObject* window_;
    std::optional<KeyPress> last_key_press_;
    // The key whose release is dropped with its press.
    std::optional<int> dropping_release_;
    // The item the last click's press went to, read as its release comes.
    QPointer<const QQuickItem> last_clicked_;
};

}  // namespace quillmoor::app
