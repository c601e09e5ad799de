#pragma once

#include <QtCore/qobject.h>
#include <QtCore/qpointer.h>
#include <QtQmlIntegration/qqmlintegration.h>
#include <QtQuick/qquickitem.h>

namespace quillmoor::app {

// Keeps the lines a list has made in the order of its rows among the list's children, the
// order Tab follows: a list makes a line as it comes into view, and one made while the list
// was wheeled back up would otherwise come after the lines below it, so that Tab went up the
// list. The list's titles and what stands under its lines stay where they are.
class LineOrder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The list (a ListView) whose lines are kept in order.
    Q_PROPERTY(QQuickItem* list READ list WRITE set_list NOTIFY list_changed)

public:
    explicit LineOrder(QObject* parent = nullptr);

    [[nodiscard]] QQuickItem* list() const { return list_; }
    void set_list(QQuickItem* list);

signals:
    void list_changed();

private:
    // Once the list has placed the line it made (a later turn), the lines by their places.
    void keep_later();
    void keep();

    QPointer<QQuickItem> list_;
    QMetaObject::Connection made_;
    bool coming_ = false;
};

}  // namespace quillmoor::app
