/*
 * Runs jobs on a worker pool and a blocking pool, with one thread that hands delayed jobs to the
 * workers when they fall due. Timers wait in a map ordered by due time under the timer mutex. Each
 * delayed job also has its own mutex, so cancelling and firing compete for it and only one takes
 * it.
 */
#include "task_runtime/task_runtime.hpp"

namespace quillmoor::app::task_runtime {

struct TimerHandle::State {
    std::mutex mutex;
    std::optional<Job> job;  // empty once fired or cancelled
};

bool TimerHandle::cancel() const {
    if (!state_) return false;
    // Declared outside the lock so that the job is destroyed after the mutex is released.
    std::optional<Job> cancelled;
    {
        const std::lock_guard lock{state_->mutex};
        if (!state_->job) return false;
        cancelled.swap(state_->job);
    }
    return true;
}

TaskRuntime::TaskRuntime(RuntimeOptions options)
    : worker_count_(std::max<std::size_t>(1, options.worker_threads)), workers_(worker_count_, worker_count_),
      blocking_(0, options.max_blocking_threads), timer_thread_([this] { run_timers(); }) {}

TaskRuntime::~TaskRuntime() { shutdown(); }

void TaskRuntime::shutdown() {
    {
        const std::lock_guard lock{timer_mutex_};
        timers_stopping_ = true;
    }
    timer_wake_.notify_all();
    // The timer thread submits to the workers, so it ends before they stop. On a second call it is
    // no longer joinable and this is skipped.
    if (timer_thread_.joinable()) timer_thread_.join();
    timers_.clear();
    // The pools stop while every member is still alive: a job running meanwhile may still
    // spawn (and be dropped) or ask for a timer (and get none).
    blocking_.stop();
    workers_.stop();
}

TaskHandle TaskRuntime::spawn(Job job) {
    auto [handle, tracked] = TaskHandle::track(std::move(job));
    workers_.submit(std::move(tracked));
    return handle;
}

TaskHandle TaskRuntime::spawn_blocking(Job job) {
    auto [handle, tracked] = TaskHandle::track(std::move(job));
    blocking_.submit(std::move(tracked));
    return handle;
}

TimerHandle TaskRuntime::spawn_after(std::chrono::steady_clock::duration delay, Job job) {
    auto state = std::make_shared<TimerHandle::State>();
    state->job.emplace(std::move(job));
    {
        const std::lock_guard lock{timer_mutex_};
        // The job is dropped with its state, and cancel on the empty handle returns false.
        if (timers_stopping_) return TimerHandle{};
        timers_.emplace(std::chrono::steady_clock::now() + delay, state);
    }
    // The new timer may be the earliest: with 10 s left to wait, a 1 s timer must shorten the
    // wait.
    timer_wake_.notify_all();
    return TimerHandle{std::move(state)};
}

void TaskRuntime::run_timers() {
    std::unique_lock lock{timer_mutex_};
    while (!timers_stopping_) {
        if (timers_.empty()) {
            timer_wake_.wait(lock);
            continue;
        }
        const auto due = timers_.begin()->first;
        if (std::chrono::steady_clock::now() < due) {
            timer_wake_.wait_until(lock, due);
            continue;
        }
        auto state = std::move(timers_.begin()->second);
        timers_.erase(timers_.begin());
        lock.unlock();
        std::optional<Job> job;
        {
            const std::lock_guard fired{state->mutex};
            // Empty when cancel came first: a cancelled timer stays in the map until due and is
            // then passed over.
            job.swap(state->job);
        }
        if (job) workers_.submit(std::move(*job));
        lock.lock();
    }
}

}  // namespace quillmoor::app::task_runtime
