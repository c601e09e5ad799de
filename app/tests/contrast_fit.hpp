#pragma once

// Which texts and marks of a window are too faint on their ground, as the user sees them:
// a text below 4.5 : 1 on what lies under it, at rest and, in a button, check box or tab,
// while the pointer rests on it and while it is held down; a small filled mark (a legend
// dot, a status dot) below 3 : 1 on what surrounds it. The ground is read from the window's
// picture (the colour most of the text's box shows), the text's and the fill's colours from
// their items, so whatever paints the ground (a card, a band, a button's fill) is judged.
// Used by the driven program's "contrast" step.

#include <QtCore/qhash.h>
#include <QtCore/qstringlist.h>
#include <QtGui/qcolor.h>
#include <QtGui/qimage.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>
#include <QtTest/qtest.h>

#include <vector>

#include "contrast_ratio.hpp"
#include "text_fit.hpp"

namespace quillmoor::app::testing {

inline constexpr double kLeastTextContrast = 4.5;
inline constexpr double kLeastMarkContrast = 3.0;

// The device pixels of `picture` (the window's, grabbed) to one of the window's logical ones.
inline qreal pixel_ratio(const QImage& picture, const QQuickWindow& window) {
    return window.width() > 0 ? static_cast<qreal>(picture.width()) / window.width() : 1.0;
}

// The colour most pixels of `rect` (scene, logical pixels, `ratio` device pixels to one) show
// in `picture`, leaving out `except` (a text's own colour, where its glyphs fill most of
// their box).
inline QColor most_shown_colour(const QImage& picture, qreal ratio, const QRectF& rect, QColor except = {}) {
    const QRect pixels = QRectF(rect.left() * ratio, rect.top() * ratio, rect.width() * ratio, rect.height() * ratio)
                             .toAlignedRect()
                             .intersected(picture.rect());
    QHash<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) ++counts[picture.pixel(x, y) | 0xFF000000u];
    }
    QRgb best = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (except.isValid() && it.key() == (except.rgb() | 0xFF000000u)) continue;
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return most == 0 ? QColor() : QColor::fromRgb(best);
}

// The colour most pixels just around `rect` show: the ground a mark stands on.
inline QColor colour_around(const QImage& picture, qreal ratio, const QRectF& rect) {
    const QRect inner =
        QRectF(rect.left() * ratio, rect.top() * ratio, rect.width() * ratio, rect.height() * ratio).toAlignedRect();
    const QRect outer = inner.adjusted(-3, -3, 3, 3).intersected(picture.rect());
    QHash<QRgb, int> counts;
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        for (int x = outer.left(); x <= outer.right(); ++x) {
            if (inner.adjusted(-1, -1, 1, 1).contains(x, y)) continue;
            ++counts[picture.pixel(x, y) | 0xFF000000u];
        }
    }
    QRgb best = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return most == 0 ? QColor() : QColor::fromRgb(best);
}

// How opaque `item` is drawn: its own opacity times its parents'.
inline qreal drawn_opacity(const QQuickItem& item) {
    qreal opacity = 1.0;
    for (const QQuickItem* at = &item; at != nullptr; at = at->parentItem()) opacity *= at->opacity();
    return opacity;
}

// `colour` drawn at `opacity` over `ground`.
inline QColor blended(const QColor& colour, qreal opacity, const QColor& ground) {
    const qreal a = std::clamp(opacity * colour.alphaF(), 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(colour.redF() * a + ground.redF() * (1 - a)),
                            static_cast<float>(colour.greenF() * a + ground.greenF() * (1 - a)),
                            static_cast<float>(colour.blueF() * a + ground.blueF() * (1 - a)));
}

// Whether an item painted after the one at `at` lies over all of `box`: a dialog's
// backdrop or a panel laid over the page hides it, and its colours are not what is seen.
inline bool hidden_under(const std::vector<QQuickItem*>& order, const std::vector<Cover>& covers, std::size_t at,
                         const QRectF& box) {
    const QQuickItem& item = *order[at];
    for (std::size_t i = at + 1; i < covers.size(); ++i) {
        const Cover& cover = covers[i];
        if (cover.item == nullptr || cover.text || cover.control) continue;
        if (cover.item->isAncestorOf(&item) || item.isAncestorOf(cover.item)) continue;
        if (cover.item->property("color").value<QColor>().alpha() == 0) continue;
        if (cover.box.contains(box.adjusted(1, 1, -1, -1))) return true;
    }
    return false;
}

// A control whose look follows the pointer: the toolkit's buttons, check boxes and tabs, and
// the program's own buttons (they raise "clicked()" and say whether they are "pressed").
inline bool follows_pointer(const QQuickItem& item) {
    return item.inherits("QQuickAbstractButton") ||
           (item.metaObject()->indexOfSignal("clicked()") >= 0 && item.metaObject()->indexOfProperty("pressed") >= 0);
}

// The fill a control is drawn on: its own colour when it is a rectangle, else its
// background's; invalid when it has no opaque one (a flat control on its card).
inline QColor control_fill(const QQuickItem& control) {
    const QQuickItem* face = &control;
    if (!control.inherits("QQuickRectangle")) face = control.property("background").value<QQuickItem*>();
    if (face == nullptr || !face->inherits("QQuickRectangle") || !face->isVisible()) return {};
    const QColor fill = face->property("color").value<QColor>();
    return fill.alpha() == 255 && drawn_opacity(*face) >= 1.0 ? fill : QColor();
}

inline QString ratio_text(double ratio) { return QString::number(ratio, 'f', 2) + QStringLiteral(" : 1"); }

// The texts and marks of `window` below their least contrast: "path "text": ratio on
// #ground[, state]". It rests the pointer on each control in view and holds it down there,
// then lets go outside the window, where no click is made.
inline QStringList faint_texts_and_marks(QQuickWindow& window) {
    QStringList found;
    const QImage picture = window.grabWindow();
    const qreal ratio = pixel_ratio(picture, window);
    std::vector<QQuickItem*> order;
    paint_order(window.contentItem(), order);
    const std::vector<Cover> covers = covers_of(order);
    struct Label {
        QQuickItem* text;
        QColor ground;
    };
    std::vector<std::pair<QQuickItem*, std::vector<Label>>> controls;
    for (std::size_t i = 0; i < order.size(); ++i) {
        QQuickItem& item = *order[i];
        if (is_judged_text(item)) {
            const QString text = shown_text(item);
            if (text.trimmed().isEmpty() || item.width() <= 0 || item.height() <= 0) continue;
            const QRectF glyphs = in_view(item, drawn_glyphs(item));
            if (glyphs.width() <= 2.0 || glyphs.height() <= 2.0 || hidden_under(order, covers, i, glyphs)) continue;
            const QColor colour = item.property("color").value<QColor>();
            const QColor ground = most_shown_colour(picture, ratio, glyphs, colour);
            if (!colour.isValid() || !ground.isValid()) continue;
            const double contrast = contrast_ratio(blended(colour, drawn_opacity(item), ground), ground);
            if (contrast < kLeastTextContrast) {
                found.append(QStringLiteral("%1 \"%2\": %3 on %4")
                                 .arg(item_path(item), text, ratio_text(contrast), ground.name()));
            }
            // A label of a control is judged again in the control's other states.
            if (const QQuickItem* control = labelled_control(item); control != nullptr && follows_pointer(*control)) {
                auto* const owner = const_cast<QQuickItem*>(control);
                auto entry = std::ranges::find_if(controls, [&](const auto& c) { return c.first == owner; });
                if (entry == controls.end()) {
                    controls.emplace_back(owner, std::vector<Label>{});
                    entry = controls.end() - 1;
                }
                entry->second.push_back({&item, ground});
            }
            continue;
        }
        // A small filled mark: a legend's or a state's dot, a swatch.
        if (!item.inherits("QQuickRectangle") || item.width() < 4 || item.height() < 4 || item.width() > 16 ||
            item.height() > 16 || follows_pointer(item) || labelled_control(item) != nullptr) {
            continue;
        }
        const QColor fill = item.property("color").value<QColor>();
        if (fill.alpha() != 255 || drawn_opacity(item) < 1.0) continue;
        const QRectF box = in_view(item, scene_box(item));
        if (box.width() < 3.0 || box.height() < 3.0 || box != scene_box(item) || hidden_under(order, covers, i, box)) {
            continue;
        }
        const QColor ground = colour_around(picture, ratio, box);
        if (!ground.isValid()) continue;
        if (const double contrast = contrast_ratio(fill, ground); contrast < kLeastMarkContrast) {
            found.append(QStringLiteral("%1 (mark %2): %3 on %4")
                             .arg(item_path(item), fill.name(), ratio_text(contrast), ground.name()));
        }
    }
    // Each control in turn under the pointer, then held down; released outside the window.
    const QPoint outside(-10, -10);
    for (const auto& [control, labels] : controls) {
        if (!control->isEnabled()) continue;
        const QPointF centre = control->mapToScene(QPointF(control->width() / 2, control->height() / 2));
        if (!QRectF(0, 0, window.width(), window.height()).contains(centre)) continue;
        const auto judge = [&](const QString& state) {
            const QColor fill = control_fill(*control);
            for (const Label& label : labels) {
                const QColor ground = fill.isValid() ? fill : label.ground;
                const QColor colour = label.text->property("color").value<QColor>();
                const double contrast = contrast_ratio(blended(colour, drawn_opacity(*label.text), ground), ground);
                if (contrast < kLeastTextContrast) {
                    found.append(QStringLiteral("%1 \"%2\": %3 on %4, %5")
                                     .arg(item_path(*label.text), shown_text(*label.text), ratio_text(contrast),
                                          ground.name(), state));
                }
            }
        };
        QTest::mouseMove(&window, centre.toPoint());
        judge(QStringLiteral("under the pointer"));
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        judge(QStringLiteral("held down"));
        QTest::mouseMove(&window, outside);
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, outside);
    }
    found.removeDuplicates();
    return found;
}

}  // namespace quillmoor::app::testing
