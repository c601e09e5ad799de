/*
 * Draws an icon's shape in one colour from an image prepared in advance. A new source, colour,
 * size, scene or pixel ratio leads to invalidate(), which renders the image again and then
 * schedules a repaint. paint() reads only that stored image, so a new input that affects the
 * picture must also call invalidate().
 */
#include "colorized_image.hpp"

#include <QtGui/qimagereader.h>
#include <QtGui/qpainter.h>
#include <QtQuick/qquickwindow.h>

namespace quillmoor::app {

namespace {

QString readable_path(const QUrl& url) {
    if (url.scheme() == QLatin1String("qrc")) {
        // QImageReader opens resources by their ":" path, not by URL: qrc:/icons/a.svg becomes
        // :/icons/a.svg.
        return QLatin1Char(':') + url.path();
    }
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}

}  // namespace

ColorizedImage::ColorizedImage(QQuickItem* parent) : QQuickPaintedItem(parent) { setImplicitSize(16, 16); }

void ColorizedImage::set_source(const QUrl& source) {
    if (source == source_) {
        return;
    }
    source_ = source;
    invalidate();
    emit source_changed();
}

void ColorizedImage::set_color(const QColor& color) {
    if (color == color_) {
        return;
    }
    color_ = color;
    invalidate();
    emit color_changed();
}

void ColorizedImage::geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) {
    QQuickPaintedItem::geometryChange(new_geometry, old_geometry);
    if (new_geometry.size() != old_geometry.size()) {
        invalidate();
    }
}

void ColorizedImage::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) {
        invalidate();
    }
}

// Rendered on the UI thread whenever an input changes; paint() only draws the result.
void ColorizedImage::invalidate() {
    render();
    update();
}

void ColorizedImage::render() {
    // Cleared first, so a failed read or an empty source leaves no earlier picture on show.
    rendered_ = QImage();
    bool ok = true;
    const qreal ratio = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1.0;
    // Counted in device pixels to stay sharp: a 16 by 16 item at ratio 1.5 is read at 24 by 24.
    const QSize pixels = (size() * ratio).toSize();
    if (!source_.isEmpty() && !pixels.isEmpty()) {
        QImageReader reader(readable_path(source_));
        reader.setScaledSize(pixels);
        QImage shape = reader.read();
        ok = !shape.isNull();
        if (ok) {
            shape = shape.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QPainter tint(&shape);
            // SourceIn keeps the fill only in proportion to the alpha already there: a
            // half-transparent pixel becomes half-transparent in the new colour, and a picture
            // without transparency becomes a full rectangle.
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(shape.rect(), color_);
            tint.end();
            shape.setDevicePixelRatio(ratio);
            rendered_ = shape;
        }
    }
    // With an empty source or size nothing is read and ok stays true, so ready_ turns false only
    // after a failed read.
    if (ok != ready_) {
        ready_ = ok;
        emit ready_changed();
    }
}

void ColorizedImage::paint(QPainter* painter) {
    if (!rendered_.isNull()) {
        painter->drawImage(QRectF(QPointF(0, 0), size()), rendered_);
    }
}

}  // namespace quillmoor::app
