#pragma once

#include <QtCore/qobject.h>

#include <optional>

class QEvent;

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
// Return (or Enter) pressed twice within a double click's time is one press too: the first
// often closes a dialog and hands the keyboard to the button that opened it, which the
// second would press again (the dialog opening once more over the line the first press
// left). A held Return is one press. Only a multi-line text takes every Return (a new line).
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

    static bool drops_press(QObject* watched, QEvent* event);
    bool drops_return(QObject* watched, QEvent* event);

    QObject* window_;
    // When the last Return that went through was pressed, by the events' own clock.
    std::optional<quint64> last_return_;
    // The release of a dropped Return is dropped with it.
    bool dropping_release_ = false;
};

}  // namespace quillmoor::app
