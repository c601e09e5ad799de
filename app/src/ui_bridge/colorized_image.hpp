#pragma once

#include <QtCore/qurl.h>
#include <QtGui/qcolor.h>
#include <QtGui/qimage.h>
#include <QtQuick/qquickpainteditem.h>

namespace quillmoor::app {

// A single-colour icon: the picture's shape (its alpha) painted in `color`, whatever the
// picture's own colours. Used for the program's line icons.
class ColorizedImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QUrl source READ source WRITE set_source NOTIFY source_changed)
    Q_PROPERTY(QColor color READ color WRITE set_color NOTIFY color_changed)
    // False when the source could not be read (an empty source draws nothing and is fine).
    Q_PROPERTY(bool ready READ ready NOTIFY ready_changed)

public:
    explicit ColorizedImage(QQuickItem* parent = nullptr);

    QUrl source() const { return source_; }
    void set_source(const QUrl& source);
    QColor color() const { return color_; }
    void set_color(const QColor& color);
    bool ready() const { return ready_; }

    void paint(QPainter* painter) override;

signals:
    void source_changed();
    void color_changed();
    void ready_changed();

protected:
    void geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void invalidate();
    void render();

    QUrl source_;
    QColor color_ = Qt::black;
    QImage rendered_;
    bool ready_ = true;
};

}  // namespace quillmoor::app
