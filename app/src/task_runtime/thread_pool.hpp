#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "task_runtime/runner.hpp"

namespace quillmoor::app::task_runtime {

// Threads that run queued jobs in arrival order. `min_threads` start at once; more are
// started when every thread is busy, up to `max_threads`, and kept until the pool ends.
// Beyond that, jobs wait in the queue: the pool is bounded.
class ThreadPool {
public:
    ThreadPool(std::size_t min_threads, std::size_t max_threads);
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;
    // Stops: jobs not yet started are dropped, running ones are waited for. Later calls do
    // nothing. Never called from one of the pool's own threads.
    void stop();
    ~ThreadPool() { stop(); }

    // False (and the job is dropped) once the pool is stopping.
    bool submit(Job job);
    // True on one of this pool's threads.
    [[nodiscard]] bool on_pool_thread() const noexcept;
    [[nodiscard]] std::size_t thread_count() const;

private:
    void work();

    const std::size_t max_threads_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

}  // namespace quillmoor::app::task_runtime
