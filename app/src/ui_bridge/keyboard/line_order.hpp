#pragma once

#include <QtCore/qobject.h>
#include <QtCore/qpointer.h>
#include <QtQmlIntegration/qqmlintegration.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

namespace quillmoor::app {

// Keeps the lines a list has made in the order of its rows among the list's children, the
// order Tab follows: a list makes a line as it comes into view, and one made while the list
// was wheeled back up would otherwise come after the lines below it, so that Tab went up the
// list. The list's titles and what stands under its lines stay where they are.
//
// The line holding the keyboard is the list's current one, which the list keeps made however
// far the wheel turns it out of view: the keyboard stays on it instead of falling to another
// line each time the wheel takes one away. Tab or Shift+Tab from it while it lies out of view
// first brings it back into view with its neighbours, so that the keyboard goes to the next
// row (the previous one), not to a line the list happens to have made.
//
// Tab and Shift+Tab go through the list's loaded rows one by one, each made and brought into
// view as the keyboard comes to it: from a row's last control to the next row's first, and
// into the list from above at its first row, from below at its last loaded row, whichever
// lines the list has made. A list that is one Tab stop (a line's control a stop only on the
// current line, `one_stop`) leaves Tab to the chain.
class LineOrder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The list (a ListView) whose lines are kept in order.
    Q_PROPERTY(QQuickItem* list READ list WRITE set_list NOTIFY list_changed)
    // The list is one Tab stop, on its current line, whose lines the arrows walk (the
    // Dashboard's recent operations): Tab leaves it for the next control instead of going
    // through its rows.
    Q_PROPERTY(bool one_stop MEMBER one_stop_ NOTIFY one_stop_changed)

public:
    explicit LineOrder(QObject* parent = nullptr);

    [[nodiscard]] QQuickItem* list() const { return list_; }
    void set_list(QQuickItem* list);

signals:
    void list_changed();
    void one_stop_changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    // The list's rows: its current line going with its row leaves the list without one.
    void watch_model();

private:
    // Once the list has placed the line it made (a later turn), the lines by their places.
    void keep_later();
    void keep();
    void watch_window();
    // The line of the list holding `item`, or null.
    [[nodiscard]] QQuickItem* line_holding(QQuickItem* item) const;
    // The keyboard came into a line: it becomes the list's current line. Given to the line
    // itself by the list, it goes back to the line's control that held it.
    void focus_moved();
    // The row of `line` among the list's rows, or -1.
    [[nodiscard]] int index_of(const QQuickItem* line) const;
    // The line of row `index`, made where the list shows it, the lines in the order of their rows.
    QQuickItem* made_line(int index);
    // Tab (`forward`) or Shift+Tab from `focus`, in `line` of the list or outside it: true when
    // it took the keyboard to the next row's control itself.
    bool step_line(QQuickItem* focus, QQuickItem* line, bool forward);

    QPointer<QQuickItem> list_;
    QPointer<QQuickWindow> window_;
    QMetaObject::Connection made_;
    QMetaObject::Connection window_changed_;
    QMetaObject::Connection focus_watch_;
    QMetaObject::Connection model_changed_;
    QMetaObject::Connection rows_going_;
    // The control inside a line that holds the keyboard, and how it came to hold it.
    QPointer<QQuickItem> held_;
    Qt::FocusReason held_reason_ = Qt::OtherFocusReason;
    bool coming_ = false;
    bool making_current_ = false;
    bool one_stop_ = false;
};

}  // namespace quillmoor::app
