#pragma once

#include <QtCore/qpointer.h>
#include <QtCore/qrect.h>
#include <QtQmlIntegration/qqmlintegration.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <utility>
#include <vector>

namespace quillmoor::app {

// The window's keyboard focus is always in view: placed once in a window, this follows the
// window's focus and scrolls the item that takes it (with Tab, a key, a panel that opens)
// into view in every scrolling view around it. While a mouse button is held nothing moves
// under the pointer: the focus a press gave is shown once the button is released. A focus
// that falls back up the tree because its control went (a button its press took away) moves
// nothing: the user gave it nowhere, and the page stays where they were reading. A focus handed
// on from no control (a panel closing gives it back to its opener) is shown once the next frame
// has placed the page around it anew.
class FocusInView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // Where the page keys scroll when the keyboard is outside every view (on the side bar, a
    // page's tab): the window's page area. Unset, the whole window.
    Q_PROPERTY(QQuickItem* page_area MEMBER page_area_ NOTIFY page_area_changed)

public:
    explicit FocusInView(QQuickItem* parent = nullptr);
    ~FocusInView() override;

signals:
    void page_area_changed();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QQuickWindow* window);
    void focus_moved();
    void show_focus();
    void follow_frames();
    void laid_out_anew();
    void view_resized();
    bool view_moved_by_another() const;
    bool answer_shown_since() const;
    void frame_came();
    void note_views(QQuickItem* focus);

    // The frames the focus is followed over at most, and how many it stands still over
    // before it is left.
    static constexpr int kMostFrames = 60;
    static constexpr int kStillFrames = 3;

    QPointer<QQuickWindow> window_;
    // The window's root item, which a key no item took comes to last.
    QPointer<QQuickItem> root_;
    QPointer<QQuickItem> page_area_;
    QMetaObject::Connection frame_;
    QMetaObject::Connection resize_frame_;
    bool resize_pending_ = false;
    int frames_left_ = 0;
    int still_frames_ = 0;
    QRectF last_place_;
    // The views around the focus, where it left them when it last showed the focus, and the
    // links that tell when one of them is given another size.
    std::vector<std::pair<QPointer<QQuickItem>, QPointF>> views_left_;
    std::vector<QMetaObject::Connection> view_sizes_;
    bool pending_ = false;
    // The item that held the focus last, and the items around it then.
    QPointer<QQuickItem> focus_;
    std::vector<QPointer<QQuickItem>> around_focus_;
    // The focus now held fell there: shown nowhere.
    bool fallen_ = false;
    // The focus was handed on from no control: shown first at the next frame, once it has
    // placed what the turn changed.
    bool shown_at_frame_ = false;
};

}  // namespace quillmoor::app
