#pragma once

// What the tests of the program's windows share: a GUI application on the offscreen
// platform, every Qt warning turned into a failure, and looks at what a window draws.

#include <gtest/gtest.h>

#include <QtCore/qcoreapplication.h>
#include <QtCore/qdir.h>
#include <QtCore/qelapsedtimer.h>
#include <QtCore/qstringlist.h>
#include <QtGui/qcolor.h>
#include <QtGui/qguiapplication.h>
#include <QtGui/qimage.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "text_fit.hpp"

namespace quillmoor::app::testing {

inline QStringList& captured_warnings() {
    static QStringList warnings;
    return warnings;
}

inline void capture_warning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) {
        captured_warnings().append(message);
    }
}

// Makes the process's GUI application on first use; false when another test of the same
// process already made a core application.
inline bool ensure_gui_application() {
    if (QCoreApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "quillmoor-app-tests";
        static char* argv[] = {name, nullptr};
        new QGuiApplication(argc, argv);
    }
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// Collects the Qt warnings raised while it lives and fails the test on any of them.
class WarningGuard {
public:
    WarningGuard() {
        captured_warnings().clear();
        previous_ = qInstallMessageHandler(capture_warning);
    }
    ~WarningGuard() {
        qInstallMessageHandler(previous_);
        EXPECT_TRUE(captured_warnings().isEmpty()) << captured_warnings().join(QLatin1Char('\n')).toStdString();
    }
    WarningGuard(const WarningGuard&) = delete;
    WarningGuard& operator=(const WarningGuard&) = delete;

private:
    QtMessageHandler previous_ = nullptr;
};

// How long a window test waits for its windows to stand still: long enough for a machine busy
// with other work, since it waits only while something still moves.
inline constexpr int settle_patience_ms = 20000;

// What settles in the shown windows: the place and size of every shown item, the scroll of
// every list and what holds each window's keyboard, one entry an item.
inline QStringList shown_layout() {
    QStringList parts;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* const quick = qobject_cast<QQuickWindow*>(window);
        if (quick == nullptr || !quick->isVisible()) continue;
        parts << QStringLiteral("focus %1").arg(reinterpret_cast<quintptr>(quick->activeFocusItem()));
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible()) return;
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            QString part = QStringLiteral("%1 %2,%3 %4x%5")
                               .arg(item->objectName())
                               .arg(box.x())
                               .arg(box.y())
                               .arg(box.width())
                               .arg(box.height());
            if (item->inherits("QQuickFlickable")) {
                part += QStringLiteral(" at %1:%2")
                            .arg(item->property("contentX").toReal())
                            .arg(item->property("contentY").toReal());
            }
            parts << part;
            for (QQuickItem* const child : item->childItems()) walk(child);
        };
        walk(quick->contentItem());
    }
    return parts;
}

// Runs what is pending (queued calls, the deletion of items that a Loader dropped, the layouts
// of the windows, polished when a frame is drawn) until the shown windows stand still: their
// layout the same over two rounds running. Fails the test, naming what still moved, when they
// do not within the patience.
inline void settle() {
    QElapsedTimer waited;
    waited.start();
    QStringList before;
    for (int same = 0; same < 2;) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (auto* quick = qobject_cast<QQuickWindow*>(window); quick != nullptr && quick->isVisible()) {
                quick->grabWindow();
            }
        }
        const QStringList now = shown_layout();
        same = now == before ? same + 1 : 0;
        if (same == 0 && waited.elapsed() > settle_patience_ms) {
            QString moved;
            for (qsizetype i = 0; i < std::max(now.size(), before.size()) && moved.isEmpty(); ++i) {
                if (now.value(i) != before.value(i)) moved = before.value(i) + QStringLiteral(" -> ") + now.value(i);
            }
            ADD_FAILURE() << "the windows never stood still: " << moved.toStdString();
            return;
        }
        before = now;
    }
}

inline void save_screenshot(const QImage& image, const QString& name) {
    ASSERT_FALSE(image.isNull());
    const QDir folder(QStringLiteral(QUILLMOOR_TEST_OUTPUT_DIR));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    ASSERT_TRUE(image.save(folder.filePath(name + QStringLiteral(".png"))));
}

// Equal within `tolerance` per channel: edges and text are antialiased.
inline bool near_colour(QColor actual, QColor expected, int tolerance = 3) {
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// True when some pixel of `area` (window coordinates) is within a small tolerance of
// `expected`: how a text's colour is found among its antialiased pixels.
inline bool area_has_colour(const QImage& image, QRect area, QColor expected, int tolerance = 8) {
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (near_colour(image.pixelColor(x, y), expected, tolerance)) {
                return true;
            }
        }
    }
    return false;
}

inline QRect scene_rect(const QQuickItem& item) {
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height())).toAlignedRect();
}

// Every visible item under `root`, depth first.
inline void for_each_item(QQuickItem* root, const std::function<void(QQuickItem&)>& visit) {
    if (root == nullptr || !root->isVisible()) {
        return;
    }
    visit(*root);
    for (QQuickItem* child : root->childItems()) {
        for_each_item(child, visit);
    }
}

// The texts of `window` that are not shown whole (text_fit.hpp): what every window test
// and the every-screen test judge by.
inline QStringList texts_wider_than_their_box(QQuickWindow& window) { return texts_not_shown_whole(window); }

}  // namespace quillmoor::app::testing
