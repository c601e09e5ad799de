/*
 * Keeps spawned jobs and posted UI closures in two queues and runs them on whichever thread asks.
 * A spawned job is wrapped first, so its handle reports when it has run or been dropped.
 */
#include "task_runtime/manual_runner.hpp"

#include <iterator>

namespace quillmoor::app::task_runtime {

void ManualQueue::push(Job job) {
    const std::lock_guard lock{mutex_};
    jobs_.push_back(std::move(job));
}

std::size_t ManualQueue::size() const {
    const std::lock_guard lock{mutex_};
    return jobs_.size();
}

bool ManualQueue::run(std::size_t index) {
    Job job;
    {
        const std::lock_guard lock{mutex_};
        if (index >= jobs_.size()) return false;
        const auto at = jobs_.begin() + static_cast<std::ptrdiff_t>(index);
        job = std::move(*at);
        jobs_.erase(at);
    }
    // Called with the mutex released, since the job may push to this same queue. With A, B, C
    // queued, run(1) runs B and leaves A, C.
    job();
    return true;
}

bool ManualQueue::run_last() {
    std::size_t count = size();
    return count > 0 && run(count - 1);
}

std::size_t ManualQueue::run_all() {
    std::size_t ran = 0;
    while (run_next()) ++ran;
    return ran;
}

void ManualQueue::drop_all() {
    // Outlives the lock, so closures are destroyed with the mutex free.
    std::deque<Job> dropped;
    {
        const std::lock_guard lock{mutex_};
        dropped.swap(jobs_);
    }
}

TaskHandle ManualRunner::spawn(Job job) {
    auto [handle, tracked] = TaskHandle::track(std::move(job));
    jobs_.push(std::move(tracked));
    return handle;
}

TaskHandle ManualRunner::spawn_blocking(Job job) {
    {
        const std::lock_guard lock{count_mutex_};
        ++blocking_spawns_;
    }
    return spawn(std::move(job));
}

std::size_t ManualRunner::blocking_spawns() const {
    const std::lock_guard lock{count_mutex_};
    return blocking_spawns_;
}

PostToUi ManualRunner::ui_poster() {
    // Captures the runner itself, which must outlive the poster.
    return [this](std::function<void()> closure) { ui_.push(std::move(closure)); };
}

void ManualRunner::run_until_idle() {
    // A job may post a closure and a closure may spawn a job, so passes repeat until one runs
    // nothing.
    while (jobs_.run_all() + ui_.run_all() > 0) {}
}

}  // namespace quillmoor::app::task_runtime
