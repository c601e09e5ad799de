/*
 * Sets up Qt, runs app_main on the command line and turns its result into the exit code.
 */
#include "startup/program_entry.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QtGui/QGuiApplication>
#include <QtQuickControls2/QQuickStyle>

#include "startup/startup_sequence.hpp"
#include "termination_signals.hpp"

namespace quillmoor::app {

namespace {

QtMessageHandler previous_handler = nullptr;

void handle_message(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "Error: %s\n", message.toLocal8Bit().constData());
        std::fflush(stderr);
        // _Exit runs no destructors and need not flush streams, hence the fflush before it.
        // Returning instead would let Qt abort the process.
        std::_Exit(1);
    }
    if (previous_handler != nullptr) previous_handler(type, context, message);
}

}  // namespace

int run_program(int argc, char** argv, const WindowHooks& hooks) {
    // Installed before the application object exists, so a fatal message from its constructor
    // already passes through handle_message.
    previous_handler = qInstallMessageHandler(handle_message);
    // One look on every machine, whatever the desktop would pick.
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    QGuiApplication application(argc, argv);
    // Closing the last window does not end the event loop by itself; something has to ask for it.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    close_windows_on_termination_signals();

    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    const auto ended = app_main(arguments, hooks);
    if (!ended) {
        std::fprintf(stderr, "Error: %s\n", ended.error().c_str());
        return 1;
    }
    return 0;
}

}  // namespace quillmoor::app
