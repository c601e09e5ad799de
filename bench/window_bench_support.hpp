#pragma once
// What the benchmarks that drive the real window share: waiting on its events and frames.

#include <chrono>
#include <functional>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QObject>
#include <QtQuick/QQuickWindow>

namespace quillmoor::bench {

inline double ms_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Runs the UI thread's events until `done` holds.
inline void wait_until(const std::function<bool()>& done) {
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

// Runs the UI thread's events for `ms` milliseconds.
inline void settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Runs events until the window has drawn a frame after this call. The window is asked
// to render one: a mere update request draws nothing when nothing changed since the last
// frame, and the wait would never end.
inline void wait_for_frame(QQuickWindow& window) {
    bool drawn = false;
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] { drawn = true; });
    window.update();
    wait_until([&] { return drawn; });
    QObject::disconnect(connection);
}

}  // namespace quillmoor::bench
