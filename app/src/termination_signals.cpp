/*
 * Turns SIGTERM and SIGINT into ordinary work on the Qt event loop. The handler writes to a pipe,
 * a socket notifier sees it become readable, and its slot hides the visible windows. The pipe must
 * exist before the handlers are installed, as they write to it.
 */
#include "termination_signals.hpp"

#include <fcntl.h>
#include <unistd.h>
#include <csignal>

#include <QtCore/QSocketNotifier>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>

namespace quillmoor::app {

namespace {

int signal_pipe[2] = {-1, -1};

extern "C" void on_termination_signal(int) {
    // write may change errno, which the interrupted code could be about to read.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signal_pipe[1], &byte, 1);
    errno = saved;
}

void close_visible_windows() {
    char buffer[64];
    while (::read(signal_pipe[0], buffer, sizeof buffer) > 0) {}
    // Every window's event loop ends when its window is hidden, as when the user closes it.
    bool any = false;
    for (QWindow* const window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible()) {
            window->hide();
            any = true;
        }
    }
    // With no visible window to hide, no window loop would end, so the application itself is told
    // to quit.
    if (!any) QCoreApplication::quit();
}

}  // namespace

bool close_windows_on_termination_signals() {
    // O_NONBLOCK lets the drain loop end on an empty pipe and keeps the handler from blocking on a
    // full one.
    if (::pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    auto* const notifier = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] { close_visible_windows(); });
    struct sigaction action {};
    action.sa_handler = on_termination_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGTERM, &action, nullptr) == 0 && ::sigaction(SIGINT, &action, nullptr) == 0;
}

}  // namespace quillmoor::app
