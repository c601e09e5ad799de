#pragma once

#include <expected>
#include <memory>

#include <QtCore/qstring.h>
#include <QtGui/qimage.h>

#include "top_level_window_view.hpp"

class QQmlEngine;
class QQuickWindow;

namespace quillmoor::app {

class MainWindow;
class RegionalFormat;
class Theme;

// The main window on screen: its own QML engine (so its own Theme, palette, regional
// format), the root component loaded from the module with the interface object as its
// `mw`, and the platform window. The interface object must outlive the view.
class MainWindowView {
public:
    // Builds the window; it is not shown yet. Fails with the toolkit's message when there is
    // no GUI application or the root cannot be created.
    static std::expected<std::unique_ptr<MainWindowView>, QString> create(MainWindow& mw);

    ~MainWindowView() = default;
    MainWindowView(const MainWindowView&) = delete;
    MainWindowView& operator=(const MainWindowView&) = delete;

    // Gives the window its preferred size when one is set, and makes it visible.
    std::expected<void, QString> show();

    // Shows the window, runs the event loop until a handler quits it, hides the window.
    std::expected<void, QString> run();

    // The window's regional-format global (RegionalSettings::set_locale_index).
    void set_locale_index(int index);
    RegionalFormat& regional_settings() const;
    Theme& theme() const;

    QQuickWindow& window() const { return view_->window(); }
    QQmlEngine& engine() const { return view_->engine(); }

    // What the window shows now, as drawn by the scene graph.
    QImage grab() const { return view_->grab(); }

private:
    MainWindowView(std::unique_ptr<TopLevelWindowView> view, MainWindow& mw);

    std::unique_ptr<TopLevelWindowView> view_;
    MainWindow& mw_;
};

}  // namespace quillmoor::app
