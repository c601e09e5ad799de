#include "task_runtime/runner.hpp"

#include <condition_variable>
#include <mutex>

namespace quillmoor::app::task_runtime {

namespace detail {

struct Completion {
    mutable std::mutex mutex;
    mutable std::condition_variable finished;
    bool done = false;

    void finish() {
        const std::lock_guard lock{mutex};
        done = true;
        finished.notify_all();
    }
};

}  // namespace detail

namespace {

// Reports completion when it goes away, which happens once the job has run or when the
// job is destroyed unrun.
class CompletionGuard {
public:
    explicit CompletionGuard(std::shared_ptr<detail::Completion> state) : state_(std::move(state)) {}
    CompletionGuard(CompletionGuard&& other) noexcept = default;
    CompletionGuard& operator=(CompletionGuard&&) = delete;
    CompletionGuard(const CompletionGuard&) = delete;
    ~CompletionGuard() {
        if (state_) state_->finish();
    }

private:
    std::shared_ptr<detail::Completion> state_;
};

}  // namespace

bool TaskHandle::is_finished() const {
    if (!state_) return true;
    const std::lock_guard lock{state_->mutex};
    return state_->done;
}

void TaskHandle::wait() const {
    if (!state_) return;
    std::unique_lock lock{state_->mutex};
    state_->finished.wait(lock, [&] { return state_->done; });
}

std::pair<TaskHandle, Job> TaskHandle::track(Job job) {
    auto state = std::make_shared<detail::Completion>();
    Job tracked = [job = std::move(job), guard = CompletionGuard{state}]() mutable {
        job();
        // Done as soon as the work is, not when the wrapper is destroyed later.
        [[maybe_unused]] CompletionGuard finished = std::move(guard);
    };
    return {TaskHandle{std::move(state)}, std::move(tracked)};
}

}  // namespace quillmoor::app::task_runtime
