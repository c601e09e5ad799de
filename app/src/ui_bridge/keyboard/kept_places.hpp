#pragma once

#include <QtCore/qpointer.h>
#include <QtCore/qtimer.h>
#include <QtQmlIntegration/qqmlintegration.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <chrono>
#include <vector>

namespace quillmoor::app {

// A page keeps its place across a visit to another page: placed once in a window over its page
// area (`area`, whose loaders each make one page while it is shown), this notes, as a page goes,
// where each of its views (the page's own scroll, its lists, the lists of its tabs) stands from
// its start, by the names down to it; the same page made again puts each view back there as the
// program's move, once its rows reach that far, so that the rows the user was reading are where
// they left them and what the keyboard goes back to (a kept editor's row) is made. A view the
// user moves first, by a key, the wheel or a click, stays where they put it. A window's first
// page opens at its top.
class KeptPlaces : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* area READ area WRITE set_area NOTIFY area_changed)

public:
    explicit KeptPlaces(QQuickItem* parent = nullptr);
    ~KeptPlaces() override;

    [[nodiscard]] QQuickItem* area() const { return area_; }
    void set_area(QQuickItem* area);

signals:
    void area_changed();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void page_made();

private:
    // One view's place: the names of the items from its page down to it, its rank among the
    // views of the page with the same names, and how far it stood from its start.
    struct Place {
        QStringList names;
        int rank = 0;
        qreal from_start = 0;
    };
    // The places a page's loader holds for the page it makes next, and the page they are being
    // put back on.
    struct Kept {
        QPointer<QQuickItem> loader;
        std::vector<Place> places;
        QPointer<QQuickItem> page;
    };

    void watch_loaders();
    void watch_page(QQuickItem* loader, QQuickItem* page);
    void note(QQuickItem* loader, QQuickItem* page);
    void put_back();
    void stop_putting_back();
    Kept& kept_of(QQuickItem* loader);

    // How long a page made again waits for its rows to reach the noted places (its reload
    // answered on a busy machine), looked at every 16 ms.
    static constexpr std::chrono::seconds kPatience{15};
    static constexpr int kLookMs = 16;

    QPointer<QQuickItem> area_;
    QPointer<QQuickWindow> window_;
    std::vector<QMetaObject::Connection> loader_watch_;
    std::vector<QMetaObject::Connection> page_watch_;
    std::vector<Kept> kept_;
    QTimer look_;
    std::chrono::steady_clock::time_point until_{};
};

}  // namespace quillmoor::app
