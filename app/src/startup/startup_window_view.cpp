/*
 * Wraps the start-up and unlock windows in view objects that own the window on screen. Both follow
 * one path: create builds the view from a QML root and passes on any error, then show or run reads
 * the preferred size at that moment. Each view keeps a plain reference to its interface object,
 * which must therefore outlive it.
 */
#include "startup/startup_window_view.hpp"

#include <QtQuick/qquickwindow.h>

#include "startup_window.hpp"
#include "unlock_window.hpp"

namespace quillmoor::app {

namespace {

constexpr auto startup_root_url = "qrc:/qt/qml/Quillmoor/startup_window/StartupWindowRoot.qml";
constexpr auto unlock_root_url = "qrc:/qt/qml/Quillmoor/unlock_window/UnlockWindowRoot.qml";

}  // namespace

std::expected<std::unique_ptr<StartupWindowView>, QString> StartupWindowView::create(StartupWindow& sw) {
    auto view = TopLevelWindowView::create(startup_root_url, "sw", sw);
    if (!view) {
        return std::unexpected(view.error());
    }
    // The constructor is private, out of reach of std::make_unique, hence the plain new.
    return std::unique_ptr<StartupWindowView>(new StartupWindowView(std::move(*view), sw));
}

StartupWindowView::StartupWindowView(std::unique_ptr<TopLevelWindowView> view, StartupWindow& sw)
    : view_(std::move(view)), sw_(sw) {}

std::expected<void, QString> StartupWindowView::show() {
    return view_->show(static_cast<int>(sw_.get_preferred_width()), static_cast<int>(sw_.get_preferred_height()));
}

std::expected<void, QString> StartupWindowView::run() {
    return view_->run(static_cast<int>(sw_.get_preferred_width()), static_cast<int>(sw_.get_preferred_height()));
}

std::expected<std::unique_ptr<UnlockWindowView>, QString> UnlockWindowView::create(UnlockWindow& uw) {
    auto view = TopLevelWindowView::create(unlock_root_url, "uw", uw);
    if (!view) {
        return std::unexpected(view.error());
    }
    return std::unique_ptr<UnlockWindowView>(new UnlockWindowView(std::move(*view), uw));
}

UnlockWindowView::UnlockWindowView(std::unique_ptr<TopLevelWindowView> view, UnlockWindow& uw)
    : view_(std::move(view)), uw_(uw) {}

// Covers a view that was only shown or never run. The wipe goes through the reference, so the
// interface object must still be alive here.
UnlockWindowView::~UnlockWindowView() { uw_.wipe_password(); }

std::expected<void, QString> UnlockWindowView::show() {
    return view_->show(static_cast<int>(uw_.get_preferred_width()), static_cast<int>(uw_.get_preferred_height()));
}

std::expected<void, QString> UnlockWindowView::run() {
    auto result = view_->run(static_cast<int>(uw_.get_preferred_width()), static_cast<int>(uw_.get_preferred_height()));
    // Wiped before the result is looked at, so a run that failed clears the password too.
    uw_.wipe_password();
    return result;
}

}  // namespace quillmoor::app
