#pragma once

// What the tests of the program's windows share: a GUI application on the offscreen
// platform, every Qt warning turned into a failure, and looks at what a window draws.

#include <gtest/gtest.h>

#include <QtCore/qcoreapplication.h>
#include <QtCore/qdir.h>
#include <QtCore/qstringlist.h>
#include <QtGui/qcolor.h>
#include <QtGui/qguiapplication.h>
#include <QtGui/qimage.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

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

// Runs what is pending: queued calls, the deletion of items that a Loader dropped, and the
// layouts of the windows (polished when a frame is drawn).
inline void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (auto* quick = qobject_cast<QQuickWindow*>(window); quick != nullptr && quick->isVisible()) {
                quick->grabWindow();
            }
        }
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
