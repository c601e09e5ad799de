/*
 * Builds the context of the running program's controllers, whose results return through Qt's event
 * loop.
 */
#include "controllers/controller_context.hpp"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>

namespace quillmoor::app::controllers {

task_runtime::PostToUi event_loop_poster() {
    return [](std::function<void()> closure) {
        QCoreApplication* const application = QCoreApplication::instance();
        if (application == nullptr) return;
        // Queued even when posted from the UI thread itself, so the closure never runs inside the
        // caller's own call.
        QMetaObject::invokeMethod(application, std::move(closure), Qt::QueuedConnection);
    };
}

ControllerContext program_context(MainWindow& window, task_runtime::RunnerHandle runner) {
    return ControllerContext{window.as_weak(), std::move(runner), event_loop_poster(), std::this_thread::get_id()};
}

}  // namespace quillmoor::app::controllers
