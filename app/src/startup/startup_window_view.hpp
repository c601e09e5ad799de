#pragma once

#include <expected>
#include <memory>

#include <QtCore/qstring.h>

#include "top_level_window_view.hpp"

namespace quillmoor::app {

class StartupWindow;
class UnlockWindow;

// The start-up window on screen, sized from its interface object's preferred size.
class StartupWindowView {
public:
    static std::expected<std::unique_ptr<StartupWindowView>, QString> create(StartupWindow& sw);

    std::expected<void, QString> show();
    // Until a handler hides the window or quits the application, or the user closes it.
    std::expected<void, QString> run();

    TopLevelWindowView& view() const { return *view_; }

private:
    StartupWindowView(std::unique_ptr<TopLevelWindowView> view, StartupWindow& sw);

    std::unique_ptr<TopLevelWindowView> view_;
    StartupWindow& sw_;
};

// The unlock window on screen. Once its run ends the typed password is wiped.
class UnlockWindowView {
public:
    static std::expected<std::unique_ptr<UnlockWindowView>, QString> create(UnlockWindow& uw);

    ~UnlockWindowView();
    UnlockWindowView(const UnlockWindowView&) = delete;
    UnlockWindowView& operator=(const UnlockWindowView&) = delete;

    std::expected<void, QString> show();
    std::expected<void, QString> run();

    TopLevelWindowView& view() const { return *view_; }

private:
    UnlockWindowView(std::unique_ptr<TopLevelWindowView> view, UnlockWindow& uw);

    std::unique_ptr<TopLevelWindowView> view_;
    UnlockWindow& uw_;
};

}  // namespace quillmoor::app
