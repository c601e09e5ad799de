#pragma once

#include <QtCore/qobject.h>
#include <QtQmlIntegration/qqmlintegration.h>
#include <QtQuick/qquickitem.h>

namespace quillmoor::app {

// A table's lines laid out again on one row or on two (a figure saved wider than the table
// holds at its least puts every line on two rows, one narrower again every line on one) grow
// or shrink all at once, the ones above the line the user acted on too: the views around that
// line would keep their places and the line would jump by what grew above it. The line acted
// on (the one holding the keyboard, or the one the surface holding it came from) keeps its
// place instead: once the lines have their new places, every view around it is scrolled by
// what grew or shrank above it, the innermost first, and the line is then shown whole (its
// figures' row under it) and clear of the titles its table holds over its lines. A turn of
// the wheel or a press meanwhile leaves the views where the user puts them.
class LinePlace : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit LinePlace(QObject* parent = nullptr) : QObject(parent) {}

    // `line`, a table's line, is about to be laid out on one row or two (its table's choice
    // changed): it keeps its place if it is the line acted on.
    Q_INVOKABLE static void relaying(QQuickItem* line);

    // The line of `line`'s window acted on, if `line` is it: it holds the keyboard, or the
    // surface holding the keyboard came from it.
    static bool acted_on(const QQuickItem* line);
};

}  // namespace quillmoor::app
