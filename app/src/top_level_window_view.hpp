#pragma once

#include <expected>
#include <memory>

#include <QtCore/qstring.h>
#include <QtGui/qimage.h>

class QObject;
class QQmlEngine;
class QQuickWindow;

namespace quillmoor::app {

class Theme;

// A window of the program on screen: its own QML engine (so its own Theme, palette and
// regional format), a root component of the module that receives the window's interface
// object as a required property, and the platform window. The interface object must
// outlive the view.
class TopLevelWindowView {
public:
    // Builds the window from the root at `root_url`, handing `interface_object` to its
    // property `interface_property`; the window is not shown yet. Fails with the toolkit's
    // message when there is no GUI application or the root cannot be created.
    static std::expected<std::unique_ptr<TopLevelWindowView>, QString> create(const char* root_url,
                                                                              const char* interface_property,
                                                                              QObject& interface_object);

    ~TopLevelWindowView();
    TopLevelWindowView(const TopLevelWindowView&) = delete;
    TopLevelWindowView& operator=(const TopLevelWindowView&) = delete;

    // Resizes the window to the given size when both are positive, and makes it visible.
    std::expected<void, QString> show(int preferred_width, int preferred_height);

    // Shows the window and runs an event loop until the window is hidden or closed, or the
    // application is told to quit; then hides the window.
    std::expected<void, QString> run(int preferred_width, int preferred_height);

    Theme& theme() const;
    QQuickWindow& window() const { return *window_; }
    QQmlEngine& engine() const { return *engine_; }

    // What the window shows now, as drawn by the scene graph.
    QImage grab() const;

private:
    TopLevelWindowView(std::unique_ptr<QQmlEngine> engine, std::unique_ptr<QQuickWindow> window);

    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
};

}  // namespace quillmoor::app
