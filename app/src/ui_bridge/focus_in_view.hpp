#pragma once

#include <QtCore/qpointer.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

namespace quillmoor::app {

// Scrolls every list, table, panel and page around `item` the least that brings it into
// their view: the innermost first, each outer one then showing what the inner one shows of
// it. An item taller or wider than a view shows its top (its start). With `with_context`,
// the largest item around `item` inside each scrolling view that still fits that view is
// shown in its place: a field with its caption, a table's line with its other actions.
void scroll_into_view(QQuickItem* item, bool with_context = false);

// Puts every vertical scrolling view inside `item` back at its start: a panel shown again
// opens at its top.
void scroll_to_start(QQuickItem* item);

// The window's keyboard focus is always in view: placed once in a window, this follows the
// window's focus and scrolls the item that takes it (with Tab, a key, a panel that opens)
// into view in every scrolling view around it. While a mouse button is held nothing moves
// under the pointer: the focus a press gave is shown once the button is released.
class FocusInView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FocusInView(QQuickItem* parent = nullptr);
    ~FocusInView() override;

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QQuickWindow* window);
    void focus_moved();
    void show_focus();

    QPointer<QQuickWindow> window_;
    bool pending_ = false;
};

}  // namespace quillmoor::app
