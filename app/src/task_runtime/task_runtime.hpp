#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>

#include "task_runtime/runner.hpp"
#include "task_runtime/thread_pool.hpp"

namespace quillmoor::app::task_runtime {

struct RuntimeOptions {
    // One worker per processor.
    std::size_t worker_threads = std::max(1u, std::thread::hardware_concurrency());
    // The blocking pool grows on demand up to this many threads.
    std::size_t max_blocking_threads = 64;
};

// A job due at a time, until it is cancelled. Copies share one timer.
class TimerHandle {
public:
    TimerHandle() = default;
    // True when the timer was still waiting: its job will never run.
    bool cancel() const;

private:
    friend class TaskRuntime;
    struct State;
    explicit TimerHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

// The program's task runtime: a fixed pool of workers, a bounded blocking pool and a
// timer thread. Built once by the entry and held through std::shared_ptr; controllers
// see it as a Runner. Destroying it drops the jobs not yet started and waits for the
// running ones, so it is destroyed last, and never from one of its own threads.
class TaskRuntime final : public Runner {
public:
    explicit TaskRuntime(RuntimeOptions options = {});
    TaskRuntime(const TaskRuntime&) = delete;
    TaskRuntime& operator=(const TaskRuntime&) = delete;
    ~TaskRuntime() override;

    // Stops the timers and both pools: queued jobs are dropped, running ones
    // finish first. Call it on the thread that owns the runtime before the data
    // file closes: jobs keep the runtime alive through their captures, and the
    // last of them must never be the one to destroy it (a worker cannot join
    // itself). Idempotent; the destructor calls it too.
    void shutdown();

    TaskHandle spawn(Job job) override;
    TaskHandle spawn_blocking(Job job) override;

    // Spawns `job` on the workers once `delay` has passed, unless cancelled first.
    TimerHandle spawn_after(std::chrono::steady_clock::duration delay, Job job);

    // Runs `work` to completion on a worker while the calling thread waits, and gives its
    // result: how the main thread runs each start-up step. Called from one of the
    // runtime's own threads it runs `work` right there, since waiting for a worker from a
    // worker could wait forever.
    template <typename Work>
    std::invoke_result_t<Work&> block_on(Work work);

    [[nodiscard]] bool on_runtime_thread() const noexcept {
        return workers_.on_pool_thread() || blocking_.on_pool_thread();
    }
    [[nodiscard]] std::size_t worker_count() const noexcept { return worker_count_; }

private:
    void run_timers();

    std::size_t worker_count_;
    ThreadPool workers_;
    ThreadPool blocking_;

    std::mutex timer_mutex_;
    std::condition_variable timer_wake_;
    std::multimap<std::chrono::steady_clock::time_point, std::shared_ptr<TimerHandle::State>> timers_;
    bool timers_stopping_ = false;
    std::thread timer_thread_;
};

template <typename Work>
std::invoke_result_t<Work&> TaskRuntime::block_on(Work work) {
    using Result = std::invoke_result_t<Work&>;
    if (on_runtime_thread()) return work();
    if constexpr (std::is_void_v<Result>) {
        bool ran = false;
        spawn([&] {
            work();
            ran = true;
        }).wait();
        // The runtime only drops a job while it is being destroyed, which cannot overlap
        // a call on it.
        if (!ran) std::abort();
    } else {
        std::optional<Result> result;
        spawn([&] { result.emplace(work()); }).wait();
        if (!result) std::abort();
        return std::move(*result);
    }
}

}  // namespace quillmoor::app::task_runtime
