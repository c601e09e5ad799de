#pragma once

#include <functional>
#include <memory>

// What controllers see of the task runtime: a place to start jobs. The real runtime runs
// them on its threads; the manual runner of the tests keeps them until the test says
// which one runs, so the order of results can be chosen.
namespace quillmoor::app::task_runtime {

// One unit of work. Move-only, so a job can own what it needs (a promise, a buffer).
using Job = std::move_only_function<void()>;

// Hands a closure to the UI thread. Controllers get one injected: the program's
// (controllers::event_loop_poster) queues it on the application object's event loop, the
// tests' manual runner keeps it until the test runs it. Whether the window still exists is
// checked when the closure runs, on the UI thread (ControllerContext::post).
using PostToUi = std::function<void(std::function<void()>)>;

namespace detail {
struct Completion;
}

// Tells when a spawned job is over: it ran to its end, or it was dropped without running
// (the runtime was shutting down). Copies share one state; an empty handle is over.
class TaskHandle {
public:
    TaskHandle() = default;

    [[nodiscard]] bool is_finished() const;
    // Blocks until the job is over. Never call it on the thread that must run the job.
    void wait() const;

    // A handle and the job that reports to it once it has run or been dropped.
    [[nodiscard]] static std::pair<TaskHandle, Job> track(Job job);

private:
    explicit TaskHandle(std::shared_ptr<detail::Completion> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::Completion> state_;
};

class Runner {
public:
    virtual ~Runner() = default;

    // Short jobs: database work, computations.
    virtual TaskHandle spawn(Job job) = 0;
    // Jobs that may block for long: password hashing, folder listings, long waits.
    virtual TaskHandle spawn_blocking(Job job) = 0;
};

using RunnerHandle = std::shared_ptr<Runner>;

}  // namespace quillmoor::app::task_runtime
