#include "desktop_window.hpp"

#include <algorithm>
#include <cmath>

#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtQuick/QQuickWindow>

#include "main_window.hpp"

namespace quillmoor::app::desktop_window {

std::pair<std::uint32_t, std::uint32_t> initial_size(const std::optional<WindowGeometry>& stored) {
    if (!stored) return {main_default_width, main_default_height};
    return {std::max(stored->width, main_minimum_width), std::max(stored->height, main_minimum_height)};
}

double primary_scale() {
    QScreen* const screen = QGuiApplication::primaryScreen();
    return screen != nullptr && screen->devicePixelRatio() > 0 ? screen->devicePixelRatio() : 1.0;
}

void apply_initial_window_size(MainWindow& window, const std::optional<WindowGeometry>& stored, double scale) {
    if (!(scale > 0)) scale = 1;
    const auto [width, height] = initial_size(stored);
    window.set_window_preferred_width(width / scale);
    window.set_window_preferred_height(height / scale);
    window.set_window_min_width(main_minimum_width / scale);
    window.set_window_min_height(main_minimum_height / scale);
}

void restore_position(QQuickWindow& window, const std::optional<WindowGeometry>& stored) {
    if (!stored || !stored->position) return;
    for (QScreen* const screen : QGuiApplication::screens()) {
        const double scale = screen->devicePixelRatio() > 0 ? screen->devicePixelRatio() : 1.0;
        const QPoint logical(static_cast<int>(std::lround(stored->position->first / scale)),
                             static_cast<int>(std::lround(stored->position->second / scale)));
        if (screen->geometry().contains(logical)) {
            window.setPosition(logical);
            return;
        }
    }
}

struct GeometryTracker::State {
    QPointer<QQuickWindow> window;
    WindowGeometry live;
    QList<QMetaObject::Connection> connections;

    void update() {
        if (!window) return;
        const Qt::WindowStates states = window->windowStates();
        const bool maximized = (states & Qt::WindowMaximized) != 0;
        live.maximized = maximized;
        if (maximized || (states & (Qt::WindowFullScreen | Qt::WindowMinimized)) != 0) return;
        const double scale = window->devicePixelRatio();
        live.width = static_cast<std::uint32_t>(std::lround(window->width() * scale));
        live.height = static_cast<std::uint32_t>(std::lround(window->height() * scale));
        live.position = std::pair{static_cast<std::int32_t>(std::lround(window->x() * scale)),
                                  static_cast<std::int32_t>(std::lround(window->y() * scale))};
    }
};

GeometryTracker::GeometryTracker(QQuickWindow& window, const std::optional<WindowGeometry>& stored)
    : state_(std::make_unique<State>()) {
    state_->window = &window;
    const auto [width, height] = initial_size(stored);
    state_->live = WindowGeometry{std::nullopt, width, height, stored && stored->maximized};
    State* const state = state_.get();
    const auto follow = [state] { state->update(); };
    state_->connections = {QObject::connect(&window, &QWindow::xChanged, follow),
                           QObject::connect(&window, &QWindow::yChanged, follow),
                           QObject::connect(&window, &QWindow::widthChanged, follow),
                           QObject::connect(&window, &QWindow::heightChanged, follow),
                           QObject::connect(&window, &QWindow::windowStateChanged, follow)};
    if (stored && stored->maximized) window.showMaximized();
    state_->update();
}

GeometryTracker::~GeometryTracker() {
    for (const auto& connection : state_->connections) QObject::disconnect(connection);
}

WindowGeometry GeometryTracker::current() const { return state_->live; }

}  // namespace quillmoor::app::desktop_window
